// The about window: program, edition and version with the copyright and
// links, the credits and the licences of the parts the program is built on.
#pragma once

#include "hdrdialogs.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // homepage replaces every "CODE_HOMEPAGEURL" of the copyright text.
    HDRAboutWindow(QWidget* parent, const QString& homepage);

    void CloseControlled() { reject(); }
    QTextBrowser* VersionBrowser() const { return m_pVersionBrowser; }
    QTextBrowser* LicenseBrowser() const { return m_pLicenseBrowser; }

public slots:
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pOkButton = nullptr;
    QTextBrowser* m_pVersionBrowser = nullptr;
    QTextBrowser* m_pLicenseBrowser = nullptr;
};
