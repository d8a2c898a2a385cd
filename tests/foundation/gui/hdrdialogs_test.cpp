/*
 * Checks message boxes, queries, dialogs with an info area and dock widgets. A modal call returns
 * only when its box is closed, so the answer is arranged beforehand with OnNextModal, whose timer
 * fires inside the modal loop and acts on the box. Tests that expect no box arrange nothing, and a
 * box that appeared anyway would block them. Main window and options are replaced by fakes that
 * register themselves for the length of a test.
 */
#include "GUI_Dialog.h"
#include "GUI_MessageBox.h"
#include "gui_test_support.h"
#include "hdrdialogs.h"
#include "hdrdockwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>

#include <stdexcept>

namespace {

using GuiTest::OnNextModal;

// Presses the button with the given text on a message box.
void PressButton(QWidget* modal, const QString& text)
{
    // A failed ASSERT leaves only this helper and not the calling test.
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text) {
            b->click();
            return;
        }
    }
    // The box has to be closed here as well. Otherwise the modal loop would go on and the test
    // would hang instead of failing.
    ADD_FAILURE() << "no button " << text.toStdString();
    box->reject();
}

TEST(MessageBox, YesButtonOnlyWithYesTextAndNoIsTheDefault)
{
    HDRMessageBox withYes(nullptr, QMessageBox::Question, "Titel", "Frage?", "Ja", "Nein");
    ASSERT_NE(withYes.YesButton(), nullptr);
    EXPECT_EQ(withYes.buttons().size(), 2);
    // No is the default even when there is a Yes button, so pressing Return does not confirm by
    // accident.
    EXPECT_EQ(withYes.defaultButton(), withYes.NoButton());
    EXPECT_EQ(withYes.windowTitle(), QStringLiteral("Titel"));
    EXPECT_EQ(withYes.text(), QStringLiteral("Frage?"));
    withYes.SetYesIsStandardButton();
    EXPECT_EQ(withYes.defaultButton(), withYes.YesButton());

    // An empty Yes text leaves the button out altogether, while an empty No text still gives a
    // button. That one has no text to search for, so it is clicked by position.
    HDRMessageBox noYes(nullptr, QMessageBox::Information, "T", "Text", "", "");
    EXPECT_EQ(noYes.YesButton(), nullptr);
    ASSERT_EQ(noYes.buttons().size(), 1);
    noYes.SetYesIsStandardButton(); // no Yes button: stays on No
    EXPECT_EQ(noYes.defaultButton(), noYes.NoButton());
    OnNextModal([](QWidget* m) { qobject_cast<QMessageBox*>(m)->buttons().first()->click(); });
    noYes.exec();
    EXPECT_FALSE(noYes.YesClicked());
}

TEST(SecurityQuery, NotAskedMeansYesWithoutBoxOrOutput)
{
    testing::internal::CaptureStdout();
    // The first flag says whether to ask at all. With false the answer is yes, and nothing is
    // printed either.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Text", "Ja", "Nein", false, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SecurityQuery, AnswersComeFromTheBox)
{
    OnNextModal([](QWidget* m) { PressButton(m, "Ja"); });
    // No options object is registered here, so the box appears although the last argument allows
    // it to be suppressed.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Text", "Ja", "Nein", true, true));
    OnNextModal([](QWidget* m) { PressButton(m, "Nein"); });
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Text", "Ja", "Nein", true, true));
}

TEST(SecurityQuery, OptionSwitchesOffOnlySuppressibleQueries)
{
    // The option is off for as long as this object lives. A suppressed query counts as a yes and
    // leaves a line on the console.
    GuiTest::FixedOptions off(false);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Text", "Ja", "Nein", true, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");

    bool shown = false;
    OnNextModal([&shown](QWidget* m) {
        shown = true;
        PressButton(m, "Nein");
    });
    // With the last argument false the option is not heeded. The box appears and its answer, no,
    // is returned.
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Text", "Ja", "Nein", true, false));
    EXPECT_TRUE(shown);
}

TEST(Information, ShowsOneButtonOnlyWhenAsked)
{
    GUI::Information(nullptr, "T", "Text", "OK", false); // returns without a box
    QString text;
    int buttons = 0;
    // The box exists only during the call, so its text and button count are copied out before the
    // click closes it.
    OnNextModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->buttons().first()->click();
    });
    GUI::Information(nullptr, "T", "Hinweis", "OK", true);
    EXPECT_EQ(text, QStringLiteral("Hinweis"));
    EXPECT_EQ(buttons, 1);
}

TEST(ExceptionError, NamesTheExceptionText)
{
    QString title;
    QString text;
    OnNextModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        title = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    });
    GUI::ExceptionError(std::runtime_error("disk full"));
    EXPECT_EQ(title, QStringLiteral("Critical Error"));
    // The exception text is placed between a fixed beginning and a full stop.
    EXPECT_EQ(text, QStringLiteral("A system error has occurred: disk full."));
}

TEST(CDialog, ShowMapsEveryWayOfClosing)
{
    GUI::CDialog dialog(nullptr);
    OnNextModal([&](QWidget*) { dialog.accept(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);
    OnNextModal([&](QWidget*) { dialog.reject(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);
    // The result code 5 is neither Accepted nor Rejected, and Show maps it to eCONTROLLED_CLOSED.
    OnNextModal([&](QWidget*) { dialog.done(5); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eCONTROLLED_CLOSED);

    testing::internal::CaptureStdout();
    // CloseControlled ends the running Show from inside its own loop. Its line is printed first,
    // because Show reports its return value only after the loop has ended.
    OnNextModal([&](QWidget*) { dialog.CloseControlled(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eCONTROLLED_CLOSED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GUI::CDialog::CloseControlled() -> Window closed.\n"
              "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\n");
    // The flag is cleared by the next Show.
    OnNextModal([&](QWidget*) { dialog.accept(); });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);

    testing::internal::CaptureStdout();
    dialog.CloseControlled(); // hidden: nothing
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(InputDialog, LabelEndsWithFiftyBlanks)
{
    HDRInputDialog dialog(nullptr, "Name", "Neuer Name:", "alt", "OK", "Abbrechen");
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Neuer Name:") + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), QStringLiteral("alt"));
    EXPECT_EQ(dialog.okButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.cancelButtonText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Name"));
}

// A window with an info area, as the options window builds it.
class InfoWindow : public HDRInfoDialog
{
public:
    // The content goes into the layout before the info area is created. The two getters below open
    // up base class members to the test.
    explicit InfoWindow(QWidget* parent) : HDRInfoDialog(parent)
    {
        content = new QLabel(QStringLiteral("Inhalt"), this);
        m_pMainLayout->addWidget(content);
        CreateInfoArea();
    }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    QTextBrowser* InfoView() const { return m_pInfoView; }
    QLabel* content;
};

TEST(InfoDialog, ShowTakesTheInfoDockStateAndDoneGivesItBack)
{
    GuiTest::ScopedMainWindow main;
    // The fake is filled before the window is shown, because showing it reads the info state, the
    // text and the geometry.
    main.fake.showInfoChecked = true;
    main.fake.infoHtml = QStringLiteral("<p>Hilfe zum Schritt</p>");
    main.fake.geometry = QRect(1000, 600, 800, 600); // not centred on the screen

    InfoWindow window(nullptr);
    window.show();
    EXPECT_TRUE(window.InfoButton()->isChecked());
    EXPECT_TRUE(window.InfoView()->isVisibleTo(&window));
    EXPECT_TRUE(window.InfoView()->toPlainText().contains(QStringLiteral("Hilfe zum Schritt")));
    // While the dialog shows the help text itself, the info dock of the main window is hidden.
    EXPECT_FALSE(main.fake.infoDockVisible);
    // QRect::center works with whole numbers: the point to match is ((1000 + 1799) / 2, (600 +
    // 1199) / 2) = (1399, 899).
    EXPECT_EQ(window.frameGeometry().center(), main.fake.geometry.center());
    EXPECT_EQ(window.InfoButton()->toolTip(), QStringLiteral("<H3><p>Informationen</p></H3><p></p>"));

    // The user closes the info column: the dialog shrinks to its content.
    const int wideWidth = window.width();
    window.InfoButton()->click();
    EXPECT_FALSE(window.InfoView()->isVisibleTo(&window));
    EXPECT_LT(window.width(), wideWidth);
    EXPECT_EQ(window.size(), window.sizeHint());

    window.done(QDialog::Accepted);
    // One entry after both the click and done means that the state is handed back once, with the
    // value the user left it in.
    ASSERT_EQ(main.fake.setShowInfoCalls.size(), 1);
    EXPECT_FALSE(main.fake.setShowInfoCalls.first());
}

TEST(DockWidget, FixedWidthNotClosableAndMarkedWhenHighlighted)
{
    // The local class supplies the help text and opens up the scroll area and the content widget
    // for the checks.
    class Dock : public HDRDockWidget
    {
    public:
        Dock() : HDRDockWidget(QStringLiteral("Voreinstellungen"), nullptr) {}
        void GetInfoText(QString& text) override { text = QStringLiteral("<b>Hilfe</b>"); }
        QScrollArea* Scroll() const { return m_pScrollArea; }
        QWidget* Content() const { return m_pContentWidget; }
    };
    GuiTest::ScopedMainWindow main;
    Dock dock;
    EXPECT_EQ(dock.width(), 312);
    // The content is 10 pixels narrower than the dock: 312 - 10 = 302.
    EXPECT_EQ(dock.Content()->width(), 302);
    EXPECT_FALSE(dock.features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_EQ(dock.Scroll()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Voreinstellungen"));
    // Creating the dock sends no help text. That happens only when it is highlighted.
    EXPECT_TRUE(main.fake.infoHtml.isEmpty());

    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
    EXPECT_EQ(main.fake.infoHtml, QStringLiteral("<b>Hilfe</b>"));
    // Removing the highlight restores the title but leaves the help text in place.
    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Voreinstellungen"));
    EXPECT_EQ(main.fake.infoHtml, QStringLiteral("<b>Hilfe</b>"));
}

} // namespace
