// The profile bar of the RAW adjust window: the list of user and camera
// profiles, and buttons to add a user profile, reset the values to the
// defaults or to the current profile, save them into it, and return to the
// camera profile of the series. A context menu on the open list selects,
// renames or deletes a profile.
#pragma once

#include "GUI_GlobalSectionFrame.h"
#include "rawmoduleprofile.h"

#include <QPair>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

class CRawModule;
class QLabel;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(CRawModule* rawModule);

    void Init();
    void UpdateControls();
    const SRawModuleData& GetCurrentProfileData() const { return m_CurrentProfile.m_Data; }
    void SaveProfileQuestion();

    int m_iAutoProfileIdx = -1;
    QString m_strUserProfileFilename;
    QVBoxLayout* m_pLayout = nullptr;
    QLabel* m_pLabel = nullptr;
    GUI::CPushButton* m_pAutoProfileButton = nullptr;
    GUI::CPushButton* m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetToProfileButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAddUserProfileButton = nullptr;
    GUI::CComboBox* m_pProfileComboBox = nullptr;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_aProfiles;

    // The key of a combo box item; the empty key for a separator or an
    // invalid index.
    CRawModuleProfile::SDesc ItemDesc(int index) const;
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    void RenameProfile(int index);
    void RemoveProfile(int index);

signals:
    void SigUpdate(quint32 flags);
    void SigProfileDataSet(bool openModifiedGroups, bool recalculate);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int index);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int index, QPoint globalPos);
    void OnAddUserProfile();

private:
    void SetupProfileList();
    void AddProfileToCB(const QPair<QString, QString>& nameAndId, int type);
    void SaveProfile();
    void AddUserProfile();
    // Stores the profile and tells the user when the file could not be written.
    bool StoreProfile(const CRawModuleProfile& profile);
    // Asks for a profile name; false when cancelled. An empty name is refused.
    bool AskName(const QString& title, const QString& initial, QString& name);
    QString HashFilename(const QString& fileName) const { return CRawModuleProfile::sHashFilename(fileName); }
    void SelectDesc(const CRawModuleProfile::SDesc& desc);
    static bool qSortComperator(const QPair<QString, QString>& a, const QPair<QString, QString>& b);
    const SRawModuleData& DefaultData() const;
};
