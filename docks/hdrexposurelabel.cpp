/*
 * Turns mouse events on a framed label into signals and keeps a checked state that is shown
 * through a style sheet. A press on the base class emits clicked and then toggles through
 * SetChecked, which redraws the frame through UpdateStyle. The weight colour variant stops at the
 * signal.
 */
#include "hdrexposurelabel.h"

#include "GUI_AppServices.h"

#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void HDRExposureLabel::SetFixedSize(int width, int height)
{
    setFixedSize(width, height);
}

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    // The checked frame follows m_iBorderWidth: the default 2 gives 4px. The unchecked frame stays
    // at 1px.
    const QString style =
        checked ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px;"
                                 " border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                      .arg(m_iBorderWidth + 2)
                : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: 1px;"
                                 " border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0"
                                 " #STYLE_BORDERCOLOR+2, stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }");
    const GUI::IMainWindowServices* services = GUI::MainWindowServices();
    // The STYLE_ codes are not valid CSS until the services replace them, so without services the
    // sheet is emptied.
    setStyleSheet(services ? services->ReplaceStyleSheetCodes(style, 0) : QString());
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bIgnoreClicks)
        return;
    // Read before the signal, so a slot calling SetChecked does not change which state the press
    // ends in.
    const bool was = m_bChecked;
    emit clicked();
    SetChecked(was && m_bKeepChecked ? true : !was);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* event)
{
    // Bypasses the base class's handler, and with it the toggle and the m_bIgnoreClicks test.
    QLabel::mousePressEvent(event);
    emit clicked();
}
