// The history browser over a store of its own: filters, navigation, the
// position bar, hovering and choosing an entry in the carousel.
#include "hdrhistoryview.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "project/historystore.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <iterator>
#include <utility>
#include <vector>

namespace {

// The store lives in a temporary folder, and the view reaches it through the two callbacks given
// to SetSource. The tests set the view's members directly and call its slots without waiting for
// timer ticks.
class HistoryViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is built, so this comes before
        // the view.
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        store = std::make_unique<CHistoryStore>(dir.path());
        view = std::make_unique<HDRHistoryView>(nullptr);
        // Both callbacks capture the fixture and look up the store when they run, so the store
        // must stay alive as long as the view can call them.
        view->SetSource([this](QStringList* p, QStringList* i) { store->CreateLists(p, i, true, true); },
                        [this] { store->ClearAll(); });
    }
    // The question hook is static and would carry a test's canned answer into the next test if it
    // were not taken out here.
    void TearDown() override { HDRHistoryView::s_Question = nullptr; }
    // A picture entry of `days` days ago for a picture of that name, with a
    // thumbnail.
    void addPicture(const QString& name, int daysAgo = 0)
    {
        const QString picture = dir.filePath(name);
        // The picture stays an empty file; the temporary QFile closes it at the end of the
        // statement.
        QFile(picture).open(QIODevice::WriteOnly);
        SHistoryWork work;
        work.m_bHasSeries = true;
        work.m_ImagePaths = {picture};
        const int index = store->CreateEntry(false, QString(), work);
        // The age is remembered beside the entry's path so that all entries can be dated again if
        // the day changes during a test.
        ages.emplace_back(store->EntryPath(index), daysAgo);
        dateEntries(QDate::currentDate());
        QImage thumbnail(300, 166, QImage::Format_RGB32);
        thumbnail.fill(Qt::red);
        thumbnail.save(CHistoryStore::ThumbnailPath(store->EntryPath(index)));
    }
    // Dates every entry its days before `today`.
    void dateEntries(const QDate& today)
    {
        // The stored value is a Julian day number: with today at 2460000, an entry of 7 days ago
        // gets 2459993. The temporary QSettings writes its file when it is destroyed at the end of
        // the statement, so the view reads the new date.
        for (const auto& [entry, daysAgo] : ages)
            QSettings(entry, QSettings::IniFormat).setValue("NumberOfDay", int(today.toJulianDay()) - daysAgo);
    }

    QTemporaryDir dir;
    std::unique_ptr<CHistoryStore> store;
    std::unique_ptr<HDRHistoryView> view;
    std::vector<std::pair<QString, int>> ages;
};

TEST(HistoryViewSize, FollowsTheScreen)
{
    int w = 0;
    int h = 0;
    // 1728 is 90 % of 1920, and the height is half the width.
    HDRHistoryView::ViewSize(1920, 1080, &w, &h);
    EXPECT_EQ(w, 1728);
    EXPECT_EQ(h, 864);
    // A height of 864 would not fit on a screen 800 high, so the size has to shrink although the
    // width is the same.
    HDRHistoryView::ViewSize(1920, 800, &w, &h);
    EXPECT_LT(h, 800);
}

TEST_F(HistoryViewTest, AgeFilterAndSearch)
{
    addPicture("today.jpg");
    addPicture("week.JPG", 7);
    addPicture("older.png", 8);
    addPicture("year.tif", 365);
    struct Case
    {
        // This is the row of the age combo box, not a number of days: row 1 still shows the entry
        // that is 7 days old, and row 2 adds the one of 8 days.
        int days;
        const char* search;
        int shown;
    };
    // "jpg" finds both today.jpg and week.JPG, so case does not matter. "tif" in row 1 finds
    // nothing because year.tif is 365 days old: an entry must pass both filters.
    const Case cases[] = {{0, "", 1}, {1, "", 2},     {2, "", 3},      {4, "", 4},
                          {5, "", 4}, {5, "jpg", 2}, {5, ".PNG", 1}, {1, "tif", 0}};
    // The view counts the ages from the date as it filters: should the date
    // change meanwhile, every entry is a day older, and the filters run once
    // more, on the new day.
    std::vector<std::pair<qsizetype, QString>> seen;
    for (int pass = 0; pass < 2; ++pass) {
        const QDate today = QDate::currentDate();
        dateEntries(today);
        view->resetData();
        seen.clear();
        for (const Case& c : cases) {
            view->m_pDaysBackCombo->setCurrentIndex(c.days);
            view->m_pSearchEdit->setText(c.search);
            // Results are only collected here and compared after the loop, so a pass during which
            // the date changed reports no false failures.
            seen.emplace_back(view->m_lstImageEntries.size(), view->m_pImageButton->text());
        }
        if (QDate::currentDate() == today)
            break;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(seen[i].first, cases[i].shown) << cases[i].days << " " << cases[i].search;
        EXPECT_EQ(seen[i].second, QString("Bilder (%1)").arg(cases[i].shown));
    }
}

TEST_F(HistoryViewTest, NavigationMovesTheTargetWithinTheList)
{
    for (int i = 0; i < 10; ++i)
        addPicture(QString("p%1.jpg").arg(i));
    view->resetData();
    // Ten entries have the positions 0 to 9. The shown position starts a quarter of an entry short
    // of the target.
    EXPECT_FLOAT_EQ(view->m_fImageTarget, 9.0f) << "opens at the newest entry";
    EXPECT_FLOAT_EQ(view->m_fImagePos, 8.75f);
    struct Case
    {
        float from;
        void (HDRHistoryView::*step)();
        float to;
    };
    // Steps stop at the ends of the list: next at 9 stays at 9, and a page back from 1 gives 0.
    // From 4.4 the steps count from entry 4 and land on the whole numbers 5 and 3.
    const Case cases[] = {
        {9.0f, &HDRHistoryView::toNext, 9.0f},      {9.0f, &HDRHistoryView::toPrev, 8.0f},
        {1.0f, &HDRHistoryView::previousPage, 0.0f}, {8.0f, &HDRHistoryView::nextPage, 9.0f},
        {4.4f, &HDRHistoryView::toNext, 5.0f},      {4.4f, &HDRHistoryView::toPrev, 3.0f},
        {4.0f, &HDRHistoryView::toStart, 0.0f},     {4.0f, &HDRHistoryView::toEnd, 9.0f},
    };
    for (const Case& c : cases) {
        view->m_fImageTarget = c.from;
        (view.get()->*c.step)();
        EXPECT_FLOAT_EQ(view->m_fImageTarget, c.to) << c.from;
    }
    // A drag of 350 px to the left: 1.5 entries towards the newer end.
    view->m_fImageTarget = 2.0f;
    view->cursorDrag(350, 0);
    EXPECT_FLOAT_EQ(view->m_fImageTarget, 3.5f);
    // The project list keeps its own position.
    view->projectButtonClicked();
    view->toStart();
    view->imageButtonClicked();
    // Had both lists shared one position, toStart would have left 0 here; had switching back
    // reopened the list, it would be 9.
    EXPECT_FLOAT_EQ(view->m_fImageTarget, 3.5f);
}

// Restoring the minimised browser keeps the sweep the user switched on and
// the place in the list; the next opening starts with the sweep off.
TEST_F(HistoryViewTest, RestoringTheMinimisedBrowserKeepsTheSweep)
{
    for (int i = 0; i < 10; ++i)
        addPicture(QString("p%1.jpg").arg(i));
    view->show();
    // Moves away from the newest entry, where the browser opens, so that a restore which started
    // over would show as 9 instead of 0.
    view->toStart();
    ASSERT_EQ(TestSupport::minimiseAndRestore(view.get()), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_FLOAT_EQ(view->m_fImageTarget, 0.0f);
    view->m_pAutoButton->setChecked(true);
    ASSERT_EQ(TestSupport::minimiseAndRestore(view.get()), 1);
    EXPECT_TRUE(view->m_pAutoButton->isChecked());
    // Unlike the restore, a show after close counts as a new opening, which is why the sweep
    // button must come back unchecked.
    view->close();
    view->show();
    EXPECT_FALSE(view->m_pAutoButton->isChecked());
    view->close();
}

TEST_F(HistoryViewTest, BarClicksJumpAlongTheList)
{
    for (int i = 0; i < 5; ++i)
        addPicture(QString("p%1.jpg").arg(i));
    view->resetData();
    view->calcView();
    const auto bar = view->m_rectBar;
    EXPECT_EQ(bar.x0, 0);
    EXPECT_EQ(bar.x1, view->m_iViewWidth);
    struct Case
    {
        int x;
        int y;
        float target;
    };
    // Five entries spread over the bar give 0 at its left edge, 2 in the middle and 4 at the
    // right; a click 50 px past the right edge is held at 4. The order matters: the last case
    // expects the 2 left by the one before it.
    const Case cases[] = {{bar.x0, bar.y0, 0.0f},
                          {bar.x1, bar.y1, 4.0f},
                          {bar.x1 + 50, bar.y0, 4.0f},
                          {(bar.x0 + bar.x1) / 2, bar.y1, 2.0f},
                          {bar.x0, bar.y0 - 1, 2.0f}}; // above the bar: unchanged
    for (const Case& c : cases) {
        view->mousePressed(c.x, c.y);
        EXPECT_FLOAT_EQ(view->m_fImageTarget, c.target) << c.x << "," << c.y;
    }
}

TEST_F(HistoryViewTest, TheCentredThumbnailIsHoveredAndChosenByADoubleClick)
{
    addPicture("a.jpg");
    addPicture("b.jpg");
    view->resetData();
    // Puts the carousel at rest on its target, so that the newest entry is in the centre without
    // running the animation.
    view->m_fImagePos = view->m_fImageTarget;
    view->m_pViewArea->m_ptMouse = QPoint(view->m_iViewWidth / 2, view->m_iViewHeight / 2 + 10);
    // The hovered entry is worked out from the mouse position in calcView, and doubleClick then
    // takes that entry; without this call the new position would have no effect.
    view->calcView();
    EXPECT_EQ(view->m_strHoveredEntry, store->EntryPath(2));
    view->doubleClick();
    EXPECT_EQ(view->m_strSelectedEntry, store->EntryPath(2));

    // Beside the thumbnails nothing is chosen.
    view->m_pViewArea->m_ptMouse = QPoint(2, 2);
    // The earlier choice of entry 2 is still set at this point, so the double click has to clear
    // it and not merely leave it alone.
    view->calcView();
    view->doubleClick();
    EXPECT_TRUE(view->m_strSelectedEntry.isEmpty());
}

TEST_F(HistoryViewTest, ClearingAsksAndEmptiesTheStore)
{
    addPicture("a.jpg");
    HDRHistoryView::s_Question = [](const QString&, const QString&) { return false; };
    view->clearClicked();
    EXPECT_EQ(store->GetHistoryIndex(), 1);
    HDRHistoryView::s_Question = [](const QString&, const QString&) { return true; };
    view->clearClicked();
    EXPECT_EQ(store->GetHistoryIndex(), 0);
    // The thumbnail path is built from the entry number, and a new entry could get number 1 again;
    // an image left in the cache would then be shown for the wrong picture.
    EXPECT_EQ(view->GetImageCacheIndex(CHistoryStore::ThumbnailPath(store->EntryPath(1))), -1);
}

} // namespace
