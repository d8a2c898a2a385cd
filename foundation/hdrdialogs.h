// Dialog bases of the program:
// - HDRMessageBox: the box behind every question and message, with an
//   optional Yes button and a No button that is always there (the default).
// - HDRInputDialog: a one-line text input.
// - HDRInfoDialog: the base of the smaller windows: window-modal, always the
//   size of its content, optionally with an info area (a help button and a
//   text view showing the same context help as the main window's info dock;
//   the info dock is hidden while such a window is open).
// - _QTextBrowser: the info area's text view, without context menu.
#pragma once

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class HDRMessageBox : public QMessageBox
{
public:
    // Without yesText the box has no Yes button; the No button is added even
    // for an empty noText.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);

    // Asks a question with Yes and No buttons; true when Yes closed the box.
    // With yesIsDefault Yes is the default button, else No.
    static bool Ask(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                    const QString& noText, bool yesIsDefault);

    // True when the Yes button closed the box.
    bool YesClicked() const;
    // Makes the Yes button the default button.
    void SetYesIsStandardButton();

    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog
{
public:
    // The label is followed by 50 blanks, which widens the dialog.
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};

class _QTextBrowser : public QTextBrowser
{
public:
    explicit _QTextBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

class HDRInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HDRInfoDialog(QWidget* parent);

    // adjustSize(); with centre the frame is also centred on the main window.
    void Resize(bool centre);

    // The button that Return or Enter in one of the window's fields presses
    // (its OK), made the default button; without one the keys do nothing
    // there (GUI::AnswerReturnKey).
    void SetReturnButton(QPushButton* button);

signals:
    void showInfo(bool bShow);

public slots:
    // Gives the info button's state back to the main window's
    // show-information action (and so to the info dock) before closing.
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    // Builds the info area at the right end of the main layout; subclasses
    // call it once their content is in the main layout.
    void CreateInfoArea();

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoView = nullptr;

private:
    QPointer<QPushButton> m_pReturnButton;
};
