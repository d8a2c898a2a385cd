// The colour replacement dialog on the main window's picture: a photo with
// saturated reds is opened, the dialog is constructed over the main window,
// two layers are picked (reds to blue, and a second one), the first layer's
// wheel is open, its changed area is saved as a mask (the file question
// answered); the reds of the result are blue and the mask is a 16-bit file of
// the picture's size. With LUMETRA_SCREENSHOT set, the dialog is saved
// there while it shows the two layers.
#include "hdrmainwindow.h"

#include "ColorModule.h"
#include "ColorModule_Controls.h"
#include "hdrcollapsible.h"
#include "ColorModule_Layer.h"
#include "ColorModule_LayerList.h"
#include "imagefilewriter.h"

#include "GUI_AppServices.h"
#include "GUI_PushButton.h"
#include "MP_calc_sp.h"
#include "MP_settings.h"

#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const char* const kRedPhoto = "/usr/share/forensics-samples/original-files/pic2/IMG_20191224_234846.jpg";

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

QString identify(const QString& path)
{
    QProcess p;
    p.start("identify", {"-format", "%w %h %z", path});
    p.waitForFinished(60000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

class ColorModuleWindowTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        MP_UI_SetShowExecuteKernelOutput(0);
        // The colour tables the program's engine start builds.
        MP_CM_CreateRGB2HSVtable();
        GUI::SetOptionsServices(&m_NoQuestions);
    }
    void TearDown() override
    {
        GUI::SetOptionsServices(nullptr);
        WindowTest::TearDown();
    }
    NoQuestions m_NoQuestions;
};

} // namespace

TEST_F(ColorModuleWindowTest, GreyMaskFilesKeepTheirDepthAndSize)
{
    const int w = 300, h = 200;
    std::vector<unsigned short> mask(size_t(w) * h, 0x8000);
    const struct
    {
        const char* name;
        const char* expected;
    } files[] = {{"mask.tiff", "300 200 16"}, {"mask.png", "300 200 16"}, {"mask.tif", "300 200 8"}};
    for (const auto& f : files) {
        const QString path = QDir::home().filePath(f.name);
        ASSERT_EQ(HDRMainWindow::SaveGrey16BufferToFile(path, w, h, mask.data(), QString(),
                                                        window->ImageWriterOptionsSnapshot()),
                  EImageWriteStatus::Saved)
            << f.name;
        EXPECT_EQ(identify(path), QString::fromLatin1(f.expected)) << f.name;
    }
    EXPECT_EQ(HDRMainWindow::SaveGrey16BufferToFile(QDir::home().filePath("m.tiff"), 0, h, mask.data(), QString(),
                                                    window->ImageWriterOptionsSnapshot()),
              EImageWriteStatus::BadArguments);
}

TEST_F(ColorModuleWindowTest, TwoLayersOnAPhotoTurnRedsBlueAndSaveTheirMask)
{
    if (!QFile::exists(QString::fromLatin1(kRedPhoto)))
        GTEST_SKIP() << "the sample photo is not installed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(QString::fromLatin1(kRedPhoto));
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    int pw = 0, ph = 0;
    ASSERT_NE(w.GetActualPPBuffer(&pw, &ph), nullptr);

    // The screenshot shows the English interface.
    QTranslator english;
    const bool screenshotRun = !qEnvironmentVariableIsEmpty("LUMETRA_SCREENSHOT");
    if (screenshotRun && english.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_en_GB.qm")))
        QCoreApplication::installTranslator(&english);
    CColorModule dialog(&w);
    dialog.CreateShortcuts(w.shortcutHelper);
    const QString maskPath = QDir::home().filePath("layer1_mask.tiff");
    bool ran = false;
    long reds = 0, blue = 0;
    // The mask save's file question answered with our path.
    QString maskStart;
    HDRMainWindow::s_MaskFileQuestion = [&](const QString& start) {
        maskStart = start;
        return maskPath;
    };
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible() || ran)
            return;
        ran = true;
        ColorModule::CColorControls* list = dialog.ColorControls();
        list->OnAddLayer();
        ColorModule::CColorLayer* first = list->Layer(0);
        first->OnPickSrcColor(true);
        list->OnSetSrcColor(QColor(220, 30, 30), QPointF(0.5, 0.5));
        first->Data().SetDstHue(0.62f);
        list->OnAddLayer();
        ColorModule::CColorLayer* second = list->Layer(1);
        second->OnPickSrcColor(true);
        list->OnSetSrcColor(QColor(60, 160, 60), QPointF(0.3, 0.6));
        second->Data().SetDstHue(0.15f);
        first->Open();
        dialog.RadarControls()->Section()->Collapse(true);
        dialog.Update(0x7B);
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        // The open layer's wheel in view.
        list->verticalScrollBar()->setValue(first->ColorWheel()->mapTo(list->widget(), QPoint(0, 0)).y() - 90);
        QApplication::processEvents();

        const Helper::SImageMetric src = dialog.GetSourceImage(), dst = dialog.GetDestImage();
        for (size_t i = 0; i < size_t(src.size.width()) * src.size.height(); ++i) {
            const unsigned short* s = src.pData + 3 * i;
            const unsigned short* d = dst.pData + 3 * i;
            // Clearly red in the source (saturated, bright).
            if (s[0] > 40000 && s[1] < s[0] / 3 && s[2] < s[0] / 3) {
                ++reds;
                if (d[2] > d[0])
                    ++blue;
            }
        }
        const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
        if (!screenshot.isEmpty()) {
            EXPECT_TRUE(dialog.grab().save(screenshot));
        }
        QCoreApplication::removeTranslator(&english);
        first->OnSaveModifiedMask();
        dialog.OnClose();
    });
    poll.start();
    EXPECT_TRUE(dialog.Show());
    poll.stop();
    HDRMainWindow::s_MaskFileQuestion = nullptr;
    ASSERT_TRUE(ran);
    EXPECT_TRUE(maskStart.endsWith(QStringLiteral("/IMG_20191224_234846_mask"))) << maskStart.toStdString();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_GT(reds, 1000);
    EXPECT_GT(blue, reds * 95 / 100) << blue << " of " << reds << " reds turned blue";
    EXPECT_EQ(identify(maskPath), QStringLiteral("%1 %2 16").arg(pw).arg(ph));
}
