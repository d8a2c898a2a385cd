// Opening pictures through the main window as the loading options and the
// exposure dock say: the loading options' alignment and optimisation run on
// the loaded picture, whose preview is the picture scaled down; the dock's
// weight preset weighs the picture; the open dialogs start in their options
// folders; the filter-mode refusals say what is refused; the save dialog
// proposes the picture's name.
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpreviewlabel.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

#include "GUI_ComboBox.h"
#include "GUI_SpinBox.h"
#include "MP_calc.h"
#include "MP_lumstat.h"
#include "MP_zoom.h"

#include "modal_script_support.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Key presses as the keyboard gives them to the widget.
void key(QWidget* w, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        key(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : (c == '-' ? Qt::Key_Minus : Qt::Key_unknown), QString(c));
}

void click(QWidget* w, QPoint at)
{
    AppTest::sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    AppTest::sendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

struct SDialogCall
{
    QString title, folder;
    bool filterPreselected = false;
    QString filter;
};

struct SRecordingDialogs : HDRMainWindow::ILoadDialogs
{
    QString OpenFile(const QString& title, const QString& folder, const QString&, QString* filter) override
    {
        calls.append({title, folder, filter != nullptr, filter ? *filter : QString()});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList OpenFiles(const QString& title, const QString& folder, const QString&, QString* filter) override
    {
        calls.append({title, folder, filter != nullptr, filter ? *filter : QString()});
        return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
    }
    QVector<SDialogCall> calls;
    QStringList answers;
};

class LoadingTest : public AppTest::WindowTest
{
protected:
    // The kernels need the engine's tables, which only the program's start
    // otherwise builds.
    static void SetUpTestSuite() { MP_UI_Init("", QThread::idealThreadCount()); }
    void TearDown() override
    {
        HDRMainWindow::s_pLoadDialogs = nullptr;
        CCropWindow::s_RunHook = nullptr;
        WindowTest::TearDown();
    }
    // A real phone photo at the given size, in the home folder.
    QString photo(const QString& name, const QString& size)
    {
        const QString source = AppTest::photoPath();
        if (source.isEmpty())
            return QString();
        const QString path = QDir::home().filePath(name);
        return QProcess::execute("convert", {source, "-resize", size + "!", path}) == 0 ? path : QString();
    }
    // Opens the loading options window from the menu, as the user does,
    // lets `choose` click in it and confirms it.
    void chooseLoadingOptions(const std::function<void(HDRRAWDevelopmentWindow*)>& choose)
    {
        HDRRAWDevelopmentWindow* raw = window->m_pRAWDevelopmentWindow;
        QTimer::singleShot(0, raw, [raw, choose] {
            choose(raw);
            click(raw->m_pContinueButton, raw->m_pContinueButton->rect().center());
        });
        window->rawDevelopmentAct->trigger();
    }
    // Ticks a group box (by its title's check box, with the keyboard) or a
    // check box when it is not ticked yet.
    static void tick(QGroupBox* box)
    {
        if (!box->isChecked())
            key(box, Qt::Key_Space, QStringLiteral(" "));
    }
    static void tick(QCheckBox* box)
    {
        if (!box->isChecked())
            click(box, QPoint(6, box->height() / 2));
    }
    CExposure* picture() const
    {
        return window->m_pExposureSeries && !window->m_pExposureSeries->m_vecExposures.isEmpty()
                   ? window->m_pExposureSeries->m_vecExposures[0]
                   : nullptr;
    }
};

} // namespace

// With the loading options' alignment and latitude optimisation ticked the
// preview is made by the alignment: it is the picture scaled down, never
// unfilled. On the one loaded picture of a series the alignment has nothing
// to move and the latitude optimisation (which spreads more than two
// pictures) nothing to spread: the picture is the one loaded without them.
TEST_F(LoadingTest, LoadingOptionsAlignAndOptimiseAndThePreviewIsThePictureScaledDown)
{
    const QString path = photo("scene.jpg", "1600x1200");
    if (path.isEmpty())
        GTEST_SKIP() << "needs a photo and ImageMagick";
    window->loadImage(path);
    ASSERT_NE(picture(), nullptr) << errors.join("; ").toStdString();
    const size_t values = static_cast<size_t>(picture()->m_iWidth) * picture()->m_iHeight * 3;
    const std::vector<unsigned short> plain(picture()->m_pBuffer, picture()->m_pBuffer + values);

    chooseLoadingOptions([this](HDRRAWDevelopmentWindow* raw) {
        tick(raw->m_pAlignmentGroupBox);
        tick(raw->m_pAlignmentDisplacementCheckBox);
        tick(raw->m_pAlignmentRotateCheckBox);
        tick(raw->m_pOptimizeGroupBox);
        tick(raw->m_pOptimizeExposureCheckBox);
    });
    ASSERT_TRUE(window->m_pRAWDevelopmentWindow->m_bConfirmed);
    window->loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    const SRawLoadingOptions& used = ModelSettings().m_Raw;
    ASSERT_TRUE(used.AnyAlignmentStep() && used.m_bOptimizeGroup && used.m_bOptimizeExposure);

    const CExposure* p = picture();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(values, static_cast<size_t>(p->m_iWidth) * p->m_iHeight * 3);
    EXPECT_EQ(std::memcmp(p->m_pBuffer, plain.data(), values * 2), 0);
    const int pw = p->m_iWidthPrev, ph = p->m_iHeightPrev;
    ASSERT_LT(pw, p->m_iWidth);
    std::vector<unsigned short> scaled(static_cast<size_t>(pw) * ph * 3);
    MP_UI_zoomPreviewPicture(p->m_pBuffer, scaled.data(), float(pw), float(ph), float(pw), float(p->m_iWidth),
                             float(p->m_iHeight), 0.0f, 0.0f, float(p->m_iWidth), float(p->m_iHeight));
    EXPECT_EQ(std::memcmp(p->m_pBufferPrev, scaled.data(), scaled.size() * 2), 0);
    // The preview shows the photo: its brightness is the picture's.
    const QImage shown = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    double sum = 0.0;
    for (int y = 0; y < shown.height(); y += 4)
        for (int x = 0; x < shown.width(); x += 4)
            sum += qGray(shown.pixel(x, y));
    const double shownMean = sum / (((shown.height() + 3) / 4) * ((shown.width() + 3) / 4)) / 255.0;
    const double pictureMean = MP_UI_GetAverageLuminance(p->m_pBuffer, float(p->m_iWidth), float(p->m_iHeight));
    EXPECT_NEAR(shownMean, pictureMean, 0.08) << "shown " << shownMean << ", picture " << pictureMean;
}

// The weight preset the exposure dock shows is the one the picture is
// weighed with: with "Luminance" a re-exposed picture gets the weight of its
// new brightness, with "equal" it keeps 0.5; a new picture starts with the
// preset the new project shows.
TEST_F(LoadingTest, TheExposureDocksWeightPresetWeighsThePicture)
{
    const QString path = photo("weights.jpg", "900x600");
    if (path.isEmpty())
        GTEST_SKIP() << "needs a photo and ImageMagick";
    window->loadImage(path);
    ASSERT_NE(picture(), nullptr);
    HDRExposureDockWidget* dock = window->m_pExposureSeriesDock;
    GUI::CComboBox* presets = dock->m_pPresetComboBox;
    ASSERT_EQ(presets->currentIndex(), 1);
    EXPECT_FLOAT_EQ(picture()->m_fGlobalWeight, 0.5f);

    const auto luminanceWeight = [this] {
        const CExposure* p = picture();
        const float l = MP_MT_GetAverageLuminanceFull(p->m_pBufferPrev, float(window->m_pExposureSeries->m_iWidthPrev),
                                                      float(window->m_pExposureSeries->m_iHeightPrev));
        return std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l)), 0.0f, 1.0f);
    };
    // The exposure value typed into the dock's field.
    const auto reExpose = [dock](int percent) {
        GUI::CSpinBox* field = dock->m_pGroupBox->m_pEVSlider->SpinBox();
        field->selectAll();
        type(field, QString::number(percent));
        key(field, Qt::Key_Return, QStringLiteral("\r"));
    };
    const struct
    {
        int preset;
        int percent;
    } steps[] = {{2, 90}, {2, -90}, {1, 20}};
    QVector<float> weights;
    for (const auto& step : steps) {
        while (presets->currentIndex() < step.preset)
            key(presets, Qt::Key_Down);
        while (presets->currentIndex() > step.preset)
            key(presets, Qt::Key_Up);
        reExpose(step.percent);
        const float expected = step.preset == 2 ? luminanceWeight() : 0.5f;
        EXPECT_NEAR(picture()->m_fGlobalWeight, expected, 0.011f) << "preset " << step.preset << ", " << step.percent;
        weights << picture()->m_fGlobalWeight;
    }
    // Two brightnesses under "Luminance", two weights.
    EXPECT_GT(std::fabs(weights[0] - weights[1]), 0.05f) << weights[0] << " " << weights[1];

    // A new project shows "equal" again, and its picture is weighed so.
    while (presets->currentIndex() < 2)
        key(presets, Qt::Key_Down);
    window->loadImage(path);
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(presets->currentIndex(), 1);
    EXPECT_FLOAT_EQ(picture()->m_fGlobalWeight, 0.5f);
}

// Each open dialog starts where its Part says: the single-image dialogs in
// the options' single-image folder, the series dialog in the series
// folder, otherwise in the folder last used; the picture dialog of the
// tools in the hand-over's source folder.
TEST_F(LoadingTest, OpenDialogsStartInTheirOptionsFolders)
{
    SRecordingDialogs dialogs;
    HDRMainWindow::s_pLoadDialogs = &dialogs;
    const QString remembered = QDir::home().filePath("last");
    const QString single = QDir::home().filePath("single");
    const QString series = QDir::home().filePath("series");
    const QString source = QDir::home().filePath("host/");
    for (const QString& f : {remembered, single, series, source})
        QDir().mkpath(f);
    const QString picture = photo("last/chosen.jpg", "640x480");
    if (picture.isEmpty())
        GTEST_SKIP() << "needs a photo and ImageMagick";
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    // Nothing remembered, no option: the pictures folder; the filter
    // remembered before is preselected; the choice's folder is remembered.
    dialogs.answers = {picture};
    window->loadImageAct->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].title, "color lumetra Einzelbild laden");
    EXPECT_TRUE(dialogs.calls[0].folder == pictures || dialogs.calls[0].folder == QDir::homePath())
        << dialogs.calls[0].folder.toStdString();
    EXPECT_TRUE(dialogs.calls[0].filterPreselected);
    EXPECT_EQ(window->pathfromFolderSettings("lastDialogPath"), remembered);

    // The user's folders in the options, typed there.
    const auto type = [this](int folder, const QString& text) {
        QLineEdit* edit = window->m_pOptionsWindow->m_pPathLineEdit[folder];
        edit->selectAll();
        for (QChar c : text)
            key(edit, Qt::Key_unknown, QString(c));
        key(edit, Qt::Key_Return, QStringLiteral("\r"));
    };
    type(HDROptionsWindow::PATH_SINGLE, single);
    type(HDROptionsWindow::PATH_SERIES, series);
    ASSERT_EQ(window->m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SINGLE), single);

    dialogs.calls.clear();
    window->loadImage(QString());
    window->loadExposureLatitude({});
    EXPECT_EQ(window->ImageFilesDialog(), QStringList());
    dialogs.answers = {picture};
    EXPECT_EQ(window->ImageFilesDialogSRTrainImages(), QStringList{picture});
    ASSERT_EQ(dialogs.calls.size(), 4);
    EXPECT_EQ(dialogs.calls[0].folder, single);
    EXPECT_EQ(dialogs.calls[1].title, "Bildsequenz laden");
    EXPECT_EQ(dialogs.calls[1].folder, series);
    EXPECT_EQ(dialogs.calls[2].title, "Bilder auswählen");
    EXPECT_EQ(dialogs.calls[2].folder, single);
    EXPECT_FALSE(dialogs.calls[2].filterPreselected);
    EXPECT_EQ(dialogs.calls[3].folder, single);
    // With the option set nothing is remembered.
    EXPECT_EQ(window->pathfromFolderSettings("lastDialogPath"), remembered);

    // The tools' picture dialog: the hand-over's source folder first.
    dialogs.calls.clear();
    window->ImageFileDialog();
    window->m_sSourcePath = source;
    window->ImageFileDialog();
    ASSERT_EQ(dialogs.calls.size(), 2);
    EXPECT_EQ(dialogs.calls[0].title, "Bild einladen");
    EXPECT_FALSE(dialogs.calls[0].filterPreselected);
    EXPECT_EQ(dialogs.calls[0].folder, single);
    EXPECT_EQ(QDir(dialogs.calls[1].folder), QDir(source));
}

// Each refusal of filter mode names what it refuses; a kind outside the
// table shows nothing.
TEST_F(LoadingTest, FilterModeRefusalsSayWhatIsRefused)
{
    QStringList titles;
    HDRMainWindow::s_LoadErrorReport = [&](const QString& title, const QString& text) {
        titles << title;
        errors << text;
    };
    window->m_sPluginType = QStringLiteral("FILTER");
    const char* const expected[] = {
        "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
        "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
        "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
        "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
        "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den "
        "Stand-Alone-Modus.",
        "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.",
    };
    window->RotateRight();
    window->loadImageAct->trigger();
    window->batchProcessing();
    window->exposureSeriesBrowse();
    for (int kind : {4, 5, 6, -1})
        window->ShowFilterPluginModeInformation(kind);
    ASSERT_EQ(errors.size(), 6);
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(errors[kind], QString::fromUtf8(expected[kind])) << kind;
    EXPECT_EQ(titles, QStringList(6, "Info"));
}

// The save dialog proposes the picture's own name, never the picture's
// own file.
TEST_F(LoadingTest, TheSaveDialogProposesThePicturesName)
{
    const QString path = photo("Strand am Abend.jpg", "640x480");
    if (path.isEmpty())
        GTEST_SKIP() << "needs a photo and ImageMagick";
    window->loadImage(path);
    ASSERT_NE(picture(), nullptr);
    // The crop window that opens before the save is confirmed as it is.
    CCropWindow::s_RunHook = [](CCropWindow&) { return true; };
    QString proposed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        }
    });
    poll.start(20);
    window->saveResultImageAct->trigger();
    poll.stop();
    // The dialog adds the chosen type's extension to the proposed name; in
    // the picture's own folder a number keeps it from naming the picture.
    EXPECT_EQ(QFileInfo(proposed).completeBaseName(), "Strand am Abend_1") << proposed.toStdString();
}

// Three pictures selected together in the series dialog: a series holds
// one, so the first the dialog hands over is opened, and one message says
// which, which were not, and where several frames are combined.
TEST_F(LoadingTest, ThreePicturesChosenInTheDialogOpenTheFirstAndSaySo)
{
    QStringList paths;
    ASSERT_TRUE(QDir::home().mkpath("holiday"));
    for (const char* name : {"holiday/a.jpg", "holiday/b.jpg", "holiday/c.jpg"})
        paths << photo(name, "640x480");
    if (paths.contains(QString()))
        GTEST_SKIP() << "needs a photo and ImageMagick";
    window->pathToFolderSettings(paths[0], QStringLiteral("lastDialogPath"), true);
    // All three selected in the dialog's list, then "Open".
    AppTest::ModalScript script;
    script.then([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* list = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
        if (!list || !buttons || list->model()->rowCount(list->rootIndex()) < 3)
            return false;
        list->setFocus();
        AppTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        buttons->button(QDialogButtonBox::Open)->click();
        return true;
    });
    window->loadExposureLatitude({});
    EXPECT_TRUE(script.finished());
    // The first of the files as the dialog hands them over.
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    EXPECT_EQ(window->m_pExposureSeries->m_vecExposures.size(), 1);
    const QString kept = QFileInfo(window->m_pExposureSeries->m_pMaster->m_strFilePath).fileName();
    QStringList others = {"a.jpg", "b.jpg", "c.jpg"};
    ASSERT_TRUE(others.removeOne(kept)) << kept.toStdString();
    EXPECT_EQ(errors, QStringList{QString::fromUtf8("Eine Bildserie enthält ein einzelnes Bild. Geöffnet wurde: %1\n"
                                                    "Nicht geöffnet: %2\n"
                                                    "Mehrere Aufnahmen fasst „Bildsequenz stapeln...“ im Menü "
                                                    "„Datei“ zu einem Bild zusammen.")
                                      .arg(kept, others.join(", "))});
}
