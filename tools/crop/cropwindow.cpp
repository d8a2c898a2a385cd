/*
 * Runs the crop dialog: builds the canvas and control rows, shows the host's picture, and returns
 * the chosen crop as fractions of that picture. Show() opens the dialog, showEvent() loads the
 * stored settings into the widgets, and changes in the canvas or controls come back through
 * OnUpdate() to Update(), which redraws picture, controls and pixel size. m_sCropData is the state
 * that outlives an opening; the selection being drawn lives in the canvas and is copied into it
 * when the dialog ends. HandedOutRel() stands between the canvas selection and what callers and
 * the status label get.
 */
#include "cropwindow.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "cropcontrols.h"
#include "croplabel.h"
#include "cropselection.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "MP_calc_toolviews.h"

// Empty unless set from outside; Show() tests it on each call and falls back to the real modal
// run.
std::function<bool(CCropWindow&)> CCropWindow::s_RunHook;

namespace {

// Return and Enter must not end the dialog from any widget while it runs;
// the filter sits on the application object and is removed on every way out.
class CApplicationFilterGuard
{
public:
    explicit CApplicationFilterGuard(QObject* filter) : m_pFilter(filter) { qApp->installEventFilter(filter); }
    ~CApplicationFilterGuard() { qApp->removeEventFilter(m_pFilter); }
    CApplicationFilterGuard(const CApplicationFilterGuard&) = delete;
    CApplicationFilterGuard& operator=(const CApplicationFilterGuard&) = delete;

private:
    QObject* m_pFilter;
};

} // namespace

QSize CCropWindow::WindowSizeForScreen(const QRect& screen)
{
    // The cast drops the fraction: a 1920 x 1080 screen gives 1536 x 864.
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

int CCropWindow::HandleSizeForScreen(const QRect& screen)
{
    // Three pixels per 1440 of screen width, never below 3: 1920 gives 4, while 1024 gives about
    // 2.1 and is raised to 3.
    const float size = static_cast<float>(screen.width()) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE;
    return std::max(3, Helper::MathRound(size));
}

CCropWindow::CCropWindow(QWidget* parent, const QRect& screenRect)
    : GUI::CDialog(parent)
{
    const QRect screen = GUI::ScreenOrPrimary(screenRect);
    const QSize size = WindowSizeForScreen(screen);
    m_iWidth = size.width();
    m_iHeight = size.height();
    m_iHandleSize = HandleSizeForScreen(screen);

    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTopControls = new CCropTopControls(this);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pTopControls);

    auto* inner = new QVBoxLayout;
    inner->setSpacing(2);
    m_pImageLabel = new CCropLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pImageLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    inner->addWidget(m_pImageLabel);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(0, 0, 0, 8);
    status->addSpacerItem(new QSpacerItem(6, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(GUI::ReplaceStyleSheetCodes(
        QStringLiteral("#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; "
                       "border-color: #STYLE_BORDERCOLOR; }")));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    m_pStatusLabel->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Crop Window Image Crop Size")
                               + QStringLiteral("</p></H3><p></p>"));
    m_pStatusLabel->setText(QStringLiteral("___EMPTY___"));
    status->addWidget(m_pStatusLabel, 0, Qt::AlignCenter);
    status->addSpacerItem(new QSpacerItem(6, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    inner->addLayout(status);

    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pSeparator->setStyleSheet(GUI::ReplaceStyleSheetCodes(QStringLiteral("background-color: #STYLE_BORDERCOLOR;")));
    inner->addWidget(m_pSeparator);
    layout->addLayout(inner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pSubtitleControls);

    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // Must stay last: it calls Reset() on the canvas, the top controls and the subtitle controls,
    // which all have to exist. With creation set it stops before asking for a picture, as there is
    // no host yet.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::SetHost(ICropWindowHost* host)
{
    // The host is held as a plain pointer and not deleted here, so it must outlive its use by the
    // window. Null is allowed; the button styling is then skipped.
    m_pHost = host;
    for (int mode = 0; mode < 2; ++mode) {
        StyleButton(m_pBottomControls->AcceptButton(mode), true);
        StyleButton(m_pBottomControls->CancelButton(mode), false);
    }
}

void CCropWindow::StyleButton(QPushButton* button, bool apply)
{
    if (m_pHost && button)
        m_pHost->StyleButton(button, apply);
}

// Fetches the host's picture. On failure it returns null and sets both sizes to 0, even if the
// host had written something to them, so callers may test either the pointer or the sizes.
const unsigned short* CCropWindow::picture(int* width, int* height)
{
    *width = 0;
    *height = 0;
    if (!m_pHost)
        return nullptr;
    const unsigned short* data = m_pHost->CropPicture(width, height);
    if (!data || *width <= 0 || *height <= 0) {
        *width = 0;
        *height = 0;
        return nullptr;
    }
    return data;
}

SCropResult CCropWindow::Show(EMode mode)
{
    SCropResult result;
    // Set before the dialog runs, because SyncData(), called from showEvent(), and ExtractData()
    // both choose by mode.
    m_eMode = mode;
    std::cout << "CCropWindow::Show(" << mode << ") -> " << 72 << " aspect presets" << std::endl;
    if (mode == eMODE_RESULT_IMAGE)
        setWindowTitle(tr("Crop Window Title"));
    else if (mode == eMODE_EXPOSURE_SERIES)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle(QStringLiteral("___UNKNOWN___"));
    m_pBottomControls->SetControls();
    const bool caption = mode == eMODE_RESULT_IMAGE;
    m_pSeparator->setVisible(caption);
    m_pSubtitleControls->setVisible(caption);
    if (!m_pImageLabel)
        return result;

    bool accepted = false;
    {
        const CApplicationFilterGuard guard(this);
        // Show() does not load the stored crop into the widgets itself; showEvent() does. A hook
        // that never shows the window therefore runs without that step.
        if (s_RunHook)
            accepted = s_RunHook(*this);
        else
            accepted = GUI::CDialog::Show() == GUI::CDialog::eACCEPTED;

        // Kept on cancel too: the next opening starts from this selection.
        if (m_pImageLabel->HasSelection()) {
            m_sCropData.bIsCropUsed = true;
            m_sCropData.rRectCropRel = m_pImageLabel->Selection()->GetRel();
            std::cout << "CCropWindow::Show() -> crop used" << std::endl;
        }
        if (accepted) {
            result.bIsRejected = false;
            // Only the returned copy is adjusted. m_sCropData keeps the rectangle as drawn on the
            // canvas, so the next opening restores that one and not the version fitted to the
            // picture's pixels.
            result.sCropData = ExtractData(m_sCropData);
            result.sCropData.rRectCropRel = HandedOutRel(result.sCropData.rRectCropRel);
        }
    }
    return result;
}

void CCropWindow::showEvent(QShowEvent* event)
{
    // Restored from minimised, the window keeps the selection the user is
    // drawing (the stored crop data only takes it when the dialog ends); it
    // only draws the view again, which the hide dropped.
    if (!event->spontaneous()) {
        setFocus(Qt::OtherFocusReason);
        // A crop kept from another picture would cut this one to the other's
        // proportions while the window shows this one's own.
        const QString key = m_pHost ? m_pHost->CropPictureKey() : QString();
        // Without a host the key is empty, which equals the initial m_sPictureKey, so nothing is
        // discarded.
        if (key != m_sPictureKey) {
            m_sPictureKey = key;
            Reset(true, false);
        }
        // Runs on each opening, even with an unchanged key: it takes the picture's ratio and the
        // permission to select afresh and leaves the crop settings alone. SyncData() follows, so
        // the stored rectangle is set after this.
        Reset(false, false);
        SyncData();
        m_pTopControls->SetUpAspectRatios();
    }
    // Also reached when the window is restored from minimised, since hideEvent() has emptied the
    // canvas.
    Update(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // Frees the pixmap while the window is hidden; m_bufView stays allocated for the next drawing.
    m_pImageLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key press for whichever object of the application was to
        // receive it, not just for this dialog's children. Other keys go on as usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Called in three ways: (true, true) from the constructor, clearing settings only; (true, false)
// for a new picture or the reset button, clearing them and then reading the picture; (false,
// false) on opening, only reading the picture. It does not redraw; callers follow with Update().
void CCropWindow::Reset(bool resetData, bool creation)
{
    std::cout << "CCropWindow::Reset(" << resetData << ", " << creation << ")" << std::endl;
    if (resetData) {
        m_sCropData.Reset();
        m_pImageLabel->Reset();
        m_pTopControls->Reset();
        m_pSubtitleControls->Reset();
    }
    if (creation)
        return;
    int w = 0, h = 0;
    picture(&w, &h);
    // The picture's own ratio is that of the full picture the crop is cut
    // from: the result shown may be a preview of it, whose whole pixels miss
    // its proportions by a little, enough to cost a row of the full picture.
    int fullW = w, fullH = h;
    if (w > 0 && h > 0)
        fullPictureSize(&fullW, &fullH);
    float a = 1.0f, b = 1.0f;
    // The shorter side becomes 1: 6000 x 4000 gives 1.5 to 1, 4000 x 6000 gives 1 to 1.5. Without
    // a picture it stays 1 to 1.
    if (fullW > 0 && fullH > 0) {
        const float r = static_cast<float>(fullW) / static_cast<float>(fullH);
        if (r >= 1.0f)
            a = r;
        else
            b = 1.0f / r;
    }
    m_sCropData.aspectRatio.SetFixedAB(a, b);
    CCropSelection* selection = m_pImageLabel->Selection();
    // Both sides need room for two minimum selections. At a handle size of 3, SizeMin() is 4 * 9 +
    // 4 = 40, so a picture under 80 pixels on either side allows no selection.
    selection->m_bSelectionAllowed = w >= 2 * selection->SizeMin() && h >= 2 * selection->SizeMin();
    m_pTopControls->SetUpAspectRatios();
}

void CCropWindow::SetAspect(CAspectRatio::ERatios e)
{
    std::cout << "CCropWindow::SetAspect(" << static_cast<unsigned>(e) << ")" << std::endl;
    m_sCropData.aspectRatio.Set(e);
    // fAspectRatio is a stored copy of the ratio and the value HandedOutRel() reads, so it has to
    // be renewed whenever aspectRatio changes.
    m_sCropData.fAspectRatio = m_sCropData.aspectRatio.Ratio();
    m_pImageLabel->Reset();
    Update(3);
}

void CCropWindow::SetAspect(float a, float b)
{
    std::cout << "CCropWindow::SetAspect(" << a << ", " << b << ")" << std::endl;
    m_sCropData.aspectRatio.SetValue(0, a);
    m_sCropData.aspectRatio.SetValue(1, b);
    m_sCropData.fAspectRatio = m_sCropData.aspectRatio.Ratio();
    m_pImageLabel->Reset();
    // Bit 1 clear: the focus stays in the field being typed into.
    Update(1);
}

// Bit 0 of the flags refreshes the top and bottom controls; bit 1 is passed on to the top controls
// and counts only together with bit 0. The picture is redrawn only while the window is visible,
// the status label whatever the flags are.
void CCropWindow::Update(quint32 flags)
{
    int w = 0, h = 0;
    const unsigned short* data = isVisible() ? picture(&w, &h) : nullptr;
    if (data) {
        const int border = m_pImageLabel->BorderSize();
        const int viewW = m_pImageLabel->width() - 2 * border;
        const int viewH = m_pImageLabel->height() - 2 * border;
        if (viewW > 0 && viewH > 0) {
            const size_t needed = static_cast<size_t>(viewW) * static_cast<size_t>(viewH);
            // The buffer only grows. A larger one left from before does no harm, since rows are
            // packed at the current view width.
            if (m_bufView.size() < needed) {
                std::cout << "CCropWindow::Update() -> view buffer " << needed * sizeof(unsigned int) << " bytes"
                          << std::endl;
                m_bufView.assign(needed, 0u);
            }
            float l = 0, t = 0, r = 0, b = 0;
            // First of two passes: drawn with the whole picture as crop, it yields the place of
            // the picture within the view. The canvas needs that frame before its selection can be
            // read as fractions, and the second pass then draws with that selection.
            if (MP_UI_previewCropView(viewW, viewH, m_bufView.data(), w, h, data, 0.0f, 0.0f, 1.0f, 1.0f, &l, &t,
                                      &r, &b)
                == 1) {
                Helper::SRangedRectRel frame;
                frame.Set(l, t, r, b);
                m_pImageLabel->SetImageFrameRel(frame);
                m_pImageLabel->Update();
                const Helper::SRangedRectRel crop = m_pImageLabel->Selection()->GetRel();
                if (MP_UI_previewCropView(viewW, viewH, m_bufView.data(), w, h, data, crop.Left(), crop.Top(),
                                          crop.Right(), crop.Bottom(), nullptr, nullptr, nullptr, nullptr)
                    == 1) {
                    // This QImage only refers to m_bufView without copying it, so the buffer must
                    // not be resized before the pixmap has been made.
                    const QImage image(reinterpret_cast<const uchar*>(m_bufView.data()), viewW, viewH, 4 * viewW,
                                       QImage::Format_ARGB32);
                    m_pImageLabel->setPixmap(QPixmap::fromImage(image));
                    update();
                    m_pImageLabel->update();
                }
            }
        }
    }
    if (flags & 1u) {
        m_pTopControls->UpdateControls((flags & 2u) != 0);
        m_pBottomControls->EnableControls();
    }
    UpdateStatusLabel();
}

void CCropWindow::OnUpdate(quint32 flags)
{
    Update(flags);
}

void CCropWindow::UpdateStatusLabel()
{
    if (!m_pImageLabel->HasDefaultSelection() && !m_pImageLabel->HasSelection())
        return;
    // Works on a copy, so marking the crop as used for the size query does not alter the stored
    // settings. The rectangle goes through HandedOutRel() as in Show(), so the label gives the
    // size of the crop that accepting would return.
    SCropData data = ExtractData(m_sCropData);
    data.bIsCropUsed = true;
    data.rRectCropRel = HandedOutRel(m_pImageLabel->Selection()->GetRel());
    int w = 0, h = 0;
    if (m_pHost)
        m_pHost->CropSizeInPixel(&data, &w, &h);
    m_pStatusLabel->setText(tr("%1 x %2  Pixel").arg(w).arg(h));
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    Update(3);
}

void CCropWindow::OnAccept()
{
    accept();
}

void CCropWindow::OnReject()
{
    reject();
}

void CCropWindow::CreateShortcuts(CShortcutHelper* helper)
{
    if (m_pImageLabel)
        m_pImageLabel->CreateShortcuts(helper);
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const
{
    CropData::DrawText(painter, data);
}

SCropData CCropWindow::ExtractData(const SCropData& data) const
{
    SCropData copy = data;
    if (m_eMode != eMODE_RESULT_IMAGE) {
        // A default-constructed object supplies the reset values. A caption field added to
        // SCropData needs its line here too, or it would be carried into the exposure series mode.
        const SCropData reset;
        copy.bIsBottom = reset.bIsBottom;
        copy.bHasBackground = reset.bHasBackground;
        copy.eTextSize = reset.eTextSize;
        copy.strText = reset.strText;
        copy.strFontName = reset.strFontName;
    }
    return copy;
}

bool CCropWindow::fullPictureSize(int* width, int* height) const
{
    if (!m_pHost)
        return false;
    // Default crop settings stand for the uncropped picture, so the host answers with its full
    // size. The outputs are written only on success; Reset() relies on that to keep the size of
    // the shown picture as fallback.
    SCropData whole;
    int w = 0, h = 0;
    m_pHost->CropSizeInPixel(&whole, &w, &h);
    if (w <= 0 || h <= 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

Helper::SRangedRectRel CCropWindow::HandedOutRel(const Helper::SRangedRectRel& selection) const
{
    const float a = m_sCropData.fAspectRatio;
    // Written as a negation so that a NaN is treated like 0 or less: no ratio is held and the
    // selection goes out unchanged.
    if (!(a > 0.0f))
        return selection;
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    if (m_pImageLabel->HasDefaultSelection())
        return rel;
    // A selection of the held ratio that spans the picture's height (or its
    // width), moved aside: that side is the picture's whole side, and the
    // other one the ratio's length of it in the picture's own pixels, where
    // the selection stands. Taken from the canvas it missed a few pixels,
    // and the pipeline's narrowing to the ratio then cut the whole side to
    // match (2997 x 2997 for the square of a picture 3000 pixels high).
    int w = 0, h = 0;
    const bool tall = selection.Top() <= 0.0f && selection.Bottom() >= 1.0f;
    const bool wide = selection.Left() <= 0.0f && selection.Right() >= 1.0f;
    // Equal flags mean that the selection spans both sides or neither, so there is no single whole
    // side from which to derive the other.
    if (tall == wide || !fullPictureSize(&w, &h))
        return selection;
    // The edges lie half a pixel inside the pixels they mean, so that the
    // pipeline's truncation finds exactly those.
    const auto place = [](float centre, long length, int size, float* low, float* high) {
        // Example: a square of full height in a 4500 x 3000 picture, centred at 0.4, has n = 3000
        // and first = 1800 - 1500 = 300. The edges become 300.5 / 4500 and 3300.5 / 4500, which
        // truncate to 300 and 3300. Limiting n to the size first keeps the range 0 to size - n
        // valid, and an end on the last pixel becomes exactly 1 because the half pixel would pass
        // it.
        const int n = static_cast<int>(std::clamp(length, 1L, long(size)));
        const int first = std::clamp(static_cast<int>(std::lround(centre * float(size) - 0.5f * float(n))), 0, size - n);
        *low = (float(first) + 0.5f) / float(size);
        *high = first + n == size ? 1.0f : (float(first + n) + 0.5f) / float(size);
    };
    float low = 0.0f, high = 1.0f;
    if (tall) {
        // The ratio is width over height, so a full-height selection gets its width as height
        // times ratio; the full-width case below divides instead.
        place(0.5f * (selection.Left() + selection.Right()), std::lround(double(h) * a), w, &low, &high);
        rel.Set(low, 0.0f, high, 1.0f);
    } else {
        place(0.5f * (selection.Top() + selection.Bottom()), std::lround(double(w) / a), h, &low, &high);
        rel.Set(0.0f, low, 1.0f, high);
    }
    return rel;
}

void CCropWindow::SyncData()
{
    m_pTopControls->SyncData(m_sCropData);
    m_pImageLabel->Selection()->SetRel(m_sCropData.rRectCropRel);
    // The caption row is hidden in the exposure series mode, so its controls are left as they are.
    if (m_eMode == eMODE_RESULT_IMAGE)
        m_pSubtitleControls->SyncData(m_sCropData);
}

// The window takes part in projects but keeps crops out of them.
void CCropWindow::SaveProject(QSettings&, const QString&) const {}

// Reads nothing, so loading a project leaves the current crop settings in place.
void CCropWindow::LoadProject(QSettings&, const QString&) {}
