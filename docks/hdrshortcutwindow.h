// The overview of every keyboard shortcut in force, grouped by window, built
// once from the record of the shortcut file's building pass; it can also be
// written as "shortcuts.html" into the per-user folder and opened in the
// web browser.
#pragma once

#include "hdrdialogs.h"

#include <QPair>
#include <QString>
#include <QVector>

class CShortcutHelper;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);

    // Rebuilds the text from the keys the helper handed out; without a
    // helper the text stays as it is.
    void CreateText(CShortcutHelper* helper);
    void AddShortcutEntryToText(const QString& category, const QString& action, const QString& description,
                                CShortcutHelper* helper);
    // The text shown for one key sequence: its portable text with the key
    // names translated.
    static QString KeyText(const QKeySequence& sequence);
    // Every group and action the overview lists, in its order, and the key
    // its description is translated from.
    static QVector<QPair<QString, QString>> ListedActions();
    static QString DescriptionKey(const QString& group, const QString& action);
    void CloseControlled() { reject(); }

    const QString& Text() const { return m_strText; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;
};
