/*
 * Builds the window around the picture label, the radar and the sliders, and keeps the switches,
 * the placing mode and two cached pixmaps. Show prepares buffers for a 16 bit RGB picture, runs
 * the dialog and frees them again. Slots change a flag or a correction, set m_bPixmapsDirty when
 * the picture content is affected, and call Update, which refreshes label, radar and controls.
 * GetPixmap renders only when asked and only if the flag is set or a pixmap is missing. The
 * corrections themselves live in the label, and the methods for them here pass the call on.
 */
#include "stencilpainter.h"

#include "GUI_GlobalSectionFrame.h"
#include "GUI_Helper.h"
#include "GUI_MessageBox.h"
#include "GUI_OpacityGroupBox.h"
#include "GUI_OpacityPushButton.h"
#include "GUI_Slider.h"
#include "hdrslider.h"
#include "progress/HDRProgressThread.h"
#include "shortcuthelper.h"
#include "stencillabel.h"
#include "stencilradar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <iostream>

#include "MP_calc_stencil.h"
#include "MP_convert.h"

// If set, it runs in place of the dialog's own Show and supplies the result, while buffers and
// picture are prepared and released around it just the same.
std::function<GUI::CDialog::EResult(CStencilPainter&)> CStencilPainter::s_RunHook;

namespace {

// OpenCategory and AddMessage in OnRecalcAll must get the same number, otherwise the progress
// would go to a category that was not opened.
constexpr unsigned kRecalcCategory = 19;
const QString kGroove = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");

// The keys are only marked with QT_TR_NOOP where the buttons are made and are translated here at
// run time. The context string must stay the class name, because the marked keys are filed under
// it.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CStencilPainter", key)
         + QStringLiteral("</p></H3><p></p>");
}

// A name the theme does not know gives an empty icon, so the button appears without a picture but
// still works.
QIcon themeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

// The template lets plain and dimmable buttons share one setup. The parent owns the button, so
// nobody has to delete it.
template<typename Button>
Button* makeButton(QWidget* parent, const char* icon, const char* tip, QSize size, bool checkable)
{
    auto* b = new Button(parent);
    b->setFixedSize(size);
    b->setIcon(themeIcon(icon));
    b->setToolTip(tipText(tip));
    b->setCheckable(checkable);
    return b;
}

} // namespace

// The casts cut off the fraction, so the window is never a pixel larger than the scaled screen.
QSize CStencilPainter::WindowSizeForScreen(const QRect& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

// Gives the radar, which is 332 wide, the proportions of the window. A window of 1600 x 900 yields
// 332 * 900 / 1600 = 186.75, rounded to 187. A width of 0 is raised to 1 to avoid dividing by
// zero.
int CStencilPainter::RadarHeight(const QSize& window)
{
    return static_cast<int>(std::lround(332.0 * window.height() / std::max(window.width(), 1)));
}

CStencilPainter::CStencilPainter(QWidget* parent, const QRect& screen)
    : GUI::CDialog(parent)
    , m_Screen(screen)
{
    // Must be set before CreateRadarControl runs, which derives the radar's height from it.
    m_WindowSize = WindowSizeForScreen(GUI::ScreenOrPrimary(screen));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));
    setWindowOpacity(1.0);

    auto* main = new QHBoxLayout(this);
    GUI::AdjustLayout(main);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* imageColumn = new QVBoxLayout;
    // The label has to exist first, because CreateRadarControl connects the radar's signals to it.
    CreateImage(imageColumn);
    main->addLayout(imageColumn);
    main->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(3), 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto* column = new QVBoxLayout;
    GUI::AdjustLayout(column);
    column->setSpacing(4);
    CreateRadarControl(column);
    CreateStencilControl(column);
    CreateSelectedStencilControl(column);
    column->addSpacerItem(new QSpacerItem(332, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    CreatePageControls(column);
    main->addLayout(column);
    // Must stay behind the creation of all controls: switching the buttons emits toggled, whose
    // slots call Update, and that touches every slider, button and group of the dialog.
    Clear();
}

CStencilPainter::~CStencilPainter()
{
    // The registration is withdrawn only if it still points to this dialog. Otherwise a pointer to
    // a destroyed object would remain, or another store would lose its entry.
    if (StencilStore() == this)
        SetStencilStore(nullptr);
    FreeResources();
}

void CStencilPainter::CreateImage(QVBoxLayout* layout)
{
    m_pLabel = new CStencilLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pLabel);
    connect(m_pLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    // Connected directly, so the slot has already run when the label's emit returns and the label
    // can rely on the new state in its next statement. The same holds for SigCreatePixmap.
    connect(m_pLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
            Qt::DirectConnection);
    connect(m_pLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
            Qt::DirectConnection);
}

void CStencilPainter::CreateRadarControl(QVBoxLayout* layout)
{
    auto* group = new QGroupBox(tr("Allgemeine Elemente"), this);
    group->setFixedWidth(358);
    auto* v = new QVBoxLayout(group);
    GUI::AdjustLayout(v);
    v->setSpacing(4);
    m_pRadar = new CStencilPainterRadarLabel(this);
    m_pRadar->setFixedSize(332, RadarHeight(m_WindowSize));
    v->addWidget(m_pRadar, 0, Qt::AlignTop);
    // Centre and wheel events from the radar are handled by the label, so the zoom and the visible
    // part are kept in one place only.
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pLabel, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pLabel, &CStencilLabel::OnWheel);

    m_pZoomSlider = new GUI::CSlider(group, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetStyleSheet(kGroove);
    // Only a starting value. showEvent replaces it with the strength of the initial zoom, which
    // depends on the picture.
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(tipText(QT_TR_NOOP("tooltip Stencil Window Zoom")));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    v->addWidget(m_pZoomSlider);
    v->addSpacing(GUI::AdjustHeight(20));

    auto* row = new QHBoxLayout;
    m_pVariationButton = makeButton<QPushButton>(group, "StencilShowVariation",
                                                 QT_TR_NOOP("tooltip Stencil Window Show Variation"), QSize(34, 34),
                                                 true);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    row->addWidget(m_pVariationButton, 0, Qt::AlignLeft);
    m_pVariationSlider = new HDRSlider(group, QString(), tr("-"), tr("+"), QString(), 0, 100, 5, 1, true, kGroove,
                                       false);
    m_pVariationSlider->setFixedWidth(264);
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->setToolTip(tipText(QT_TR_NOOP("tooltip Stencil Window Variation Intensity")));
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    row->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    v->addLayout(row);
    v->addSpacing(GUI::AdjustHeight(4));

    auto* row2 = new QHBoxLayout;
    m_pStencilsActiveButton = makeButton<QPushButton>(group, "StencilActive",
                                                      QT_TR_NOOP("tooltip Stencil Window Stencil Active"),
                                                      QSize(106, 34), true);
    connect(m_pStencilsActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    row2->addWidget(m_pStencilsActiveButton, 0, Qt::AlignLeft);
    m_pShowSourcesButton = makeButton<QPushButton>(group, "StencilShowSources",
                                                   QT_TR_NOOP("tooltip Stencil Window Show Sources"), QSize(106, 34),
                                                   true);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    row2->addWidget(m_pShowSourcesButton, 0, Qt::AlignRight);
    v->addLayout(row2);
    layout->addWidget(group, 0, Qt::AlignTop);
}

void CStencilPainter::CreateStencilControl(QVBoxLayout* layout)
{
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    // Never meant to be read: UpdateControls replaces it with the title and the counter of used
    // slots.
    m_pStencilGroup->setTitle(QStringLiteral("Placeholder"));
    m_pStencilGroup->setFixedWidth(358);
    auto* v = new QVBoxLayout(m_pStencilGroup);
    GUI::AdjustLayout(v);
    v->setSpacing(4);
    auto* row = new QHBoxLayout;
    m_pNewStencilButton = makeButton<GUI::COpacityPushButton>(m_pStencilGroup, "StencilNew",
                                                              QT_TR_NOOP("tooltip Stencil Window New Stencil"),
                                                              QSize(34, 34), true);
    // The signal is toggled and not clicked, so switching the button from code through
    // SetNewStencil passes through OnNewStencil as well.
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    row->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = new GUI::CSlider(m_pStencilGroup, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->setFixedWidth(264);
    m_pNewSizeSlider->SetStyleSheet(kGroove);
    // Radii are stored as relative values while the slider works in percent. Both directions go
    // through the conversions of SStencilData, so they have to remain inverse to each other.
    m_pNewSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencilData.fRadius));
    m_pNewSizeSlider->SetSmoothUpdate(true);
    m_pNewSizeSlider->setToolTip(tipText(QT_TR_NOOP("tooltip Stencil Window New Stencil Size")));
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    row->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    v->addLayout(row);
    auto* row2 = new QHBoxLayout;
    m_pRecalcAllButton = makeButton<GUI::COpacityPushButton>(m_pStencilGroup, "StencilRecalcAll",
                                                             QT_TR_NOOP("tooltip Stencil Window Recalc All"),
                                                             QSize(106, 34), false);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    row2->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    m_pDeleteAllButton = makeButton<GUI::COpacityPushButton>(m_pStencilGroup, "StencilDeleteAll",
                                                             QT_TR_NOOP("tooltip Stencil Window Delete All"),
                                                             QSize(106, 34), false);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    row2->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    v->addLayout(row2);
    layout->addSpacing(4);
    layout->addWidget(m_pStencilGroup, 0, Qt::AlignTop);
}

void CStencilPainter::CreateSelectedStencilControl(QVBoxLayout* layout)
{
    m_pSelectionGroup = new GUI::COpacityGroupBox(this);
    m_pSelectionGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectionGroup->setFixedWidth(358);
    auto* v = new QVBoxLayout(m_pSelectionGroup);
    GUI::AdjustLayout(v);
    v->setSpacing(4);
    m_pSizeSlider = new GUI::CSlider(m_pSelectionGroup, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->setFixedWidth(332);
    m_pSizeSlider->SetStyleSheet(kGroove);
    m_pSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(SStencilData().fRadius));
    m_pSizeSlider->SetSmoothUpdate(true);
    m_pSizeSlider->setToolTip(tipText(QT_TR_NOOP("tooltip Stencil Window Stencil Size")));
    // Two signals split the work: while the value changes only the radius is written, and the
    // update with sorting follows when the control is finished.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    v->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    m_pBestMatchButton = makeButton<GUI::COpacityPushButton>(m_pSelectionGroup, "StencilBestMatch",
                                                             QT_TR_NOOP("tooltip Stencil Window Best Match"),
                                                             QSize(106, 34), false);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    row->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    m_pDeleteButton = makeButton<GUI::COpacityPushButton>(m_pSelectionGroup, "StencilDelete",
                                                          QT_TR_NOOP("tooltip Stencil Window Delete"), QSize(106, 34),
                                                          false);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    row->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    v->addLayout(row);
    layout->addSpacing(4);
    layout->addWidget(m_pSelectionGroup, 0, Qt::AlignTop);
}

void CStencilPainter::CreatePageControls(QVBoxLayout* layout)
{
    auto* frame = new GUI::CGlobalSectionFrame(this);
    frame->setFixedWidth(358);
    auto* h = new QHBoxLayout(frame);
    m_pFinishButton = new QPushButton(tr("Beenden"), frame);
    m_pFinishButton->setFixedSize(332, 34);
    m_pFinishButton->setToolTip(tipText(QT_TR_NOOP("tooltip Stencil Window Finish")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    h->addWidget(m_pFinishButton, 0, Qt::AlignCenter);
    layout->addWidget(frame, 0, Qt::AlignBottom);
}

// --- Resources and pixmaps --------------------------------------------------------

bool CStencilPainter::CreateResources(unsigned width, unsigned height)
{
    // Releases buffers of an earlier picture first, so a failure below cannot leave old buffers
    // marked as valid.
    FreeResources();
    if (width == 0 || height == 0)
        return false;
    // If the second allocation throws, the first buffer is released too. The caller sees either
    // both buffers or none.
    try {
        m_WorkBuffer.tCreate(Helper::CSize(static_cast<int>(width), static_cast<int>(height)));
        m_ARGBBuffer.tCreate(Helper::CSize(static_cast<int>(width), static_cast<int>(height)));
    } catch (...) {
        FreeResources();
        return false;
    }
    m_bResources = true;
    return true;
}

// Also runs when nothing is allocated, as on the first CreateResources or in the destructor after
// Show has already cleaned up. The pixmaps go as well, so none of them outlives its picture.
void CStencilPainter::FreeResources()
{
    m_bResources = false;
    m_aPixmaps = {};
    m_WorkBuffer.Destroy();
    m_ARGBBuffer.Destroy();
}

bool CStencilPainter::AreResourcesValid() const
{
    return m_bResources && m_WorkBuffer.GetData() && m_ARGBBuffer.GetData();
}

// Index 0 is the picture with the enabled corrections and variation, index 1 the unchanged
// picture. The pointer leads into m_aPixmaps, so callers should fetch it anew for each use: the
// next rebuild changes the pixmap behind it and FreeResources empties it.
const QPixmap* CStencilPainter::GetPixmap(unsigned int index)
{
    const int w = m_ImageMetric.size.width();
    const int h = m_ImageMetric.size.height();
    if (index >= 2 || !AreResourcesValid() || !m_ImageMetric.pData || w <= 0 || h <= 0)
        return nullptr;
    // Both pixmaps are handled whichever one was asked for, because a single dirty flag covers
    // them. Stopping at the requested one would clear the flag while the other still showed the
    // old state.
    for (unsigned i = 0; i < 2; ++i) {
        if (!m_bPixmapsDirty && !m_aPixmaps[i].isNull())
            continue;
        unsigned short* work = m_WorkBuffer.GetData();
        // Works on a copy, so the caller's picture stays unchanged. Three values of two bytes per
        // pixel are copied without row padding: 1000 x 800 pixels make 4,800,000 bytes. The cast
        // on w makes the whole product size_t, so large pictures do not overflow int.
        std::memcpy(work, m_ImageMetric.pData, static_cast<size_t>(w) * h * 3 * sizeof(unsigned short));
        if (i == 0) {
            if (m_bStencilsEnabled) {
                // Every correction copies from the unchanged picture.
                const SStencilRawData& block = m_pLabel->GetStencilRawData();
                MP_UI_StencilCopyAll(block.count, block.srcx, block.srcy, block.radius, block.dstx, block.dsty, w, h,
                                     work, m_ImageMetric.pData);
            }
            // Runs after the corrections and in place, so the variation is computed from the
            // corrected picture and not from the original one.
            if (m_bVariationEnabled)
                MP_UI_StencilCalcVariationToBuffer(w, h, work, work, m_fVariationIntensity);
        }
        MP_UI_ConvertRGB48toARGB8888(w, h, work, m_ARGBBuffer.GetData());
        // The QImage only wraps the buffer, with 4 * w bytes per row. The pixmap is therefore made
        // from it at once, before the next pass overwrites the same buffer.
        const QImage image(reinterpret_cast<const uchar*>(m_ARGBBuffer.GetData()), w, h, 4 * w,
                           QImage::Format_ARGB32);
        m_aPixmaps[i] = QPixmap::fromImage(image);
    }
    m_bPixmapsDirty = false;
    return &m_aPixmaps[index];
}

QRectF CStencilPainter::GetZoomRect() const { return m_pLabel->GetZoomRect(); }

// --- Life ---------------------------------------------------------------------------

bool CStencilPainter::Show(unsigned short* image, unsigned int width, unsigned int height)
{
    // Stays false for a null picture, an empty size or a failed allocation, and in these cases no
    // dialog appears.
    bool result = false;
    if (image && width > 0 && height > 0 && CreateResources(width, height)) {
        m_ImageMetric.Set(image, Helper::CSize(static_cast<int>(width), static_cast<int>(height)));
        m_bPixmapsDirty = true;
        const GUI::CDialog::EResult r = s_RunHook ? s_RunHook(*this) : GUI::CDialog::Show();
        // Every ending except a controlled close counts as success.
        result = r != GUI::CDialog::eCONTROLLED_CLOSED;
        // Buffers and picture are dropped before the label is refreshed, so from here on GetPixmap
        // returns nullptr until the next Show.
        FreeResources();
        m_ImageMetric.Reset();
        m_pLabel->Update();
    }
    std::cout << "CStencilPainter::Show() -> Return value: " << result << std::endl;
    return result;
}

void CStencilPainter::showEvent(QShowEvent* event)
{
    // The order matters: the label's parameters are computed before the initial zoom is set, and
    // the slider's reset value is read only after that. Read earlier, it would be the strength of
    // some previous zoom.
    Reset();
    m_pLabel->CalcParam();
    m_pLabel->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pLabel->GetZoomStrengthRel());
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent* event)
{
    // The flag decides in UpdateShortcuts which keys take effect, so Update has to follow.
    m_bMouseInside = true;
    Update();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent* event)
{
    // A leave event counts only if the cursor is really outside the window's area. The geometry
    // excludes the frame, so moving onto the title bar does count as leaving.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

// Removes the corrections and puts the switches and the intensity back to their defaults. Reset,
// which showEvent uses alone, leaves the switches and the intensity as they are.
void CStencilPainter::Clear()
{
    m_pLabel->Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_NewStencilData.Reset();
    SetVariationEnabled(false);
    SetStencilsEnabled(true);
    SetShowSources(false);
    Reset();
}

void CStencilPainter::Reset()
{
    m_pLabel->Reset();
    m_bPixmapsDirty = true;
    SetNewStencil(false);
}

unsigned CStencilPainter::GetNumStencils() const { return m_pLabel->GetNumStencils(); }

const SStencilData& CStencilPainter::GetStencilData(unsigned int i) const { return m_pLabel->GetStencilData(i); }

void CStencilPainter::SetStencilData(unsigned int i, const SStencilData& data) { m_pLabel->SetStencilData(i, data); }

const SStencilRawData& CStencilPainter::GetStencilRawData() const { return m_pLabel->GetStencilRawData(); }

// --- Refresh ------------------------------------------------------------------------

void CStencilPainter::Update()
{
    // Does not mark the pixmaps as outdated. A slot that alters the picture content has to set
    // m_bPixmapsDirty first, otherwise GetPixmap keeps handing out the old ones.
    m_pLabel->Update();
    m_pRadar->Update();
    UpdateControls();
}

void CStencilPainter::UpdateControls()
{
    // Three states decide what can be used: editing off locks the controls for single corrections
    // and dims the groups to 0.25, placing mode leaves only the size for new corrections, and
    // otherwise the controls follow the selection.
    const unsigned n = GetNumStencils();
    const bool edit = m_pLabel->IsStencilEditEnabled();
    const float opacity = edit ? 1.0f : 0.25f;
    if (edit) {
        // Locked once all slots are taken, so with 200 of 200 no further correction can be
        // started.
        m_pNewStencilButton->setEnabled(n < CStencilLabel::iNUM_STENCILS);
        if (m_bNewStencil) {
            // At most one of the two size sliders is enabled at a time. OnSizePlus and OnSizeMinus
            // trigger both without asking for the mode.
            m_pNewSizeSlider->SetEnabled(true);
            m_pSizeSlider->SetEnabled(false);
            m_pBestMatchButton->setEnabled(false);
            m_pDeleteButton->setEnabled(false);
        } else {
            const unsigned s = m_pLabel->SelectedIdx();
            const bool selected = s < CStencilLabel::iNUM_STENCILS;
            // Without a selection the slider keeps its last value, since there is no radius to
            // show.
            if (selected)
                m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_pLabel->GetStencilData(s).fRadius),
                                             true);
            m_pSizeSlider->SetEnabled(selected);
            m_pDeleteButton->setEnabled(selected);
            // The data is read only if something is selected, thanks to the short circuit. If the
            // correction already has bFindBestMatch set, the button has nothing to switch on and
            // is locked.
            m_pBestMatchButton->setEnabled(selected && !m_pLabel->GetStencilData(s).bFindBestMatch);
            m_pNewSizeSlider->SetEnabled(false);
        }
    } else {
        m_pNewStencilButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSizeSlider->SetEnabled(false);
        m_pBestMatchButton->setEnabled(false);
        m_pDeleteButton->setEnabled(false);
    }
    // Takes the value back from the label, so the slider follows zooming by wheel, radar or keys
    // too.
    m_pZoomSlider->SetValueFloat(m_pLabel->GetZoomStrengthRel(), true);
    m_pStencilGroup->SetOpacity(opacity);
    m_pSelectionGroup->SetOpacity(opacity);
    for (GUI::COpacityPushButton* b :
         {m_pNewStencilButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
        b->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pVariationSlider->SetEnabled(m_bVariationEnabled);
    // Without blocking, setting the value could emit valueUpdated, whose slot marks the pixmaps as
    // outdated and calls Update, which would lead back here.
    m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    m_pVariationSlider->blockSignals(false);
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ")
                              + QString::asprintf("( %i/%i )", n, CStencilLabel::iNUM_STENCILS));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencilData.fRadius), true);
    // These two depend on the number of corrections alone, not on the selection or the placing
    // mode.
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    UpdateShortcuts();
}

void CStencilPainter::UpdateShortcuts()
{
    // The controls are refreshed already in the constructor, before any shortcut exists.
    // CreateShortcuts calls this method itself once it is done.
    if (!m_bShortcutsCreated)
        return;
    const bool inside = m_bMouseInside;
    const bool edit = inside && m_pLabel->IsStencilEditEnabled();
    // The signals are blocked instead of the shortcut being disabled: activated is then not
    // delivered, but the shortcut object stays as it is. Entries may be null if the helper
    // supplied no shortcut.
    const auto block = [](QShortcut* s, bool active) {
        if (s)
            s->blockSignals(!active);
    };
    // The positions follow CreateShortcuts: 0 and 1 zoom and always work, 2 switches the
    // corrections and needs the mouse inside, and those from 3 on edit and also need editing to be
    // possible. A new shortcut must be placed accordingly.
    block(m_apShortcuts[0], true);
    block(m_apShortcuts[1], true);
    block(m_apShortcuts[2], inside);
    for (size_t i = 3; i < m_apShortcuts.size(); ++i)
        block(m_apShortcuts[i], edit);
    for (QShortcut* s : m_apSelectShortcuts)
        block(s, edit);
    for (QShortcut* s : m_apMoveShortcuts)
        block(s, edit);
}

void CStencilPainter::SetNewStencil(bool b)
{
    // The flag is written before the button, because a changed button emits toggled and the slot's
    // Update already reads the flag. If the button has the wanted state already, no signal comes
    // and this line alone sets the value. The three setters below work the same way.
    m_bNewStencil = b;
    m_pNewStencilButton->setChecked(b);
}

void CStencilPainter::SetShowSources(bool b)
{
    m_bShowSources = b;
    m_pShowSourcesButton->setChecked(b);
}

void CStencilPainter::SetStencilsEnabled(bool b)
{
    m_bStencilsEnabled = b;
    m_pStencilsActiveButton->setChecked(b);
}

void CStencilPainter::SetVariationEnabled(bool b)
{
    m_bVariationEnabled = b;
    m_pVariationButton->setChecked(b);
}

// --- Slots --------------------------------------------------------------------------

void CStencilPainter::OnUpdate() { Update(); }

void CStencilPainter::OnSetNewStencil(bool bState) { SetNewStencil(bState); }

// Only marks the pixmaps. Several signals before the next GetPixmap therefore cost a single
// rendering.
void CStencilPainter::OnCreatePixmap() { m_bPixmapsDirty = true; }

void CStencilPainter::OnZoomUpdated()
{
    // The pixmaps stay valid, because they hold the picture in its own size and the zoom is not
    // part of them. Update then writes the zoom the label actually has back to the slider.
    m_pLabel->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnEnableVariation(bool b)
{
    m_bVariationEnabled = b;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    // The intensity is part of pixmap 0, so it has to be rendered again.
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool b)
{
    m_bStencilsEnabled = b;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnShowSources(bool b)
{
    m_bShowSources = b;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnNewStencil(bool b)
{
    // Placing and a selection exclude each other, so the selection is dropped on entering. Leaving
    // the mode does not bring it back.
    if (b)
        m_pLabel->Deselect();
    m_bNewStencil = b;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Changes only the template for new corrections and no existing one, so the pixmaps need no
    // new rendering.
    m_NewStencilData.fRadius = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnSizeUpdated()
{
    UpdateSelectedSize(false);
    Update();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    UpdateSelectedSize(true);
    Update();
}

// Edits a copy of the selected correction and writes it back. The range check also ensures that
// Stencil(s) below is not a null pointer.
void CStencilPainter::UpdateSelectedSize(bool finished)
{
    const unsigned s = m_pLabel->SelectedIdx();
    if (s >= CStencilLabel::iNUM_STENCILS)
        return;
    SStencilData d = m_pLabel->GetStencilData(s);
    d.fRadius = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
    // A resized stencil chooses its source again.
    d.bFindBestMatch = true;
    m_pLabel->Stencil(s)->SetData(d);
    m_bPixmapsDirty = true;
    // The slots are ordered by radius, so the new size may require another place. Sorting waits
    // until the control is finished, so the correction keeps its slot during dragging. After this
    // call s may denote a different correction and must not be used again.
    if (finished)
        m_pLabel->UpdateStencilData(s, true);
}

void CStencilPainter::OnBestMatch()
{
    UpdateBestMatch(false);
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    UpdateBestMatch(true);
    Update();
}

// With toggle the flag is flipped, without it the flag is set. If it was already on, toggling
// turns it off and no update follows, while the plain call leaves it on and updates the correction
// again.
void CStencilPainter::UpdateBestMatch(bool toggle)
{
    const unsigned s = m_pLabel->SelectedIdx();
    if (s >= CStencilLabel::iNUM_STENCILS)
        return;
    SStencilData d = m_pLabel->GetStencilData(s);
    d.bFindBestMatch = toggle ? !d.bFindBestMatch : true;
    m_pLabel->Stencil(s)->SetData(d);
    if (d.bFindBestMatch)
        m_pLabel->UpdateStencilData(s, false);
}

void CStencilPainter::OnDeleteSelected()
{
    if (GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                           tr("Ja"), tr("Nein"), true, true))
        m_pLabel->DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                           tr("Ja"), tr("Nein"), true, true)) {
        // Clears only the label's corrections. The dialog's own Clear would also reset the
        // switches and the intensity.
        m_pLabel->Clear();
        m_bPixmapsDirty = true;
    }
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned n = GetNumStencils();
    // Avoids opening a progress window for nothing and dividing by zero below.
    if (n > 0) {
        // Lives until the end of this block, so it is gone before Update refreshes the window.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kRecalcCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        QElapsedTimer timer;
        timer.start();
        unsigned done = 0;
        // Visits every slot and counts those whose update reports success. Sorting is off, because
        // reordering during the loop could skip a correction or handle one twice. With four
        // corrections the progress goes 0.25, 0.5, 0.75 and 1.
        for (unsigned i = 0; i < CStencilLabel::iNUM_STENCILS; ++i) {
            if (m_pLabel->UpdateStencilData(i, false))
                ++done;
            HDRProgressThread::AddMessage(kRecalcCategory, static_cast<float>(done) / static_cast<float>(n));
        }
        std::cout << "OnRecalcAll: " << timer.elapsed() << " ms" << std::endl;
        // The finished bar stays visible for a moment.
        QThread::msleep(250);
    }
    Update();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    // Mode 0 selects the previous and 1 the next correction, matching the order of selectNames in
    // CreateShortcuts. Without a selection the index passed on lies outside the slots.
    m_pLabel->SelectOther(m_pLabel->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Indexed by direction plus four times the modifier, with steps of 1, 5 and 10. Index 6 is
    // direction 2 (up) with modifier 1 and gives {0, -5}. The order must match moveNames and the
    // index computed in CreateShortcuts.
    static const QPoint deltas[12] = {{-1, 0}, {1, 0},   {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5},   {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (iIdx >= 0 && iIdx < 12)
        m_pLabel->MoveSelected(deltas[iIdx]);
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

void CStencilPainter::CreateShortcuts(CShortcutHelper* helper)
{
    // Without a helper m_bShortcutsCreated stays false, and UpdateShortcuts goes on doing nothing.
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("StencilPainter"));
    const auto create = [&](const char* name, CShortcutHelper::EModifier modifier) {
        QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(name), modifier);
        // New shortcuts start silent. UpdateShortcuts at the end releases those that fit the
        // current state.
        if (s)
            s->blockSignals(true);
        return s;
    };
    m_apShortcuts[0] = create("zoomIn", CShortcutHelper::eNONE);
    m_apShortcuts[1] = create("zoomOut", CShortcutHelper::eNONE);
    m_apShortcuts[2] = create("enableStencils", CShortcutHelper::eNONE);
    m_apShortcuts[3] = create("newStencil", CShortcutHelper::eNONE);
    m_apShortcuts[4] = create("deleteSelected", CShortcutHelper::eNONE);
    m_apShortcuts[5] = create("sizePlus", CShortcutHelper::eNONE);
    m_apShortcuts[6] = create("sizeMinus", CShortcutHelper::eNONE);
    if (m_apShortcuts[0])
        connect(m_apShortcuts[0], &QShortcut::activated, m_pLabel, &CStencilLabel::OnZoomIn);
    if (m_apShortcuts[1])
        connect(m_apShortcuts[1], &QShortcut::activated, m_pLabel, &CStencilLabel::OnZoomOut);
    if (m_apShortcuts[2])
        connect(m_apShortcuts[2], &QShortcut::activated, m_pStencilsActiveButton, &QPushButton::click);
    if (m_apShortcuts[3])
        connect(m_apShortcuts[3], &QShortcut::activated, m_pNewStencilButton, &QPushButton::click);
    if (m_apShortcuts[4])
        connect(m_apShortcuts[4], &QShortcut::activated, m_pDeleteButton, &QPushButton::click);
    if (m_apShortcuts[5])
        connect(m_apShortcuts[5], &QShortcut::activated, this, &CStencilPainter::OnSizePlus);
    if (m_apShortcuts[6])
        connect(m_apShortcuts[6], &QShortcut::activated, this, &CStencilPainter::OnSizeMinus);

    // The activated signal carries no number, so the mapper adds it and one slot can serve both
    // keys. The dialog owns the mapper.
    auto* select = new QSignalMapper(this);
    static const char* const selectNames[2] = {"selectPrevious", "selectNext"};
    for (int i = 0; i < 2; ++i) {
        QShortcut* s = create(selectNames[i], CShortcutHelper::eNONE);
        m_apSelectShortcuts[static_cast<size_t>(i)] = s;
        if (!s)
            continue;
        connect(s, &QShortcut::activated, select, qOverload<>(&QSignalMapper::map));
        select->setMapping(s, i);
    }
    connect(select, &QSignalMapper::mappedInt, this, &CStencilPainter::OnSelectOther);

    auto* move = new QSignalMapper(this);
    static const char* const moveNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // The loop value is cast to EModifier, so the values 0, 1 and 2 must stay the modifiers meant
    // for the steps 1, 5 and 10. Together with the four directions this makes twelve shortcuts.
    for (int modifier = 0; modifier < 3; ++modifier)
        for (int n = 0; n < 4; ++n) {
            const int index = n + 4 * modifier;
            QShortcut* s = create(moveNames[n], static_cast<CShortcutHelper::EModifier>(modifier));
            m_apMoveShortcuts[static_cast<size_t>(index)] = s;
            if (!s)
                continue;
            // A held key moves the correction once and does not repeat, so each step needs its own
            // key press.
            s->setAutoRepeat(false);
            connect(s, &QShortcut::activated, move, qOverload<>(&QSignalMapper::map));
            move->setMapping(s, index);
        }
    connect(move, &QSignalMapper::mappedInt, this, &CStencilPainter::OnMoveStencil);
    // Must be set before the call below, which otherwise returns at once and leaves all shortcuts
    // blocked.
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}
