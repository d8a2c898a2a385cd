// The dock's hidden web-animation group: what its save button hands to the
// main window's animation exports, when it can be pressed, and that its texts
// stay out of the project file (read back with Python's configparser).
#include "PPWebAnimPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "GUI_AppServices.h"
#include "GUI_LineEdit.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "gui_test_support.h"
#include "panel_dock_fixture.h"
#include "postprocessing/CPostProcessing.h"

namespace {

struct SCall
{
    QString kind;
    bool metadata;
    int unused, quality, width, focal, light, rotation, stereo;
    QString author, title;
};

struct RecordingExports : IPPAnimationExports
{
    std::vector<SCall> calls;
    void CalcWebAnim(bool m, int u, int q, int w, int f, int l, int r, int s, const QString& a,
                     const QString& t) override
    {
        calls.push_back({QStringLiteral("web"), m, u, q, w, f, l, r, s, a, t});
    }
    void CalcVideoAnim(bool m, int u, int q, int w, int f, int l, int r, int s, const QString& a,
                       const QString& t) override
    {
        calls.push_back({QStringLiteral("video"), m, u, q, w, f, l, r, s, a, t});
    }
};

class WebAnimPanel : public PanelDockTest::DockFixture
{
protected:
    void SetUp() override
    {
        DockFixture::SetUp();
        m_pPanel = m_pDock->WebAnimPanel();
    }
    void TearDown() override
    {
        PPWebAnimPanel::SetExports(nullptr);
        DockFixture::TearDown();
    }

    RecordingExports m_Exports;
    PPWebAnimPanel* m_pPanel = nullptr;
};

} // namespace

// Built hidden, no mode shows it; the save button waits for the main
// window's exports and follows their registration.
TEST_F(WebAnimPanel, StaysHiddenAndSavesOnlyWithTheExportsRegistered)
{
    ASSERT_NE(m_pPanel, nullptr);
    EXPECT_EQ(m_pPanel->title(), QStringLiteral("Web-Animationen"));
    EXPECT_EQ(m_pPanel->width(), 285);
    EXPECT_EQ(m_pPanel->m_pWebAnimJpgQualitySlider->GetValueInt(), 80);
    EXPECT_EQ(m_pPanel->m_pWebAnimJpgQualitySlider->GetCenterValueInt(), 80);
    EXPECT_TRUE(m_pPanel->m_pWebAnimTitleEdit->text().isEmpty());
    EXPECT_NE(m_pPanel->m_pWebAnimTitleEdit->ClearButton(), nullptr);
    m_pDock->show();
    EXPECT_TRUE(m_pPanel->isHidden());
    for (QPushButton* mode : {m_pDock->m_pExpertButton, m_pDock->m_pFinalizeButton}) {
        mode->click();
        EXPECT_TRUE(m_pPanel->isHidden()) << mode->text().toStdString();
    }

    EXPECT_FALSE(m_pPanel->m_pWebAnimSaveButton->isEnabled());
    m_pPanel->m_pWebAnimSaveButton->click();
    EXPECT_TRUE(m_Exports.calls.empty());
    PPWebAnimPanel::SetExports(&m_Exports);
    EXPECT_TRUE(m_pPanel->m_pWebAnimSaveButton->isEnabled());
    PPWebAnimPanel::SetExports(nullptr);
    EXPECT_FALSE(m_pPanel->m_pWebAnimSaveButton->isEnabled());
    // Called directly, the movie slot also needs the exports.
    m_pPanel->webAnimVideoSaveButtonClicked();
    EXPECT_TRUE(m_Exports.calls.empty());
}

// The save button hands quality, author and title on, the texts unchanged
// (markup in them is the export's to escape), all effects off; the movie
// slot passes the same.
TEST_F(WebAnimPanel, SaveHandsQualityAuthorAndTitleToTheExport)
{
    PPWebAnimPanel::SetExports(&m_Exports);
    const struct
    {
        QString title, author;
        int sliderValue;
    } cases[] = {
        {QString(), QString(), 80},
        {QStringLiteral("<script>&\""), QStringLiteral("Anna & Co"), 10},
        {QStringLiteral("Ufer"), QString(), 100},
        {QString(), QStringLiteral("  Émile  "), 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sliderValue);
        m_Exports.calls.clear();
        m_pPanel->m_pWebAnimTitleEdit->setText(c.title);
        m_pPanel->m_pWebAnimAuthorEdit->setText(c.author);
        m_pPanel->m_pWebAnimJpgQualitySlider->SetValueInt(c.sliderValue);
        m_pPanel->m_pWebAnimSaveButton->click();
        m_pPanel->webAnimVideoSaveButtonClicked();
        ASSERT_EQ(m_Exports.calls.size(), 2u);
        for (const SCall& call : m_Exports.calls) {
            EXPECT_FALSE(call.metadata);
            EXPECT_EQ(call.unused, 1);
            EXPECT_EQ(call.quality, c.sliderValue);
            EXPECT_EQ(std::vector<int>({call.width, call.focal, call.light, call.rotation, call.stereo}),
                      std::vector<int>(5, 0));
            EXPECT_EQ(call.author, c.author);
            EXPECT_EQ(call.title, c.title);
        }
        EXPECT_EQ(m_Exports.calls[0].kind, QStringLiteral("web"));
        EXPECT_EQ(m_Exports.calls[1].kind, QStringLiteral("video"));
    }
}

// The quality read from the slider's position is the slider's own value over
// its whole range, although the position is a float.
TEST_F(WebAnimPanel, QualityEqualsTheSliderValueOverItsRange)
{
    HDRSlider* slider = m_pPanel->m_pWebAnimJpgQualitySlider;
    EXPECT_EQ(slider->minimum(), 10);
    EXPECT_EQ(slider->maximum(), 100);
    QStringList wrong;
    for (int v = 10; v <= 100; ++v) {
        slider->SetValueInt(v);
        if (m_pPanel->Quality() != v)
            wrong << QStringLiteral("%1->%2").arg(v).arg(m_pPanel->Quality());
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(' ').toStdString();
}

// Title and author live only in the edits: a saved project carries no key of
// the group, and opening a project leaves the edits as they are.
TEST_F(WebAnimPanel, TextsStayOutOfTheProject)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.colorLumetra"));
    m_pPanel->m_pWebAnimTitleEdit->setText(QStringLiteral("Sonnenuntergang"));
    m_pPanel->m_pWebAnimAuthorEdit->setText(QStringLiteral("Zoë"));
    m_pPanel->m_pWebAnimJpgQualitySlider->SetValueInt(30);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,sys\n"
                                 "c=configparser.RawConfigParser()\n"
                                 "c.read(sys.argv[1], encoding='utf-8')\n"
                                 "keys=list(c['PostProcessingDock'])\n"
                                 "text=open(sys.argv[1], encoding='utf-8').read()\n"
                                 "print(len(keys) > 0, [k for k in keys if 'webanim' in k or 'jpg' in k],\n"
                                 "      'Sonnenuntergang' in text, 'Zo' in text)"),
                  path});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("True [] False False"))
        << python.readAllStandardError().toStdString();

    m_pPanel->m_pWebAnimTitleEdit->setText(QStringLiteral("Neu"));
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(m_pPanel->m_pWebAnimTitleEdit->text(), QStringLiteral("Neu"));
    EXPECT_EQ(m_pPanel->m_pWebAnimAuthorEdit->text(), QStringLiteral("Zoë"));
    EXPECT_EQ(m_pPanel->m_pWebAnimJpgQualitySlider->GetValueInt(), 30);
}
