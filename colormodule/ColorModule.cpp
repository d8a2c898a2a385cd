/*
 * Runs a modal dialog that recolours the host's picture through a list of layers. The host
 * supplies the source picture, and the dialog owns the result and mask buffers from Init to Exit.
 * A change in one control group arrives as update flags in OnUpdate, and Update passes them on to
 * all six groups. CalcResult and CalcMask gather the layers and pictures into the shared record
 * m_Data, and CalcImage runs the engine on it unless the last good run had the same record. The
 * host has to be set before Show, because Init fails without a source picture.
 */
#include "ColorModule.h"

#include "ColorModule_Controls.h"
#include "ColorModule_LayerList.h"
#include "ColorModule_Section.h"

#include "GUI_MessageBox.h"
#include "Helper_Exceptions.h"
#include "enginelock.h"
#include "shortcuthelper.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMutexLocker>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

using namespace ColorModule;

const QString CColorModule::STR_DIR_NAME = SProjectSection::STR_DIR_NAME;
const QString CColorModule::ID_FILE_VERSION_MAJOR = SProjectSection::ID_FILE_VERSION_MAJOR;
const QString CColorModule::ID_FILE_VERSION_MINOR = SProjectSection::ID_FILE_VERSION_MINOR;
const float CColorModule::fWINDOW_SCALE = 0.9f;

namespace {

// One host serves all dialogs of this class. It is not owned or deleted here, so it must stay
// alive while it is set.
IHost* s_pHost = nullptr;

// Every flag but 0x04: the first refresh of a shown window.
constexpr unsigned int kFlagsShow = 0xFB;

} // namespace

// A null dialog counts as unlocked, so callers need not check first.
bool ColorModule::IsDialogLocked(const CColorModule* dialog)
{
    return dialog && dialog->IsLocked();
}

void CColorModule::SetHost(IHost* host)
{
    s_pHost = host;
}

IHost* CColorModule::Host()
{
    return s_pHost;
}

// --- Construction --------------------------------------------------------------

CColorModule::CColorModule(QWidget* parent) : GUI::CDialog(parent), m_FixedSize(-1, -1)
{
    m_Data.Reset();
    m_ResultData.Reset();
    m_MaskData.Reset();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size falls back to 1024 x 768, which gives a 922 x 691 window; a 1920 x
    // 1080 screen gives 1728 x 972.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_FixedSize = QSize(qRound(fWINDOW_SCALE * geometry.width()), qRound(fWINDOW_SCALE * geometry.height()));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_FixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Zarod Adjust Window"));
    setWindowOpacity(1.0);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Starts disabled so that Escape reaches the dialog and closes it as usual. Once EnableAbort
    // turns the shortcut on, the same key goes to OnAbort instead.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    m_pImageControls = new CImageControls(this, this, this);
    m_pRadarControls = new CRadarControls(this, this, this);
    m_pHistogrammControls = new CHistogrammControls(this, this, this);
    m_pDisplayControls = new CDisplayControls(this, this);
    m_pColorControls = new CColorControls(this, this);
    m_pPageControls = new CPageControls(this, this);
    // Needs the image controls to exist already, since ImageView() takes the view from them.
    m_pRadarControls->SetImageView(ImageView());

    auto* main = new QHBoxLayout(this);
    main->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    main->addLayout(left);
    main->addLayout(right);
    left->addWidget(m_pImageControls);
    right->addWidget(m_pRadarControls);
    right->addWidget(m_pHistogrammControls);
    right->addWidget(m_pDisplayControls);
    right->addWidget(m_pColorControls);
    right->addWidget(m_pPageControls);

    // All groups report to the same slot, so a change in one reaches the others, and the sender
    // too, through Update.
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pHistogrammControls, &CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    // These links bypass Update. Wheel and zoom centre go from the radar to the view, and the
    // visible area comes back. The view also sends the colour under the mouse to the histogram and
    // picked colours to the colour controls.
    CRadarImage* radar = m_pRadarControls->RadarImage();
    CImage* view = ImageView();
    connect(radar, &CRadarImage::SigWheel, view, &CImage::OnWheel);
    connect(radar, &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
    connect(view, &CImage::SigSetZoomArea, radar, &CRadarImage::OnSetZoomArea);
    connect(view, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
    connect(view, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(view, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    Reset();
}

// The groups hold pointers to this dialog, so they are deleted while it is still whole, in reverse
// order of creation. Left to Qt, they would go as child widgets after this class's part had been
// destroyed.
CColorModule::~CColorModule()
{
    delete m_pPageControls;
    delete m_pColorControls;
    delete m_pDisplayControls;
    delete m_pHistogrammControls;
    delete m_pRadarControls;
    delete m_pImageControls;
    m_pPageControls = nullptr;
    m_pColorControls = nullptr;
    m_pDisplayControls = nullptr;
    m_pHistogrammControls = nullptr;
    m_pRadarControls = nullptr;
    m_pImageControls = nullptr;
    CleanUp();
}

CImage* CColorModule::ImageView() const
{
    return m_pImageControls ? m_pImageControls->ImageView() : nullptr;
}

// --- Lifecycle -----------------------------------------------------------------

bool CColorModule::Show()
{
    // Exit runs even when Init failed, which releases buffers that were made before the failure.
    // The result then keeps its starting value and Show returns false.
    const bool initialised = Init();
    GUI::CDialog::EResult result = GUI::CDialog::eCONTROLLED_CLOSED;
    if (initialised)
        result = GUI::CDialog::Show();
    Exit();
    const bool ok = initialised && result != GUI::CDialog::eCONTROLLED_CLOSED;
    std::cout << "CColorModule::Show() -> Return value: " << (ok ? 1 : 0) << std::endl;
    return ok;
}

// The buffers are made before the groups are initialised, and an exception from either is shown to
// the user and turned into false. Clearing m_bUpdateErrorShown allows one update error box per
// showing.
bool CColorModule::Init()
{
    Reset();
    m_bUpdateErrorShown = false;
    try {
        tCreateImages();
        m_pImageControls->Init();
        m_pRadarControls->Init();
        m_pColorControls->Init();
    } catch (const std::exception& e) {
        GUI::ExceptionError(e);
        return false;
    }
    return true;
}

void CColorModule::tCreateImages()
{
    std::cout << "CColorModule::tCreateImages()" << std::endl;
    const Helper::SImageMetric src = GetSourceImage();
    // Stops Init before any buffer is made when there is no picture to work on.
    if (!src.pData || src.size.width() < 1 || src.size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Three 16-bit samples per pixel: 6000 x 4000 gives 72000000. The cast comes first so that the
    // whole product is computed in size_t; 30000 x 30000 x 3 would not fit an int.
    const size_t samples = static_cast<size_t>(src.size.width()) * src.size.height() * 3;
    for (Helper::CRGB48Buffer* b : {&m_DestImage, &m_MaskImage}) {
        b->tCreate(src.size);
        // Anything that reads a buffer before the first engine run gets black instead of leftover
        // memory.
        std::fill_n(b->GetData(), samples, static_cast<unsigned short>(0));
    }
}

// The groups exit before the buffers go, because GetDestImage and GetMaskImage hand out pointers
// into them.
void CColorModule::Exit()
{
    m_pColorControls->Exit();
    m_pHistogrammControls->Exit();
    m_pRadarControls->Exit();
    m_pImageControls->Exit();
    CleanUp();
}

// Runs from Exit and again from the destructor, so destroying an empty buffer has to be harmless.
// The cache flags stay as they are; Init resets them before new buffers are made.
void CColorModule::CleanUp()
{
    std::cout << "CColorModule::CleanUp()" << std::endl;
    m_DestImage.Destroy();
    m_MaskImage.Destroy();
}

// With both flags false, the next CalcResult and the next CalcMask each run the engine, whatever
// their records hold. Buffers and controls are not touched.
void CColorModule::Reset()
{
    m_Data.Reset();
    m_ResultData.Reset();
    m_MaskData.Reset();
    m_bResultDataValid = m_bMaskDataValid = false;
}

// Goes further than Reset by emptying four of the groups as well; the image and page controls are
// left out.
void CColorModule::Clear()
{
    std::cout << "CColorModule::Clear()" << std::endl;
    Reset();
    m_pRadarControls->Clear();
    m_pHistogrammControls->Clear();
    m_pDisplayControls->Clear();
    m_pColorControls->Clear();
}

// --- Pictures and the engine ---------------------------------------------------

Helper::SImageMetric CColorModule::GetSourceImage() const
{
    return s_pHost ? s_pHost->ActualPPBuffer() : Helper::SImageMetric();
}

// Points into the dialog's own buffer without copying it, so the metric is good only until CleanUp
// or the next tCreateImages.
Helper::SImageMetric CColorModule::GetDestImage() const
{
    return Helper::SImageMetric(m_DestImage.GetData(), m_DestImage.GetSize());
}

Helper::SImageMetric CColorModule::GetMaskImage() const
{
    return Helper::SImageMetric(m_MaskImage.GetData(), m_MaskImage.GetSize());
}

// Fills the one shared record and returns a reference to it, so the next call here or to GetData
// overwrites what the caller holds. bMask selects both the usage and the target buffer.
SData& CColorModule::GetDataInternal(int count, bool bMask)
{
    m_Data.PrepareBaseData(bMask ? SData::eMASK : SData::eRESULT, m_pColorControls->GetData(), count,
                           GetSourceImage(), bMask ? GetMaskImage() : GetDestImage());
    return m_Data;
}

// Describes the layers alone, with a count of -1 and no pictures. CalcImage would not run the
// engine on such a record, since its usage is neither result nor mask.
const SData& CColorModule::GetData()
{
    m_Data.PrepareBaseData(SData::eEXTERNAL, m_pColorControls->GetData(), -1, Helper::SImageMetric(),
                           Helper::SImageMetric());
    return m_Data;
}

// Result and mask have a cache each, so switching between them does not force new runs.
// CalcResult(2), CalcMask(2) and CalcResult(2) again cost two engine runs if the third record
// compares equal to the first.
bool CColorModule::CalcImage(SData& record)
{
    SData* cache = nullptr;
    bool* valid = nullptr;
    if (record.eUsage == SData::eRESULT) {
        cache = &m_ResultData;
        valid = &m_bResultDataValid;
    } else if (record.eUsage == SData::eMASK) {
        cache = &m_MaskData;
        valid = &m_bMaskDataValid;
    }
    // A record with any other usage has no cache and also ends here, with true and without an
    // engine run.
    if (!cache || (*valid && *cache == record)) {
        std::cout << "CColorModule::CalcImage() -> Calculation skipped since data haven't changed." << std::endl;
        return true;
    }
    int result = 0;
    {
        // The engine's colour tables are globals shared with the kernels.
        QMutexLocker lock(&EngineLock());
        result = MP_UI_CalcCMEffects(&record);
    }
    // Raised before the result is checked, so failed runs count too, while skipped calls do not.
    ++m_iEngineRuns;
    if (result != 0)
        return false;
    *cache = record;
    *valid = true;
    return true;
}

bool CColorModule::CalcResult(int count)
{
    return CalcImage(GetDataInternal(count, false));
}

bool CColorModule::CalcMask(int count)
{
    return CalcImage(GetDataInternal(count, true));
}

// --- The layer list and display options as the image view reads them ----------

int CColorModule::PickingSrcColorLayer() const
{
    // -1 means that no layer is picking, and it is also the answer without colour controls. The
    // accessors below fall back in the same way to a neutral value.
    return m_pColorControls ? m_pColorControls->PickingSrcColorLayer() : -1;
}

int CColorModule::PickingDstColorLayer() const
{
    return m_pColorControls ? m_pColorControls->PickingDstColorLayer() : -1;
}

int CColorModule::OpenLayer() const
{
    return m_pColorControls ? m_pColorControls->OpenLayer() : -1;
}

bool CColorModule::IsLayerIdxValid(int index) const
{
    return m_pColorControls && m_pColorControls->IsLayerIdxValid(index);
}

SLayerData CColorModule::GetLayerData(int index) const
{
    return m_pColorControls ? m_pColorControls->GetData(index) : SLayerData();
}

bool CColorModule::IsShowingModfiedMask() const
{
    return m_pColorControls && m_pColorControls->IsShowingModfiedMask();
}

QColor CColorModule::GetPickMaskColor() const
{
    return m_pDisplayControls ? m_pDisplayControls->GetPickMaskColor() : QColor(0, 0, 0);
}

QColor CColorModule::GetModifiedMaskColor() const
{
    return m_pDisplayControls ? m_pDisplayControls->GetModifiedMaskColor() : QColor(255, 255, 255);
}

bool CColorModule::IsRealtimeUpdate() const
{
    return m_pDisplayControls && m_pDisplayControls->IsRealtimeUpdate();
}

bool CColorModule::SaveGrey16BufferToImage(int width, int height, unsigned short* data)
{
    return s_pHost && s_pHost->SaveGrey16BufferToImage(width, height, data);
}

// --- Picking, closing and updates ----------------------------------------------

bool CColorModule::IsLocked() const
{
    // Layer numbers start at 0, so the test is against -1: a pick on layer 0 locks the dialog as
    // well.
    return PickingSrcColorLayer() != -1 || PickingDstColorLayer() != -1;
}

void CColorModule::EnableAbort(bool enable)
{
    if (m_pAbortShortcut->isEnabled() != enable)
        m_pAbortShortcut->setEnabled(enable);
}

// Ends the running pick and leaves the dialog open; without a pick it does nothing.
void CColorModule::OnAbort()
{
    std::cout << "CColorModule;:OnAbort()" << std::endl;
    if (IsLocked())
        m_pColorControls->StopPickingColor();
}

// Qt sends both Escape and the title bar's close button through here, so ignoring the call keeps
// the dialog open until the pick has ended.
void CColorModule::reject()
{
    if (IsLocked())
        return;
    GUI::CDialog::reject();
}

void CColorModule::OnClose()
{
    accept();
}

void CColorModule::OnUpdate(unsigned int uiUpdateFlags)
{
    Update(uiUpdateFlags);
}

void CColorModule::Update(unsigned int uiUpdateFlags)
{
    // A picture widget shrunk below one pixel throws from its Update; that
    // must not reach the event loop and end the program.
    try {
        // The display and colour groups come before the image group, whose view reads their layers
        // and options through the accessors above. If one group throws, those after it miss this
        // update.
        m_pRadarControls->Update(uiUpdateFlags);
        m_pDisplayControls->Update(uiUpdateFlags);
        m_pColorControls->Update(uiUpdateFlags);
        m_pImageControls->Update(uiUpdateFlags);
        m_pHistogrammControls->Update(uiUpdateFlags);
        m_pPageControls->Update(uiUpdateFlags);
    } catch (const std::exception& e) {
        std::cout << "CColorModule::Update() -> " << e.what() << std::endl;
        if (!m_bUpdateErrorShown) {
            // Set before the box opens, so that an update arriving while it is on screen cannot
            // open a second one. Later errors go to the log alone until the next Init.
            m_bUpdateErrorShown = true;
            GUI::ExceptionError(e);
        }
    }
}

void CColorModule::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // Refreshes the groups before the base class handles the event, so they hold current data when
    // the window appears.
    Update(kFlagsShow);
    GUI::CDialog::showEvent(event);
}

void CColorModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The category is set first so that the shortcuts registered by the view and the colour
    // controls fall under it.
    helper->SetCategory(QStringLiteral("ColorModule"));
    ImageView()->CreateShortcuts(helper);
    m_pColorControls->CreateShortcuts(helper);
}

// --- Project section -----------------------------------------------------------

QString CColorModule::SettingsFilepath(const QString& folder) const
{
    return SProjectSection::SettingsFilepath(folder);
}

void CColorModule::SaveProject(QSettings&, const QString& dataFolder) const
{
    // A section that cannot be written (CExceptionSectionWrite) goes on to
    // the project save, which must not report success without it.
    try {
        SProjectSection::Save(dataFolder, m_pDisplayControls->Options(), m_pColorControls->GetData());
    } catch (const CExceptionSectionWrite&) {
        throw;
    } catch (const std::exception& e) {
        // The cast is needed because saving is const. Passing false keeps the user's layers in the
        // dialog after a failed save.
        const_cast<CColorModule*>(this)->ProcessException(e, false);
    }
}

void CColorModule::LoadProject(QSettings&, const QString& dataFolder)
{
    try {
        // Clearing first means that a project without this section leaves the dialog empty instead
        // of showing the previous project's layers.
        Clear();
        LayerList layers;
        // Load receives the display options directly but fills a local layer list, which reaches
        // the controls only when it returns true.
        if (SProjectSection::Load(dataFolder, m_pDisplayControls->Options(), layers))
            m_pColorControls->SetData(layers);
    } catch (const std::exception& e) {
        // Clears again, since a load that threw midway may already have changed the display
        // options.
        ProcessException(e, true);
    }
}

void CColorModule::ProcessException(const std::exception& e, bool bClear)
{
    if (bClear)
        Clear();
    GUI::ExceptionError(e);
}
