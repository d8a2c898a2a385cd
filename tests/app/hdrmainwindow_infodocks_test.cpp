// The information docks in the main window: a photo loaded with the
// exposure, histogram and EXIF docks open, the exposure dock's weight
// preset kept by a project, the compare window opened from the tool bar and
// following the work stage's result (and only while a work stage shows),
// and the presets dock's scroll areas.
// With LUMETRA_SCREENSHOT set, the window is saved there while the three
// docks show the photo.
#include "comparelabel.h"
#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"

#include "GUI_ComboBox.h"
#include "exposureseries.h"
#include "gui_test_support.h"
#include "input_window_test_support.h"
#include "window_test_support.h"

#include "urlopener.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolBar>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <string>

#include <cmath>

namespace {

const char* const kPhoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

class InfoDocksWindowTest : public AppTest::WindowTest
{
protected:
    QString photo()
    {
        if (QFile::exists(QString::fromLatin1(kPhoneJpeg)))
            return QString::fromLatin1(kPhoneJpeg);
        const QString path = QDir::home().filePath("rose.jpg");
        return QProcess::execute("convert", {"rose:", "-resize", "900x600", path}) == 0 ? path : QString();
    }
};

TEST_F(InfoDocksWindowTest, PhotoWithExposureHistogramAndExifDocks)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.resize(1600, 1000);
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    w.updateDockWidgets(HDRMainWindow::DOCK_EXPOSURE);
    w.updateExposureDisplay(false, true, false);
    w.showExifAct->trigger();
    w.showHistogramAct->trigger();
    // The default layout floats the EXIF and histogram docks; docked on the
    // right, one above the other, they are part of the window beside the
    // exposure dock on the left (and of its picture).
    for (QDockWidget* dock : {static_cast<QDockWidget*>(w.m_pHistogramDock), static_cast<QDockWidget*>(w.m_pExifDock)}) {
        dock->setFloating(false);
        w.addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
    }
    QApplication::processEvents();
    EXPECT_EQ(w.dockWidgetArea(w.m_pExposureSeriesDock), Qt::LeftDockWidgetArea);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(w.m_pHistogramDock), static_cast<QDockWidget*>(w.m_pExifDock)}) {
        EXPECT_FALSE(dock->isFloating()) << dock->objectName().toStdString();
        EXPECT_EQ(dock->window(), &w) << dock->objectName().toStdString();
        EXPECT_TRUE(w.rect().contains(dock->geometry())) << dock->objectName().toStdString();
    }
    EXPECT_TRUE(w.m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(w.m_pExifDock->isVisible());
    EXPECT_TRUE(w.m_pHistogramDock->isVisible());
    EXPECT_EQ(w.m_pExposureSeriesDock->m_pGroupBox->m_pExposure, w.m_pExposureSeries->m_vecExposures.first());
    EXPECT_FALSE(w.m_pExifDock->ShownTable(1).isEmpty());
    w.updateHistogram();
    EXPECT_FALSE(w.m_pHistogramDock->m_pHistogramLabel->pixmap().isNull());

    // A changed switch redraws the dock's histogram.
    const QImage before = w.m_pHistogramDock->m_pHistogramLabel->pixmap().toImage();
    w.m_pHistogramDock->m_pLuminanceCheckBox->setChecked(false);
    EXPECT_NE(w.m_pHistogramDock->m_pHistogramLabel->pixmap().toImage(), before);

    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        w.m_pHistogramDock->m_pLuminanceCheckBox->setChecked(true);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(screenshot));
    }
}

TEST_F(InfoDocksWindowTest, PictureButtonsSwitchThePreviewBetweenPictureWeightMapAndResult)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    CExposure* first = w.m_pExposureSeries->m_vecExposures.first();
    w.updateDockWidgets(HDRMainWindow::DOCK_POSTPROCESSING);

    // The weight map, drawn by the picture, is what the result swap shows;
    // the docks return to the exposure stage.
    w.displayExposureWeightmap(first);
    EXPECT_EQ(w.m_pSelectedExposure, first);
    EXPECT_FALSE(w.m_bSelectedExposureColour);
    EXPECT_TRUE(w.m_pExposureSeriesDock->isVisible());
    const QImage weights = w.GetResultImage().toImage();
    ASSERT_FALSE(weights.isNull());
    EXPECT_EQ(weights.size(), first->CreatePixmapFromWeightmap(-1, -1).size());
    const QRgb grey = weights.pixel(weights.width() / 2, weights.height() / 2);
    EXPECT_TRUE(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
    EXPECT_EQ(w.m_pImagePreview->PictureSize(), weights.size());

    // The picture itself, then the same button again: back to the result.
    w.displayExposureColour(first);
    EXPECT_TRUE(w.m_bSelectedExposureColour);
    EXPECT_EQ(w.GetResultImage().size(), first->CreatePixmap(-1, -1).size());
    w.displayExposureColour(first);
    EXPECT_EQ(w.m_pSelectedExposure, nullptr);
    EXPECT_FALSE(w.GetResultImage().isNull());
}

TEST_F(InfoDocksWindowTest, WeightPresetRoundTripsThroughAProject)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    w.m_pExposureSeriesDock->ResetPresetToIndex(2);
    const QString project = QDir::homePath() + "/Preset.colorLumetra";
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    const QJsonObject ini = TestSupport::readIniWithPython(project);
    ASSERT_FALSE(ini.contains("error")) << ini.value("error").toString().toStdString();
    EXPECT_EQ(ini.value("ExposureDock").toObject().value("Preset").toString(), "2");

    w.m_pExposureSeriesDock->ResetPresetToIndex(1);
    const float weight = w.m_pExposureSeries->m_vecExposures.first()->m_fGlobalWeight;
    ASSERT_TRUE(w.openProject(project));
    EXPECT_EQ(w.m_pExposureSeriesDock->m_pPresetComboBox->currentIndex(), 2);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_vecExposures.first()->m_fGlobalWeight, weight);
}

} // namespace

namespace {

// The main window shown and active with a photo opened, as the docks below
// are reached.
class PhotoWindowTest : public AppTest::InputWindowTest
{
protected:
    void openPhoto()
    {
        const QString photo = AppTest::photoPath();
        ASSERT_FALSE(photo.isEmpty()) << "a phone photo or ImageMagick is needed";
        ASSERT_TRUE(Input::showActive(window.get()));
        window->loadImage(photo);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    }
};

class CompareWindowTest : public PhotoWindowTest
{
};

} // namespace

// "Compare Window" on the tool bar: once a picture is shown, a click opens
// the compare window and the next one closes it.
TEST_F(CompareWindowTest, TheToolBarButtonOpensAndClosesTheCompareWindow)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    QWidget* button = w.toolBar->widgetForAction(w.compareWindowAct);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    Input::click(button);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.m_pCompareDock->isVisible());
    ASSERT_TRUE(Input::showActive(&w));
    Input::click(button);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.m_pCompareDock->isVisible());
}

namespace {

// Lines the program writes to standard output while `act` runs.
std::string printedBy(const std::function<void()>& act)
{
    ::testing::internal::CaptureStdout();
    act();
    return ::testing::internal::GetCapturedStdout();
}

} // namespace

// The compare window redraws after each new result while a work stage
// shows, and says so on standard output.
TEST_F(CompareWindowTest, TheCompareWindowFollowsTheResultOfTheWorkStage)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    ASSERT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    Input::click(w.toolBar->widgetForAction(w.compareWindowAct));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pCompareDock->isVisible());
    const auto shown = [&] { return w.m_pCompareDock->CompareLabel()->grab().toImage(); };
    const QImage before = shown();

    const int other = w.m_pCurrentPostProcessing == tile(3)->m_pPostProcessing ? 4 : 3;
    const std::string log = printedBy([&] { choosePreset(other); });
    EXPECT_NE(log.find("m_pCompareDock->Refresh()\n"), std::string::npos) << log;
    EXPECT_NE(shown(), before);

    // The preview mode computes the result at the other size: redrawn too.
    const QImage full = shown();
    const std::string resized = printedBy([&] {
        Input::click(w.m_pImagePreview->m_pPreviewModeButton);
        QCoreApplication::processEvents();
    });
    EXPECT_NE(resized.find("m_pCompareDock->Refresh()\n"), std::string::npos) << resized;
    EXPECT_NE(shown(), full);
}

// Without a work stage the compare window has nothing to compare: back on
// the start page, where the default window layout shows it again as its
// button left it, a new style redraws it only once a photo is open.
TEST_F(CompareWindowTest, TheCompareWindowRedrawsOnlyWhileAWorkStageShows)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    Input::click(w.toolBar->widgetForAction(w.compareWindowAct));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pCompareDock->isVisible());
    answers->clickButton(QStringLiteral("Nein")); // the question whether to save, should it come
    Input::click(w.toolBar->widgetForAction(w.newProjectAct));
    QCoreApplication::processEvents();
    answers->Clear();
    ASSERT_EQ(w.m_pExposureSeries, nullptr) << "not on the start page";
    ASSERT_TRUE(Input::showActive(&w));
    ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.viewMenu->menuAction(), w.restoreDefaultWindowStateAct}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pCompareDock->isVisible());
    ASSERT_FALSE(w.m_pHDROperatorDock->isVisible());
    ASSERT_FALSE(w.m_pPostProcessingDockWidget->isVisible());

    // Each time a style the window does not show yet, from the View menu.
    int style = 0;
    const auto chooseAStyle = [&] {
        while (w.styleSheetAct[style]->isChecked())
            ++style;
        ASSERT_TRUE(Input::showActive(&w));
        ASSERT_TRUE(Input::chooseFromMenuBar(
            w.menuBar(), {w.viewMenu->menuAction(), w.styleMenu->menuAction(), w.styleSheetAct[style]}));
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.styleSheetAct[style]->isChecked());
    };
    const std::string idle = printedBy(chooseAStyle);
    EXPECT_EQ(idle.find("m_pCompareDock->Refresh()"), std::string::npos) << idle;

    ASSERT_NO_FATAL_FAILURE(openPhoto());
    ASSERT_TRUE(w.m_pCompareDock->isVisible());
    const std::string working = printedBy(chooseAStyle);
    EXPECT_NE(working.find("m_pCompareDock->Refresh()\n"), std::string::npos) << working;
}

namespace {

class PresetsDockAreasTest : public PhotoWindowTest
{
};

} // namespace

// The presets dock on a photo: its own area around the title and the tiles
// never scrolls and lets the dock's background through; the tiles scroll in
// their own area, whose scroll bars open no menu on a right click.
TEST_F(PresetsDockAreasTest, OnlyTheTilesScrollAndTheirScrollBarsHaveNoMenu)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    HDRPresetsDockWidget* dock = w.m_pPresetsDockWidget;
    ASSERT_TRUE(dock->isVisible());

    auto* own = qobject_cast<QScrollArea*>(dock->widget());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(own->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(own->verticalScrollBar()->isVisible());
    const QString sheet = own->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #")))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("STYLE_"))) << sheet.toStdString();

    QScrollArea* tiles = nullptr;
    for (QWidget* p = tile(0)->parentWidget(); p && !tiles; p = p->parentWidget())
        tiles = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(tiles, own);
    QScrollBar* bar = tiles->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QStringList menus;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&menus] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                menus << a->text();
            menu->close();
        }
    });
    watch.start(20);
    Input::rightClick(bar, bar->rect().center());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(menus.isEmpty()) << menus.join(QLatin1Char('|')).toStdString();
    // The horizontal bar never shows; it has no menu either, should it come.
    EXPECT_FALSE(tiles->horizontalScrollBar()->isVisible());
    EXPECT_EQ(tiles->horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
}

namespace {

class MapButtonTest : public AppTest::OpenerWindowTest
{
};

QString exiftoolNumber(const QString& path, const char* tag)
{
    QProcess p;
    p.start("exiftool", {"-n", "-s3", QString::fromLatin1(tag), path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The docks that read the current picture through the series' global find
// the picture on screen after every later open: a second photo replacing
// the first, and a file that passes the check but gives no picture, which
// leaves the photo before it. The EXIF dock's map button is there and opens
// the position of the photo shown.
TEST_F(MapButtonTest, TheMapFollowsThePictureOnScreenAfterEveryLaterOpen)
{
    const QString located = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg");
    if (!QFile::exists(located))
        GTEST_SKIP() << "forensics-samples-files is not installed";
    const double latitude = exiftoolNumber(located, "-GPSLatitude").toDouble();
    ASSERT_NE(latitude, 0.0) << "exiftool is needed";
    const QString first = QDir::home().filePath(QStringLiteral("first.jpg"));
    ASSERT_EQ(QProcess::execute("convert", {"rose:", "-resize", "900x600!", first}), 0);
    // A JPEG's signature in front of bytes that are no picture.
    const QString damaged = QDir::home().filePath(QStringLiteral("damaged.jpg"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(4096, 'x'));
    }
    QStringList errors;
    HDRMainWindow::s_LoadErrorReport = [&](const QString&, const QString& text) { errors << text; };
    HDRMainWindow& w = *window;
    const auto mapOpensAtTheLocatedPhoto = [&](const char* after) {
        SCOPED_TRACE(after);
        if (!w.m_pExifDock->isVisible())
            ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.viewMenu->menuAction(), w.showExifAct}));
        QCoreApplication::processEvents();
        QPushButton* button = w.m_pExifDock->m_pGPSButton;
        ASSERT_TRUE(button->isVisible()) << "no map button";
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(button, 0, 0);
                break;
            }
        QCoreApplication::processEvents();
        opener.m_Opened.clear();
        Input::click(button);
        ASSERT_EQ(opener.m_Opened.size(), 1);
        const QRegularExpressionMatch at = QRegularExpression("#map=17/(-?[0-9.]+)/").match(opener.m_Opened.first());
        ASSERT_TRUE(at.hasMatch()) << opener.m_Opened.first().toStdString();
        EXPECT_NEAR(at.captured(1).toDouble(), latitude, 1e-5);
    };
    answers->chooseFile(first);
    press(Qt::Key_L);
    ASSERT_TRUE(answers->Done());
    answers->chooseFile(located);
    press(Qt::Key_L);
    ASSERT_TRUE(answers->Done());
    ASSERT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, located);
    mapOpensAtTheLocatedPhoto("a second photo opened");
    answers->chooseFile(damaged);
    press(Qt::Key_L);
    ASSERT_TRUE(answers->Done());
    EXPECT_EQ(errors.size(), 1) << errors.join(" | ").toStdString();
    ASSERT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, located);
    mapOpensAtTheLocatedPhoto("a file that gave no picture");
    HDRMainWindow::s_LoadErrorReport = nullptr;
}

// A phone photo with a position, opened with Ctrl+L; the EXIF dock from
// View > Exif and its map button clicked, with the diagnostic output on as
// the program starts with it: the map opens at the position, and nothing the
// program prints on the way holds the position.
TEST_F(MapButtonTest, TheMapOpensAtThePositionAndTheLogNamesOnlyThePage)
{
    const QString photo = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg");
    if (!QFile::exists(photo))
        GTEST_SKIP() << "forensics-samples-files is not installed";
    const double latitude = exiftoolNumber(photo, "-GPSLatitude").toDouble();
    const double longitude = exiftoolNumber(photo, "-GPSLongitude").toDouble();
    ASSERT_NE(latitude, 0.0) << "exiftool is needed";
    HDRMainWindow& w = *window;
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    answers->chooseFile(photo);
    press(Qt::Key_L);
    const bool chosen = Input::chooseFromMenuBar(w.menuBar(), {w.viewMenu->menuAction(), w.showExifAct});
    QCoreApplication::processEvents();
    const bool shown = w.m_pExifDock->isVisible() && w.m_pExifDock->m_pGPSButton->isVisible();
    if (shown) {
        // The button stands below the sections: scrolled into view first.
        QPushButton* button = w.m_pExifDock->m_pGPSButton;
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(button, 0, 0);
                break;
            }
        QCoreApplication::processEvents();
        Input::click(button);
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(shown) << "the EXIF dock with its map button";

    ASSERT_EQ(opener.m_Opened.size(), 1);
    const QRegularExpressionMatch at =
        QRegularExpression("#map=17/(-?[0-9.]+)/(-?[0-9.]+)$").match(opener.m_Opened.first());
    ASSERT_TRUE(at.hasMatch()) << opener.m_Opened.first().toStdString();
    EXPECT_NEAR(at.captured(1).toDouble(), latitude, 1e-5);
    EXPECT_NEAR(at.captured(2).toDouble(), longitude, 1e-5);
    EXPECT_NE(printed.find(std::string("OpenURL: ") + HDRExifDockwidget::kDefaultMapBaseAddress + "\n"), std::string::npos)
        << "the page the map opened";
    EXPECT_EQ(printed.find("#map="), std::string::npos);
    for (const double degrees : {latitude, longitude})
        EXPECT_EQ(printed.find(QString::number(std::fabs(degrees), 'f', 3).toStdString()), std::string::npos)
            << degrees << " in\n" << printed;
}
