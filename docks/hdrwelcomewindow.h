// The welcome window with the start text. Its subsystem fills it; until then
// the main window creates it with its object name and keeps the text.
#pragma once

#include <QDialog>
#include <QString>

class HDRWelcomeWindow : public QDialog
{
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& text, const QString& userFolder, QWidget* parent);

    const QString& Text() const { return m_sText; }

private:
    QString m_sText;
    QString m_sUserFolder;
};
