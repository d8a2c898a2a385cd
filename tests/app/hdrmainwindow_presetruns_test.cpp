// The presets dock's long runs in the real main window on a photo: the
// theme buttons, the gallery page, the preset browser through the variant
// browser and the combine window. With LUMETRA_SCREENSHOT_DIR set, the variant browser with
// twelve presets and the combine window are saved there as
// "variant-browser.png" and "preset-combine.png". With LUMETRA_FIGURES set,
// the figures test times the preset browser over every preset on a 24 MP
// photo, a gallery run and the variant browser's frame at 512 variants.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "urlopener.h"
#include "userfolders.h"

#include "GUI_AppServices.h"
#include "MP_settings.h"

#include "app_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

// Runs `act` once the modal window shows: the runs before it process events
// (progress windows), so a plain zero timer could fire while it is hidden.
void whenShown(QWidget* w, std::function<void()> act)
{
    auto* poll = new QTimer(w);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll, act] {
        if (!w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(50);
}

class PresetRunsTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        GUI::SetOptionsServices(&m_NoQuestions);
        Platform::SetUrlOpener(&opener);
        oldFolder = HDRPresetsDockWidget::s_FolderDialog;
        HDRPresetsDockWidget::s_FolderDialog = [this](QWidget*, const QString&, const QString&) { return chosen; };
    }
    void TearDown() override
    {
        HDRPresetsDockWidget::s_FolderDialog = oldFolder;
        Platform::SetUrlOpener(nullptr);
        GUI::SetOptionsServices(nullptr);
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // Copies of shipped presets as the user's own presets, as saving a
    // preset under the user's category writes them.
    void addUserCopies(int count)
    {
        ASSERT_TRUE(QDir().mkpath(Platform::userDataFolder()));
        const QStringList shipped =
            HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder());
        ASSERT_FALSE(shipped.isEmpty());
        for (int i = 0; i < count; ++i) {
            const QString copy =
                Platform::userDataFolder() + QStringLiteral("colorpp_vu_%1.ini").arg(i + 1, 6, 10, QLatin1Char('0'));
            ASSERT_TRUE(QFile::copy(shipped[i % shipped.size()], copy));
            QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
            QSettings ini(copy, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Category"), QStringLiteral("user"));
        }
    }
    // The category buttons' captions read "name: count".
    static int shownCount(const _QPushButton* button)
    {
        const QString prefix = button->m_strCategoryName + QStringLiteral(": ");
        return button->text().startsWith(prefix) ? button->text().mid(prefix.size()).toInt() : 0;
    }
    static void click(QWidget* button)
    {
        const QPoint at = button->rect().center();
        AppTest::sendMouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton);
        AppTest::sendMouse(button, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static QList<HDRPresetGroupBox*> shownTiles(HDRPresetsDockWidget* dock)
    {
        QList<HDRPresetGroupBox*> tiles;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (HDRPresetGroupBox* tile = dock->GetPresetGroupBox(static_cast<unsigned>(i)); tile->m_bVisible)
                tiles << tile;
        return tiles;
    }
    void open(const QString& photo)
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        // The window registers its options dialog's switch; these runs ask
        // nothing.
        GUI::SetOptionsServices(&m_NoQuestions);
        window->resize(1500, 950);
        window->show();
        window->loadImage(photo);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        ASSERT_NE(window->m_pExposureSeries, nullptr);
    }
    static void save(QWidget* w, const QString& name)
    {
        const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QPixmap shot = w->screen() ? w->screen()->grabWindow(w->winId()) : w->grab();
        EXPECT_TRUE((shot.isNull() ? w->grab() : shot).save(QDir(folder).filePath(name)));
    }
    QStringList galleryFiles() const
    {
        QStringList files;
        QDirIterator it(chosen, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    NoQuestions m_NoQuestions;
    Platform::RecordingUrlOpener opener;
    QString chosen;
    std::function<QString(QWidget*, const QString&, const QString&)> oldFolder;
};

// The gallery through the main window: the untouched picture and one image
// per shown preset at the size of the buffers shown, the camera named on the
// page, the preset selected before selected again.
TEST_F(PresetRunsTest, GalleryOfEveryShownPresetOnAPhoto)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    open(photo);
    HDRPresetsDockWidget* dock = window->m_pPresetsDockWidget;
    HDRPresetGroupBox* second = dock->GetPresetGroupBox(1);
    QMetaObject::invokeMethod(second, "labelClicked");
    ASSERT_EQ(window->m_pCurrentPostProcessing, second->m_pPostProcessing);
    chosen = home() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(chosen));
    int shown = 0;
    for (int i = 0; i < dock->PresetCount(); ++i)
        shown += dock->GetPresetGroupBox(static_cast<unsigned>(i))->m_bVisible ? 1 : 0;

    dock->galleryButtonClicked();

    const QStringList files = galleryFiles();
    ASSERT_EQ(files.size(), shown + 1);
    const CExposureSeries* s = window->m_pExposureSeries;
    const bool preview = COptions::getInstance().m_bPreviewMode && s->m_pBufferPrev;
    const QString size = preview ? QStringLiteral("%1 %2").arg(s->m_iWidthPrev).arg(s->m_iHeightPrev)
                                 : QStringLiteral("%1 %2").arg(s->m_iWidth).arg(s->m_iHeight);
    QStringList sums;
    for (const QString& f : files) {
        QProcess im;
        im.start("identify", {"-format", "%m %w %h %#", f});
        ASSERT_TRUE(im.waitForFinished(30000));
        const QStringList read = QString::fromUtf8(im.readAllStandardOutput()).split(' ');
        ASSERT_EQ(read.size(), 4) << f.toStdString();
        EXPECT_EQ(read[0], "JPEG");
        EXPECT_EQ(read[1] + " " + read[2], size) << f.toStdString();
        sums << read[3];
    }
    // The presets change the picture: no two results are the same file.
    sums.removeDuplicates();
    EXPECT_EQ(sums.size(), files.size());
    ASSERT_EQ(opener.m_Opened.size(), 1);
    QFile page(QUrl(opener.m_Opened[0]).toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const QString model = s->m_pMaster ? s->m_pMaster->m_strCameraModel : QString();
    if (model.size() > 1) {
        EXPECT_TRUE(html.contains(model.toHtmlEscaped())) << model.toStdString();
    }
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), second);
    EXPECT_EQ(window->m_pCurrentPostProcessing, second->m_pPostProcessing);
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
}

// Every theme button of the dock holds at least four shipped presets: it is
// enabled, shows its count, and a click on it shows exactly that many tiles,
// all of its theme. The preset applied at the start is a natural look.
TEST_F(PresetRunsTest, EveryThemeButtonShowsAtLeastFourPresetsOfItsTheme)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    open(photo);
    HDRPresetsDockWidget* dock = window->m_pPresetsDockWidget;
    ASSERT_EQ(window->m_pCurrentPostProcessing, dock->GetPresetGroupBox(0)->m_pPostProcessing);
    EXPECT_EQ(window->m_pCurrentPostProcessing->m_strCategory, QStringLiteral("natural"));
    dock->raise();

    QStringList themes;
    for (int i = 2; i < dock->FavouritesButtonIndex(); ++i) {
        _QPushButton* button = dock->FilterButton(i);
        ASSERT_NE(button, nullptr);
        const QString key = button->m_strCategoryKey;
        SCOPED_TRACE(key.toStdString());
        themes << key;
        EXPECT_TRUE(button->isEnabled());
        const int count = shownCount(button);
        EXPECT_GE(count, 4) << button->text().toStdString();
        click(button);
        EXPECT_TRUE(button->isChecked());
        const QList<HDRPresetGroupBox*> tiles = shownTiles(dock);
        EXPECT_EQ(tiles.size(), count);
        for (HDRPresetGroupBox* tile : tiles)
            EXPECT_EQ(tile->m_pPostProcessing->m_strCategory, key) << tile->title().toStdString();
        ASSERT_FALSE(tiles.isEmpty());
        EXPECT_EQ(window->m_pCurrentPostProcessing, tiles.first()->m_pPostProcessing) << "the theme's first look applied";
    }
    EXPECT_EQ(themes, (QStringList{"natural", "surreal", "landscape", "architecture", "portrait", "artistic", "painting",
                                   "fotostyle", "lightfx", "kirlian"}));
    click(dock->FilterButton(0));
    EXPECT_EQ(shownTiles(dock).size(), dock->PresetCount());
    EXPECT_EQ(shownCount(dock->FilterButton(0)), dock->PresetCount());
}

// The preset browser shows the twelve presets of the dock's user category in
// the variant browser; the pick is applied to the picture.
TEST_F(PresetRunsTest, PresetBrowserWithTwelvePresetsAppliesThePick)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    const int shipped = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder()).size();
    addUserCopies(12);
    open(photo);
    HDRPresetsDockWidget* dock = window->m_pPresetsDockWidget;
    ASSERT_EQ(dock->PresetCount(), shipped + 12);
    click(dock->FilterButton(1));
    ASSERT_EQ(shownTiles(dock).size(), 12);
    HDRAlgorithmBrowser* browser = window->m_pAlgorithmBrowser;
    ASSERT_NE(browser, nullptr);
    int seen = -1;
    whenShown(browser, [&] {
        // Let the grid grow in before it is pictured.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        seen = browser->m_iImageAmount;
        save(browser, QStringLiteral("variant-browser.png"));
        browser->m_iSelectedIndex = 7;
        browser->accept();
    });
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(seen, 12);
    HDRPresetGroupBox* picked = dock->GetPresetGroupBox(static_cast<unsigned>(shipped + 7));
    EXPECT_EQ(window->m_pCurrentPostProcessing, picked->m_pPostProcessing);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), picked);
}

// The combine window on the photo: both chosen presets and their sum as
// previews in colour; cancelled, it leaves no new preset.
TEST_F(PresetRunsTest, CombineWindowShowsBothPresetsAndTheirSum)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    open(photo);
    HDRPresetsDockWidget* dock = window->m_pPresetsDockWidget;
    const int before = dock->PresetCount();
    HDRPresetCombineWindow* combine = window->m_pPresetCombineWindow;
    ASSERT_NE(combine, nullptr);
    bool previews = false;
    whenShown(combine, [&] {
        combine->m_pPresetComboBoxA->setCurrentIndex(1);
        combine->m_pPresetComboBoxB->setCurrentIndex(std::min(6, combine->m_pPresetComboBoxB->count() - 1));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The previews are drawn in colour: a click-proof label, not a
        // disabled one, which would show them grey.
        for (HDRPresetGroupBox* tile :
             {combine->m_pPresetGroupBoxA, combine->m_pPresetGroupBoxB, combine->m_pPresetGroupBoxResult}) {
            const QImage shown = tile->m_pLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int coloured = 0;
            for (int y = 0; y < shown.height(); y += 2)
                for (int x = 0; x < shown.width(); x += 2) {
                    const QRgb p = shown.pixel(x, y);
                    coloured += std::abs(qRed(p) - qBlue(p)) > 12 ? 1 : 0;
                }
            previews = previews || coloured > 0;
            EXPECT_GT(coloured, 50) << tile->title().toStdString();
        }
        save(combine, QStringLiteral("preset-combine.png"));
        combine->cancelClicked();
    });
    emit dock->combineClicked();
    EXPECT_TRUE(previews);
    EXPECT_EQ(dock->PresetCount(), before);
}

// Figures for the closing note, only on request (they take minutes).
TEST_F(PresetRunsTest, Figures)
{
    if (qEnvironmentVariable("LUMETRA_FIGURES").isEmpty())
        GTEST_SKIP() << "LUMETRA_FIGURES not set";
    const QString big = home() + QStringLiteral("/24mp.jpg");
    const QString source = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg");
    ASSERT_EQ(QProcess::execute("convert", {QFile::exists(source) ? source : QStringLiteral("rose:"), "-resize",
                                            "6000x4000!", "-quality", "92", big}),
              0);
    QElapsedTimer clock;
    clock.start();
    open(big);
    std::printf("FIGURE open 24 MP photo: %lld ms (%d x %d)\n", static_cast<long long>(clock.elapsed()),
                window->m_pExposureSeries->m_iWidth, window->m_pExposureSeries->m_iHeight);
    HDRPresetsDockWidget* dock = window->m_pPresetsDockWidget;
    HDRAlgorithmBrowser* browser = window->m_pAlgorithmBrowser;

    whenShown(browser, [&] { browser->reject(); });
    clock.restart();
    dock->presetBrowserButtonClicked();
    std::printf("FIGURE preset browser over %d presets on 24 MP (preview size, incl. window): %lld ms\n",
                dock->PresetCount(), static_cast<long long>(clock.elapsed()));

    for (bool preview : {true, false}) {
        if (COptions::getInstance().m_bPreviewMode != preview)
            window->m_pImagePreview->m_pPreviewModeButton->toggle();
        chosen = home() + (preview ? QStringLiteral("/g1") : QStringLiteral("/g2"));
        QDir().mkpath(chosen);
        clock.restart();
        dock->galleryButtonClicked();
        std::printf("FIGURE gallery of %d presets + original, %s: %lld ms\n", dock->PresetCount(),
                    preview ? "preview size" : "full 24 MP", static_cast<long long>(clock.elapsed()));
    }

    // 512 variants of a preview-sized picture: the frame the browser draws.
    std::vector<IOptimizerMainWindow::SVariant> variants(512);
    for (size_t i = 0; i < variants.size(); ++i) {
        variants[i].width = 640;
        variants[i].height = 427;
        variants[i].rgb.assign(static_cast<size_t>(640 * 427 * 3), static_cast<unsigned char>(i));
    }
    QStringList names;
    for (int i = 0; i < 512; ++i)
        names << QStringLiteral("Variante %1").arg(i);
    double perFrame = 0.0;
    float quantised = 0.0f;
    whenShown(browser, [&] {
        QElapsedTimer frames;
        frames.start();
        for (int i = 0; i < 20; ++i)
            browser->calcView();
        perFrame = static_cast<double>(frames.nsecsElapsed()) / 20e6;
        quantised = browser->m_fFrameTime;
        browser->reject();
    });
    browser->RunVariants(variants, names, 0);
    std::printf("FIGURE variant browser, 512 variants of 640 x 427: %.1f ms per frame (timer %.2f ms), view %d x %d\n",
                perFrame, static_cast<double>(quantised), browser->m_iViewWidth, browser->m_iViewHeight);
    std::fflush(stdout);
}

} // namespace
