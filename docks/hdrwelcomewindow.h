// The welcome window: a welcome page in a fixed-size browser, a close button
// and the choice "Fenster immer anzeigen", kept as "ShowAlways" in
// "welcome.ini" of a given folder.
#pragma once

#include "hdrdialogs.h"

#include <QString>

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // iniFolder ends with a separator: the file name is appended directly.
    HDRWelcomeWindow(const QString& text, const QString& iniFolder, bool showCheckBox, QWidget* parent);

    void SetIniPath(const QString& folder) { m_sIniFolder = folder; }
    void AppendText(const QString& text);
    void ShowAlwaysFromSettings();
    void ShowAlwaysToSettings();
    // Checks the box again and stores that (resetting the window layout).
    void Reset();
    bool IsShowAlwaysChecked() const;

    const QString& Text() const { return m_sText; }
    QCheckBox* ShowAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bShowCheckBox = true;
    QString m_sText;
    QString m_sIniFolder;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
};
