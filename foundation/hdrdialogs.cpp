/*
 * Builds the program's question box, text input and small info windows on Qt's dialogs. The first
 * two are set up completely by their constructors, while an HDRInfoDialog subclass fills the main
 * layout and may then call CreateInfoArea. From then on the info button mirrors the main window's
 * show-information action: showEvent reads the state from there and hides the info dock, a click
 * passes it on at once through showInfo, and done writes it back on closing. A window without an
 * info area skips these steps.
 */
#include "hdrdialogs.h"

#include "GUI_AppServices.h"
#include "GUI_Dialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

// --- HDRMessageBox -----------------------------------------------------------

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

bool HDRMessageBox::Ask(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                        const QString& noText, bool yesIsDefault)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    if (yesIsDefault)
        box.SetYesIsStandardButton();
    // exec blocks until the box is closed, so the answer can be read before the box leaves scope.
    box.exec();
    return box.YesClicked();
}

bool HDRMessageBox::YesClicked() const
{
    // clickedButton is null while no button has closed the box; without the first test a box that
    // has no Yes button would then compare null with null and report Yes.
    return m_pYesButton && clickedButton() == m_pYesButton;
}

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

// --- HDRInputDialog ----------------------------------------------------------

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

// --- HDRInfoDialog -----------------------------------------------------------

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    // A title bar with only a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);

    m_pMainLayout = new QHBoxLayout;
    setLayout(m_pMainLayout);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog always has the size of its content.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// Appends a separator line and a column with the help button above the text view. Until this has
// run the info members are null, which is how the other methods recognise a window without an info
// area.
void HDRInfoDialog::CreateInfoArea()
{
    QWidget* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout;
    m_pMainLayout->addLayout(m_pInfoLayout);
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoLayout->addWidget(m_pInfoButton);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H3><p>") + tr("Informationen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);

    m_pInfoView = new _QTextBrowser(this);
    m_pInfoLayout->addWidget(m_pInfoView);
    m_pInfoView->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoView->setFixedWidth(300);
    m_pInfoView->setOpenExternalLinks(true);

    // The parent is the main window, whose slot keeps its show-information
    // action in step with the button. Connected by name, because the main
    // window lies above this layer; a parent without the slot gets nothing.
    QObject* target = parent();
    // The lookup comes first because a name-based connect to a missing slot would print a runtime
    // warning.
    if (target && target->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), target, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre)
        return;
    adjustSize();
    GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices();
    if (!mainWindow)
        return;
    // The frame includes the title bar, and it is read only after adjustSize because centring
    // needs the final size.
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow->Geometry().center());
    move(frame.topLeft());
}

void HDRInfoDialog::showEvent(QShowEvent* e)
{
    // Windows without an info area pass straight on.
    if (m_pInfoButton && m_pInfoView) {
        GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices();
        const bool showInfo = mainWindow && mainWindow->IsShowInfoActChecked();
        m_pInfoButton->setChecked(showInfo);
        m_pInfoView->setHtml(mainWindow ? mainWindow->InfoDockHtml() : QString());
        m_pInfoView->setVisible(showInfo);
        if (mainWindow)
            mainWindow->SetInfoDockVisible(false);
        // Sized only now, because showing or hiding the 300 pixel wide view changes the size of
        // the content.
        Resize(true);
    }
    QDialog::showEvent(e);
}

void HDRInfoDialog::SetReturnButton(QPushButton* button)
{
    // Held by a guarded pointer that turns null when the button is deleted, so a key pressed later
    // never meets a dangling one.
    m_pReturnButton = button;
    if (button)
        button->setDefault(true);
}

void HDRInfoDialog::keyPressEvent(QKeyEvent* e)
{
    if (!GUI::AnswerReturnKey(this, e, m_pReturnButton))
        QDialog::keyPressEvent(e);
}

void HDRInfoDialog::done(int r)
{
    // accept, reject and the title bar's close button all lead through done, so the state is
    // written back whichever way the window closes.
    GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices();
    if (m_pInfoButton && mainWindow)
        mainWindow->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton || !m_pInfoView)
        return;
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoView->setVisible(checked);
    emit showInfo(checked);
    // The size follows the view's new visibility, but the window is not centred again, since the
    // user may have moved it.
    Resize(false);
}
