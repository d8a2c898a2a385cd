/*
 * Builds the RAW adjustment window, connects its panels and runs one editing session. The panels
 * report changes through SigUpdate, and Update() passes the state in m_Data on to the image and
 * the exposure strip. Choosing a profile replaces m_Data before such an update. Show() prepares
 * the panels, runs the dialog and gives the host a copy of the data only if the user accepted. The
 * host is shared by all windows and must be set first, since without it there is no exposure
 * series and Show() returns at once. During a pick, DisableControls() and EnableControls() can
 * lock the input of the whole application.
 */
#include "rawmodule.h"

#include "rawmodulecontrols.h"
#include "rawmoduleexposureseries.h"
#include "rawmoduleimage.h"
#include "rawmodulepanels.h"
#include "rawmoduleprofilecontrols.h"

#include "GUI_MessageBox.h"
#include "exposureseries.h"
#include "shortcuthelper.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <cstring>

// The window built last. The destructor clears it only if it still points to the window being
// destroyed.
CRawModule* g_pRawModule = nullptr;

namespace
{
// Not owned, and null until SetHost() is called.
RawModule::IHost* s_pHost = nullptr;
} // namespace

void CRawModule::SetHost(RawModule::IHost* host)
{
    s_pHost = host;
    // The window may be built before its host is known.
    if (host && g_pRawModule && g_pRawModule->m_pLowerControls)
        host->SetButtonStyleApply(g_pRawModule->m_pLowerControls->m_pApplyButton);
}
RawModule::IHost* CRawModule::GetHost() { return s_pHost; }

CRawModule::CRawModule(QWidget* parent)
    : GUI::CDialog(parent)
{
    g_pRawModule = this;
    CRawModuleLabel::SetHost(this);
    // Without a screen, 1920 by 1080 is assumed, which gives a window of 1728 by 972.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    m_iWidth = static_cast<int>(static_cast<float>(g.width()) * 0.9f);
    m_iHeight = static_cast<int>(static_cast<float>(g.height()) * 0.9f);
    m_bControlsDisabled = false;
    m_pInputReceiver = nullptr;

    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    m_pExposureStrip = new CRawModuleExposureSeries(this);
    left->addWidget(m_pExposureStrip);
    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    m_pImage = new CRawModuleImage(this);
    middle->addWidget(m_pImage);
    // This container and m_pGroupData below are placed in no column.
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pOptions = new CRawModuleOptions(this);
    right->addWidget(m_pOptions);
    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    m_pGroupData = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls);
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);

    connect(m_pExposureStrip, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // Controls and image signal each other in both directions for colour and rotation, so a pick
    // started on one side can be followed or answered by the other.
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pTopControls, &CRawModuleTopControls::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
}

CRawModule::~CRawModule()
{
    // Comes first so that a lock still in force does not leave the forbidden cursor on the whole
    // application.
    EnableControls();
    // Deleted by hand while this window is still complete. The remaining child widgets go later,
    // in the base class destructors, when the members of this class no longer exist.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureStrip;
    m_pExposureStrip = nullptr;
    // Another window may have registered itself in the meantime; its entry must stay.
    if (CRawModuleLabel::Host() == this)
        CRawModuleLabel::SetHost(nullptr);
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

// Null without a host, so callers have to test the result.
CExposureSeries* CRawModule::Series() const { return s_pHost ? s_pHost->Series() : nullptr; }

// Counts as preview as long as there is no options panel to ask.
bool CRawModule::PreviewMode() const { return !m_pOptions || m_pOptions->m_bPreviewMode; }

// Does nothing without a series or with an empty one, so the panels' Init() calls can count on at
// least one exposure.
void CRawModule::Show()
{
    CExposureSeries* series = Series();
    if (!series || series->m_vecExposures.isEmpty())
        return;
    m_pOptions->Init();
    m_pControls->Init();
    m_pSelector->Init();
    m_pImage->Init();
    m_pExposureStrip->Init();
    m_pTopControls->Init();
    m_pProfileControls->Init();
    const GUI::CDialog::EResult result = GUI::CDialog::Show();
    // The host is tested again because SetHost() can run while the dialog is open.
    if (result == GUI::CDialog::eACCEPTED && s_pHost) {
        MP_RAWADJUST_DATA data;
        // A plain byte copy, so m_Data.m_Data must keep the layout of MP_RAWADJUST_DATA and hold
        // nothing that needs a copy constructor.
        std::memcpy(&data, &m_Data.m_Data, sizeof(MP_RAWADJUST_DATA));
        s_pHost->UpdateRAWAdjust(data);
    }
    // Runs after cancelling as well, so every Init() of the image and the strip is matched by an
    // Exit().
    m_pImage->Exit();
    m_pExposureStrip->Exit();
}

void CRawModule::showEvent(QShowEvent* event)
{
    // Each opening starts from the series' camera profile. Restoring the
    // minimised window must not: it would switch away from the profile the
    // user chose and drop the values edited in it.
    if (!event->spontaneous()) {
        m_pProfileControls->OnSetAutoProfile();
        setFocus(Qt::OtherFocusReason);
    }
    GUI::CDialog::showEvent(event);
}

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    m_pLowerControls->UpdateControls();
}

// Every panel is called on each update; the flags only tell the controls, the image and the strip
// whether their own part is affected.
void CRawModule::Update(quint32 flags)
{
    UpdateControls();
    m_pOptions->Update();
    m_pControls->Update((flags & eUPDATE_CONTROLS) != 0);
    const int selected = m_pExposureStrip->GetSelectedExposureIdx();
    // With no exposure selected, the image gets the largest unsigned value in place of an index.
    // Otherwise it gets the source index, not the position in the strip.
    const unsigned int exposure =
        selected < 0 ? static_cast<unsigned int>(-1) : m_pExposureStrip->GetSelectedExposureSourceIdx();
    m_pImage->Update((flags & eUPDATE_IMAGE) != 0, exposure, m_Data);
    m_pExposureStrip->Update((flags & eUPDATE_EXPOSURES) != 0, m_Data);
    m_pSelector->Update();
}

void CRawModule::OnUpdate(quint32 flags) { Update(flags); }

// m_Data must be replaced first, because Update() passes it to the image and the strip. Without
// recalculate only the controls flag is set, so neither of those two is told to refresh.
void CRawModule::OnProfileDataSet(bool openModifiedGroups, bool recalculate)
{
    m_Data = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(openModifiedGroups);
    Update(recalculate ? (eUPDATE_IMAGE | eUPDATE_EXPOSURES | eUPDATE_CONTROLS) : eUPDATE_CONTROLS);
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Reached only after the user agreed. The defaults overwrite m_Data, so all three parts are
    // then updated.
    m_Data.CopySettings(m_pControls->m_DefaultData);
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(true);
    Update(eUPDATE_IMAGE | eUPDATE_EXPOSURES | eUPDATE_CONTROLS);
}

// Goes through the override below, so it has no effect while the controls are disabled.
void CRawModule::OnClose() { reject(); }
void CRawModule::OnFinish() { accept(); }

void CRawModule::accept()
{
    // Asked before the base class closes the dialog, so the question appears over the open window.
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // Escape and the title bar's close button also end up here, so during a lock the window stays
    // open.
    if (m_bControlsDisabled)
        return;
    m_pProfileControls->SaveProfileQuestion();
    GUI::CDialog::reject();
}

// Only one lock can exist at a time: a second call returns false and leaves the first receiver in
// place. Each successful call needs one EnableControls(), because override cursors are stacked.
bool CRawModule::DisableControls(QObject* receiver)
{
    if (m_bControlsDisabled)
        return false;
    m_pInputReceiver = receiver;
    // A filter on the application object sees events before their target does, also those of other
    // windows.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    m_bControlsDisabled = true;
    return true;
}

// May be called without a lock, as the destructor does; removing a filter that is not installed
// has no effect.
void CRawModule::EnableControls()
{
    m_pInputReceiver = nullptr;
    qApp->removeEventFilter(this);
    // Only the cursor this window set is taken back.
    if (m_bControlsDisabled)
        QApplication::restoreOverrideCursor();
    m_bControlsDisabled = false;
}

// Returning true drops the event. Types not listed, such as painting and timers, go on, so the
// program keeps drawing during a lock.
bool CRawModule::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Press, release and move pass only if they are addressed to the receiver. With a null
        // receiver they are all dropped.
        if (m_pInputReceiver && object == m_pInputReceiver)
            return GUI::CDialog::eventFilter(object, event);
        return true;
    // These are dropped for the receiver too: a key press or a double click does not reach it.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return GUI::CDialog::eventFilter(object, event);
    }
}

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Set before the image adds its shortcuts, the only ones registered here.
    helper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(helper);
}
