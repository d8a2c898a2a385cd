// The RAW adjust window: the exposure strip, the profile bar, the large
// preview, and in the right column the options, the histogram, the group
// selector, the value controls and the apply and close buttons. Every part
// reaches the window through g_pRawModule. Each change asks for an update
// with EUpdate flags; the update pass serves the preview before the
// thumbnails, so one calculation runs at a time. While a calculation or a
// picker runs, an application-wide filter holds all other input back.
#pragma once

#include "GUI_Dialog.h"
#include "rawadjustdata.h"
#include "rawmoduledata.h"
#include "rawmodulelabel.h"

class CExposureSeries;
class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleLowerControls;
class CRawModuleOptions;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class QPushButton;

namespace RawModule {

// What the window needs of the main window, which registers its own at
// start. Without one the window has no series and hands nothing over.
class IHost
{
public:
    virtual ~IHost() = default;
    // The current series; null while none is loaded.
    virtual CExposureSeries* Series() const = 0;
    // Develops the series with the applied values.
    virtual void UpdateRAWAdjust(MP_RAWADJUST_DATA data) = 0;
    virtual void SetButtonStyleApply(QPushButton* button) = 0;
};

} // namespace RawModule

class CRawModule : public GUI::CDialog, public IRawModuleLabelHost
{
    Q_OBJECT
public:
    enum EUpdate : quint32 {
        eUPDATE_IMAGE = 1,
        eUPDATE_EXPOSURES = 2,
        eUPDATE_CONTROLS = 4,
    };

    // Not owned; null unregisters.
    static void SetHost(RawModule::IHost* host);
    static RawModule::IHost* GetHost();

    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    void Show();
    void Update(quint32 flags);
    void UpdateControls();
    void CreateShortcuts(CShortcutHelper* helper);

    // IRawModuleLabelHost
    CExposureSeries* Series() const override;
    bool DisableControls(QObject* receiver) override;
    void EnableControls() override;
    bool PreviewMode() const override;

    bool IsControlsDisabled() const { return m_bControlsDisabled; }

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 flags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool openModifiedGroups, bool recalculate);
    void OnClose();
    void OnFinish();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bControlsDisabled = false;
    CRawModuleExposureSeries* m_pExposureStrip = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pInputReceiver = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_Data;
};

extern CRawModule* g_pRawModule;
