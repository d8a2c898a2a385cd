// The selective painter as a user meets it: a photo is opened, the painter
// is opened from the post-processing dock, a stroke is painted on the
// canvas and the window is closed; the chain's result then changes only
// where the stroke went. With LUMETRA_SCREENSHOT set, the painter window is
// saved there while it shows the stroke. The texture page and the texture
// browser on the generated texture set: with LUMETRA_SCREENSHOT_DIR set the
// window is saved there twice ("selective-painter-texture.png",
// "texture-browser.png"); with LUMETRA_PERSPECTIVE_SCREENSHOT set, the window
// during a perspective pick is saved there; with LUMETRA_FIGURES set the
// browser's opening and a texture slider's recalculation at 24 megapixels are
// timed.
#include "hdrmainwindow.h"

#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "SePa_Controls.h"
#include "SePa_Image.h"
#include "SePa_Painter.h"
#include "selectivepainter.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "SePa_MaskContainer.h"
#include "MP_calc.h"
#include "MP_settings.h"

#include "app_test_support.h"
#include "ini_claim.h"
#include "input_test_support.h"
#include "modal_script_support.h"
#include "text_fit_support.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class SelectivePainterWindowTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        // As the program's start does before the window: the engine's
        // lookup tables, which the painted effects read (the fourth root
        // of "Brighten").
        MP_UI_Init("", QThread::idealThreadCount());
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        if (const QString chosen = Locale(); !chosen.isEmpty())
            ASSERT_NO_FATAL_FAILURE(AppTest::chooseLanguage(chosen));
        // Pictures for the documentation in the catalogue's language.
        const QString locale = qEnvironmentVariable("LUMETRA_SCREENSHOT_LOCALE");
        if (!locale.isEmpty()
            && m_Translator.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_") + locale + ".qm"))
            QCoreApplication::installTranslator(&m_Translator);
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        CSelectivePainter::s_MessageReport = [this](const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        GUI::SetOptionsServices(nullptr);
        window.reset();
        MP_UI_Release();
        CSelectivePainter::s_MessageReport = nullptr;
        HDRMainWindow::s_LoadErrorReport = nullptr;
        if (COptions* options = COptions::getInstancePtr())
            options->removeTranslators();
        COptions::destroy();
        QCoreApplication::removeTranslator(&m_Translator);
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // The interface language the program starts in; none chosen, the
    // program's own German texts.
    virtual QString Locale() const { return QString(); }
    QString photo() { return AppTest::photoPath(); }
    std::vector<unsigned short> result(QSize& size) const
    {
        size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        return b ? std::vector<unsigned short>(b, b + size_t(size.width()) * size.height() * 3)
                 : std::vector<unsigned short>();
    }
    static void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
    {
        AppTest::sendMouse(w, type, p, held);
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    NoQuestions m_NoQuestions;
    QTranslator m_Translator;
};

} // namespace

TEST_F(SelectivePainterWindowTest, AStrokeChangesTheResultOnlyWhereItWent)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    ASSERT_NE(dock->m_pSelectivePainterOpenButton, nullptr);
    EXPECT_TRUE(dock->m_pSelectivePainterOpenButton->isEnabled());
    CSelectivePainter* painter = w.findChild<CSelectivePainter*>(QStringLiteral("selective_painter_window"));
    ASSERT_NE(painter, nullptr);

    bool painted = false;
    // Acts once the window runs (the opening lets queued events run first).
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, painter, [&] {
        if (!painter->isVisible())
            return;
        poll.stop();
        QApplication::processEvents();
        painter->GetMaskContainer()->OnSelectMask(
            CSePa_MaskDescription(CSePa_MaskDescription::eTYPE_STANDARD, CSePa_MaskDescription::eSUBTYPE_CONTRAST_POS));
        painter->GetPaintControls()->SetPainterActive(CSePa_Painter::eMODE_ADD, -1, false);
        CSePa_PaintParam& brush = painter->GetPaintControls()->GetPaintParam(painter->GetMaskContainer()->SelectedMask());
        brush.SetBrushSizeRel(0.4f);
        brush.SetEdgeDetectRel(0.0f); // a plain round brush, whatever the photo's edges
        CSePa_Image* canvas = painter->GetCanvas();
        const QRect r = canvas->PaintingRect();
        const int y = r.center().y();
        const int x0 = r.left() + r.width() * 3 / 10, x1 = r.left() + r.width() * 7 / 10;
        mouse(canvas, QEvent::MouseMove, QPoint(x0, y), Qt::NoButton);
        mouse(canvas, QEvent::MouseButtonPress, QPoint(x0, y), Qt::LeftButton);
        for (int x = x0; x <= x1; x += 4)
            mouse(canvas, QEvent::MouseMove, QPoint(x, y), Qt::LeftButton);
        mouse(canvas, QEvent::MouseButtonRelease, QPoint(x1, y), Qt::NoButton);
        mouse(canvas, QEvent::MouseMove, QPoint(x1, y - 3), Qt::NoButton);
        painted = painter->GetPainter()->Committed() > 0;
        QApplication::processEvents();
        const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
        if (!screenshot.isEmpty()) {
            EXPECT_TRUE(painter->grab().save(screenshot));
        }
        painter->OnClose();
    });
    poll.start();
    dock->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(painted);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    QSize size;
    const std::vector<unsigned short> with = result(size);

    // The same chain with the painted layers switched off.
    dock->m_pSelectivePainterActiveButton->click();
    QApplication::processEvents();
    QSize plainSize;
    const std::vector<unsigned short> without = result(plainSize);
    ASSERT_EQ(size, plainSize);
    ASSERT_FALSE(with.empty());
    EXPECT_NE(with, without);
    // Rows far above and below the stroke are untouched; the stroke's row changed.
    auto rowDiffers = [&](int y) {
        const size_t a = size_t(y) * size.width() * 3, b = a + size_t(size.width()) * 3;
        return !std::equal(with.begin() + a, with.begin() + b, without.begin() + a);
    };
    EXPECT_FALSE(rowDiffers(size.height() / 10));
    EXPECT_FALSE(rowDiffers(size.height() * 9 / 10));
    EXPECT_TRUE(rowDiffers(size.height() / 2));
}

namespace {

// A soft band across the middle of the selected mask, switched on.
void paintBand(CSelectivePainter* painter)
{
    CSePa_MaskContainer* masks = painter->GetMaskContainer();
    CSePa_MaskBuffer& m = masks->AccessSelectedMaskBuffer();
    const int w = m.GetWidth(), h = m.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::abs(y - h * (0.5 + 0.15 * std::sin(x * 6.283 / w))) / (h * 0.2);
            m.GetData()[static_cast<std::size_t>(y) * w + x] =
                static_cast<unsigned short>(65535.0 * std::max(0.0, std::min(1.0, 1.5 - d * 1.5)));
        }
    m.m_pParam->bOccupied = true;
    m.m_pParam->bActive = true;
    masks->RefreshSelectedMaskImage();
}

// Runs f once the painter window is up, then closes it.
void whilePainterIsOpen(HDRMainWindow& w, const std::function<void(CSelectivePainter*)>& f)
{
    CSelectivePainter* painter = w.m_pSelectivePainter;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, painter, [&] {
        if (!painter->isVisible())
            return;
        poll.stop();
        QApplication::processEvents();
        f(painter);
        painter->OnClose();
    });
    poll.start();
    w.m_pPostProcessingDockWidget->m_pSelectivePainterOpenButton->click();
}

} // namespace

TEST_F(SelectivePainterWindowTest, ATextureMaskPaintedWithAUserTextureAndTheBrowser)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    window->m_sProgramTextureFolder = QStringLiteral(LUMETRA_BUILD_DIR) + "/textures/";
    window->show();
    window->loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // The 64 user textures, made from the four shipped corner textures.
    EXPECT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    window->SelectivePainterUpdateTextures();
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    bool done = false;
    whilePainterIsOpen(*window, [&](CSelectivePainter* painter) {
        CSePa_MaskControls* controls = painter->GetMaskControls();
        controls->TypeButton(2)->click();
        controls->ActivateButton()->click();
        paintBand(painter);
        emit painter->GetCentralControls()->GetSelector()->SigTextureSelect(805);
        controls->TXT_Sliders()[0]->SetValueFloat(0.15f, false);
        // A light overlay, so that the painted texture shows.
        painter->GetMaskDisplayControls()->OpacitySlider()->SetValueFloat(0.15f, false);
        QApplication::processEvents();
        EXPECT_EQ(painter->GetMaskContainer()->GetSelectedMaskParam().iTXT_TextureIdx, 805);
        EXPECT_EQ(controls->TextureThumbnail()->IconParam().iIndex, 805);
        EXPECT_FALSE(controls->TextureThumbnail()->LastIconImage().isNull());
        if (!shots.isEmpty())
            EXPECT_TRUE(painter->grab().save(shots + "/selective-painter-texture.png"));

        // A vertical perspective pick shows its guide under the pointer on the
        // photo; a click takes the position and ends the pick.
        CSePa_Image* canvas = painter->GetCanvas();
        controls->TXT_PickPerspectiveButton(2)->click();
        EXPECT_EQ(painter->GetCentralControls()->PickPerspectiveMode(), 2);
        const QRect r = canvas->PaintingRect();
        const QPoint at(r.center().x(), r.top() + r.height() * 2 / 5);
        mouse(canvas, QEvent::MouseMove, at, Qt::NoButton);
        QApplication::processEvents();
        const QString guides = qEnvironmentVariable("LUMETRA_PERSPECTIVE_SCREENSHOT");
        if (!guides.isEmpty()) {
            EXPECT_TRUE(painter->grab().save(guides));
        }
        mouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
        EXPECT_EQ(painter->GetCentralControls()->PickPerspectiveMode(), 0);

        controls->TextureThumbnail()->click();
        QApplication::processEvents();
        CSePa_Selector* browser = painter->GetCentralControls()->GetSelector();
        ASSERT_TRUE(browser->isVisible());
        EXPECT_TRUE(browser->HasUserTextures());
        EXPECT_TRUE(browser->Thumbnail(5)->IconParam().bSelected);
        for (int k = 0; k < 64; ++k)
            EXPECT_FALSE(browser->Thumbnail(k)->LastIconImage().isNull()) << k;
        if (!shots.isEmpty())
            EXPECT_TRUE(painter->grab().save(shots + "/texture-browser.png"));
        browser->GeneralControls()->CloseButton()->click();
        EXPECT_EQ(painter->GetCentralControls()->CurrentArea(), CSePa_CentralControls::eAREA_IMAGE);
        done = true;
    });
    EXPECT_TRUE(done);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(SelectivePainterWindowTest, FiguresOfTheBrowserAndOfATextureSliderAt24Megapixels)
{
    if (qEnvironmentVariableIsEmpty("LUMETRA_FIGURES"))
        GTEST_SKIP() << "LUMETRA_FIGURES not set";
    const QString big = QDir::home().filePath("big.jpg");
    ASSERT_EQ(QProcess::execute("convert", {"rose:", "-resize", "6000x4000!", "-quality", "92", big}), 0);
    window->m_sProgramTextureFolder = QStringLiteral(LUMETRA_BUILD_DIR) + "/textures/";
    window->show();
    window->loadImage(big);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(window->SelectivePainterCreateAllTexturesFromUserTextures(), 0);
    window->SelectivePainterUpdateTextures();
    whilePainterIsOpen(*window, [&](CSelectivePainter* painter) {
        CSePa_Selector* browser = painter->GetCentralControls()->GetSelector();
        for (int side : {61, 190}) {
            for (int k = 0; k < 64; ++k)
                browser->Thumbnail(k)->SetFixedSize(Helper::CSize(side, side));
            QElapsedTimer t;
            t.start();
            browser->Init(805);
            std::printf("FIGURE browser Init, 64 thumbnails, icon side %d: %lld ms\n", side - 10,
                        static_cast<long long>(t.elapsed()));
        }
        CSePa_MaskControls* controls = painter->GetMaskControls();
        controls->TypeButton(2)->click();
        controls->ActivateButton()->click();
        paintBand(painter);
        controls->TXT_OnSelect(805);
        const Helper::SImageMetric s = painter->GetSourceImage();
        std::printf("FIGURE picture %d x %d\n", s.size.width(), s.size.height());
        for (int quality : {0, 2}) {
            controls->TXT_QualityComboBox()->setCurrentIndex(quality);
            GUI::CSlider* scale = controls->TXT_Sliders()[0];
            QElapsedTimer t;
            t.start();
            scale->SetValueFloat(quality == 0 ? 0.3f : 0.4f, false);
            QApplication::processEvents();
            std::printf("FIGURE texture slider to updated canvas, quality %d: %lld ms\n", quality,
                        static_cast<long long>(t.elapsed()));
        }
    });
}

// "Brighten" and "Darken" on a real photo, chosen in the mask list in the
// English interface with the brush already on: a stroke of each does what
// its name says, and choosing the other keeps the brush.
TEST_F(SelectivePainterWindowTest, BrightenAndDarkenDoWhatTheySayAndKeepTheBrush)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    ASSERT_TRUE(m_Translator.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")));
    QCoreApplication::installTranslator(&m_Translator);
    window->show();
    window->loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    int strokes = 0;
    whilePainterIsOpen(*window, [&](CSelectivePainter* painter) {
        GUI::CComboBox* masks = painter->GetMaskControls()->SubTypeSelector();
        GUI::CPushButton* brush = painter->GetPaintControls()->EditButton(0);
        brush->click();
        EXPECT_TRUE(brush->isChecked());
        CSePa_Image* canvas = painter->GetCanvas();
        const QRect r = canvas->PaintingRect();
        for (const auto& [name, row] : {std::pair{"Brighten", 1}, std::pair{"Darken", 3}}) {
            SCOPED_TRACE(name);
            const int wanted = masks->findText(QString::fromLatin1(name));
            ASSERT_GE(wanted, 0);
            AppTest::chooseInCombo(masks, wanted);
            ASSERT_EQ(masks->currentIndex(), wanted);
            EXPECT_TRUE(brush->isChecked()) << "the brush stays on";
            CSePa_PaintParam& param = painter->GetPaintControls()->GetPaintParam(painter->GetMaskContainer()->SelectedMask());
            // Small enough that the two strokes do not meet.
            param.SetBrushSizeRel(0.1f);
            param.SetEdgeDetectRel(0.0f);
            const int y = r.top() + r.height() * row / 4;
            const int x0 = r.left() + r.width() * 3 / 10, x1 = r.left() + r.width() * 7 / 10;
            mouse(canvas, QEvent::MouseMove, QPoint(x0, y), Qt::NoButton);
            mouse(canvas, QEvent::MouseButtonPress, QPoint(x0, y), Qt::LeftButton);
            for (int x = x0; x <= x1; x += 4)
                mouse(canvas, QEvent::MouseMove, QPoint(x, y), Qt::LeftButton);
            mouse(canvas, QEvent::MouseButtonRelease, QPoint(x1, y), Qt::NoButton);
            mouse(canvas, QEvent::MouseMove, QPoint(x1, y - 3), Qt::NoButton);
            strokes += painter->GetPainter()->Committed() > 0;
        }
        painter->OnClose();
    });
    ASSERT_EQ(strokes, 2);
    QSize size;
    const std::vector<unsigned short> with = result(size);
    window->m_pPostProcessingDockWidget->m_pSelectivePainterActiveButton->click();
    QApplication::processEvents();
    QSize plainSize;
    const std::vector<unsigned short> without = result(plainSize);
    ASSERT_EQ(size, plainSize);
    // The mean brightness along the middle of each stroke.
    const auto mean = [&](const std::vector<unsigned short>& b, int row) {
        const int y = size.height() * row / 4;
        double sum = 0;
        int n = 0;
        for (int x = size.width() * 4 / 10; x < size.width() * 6 / 10; ++x, ++n)
            for (int c = 0; c < 3; ++c)
                sum += b[(size_t(y) * size.width() + x) * 3 + c];
        return sum / (3.0 * n);
    };
    EXPECT_GT(mean(with, 1), mean(without, 1) * 1.1) << "Brighten";
    EXPECT_LT(mean(with, 3), mean(without, 3) * 0.9) << "Darken";
    // Between the strokes the photo is as it was.
    EXPECT_DOUBLE_EQ(mean(with, 2), mean(without, 2));
    QCoreApplication::removeTranslator(&m_Translator);
}

// The painted layers' two switches are part of a project, and with the
// option on, opening the painter first makes an undo point of the work as it
// was before painting.
TEST_F(SelectivePainterWindowTest, AnUndoPointBeforePaintingAndTheLayerSwitchesInTheProject)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    QSize size;
    const std::vector<unsigned short> unpainted = result(size);

    QCheckBox* autoUndo = w.m_pOptionsWindow->m_pAutoUndoSelectivePaintCheckBox;
    ASSERT_FALSE(autoUndo->isChecked());
    whilePainterIsOpen(w, [](CSelectivePainter*) {});
    EXPECT_EQ(w.m_iUndoLevel, -1) << "no undo point without the option";
    mouse(autoUndo, QEvent::MouseButtonPress, autoUndo->rect().center(), Qt::LeftButton);
    mouse(autoUndo, QEvent::MouseButtonRelease, autoUndo->rect().center(), Qt::NoButton);
    ASSERT_TRUE(autoUndo->isChecked());
    whilePainterIsOpen(w, [](CSelectivePainter* painter) { paintBand(painter); });
    EXPECT_EQ(w.m_iUndoLevel, 0) << "one point, made before the painter opened";
    QSize paintedSize;
    const std::vector<unsigned short> painted = result(paintedSize);
    EXPECT_NE(painted, unpainted);

    // The layers switched off and placed before the optimiser: saved, a new
    // project, opened again.
    dock->m_pSelectivePainterOptimizerButton->click();
    dock->m_pSelectivePainterActiveButton->click();
    ASSERT_FALSE(dock->m_pSelectivePainterActiveButton->isChecked());
    ASSERT_TRUE(dock->m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);
    const QString project = QDir::home().filePath("Painted.colorLumetra");
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    const QJsonObject ini = TestSupport::readIniWithPython(project);
    EXPECT_EQ(ini.value("PostProcessingDock").toObject().value("SelectivePainterActive").toString(), "false");
    EXPECT_EQ(ini.value("PostProcessingDock").toObject().value("SelectivePainterOptimize").toString(), "true");
    ASSERT_TRUE(w.newProject());
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked()) << "a new project starts with the layers on";
    ASSERT_TRUE(w.openProject(project));
    EXPECT_FALSE(dock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_TRUE(dock->m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);
    // Switched on again, the painted band is back in the result.
    dock->m_pSelectivePainterActiveButton->click();
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    EXPECT_NE(result(paintedSize), unpainted);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

namespace {

// The most address space the process has held, in KiB: what a buffer
// reserves counts here before a byte of it is written.
long long peakAddressSpaceKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

// A shared project whose painting asks for far more memory than its picture
// could need opens with its picture and without the painting, which is
// reported as a painting that cannot be read: a value that the settings
// library would reserve gigabytes for, and masks far larger than the
// picture, which would have reserved some forty buffers of their size.
TEST_F(SelectivePainterWindowTest, AProjectWhosePaintingClaimsGigabytesOpensWithoutIt)
{
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    // The same work before painting, saved and opened, is what the damaged
    // project must show.
    const QString plain = QDir::home().filePath("Plain.colorLumetra");
    ASSERT_TRUE(w.SaveProjectFromFilePath(plain));
    whilePainterIsOpen(w, [](CSelectivePainter* painter) { paintBand(painter); });
    const QString project = QDir::home().filePath("Shared.colorLumetra");
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    ASSERT_TRUE(w.openProject(plain));
    QSize size;
    const std::vector<unsigned short> unpainted = result(size);

    const QString iniPath = QDir::home().filePath("Shared.colordata/SelectivePainter/SelectivePainter.ini");
    QFile ini(iniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray saved = ini.readAll();
    ini.close();
    struct Damage
    {
        const char* what;
        std::function<void()> apply;
    };
    const Damage damages[] = {
        {"a value claiming gigabytes",
         [&] {
             ASSERT_TRUE(ini.open(QIODevice::Append));
             ini.write("[General]\nnote=" + TestSupport::IniValueClaimingGigabytes() + "\n");
             ini.close();
         }},
        // 512 MB a mask.
        {"masks far beyond the picture",
         [&] { QSettings(iniPath, QSettings::IniFormat).setValue("MaskResolution", QSize(16000, 16000)); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(saved);
        ini.close();
        damage.apply();
        errors.clear();
        const long long before = peakAddressSpaceKiB();
        ASSERT_TRUE(w.openProject(project));
        EXPECT_EQ(errors, QStringList{"A system error has occurred: Failure during IO process detected."});
        EXPECT_FALSE(w.m_pSelectivePainter->GetMaskContainer()->IsCreated());
        EXPECT_EQ(result(size), unpainted) << "the picture of the project, unpainted";
        EXPECT_LT(peakAddressSpaceKiB() - before, 1024 * 1024) << "more than a GiB reserved by the opening";
    }
}

namespace {

// The painter window in each interface language.
class SelectivePainterLanguageTest : public SelectivePainterWindowTest, public ::testing::WithParamInterface<const char*>
{
protected:
    QString Locale() const override { return QString::fromLatin1(GetParam()); }
};

// The pages of the window's two columns that the window's layout stretches
// or aligns, named by their class.
QString stretchedPages(CSelectivePainter* painter)
{
    QStringList found;
    auto* window = qobject_cast<QBoxLayout*>(painter->layout());
    if (!window)
        return QStringLiteral("no box layout");
    for (int i = 0; i < window->count(); ++i) {
        auto* column = qobject_cast<QBoxLayout*>(window->itemAt(i)->layout());
        if (!column) {
            found << QStringLiteral("item %1 is no column").arg(i);
            continue;
        }
        for (int k = 0; k < column->count(); ++k) {
            QWidget* page = column->itemAt(k)->widget();
            if (page && (column->stretch(k) != 0 || column->itemAt(k)->alignment() != Qt::Alignment()))
                found << QStringLiteral("%1 (stretch %2)")
                             .arg(QLatin1String(page->metaObject()->className()))
                             .arg(column->stretch(k));
        }
    }
    return found.join(QStringLiteral(", "));
}

} // namespace

// The painter window, opened from the dock as the user opens it: each page
// takes the room its own size asks for (the window's layout stretches none
// of them), and no text of the window is cut, at the font size a new user
// starts with and at the largest chosen from the view menu.
TEST_P(SelectivePainterLanguageTest, EveryPageAtItsOwnSizeWithItsTextsWhole)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (screen.width() < 1920 || screen.height() < 1200)
        GTEST_SKIP() << "laid out for a screen of 1920 x 1200 or more (SelectivePainterOnXvfb runs it on one), this one is "
                     << screen.width() << " x " << screen.height();
    const QString path = photo();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    const auto lookAtThePainter = [&](const char* when) {
        SCOPED_TRACE(when);
        bool seen = false;
        whilePainterIsOpen(w, [&](CSelectivePainter* painter) {
            seen = true;
            EXPECT_EQ(stretchedPages(painter).toStdString(), "");
            EXPECT_EQ(TextFit::cutTexts(painter).join(QLatin1Char('\n')).toStdString(), "");
        });
        EXPECT_TRUE(seen) << "the painter did not open";
    };
    ASSERT_TRUE(w.fontSizeAct[1]->isChecked());
    lookAtThePainter("the size a new user starts with");
    ASSERT_TRUE(Input::chooseFromMenuBar(
        w.menuBar(), {w.viewMenu->menuAction(), w.fontSizeMenu->menuAction(), w.fontSizeAct[2]}));
    ASSERT_TRUE(w.fontSizeAct[2]->isChecked());
    lookAtThePainter("the largest size");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SelectivePainterLanguageTest, ::testing::Values("de_DE", "en_GB", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
