// The style and font-size menus with "stylecode.ini", the free style's
// picker, and the remembered window layout.
#include "hdrmainwindow.h"
#include "hdrinfodockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrexposurelabel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstyleselectwindow.h"

#include "window_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdlib>

namespace {

using StyleTest = AppTest::WindowTest;

// Takes the "General" section out of the parsed file. A missing section gives an empty object, so
// the string comparisons in the tests fail instead of crashing. The file name is appended
// directly, so the folder must end in a separator.
QJsonObject styleFile(const QString& folder)
{
    return TestSupport::readIniWithPython(folder + "stylecode.ini").value("General").toObject();
}

// Records the paint events a widget receives into a shared list.
class PaintRecorder : public QObject
{
public:
    // Keeps a reference, not a copy: the list must outlive the recorder, and whoever else appends
    // to the same list has their entries in one order with the paints.
    explicit PaintRecorder(QStringList& seen) : m_Seen(seen) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_Seen << QStringLiteral("paint");
        // The base class returns false, so the watched widget still receives the event and really
        // paints.
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList& m_Seen;
};

// A new style chooses the selected preset again, so that its tile shows as
// chosen in the new colours; the post-processing dock is repainted after.
TEST_F(StyleTest, ANewStyleChoosesTheSelectedPresetAgainThenRepaintsTheDock)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    HDRMainWindow& w = *window;
    w.resize(1500, 950);
    w.show();
    w.loadImage(photo);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    HDRPresetsDockWidget* presets = w.m_pPresetsDockWidget;
    ASSERT_TRUE(presets->isVisible());
    ASSERT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    HDRPresetGroupBox* tile = presets->GetPresetGroupBox(1);
    ASSERT_NE(tile, nullptr);
    const QPoint centre = tile->m_pLabel->rect().center();
    AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    AppTest::sendMouse(tile->m_pLabel, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    ASSERT_EQ(presets->GetSelectedPresetGroupBox(), tile);
    ASSERT_EQ(w.m_pCurrentPostProcessing, tile->m_pPostProcessing);

    // Connected only after the mouse click above, so the click's own signal is not counted and an
    // entry can come only from the style switch.
    QStringList seen;
    QObject::connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), tile,
                     [&seen] { seen << QStringLiteral("preset"); });
    PaintRecorder paints(seen);
    w.m_pPostProcessingDockWidget->installEventFilter(&paints);
    // Entry 3 is not the style of a first start, so this is a real change. The filter is removed
    // right after it, so only paints that happen before trigger() returns are recorded; one left
    // waiting in the event queue would be missed.
    w.styleSheetAct[3]->trigger();
    w.m_pPostProcessingDockWidget->removeEventFilter(&paints);
    ASSERT_EQ(seen.count(QStringLiteral("preset")), 1) << seen.join(",").toStdString();
    // Compares the last paint with the first choice: "paint, preset, paint" passes as 2 > 1.
    // Without any paint lastIndexOf gives -1 and the check fails too.
    EXPECT_GT(seen.lastIndexOf(QStringLiteral("paint")), seen.indexOf(QStringLiteral("preset")))
        << seen.join(",").toStdString();
    EXPECT_EQ(presets->GetSelectedPresetGroupBox(), tile);
    EXPECT_EQ(w.m_pCurrentPostProcessing, tile->m_pPostProcessing);
}

TEST_F(StyleTest, FirstStartShowsStyleThreeAndFontSizeTwo)
{
    HDRMainWindow& w = *window;
    EXPECT_FALSE(QFile::exists(userFolder() + "stylecode.ini"));
    // The title counts from one and the action array from zero, so index 2 is shown as "StyleSheet
    // 3".
    EXPECT_EQ(w.styleMenu->title().toStdString(), "Styles... (StyleSheet 3)");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.styleSheetAct[i]->isChecked(), i == 2) << i;
    EXPECT_FALSE(w.styleSheetFreeAct->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.fontSizeAct[i]->isChecked(), i == 1) << i;
    EXPECT_EQ(w.m_iStyleColor, 0x5F5F5F);
    EXPECT_FALSE(w.m_bStyleBorder);
}

TEST_F(StyleTest, EachPresetEntryShowsASwatchOfItsOwnColour)
{
    HDRMainWindow& w = *window;
    const QRgb base[7] = {0x585565, 0x64614b, 0x656565, 0xbfbfbf, 0x4f4f64, 0x644545, 0x645446};
    for (int i = 0; i < 7; ++i) {
        const QImage icon = w.styleSheetAct[i]->icon().pixmap(16, 16).toImage();
        // Samples the middle of the 16 x 16 icon, away from any edge, and masks off the alpha
        // byte, because the table holds only red, green and blue.
        ASSERT_FALSE(icon.isNull()) << i;
        EXPECT_EQ(icon.pixel(8, 8) & 0xffffff, base[i]) << i;
    }
}

TEST_F(StyleTest, PresetAndFontSizeEntriesAreStoredAndApplied)
{
    HDRMainWindow& w = *window;
    const QString before = w.styleSheet();
    w.styleSheetAct[3]->trigger();
    QJsonObject ini = styleFile(userFolder());
    EXPECT_EQ(ini.value("stylecode").toString(), "3");
    // The colour is stored as a decimal number: 12566463 is 0xBFBFBF, the same value the swatch
    // test expects for index 3. The stored code is the zero-based index, while the title below
    // shows 4.
    EXPECT_EQ(ini.value("stylecolor").toString(), "12566463");
    EXPECT_EQ(ini.value("styleborder").toString(), "false");
    EXPECT_EQ(ini.value("stylefontsize").toString(), "1");
    EXPECT_EQ(w.styleMenu->title().toStdString(), "Styles... (StyleSheet 4)");
    EXPECT_TRUE(w.styleSheetAct[3]->isChecked());
    EXPECT_FALSE(w.styleSheetAct[2]->isChecked());
    EXPECT_NE(w.styleSheet(), before) << "the bright scheme is applied";

    // Clicking the current entry again keeps it checked and changes nothing.
    const QString bright = w.styleSheet();
    // Triggering a checkable action normally toggles it, so a second click could leave no style
    // checked at all.
    w.styleSheetAct[3]->trigger();
    EXPECT_TRUE(w.styleSheetAct[3]->isChecked());
    EXPECT_EQ(w.styleSheet(), bright);

    // A font size keeps the style.
    w.fontSizeAct[2]->trigger();
    // The object read earlier is a snapshot, so the file has to be read again to see what the font
    // size entry stored.
    ini = styleFile(userFolder());
    EXPECT_EQ(ini.value("stylecode").toString(), "3");
    EXPECT_EQ(ini.value("stylefontsize").toString(), "2");
    EXPECT_TRUE(w.fontSizeAct[2]->isChecked());
    EXPECT_FALSE(w.fontSizeAct[1]->isChecked());
}

TEST_F(StyleTest, FreeStylePickerConfirmsOrDiscards)
{
    HDRMainWindow& w = *window;
    // Discarded: nothing changes. The discard button looks as every cancel
    // button of the program does.
    const QString cancelStyle = w.m_pOptionsWindow->m_pCancelButton->styleSheet();
    ASSERT_FALSE(cancelStyle.isEmpty());
    // The hook is static and receives the picker while the action is being triggered, so the whole
    // dialog is driven from here. A colour is picked before discarding; otherwise unchanged values
    // would prove nothing.
    HDRMainWindow::s_StyleSelectRun = [&cancelStyle](HDRStyleSelectWindow& picker) {
        EXPECT_EQ(picker.m_pDiscardButton->styleSheet(), cancelStyle);
        EXPECT_NE(picker.m_pConfirmButton->styleSheet(), cancelStyle);
        picker.show();
        picker.styleColorSelected(0.2f, 0.3f);
        picker.m_pDiscardButton->click();
    };
    w.styleSheetFreeAct->trigger();
    EXPECT_EQ(w.m_iStyleCode, 2);
    EXPECT_EQ(w.m_iStyleColor, 0x5F5F5F);
    EXPECT_FALSE(w.styleSheetFreeAct->isChecked());

    // Confirmed with a picked colour: the free style with that colour.
    int picked = 0;
    HDRMainWindow::s_StyleSelectRun = [&picked](HDRStyleSelectWindow& picker) {
        picker.show();
        picker.styleColorSelected(0.2f, 0.3f);
        // Read while the picker is at hand, since the test has no access to it once trigger() has
        // returned. The window and the stored file are compared with this value later.
        picked = picker.m_iCurrentColor;
        picker.m_pBorderCheckBox->click();
        picker.m_pConfirmButton->click();
    };
    w.styleSheetFreeAct->trigger();
    // The hook outlives this test, and its lambda refers to a local variable; left in place, a
    // later call would write to a variable that is gone.
    HDRMainWindow::s_StyleSelectRun = nullptr;
    // 99 marks the free style and lies outside the preset indices 0 to 6, so it must not be used
    // to index the preset actions.
    EXPECT_EQ(w.m_iStyleCode, 99);
    EXPECT_EQ(w.m_iStyleColor, picked);
    // Guards the comparison above: if the pick happened to equal the old colour, that check would
    // pass even with nothing applied.
    EXPECT_NE(picked, 0x5F5F5F);
    EXPECT_TRUE(w.m_bStyleBorder);
    EXPECT_EQ(w.styleMenu->title().toStdString(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(w.styleSheetFreeAct->isChecked());
    const QJsonObject ini = styleFile(userFolder());
    EXPECT_EQ(ini.value("stylecode").toString(), "99");
    EXPECT_EQ(ini.value("stylecolor").toString().toInt(), picked);
}

TEST_F(StyleTest, PickerStartsFromTheColourItIsGiven)
{
    HDRStyleSelectWindow picker(nullptr);
    // A byte sum of 383 is dark, 384 bright.
    picker.SetData(0x7F7F81, false);
    picker.show();
    EXPECT_FALSE(picker.m_pBrightCheckBox->isChecked());
    picker.close();
    // One step more in the blue byte: 127 + 127 + 130 = 384, against 127 + 127 + 129 = 383 before.
    // The same picker is used again, so the new data must replace the state left by the first
    // showing.
    picker.SetData(0x7F7F82, true);
    picker.show();
    EXPECT_TRUE(picker.m_pBrightCheckBox->isChecked());
    EXPECT_TRUE(picker.m_pBorderCheckBox->isChecked());
    picker.close();
    EXPECT_EQ(picker.m_iStyleColor, 0x7F7F82) << "closed without confirming";
}

// Restoring the minimised picker keeps what the user picked in it.
TEST_F(StyleTest, RestoringTheMinimisedPickerKeepsThePick)
{
    HDRStyleSelectWindow picker(nullptr);
    picker.SetData(0x7F7F81, false);
    picker.show();
    // The given colour is dark, so this click turns the bright box on. Had the restore started
    // again from the given data, the box would be off and the checks below would notice.
    picker.m_pBrightCheckBox->click();
    picker.styleColorSelected(0.2f, 0.3f);
    const int picked = picker.m_iCurrentColor;
    ASSERT_EQ(TestSupport::minimiseAndRestore(&picker), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_TRUE(picker.m_pBrightCheckBox->isChecked());
    EXPECT_FLOAT_EQ(picker.m_fPosX, 0.2f);
    EXPECT_EQ(picker.m_iCurrentColor, picked);
    // Until now the pick is only the current colour; confirming is what makes it the style colour
    // that callers read.
    picker.m_pConfirmButton->click();
    EXPECT_EQ(picker.m_iStyleColor, picked);
}

TEST_F(StyleTest, DefaultLayoutAndTheFourteenRememberedKeys)
{
    HDRMainWindow& w = *window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expected size is calculated in float and cut to whole pixels, so a 1920 x 1080 screen
    // gives 1536 x 864. It is based on the full screen, whereas the centre is that of the
    // available area without panels.
    EXPECT_EQ(w.size(), QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f)));
    EXPECT_EQ(w.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(w.dockWidgetArea(w.m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_FALSE(w.m_pInfoDockWidgetStart->isHidden());
    w.show();
    // The layout file is read only after the close has been accepted, since closing is the step
    // expected to have written it.
    ASSERT_TRUE(w.close());
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "window.ini");
    ASSERT_FALSE(ini.contains("error"));
    QStringList keys;
    // Flattens the sections to "section/key" names and sorts them, so the order in the file does
    // not matter. The comparison is exact: a key added to or dropped from the layout file fails
    // the test until the list is changed.
    for (const QString& section : ini.keys())
        for (const QString& key : ini.value(section).toObject().keys())
            keys << section + "/" + key;
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"comparewindowact/checked", "exifact/checked", "framecoloract/checked",
                                 "histogramact/checked", "imagepreview/additional\\checked", "infoact/checked",
                                 "infodock/height", "infodock/width", "postprocessingdock/width",
                                 "presetsdock/height", "presetsdock/width",
                                 "timelinewindowact/checked", "window/geometry", "window/state"}));
}

} // namespace

// In the shipped styles, a check box shows its box when
// unticked and its tick when ticked: the box stands out from the window
// behind it, and the two states look different.
TEST_F(StyleTest, EveryStyleShowsACheckBoxTickedAndUnticked)
{
    HDRMainWindow& w = *window;
    w.show();
    // A check box of the window's own, in a dock as the program has them.
    auto* box = new QCheckBox(QStringLiteral("Probe"), w.m_pInfoDockWidget);
    // A child added to a window that is already visible stays hidden until it is shown itself. The
    // dock is its parent and deletes it.
    box->move(4, 40);
    box->show();
    // Events are processed before the grab so that pending style and layout work is done. The
    // fixed RGB32 format lets pixels of the two pictures be compared directly.
    const auto look = [&](bool ticked) {
        box->setChecked(ticked);
        QApplication::processEvents();
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Asks the current style where the box is drawn, and is called again after each switch,
    // because a style sheet may change the indicator's size or place.
    const auto indicator = [&] {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    };
    // The shipped styles are one style sheet in seven colours: the one a
    // first start shows, the lightest and the darkest stand for them all
    // (each switch restyles the whole window, some 2 s here).
    for (QAction* style : {w.styleSheetAct[2], w.styleSheetAct[3], w.styleSheetAct[4]}) {
        SCOPED_TRACE(style->text().toStdString());
        // The style of a first start is already checked, so the slow restyling is skipped for it.
        if (!style->isChecked())
            style->trigger();
        const QImage off = look(false), on = look(true);
        // Limits the rectangle to the grabbed picture, so the loops below never read pixels
        // outside it; an empty remainder stops the test instead of passing over no pixels.
        const QRect r = indicator().intersected(off.rect());
        ASSERT_FALSE(r.isEmpty());
        // The window behind the box: the check box's own pixels right of its text.
        const QRgb behind = off.pixel(off.width() - 2, off.height() / 2);
        // The largest difference in a single colour channel: 0x656565 against 0x8D6565 gives 141 -
        // 101 = 40, just enough for the contrast check below.
        const auto distance = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        };
        // The strongest pixel counts, not the average, so a thin frame or a fine tick is enough
        // even when most of the rectangle stays the same.
        int boxContrast = 0, tickDifference = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                boxContrast = std::max(boxContrast, distance(off.pixel(x, y), behind));
                tickDifference = std::max(tickDifference, distance(on.pixel(x, y), off.pixel(x, y)));
            }
        EXPECT_GE(boxContrast, 40) << "the unticked box stands out";
        EXPECT_GE(tickDifference, 60) << "the tick shows";
    }
}
