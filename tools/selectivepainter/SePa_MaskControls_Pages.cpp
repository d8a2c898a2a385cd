// The composite and texture pages of the mask controls.
#include "SePa_MaskControls.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_Painter.h"
#include "selectivepainter.h"

#include "GUI_ComboBox.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "Helper_Names.h"
#include "Helper_Trace.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <exception>

using D = CSePa_MaskDescription;

namespace {

// The constants from here on are colour stops for slider backgrounds, handed to SetStyleSheet by
// PageSlider. A stop is a position from 0 to 1 and a colour. This plain dark to light run serves
// the composite sliders and the texture's Scale and distortion sliders.
const QString kA = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");
// Dark and light alternate in bands that shrink to the right: the first is 0.18 wide, the next
// 0.14 and the last 0.05. Used for the separate H and V scales.
const QString kB = QStringLiteral(
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f");
// Symmetric about 0.5. The tint changes from reddish to greenish between 0.24 and 0.25 and back
// between 0.75 and 0.76, so the middle half stands out from the outer quarters. Used for both
// perspective sliders.
const QString kC = QStringLiteral("stop:0 #3f2f2f, stop:0.24 #bfafaf, stop:0.25 #afbfaf, stop:0.5 #3f4f3f, stop:0.75 "
                                  "#afbfaf, stop:0.76 #bfafaf, stop:1 #3f2f2f");
// Darkest at 0.5 and equally light at both ends, which makes the middle of an offset slider
// visible.
const QString kD = QStringLiteral("stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf");
const QString kE = QStringLiteral("stop:0 #2f2f2f, stop:1 #dfdfdf");
// The grey jumps from 6f to 8f between 0.49 and 0.51, which draws a visible edge at the centre of
// the contrast slider.
const QString kF = QStringLiteral("stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef");
// This gradient and the next two belong to GammaR, GammaG and GammaB. Each runs from the
// complementary colour to the channel's own: cyan to red, magenta to green, yellow to blue.
const QString kG = QStringLiteral("stop:0 #5fafaf, stop:1 #af5f5f");
const QString kH = QStringLiteral("stop:0 #af5faf, stop:1 #5faf5f");
const QString kI = QStringLiteral("stop:0 #afaf5f, stop:1 #5f5faf");
// Four quarters, each running through a reddish, a greenish and a bluish tone. The strong channel
// rises from 8f over af and cf to ef while the other two stay at 7f, so the colours grow stronger
// to the right. The stop pairs 0.249 and 0.25, 0.499 and 0.5, and 0.749 and 0.75 give the quarters
// sharp edges.
const QString kJ = QStringLiteral(
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
    "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 "
    "#7f7fef");
// Most of the change, from 2f to df, lies between 0.25 and 0.75; the outer quarters stay nearly
// black and nearly white.
const QString kK = QStringLiteral("stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef");
// Nine flat bands, each about 0.11 wide. Two stops of the same colour keep a band flat, and a
// distance of 0.001 to the next stop makes its edge hard. The greys start at 7f and step away from
// it in turn, darker and lighter: 6f, 8f, 5f, 9f and so on up to bf.
const QString kL = QStringLiteral(
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 "
    "#8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, "
    "stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 "
    "#bfbfbf, stop:1.0 #bfbfbf");

// A name that the icon theme lacks gives an empty icon, so the button still appears, just without
// a picture.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

} // namespace

// Builds one slider, appends it to the given layout and returns it, so the order of the calls is
// the order on the page. The reset value comes from the same default functions of SSePa_MaskParam
// for all sliders, which keeps the page free of default numbers of its own.
GUI::CSlider* CSePa_MaskControls::PageSlider(QVBoxLayout* pLayout, const char* caption, const char* left,
                                             const char* right, const char* tooltip, const QString& gradient,
                                             float reset, void (CSePa_MaskControls::*slot)())
{
    auto* s = new GUI::CSlider(this, tr(caption), tr(left), tr(right));
    s->SetStyleSheet(gradient);
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->setToolTip(SePa_ToolTip(tr(tooltip)));
    s->SetResetValueFloat(reset);
    pLayout->addWidget(s);
    // Connected last, so nothing the slider may emit while it is being set up reaches the slot,
    // which would write into the selected mask.
    connect(s, &GUI::CSlider::SigValueChanged, this, slot);
    return s;
}

// --- Composite page ---------------------------------------------------------------

void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout* pLayout)
{
    // Created without a parent; the layout it is added to puts it under the widget that the layout
    // manages, and that widget then owns it.
    m_pCompositeThumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pCompositeThumbnail->setObjectName(QStringLiteral("sepa_composite_thumbnail"));
    m_pCompositeThumbnail->SetFixedSize(Helper::CSize(240, 180));
    m_pCompositeThumbnail->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Composite Image Selector")));
    pLayout->addWidget(m_pCompositeThumbnail, 0, Qt::AlignHCenter);
    connect(m_pCompositeThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* row = new QHBoxLayout();
    pLayout->addLayout(row);
    // This stretching spacer and the one after the last button take up equal shares of the free
    // width and so keep the four buttons in the middle of the row.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // Builds one square button of the row and connects it to clicked, which Qt emits for the
    // user's click but not for setChecked(). The bool that clicked carries is dropped because the
    // slots take no argument; the two checkable buttons' slots ask isChecked() instead.
    auto button = [this, row](const char* icon, const char* tip, bool checkable, void (CSePa_MaskControls::*slot)()) {
        auto* b = new GUI::CPushButton(this, true);
        b->setFixedSize(30, 30);
        b->setIcon(themeIcon(icon));
        b->setToolTip(SePa_ToolTip(tr(tip)));
        b->setCheckable(checkable);
        row->addWidget(b, 0, Qt::AlignLeft);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pCOM_TilingButton = button("SP_Tiling", QT_TR_NOOP("tooltip Selective Painter Window Composite Image Tiling"),
                                 true, &CSePa_MaskControls::COM_OnTiling);
    m_pCOM_AutoAspectButton =
        button("SP_AspectLock", QT_TR_NOOP("tooltip Selective Painter Window Composite Image Auto Aspect"), true,
               &CSePa_MaskControls::COM_OnAutoAspect);
    row->addSpacing(15);
    m_pCOM_FlipXButton =
        button("SP_ComposingMirror", QT_TR_NOOP("tooltip Selective Painter Window Composite Image Flip Horizontally"),
               false, &CSePa_MaskControls::COM_OnImageFlipX);
    m_pCOM_FlipYButton =
        button("SP_ComposingFlip", QT_TR_NOOP("tooltip Selective Painter Window Composite Image Flip Vertically"),
               false, &CSePa_MaskControls::COM_OnImageFlipY);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    // The sliders are created from top to bottom, and COM_Sliders returns them in this same order.
    m_pCOM_AspectSlider = PageSlider(pLayout, QT_TR_NOOP("Aspect"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Composite Image Aspect"), kA,
                                     SSePa_MaskParam::sfCOM_DefaultAspectRel(), &CSePa_MaskControls::COM_OnAspect);
    m_pCOM_ZoomSlider = PageSlider(pLayout, QT_TR_NOOP("Zoom"), "-", "+",
                                   QT_TR_NOOP("tooltip Selective Painter Window Composite Image Zoom"), kA,
                                   SSePa_MaskParam::sfCOM_DefaultZoomRel(), &CSePa_MaskControls::COM_OnZoom);
    m_pCOM_ScrollHSlider =
        PageSlider(pLayout, QT_TR_NOOP("Scroll horizontal"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Composite Image Scroll Horizontal"), kA,
                   SSePa_MaskParam::sfCOM_DefaultScrollHRel(), &CSePa_MaskControls::COM_OnScrollH);
    m_pCOM_ScrollVSlider =
        PageSlider(pLayout, QT_TR_NOOP("Scroll vertical"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Composite Image Scroll Vertical"), kA,
                   SSePa_MaskParam::sfCOM_DefaultScrollVRel(), &CSePa_MaskControls::COM_OnScrollV);
    m_pCOM_LuminanceSlider =
        PageSlider(pLayout, QT_TR_NOOP("Luminance"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Composite Image Luminance"), kA,
                   SSePa_MaskParam::sfCOM_DefaultLuminanceRel(), &CSePa_MaskControls::COM_OnLuminance);
    CreateCommonControls(pLayout, &m_pCOM_DefaultsButton);
}

QVector<GUI::CSlider*> CSePa_MaskControls::COM_Sliders() const
{
    return {m_pCOM_AspectSlider, m_pCOM_ZoomSlider, m_pCOM_ScrollHSlider, m_pCOM_ScrollVSlider, m_pCOM_LuminanceSlider};
}

void CSePa_MaskControls::SetCompositeValue(float SSePa_MaskParam::*field, GUI::CSlider* slider)
{
    Masks().GetSelectedMaskParam().*field = slider->GetValueFloat();
    Recalculate(1);
}

// In these slots the field and the slider have to belong together. All the fields are float, so
// the compiler accepts a wrong pair, and the slider would then silently change another setting.
void CSePa_MaskControls::COM_OnAspect() { SetCompositeValue(&SSePa_MaskParam::fCOM_AspectRel, m_pCOM_AspectSlider); }
void CSePa_MaskControls::COM_OnZoom() { SetCompositeValue(&SSePa_MaskParam::fCOM_ZoomRel, m_pCOM_ZoomSlider); }
void CSePa_MaskControls::COM_OnScrollH() { SetCompositeValue(&SSePa_MaskParam::fCOM_ScrollHRel, m_pCOM_ScrollHSlider); }
void CSePa_MaskControls::COM_OnScrollV() { SetCompositeValue(&SSePa_MaskParam::fCOM_ScrollVRel, m_pCOM_ScrollVSlider); }
void CSePa_MaskControls::COM_OnLuminance()
{
    SetCompositeValue(&SSePa_MaskParam::fCOM_LuminanceRel, m_pCOM_LuminanceSlider);
}

void CSePa_MaskControls::COM_OnTiling()
{
    // When clicked arrives, the button has already changed its state, so isChecked() gives the new
    // value.
    Masks().GetSelectedMaskParam().bCOM_Tiling = m_pCOM_TilingButton->isChecked();
    Recalculate(1);
}

// While this is on, UpdateCompositeControls locks the Aspect slider. The value in fCOM_AspectRel
// is not touched here, so it is still there when the button is released.
void CSePa_MaskControls::COM_OnAutoAspect()
{
    Masks().GetSelectedMaskParam().bCOM_AutoAspect = m_pCOM_AutoAspectButton->isChecked();
    Recalculate(1);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // A cancelled dialog or a failed read recalculates nothing. The flags are 17 here, as after a
    // flip or a new texture, where the picture itself changes; a changed setting passes 1.
    if (LoadImage())
        Recalculate(17);
}

// Asks for a file and has the main window read it into the image that belongs to the selected
// composite mask. The image buffer keeps its dimensions: they are passed in as the size to fill,
// while the file's own size comes back separately and is stored for information in the mask.
bool CSePa_MaskControls::LoadImage()
{
    const D d = Masks().SelectedMask();
    // The subtype index below picks a composite image, so a mask of another type must not get past
    // this point.
    if (!d.IsValid() || d.m_eType != D::eTYPE_COMPOSITE)
        return false;
    ISePa_MainWindow& window = m_pPainterWindow->MainWindow();
    const QString path = window.ImageFileDialog();
    // An empty path counts as no choice and leaves the mask and its picture as they were.
    if (path.isEmpty())
        return false;
    SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    CSePa_ImageBuffer& img = m_pPainterWindow->GetImageContainer()->AccessCompositeImageBuffer(d.SubTypeIdx());
    // The picture is written straight into this memory, so there has to be a buffer of at least
    // one pixel before the file is read.
    if (!img.GetData() || img.GetCount() == 0 || img.GetWidth() < 1 || img.GetHeight() < 1)
        return false;
    // The file's size is read into spare fields first: the mask keeps its
    // path and size until the picture is really in its image, so a failed
    // read leaves nothing a project would save as loaded.
    int fileWidth = p.iCOM_OriginalWidth, fileHeight = p.iCOM_OriginalHeight;
    const int r =
        window.LoadImageToRGB48Buffer(path, img.GetWidth(), img.GetHeight(), img.GetData(), &fileWidth, &fileHeight, true);
    QString text;
    // Only result 0 changes the mask. The other cases do no more than choose the text for the
    // trace, and the false returned below tells the caller to leave the result alone.
    switch (r) {
    case 0:
        p.strCOM_ImagePath = path;
        p.iCOM_OriginalWidth = fileWidth;
        p.iCOM_OriginalHeight = fileHeight;
        // Marks the image as holding a real picture. ImageFlip asks this flag to decide whether
        // the turned pixels stay or the checkerboard is drawn again.
        img.m_pParam->bOccupied = true;
        // The path is put in last, so a file name that itself contains a percent sign and a digit
        // is not taken for another placeholder.
        text = QStringLiteral("Size: %1 / %2   File: %3").arg(fileWidth).arg(fileHeight).arg(path);
        break;
    case -1:
        text = QStringLiteral("MP_OUTOFMEMORY");
        break;
    case -2:
        text = QStringLiteral("MP_ZEROPOINTER");
        break;
    case -7:
        text = QStringLiteral("MP_NORESOLUTION");
        break;
    case -8:
        text = QStringLiteral("MP_NOPATH");
        break;
    default:
        text = QLatin1String(Helper::pcUNKNOWN);
        break;
    }
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + text);
    return r == 0;
}

// Turns the stored pixels themselves: true mirrors for the X button, false flips for the Y button.
// No field of the mask records the turn, so it cannot be read back from the parameters.
void CSePa_MaskControls::ImageFlip(bool mirror)
{
    Helper::TraceLine(mirror ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()")
                             : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    const D d = Masks().SelectedMask();
    if (!d.IsValid() || d.m_eType != D::eTYPE_COMPOSITE)
        return;
    // Exceptions must not leave a slot and run into Qt's event handling, so they are caught here
    // and handed to the window.
    try {
        CSePa_ImageContainer* images = m_pPainterWindow->GetImageContainer();
        // If the images have not been created, the pixel work is left out, but the recalculation
        // below still takes place.
        if (images->IsCreated()) {
            CSePa_ImageContainer::SSePa_BufferDesc desc;
            // The same subtype index selects the image for the turn here and for the buffer access
            // below, so both act on one picture.
            desc.uiIndex = d.SubTypeIdx();
            if (mirror)
                images->tMirror(desc);
            else
                images->tFlip(desc);
            // An image without a loaded picture shows the checkerboard, as
            // it did before.
            CSePa_ImageBuffer& img = images->AccessCompositeImageBuffer(d.SubTypeIdx());
            // Without the flag the image holds no loaded picture, and the turn would have changed
            // the placeholder too, so it is drawn afresh. The data pointer is tested because
            // drawing needs memory to write to.
            if (!img.m_pParam->bOccupied && img.GetData())
                img.SetCheckerboard();
        }
        Recalculate(17);
    } catch (const std::exception& e) {
        m_pPainterWindow->ProcessException(e, false);
    }
}

void CSePa_MaskControls::COM_OnImageFlipX() { ImageFlip(true); }
void CSePa_MaskControls::COM_OnImageFlipY() { ImageFlip(false); }

void CSePa_MaskControls::RemoveImage()
{
    const D d = Masks().SelectedMask();
    if (!d.IsValid() || d.m_eType != D::eTYPE_COMPOSITE)
        return;
    CSePa_ImageBuffer& img = m_pPainterWindow->GetImageContainer()->AccessCompositeImageBuffer(d.SubTypeIdx());
    // The same conditions as in LoadImage, because the checkerboard is written into the buffer as
    // well.
    if (!img.GetData() || img.GetCount() == 0 || img.GetWidth() < 1 || img.GetHeight() < 1)
        return;
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    img.SetCheckerboard();
}

void CSePa_MaskControls::UpdateImageParam()
{
    // Resetting first means that every early return below leaves an invalid ImageMetric, and
    // UpdateCompositeControls then clears the thumbnail. Those returns need not touch
    // m_bCompositeIconShown, which is not looked at while the metric is invalid.
    m_CompositeIconParam.Reset();
    if (!Masks().IsMaskSelected())
        return;
    const SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    if (p.base.eType != SSePa_ParamBase::eMASK_COMPOSITE)
        return;
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    // The path decides whether there is a picture, not the buffer: the buffer may hold the
    // checkerboard, which is not meant for the thumbnail.
    if (p.strCOM_ImagePath.isEmpty())
        return;
    CSePa_ImageBuffer& img =
        m_pPainterWindow->GetImageContainer()->AccessCompositeImageBuffer(Masks().SelectedMask().SubTypeIdx());
    // A buffer with a count of zero hands over a null pointer instead of its data, and the view is
    // kept only if IsValid accepts it.
    const Helper::SImageMetric view(img.GetCount() ? img.GetData() : nullptr, Helper::CSize(img.GetWidth(), img.GetHeight()));
    if (view.IsValid())
        m_CompositeIconParam.ImageMetric = view;
    // Cleared even when the buffer and its size are the same as before, because a new file or a
    // flip changes the pixels in the same place. Without this the thumbnail would go on showing
    // the old picture.
    m_bCompositeIconShown = false;
}

void CSePa_MaskControls::UpdateCompositeControls(const SSePa_MaskParam& p)
{
    // Three cases: no valid picture clears the thumbnail on each update, a new picture is set
    // once, and a picture already shown is left alone.
    if (!m_CompositeIconParam.ImageMetric.IsValid()) {
        m_pCompositeThumbnail->Clear();
    } else if (!m_bCompositeIconShown) {
        m_pCompositeThumbnail->SetImage(m_CompositeIconParam);
        m_bCompositeIconShown = true;
    }
    // The write-backs here and on the texture page pass true as the second argument. A write that
    // came back as SigValueChanged would run the slot, which recalculates the whole image for a
    // value the mask already has.
    m_pCOM_ZoomSlider->SetValueFloat(p.fCOM_ZoomRel, true);
    m_pCOM_ScrollHSlider->SetValueFloat(p.fCOM_ScrollHRel, true);
    m_pCOM_ScrollVSlider->SetValueFloat(p.fCOM_ScrollVRel, true);
    m_pCOM_TilingButton->SetChecked(p.bCOM_Tiling, true);
    m_pCOM_LuminanceSlider->SetValueFloat(p.fCOM_LuminanceRel, true);
    m_pCOM_AutoAspectButton->SetChecked(p.bCOM_AutoAspect, true);
    m_pCOM_AspectSlider->SetValueFloat(p.fCOM_AspectRel, true);
    const bool bEnabled = AreControlsEnabled();
    // Two levels of enabling: the thumbnail needs only bEnabled, since clicking it is the way to
    // load the first picture, while the settings also need a loaded picture to act on.
    const bool bImage = bEnabled && !p.strCOM_ImagePath.isEmpty();
    m_pCompositeThumbnail->setEnabled(bEnabled);
    for (GUI::CSlider* s : {m_pCOM_ZoomSlider, m_pCOM_ScrollHSlider, m_pCOM_ScrollVSlider, m_pCOM_LuminanceSlider})
        s->SetEnabled(bImage);
    for (GUI::CPushButton* b : {m_pCOM_TilingButton, m_pCOM_AutoAspectButton, m_pCOM_FlipXButton, m_pCOM_FlipYButton})
        b->setEnabled(bImage);
    // Needs a picture like the other sliders, and in addition that the automatic aspect is off.
    m_pCOM_AspectSlider->SetEnabled(bImage && !p.bCOM_AutoAspect);
    // A parameter set as a new mask would have it. It gets the same type and index as the selected
    // mask, so these two cannot differ in the comparison that enables the Defaults button.
    const SSePa_MaskParam fresh(p.base.eType, p.base.uiIndex);
    m_pCOM_DefaultsButton->setEnabled(bImage && p.AreParamModified(fresh));
}

// --- Texture page -----------------------------------------------------------------

void CSePa_MaskControls::CreateTextureControls(QVBoxLayout* pLayout)
{
    m_pTextureThumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pTextureThumbnail->setObjectName(QStringLiteral("sepa_texture_thumbnail"));
    m_pTextureThumbnail->SetFixedSize(Helper::CSize(180, 180));
    m_pTextureThumbnail->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Selector")));
    pLayout->addWidget(m_pTextureThumbnail, 0, Qt::AlignHCenter);
    connect(m_pTextureThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    pLayout->addSpacing(10);

    // The position of an item is the quality: TXT_OnQualityChanged stores the list index as it
    // comes, so the third item stores 2. Items must therefore stay in the order 0, 1, 2, and a new
    // one belongs at the end.
    m_pTXT_QualityComboBox = new GUI::CComboBox(this, false);
    m_pTXT_QualityComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pTXT_QualityComboBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pTXT_QualityComboBox->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Quality")));
    m_pTXT_QualityComboBox->addItem(QIcon(), tr("Texture quality 0"), 0);
    m_pTXT_QualityComboBox->addItem(QIcon(), tr("Texture quality 1"), 1);
    m_pTXT_QualityComboBox->addItem(QIcon(), tr("Texture quality 2"), 2);
    pLayout->addWidget(m_pTXT_QualityComboBox);
    // Connected after the items are added. The first item put into an empty combo box moves the
    // current index from -1 to 0 and emits this signal, which would otherwise write a quality into
    // a mask while the page is still being built.
    connect(m_pTXT_QualityComboBox, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::TXT_OnQualityChanged);

    m_pTXT_ScaleSlider = PageSlider(pLayout, QT_TR_NOOP("Scale"), "-", "+",
                                    QT_TR_NOOP("tooltip Selective Painter Window Texture Scale"), kA,
                                    SSePa_MaskParam::sfTXT_DefaultScaleRel(), &CSePa_MaskControls::TXT_OnScale);
    m_pTXT_ScaleHSlider = PageSlider(pLayout, QT_TR_NOOP("ScaleH"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Texture ScaleH"), kB,
                                     SSePa_MaskParam::sfTXT_DefaultScaleHRel(), &CSePa_MaskControls::TXT_OnScaleH);
    m_pTXT_ScaleVSlider = PageSlider(pLayout, QT_TR_NOOP("ScaleV"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Texture ScaleV"), kB,
                                     SSePa_MaskParam::sfTXT_DefaultScaleVRel(), &CSePa_MaskControls::TXT_OnScaleV);
    pLayout->addSpacing(20);

    // Builds a row of pick button, slider and helper button. The slider is the return value, and
    // the two buttons go out through the pointers, so one lambda fills the members of both the H
    // and the V row.
    auto pickRow = [this, pLayout](const char* pickIcon, const char* pickTip, const char* helperIcon,
                                   const char* helperTip, GUI::CPushButton** pick, GUI::CPushButton** helper,
                                   const char* caption, const char* left, const char* right, const char* tip,
                                   float reset, void (CSePa_MaskControls::*slot)()) {
        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        pLayout->addLayout(row);
        auto make = [this](const char* icon, const char* tooltip) {
            auto* b = new GUI::CPushButton(this, true);
            b->setFixedSize(30, 30);
            b->setIcon(themeIcon(icon));
            // Both kinds of button stay pressed until clicked again; the pressed state is what
            // their slots receive.
            b->setCheckable(true);
            b->setChecked(false);
            b->setToolTip(SePa_ToolTip(tr(tooltip)));
            return b;
        };
        *pick = make(pickIcon, pickTip);
        row->addWidget(*pick, 0, Qt::AlignLeft);
        row->addSpacing(15);
        auto* vbox = new QVBoxLayout(); // the slider goes into the row, not the page
        // PageSlider appends to a vertical layout only, so the slider gets a small one of its own,
        // which addLayout then makes a child of the row.
        GUI::CSlider* s = PageSlider(vbox, caption, left, right, tip, kC, reset, slot);
        row->addLayout(vbox);
        row->addSpacing(15);
        *helper = make(helperIcon, helperTip);
        row->addWidget(*helper, 0, Qt::AlignRight);
        return s;
    };
    m_pTXT_PerspectiveHSlider = pickRow(
        "SP_PickVerHorizon", QT_TR_NOOP("tooltip Selective Painter Window Texture Pick PerspectiveH"),
        "SP_ShowVerHorizon", QT_TR_NOOP("tooltip Selective Painter Window Texture Pick PerspectiveH Helper"),
        &m_pTXT_PickPerspectiveHButton, &m_pTXT_PickPerspectiveHelperHButton, QT_TR_NOOP("PerspectiveH"),
        QT_TR_NOOP("Links"), QT_TR_NOOP("Rechts"), QT_TR_NOOP("tooltip Selective Painter Window Texture PerspectiveH"),
        SSePa_MaskParam::sfTXT_DefaultPerspectiveHRel(), &CSePa_MaskControls::TXT_OnPerspectiveH);
    m_pTXT_PerspectiveVSlider = pickRow(
        "SP_PickHorHorizon", QT_TR_NOOP("tooltip Selective Painter Window Texture Pick PerspectiveV"),
        "SP_ShowHorHorizon", QT_TR_NOOP("tooltip Selective Painter Window Texture Pick PerspectiveV Helper"),
        &m_pTXT_PickPerspectiveVButton, &m_pTXT_PickPerspectiveHelperVButton, QT_TR_NOOP("PerspectiveV"),
        QT_TR_NOOP("Oben"), QT_TR_NOOP("Unten"), QT_TR_NOOP("tooltip Selective Painter Window Texture PerspectiveV"),
        SSePa_MaskParam::sfTXT_DefaultPerspectiveVRel(), &CSePa_MaskControls::TXT_OnPerspectiveV);
    // These buttons use toggled, not clicked as on the composite page. Qt emits toggled also when
    // code changes the state, so a write-back has to go through SetChecked with true, as in
    // UpdateTextureControls, and not through a plain setChecked().
    connect(m_pTXT_PickPerspectiveHButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveH);
    connect(m_pTXT_PickPerspectiveVButton, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveV);
    connect(m_pTXT_PickPerspectiveHelperHButton, &QPushButton::toggled, this,
            &CSePa_MaskControls::TXT_OnPickPerspectiveHelperH);
    connect(m_pTXT_PickPerspectiveHelperVButton, &QPushButton::toggled, this,
            &CSePa_MaskControls::TXT_OnPickPerspectiveHelperV);

    m_pTXT_OffsetHSlider = PageSlider(pLayout, QT_TR_NOOP("OffsetH"), "-", "+",
                                      QT_TR_NOOP("tooltip Selective Painter Window Texture OffsetH"), kD,
                                      SSePa_MaskParam::sfTXT_DefaultOffsetHRel(), &CSePa_MaskControls::TXT_OnOffsetH);
    m_pTXT_OffsetVSlider = PageSlider(pLayout, QT_TR_NOOP("OffsetV"), "-", "+",
                                      QT_TR_NOOP("tooltip Selective Painter Window Texture OffsetV"), kD,
                                      SSePa_MaskParam::sfTXT_DefaultOffsetVRel(), &CSePa_MaskControls::TXT_OnOffsetV);
    pLayout->addSpacing(20);
    m_pTXT_LuminanceSlider =
        PageSlider(pLayout, QT_TR_NOOP("Luminance"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Luminance"), kE,
                   SSePa_MaskParam::sfTXT_DefaultLuminanceRel(), &CSePa_MaskControls::TXT_OnLuminance);
    m_pTXT_ContrastSlider = PageSlider(pLayout, QT_TR_NOOP("Contrast"), "-", "+",
                                       QT_TR_NOOP("tooltip Selective Painter Window Texture Contrast"), kF,
                                       SSePa_MaskParam::sfTXT_DefaultContrastRel(), &CSePa_MaskControls::TXT_OnContrast);
    m_pTXT_GammaRSlider = PageSlider(pLayout, QT_TR_NOOP("GammaR"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Texture GammaR"), kG,
                                     SSePa_MaskParam::sfTXT_DefaultGammaRRel(), &CSePa_MaskControls::TXT_OnGammaR);
    m_pTXT_GammaGSlider = PageSlider(pLayout, QT_TR_NOOP("GammaG"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Texture GammaG"), kH,
                                     SSePa_MaskParam::sfTXT_DefaultGammaGRel(), &CSePa_MaskControls::TXT_OnGammaG);
    m_pTXT_GammaBSlider = PageSlider(pLayout, QT_TR_NOOP("GammaB"), "-", "+",
                                     QT_TR_NOOP("tooltip Selective Painter Window Texture GammaB"), kI,
                                     SSePa_MaskParam::sfTXT_DefaultGammaBRel(), &CSePa_MaskControls::TXT_OnGammaB);
    m_pTXT_ColorSourceSlider =
        PageSlider(pLayout, QT_TR_NOOP("Zarod source"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Zarod source"), kJ,
                   SSePa_MaskParam::sfTXT_DefaultColorSourceRel(), &CSePa_MaskControls::TXT_OnColorSource);
    pLayout->addSpacing(20);
    m_pTXT_SpecularitySlider =
        PageSlider(pLayout, QT_TR_NOOP("Specularity"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Specularity"), kK,
                   SSePa_MaskParam::sfTXT_DefaultSpecularityRel(), &CSePa_MaskControls::TXT_OnSpecularity);
    m_pTXT_ImageStructureSlider =
        PageSlider(pLayout, QT_TR_NOOP("Image structure"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Image Structure"), kL,
                   SSePa_MaskParam::sfTXT_DefaultImageStructureRel(), &CSePa_MaskControls::TXT_OnImageStructure);
    m_pTXT_DistortHSlider =
        PageSlider(pLayout, QT_TR_NOOP("Distortion horizontal"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Distortion Horizontal"), kA,
                   SSePa_MaskParam::sfTXT_DefaultDistortHRel(), &CSePa_MaskControls::TXT_OnDistortH);
    m_pTXT_DistortVSlider =
        PageSlider(pLayout, QT_TR_NOOP("Distortion vertical"), "-", "+",
                   QT_TR_NOOP("tooltip Selective Painter Window Texture Distortion Vertical"), kA,
                   SSePa_MaskParam::sfTXT_DefaultDistortVRel(), &CSePa_MaskControls::TXT_OnDistortV);
    CreateCommonControls(pLayout, &m_pTXT_DefaultsButton);
}

// The order is that of the values array in UpdateTextureControls, which pairs the two by position,
// and not that of the page. OffsetH has index 3 although the perspective rows stand above it, and
// ColorSource has index 16. A slider moved here without its value would show another field's
// number.
QVector<GUI::CSlider*> CSePa_MaskControls::TXT_Sliders() const
{
    return {m_pTXT_ScaleSlider,       m_pTXT_ScaleHSlider,       m_pTXT_ScaleVSlider,   m_pTXT_OffsetHSlider,
            m_pTXT_OffsetVSlider,     m_pTXT_PerspectiveHSlider, m_pTXT_PerspectiveVSlider, m_pTXT_SpecularitySlider,
            m_pTXT_LuminanceSlider,   m_pTXT_ContrastSlider,     m_pTXT_GammaRSlider,   m_pTXT_GammaGSlider,
            m_pTXT_GammaBSlider,      m_pTXT_ImageStructureSlider, m_pTXT_DistortHSlider, m_pTXT_DistortVSlider,
            m_pTXT_ColorSourceSlider};
}

// Works like SetCompositeValue: the reading goes unchanged into the field first, then the result
// is recalculated. UpdateTextureControls enables the sliders only for a mask that has a texture.
void CSePa_MaskControls::SetTextureValue(float SSePa_MaskParam::*field, GUI::CSlider* slider)
{
    Masks().GetSelectedMaskParam().*field = slider->GetValueFloat();
    Recalculate(1);
}

void CSePa_MaskControls::TXT_OnScale() { SetTextureValue(&SSePa_MaskParam::fTXT_ScaleRel, m_pTXT_ScaleSlider); }
void CSePa_MaskControls::TXT_OnScaleH() { SetTextureValue(&SSePa_MaskParam::fTXT_ScaleHRel, m_pTXT_ScaleHSlider); }
void CSePa_MaskControls::TXT_OnScaleV() { SetTextureValue(&SSePa_MaskParam::fTXT_ScaleVRel, m_pTXT_ScaleVSlider); }
void CSePa_MaskControls::TXT_OnOffsetH() { SetTextureValue(&SSePa_MaskParam::fTXT_OffsetHRel, m_pTXT_OffsetHSlider); }
void CSePa_MaskControls::TXT_OnOffsetV() { SetTextureValue(&SSePa_MaskParam::fTXT_OffsetVRel, m_pTXT_OffsetVSlider); }
void CSePa_MaskControls::TXT_OnPerspectiveH()
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveH()"));
    SetTextureValue(&SSePa_MaskParam::fTXT_PerspectiveHRel, m_pTXT_PerspectiveHSlider);
}
void CSePa_MaskControls::TXT_OnPerspectiveV()
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveV()"));
    SetTextureValue(&SSePa_MaskParam::fTXT_PerspectiveVRel, m_pTXT_PerspectiveVSlider);
}
void CSePa_MaskControls::TXT_OnSpecularity()
{
    SetTextureValue(&SSePa_MaskParam::fTXT_SpecularityRel, m_pTXT_SpecularitySlider);
}
void CSePa_MaskControls::TXT_OnLuminance()
{
    SetTextureValue(&SSePa_MaskParam::fTXT_LuminanceRel, m_pTXT_LuminanceSlider);
}
void CSePa_MaskControls::TXT_OnContrast() { SetTextureValue(&SSePa_MaskParam::fTXT_ContrastRel, m_pTXT_ContrastSlider); }
void CSePa_MaskControls::TXT_OnGammaR() { SetTextureValue(&SSePa_MaskParam::fTXT_GammaRRel, m_pTXT_GammaRSlider); }
void CSePa_MaskControls::TXT_OnGammaG() { SetTextureValue(&SSePa_MaskParam::fTXT_GammaGRel, m_pTXT_GammaGSlider); }
void CSePa_MaskControls::TXT_OnGammaB() { SetTextureValue(&SSePa_MaskParam::fTXT_GammaBRel, m_pTXT_GammaBSlider); }
void CSePa_MaskControls::TXT_OnImageStructure()
{
    SetTextureValue(&SSePa_MaskParam::fTXT_ImageStructureRel, m_pTXT_ImageStructureSlider);
}
void CSePa_MaskControls::TXT_OnDistortH() { SetTextureValue(&SSePa_MaskParam::fTXT_DistortHRel, m_pTXT_DistortHSlider); }
void CSePa_MaskControls::TXT_OnDistortV() { SetTextureValue(&SSePa_MaskParam::fTXT_DistortVRel, m_pTXT_DistortVSlider); }
void CSePa_MaskControls::TXT_OnColorSource()
{
    SetTextureValue(&SSePa_MaskParam::fTXT_ColorSourceRel, m_pTXT_ColorSourceSlider);
}

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    // Sends the present index along so that a receiver can start from the current texture. Nothing
    // changes in the mask until TXT_OnSelect is called.
    emit SigSelectTexture(Masks().GetSelectedMaskParam().iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(iTextureIdx));
    // The index is stored without a range check. A negative one means no texture: the thumbnail is
    // then cleared and the settings are disabled at the next update.
    Masks().GetSelectedMaskParam().iTXT_TextureIdx = iTextureIdx;
    Recalculate(17);
}

void CSePa_MaskControls::TXT_OnQualityChanged(int iQuality)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnQualityChanged() -> Quality: %1").arg(iQuality));
    Masks().GetSelectedMaskParam().iTXT_TextureQuality = iQuality;
    Recalculate(1);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveH(bool bState)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPiclPerspectiveH(): %1").arg(bState ? 1 : 0));
    // Releasing the button sends 0, the same value for H and V. The mode is not stored in this
    // class: UpdateTextureControls reads it from the central controls and sets both buttons from
    // it.
    emit SigPickPerspective(bState ? 1 : 0);
    // Picking changes no parameter of the mask, so the window is asked for an update directly and
    // nothing is recalculated.
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveV(bool bState)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveV(): %1").arg(bState ? 1 : 0));
    // If H was being picked, this 2 replaces the 1. Once the central controls hold mode 2, the
    // next update releases the H button.
    emit SigPickPerspective(bState ? 2 : 0);
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(bool bState)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(): %1").arg(bState ? 1 : 0));
    // Stored before the signal is sent, so whoever reacts to it already reads the new state.
    m_bPickPerspectiveHelperH = bState;
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(bool bState)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(): %1").arg(bState ? 1 : 0));
    m_bPickPerspectiveHelperV = bState;
    emit SigUpdate(0);
}

void CSePa_MaskControls::UpdateTextureParam()
{
    // As for the composite image, the reset comes first, so each early return leaves the thumbnail
    // without a texture. UpdateTextureControls relies on the reset leaving a negative iIndex.
    m_TextureIconParam.Reset();
    if (!Masks().IsMaskSelected())
        return;
    const SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    if (p.base.eType != SSePa_ParamBase::eMASK_TEXTURE)
        return;
    Helper::TraceLine(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (p.iTXT_TextureIdx < 0)
        return;
    m_TextureIconParam.iIndex = p.iTXT_TextureIdx;
    // Asks for the thumbnail to be set again at the next update; until then it shows the former
    // texture.
    m_bTextureIconShown = false;
}

void CSePa_MaskControls::UpdateTextureControls(const SSePa_MaskParam& p)
{
    if (m_TextureIconParam.iIndex < 0) {
        m_pTextureThumbnail->Clear();
    } else if (!m_bTextureIconShown) {
        m_pTextureThumbnail->SetTexture(m_TextureIconParam);
        m_bTextureIconShown = true;
    }
    m_pTXT_QualityComboBox->SetCurrentIndex(p.iTXT_TextureQuality, true);
    // Paired by position with TXT_Sliders. A new slider needs an entry at the same place in both
    // lists and a new count here and in the loop below.
    const float values[17] = {p.fTXT_ScaleRel,       p.fTXT_ScaleHRel,       p.fTXT_ScaleVRel,
                              p.fTXT_OffsetHRel,     p.fTXT_OffsetVRel,      p.fTXT_PerspectiveHRel,
                              p.fTXT_PerspectiveVRel, p.fTXT_SpecularityRel, p.fTXT_LuminanceRel,
                              p.fTXT_ContrastRel,    p.fTXT_GammaRRel,       p.fTXT_GammaGRel,
                              p.fTXT_GammaBRel,      p.fTXT_ImageStructureRel, p.fTXT_DistortHRel,
                              p.fTXT_DistortVRel,    p.fTXT_ColorSourceRel};
    const QVector<GUI::CSlider*> sliders = TXT_Sliders();
    const bool bEnabled = AreControlsEnabled();
    // Index 0 is a real texture, so the test is for not negative.
    const bool bTexture = bEnabled && p.iTXT_TextureIdx >= 0;
    for (int i = 0; i < 17; ++i) {
        sliders[i]->SetValueFloat(values[i], true);
        sliders[i]->SetEnabled(bTexture);
    }
    // Stays enabled without a texture, because a click on it is how the first one is chosen. The
    // quality and all the sliders wait for a texture.
    m_pTextureThumbnail->setEnabled(bEnabled);
    m_pTXT_QualityComboBox->setEnabled(bTexture);
    m_pTXT_PickPerspectiveHButton->setEnabled(bTexture);
    m_pTXT_PickPerspectiveVButton->setEnabled(bTexture);
    // The canvas is asked only when there is a texture; otherwise both helper buttons are off at
    // once.
    const bool helper = bTexture && m_pPainterWindow->GetCanvas()->IsPickPerspectiveHelperAvailable();
    m_pTXT_PickPerspectiveHelperHButton->setEnabled(helper);
    m_pTXT_PickPerspectiveHelperVButton->setEnabled(helper);
    const int mode = m_pPainterWindow->GetCentralControls()->m_iPickPerspectiveMode;
    // The two pick buttons exclude each other through the one mode: 1 presses H, 2 presses V and 0
    // neither. If releasing H here were reported as toggled, its slot would send mode 0 and end
    // the V picking that had just begun.
    m_pTXT_PickPerspectiveHButton->SetChecked(mode == 1, true);
    m_pTXT_PickPerspectiveVButton->SetChecked(mode == 2, true);
    // The helper buttons get their state even while they are disabled, so the user's choice is
    // still shown when they become available again.
    m_pTXT_PickPerspectiveHelperHButton->SetChecked(m_bPickPerspectiveHelperH, true);
    m_pTXT_PickPerspectiveHelperVButton->SetChecked(m_bPickPerspectiveHelperV, true);
    const SSePa_MaskParam fresh(p.base.eType, p.base.uiIndex);
    // Without a texture the button stays off even if values differ from the defaults, just as the
    // sliders that show them are off.
    m_pTXT_DefaultsButton->setEnabled(bTexture && p.AreParamModified(fresh));
}
