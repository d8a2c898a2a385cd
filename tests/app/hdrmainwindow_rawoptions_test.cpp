// The main window with the RAW loading options window: loads follow the
// options as they stood when they were queued, however the window changes
// while the pictures decode; and the reset of the calculation settings puts
// the options, the optimiser and the options' calculation group back.
#include "hdrrawdevelopmentwindow.h"

#include "hdroptionswindow.h"
#include "imageloader.h"
#include "modelsettings.h"

#include "GUI_ComboBox.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

#include <atomic>
#include <thread>

namespace {

const char* const kCameraRaw = "/usr/share/doc/rawtran/IMG_5952.CR2";

class RawOptionsWindowTest : public AppTest::WindowTest
{
protected:
    void TearDown() override
    {
        HDRMainWindow::s_ResetQuestion = nullptr;
        WindowTest::TearDown();
    }
    HDRRAWDevelopmentWindow* raw() const { return window->m_pRAWDevelopmentWindow; }
};

// Eight loads of a camera RAW, the first four queued with the window's
// "Kameradislay Anpassung" on, the last four with it off (with it a RAW load
// also measures the camera's preview brightness, which the series aims at).
// While they decode, in parallel on a thread of their own, the window keeps
// changing and the main window keeps taking its options into the model, as
// it does when the window closes. Each load gives what the options of its
// queueing say, and the eight pictures are the same.
TEST_F(RawOptionsWindowTest, EightParallelLoadsFollowTheOptionsTheyWereQueuedWith)
{
    if (!QFile::exists(kCameraRaw))
        GTEST_SKIP() << "needs the camera RAW of the Debian package rawtran-doc";
    ASSERT_NE(raw(), nullptr);
    CImageLoader loader;
    loader.m_iThreadCount = 8;
    raw()->m_pColorspaceGroupBox->setChecked(false);
    for (int i = 0; i < 8; ++i) {
        raw()->m_pRAWjpgprvlumCheckBox->setChecked(i < 4);
        window->TakeRawLoadingOptions();
        loader.Enqueue(kCameraRaw, true);
    }
    std::atomic<bool> done{false};
    std::thread loading([&] {
        loader.Load();
        done = true;
    });
    int changes = 0;
    while (!done) {
        raw()->m_pRAWjpgprvlumCheckBox->toggle();
        raw()->m_pColorspaceGroupBox->setChecked(!raw()->m_pColorspaceGroupBox->isChecked());
        raw()->m_pColorspaceComboBox->setCurrentIndex((raw()->m_pColorspaceComboBox->currentIndex() + 1) % 4);
        window->TakeRawLoadingOptions();
        QCoreApplication::processEvents();
        ++changes;
    }
    loading.join();
    EXPECT_GT(changes, 8);
    ASSERT_EQ(loader.m_vecBitmaps.size(), 8);
    QStringList digests;
    for (int i = 0; i < 8; ++i) {
        FIBITMAP* bitmap = loader.m_vecBitmaps[i];
        ASSERT_NE(bitmap, nullptr) << i;
        const auto bytes = static_cast<qsizetype>(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
        digests << QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(FreeImage_GetBits(bitmap)), bytes),
                                            QCryptographicHash::Md5)
                       .toHex();
        if (i < 4)
            EXPECT_GT(loader.m_vecLuminances[i], 0.0f) << i;
        else
            EXPECT_EQ(loader.m_vecLuminances[i], -1.0f) << i;
        FreeImage_Unload(bitmap);
    }
    EXPECT_EQ(digests, QStringList(8, digests.first()));
}

TEST_F(RawOptionsWindowTest, ResettingTheCalculationSettingsAsksThenResetsTheLoadingOptions)
{
    struct Case
    {
        bool safetyQuestions;
        bool answer;
        bool asked;
        bool reset;
    };
    const Case cases[] = {{true, false, true, false}, {true, true, true, true}, {false, false, false, true}};
    for (const Case& c : cases) {
        window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(c.safetyQuestions);
        bool asked = false;
        HDRMainWindow::s_ResetQuestion = [&](const QString& title, const QString&) {
            asked = true;
            EXPECT_EQ(title, "Berechnungseinstellungen zurücksetzen");
            return c.answer;
        };
        raw()->m_pRAWjpgprvlumCheckBox->setChecked(false);
        raw()->m_pColorspaceGroupBox->setChecked(true);
        window->m_pOptionsWindow->m_pBlurModeComboBox->setCurrentIndex(0);
        window->m_pOptionsWindow->m_pExportSuffixLineEdit->setText("mine");
        ModelSettings().m_Raw.m_bRAWjpgprvlum = false;

        window->resetGfxCalcSettingsAct->trigger();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(raw()->m_pRAWjpgprvlumCheckBox->isChecked(), c.reset);
        EXPECT_EQ(raw()->m_pColorspaceGroupBox->isChecked(), !c.reset);
        // The model takes the reset options at once, not at the next load.
        EXPECT_EQ(ModelSettings().m_Raw.m_bRAWjpgprvlum, c.reset);
        EXPECT_EQ(window->m_pOptionsWindow->m_pBlurModeComboBox->currentIndex(), c.reset ? 1 : 0);
        // Only the calculation group of the options is reset.
        EXPECT_EQ(window->m_pOptionsWindow->m_pExportSuffixLineEdit->text(), "mine");
    }
}

} // namespace
