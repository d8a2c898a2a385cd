/*
 * Keeps the profiles in m_aProfiles, mirrors them in a sorted combo box, and passes the values of
 * the chosen one on through SigProfileDataSet. Rows and profiles are matched by an SDesc key (id
 * and type), since sorting and the separator make row numbers differ from list positions. Init()
 * has to run before the list holds anything; adding, renaming and removing then change
 * m_aProfiles, rebuild the box with SetupProfileList() and select a row again. Selecting a row
 * ends in OnProfileSelected(), which copies the profile to m_CurrentProfile, the reference for
 * reset, save and the button states.
 */
#include "rawmoduleprofilecontrols.h"

#include "rawmodule.h"
#include "rawmodulecontrols.h"

#include "GUI_ComboBox.h"
#include "GUI_Helper.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "exposureseries.h"
#include "hdrdialogs.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
using SDesc = CRawModuleProfile::SDesc;

// Without a module or a series the name is "Unknown", so Init() then looks for, or creates, a
// camera profile of that name.
QString autoProfileName()
{
    const CExposureSeries* series = g_pRawModule ? g_pRawModule->Series() : nullptr;
    return series ? series->GetProfileName(true) : QStringLiteral("Unknown");
}
} // namespace

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule* rawModule)
    : GUI::CGlobalSectionFrame(rawModule)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout;
    GUI::AdjustLayout(m_pLayout);
    setLayout(m_pLayout);
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pLayout->addLayout(row);
    QMargins margins = m_pLayout->contentsMargins();
    // Trims 7 pixels off the top and bottom but never goes below zero: a margin of 9 becomes 2, a
    // margin of 5 becomes 0.
    margins.setTop(std::max(0, margins.top() - 7));
    margins.setBottom(std::max(0, margins.bottom() - 7));
    m_pLayout->setContentsMargins(margins);

    auto button = [this](const QString& icon, const QString& key) {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setIcon(QIcon::fromTheme(icon));
        b->setToolTip(RawModuleToolTip(key));
        return b;
    };
    row->addSpacerItem(new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddUserProfileButton =
        button(QStringLiteral("RawProfileNew"), tr("tooltip Raw Adjust Window Add User Profile"));
    row->addWidget(m_pAddUserProfileButton);
    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pLabel = new QLabel(this);
    row->addWidget(m_pLabel);
    row->addSpacing(GUI::AdjustWidth(15));
    m_pResetToDefaultsButton =
        button(QStringLiteral("RAWunbearbeitet"), tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pResetToDefaultsButton);
    // This button is wired straight to the module; the other buttons go through slots of this
    // class.
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, rawModule, &CRawModule::OnResetToDefaults);
    m_pResetToProfileButton = button(QStringLiteral("RAWreset"), tr("tooltip Raw Adjust Window Reset To Profile"));
    row->addWidget(m_pResetToProfileButton);
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    m_pProfileComboBox = new GUI::CComboBox(this, true);
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    m_pProfileComboBox->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    row->addWidget(m_pProfileComboBox);
    // Qt also emits this signal when the box is cleared or gets its first item, so code that
    // refills the box has to block its signals.
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this,
            &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileComboBox, &GUI::CComboBox::SigContextMenu, this,
            &CRawModuleProfileControls::OnProfileContextMenu);
    m_pSaveButton = button(QStringLiteral("RAWsave"), tr("tooltip Raw Adjust Window Save Profile"));
    row->addWidget(m_pSaveButton);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pAutoProfileButton = button(QStringLiteral("AutoProfile"), tr("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoProfileButton);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addSpacerItem(new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Returns a reference, so the fallback for a missing module or missing controls is a static object
// that outlives the call.
const SRawModuleData& CRawModuleProfileControls::DefaultData() const
{
    static const SRawModuleData none;
    return g_pRawModule && g_pRawModule->m_pControls ? g_pRawModule->m_pControls->m_DefaultData : none;
}

bool CRawModuleProfileControls::StoreProfile(const CRawModuleProfile& profile)
{
    // A profile that is not set counts as success and is skipped without a message; only a failed
    // write is reported.
    if (!profile.IsSet() || profile.Store())
        return true;
    GUI::Information(this, tr("Information"),
                     tr("Das Profil konnte nicht gespeichert werden:") + QStringLiteral("\n") + profile.GetFilePath(),
                     tr("Ok"), true);
    return false;
}

// Reads the profiles anew and makes sure that the camera profile for the current series is among
// them. Afterwards no row is selected and m_CurrentProfile is cleared, so a selection has to
// follow before there is a profile to save into.
void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_aProfiles.clear();
    for (const CRawModuleProfile& p : CRawModuleProfile::sReadProfiles(DefaultData()))
        m_aProfiles.append(p);
    const QString name = autoProfileName();
    const SDesc key(CRawModuleProfile::sCreateId(name), 0);
    if (FindProfile(key) < 0) {
        CRawModuleProfile profile;
        profile.SetFilename(name);
        // The defaults have to be copied first: the assignment replaces the whole of m_Data and
        // would overwrite the name, hash and type set below. The hash in turn needs the filename
        // set above.
        profile.m_Data = DefaultData();
        profile.m_Data.strName = name;
        profile.m_Data.strHash = HashFilename(profile.GetFullFilename());
        profile.m_Data.iType = 0;
        StoreProfile(profile);
        // The profile joins the list even if the write failed, so it can still be selected in this
        // session.
        m_aProfiles.append(profile);
    }
    SetupProfileList();
}

bool CRawModuleProfileControls::qSortComperator(const QPair<QString, QString>& a, const QPair<QString, QString>& b)
{
    // Ignores case, so "abc" and "ABC" compare as equal; the stable sort then keeps them in the
    // order of m_aProfiles.
    return a.first.toLower() < b.first.toLower();
}

// Rebuilds the combo box, the auto profile's row and the filename for the next user profile from
// m_aProfiles. It leaves no row selected, so callers that want a selection must restore it with
// SelectDesc().
void CRawModuleProfileControls::SetupProfileList()
{
    m_iAutoProfileIdx = -1;
    m_strUserProfileFilename.clear();
    QList<QPair<QString, QString>> userPairs, cameraPairs;
    QList<CRawModuleProfile> userProfiles;
    for (const CRawModuleProfile& p : std::as_const(m_aProfiles)) {
        // Type 1 is a user profile; any other type is listed with the camera profiles.
        if (p.m_Data.iType == 1) {
            userProfiles.append(p);
            userPairs.append({p.GetName(), p.GetId()});
        } else {
            cameraPairs.append({p.GetName(), p.GetId()});
        }
    }
    std::stable_sort(userPairs.begin(), userPairs.end(), qSortComperator);
    std::stable_sort(cameraPairs.begin(), cameraPairs.end(), qSortComperator);
    m_strUserProfileFilename = CRawModuleProfile::sNextUserFullFilename(userProfiles);

    // Without the block, clear() and the first addItem() would run OnProfileSelected() and replace
    // m_CurrentProfile, which AddUserProfile() and RemoveProfile() still read after the rebuild.
    const bool blocked = m_pProfileComboBox->blockSignals(true);
    m_pProfileComboBox->clear();
    for (const auto& pair : std::as_const(userPairs))
        AddProfileToCB(pair, 1);
    // The separator takes up a row of its own: with 2 user and 3 camera profiles it is row 2, and
    // the camera profiles are rows 3 to 5.
    if (!userPairs.isEmpty() && !cameraPairs.isEmpty())
        m_pProfileComboBox->insertSeparator(m_pProfileComboBox->count());
    for (const auto& pair : std::as_const(cameraPairs))
        AddProfileToCB(pair, 0);
    m_pProfileComboBox->setCurrentIndex(-1);
    m_pProfileComboBox->blockSignals(blocked);

    const SDesc key(CRawModuleProfile::sCreateId(autoProfileName()), 0);
    // The search runs over the rows, not over m_aProfiles, because the result is used as a combo
    // box index. It stays -1 if the profile is not listed.
    for (int i = 0; i < m_pProfileComboBox->count(); ++i) {
        if (ItemDesc(i) == key) {
            m_iAutoProfileIdx = i;
            break;
        }
    }
    m_pLabel->setText(tr("Profile (%1):").arg(m_aProfiles.size()));
}

void CRawModuleProfileControls::AddProfileToCB(const QPair<QString, QString>& nameAndId, int type)
{
    // The key is stored as the item's data, and ItemDesc() reads it back to get from a row to its
    // profile.
    const SDesc key(nameAndId.second, type);
    if (FindProfile(key) >= 0)
        m_pProfileComboBox->addItem(QIcon(), nameAndId.first, QVariant(key));
}

// Returns the position in m_aProfiles, not a row; the first match wins, and -1 means that there is
// none.
int CRawModuleProfileControls::FindProfile(const SDesc& desc) const
{
    for (int i = 0; i < m_aProfiles.size(); ++i)
        if (m_aProfiles[i].GetDesc() == desc)
            return i;
    return -1;
}

SDesc CRawModuleProfileControls::ItemDesc(int index) const
{
    if (index < 0 || index >= m_pProfileComboBox->count())
        return SDesc();
    return SDesc::FromVariant(m_pProfileComboBox->itemData(index, Qt::UserRole));
}

// Changing the index triggers OnProfileSelected(). If no row has the key, the selection stays as
// it is and nothing is emitted.
void CRawModuleProfileControls::SelectDesc(const SDesc& desc)
{
    for (int i = 0; i < m_pProfileComboBox->count(); ++i) {
        if (ItemDesc(i) == desc) {
            m_pProfileComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void CRawModuleProfileControls::OnProfileSelected(int index)
{
    std::cout << "GCRawModuleProfileControls::OnProfileSelected() -> Index: " << index << std::endl;
    // Starts from the defaults, so index -1 or a row without a matching profile leaves default
    // values in a profile that has been cleared.
    m_CurrentProfile.Clr();
    m_CurrentProfile.m_Data = DefaultData();
    if (index >= 0 && index < m_pProfileComboBox->count()) {
        const int i = FindProfile(ItemDesc(index));
        if (i >= 0)
            m_CurrentProfile = m_aProfiles[i];
    }
    // Sent last, so that a directly connected slot calling GetCurrentProfileData() gets the new
    // values. It is sent even when no profile was found.
    emit SigProfileDataSet(true, true);
}

// Goes through the combo box, so the profile is loaded by OnProfileSelected(). Qt emits nothing if
// that row is already current.
void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < m_pProfileComboBox->count())
        m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    // Nothing is read from disk: m_CurrentProfile still holds the values as last loaded or saved,
    // and the signal announces them again.
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveProfile();
    // Both flags are false because the profile has just taken its values from the module, so there
    // is nothing to open or recalculate.
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::SaveProfile()
{
    if (!g_pRawModule)
        return;
    m_CurrentProfile.m_Data = g_pRawModule->m_Data;
    StoreProfile(m_CurrentProfile);
    // The copy in the list has to follow, because OnProfileSelected() loads from it; otherwise
    // selecting the profile again would bring back the old values.
    const int i = FindProfile(m_CurrentProfile.GetDesc());
    if (i >= 0)
        m_aProfiles[i] = m_CurrentProfile;
}

void CRawModuleProfileControls::SaveProfileQuestion()
{
    // Asks only if there is something to lose: a module, a set profile, and settings that differ
    // from it.
    if (!g_pRawModule || !m_CurrentProfile.IsSet() || g_pRawModule->m_Data.AreSettingsEqual(m_CurrentProfile.m_Data))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveProfile();
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::cout << "CRawModuleProfileControls::OnAddUserProfile()" << std::endl;
    AddUserProfile();
}

bool CRawModuleProfileControls::AskName(const QString& title, const QString& initial, QString& name)
{
    HDRInputDialog dialog(this, title, tr("Vergeben sie einen Namen:"), initial, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    dialog.exec();
    if (dialog.result() != QDialog::Accepted)
        return false;
    // The name is passed on untrimmed: " A " keeps its spaces, while a name of spaces alone is
    // refused below. Callers may use it only when the result is true.
    name = dialog.textValue();
    // A profile without a name fails the check when the folders are read
    // next and would vanish from the list.
    if (name.trimmed().isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Der Name eines Profils darf nicht leer sein."), tr("Ok"), true);
        return false;
    }
    return true;
}

void CRawModuleProfileControls::AddUserProfile()
{
    // SetupProfileList() leaves this filename empty when sNextUserFullFilename() has none to give.
    if (m_strUserProfileFilename.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true);
        return;
    }
    QString name;
    if (!AskName(tr("User Profil hinzufügen"), tr("Mein Profil"), name))
        return;
    CRawModuleProfile profile;
    profile.SetFilename(m_strUserProfileFilename);
    // A new user profile starts from the defaults, not from the values currently set in the
    // module.
    profile.m_Data = DefaultData();
    profile.m_Data.strName = name;
    profile.m_Data.strHash = HashFilename(profile.GetFullFilename());
    profile.m_Data.iType = 1;
    StoreProfile(profile);
    m_aProfiles.append(profile);
    // Besides adding the row, this works out the filename for the next user profile.
    SetupProfileList();
    const SDesc desc = profile.GetDesc();
    bool found = false;
    // SelectDesc() does not report a miss, so the row is looked for first; if it is absent, the
    // previous profile is selected again.
    for (int i = 0; i < m_pProfileComboBox->count() && !found; ++i)
        found = ItemDesc(i) == desc;
    if (found)
        SelectDesc(desc);
    else if (m_CurrentProfile.IsSet())
        SelectDesc(m_CurrentProfile.GetDesc());
    emit SigUpdate(4);
}

void CRawModuleProfileControls::RenameProfile(int index)
{
    if (index < 0 || index >= m_pProfileComboBox->count())
        return;
    const int i = FindProfile(ItemDesc(index));
    if (i < 0)
        return;
    QString name;
    if (!AskName(tr("Profil umbennen"), m_aProfiles[i].GetName(), name))
        return;
    // Has to be read before SetupProfileList(), which leaves no row selected.
    const SDesc current = ItemDesc(m_pProfileComboBox->currentIndex());
    CRawModuleProfile copy = m_aProfiles[i];
    copy.SetName(name);
    StoreProfile(copy);
    m_aProfiles[i] = copy;
    SetupProfileList();
    // Selecting runs OnProfileSelected(), so m_CurrentProfile picks up the new name if the renamed
    // profile is the current one.
    if (current.IsSet())
        SelectDesc(current);
}

void CRawModuleProfileControls::RemoveProfile(int index)
{
    if (index < 0 || index >= m_pProfileComboBox->count())
        return;
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int i = FindProfile(ItemDesc(index));
    // The order of the conditions matters: the entry leaves the list only after its file has been
    // deleted. If the deletion fails, the profile stays in the list, matching the disk.
    if (i >= 0 && m_aProfiles[i].IsSet()
        && QFile::remove(m_aProfiles[i].GetDirName() + QLatin1Char('/') + m_aProfiles[i].GetFullFilename()))
        m_aProfiles.remove(i);
    SetupProfileList();
    // m_CurrentProfile survives the rebuild because signals were blocked, so its key can restore
    // the selection.
    if (m_CurrentProfile.IsSet())
        SelectDesc(m_CurrentProfile.GetDesc());
}

void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint globalPos)
{
    if (index < 0 || index >= m_pProfileComboBox->count())
        return;
    // Selecting and deleting are disabled for the current row, so the menu cannot delete the
    // profile in use; renaming is open to every profile.
    const bool other = index != m_pProfileComboBox->currentIndex();
    QMenu menu(this);
    auto add = [this, &menu](int data, const QString& text, const QString& icon, bool enabled) {
        auto* action = new QAction(QIcon::fromTheme(icon), text, this);
        // The number identifies the action once the menu has closed and must match the checks on
        // data below.
        action->setData(data);
        action->setEnabled(enabled);
        menu.addAction(action);
    };
    add(0, tr("Auswählen"), QStringLiteral("RAWProfileActivate"), other);
    add(1, tr("Umbennen"), QStringLiteral("RAWProfileRename"), true);
    add(2, tr("Löschen"), QStringLiteral("RAWProfileDelete"), other);
    // The menu needs its final size before width() is read, as it opens to the left of the given
    // point: with x = 900 and a width of 150 it starts at 750.
    menu.adjustSize();
    QAction* chosen = menu.exec(QPoint(globalPos.x() - menu.width(), globalPos.y()));
    const QList<QAction*> actions = menu.actions();
    if (!chosen)
        return;
    const int data = chosen->data().toInt();
    // The open list is closed first, since renaming and removing show dialogs and rebuild its
    // rows.
    m_pProfileComboBox->hidePopup();
    if (data == 0)
        m_pProfileComboBox->setCurrentIndex(index);
    else if (data == 1)
        RenameProfile(index);
    else if (data == 2)
        RemoveProfile(index);
    qDeleteAll(actions);
}

// Compares the module's live values with the defaults and with m_CurrentProfile, so it has to be
// called after either side changes for the buttons to be right.
void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pProfileComboBox->currentIndex();
    if (g_pRawModule && current >= 0 && current < m_pProfileComboBox->count()) {
        const SRawModuleData& data = g_pRawModule->m_Data;
        m_pResetToDefaultsButton->setEnabled(!data.AreSettingsEqual(DefaultData()));
        const bool differs = !data.AreSettingsEqual(m_CurrentProfile.m_Data);
        m_pResetToProfileButton->setEnabled(differs);
        m_pSaveButton->setEnabled(differs);
        // Disabled when the auto profile is missing from the list or is already the current row.
        m_pAutoProfileButton->setEnabled(m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < m_pProfileComboBox->count()
                                         && m_iAutoProfileIdx != current);
    } else {
        // Without a module or a selected row these four have nothing to act on. The add button is
        // left alone, as a user profile can be created without a selection.
        for (GUI::CPushButton* b : {m_pResetToDefaultsButton, m_pResetToProfileButton, m_pSaveButton,
                                    m_pAutoProfileButton})
            b->setEnabled(false);
    }
}
