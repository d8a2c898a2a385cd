/*
 * Runs the window in which masks are painted over a picture, and carries the painting through
 * geometry changes and project files. The constructor wires the pages by signals, so that a page's
 * SigUpdate comes back to Update, which refreshes the pages. Show brackets one opening with Init
 * and Exit. Geometry commands change the mask store first and the image store second, and undo or
 * rebuild when the second step fails, so that both keep one size. Saving writes a whole new folder
 * and swaps it in by renames; loading checks version and sizes before the stores read anything.
 */
#include "selectivepainter.h"

#include "SePa_Controls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_Radar.h"
#include "exposureseries.h"
#include "shortcuthelper.h"

#include "GUI_MessageBox.h"
#include "Helper_Exceptions.h"
#include "Helper_IniValues.h"
#include "Helper_Trace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The pattern in isPainterFile spells this name out again, so the two have to change together.
const QString kSettingsFile = QStringLiteral("SelectivePainter.ini");

// The painter's own files in its folder (data files may be split into
// pieces "name", "name1", "name2", ...). Everything else is left alone.
bool isPainterFile(const QString& name)
{
    // Exactly two digits are required before ".dat": "StandardMask01.dat" and its piece
    // "StandardMask01.dat2" match, while "StandardMask1.dat" counts as foreign and is copied
    // along. The expression is static, so it is compiled on the first call and reused.
    static const QRegularExpression re(
        QStringLiteral("^(SelectivePainter\\.ini|(StandardMask|CompositeMask|TextureMask|3DMask|CompositeImage)"
                       "\\d\\d\\.dat\\d*)$"));
    return re.match(name).hasMatch();
}

// Copies what is not the painter's own from the old folder into the new one
// (subfolders whole), so that files of others survive a save.
bool copyForeign(const QString& from, const QString& to, bool top = true)
{
    QDir dir(from);
    // A folder that does not exist yet is no failure: at the first save there is nothing to carry
    // over.
    if (!dir.exists())
        return true;
    bool ok = true;
    for (const QFileInfo& e : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        // The copy stands to the left of "&& ok", so one failed entry does not stop the remaining
        // ones from being copied, yet the result stays false. Below the top level the name test is
        // off: a file in a subfolder is copied even if it is named like one of the painter's.
        if (e.isDir())
            ok = QDir().mkpath(target) && copyForeign(e.filePath(), target, false) && ok;
        else if (!top || !isPainterFile(e.fileName()))
            ok = QFile::copy(e.filePath(), target) && ok;
    }
    return ok;
}

} // namespace

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen 1920 by 1200 is assumed, which at the scale of 0.9 gives a window of 1728
    // by 1080.
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1920, 1200);
    // QRect::right() is left + width - 1, hence the + 1 to get the full width; the height below
    // works the same way.
    m_iWindowWidth = static_cast<int>((g.right() - g.left() + 1) * fWINDOW_SCALE);
    m_iWindowHeight = static_cast<int>((g.bottom() - g.top() + 1) * fWINDOW_SCALE);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    setWindowOpacity(1.0);
    // Registered under the bare names, so that the string-based and queued connections can find
    // these types by the spelling used in signal signatures.
    qRegisterMetaType<Helper::CRectF>("CRectF");
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    qRegisterMetaType<unsigned short>("TSePa_MaskBuffer_Pixel");

    m_pMaskContainer = new CSePa_MaskContainer(this);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this);

    // Left: the paint controls above the canvas area; right, top to bottom:
    // navigator and zoom, mask display, mask controls, close button. No page
    // is stretched: each takes the room its size policy asks for, and the
    // pages that grow (the canvas area, the mask controls) share what the
    // others leave.
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    layout->addLayout(left);
    layout->addLayout(right);
    m_pPaintControls = new CSePa_PaintControls(this);
    left->addWidget(m_pPaintControls, 0);
    m_pCentralControls = new CSePa_CentralControls(this);
    left->addWidget(m_pCentralControls, 0);
    m_pMainControls = new CSePa_MainControls(this);
    right->addWidget(m_pMainControls, 0);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    right->addWidget(m_pMaskDisplayControls, 0);
    m_pMaskControls = new CSePa_MaskControls(this);
    right->addWidget(m_pMaskControls, 0);
    m_pPageControls = new CSePa_PageControls(this);
    right->addWidget(m_pPageControls, 0);

    // The canvas belongs to the central page and the radar to the main controls, so both pages
    // must have been created by now.
    CSePa_Image* canvas = GetCanvas();
    CSePa_Radar* radar = m_pMainControls->GetRadar();
    CSePa_CentralControls* central = m_pCentralControls;
    CSePa_MaskControls* masks = m_pMaskControls;
    // The senders share no class that declares SigUpdate, so the connection is looked up by its
    // text at run time. A sender whose signal is not spelled SigUpdate(quint32) still compiles and
    // only produces a warning when the window is built.
    for (auto* page : {static_cast<QObject*>(m_pPaintControls), static_cast<QObject*>(central),
                       static_cast<QObject*>(m_pMainControls), static_cast<QObject*>(m_pMaskDisplayControls),
                       static_cast<QObject*>(masks), static_cast<QObject*>(canvas), static_cast<QObject*>(radar),
                       static_cast<QObject*>(m_pMaskContainer), static_cast<QObject*>(m_pPainter)})
        connect(page, SIGNAL(SigUpdate(quint32)), this, SLOT(OnUpdate(quint32)));
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls, &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(central, &CSePa_CentralControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(masks, &CSePa_MaskControls::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(masks, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(masks, &CSePa_MaskControls::SigSelectTexture, central, &CSePa_CentralControls::OnOpenSelector);
    connect(masks, &CSePa_MaskControls::SigOpenColorWheel, central, &CSePa_CentralControls::OnOpenColorWheel);
    connect(masks, &CSePa_MaskControls::SigPickPerspective, central, &CSePa_CentralControls::OnPickPerspective);
    connect(central->GetSelector(), &CSePa_Selector::SigTextureSelect, masks, &CSePa_MaskControls::TXT_OnSelect);
    connect(canvas, &CSePa_Image::SigImageEntered, masks, &CSePa_MaskControls::OnImageEntered);
    connect(canvas, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    // Connected directly, so that the slot has finished by the time the canvas's emit returns.
    connect(canvas, &CSePa_Image::SigSetPerspective, central, &CSePa_CentralControls::OnSetPerspective,
            Qt::DirectConnection);
    connect(central, &CSePa_CentralControls::SigZoomMin, canvas, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, central, &CSePa_CentralControls::OnResetSelector);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, canvas, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, canvas, &CSePa_Image::OnWheel);

    // Clear reaches into the painter, both stores and two of the pages, so it has to stay behind
    // their creation.
    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    // Clear still uses the painter, so it comes before the delete. The child widgets go later, in
    // the base class's destructor, so the pages that Clear touches still exist here.
    Clear();
    delete m_pPainter;
    m_pPainter = nullptr;
}

CSePa_Image* CSelectivePainter::GetCanvas() const
{
    return m_pCentralControls->GetImage();
}

int CSelectivePainter::PickPerspectiveMode() const
{
    return m_pCentralControls->m_iPickPerspectiveMode;
}

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    // Without a picture source a default metric goes back. Callers have to test IsValid before
    // they use it, as Init does.
    return m_pPictureSource ? m_pPictureSource->ActualPPBuffer() : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    return m_pPictureSource ? m_pPictureSource->ActualHDRBuffer() : Helper::SImageMetric();
}

const SSePa_Data& CSelectivePainter::GetData() const
{
    return m_pPainter->GetData();
}

// Also the target of every SigUpdate connected in the constructor, so a change on one page
// refreshes its neighbours too. A page that emitted SigUpdate from within its own Update would
// call back into this method.
void CSelectivePainter::Update(quint32 flags)
{
    m_pCentralControls->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Update(flags);
    m_pPaintControls->Update();
    m_pMaskControls->Update(flags);
    m_pPageControls->Update();
}

QColor CSelectivePainter::GetMaskColor() const
{
    return m_pMaskDisplayControls->GetMaskColor();
}

float CSelectivePainter::GetMaskOpacity() const
{
    return m_pMaskDisplayControls->GetMaskOpacity();
}

void CSelectivePainter::showEvent(QShowEvent* e)
{
    // The pages are brought up to date before the base class handles the event, because picture
    // and painting may have changed since the last opening.
    Update(3);
    emit SigResetSelector();
    GUI::CDialog::showEvent(e);
}

// QDialog sends Escape here. While the central page reports that its image is not active, the
// request is swallowed and the window stays open; OnClose goes through accept and is not held up
// by this.
void CSelectivePainter::reject()
{
    if (m_pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

bool CSelectivePainter::Init()
{
    try {
        const Helper::SImageMetric source = GetSourceImage();
        // Thrown inside the try block on purpose, so that a missing picture takes the same path as
        // a failed allocation: message, false, and no window.
        if (!source.IsValid())
            throw Helper::CExceptionInvalidImageMetric();
        // Both stores are created from the same source size, and they come before the painter and
        // the pages, which are initialised on top of them.
        m_pMaskContainer->tCreateMasks(source.size);
        m_pMaskContainer->tInit();
        m_pImageContainer->tCreateImages(source.size);
        m_pImageContainer->tInit();
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
        return true;
    } catch (const std::exception& e) {
        // Every store is changed all at once or not at all, so the painting
        // can stay as it was.
        ProcessException(e, false);
        return false;
    }
}

// Takes things down in roughly the reverse order of Init, pages first and stores last. Show calls
// it after a failed Init as well, so each Exit called here must cope with a part whose
// initialisation was never reached.
void CSelectivePainter::Exit()
{
    m_pMainControls->Exit(true);
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImageContainer->Exit();
    m_pMaskContainer->Exit();
}

// True needs two things: Init succeeded, and the dialog ended with something other than
// eCONTROLLED_CLOSED. A failed Init therefore looks to the caller like a controlled close.
bool CSelectivePainter::Show()
{
    bool result = false;
    if (Init())
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    Exit();
    Helper::TraceLine(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

void CSelectivePainter::Clear()
{
    Helper::TraceLine(QStringLiteral("CSelectivePainter::Clear()"));
    m_pMaskDisplayControls->Clear();
    m_pPaintControls->Clear();
    // The painter's data is reset before the stores destroy their buffers; keep this order, since
    // GetData hands that data out by reference.
    m_pPainter->ResetData();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
}

void CSelectivePainter::ShowMessage(const QString& text)
{
    if (s_MessageReport) {
        s_MessageReport(text);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Critical Error"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

// With clear set the painting is dropped before the message appears, so nothing half loaded is
// left behind it. LoadProject asks for this; Init and the geometry commands pass false and keep
// what they had.
void CSelectivePainter::ProcessException(const std::exception& e, bool clear)
{
    if (clear)
        Clear();
    if (s_MessageReport)
        s_MessageReport(QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what())));
    else
        GUI::ExceptionError(e);
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(helper);
    m_pCentralControls->CreateShortcuts(helper);
    m_pPaintControls->CreateShortcuts(helper);
    m_pMaskControls->CreateShortcuts(helper);
}

// --- Geometry ---------------------------------------------------------------------

#define SEPA_GEOMETRY(NAME, FWD, BWD)                                                                               \
    void CSelectivePainter::NAME()                                                                                   \
    {                                                                                                                \
        using Desc = CSePa_MaskContainer::SSePa_BufferDesc;                                                          \
        try {                                                                                                        \
            m_pMaskContainer->FWD(Desc());                                                                           \
            try {                                                                                                    \
                m_pImageContainer->FWD(CSePa_ImageContainer::SSePa_BufferDesc());                                    \
            } catch (...) {                                                                                          \
                m_pMaskContainer->BWD(Desc());                                                                       \
                throw;                                                                                               \
            }                                                                                                        \
        } catch (const std::exception& e) {                                                                          \
            ProcessException(e, false);                                                                              \
        }                                                                                                            \
        m_pPainter->PrepareData(false);                                                                              \
    }
// The second name is the step that undoes the first, and it runs on the masks when the image store
// throws: after RotateRight masks of 300 by 200 are 200 by 300, and tRotateLeft brings them back
// to match the unturned images. Flip and mirror are their own inverse. The inner handler rethrows
// so that the outer one shows the error, and PrepareData runs after success and failure alike.
SEPA_GEOMETRY(RotateRight, tRotateRight, tRotateLeft)
SEPA_GEOMETRY(RotateLeft, tRotateLeft, tRotateRight)
SEPA_GEOMETRY(Flip, tFlip, tFlip)
SEPA_GEOMETRY(Mirror, tMirror, tMirror)
#undef SEPA_GEOMETRY

void CSelectivePainter::Crop(const Helper::CRect& rect)
{
    try {
        // If this first crop throws, the image store has not been touched and both stores still
        // have their old size.
        m_pMaskContainer->tCrop(CSePa_MaskContainer::SSePa_BufferDesc(), rect);
        try {
            m_pImageContainer->tCrop(CSePa_ImageContainer::SSePa_BufferDesc(), rect);
        } catch (...) {
            // A crop cannot be undone: the composite images start again at
            // the masks' new size rather than keep another size.
            m_pImageContainer->DestroyImages();
            // Without masks there is no size to start from, and the image store stays empty.
            if (m_pMaskContainer->IsCreated())
                m_pImageContainer->tCreateImages(m_pMaskContainer->GetSize());
            throw;
        }
    } catch (const std::exception& e) {
        ProcessException(e, false);
    }
    m_pPainter->PrepareData(false);
}

// --- Project data -----------------------------------------------------------------

QString CSelectivePainter::SettingsFilepath(const QString& folder) const
{
    return folder + QLatin1Char('/') + kSettingsFile;
}

void CSelectivePainter::SaveFolder(const QString& folder) const
{
    QSettings settings(SettingsFilepath(folder), QSettings::IniFormat);
    // LoadProject accepts major versions 1 and 2; a higher number written here has to be admitted
    // there too, or the painting will be refused.
    settings.setValue(ID_FILE_VERSION_MAJOR, 2);
    settings.setValue(ID_FILE_VERSION_MINOR, 0);
    Helper::TraceLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V2.0"));
    m_pMaskContainer->tSave(settings, folder);
    m_pImageContainer->tSave(settings, folder);
    m_pPaintControls->tSave(settings);
    // QSettings holds its values back until a sync. Forcing it here brings a write error to light
    // while it can still be thrown; in the destructor it would go unnoticed and SaveProject would
    // swap in an incomplete folder.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Helper::CExceptionIOFailure();
}

// The project's own settings are not used: the painter keeps its values in an ini file inside its
// folder.
void CSelectivePainter::SaveProject(QSettings&, const QString& dataFolder) const
{
    Helper::TraceLine(QStringLiteral("CSelectivePainter::SaveProject() -> %1").arg(dataFolder));
    // The new files go into a folder of their own, which replaces the old one
    // by renames only when everything is written: a failure or a kill at any
    // point leaves the old or the new painting complete (LoadProject finishes
    // an interrupted swap).
    const QString folder = dataFolder + QLatin1Char('/') + STR_DIR_NAME;
    const QString staging = folder + QStringLiteral(".new");
    const QString parked = folder + QStringLiteral(".old");
    // Leftovers of an interrupted save must go first, because QFile::copy refuses to overwrite an
    // existing file.
    QDir(staging).removeRecursively();
    // The parked folder is removed only while the real one exists. After a cut between the two
    // renames it may hold the old painting, and it has to last until the new one is in place.
    if (QFileInfo::exists(folder))
        QDir(parked).removeRecursively();
    try {
        // copyForeign leaves out the old settings file. That matters beyond tidiness: LoadProject
        // takes a settings file in the staging folder as the sign that the save was complete.
        if (!QDir().mkpath(staging) || !copyForeign(folder, staging))
            throw Helper::CExceptionIOFailure();
        SaveFolder(staging);
        if (QFileInfo::exists(folder) && !QDir().rename(folder, parked))
            throw Helper::CExceptionIOFailure();
        if (!QDir().rename(staging, folder)) {
            // Puts the old painting back under its name. At a first save nothing was parked, and
            // this rename simply fails.
            QDir().rename(parked, folder);
            throw Helper::CExceptionIOFailure();
        }
        QDir(parked).removeRecursively();
    } catch (...) {
        QDir(staging).removeRecursively();
        // The project must not pass as saved: its participant failed.
        throw;
    }
}

void CSelectivePainter::LoadProject(QSettings& project, const QString& dataFolder)
{
    Helper::TraceLine(QStringLiteral("CSelectivePainter::tLoadProject() -> %1").arg(dataFolder));
    // Emptied before anything is read, so a project without painter data does not inherit the
    // painting of the previous one.
    Clear();
    QString folder = dataFolder + QLatin1Char('/') + STR_DIR_NAME;
    if (!QFileInfo(folder).isDir()) {
        // A save that was cut off between its two renames: the new folder is
        // complete once its settings file exists, else the old one stands.
        const QString staging = folder + QStringLiteral(".new"), parked = folder + QStringLiteral(".old");
        // Only the reading is redirected; the folders keep their names until the next save.
        if (QFileInfo::exists(SettingsFilepath(staging)))
            folder = staging;
        else if (QFileInfo(parked).isDir())
            folder = parked;
    }
    // A project that was never painted on has no such folder. That is no error, so it ends here
    // without a message and with an empty painting.
    if (!QFileInfo(folder).isDir() || !QFileInfo::exists(SettingsFilepath(folder)))
        return;
    // The folder travels with a shared project: a value whose decoding
    // would ask for far more than the file holds makes the painting as
    // unreadable as a damaged data file, found before the settings library
    // decodes it.
    if (!Helper::IniFileValuesAreBounded(SettingsFilepath(folder))) {
        ProcessException(Helper::CExceptionIOFailure(), true);
        return;
    }
    QSettings settings(SettingsFilepath(folder), QSettings::IniFormat);
    SSePa_Version version;
    // A missing version reads as -1 and is turned away below like an unknown one.
    version.iMajor = settings.value(ID_FILE_VERSION_MAJOR, -1).toInt();
    version.iMinor = settings.value(ID_FILE_VERSION_MINOR, -1).toInt();
    Helper::TraceLine(QStringLiteral("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2")
                          .arg(version.iMajor)
                          .arg(version.iMinor));
    if (version.iMajor != 1 && version.iMajor != 2) {
        ShowMessage(tr("Die Daten des selektiven Zeichnens haben die unbekannte Version %1.%2 und wurden nicht geladen.")
                        .arg(version.iMajor)
                        .arg(version.iMinor));
        return;
    }
    // Masks and composite images are made at the size of the picture they
    // were painted on, or smaller: a larger size only comes from a damaged
    // or forged file, and would reserve some forty buffers of it before a
    // single data file is read.
    const QSize picture = CExposureSeries::ProjectPictureSize(project);
    for (const QString& key : {CSePa_MaskContainer::ID_RESOLUTION, CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION}) {
        // A missing key gives a size of -1 by -1, which passes. For a picture of 6000 by 4000 a
        // stored 6000 by 4000 passes as well, while 6001 by 4000 rejects the whole painting.
        const QSize size = settings.value(key).toSize();
        if (size.width() > picture.width() || size.height() > picture.height()) {
            ProcessException(Helper::CExceptionIOFailure(), true);
            return;
        }
    }
    QStringList unreadable;
    try {
        // There are two grades of failure. Names returned by tLoad are files that could not be
        // read: the rest of the painting stays and the user gets the list. An exception clears
        // everything.
        unreadable << m_pMaskContainer->tLoad(settings, folder, version);
        unreadable << m_pImageContainer->tLoad(settings, folder, version);
        m_pPaintControls->tLoad(settings, version);
    } catch (const std::exception& e) {
        ProcessException(e, true);
        return;
    }
    if (!unreadable.isEmpty())
        ShowMessage(tr("Folgende Dateien des selektiven Zeichnens fehlen oder sind unvollständig: %1")
                        .arg(unreadable.join(QStringLiteral(", "))));
    // Needed once the stores are filled, as after a geometry command. The early returns above can
    // do without it, because Clear has already reset the painter's data.
    m_pPainter->PrepareData(false);
}
