// The position picker: its value constraints, resets and geometry slots, the
// curve presets and curve files, dragging points in its box, and picking a
// position or colour from the central preview.
#include "hdrpositionpicker.h"

#include "GUI_ComboBox.h"
#include "globalstate.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Picker = HDRPositionPicker;

// The event is delivered synchronously, so its handlers have run by the time this returns. `held`
// is the button state after the event: a press includes its own button, a release no longer does.
void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint p, Qt::MouseButton button)
{
    mouse(w, QEvent::MouseButtonPress, p, button, button);
    mouse(w, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

// Returns a snapshot of all iNUM_VALUES floats. Point k lies at 2k (x) and 2k + 1 (y), a colour
// keeps red, green and blue at 2 to 4, and a geometry slot takes eight values in a row.
std::vector<float> values(const Picker& p)
{
    std::vector<float> v(Picker::iNUM_VALUES);
    p.GetValues(v.data());
    return v;
}

// The application must exist before a test builds its first widget, and the settings start from
// their static values so that no test depends on what an earlier one changed.
class PositionPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        // The hook is static while the lambda holds this fixture, so TearDown has to clear it
        // before the fixture goes. Reports land in `messages` instead of being shown.
        Picker::s_MessageReport = [this](const QString& text) { messages << text; };
    }
    void TearDown() override
    {
        Picker::s_MessageReport = nullptr;
        CGlobalState::Deactivate();
        CGlobalState::DeleteInstance();
        // A test points this at a label on its own stack, which is already destroyed when TearDown
        // runs, so the global must not keep the address.
        g_pPreviewImage = nullptr;
    }
    QStringList messages;
};

// Point `index` is asked to go to (x, y) through setPos, and the position it ends up with is
// compared. Where a line or triangle move is refused, the expected (0.1, 0.1) is simply the
// starting position of point 0.
TEST_F(PositionPickerTest, ConstraintsPerMode)
{
    struct SCase
    {
        const char* name;
        Picker::EMode mode;
        unsigned index;
        float x, y;           // requested
        float expectX, expectY;
    };
    // Line: point 1 at (0.5, 0.5). Triangle: points 1 (0.5, 0.5), 2 (0.8, 0.2).
    // Spline: the linear preset (x 0, 0.2, ..., 1).
    const float rim = 0.5f + 0.5f / std::sqrt(2.0f);
    // The line cases bracket the minimum distance: 0.04 from the other point is refused, 0.051 is
    // accepted. For a spline only x is held back: 0.23 is 0.03 from the neighbour at 0.2, so x
    // stays 0.4 while y still becomes 0.9. A colour is pulled back to the circle of radius 0.5
    // around (0.5, 0.5), so (1, 1) becomes about (0.854, 0.854).
    const SCase cases[] = {
        {"line onto the other point", Picker::eMODE_LINE, 0, 0.5f, 0.54f, 0.1f, 0.1f},
        {"line 0.051 away", Picker::eMODE_LINE, 0, 0.5f, 0.551f, 0.5f, 0.551f},
        {"triangle near point 2", Picker::eMODE_TRIANGLE, 0, 0.8f, 0.24f, 0.1f, 0.1f},
        {"triangle free", Picker::eMODE_TRIANGLE, 0, 0.3f, 0.3f, 0.3f, 0.3f},
        {"spline too near point 1", Picker::eMODE_SPLINE, 2, 0.23f, 0.9f, 0.4f, 0.9f},
        {"spline too near point 3", Picker::eMODE_SPLINE, 2, 0.57f, 0.1f, 0.4f, 0.1f},
        {"spline between", Picker::eMODE_SPLINE, 2, 0.3f, 0.1f, 0.3f, 0.1f},
        {"spline first x is 0", Picker::eMODE_SPLINE, 0, 0.1f, 0.3f, 0.0f, 0.3f},
        {"spline last x is 1", Picker::eMODE_SPLINE, 5, 0.9f, 0.3f, 1.0f, 0.3f},
        {"colour outside the circle", Picker::eMODE_COLOR, 0, 1.0f, 1.0f, rim, rim},
        {"colour inside", Picker::eMODE_COLOR, 0, 0.4f, 0.6f, 0.4f, 0.6f},
        {"position anywhere", Picker::eMODE_POSITION, 0, 1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picker p(c.mode, QStringLiteral("t"), nullptr, Picker::eSPLINE_GRADATION);
        if (c.mode == Picker::eMODE_SPLINE)
            p.SetSplineMode(Picker::eSPLINE_GRADATION, 1);
        // Point 0 starts well away from points 1 and 2, so a refused move is distinguishable from
        // an accepted one. The spline case then replaces these points with the linear preset.
        p.SetPos(0.1f, 0.1f, 0);
        p.SetPos(0.5f, 0.5f, 1);
        p.SetPos(0.8f, 0.2f, 2);
        if (c.mode == Picker::eMODE_SPLINE)
            p.comboBoxIndexChanged(1);
        // The spy is attached after the setup, so it sees the tested move alone. The count of 0
        // below means that setPos changes the point without announcing it.
        QSignalSpy updates(&p, &Picker::valueUpdated);
        p.setPos(c.x, c.y, c.index);
        float x = 0, y = 0;
        p.GetPos(&x, &y, c.index);
        EXPECT_NEAR(x, c.expectX, 1e-6f);
        EXPECT_NEAR(y, c.expectY, 1e-6f);
        EXPECT_EQ(updates.count(), 0);
    }
}

TEST_F(PositionPickerTest, ColoursAreKeptExactlyAndResetsRestoreTheDefaults)
{
    Picker colour(Picker::eMODE_COLOR, QStringLiteral("c"), nullptr);
    colour.SetColor(10, 200, 30);
    std::vector<float> v = values(colour);
    EXPECT_FLOAT_EQ(v[2], 10.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[3], 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[4], 30.0f / 255.0f);
    EXPECT_EQ(colour.SpinBox(1)->value(), 200);
    // Defaults are given as fractions and cut down to whole 8-bit steps: 0.5 * 255 = 127.5 becomes
    // 127 and 0.25 * 255 = 63.75 becomes 63. Rounding to nearest would give 128 and 64 and fail
    // the checks below.
    colour.SetDefaultValue(1.0f, 0.5f, 0.25f);
    colour.ResetToDefaultValues(false);
    v = values(colour);
    EXPECT_FLOAT_EQ(v[2], 255.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[3], 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[4], 63.0f / 255.0f);
    std::vector<float> d(Picker::iNUM_VALUES);
    colour.GetDefaultValues(d.data());
    // The reset also returns the marker to its default position, the first two values, and not
    // just the colour channels.
    EXPECT_EQ(v[0], d[0]);
    EXPECT_EQ(v[1], d[1]);

    Picker line(Picker::eMODE_LINE, QStringLiteral("l"), nullptr);
    // The unsigned suffix selects the form that takes a point index; three floats, as used for the
    // colour above, would mean red, green and blue.
    line.SetDefaultValue(0.2f, 0.3f, 0u);
    line.SetDefaultValue(0.7f, 0.8f, 1u);
    line.SetPos(0.9f, 0.9f, 0);
    line.SetPos(0.1f, 0.1f, 1);
    line.SetPos(0.4f, 0.4f, 2); // not a line point: a reset leaves it
    line.ResetToDefaultValues(true);
    v = values(line);
    EXPECT_EQ((std::vector<float>(v.begin(), v.begin() + 6)), (std::vector<float>{0.2f, 0.3f, 0.7f, 0.8f, 0.4f, 0.4f}));

    Picker position(Picker::eMODE_POSITION, QStringLiteral("p"), nullptr);
    position.SetDefaultValue(0.5f, 0.25f, 0u);
    position.ResetToDefaultValues(false);
    EXPECT_EQ(values(position)[1], 0.25f);
    // The spin box shows (maximum + 1) * value, never more than its maximum.
    position.SetPos(1.0f, 1.0f, 0);
    // At 1.0 the product is maximum + 1, one step past the range, so this is the input where the
    // cap matters.
    EXPECT_EQ(position.SpinBox(0)->value(), position.SpinBox(0)->maximum());
}

// There are 32 slots of eight floats, 256 in total. Slot 31 therefore starts at 31 * 8 = 248 and
// ends exactly at the end of the array.
TEST_F(PositionPickerTest, GeometrySlots)
{
    Picker p(Picker::eMODE_GEOMETRY, QString(), nullptr);
    p.SetGeometry(1, 2, 3, 4, 5, 6, 7, 8, 0);
    p.SetGeometry(11, 12, 13, 14, 15, 16, 17, 18, 31);
    const std::vector<float> before = values(p);
    // Index 32 is the first one past the end; the call must leave every stored value alone.
    p.SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32);
    EXPECT_EQ(values(p), before);
    EXPECT_EQ((std::vector<float>(before.begin(), before.begin() + 8)), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((std::vector<float>(before.begin() + 248, before.end())),
              (std::vector<float>{11, 12, 13, 14, 15, 16, 17, 18}));
    float cx = -1, cy = -1;
    // Outputs the caller does not want may be null. The two wanted ones start at -1, so a value
    // that was never written would show.
    p.GetGeometry(&cx, &cy, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 31);
    EXPECT_EQ(cx, 11.0f);
    EXPECT_EQ(cy, 12.0f);
}

TEST_F(PositionPickerTest, PresetsFollowTheCurve)
{
    Picker p(Picker::eMODE_SPLINE, QStringLiteral("s"), nullptr, Picker::eSPLINE_GRADATION);
    p.SetSplineMode(Picker::eSPLINE_GRADATION, 1);
    GUI::CComboBox* list = p.PresetList();
    ASSERT_NE(list, nullptr);
    // Entry 0 is "custom" and stands for no preset; the other eleven are curves.
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(list->currentIndex(), 1);
    QSignalSpy updates(&p, &Picker::valueUpdated);
    list->setCurrentIndex(11); // inverted
    EXPECT_EQ(updates.count(), 1);
    std::vector<float> v = values(p);
    // Six points as x, y pairs with y = 1 - x. The comparison is exact, so the preset must hold
    // these very floats and not values computed with a rounding error.
    EXPECT_EQ((std::vector<float>(v.begin(), v.begin() + 12)),
              (std::vector<float>{0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}));
    EXPECT_TRUE(std::all_of(v.begin() + 12, v.end(), [](float f) { return f == 0.0f; }));
    // Choosing "custom" keeps the inverted curve and sends no update, since the count stays at 1.
    list->setCurrentIndex(0); // custom: nothing changes
    EXPECT_EQ(values(p), v);
    EXPECT_EQ(updates.count(), 1);

    // 0.04 off "linear" is still linear, 0.06 off is custom.
    for (const auto& [offset, entry] : {std::pair{0.04f, 1}, std::pair{0.06f, 0}}) {
        // All six points go back to the diagonal before one is moved, so each round measures its
        // own offset and not the remains of the previous one.
        for (unsigned k = 0; k < 6; ++k)
            p.SetPos(0.2f * k, 0.2f * k, k);
        p.SetPos(0.4f, 0.4f + offset, 2);
        p.RefreshComboBox();
        EXPECT_EQ(list->currentIndex(), entry) << offset;
    }
    // An effect picker recognises its own set only.
    Picker effect(Picker::eMODE_SPLINE, QStringLiteral("e"), nullptr, Picker::eSPLINE_EFFECT);
    effect.SetSplineMode(Picker::eSPLINE_EFFECT, 6); // constant low = gradation "expand"
    effect.SetSplineMode(Picker::eSPLINE_EFFECT, 1);
    // Loads the curve of entry 1 and leaves the list away from 6, so the 6 expected at the end can
    // only come from RefreshComboBox recognising the points.
    effect.comboBoxIndexChanged(1);
    const float low[12] = {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1};
    for (unsigned k = 0; k < 6; ++k)
        effect.SetPos(low[2 * k], low[2 * k + 1], k);
    effect.RefreshComboBox();
    EXPECT_EQ(effect.PresetList()->currentIndex(), 6);
}

TEST_F(PositionPickerTest, CurveFilesHoldFloatValuesAndAreReadAsTheyAreWritten)
{
    QTemporaryDir dir;
    Picker p(Picker::eMODE_SPLINE, QStringLiteral("s"), nullptr, Picker::eSPLINE_GRADATION);
    p.SetSplineMode(Picker::eSPLINE_GRADATION, 3); // under exposed
    const QString path = dir.filePath(QStringLiteral("curve.ini"));
    ASSERT_TRUE(p.SplineToSettings(path));
    // An outside reader sees twelve keys, each the exact value of the
    // single-precision point, as a float-typed settings value is written.
    QProcess python;
    // The script demands that each number survives a round trip through single precision
    // unchanged. A plain 0.2 would fail, because the nearest float is 0.20000000298...; the file
    // has to carry enough digits. The %g output then rounds to six digits, which is why 0.2 is
    // expected there. It needs python3 on the path.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser,struct,sys\n"
                                 "c=configparser.ConfigParser()\n"
                                 "c.read(sys.argv[1])\n"
                                 "g=c['General']\n"
                                 "f=lambda v: struct.unpack('f',struct.pack('f',v))[0]\n"
                                 "print(len(g), all(float(g[k])==f(float(g[k])) for k in g))\n"
                                 "print(' '.join('%s=%g'%(k,float(g[k])) for k in sorted(g)))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("12 True\n"
                             "x1=0 x2=0.2 x3=0.4 x4=0.6 x5=0.8 x6=1 y1=0 y2=0.08 y3=0.2 y4=0.39 y5=0.7 y6=1"));
    // Read back by the settings library as float values.
    QSettings written(path, QSettings::IniFormat);
    for (const QString& key : written.allKeys()) {
        bool ok = false;
        written.value(key).toFloat(&ok);
        EXPECT_TRUE(ok) << key.toStdString();
    }
    // The decimal text written until now still reads.
    const QString text = dir.filePath(QStringLiteral("text.ini"));
    {
        // The inner block closes the file, which flushes the text to disk before the picker opens
        // it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nx1=0\ny1=0\nx2=0.200000003\ny2=0.0799999982\nx3=0.400000006\ny3=0.200000003\n"
                "x4=0.600000024\ny4=0.389999986\nx5=0.800000012\ny5=0.699999988\nx6=1\ny6=1\n");
    }
    Picker fromText(Picker::eMODE_SPLINE, QStringLiteral("t"), nullptr, Picker::eSPLINE_GRADATION);
    fromText.SetSplineMode(Picker::eSPLINE_GRADATION, 1);
    ASSERT_TRUE(fromText.SplineFromSettings(text));
    // Nine significant digits identify a float uniquely, so the text form must give exactly the
    // same values and no tolerance is allowed.
    EXPECT_EQ(values(fromText), values(p));

    // The older form: float-typed values in the settings library's variant text.
    Picker other(Picker::eMODE_SPLINE, QStringLiteral("o"), nullptr, Picker::eSPLINE_GRADATION);
    other.SetSplineMode(Picker::eSPLINE_GRADATION, 1);
    const QString old = dir.filePath(QStringLiteral("old.ini"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each doubled backslash reaches the file as a single one, so the settings library has to
        // undo the escapes itself.
        f.write("[General]\nx1=@Variant(\\0\\0\\0\\x87\\0\\0\\0\\0)\ny1=@Variant(\\0\\0\\0\\x87\\0\\0\\0\\0)\n"
                "x2=@Variant(\\0\\0\\0\\x87>L\\xcc\\xcd)\ny2=@Variant(\\0\\0\\0\\x87=\\xa3\\xd7\\n)\n"
                "x3=@Variant(\\0\\0\\0\\x87>\\xcc\\xcc\\xcd)\ny3=@Variant(\\0\\0\\0\\x87>L\\xcc\\xcd)\n"
                "x4=@Variant(\\0\\0\\0\\x87?\\x19\\x99\\x9a)\ny4=@Variant(\\0\\0\\0\\x87>\\xc7\\xae\\x14)\n"
                "x5=@Variant(\\0\\0\\0\\x87?L\\xcc\\xcd)\ny5=@Variant(\\0\\0\\0\\x87?333)\n"
                "x6=@Variant(\\0\\0\\0\\x87?\\x80\\0\\0)\ny6=@Variant(\\0\\0\\0\\x87?\\x80\\0\\0)\n");
    }
    ASSERT_TRUE(other.SplineFromSettings(old));
    std::vector<float> a = values(p), b = values(other);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(a[i], b[i]) << i;
    // The points equal the preset of entry 3, yet the list shows "custom": loading a file does not
    // look for a matching preset.
    EXPECT_EQ(other.PresetList()->currentIndex(), 0);

    // A value that is no number refuses the file: the curve stays, the
    // reason is given.
    const std::vector<float> kept = values(other);
    // The last file has a valid point 2 followed by an empty y3. The refusal covers the whole
    // file, so even the good point must not be applied; the values are checked before anything is
    // stored.
    const char* const bad[] = {
        "[General]\nx2=nan\ny2=0.5\n",
        "[General]\nx2=0.2\ny2=inf\n",
        "[General]\nx2=abc\ny2=0.5\n",
        "[General]\nx2=0.3\ny2=0.5\nx3=0.45\ny3=\n",
    };
    for (const char* text : bad) {
        const QString badPath = dir.filePath(QStringLiteral("bad.ini"));
        QFile f(badPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        // The text must be on disk before SplineFromSettings opens the same path.
        f.close();
        QString error;
        EXPECT_FALSE(other.SplineFromSettings(badPath, &error)) << text;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(values(other), kept) << text;
    }
    // Points beyond 0..1 and x values out of order are stored as the file
    // holds them, through the load button as the user reads a file.
    const QString wild = dir.filePath(QStringLiteral("wild.ini"));
    {
        QFile f(wild);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Points 1, 4 and 6 have no keys here and keep what the curve held before, which is why
        // the linear preset is chosen first. They appear below as (0, 0), (0.6, 0.6) and (1, 1).
        f.write("[General]\nx2=0.5\ny2=1.5\nx3=0.45\ny3=-0.25\nx5=0.1\ny5=0.5\n");
    }
    other.PresetList()->setCurrentIndex(1); // linear
    QSignalSpy loaded(&other, &Picker::valueUpdated);
    // Replaces the file dialog, so the button's slot runs without user input. The hook is static
    // and is cleared right after use.
    Picker::s_SplineLoadFileDialog = [wild] { return wild; };
    other.loadButtonClicked();
    Picker::s_SplineLoadFileDialog = nullptr;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // One update for the whole file, not one for each point.
    EXPECT_EQ(loaded.count(), 1);
    const std::vector<float> w = values(other);
    const std::vector<float> expected = {0, 0, 0.5f, 1.5f, 0.45f, -0.25f, 0.6f, 0.6f, 0.1f, 0.5f, 1, 1};
    EXPECT_EQ(std::vector<float>(w.begin(), w.begin() + 12), expected);
    EXPECT_EQ(other.PresetList()->currentIndex(), 0);

    // A file with only point 2 changes point 1 alone.
    {
        QFile f(dir.filePath(QStringLiteral("one.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // x3 has no y3, so point 3 is skipped and its x stays at 0.45 from the previous file. A
        // missing key only skips its point, whereas a key with an empty value, as above, refuses
        // the file.
        f.write("[General]\nx2=0.25\ny2=0.5\nx3=0.3\n");
    }
    ASSERT_TRUE(other.SplineFromSettings(dir.filePath(QStringLiteral("one.ini"))));
    std::vector<float> one = values(other);
    EXPECT_FLOAT_EQ(one[2], 0.25f);
    EXPECT_FLOAT_EQ(one[3], 0.5f);
    EXPECT_EQ(one[4], w[4]);

    // A save into a folder that cannot be written is reported.
    QSignalSpy updates(&p, &Picker::valueUpdated);
    // No folder can be created under /proc, so the write fails whatever rights the test runs with.
    // `messages` was still empty after the load above, so the one entry comes from this save.
    Picker::s_SplineSaveFileDialog = [] { return QStringLiteral("/proc/no/such/folder/curve.ini"); };
    p.saveButtonClicked();
    Picker::s_SplineSaveFileDialog = nullptr;
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(PositionPickerTest, PointsAreGrabbedWithinSixPixelsAndAReleaseReportsOnce)
{
    Picker p(Picker::eMODE_POSITION, QStringLiteral("p"), nullptr);
    p.show();
    QWidget* box = p.Box();
    // The size is read after show(), so that pixel positions are converted with the size the box
    // really has.
    const int w = box->width();
    const int h = box->height();
    p.SetPos(100.0f / w, 100.0f / h, 0);
    const auto hover = [&](int x, int y) { mouse(box, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton); };
    // The point sits at pixel (100, 100): 5 pixels away grabs it, 7 pixels away lets it go again.
    hover(105, 100);
    EXPECT_EQ(p.GrabbedPoint(), 0);
    hover(107, 100);
    EXPECT_EQ(p.GrabbedPoint(), -1);
    QSignalSpy updates(&p, &Picker::valueUpdated);
    // The press is far outside the grab distance, yet the point jumps to it. Press, drag and
    // release together must give a single update.
    mouse(box, QEvent::MouseButtonPress, QPoint(50, 60), Qt::LeftButton, Qt::LeftButton);
    float x = 0, y = 0;
    p.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 50.0f / w, 1e-6f);
    EXPECT_NEAR(y, 60.0f / h, 1e-6f);
    // A move has no button that caused it, so the left button appears in the held state alone;
    // that is what makes this a drag and not a hover.
    QMouseEvent drag(QEvent::MouseMove, QPointF(70, 80), box->mapToGlobal(QPointF(70, 80)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    mouse(box, QEvent::MouseButtonRelease, QPoint(70, 80), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(updates.count(), 1);
    p.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 70.0f / w, 1e-6f);

    // A spline's y axis points up; a real move makes the list "custom".
    Picker s(Picker::eMODE_SPLINE, QStringLiteral("s"), nullptr, Picker::eSPLINE_GRADATION);
    s.SetSplineMode(Picker::eSPLINE_GRADATION, 1);
    s.show();
    QWidget* sbox = s.Box();
    // Point 2 of the linear curve is (0.4, 0.4). With y pointing up it lies 0.6 of the height
    // below the top edge.
    const QPoint p2(static_cast<int>(0.4f * sbox->width()), static_cast<int>((1.0f - 0.4f) * sbox->height()));
    mouse(sbox, QEvent::MouseMove, p2, Qt::NoButton, Qt::NoButton);
    // No press is sent in this part: the hover grabs the point and the next move drags it. Without
    // a grabbed point the drag would prove nothing, so the test stops here.
    ASSERT_EQ(s.GrabbedPoint(), 2);
    QMouseEvent up(QEvent::MouseMove, QPointF(p2.x(), 5), sbox->mapToGlobal(QPointF(p2.x(), 5)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sbox, &up);
    s.GetPos(nullptr, &y, 2);
    // Row 5 corresponds to y = 1 - 5 / height, which is above 0.95 for a box taller than 100
    // pixels.
    EXPECT_GT(y, 0.95f);
    EXPECT_EQ(s.PresetList()->currentIndex(), 0);
}

// The preview label: records the presses and keys that reach it.
class RecordingLabel : public QLabel
{
public:
    int presses = 0;
    int keys = 0;

protected:
    // An input that the picker consumes never arrives here, so the counters tell consumed input
    // from input that was passed on.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

TEST_F(PositionPickerTest, PickingOnThePreviewEndsOnAnyOtherInput)
{
    RecordingLabel preview;
    preview.resize(100, 80);
    // The picture has twice the label's size, so a click has to be scaled: 30 * 200 / 100 = 60 and
    // 20 * 160 / 80 = 40. All other pixels are black, so a wrong scale would read 0 in each
    // channel.
    QImage picture(200, 160, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(60, 40, qRgb(12, 34, 56)); // label (30, 20) at half size
    preview.setPixmap(QPixmap::fromImage(picture));
    preview.show();
    g_pPreviewImage = &preview;

    Picker colour(Picker::eMODE_COLOR, QStringLiteral("c"), nullptr);
    colour.show();
    QSignalSpy updates(&colour, &Picker::valueUpdated);
    colour.PipetteButton()->click();
    // The static mode is shared by all pickers: 4 while a colour is picked, 0 for a position, -1
    // when no pick is running.
    EXPECT_EQ(Picker::s_ePickingMode, 4);
    click(&preview, QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(preview.presses, 0);
    EXPECT_EQ(colour.SpinBox(0)->value(), 12);
    EXPECT_EQ(colour.SpinBox(2)->value(), 56);
    // A successful pick does not end the mode; the user can go on clicking until some other input
    // arrives.
    EXPECT_TRUE(colour.PipetteButton()->isChecked());
    // A press beside the shown picture is consumed without a change.
    click(&preview, QPoint(150, 20), Qt::LeftButton);
    EXPECT_EQ(updates.count(), 1);
    // A right click ends the picking and reaches the preview.
    click(&preview, QPoint(30, 20), Qt::RightButton);
    EXPECT_EQ(preview.presses, 1);
    EXPECT_EQ(Picker::s_ePickingMode, -1);
    EXPECT_FALSE(colour.PipetteButton()->isChecked());
    EXPECT_EQ(updates.count(), 1);

    // A key ends a position pick and reaches its target.
    Picker position(Picker::eMODE_POSITION, QStringLiteral("p"), nullptr);
    position.show();
    position.PositionButton()->click();
    EXPECT_EQ(Picker::s_ePickingMode, 0);
    click(&preview, QPoint(50, 20), Qt::LeftButton);
    float x = 0, y = 0;
    position.GetPos(&x, &y, 0);
    // A position is the fraction of the shown picture: 50 / 100 = 0.5 and 20 / 80 = 0.25.
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    QTest::keyClick(&preview, Qt::Key_A);
    EXPECT_EQ(preview.keys, 1);
    EXPECT_EQ(Picker::s_ePickingMode, -1);
    EXPECT_FALSE(position.PositionButton()->isChecked());
}

} // namespace

namespace {

// A pick started while another runs ends the first as any input would: its
// button goes up and its cursor leaves.
TEST_F(PositionPickerTest, APickStartedDuringAnotherEndsTheFirst)
{
    Picker colour(Picker::eMODE_COLOR, QStringLiteral("c"), nullptr);
    Picker position(Picker::eMODE_POSITION, QStringLiteral("p"), nullptr);
    colour.show();
    position.show();
    colour.PipetteButton()->click();
    ASSERT_TRUE(colour.PipetteButton()->isChecked());
    // Asserts that the first pick really raised a cursor; otherwise the null check at the end
    // would pass without showing anything.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    position.PositionButton()->click();
    EXPECT_FALSE(colour.PipetteButton()->isChecked());
    EXPECT_TRUE(position.PositionButton()->isChecked());
    EXPECT_EQ(Picker::s_ePickingMode, 0);
    QWidget target;
    target.show();
    // The key goes to a widget unrelated to either picker, so the running pick has to notice input
    // anywhere in the application.
    QTest::keyClick(&target, Qt::Key_A);
    EXPECT_FALSE(position.PositionButton()->isChecked());
    // Override cursors form a stack, so null means that each pick removed the one it had pushed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a cursor of the first pick stayed up";
    // The cursor stack belongs to the application and outlives this test, so anything left after a
    // failed check is removed here.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace
