// The expert info area of the post-processing dock: which finishing
// functions it lists in expert mode, its clear buttons and its way back to
// the finish mode.
#include "PPExpertInfoPanel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <functional>
#include <memory>

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "PPFilmTypePanel.h"
#include "PPGrainPanel.h"
#include "PPOptimiserPanel.h"
#include "gui_test_support.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing/CPostProcessing.h"

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class ExpertInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<QMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        m_pInfo = m_pDock->ExpertInfoPanel();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
    }
    // The lines shown, as a string of their numbers (1 to 8).
    QString shown() const
    {
        QString s;
        for (int i = 0; i < PPExpertInfoPanel::eLineCount; ++i)
            if (m_pInfo->IsLineShown(static_cast<PPExpertInfoPanel::ELine>(i))) {
                const PPExpertInfoPanel::SLine& l = m_pInfo->m_aLines[i];
                EXPECT_FALSE(l.pButton->isHidden());
                EXPECT_FALSE(l.pClearButton->isHidden());
                s += QString::number(i + 1);
            }
        if (!m_pInfo->m_pInfoNoneActiveLabel->isHidden())
            s += QStringLiteral("8");
        return s;
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    PPExpertInfoPanel* m_pInfo = nullptr;
};

// Each finishing function on shows its line and hides "keine
// Sonderfunktionen aktiv"; its clear button switches it off again.
TEST_F(ExpertInfo, LinesFollowTheFinishingFunctionsAndClearThem)
{
    EXPECT_TRUE(m_pInfo->isHidden()) << "the finish mode hides the area";
    m_pDock->m_pExpertButton->click();
    EXPECT_FALSE(m_pInfo->isHidden());
    EXPECT_EQ(shown(), QStringLiteral("8"));
    EXPECT_EQ(m_pInfo->m_pInfoNoneActiveLabel->text(), QStringLiteral("keine Sonderfunktionen aktiv"));

    PPFilmTypePanel& film = *m_pDock->FilmTypePanel();
    PPGrainPanel& grain = *m_pDock->GrainPanel();
    PPOptimiserPanel& optimiser = *m_pDock->OptimiserPanel();
    struct Case
    {
        const char* what;
        std::function<void()> on;
        PPExpertInfoPanel::ELine line;
        QString lines;
        std::function<bool()> isOff;
    };
    const Case cases[] = {
        {"film", [&] { film.m_pFilmTypComboBox->setCurrentIndex(2); }, PPExpertInfoPanel::eFilmType, "2",
         [&] { return film.m_pFilmTypComboBox->currentIndex() == 0; }},
        {"optimiser", [&] { optimiser.m_pOptimizeAllActiveButton->click(); }, PPExpertInfoPanel::eOptimizer, "3",
         [&] { return !optimiser.m_pOptimizeAllActiveButton->isChecked(); }},
        {"natural grain", [&] { grain.m_pGrainAnalogButton->click(); }, PPExpertInfoPanel::eGrainAnalog, "6",
         [&] { return !grain.m_pGrainAnalogButton->isChecked(); }},
        {"fractal grain", [&] { grain.m_pGrainFraktalButton->click(); }, PPExpertInfoPanel::eGrainFraktal, "7",
         [&] { return !grain.m_pGrainFraktalButton->isChecked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.on();
        EXPECT_EQ(shown(), QStringLiteral("8")) << "the area is not told of changes";
        m_pDock->m_pExpertButton->click();
        EXPECT_EQ(shown(), c.lines);
        m_pInfo->m_aLines[c.line].pClearButton->click();
        EXPECT_TRUE(c.isOff());
        EXPECT_EQ(shown(), QStringLiteral("8"));
    }

    // All at once; the lines of colour filter, X Zarod and colour tones
    // never appear, and their clear buttons do nothing.
    for (const Case& c : cases)
        c.on();
    m_pDock->RecalcExpertInfoArea();
    EXPECT_EQ(shown(), QStringLiteral("2367"));
    for (auto line : {PPExpertInfoPanel::eColorFilter, PPExpertInfoPanel::eHSLBlend, PPExpertInfoPanel::eColorTone})
        m_pInfo->m_aLines[line].pClearButton->click();
    EXPECT_EQ(shown(), QStringLiteral("2367"));
    EXPECT_FALSE(cases[0].isOff());
}

// A function button leaves the expert mode for the finish mode, which hides
// the area and shows the finishing panels.
TEST_F(ExpertInfo, FunctionButtonReturnsToTheFinishMode)
{
    m_pDock->GrainPanel()->m_pGrainAnalogButton->click();
    m_pDock->m_pExpertButton->click();
    EXPECT_TRUE(m_pDock->GrainPanel()->isHidden());
    m_pInfo->m_aLines[PPExpertInfoPanel::eGrainAnalog].pButton->click();
    EXPECT_TRUE(m_pDock->m_pFinalizeButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pExpertButton->isChecked());
    EXPECT_TRUE(m_pInfo->isHidden());
    EXPECT_FALSE(m_pDock->GrainPanel()->isHidden());
    EXPECT_TRUE(m_pDock->GrainPanel()->m_pGrainAnalogButton->isChecked());
}

} // namespace
