// A preset's chain edited in the post-processing dock is the user's work: it
// goes into projects, undo points and the recovery project, and comes back
// from each with the result it had. Driven through the real main window with
// keys and mouse clicks on a phone photo.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "PPChainList.h"
#include "PPParameterControls.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "input_window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QStyleOptionViewItem>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Pixels = std::vector<unsigned short>;

// The mean difference of two results of one size, in 16-bit steps; -1 for
// results of different sizes.
double meanDifference(const Pixels& a, const Pixels& b)
{
    if (a.size() != b.size() || a.empty())
        return -1.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

class EditedChainTest : public AppTest::InputWindowTest
{
protected:
    HDRMainWindow& w() { return *window; }
    HDRPostProcessingDockWidget& dock() { return *window->m_pPostProcessingDockWidget; }
    void openPhoto()
    {
        const QString photo = AppTest::photoPath();
        ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
        answers->chooseFile(photo);
        press(Qt::Key_L);
        ASSERT_NE(window->m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    }
    // The first preset whose chain has two operators, the second with a
    // slider: what the journey edits.
    int editablePreset()
    {
        HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;
        for (int i = 1; i < presets->PresetCount(); ++i) {
            const CPostProcessing* chain = presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing;
            if (chain->m_veOperators.size() < 2 || chain->m_veOperators[0].bActive == false)
                continue;
            const QString kernel = chain->m_veOperators[1].Kernel;
            const COperatorCatalogue& catalogue = dock().Catalogue();
            for (int c = 0; c < catalogue.Count(); ++c)
                if (catalogue.Entry(c).record.Kernel == kernel && !dock().m_vlParameterSets[size_t(c)].vlSliders.empty())
                    return i;
        }
        return -1;
    }
    // A click on the check box of the chain's row.
    void toggleOperator(int row)
    {
        QListWidget* list = dock().m_pFilterStackList;
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        Input::click(list->viewport(), box.center());
    }
    // A click on the row's name selects the operator; then a click at 80 %
    // of its first slider's groove.
    void moveFirstSlider(int row)
    {
        QListWidget* list = dock().m_pFilterStackList;
        const QRect rect = list->visualItemRect(list->item(row));
        Input::click(list->viewport(), QPoint(rect.right() - 20, rect.center().y()));
        ASSERT_EQ(list->currentRow(), row);
        const SParameterSet& set =
            dock().m_vlParameterSets[size_t(dock().FindOperatorListItemIdxByRow(unsigned(row)))];
        ASSERT_FALSE(set.vlSliders.empty());
        QWidget* groove = set.vlSliders[0]->Slider();
        QCoreApplication::processEvents();
        ASSERT_TRUE(groove->isVisible());
        Input::click(groove, QPoint(groove->width() * 4 / 5, groove->height() / 2));
    }
    Pixels result()
    {
        int width = 0, height = 0;
        const unsigned short* buffer = window->GetActualPPBuffer(&width, &height);
        return buffer ? Pixels(buffer, buffer + size_t(width) * size_t(height) * 3) : Pixels();
    }
    // The chain's operators as (active, first value of each group).
    static std::vector<float> describe(const CPostProcessing& chain)
    {
        std::vector<float> v;
        for (const SOperator& op : chain.m_veOperators) {
            v.push_back(op.bActive ? 1.0f : 0.0f);
            for (const SParameter& p : op.vParameters)
                v.push_back(p.pfValues.empty() ? -1.0f : p.pfValues[0]);
        }
        return v;
    }
    // Opens the photo, applies the preset and edits its chain in the dock:
    // the first operator switched off, the second one's slider moved.
    void editPreset(int index)
    {
        ASSERT_NO_FATAL_FAILURE(choosePreset(index));
        EXPECT_FALSE(tile(index)->m_pResetButton->isEnabled()) << "choosing a preset changes nothing of it";
        Input::click(dock().m_pExpertButton);
        ASSERT_TRUE(dock().m_pFilterStackList->isVisible());
        const std::vector<float> before = describe(*tile(index)->m_pPostProcessing);
        m_Unedited = result();
        toggleOperator(0);
        EXPECT_FALSE(tile(index)->m_pPostProcessing->m_veOperators[0].bActive);
        EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled()) << "the edited preset differs from its file";
        ASSERT_NO_FATAL_FAILURE(moveFirstSlider(1));
        EXPECT_NE(describe(*tile(index)->m_pPostProcessing), before);
        m_Edited = result();
        EXPECT_GT(meanDifference(m_Edited, m_Unedited), 0.0) << "the edits changed the picture";
    }
    // The project keeps its picture in the packed form of its data files,
    // which loses a little ("SaveMode" 8): a result that comes back is the
    // edited one up to that loss, and far from the unedited preset's.
    void expectTheEditedResult(const char* where)
    {
        const double toEdited = meanDifference(result(), m_Edited);
        const double edit = meanDifference(m_Edited, m_Unedited);
        std::printf("%s: mean difference %.3f to the edited result, %.3f between edited and unedited\n", where,
                    toEdited, edit);
        EXPECT_GE(toEdited, 0.0) << where << ": the result has another size";
        EXPECT_LT(toEdited, edit / 10.0) << where;
    }

    Pixels m_Unedited;
    Pixels m_Edited;
};

} // namespace

TEST_F(EditedChainTest, AnEditedPresetComesBackFromAnUndoPointAndFromItsProject)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const int index = editablePreset();
    ASSERT_GT(index, 0) << "no shipped preset with two operators and a slider";
    ASSERT_NO_FATAL_FAILURE(editPreset(index));
    const std::vector<float> edited = describe(*tile(index)->m_pPostProcessing);

    // An undo point of the edit, then more edits and another preset; the
    // timeline brings the edited chain and its picture back.
    press(Qt::Key_U);
    ASSERT_EQ(w().m_pTimelineDock->GetEntryAmount(), 1);
    toggleOperator(0);
    ASSERT_NO_FATAL_FAILURE(choosePreset(index == 1 ? 2 : 1));
    QCoreApplication::processEvents();
    Input::click(w().m_pTimelineDock->LoadButton(0));
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled()) << "still differs from its file";
    expectTheEditedResult("restored from the point");

    // Ctrl+S asks for a name (the work has no file yet); the project's data
    // folder holds the edited preset.
    const QString project = QDir::home().filePath("Edited.colorLumetra");
    answers->chooseFile(project);
    press(Qt::Key_S);
    ASSERT_TRUE(QFileInfo(project).isFile());
    const QString presetFile = QFileInfo(tile(index)->m_pPostProcessing->m_strSettingsPath).fileName();
    const QJsonObject copy = TestSupport::readIniWithPython(QDir::home().filePath("Edited.colordata/") + presetFile);
    EXPECT_FALSE(copy.isEmpty() || copy.contains("error")) << "the edited chain is in the project";
    press(Qt::Key_Q);
    ASSERT_FALSE(w().isVisible()) << "saved work closes without a question";
    window.reset();

    // The program started on the project shows the edited result.
    window = std::make_unique<HDRMainWindow>(-1, project, "Linux (x64 Client)");
    window->resize(1500, 1000);
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NE(w().m_pExposureSeries, nullptr);
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled());
    EXPECT_FALSE(w().saveProjectAct->isEnabled()) << "the opened project counts as saved";
    expectTheEditedResult("the reopened project");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// An exception that escapes event handling after an edit: the recovery
// project holds the edit, and the next start offers it.
TEST_F(EditedChainTest, AnExceptionAfterAnEditLeavesTheEditInTheRecoveryProject)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const int index = editablePreset();
    ASSERT_GT(index, 0);
    ASSERT_NO_FATAL_FAILURE(editPreset(index));
    const std::vector<float> edited = describe(*tile(index)->m_pPostProcessing);

    struct Thrower : QObject
    {
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("broken");
            return QObject::event(e);
        }
    } thrower;
    answers->clickButton(QStringLiteral("OK"));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers->Done()) << "the crash message was shown";
    const QString recovery = w().m_sUserFolder + "Recover.colorLumetra";
    ASSERT_TRUE(QFileInfo(recovery).isFile());
    window.reset();
    // The crash ended the program's event loop for good; the next start is a
    // new one.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    answers->clickButton(QStringLiteral("Ja"));
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    EXPECT_TRUE(answers->Done()) << "the next start offers the recovery project";
    ASSERT_NE(w().m_pExposureSeries, nullptr);
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    expectTheEditedResult("the recovered project");
    EXPECT_TRUE(w().saveProjectAct->isEnabled()) << "the recovered work is not saved anywhere yet";
}
