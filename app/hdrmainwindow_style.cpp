// The style engine's operations on the main window: the style sheet of the
// window itself and the fixed push-button styles.
#include "hdrmainwindow.h"

#include <QFile>
#include <QPushButton>

StyleSheetCodes::Style HDRMainWindow::currentStyle() const
{
    return StyleSheetCodes::Style{m_iStyleCode, m_iStyleColor, m_bStyleBorder, m_iStyleFontSize};
}

QString HDRMainWindow::ReplaceStyleSheetCodes(const QString& text, int /*groups*/) const
{
    return StyleSheetCodes::ReplaceStyleSheetCodes(text, currentStyle());
}

QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded,
                                                      int groups) const
{
    return StyleSheetCodes::ReplaceStyleSheetCodefromColor(std::move(text), r, g, b, rounded, groups);
}

QString HDRMainWindow::RGBToHexString(int r, int g, int b, float factor)
{
    return StyleSheetCodes::RGBToHexString(r, g, b, factor);
}

QString HDRMainWindow::RGBToString(int r, int g, int b, float factor)
{
    return StyleSheetCodes::RGBToString(r, g, b, factor);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    if (!css.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString text = QString::fromUtf8(css.readAll());
    css.close();
    setStyleSheet(ReplaceStyleSheetCodes(text, StyleSheetCodes::GROUP_ALL));
}

QString HDRMainWindow::styleTemplate(const QString& normalBg, const QString& normalBorder, const QString& disabledBg,
                                     const QString& disabledBorder, const QString& hoverBg,
                                     const QString& hoverBorder, const QString& hoverCheckedBg,
                                     const QString& hoverCheckedBorder, const QString& checkedBg,
                                     const QString& checkedBorder, const QString& pressedBg,
                                     const QString& pressedBorder) const
{
    auto rule = [](const char* selector, const QString& bg, const QString& border, const char* color) {
        return QStringLiteral("%1 { background: %2; border: 1px solid; border-color: %3; "
                              "border-radius: STYLE_BORDERRADIUS-1; color: %4; }\n")
            .arg(QLatin1String(selector), bg, border, QLatin1String(color));
    };
    const QString sheet = rule("QPushButton", normalBg, normalBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:disabled", disabledBg, disabledBorder, "#STYLE_TEXTCOLOR-4") +
                          rule("QPushButton:hover", hoverBg, hoverBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:hover:checked", hoverCheckedBg, hoverCheckedBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:checked", checkedBg, checkedBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:pressed", pressedBg, pressedBorder, "#STYLE_TEXTCOLOR+1");
    return ReplaceStyleSheetCodes(sheet, StyleSheetCodes::GROUP_ALL);
}

namespace {

QString gradient(const QString& from, const QString& to)
{
    return QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)").arg(from, to);
}

QString rgb(int r, int g, int b)
{
    return QString::asprintf("rgb(%d, %d, %d)", r, g, b);
}

} // namespace

void HDRMainWindow::SetButtonStyleRed(QPushButton* button) const
{
    if (button)
        button->setStyleSheet(signalButtonStyle(QStringLiteral("#8f6f6f"), QStringLiteral("#7f5f5f")));
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button) const
{
    if (button)
        button->setStyleSheet(signalButtonStyle(QStringLiteral("#6f8f6f"), QStringLiteral("#5f7f5f")));
}

// The red and the green buttons differ only in their normal face.
QString HDRMainWindow::signalButtonStyle(const QString& from, const QString& to) const
{
    return styleTemplate(
        gradient(from, to), gradient("#1f1f1f", "#3f3f3f"), gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
        gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"),
        "#STYLE_MAINCOLOR+3", gradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3"), "#STYLE_MAINCOLOR+3",
        gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "#STYLE_MAINCOLOR",
        gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"));
}

void HDRMainWindow::SetButtonStyleCancel(QPushButton* button) const
{
    SetButtonStyleRed(button);
}

void HDRMainWindow::SetButtonStyleApply(QPushButton* button) const
{
    SetButtonStyleGreen(button);
}

void HDRMainWindow::SetButtonStyleRGB(QPushButton* button, int r, int g, int b) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate(rgb(r, g, b), "#STYLE_BACKGROUND+5", "#STYLE_BACKGROUND+6",
                                        "#STYLE_BACKGROUND+6", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR+3", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR-1", "#STYLE_MAINCOLOR-1"));
}

void HDRMainWindow::SetButtonStyleSelectColor(QPushButton* button) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate("#STYLE_SELECTCOLOR", "#STYLE_BACKGROUND+5", "#STYLE_BACKGROUND+6",
                                        "#STYLE_BACKGROUND+6", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR+3", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR-1", "#STYLE_MAINCOLOR-1"));
}

void HDRMainWindow::SetButtonStyleRGBChecked(QPushButton* button, int checkedR, int checkedG, int checkedB,
                                             int hoverR, int hoverG, int hoverB, int hoverCheckedR,
                                             int hoverCheckedG, int hoverCheckedB, int normalR, int normalG,
                                             int normalB) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate(
        rgb(normalR, normalG, normalB), gradient("#STYLE_BACKGROUND+3", "#STYLE_BACKGROUND+3"),
        gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"), gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
        rgb(hoverR, hoverG, hoverB), "#STYLE_MAINCOLOR+1", rgb(hoverCheckedR, hoverCheckedG, hoverCheckedB),
        "#STYLE_MAINCOLOR+1", rgb(checkedR, checkedG, checkedB), "#STYLE_MAINCOLOR",
        gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1")));
}
