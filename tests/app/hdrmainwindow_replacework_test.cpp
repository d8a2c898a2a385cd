// What opening, stacking and saving do to the work on screen and to the
// files on disk, driven through the real main window: the save question
// comes before anything new is chosen, a freshly opened picture is no
// unsaved work, and no save proposes a source file or loses a stacked result.
#include "hdrmainwindow.h"

#include "cropcontrols.h"
#include "cropwindow.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "project/folderoperations.h"
#include "project/projectmanager.h"
#include "postprocessing/CPostProcessing.h"

#include "Helper_Path.h"

#include "fat_folder.h"
#include "temporary_tmpdir.h"

#include "input_window_test_support.h"
#include "modal_script_support.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("Warnung|Projekt nicht gespeichert. Speichern?");

QString identify(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %z %w %h"), path});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ReplaceWorkTest : public AppTest::InputWindowTest
{
protected:
    bool markedUnsaved() const { return window->windowTitle().contains(QStringLiteral(" - *")); }
    // A photo of the samples copied under a name of the test's own.
    QString copyOfPhoto(const QString& name) const
    {
        const QString photo = AppTest::photoPath();
        const QString copy = QDir::home().filePath(name);
        return !photo.isEmpty() && QFile::copy(photo, copy) ? copy : QString();
    }
    // The photo opened with Ctrl+L and a preset chosen on its tile: edited
    // work, not saved.
    void openAndEdit(const QString& photo)
    {
        ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
        ASSERT_TRUE(Input::showActive(window.get()));
        answers->chooseFile(photo);
        press(Qt::Key_L);
        ASSERT_NE(window->m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        ASSERT_NO_FATAL_FAILURE(choosePreset(1));
    }
    struct SProposalTaken
    {
        QString proposed;  // the save dialog's proposal
        int questions = 0; // questions answered with yes after it
    };
    // Opens the photo and saves the result as a user in a hurry does: the
    // crop window as it opens, the save dialog's proposal taken with Return,
    // and yes to whatever is asked after that.
    SProposalTaken openAndTakeTheProposal(const QString& photo)
    {
        SProposalTaken taken;
        HDRMainWindow& w = *window;
        EXPECT_TRUE(Input::showActive(&w));
        Input::ModalAnswers& answers = *this->answers;
        answers.chooseFile(photo);
        press(Qt::Key_L);
        EXPECT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        if (!w.m_pExposureSeries)
            return taken;
        answers.act([](QWidget* modal) {
            auto* crop = qobject_cast<CCropWindow*>(modal);
            if (!crop)
                return false;
            QCoreApplication::processEvents();
            Input::click(crop->BottomControls()->AcceptButton(CCropWindow::eMODE_RESULT_IMAGE));
            return true;
        });
        answers.act([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            QCoreApplication::processEvents();
            taken.proposed = dialog->selectedFiles().value(0);
            // After this answer has returned: the dialog's own question about
            // replacing a file is answered by the next one.
            QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTimer::singleShot(0, name, [name] { Input::key(name, Qt::Key_Return); });
            return true;
        });
        answers.act([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            ++taken.questions;
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) {
                    Input::click(b);
                    return true;
                }
            box->reject();
            return true;
        });
        press(Qt::Key_E);
        answers.Clear();
        return taken;
    }
    // The photo opened and edited, then saved as the project with
    // Ctrl+Shift+S.
    void editAndSaveAs(const QString& photo, const QString& project)
    {
        ASSERT_NO_FATAL_FAILURE(openAndEdit(photo));
        answers->chooseFile(project);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(answers->Done()) << answers->Seen().join("; ").toStdString();
        ASSERT_FALSE(markedUnsaved()) << "not saved: " << window->windowTitle().toStdString();
    }
    static QByteArray pictureOf(const CExposure* exposure)
    {
        return QByteArray(reinterpret_cast<const char*>(exposure->m_pBuffer),
                          qsizetype(exposure->m_iWidth) * exposure->m_iHeight * 6);
    }
    // The next message box: its title and text go to told, and its first
    // button closes it.
    void recordMessageBox(QStringList& told)
    {
        answers->act([&told](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            told << box->windowTitle() + "|" + box->text();
            Input::click(box->buttons().value(0));
            return true;
        });
    }
    // Where in what the modal windows showed a line stands (-1: not there).
    qsizetype seenAt(qsizetype from, const QString& line) const
    {
        const QStringList& seen = answers->Seen();
        for (qsizetype i = from; i < seen.size(); ++i)
            if (seen[i] == line)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(ReplaceWorkTest, TheSaveQuestionComesBeforeTheOpenDialogAndAFreshPictureIsNoWork)
{
    const QString first = copyOfPhoto("Hafen.jpg");
    const QString second = copyOfPhoto("Markt.jpg");
    ASSERT_FALSE(first.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    Input::ModalAnswers& answers = *this->answers;
    const QString openDialog = QStringLiteral("file dialog ") + w.tr("color lumetra Einzelbild laden");

    answers.chooseFile(first);
    press(Qt::Key_L);
    ASSERT_TRUE(answers.Done());
    ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    // Loading with the preset the program applies is not the user's work.
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_FALSE(markedUnsaved()) << w.windowTitle().toStdString();

    // So the next picture opens without a question.
    qsizetype from = answers.Seen().size();
    answers.chooseFile(second);
    answers.clickButton(QStringLiteral("Nein")); // taken only by a question that should not come
    press(Qt::Key_L);
    EXPECT_EQ(seenAt(from, kQuestion), -1) << answers.Seen().join("; ").toStdString();
    answers.Clear();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, second);
    EXPECT_FALSE(markedUnsaved());

    // A preset click is work: the next open asks before its dialog, and
    // "Abbrechen" leaves the work as it was without showing the dialog.
    ASSERT_NO_FATAL_FAILURE(choosePreset(1));
    EXPECT_TRUE(markedUnsaved());
    CExposureSeries* series = w.m_pExposureSeries;
    CPostProcessing* chosen = w.m_pCurrentPostProcessing;
    from = answers.Seen().size();
    answers.clickButton(QStringLiteral("Abbrechen"));
    answers.chooseFile(first); // taken only by a dialog that should not come
    press(Qt::Key_L);
    EXPECT_NE(seenAt(from, kQuestion), -1);
    EXPECT_EQ(seenAt(from, openDialog), -1) << answers.Seen().join("; ").toStdString();
    EXPECT_EQ(w.m_pExposureSeries, series);
    EXPECT_EQ(w.m_pCurrentPostProcessing, chosen);
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, second);
    EXPECT_TRUE(markedUnsaved());
    answers.Clear();

    // "Nein": the question, then the dialog, then the new picture, unedited.
    from = answers.Seen().size();
    answers.clickButton(QStringLiteral("Nein"));
    answers.chooseFile(first);
    press(Qt::Key_L);
    ASSERT_TRUE(answers.Done());
    const qsizetype asked = seenAt(from, kQuestion);
    EXPECT_NE(asked, -1);
    EXPECT_GT(seenAt(from, openDialog), asked) << answers.Seen().join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, first);
    EXPECT_FALSE(markedUnsaved());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(ReplaceWorkTest, TheResultSaveNeverProposesTheOpenedOriginal)
{
    const QString original = copyOfPhoto("Hafen.jpg");
    ASSERT_FALSE(original.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    const QByteArray before = digest(original);
    const QString size = identify(original).section(' ', 2);
    const SProposalTaken taken = openAndTakeTheProposal(original);
    EXPECT_EQ(digest(original), before) << "the original was overwritten";
    EXPECT_NE(QFileInfo(taken.proposed).absoluteFilePath().toStdString(), original.toStdString());
    EXPECT_TRUE(QFileInfo(taken.proposed).completeBaseName().startsWith(QStringLiteral("Hafen")))
        << taken.proposed.toStdString();
    EXPECT_EQ(taken.questions, 0) << "nothing to replace was proposed";
    // Saving the result is no edit of the work.
    EXPECT_FALSE(markedUnsaved()) << window->windowTitle().toStdString();
    EXPECT_EQ(identify(taken.proposed).toStdString(), ("JPEG 8 " + size).toStdString());
}

// The original under another name of it: a hard link beside it, and the
// name with the proposed extension in lower case on a memory card's file
// system, which ignores case. Neither is proposed.
TEST_F(ReplaceWorkTest, TheResultSaveNeverProposesAnotherNameOfTheOpenedOriginal)
{
    const QString original = copyOfPhoto("IMG_1234.JPG");
    ASSERT_FALSE(original.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    const QString link = QDir::home().filePath("IMG_1234.jpg");
    ASSERT_EQ(::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray before = digest(original);
    const SProposalTaken taken = openAndTakeTheProposal(original);
    EXPECT_EQ(taken.questions, 0) << "the original's other name was proposed: " << taken.proposed.toStdString();
    EXPECT_FALSE(Helper::IsSameFile(taken.proposed, original)) << taken.proposed.toStdString();
    EXPECT_TRUE(digest(original) == before) << "the original was overwritten";
    EXPECT_TRUE(digest(link) == before) << "its other name was written over";
    EXPECT_TRUE(identify(taken.proposed).startsWith("JPEG 8 ")) << taken.proposed.toStdString();
}

TEST_F(ReplaceWorkTest, TheResultSaveNeverProposesTheOriginalOnAFileSystemThatIgnoresCase)
{
    const CFatFolder card;
    if (card.Path().isEmpty())
        GTEST_SKIP() << "no case-insensitive file system: " << card.Reason().toStdString();
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    const QString original = card.Path() + "/IMG_1234.JPG";
    ASSERT_TRUE(QFile::copy(photo, original));
    const QByteArray before = digest(original);
    const SProposalTaken taken = openAndTakeTheProposal(original);
    EXPECT_TRUE(digest(original) == before) << "the camera's original was overwritten";
    EXPECT_EQ(taken.questions, 0) << taken.proposed.toStdString();
    EXPECT_FALSE(Helper::IsSameFile(taken.proposed, original)) << taken.proposed.toStdString();
    EXPECT_TRUE(identify(taken.proposed).startsWith("JPEG 8 ")) << taken.proposed.toStdString();
    // The program lets go of the card before it is unmounted.
    window.reset();
}

// A crop that finds no memory when the result is written: the save fails
// and says why, the file under the chosen name stays as it was, and the
// edited result stays on screen, still unsaved, to be saved again.
TEST_F(ReplaceWorkTest, ACropWithoutMemoryIsAFailedSaveThatKeepsTheFileAndTheWork)
{
    const QString original = copyOfPhoto("Hafen.jpg");
    ASSERT_FALSE(original.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    const QString target = QDir::home().filePath("Ausschnitt.jpg");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("das alte Bild");
    old.close();
    HDRMainWindow& w = *window;
    Input::ModalAnswers& answers = *this->answers;
    answers.chooseFile(original);
    press(Qt::Key_L);
    ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    ASSERT_NO_FATAL_FAILURE(choosePreset(1));
    ASSERT_TRUE(markedUnsaved());
    const QSize result = CPostProcessing::GetBufferSize();

    const auto disarm = qScopeGuard([] { MP_SetAllocationFailureAfter(-1); });
    // The crop window with its left edge pulled in, the name typed, and yes
    // to replacing the file: the machine has no memory left by then.
    answers.act([](QWidget* modal) {
        auto* crop = qobject_cast<CCropWindow*>(modal);
        if (!crop)
            return false;
        QCoreApplication::processEvents();
        AppTest::pullInTheLeftCropEdge(*crop);
        Input::click(crop->BottomControls()->AcceptButton(CCropWindow::eMODE_RESULT_IMAGE));
        return true;
    });
    answers.act([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        QCoreApplication::processEvents();
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        name->selectAll();
        Input::type(dialog, QStringLiteral("Ausschnitt"));
        // After this answer has returned: the dialog's own question about
        // replacing the file is answered by the next one.
        QTimer::singleShot(0, name, [name] { Input::key(name, Qt::Key_Return); });
        return true;
    });
    int replaced = 0;
    answers.act([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) {
                ++replaced;
                MP_SetAllocationFailureAfter(0);
                Input::click(b);
                return true;
            }
        return false;
    });
    press(Qt::Key_E);
    MP_SetAllocationFailureAfter(-1);
    ASSERT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
    answers.Clear();
    EXPECT_EQ(replaced, 1) << answers.Seen().join("; ").toStdString();
    ASSERT_EQ(errors.size(), 1) << errors.join("; ").toStdString();
    EXPECT_TRUE(errors[0].contains(target)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.")))
        << errors[0].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("das alte Bild"));
    old.close();
    EXPECT_EQ(QDir::home().entryList({"Ausschnitt*", ".Ausschnitt*"}, QDir::Files | QDir::Hidden),
              QStringList{"Ausschnitt.jpg"});
    EXPECT_TRUE(markedUnsaved()) << w.windowTitle().toStdString();
    ASSERT_NE(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), result);
}

TEST_F(ReplaceWorkTest, AStackedResultGetsTheChosenTypeAndAFailedWriteAsksAgain)
{
    // The run's working folder goes into a temporary folder of the test.
    const TestSupport::TemporaryTmpDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString frame = QDir::home().filePath("bias1.tif");
    QProcess convert;
    convert.start(QStringLiteral("convert"), {"-size", "64x48", "gradient:gray20-gray70", "-depth", "16", frame});
    convert.waitForFinished(60000);
    ASSERT_TRUE(QFileInfo(frame).isFile()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    Input::ModalAnswers& answers = *this->answers;
    answers.clickButton(QStringLiteral("Biasframes"));
    answers.chooseFile(frame);
    // A place nothing can be written to: the dialog comes back with the
    // result kept, and a name without an extension gets the chosen type's.
    answers.chooseFile(QStringLiteral("/sys/Mittel.tiff"));
    const QString typed = QDir::home().filePath("Mittel");
    answers.chooseFile(typed);
    answers.clickButton(QStringLiteral("Nein"));
    w.stackImagesAct->trigger();
    EXPECT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
    answers.Clear();
    EXPECT_FALSE(QFileInfo::exists(typed));
    EXPECT_EQ(identify(typed + ".tiff").toStdString(), "TIFF 16 64 48");
}

namespace {

// Which docks show, by name: what a load switches.
QMap<QString, bool> shownDocks(const QWidget& window)
{
    QMap<QString, bool> shown;
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
        shown[dock->objectName() + "/" + dock->windowTitle()] = dock->isVisible();
    return shown;
}

} // namespace

TEST_F(ReplaceWorkTest, ACancelledLoadingOptionsWindowKeepsTheWorkAsItWas)
{
    const QString first = copyOfPhoto("Hafen.jpg");
    const QString second = copyOfPhoto("Markt.jpg");
    ASSERT_FALSE(first.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    // As the engine's start-up leaves it: the options window may show on loading.
    MP_UI_SetRawDevOnLoadMode(1);
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    Input::ModalAnswers& answers = *this->answers;
    const auto optionsWindow = [&w](QWidget* modal) {
        return modal == static_cast<QWidget*>(w.m_pRAWDevelopmentWindow) ? w.m_pRAWDevelopmentWindow : nullptr;
    };
    // The options window left without confirming, by Escape or by its
    // close button (a close request, as the title bar's button sends it).
    const auto leaveOptions = [&](bool escape) {
        answers.act([&, escape](QWidget* modal) {
            HDRRAWDevelopmentWindow* raw = optionsWindow(modal);
            if (!raw)
                return false;
            if (escape)
                Input::key(raw, Qt::Key_Escape);
            else
                raw->close();
            return true;
        });
    };
    const auto confirmOptions = [&] {
        answers.act([&](QWidget* modal) {
            HDRRAWDevelopmentWindow* raw = optionsWindow(modal);
            if (!raw)
                return false;
            Input::click(raw->m_pContinueButton);
            return true;
        });
    };

    // "Fenster immer anzeigen" ticked in the options window of the menu.
    answers.act([&](QWidget* modal) {
        HDRRAWDevelopmentWindow* raw = optionsWindow(modal);
        if (!raw)
            return false;
        if (!raw->m_pShowAgainCheckBox->isChecked())
            Input::click(raw->m_pShowAgainCheckBox, QPoint(6, raw->m_pShowAgainCheckBox->height() / 2));
        EXPECT_TRUE(raw->m_pShowAgainCheckBox->isChecked());
        Input::click(raw->m_pContinueButton);
        return true;
    });
    w.rawDevelopmentAct->trigger();
    ASSERT_TRUE(answers.Done());

    // No work yet: a cancel opens nothing and says nothing; the next open
    // works as ever.
    const QMap<QString, bool> startDocks = shownDocks(w);
    answers.chooseFile(first);
    leaveOptions(true);
    press(Qt::Key_L);
    ASSERT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    EXPECT_EQ(shownDocks(w), startDocks);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    answers.chooseFile(first);
    confirmOptions();
    press(Qt::Key_L);
    ASSERT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    ASSERT_NO_FATAL_FAILURE(choosePreset(1));

    // The next picture: the question, the file, then the window left
    // without confirming: the edited picture stays on screen, unsaved.
    CExposureSeries* series = w.m_pExposureSeries;
    CPostProcessing* chain = w.m_pCurrentPostProcessing;
    const QMap<QString, bool> workDocks = shownDocks(w);
    ASSERT_TRUE(markedUnsaved());
    // Also when a later start hands over this very picture with another
    // one: nothing was opened, so nothing is said to be.
    const struct
    {
        const char* what;
        bool escape;
        bool handedOver;
    } ways[] = {{"Escape", true, false}, {"close button", false, false}, {"handed over", true, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        answers.clickButton(QStringLiteral("Nein"));
        leaveOptions(way.escape);
        if (way.handedOver) {
            w.receiveMessage("-rawdevelopment " + first + "\n" + second);
        } else {
            answers.chooseFile(second);
            press(Qt::Key_L);
        }
        EXPECT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
        answers.Clear();
        ASSERT_EQ(w.m_pExposureSeries, series);
        // The docks that read the picture through the series' global see it
        // too, not the series the cancelled load had begun.
        EXPECT_EQ(g_pExposureSeries, series);
        EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, first);
        EXPECT_EQ(w.m_pCurrentPostProcessing, chain);
        EXPECT_TRUE(markedUnsaved());
        EXPECT_TRUE(w.saveProjectAct->isEnabled());
        EXPECT_EQ(shownDocks(w), workDocks);
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    }
}

// Opening a project over edited work: "Nein" to the save question, then
// Cancel in the file dialog, or "Abbrechen", which shows no dialog: the
// work stays as it was, each time.
TEST_F(ReplaceWorkTest, ACancelOnTheWayToAProjectKeepsTheWorkAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(openAndEdit(copyOfPhoto("Hafen.jpg")));
    HDRMainWindow& w = *window;
    Input::ModalAnswers& answers = *this->answers;
    ASSERT_TRUE(markedUnsaved());
    CExposureSeries* series = w.m_pExposureSeries;
    CPostProcessing* chain = w.m_pCurrentPostProcessing;
    const QString title = w.windowTitle();
    const QMap<QString, bool> docks = shownDocks(w);
    const qint32 opens = w.Statistic()->Value("m_iProjectsLoaded");

    const struct
    {
        const char* answer;
        bool dialog;
    } ways[] = {{"Nein", true}, {"Abbrechen", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.answer);
        const qsizetype from = answers.Seen().size();
        answers.clickButton(QString::fromLatin1(way.answer));
        answers.chooseFile(QString()); // Escape in the dialog
        press(Qt::Key_O);
        EXPECT_NE(seenAt(from, kQuestion), -1) << answers.Seen().join("; ").toStdString();
        EXPECT_EQ(seenAt(from, QStringLiteral("file dialog Projekt laden")) > seenAt(from, kQuestion), way.dialog)
            << answers.Seen().join("; ").toStdString();
        answers.Clear();
        EXPECT_EQ(w.m_pExposureSeries, series);
        EXPECT_EQ(g_pExposureSeries, series);
        EXPECT_EQ(w.m_pCurrentPostProcessing, chain);
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_TRUE(w.saveProjectAct->isEnabled());
        EXPECT_EQ(shownDocks(w), docks);
    }
    // The cancelled dialog counts as an attempt to open all the same.
    EXPECT_EQ(w.Statistic()->Value("m_iProjectsLoaded"), opens + 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// A saved project whose file was cut short, opened with Ctrl+O over edited
// work: it lacks what every project holds, is said to be damaged, and the
// work on screen stays, with its picture, chain, unsaved mark and title.
TEST_F(ReplaceWorkTest, AProjectFileCutShortIsReportedAndTheWorkStays)
{
    const QString photo = copyOfPhoto("Hafen.jpg");
    const QString project = QDir::home().filePath("work.colorLumetra");
    ASSERT_NO_FATAL_FAILURE(editAndSaveAs(photo, project));
    HDRMainWindow& w = *window;
    Input::ModalAnswers& answers = *this->answers;
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    ASSERT_GT(saved.size(), 1000);
    ASSERT_NO_FATAL_FAILURE(choosePreset(2));
    ASSERT_TRUE(markedUnsaved());
    CExposureSeries* series = w.m_pExposureSeries;
    CPostProcessing* chain = w.m_pCurrentPostProcessing;
    const QString title = w.windowTitle();

    for (const int length : {1000, 100, 0}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(saved.left(length));
        file.close();
        QStringList told;
        answers.clickButton(QStringLiteral("Nein"));
        answers.chooseFile(project);
        recordMessageBox(told);
        press(Qt::Key_O);
        EXPECT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
        answers.Clear();
        EXPECT_EQ(told, QStringList{"Warnung|Projektdateien unvollständig."});
        ASSERT_EQ(w.m_pExposureSeries, series);
        EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, photo);
        EXPECT_EQ(w.m_pCurrentPostProcessing, chain);
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_TRUE(w.saveProjectAct->isEnabled());
        EXPECT_EQ(w.Project().m_strProjectFile, project);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// Projects that older writers of the program saved lack the sections their
// writer did not have yet: no "Filter" before the presets dock had category
// buttons, no "ExposureDock" before that dock kept its preset; the sibling
// program's projects have none of the fusion docks' sections. Each opens
// with Ctrl+O over other work, with the picture and the chain it was saved
// with, under its own name (the sibling's as a colour project).
TEST_F(ReplaceWorkTest, AProjectOfAnOlderWriterOrTheSiblingProgramOpensWithItsPicture)
{
    const QString photo = copyOfPhoto("Hafen.jpg");
    const QString other = copyOfPhoto("Markt.jpg");
    const QString saved = QDir::home().filePath("work.colorLumetra");
    ASSERT_NO_FATAL_FAILURE(editAndSaveAs(photo, saved));
    HDRMainWindow& w = *window;
    Input::ModalAnswers& answers = *this->answers;
    const QByteArray picture = pictureOf(w.m_pExposureSeries->m_pMaster);
    const QString chain = w.m_pCurrentPostProcessing->m_strDisplayName;

    const struct
    {
        const char* name;
        QStringList missing;
        const char* openedAs;
    } cases[] = {
        {"before-categories.colorLumetra", {"Filter"}, "before-categories.colorLumetra"},
        {"before-exposure-preset.colorLumetra", {"ExposureDock"}, "before-exposure-preset.colorLumetra"},
        {"sibling.photoLumetra", {"ExposureDock", "OperatorDock", "Filter"}, "sibling.colorLumetra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = QDir::home().filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QFile::copy(saved, project));
        ASSERT_TRUE(CFolderOperations::copyDir(CProjectManager::DataFolder(saved), CProjectManager::DataFolder(project),
                                               true));
        {
            // As its writer wrote it: without the names of the sections a
            // save writes now, which no older writer recorded.
            QSettings ini(project, QSettings::IniFormat);
            ini.remove(QStringLiteral("Sections"));
            for (const QString& section : c.missing)
                ini.remove(section);
        }
        // Other work on screen first, so that what opens is the project's.
        answers.chooseFile(other);
        press(Qt::Key_L);
        ASSERT_TRUE(answers.Done()) << answers.Seen().join("; ").toStdString();
        ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        ASSERT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, other);

        QStringList told;
        answers.chooseFile(project);
        recordMessageBox(told);
        press(Qt::Key_O);
        answers.Clear();
        EXPECT_EQ(told.join("; ").toStdString(), "");
        EXPECT_EQ(w.Project().m_strProjectFile.toStdString(),
                  QDir::home().filePath(QString::fromLatin1(c.openedAs)).toStdString());
        ASSERT_NE(w.m_pExposureSeries, nullptr);
        const CExposure* opened = w.m_pExposureSeries->m_pMaster;
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->m_strFilePath.toStdString(), photo.toStdString());
        EXPECT_TRUE(pictureOf(opened) == picture) << "the picture it was saved with";
        ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
        EXPECT_EQ(w.m_pCurrentPostProcessing->m_strDisplayName.toStdString(), chain.toStdString());
        EXPECT_FALSE(markedUnsaved());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
