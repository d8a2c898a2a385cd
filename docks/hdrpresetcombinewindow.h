// Makes a new user preset from two presets A and B: A's operators followed
// by B's, named "A + B" unless the user names it otherwise. The two chosen
// presets and the combination are shown as preset tiles with previews; on
// confirmation the presets dock adds the new preset.
#pragma once

#include "hdrdialogs.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QComboBox;
class QPushButton;
class QTabWidget;

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
    void CloseControlled();

    // Asks for the name of the new preset; replaceable by tests. Empty
    // optional: declined.
    static std::function<bool(QWidget* parent, QString& name)> s_NameDialog;

    HDRPresetsDockWidget* m_pPresetsDock;
    QTabWidget* m_pTabWidget = nullptr;
    QComboBox* m_pPresetComboBoxA = nullptr;
    QComboBox* m_pPresetComboBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxResult = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QString m_strResultPath;
    bool m_bPresetCreated = false;
    QString m_strSavedInfoText;

public slots:
    void presetSelected();
    void tabChanged(int index);
    void confirmClicked();
    void cancelClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QString TempPath(const char* name);
};
