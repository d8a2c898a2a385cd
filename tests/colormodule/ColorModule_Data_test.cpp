/*
 * Checks three things: the layer record with its setters and picks, the flat record that is filled
 * from a list of layers, and the storing of a layer in an INI file. The layer tests compare fields
 * with numbers worked out by hand; hue is a circle from 0 to 1, so a range may have a minimum
 * above its maximum. The record tests pass layers and pictures to PrepareBaseData and look at the
 * slots and pointers it leaves. The settings tests share a temporary folder and end the scope of
 * the writing QSettings before the file is read again.
 */
#include "ColorModule_Data.h"
#include "Helper_Exceptions.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using ColorModule::SData;
using ColorModule::SLayerData;

namespace {

// Layers are checked within float rounding of the hue wrap.
constexpr float kEps = 1e-5f;

// The default range runs from 0.95 through 0 to 0.05, which puts its centre on red, and the middle
// of saturation 0.8 to 1.0 is 0.9. Source and destination hue and saturation must match exactly,
// so both are compared without tolerance.
TEST(ColorModuleLayer, ResetLayerReplacesRedByItself)
{
    const SLayerData l;
    EXPECT_FALSE(l.m_bActive);
    EXPECT_TRUE(l.m_bSrcFirstSet);
    EXPECT_TRUE(l.m_bDstFirstSet);
    EXPECT_EQ(l.m_pntSrcImagePosRel, SLayerData::pntfIMAGE_POS_NONE);
    EXPECT_NEAR(l.m_fSrcHueMin, 0.95f, kEps);
    EXPECT_NEAR(l.m_fSrcHueMax, 0.05f, kEps);
    EXPECT_NEAR(l.m_fSrcSatMin, 0.8f, kEps);
    EXPECT_NEAR(l.m_fSrcSatMax, 1.0f, kEps);
    EXPECT_NEAR(l.m_fSrcSat, 0.9f, kEps);
    EXPECT_NEAR(l.m_fSrcHue, 0.0f, kEps);
    EXPECT_EQ(l.m_fDstHue, l.m_fSrcHue);
    EXPECT_EQ(l.m_fDstSat, l.m_fSrcSat);
    EXPECT_EQ(l.m_fDstValReset, 1.0f);
    EXPECT_EQ(l.m_fSrcSoftness, 0.5f);
    EXPECT_EQ(l.m_fDstSatContrast, 0.5f);
    EXPECT_EQ(l.m_fDstValContrast, 0.5f);
}

// A pick opens the hue by 0.05 and the saturation by 0.2 to each side, then holds the saturation
// edges within 0.1 to 1. The stored saturation is the middle of the held edges, not the picked
// value: a pick at 0.15 gives -0.05 and 0.35, held to 0.1 and 0.35, so 0.225.
TEST(ColorModuleLayer, SourcePicks)
{
    struct Case
    {
        const char* what;
        QColor color;
        float hueMin, hueMax, hue, satMin, satMax, sat, val, hueSpan;
    };
    // Grey has no hue, for which QColor reports -1; the expected range is then the one around red.
    // Its saturation of 0 gives the edges 0.1 and 0.2.
    const Case cases[] = {
        {"pure red", QColor(255, 0, 0), 0.95f, 0.05f, 0.0f, 0.8f, 1.0f, 0.9f, 1.0f, 0.1f},
        {"grey", QColor(128, 128, 128), 0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f, 128 / 255.0f, 0.1f},
        {"hue 0.97", QColor::fromHsvF(0.97f, 0.5f, 0.6f), 0.92f, 0.02f, 0.97f, 0.3f, 0.7f, 0.5f, 0.6f, 0.1f},
        {"hue 0.5", QColor::fromHsvF(0.5f, 0.15f, 1.0f), 0.45f, 0.55f, 0.5f, 0.1f, 0.35f, 0.225f, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SLayerData l;
        l.SetSrcColor(c.color, QPointF(0.25, 0.75));
        EXPECT_NEAR(l.m_fSrcHueMin, c.hueMin, 1e-4);
        EXPECT_NEAR(l.m_fSrcHueMax, c.hueMax, 1e-4);
        EXPECT_NEAR(l.m_fSrcHue, c.hue, 1e-4);
        EXPECT_NEAR(l.m_fSrcSatMin, c.satMin, 1e-4);
        EXPECT_NEAR(l.m_fSrcSatMax, c.satMax, 1e-4);
        EXPECT_NEAR(l.m_fSrcSat, c.sat, 1e-4);
        EXPECT_NEAR(l.m_fSrcVal, c.val, 1e-4);
        EXPECT_NEAR(l.SrcHueSpan(), c.hueSpan, 1e-4);
        // The distances from the centre to both edges must add up to the span even where the range
        // crosses 0, as 0.92 to 0.02 does.
        EXPECT_NEAR(l.SrcDHueMin() + l.SrcDHueMax(), c.hueSpan, 1e-4);
        EXPECT_EQ(l.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
    }
}

TEST(ColorModuleLayer, MovingASelectionKeepsItsShape)
{
    SLayerData l;
    // The last four arguments are offsets from the given hue and saturation: 0.3 - 0.1 = 0.2 and
    // 0.3 + 0.04 = 0.34 for the hue, 0.35 and 0.75 for the saturation, whose middle is 0.55.
    l.SetSrcColorParam(0.3f, 0.5f, 0.7f, -0.1f, 0.04f, -0.15f, 0.25f);
    EXPECT_NEAR(l.m_fSrcHueMin, 0.2f, kEps);
    EXPECT_NEAR(l.m_fSrcHueMax, 0.34f, kEps);
    EXPECT_NEAR(l.m_fSrcHue, 0.27f, kEps); // the centre comes from the edges
    EXPECT_NEAR(l.m_fSrcSat, 0.55f, kEps);
    const float dMin = l.SrcDHueMin(), dMax = l.SrcDHueMax();
    // Both hue distances are now 0.07, because they count from the recalculated centre 0.27 and
    // not from the 0.3 passed in before. Around 0.98 they give 0.91 and 1.05, which wraps to 0.05.
    l.SetSrcColorParam(0.98f, l.m_fSrcSat, l.m_fSrcVal, -dMin, dMax, -l.SrcDSatMin(), l.SrcDSatMax());
    EXPECT_NEAR(l.SrcHueSpan(), 0.14f, kEps);
    EXPECT_NEAR(l.m_fSrcHueMin, 0.91f, kEps);
    EXPECT_NEAR(l.m_fSrcHueMax, 0.05f, kEps);
    EXPECT_NEAR(l.SrcSatSpan(), 0.4f, kEps);
}

TEST(ColorModuleLayer, SpansAndClamps)
{
    struct Span
    {
        float from, to, span;
    };
    // The span is counted upwards from the first value to the second, through 1 if the second is
    // smaller: 0.9 to 0.1 gives 0.2. Inputs are held to 0..1 first, so -0.5 to 2.0 gives the full
    // circle, while 1.0 to 0.0 gives nothing, both being the same point.
    for (const Span& s : {Span{0.9f, 0.1f, 0.2f}, Span{0.3f, 0.3f, 0.0f}, Span{0.1f, 0.6f, 0.5f},
                          Span{-0.5f, 2.0f, 1.0f}, Span{1.0f, 0.0f, 0.0f}})
        EXPECT_NEAR(SLayerData::CalcCyclicalSpanRel(s.from, s.to), s.span, kEps) << s.from << " " << s.to;

    SLayerData l;
    // Source saturation has a floor of 0.1, not 0.
    l.SetSrcSatMin(0.0f);
    EXPECT_EQ(l.m_fSrcSatMin, 0.1f);
    l.SetSrcSatMax(1.5f);
    EXPECT_EQ(l.m_fSrcSatMax, 1.0f);
    // The hue setter holds the value at the limit and does not wrap it: -0.2 becomes 0, not 0.8.
    l.SetDstHue(-0.2f);
    EXPECT_EQ(l.m_fDstHue, 0.0f);
    l.SetDstValContrast(3.0f);
    EXPECT_EQ(l.m_fDstValContrast, 1.0f);

    // A destination pick sets hue and saturation only.
    l.SetDstVal(0.4f);
    l.SetDstColor(QColor::fromHsvF(0.6f, 0.3f, 0.9f), QPointF(0.5, 0.5));
    EXPECT_NEAR(l.m_fDstHue, 0.6f, 1e-4);
    EXPECT_NEAR(l.m_fDstSat, 0.3f, 1e-4);
    EXPECT_EQ(l.m_fDstVal, 0.4f);
    EXPECT_EQ(l.m_pntDstImagePosRel, QPointF(0.5, 0.5));
}

// The destination hue doubles as a tag by which a test can tell which layer ended up in which
// slot.
SLayerData activeLayer(float dstHue)
{
    SLayerData l;
    l.SetActive(true);
    l.SetDstHue(dstHue);
    return l;
}

// A count of -1 takes the whole list, and a count beyond its length is cut to it, so 9 gives the
// same as 3. Slots keep the index of their layer: the inactive second layer leaves a gap instead
// of letting the third move up.
TEST(ColorModuleRecord, PrepareBaseDataSlots)
{
    ColorModule::LayerList layers;
    layers.append(activeLayer(0.1f));
    layers.append(SLayerData()); // inactive: its slot stays empty
    layers.append(activeLayer(0.3f));
    layers[2].SetInverted(true);
    struct Case
    {
        int count;
        int active[6];
    };
    const Case cases[] = {{0, {0, 0, 0, 0, 0, 0}}, {-1, {1, 0, 1, 0, 0, 0}}, {1, {1, 0, 0, 0, 0, 0}},
                          {2, {1, 0, 0, 0, 0, 0}}, {3, {1, 0, 1, 0, 0, 0}}, {9, {1, 0, 1, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SData d;
        // Two empty metrics are accepted; the layers are still filled in, while the size stays 0
        // and the source pointer null.
        d.PrepareBaseData(SData::eRESULT, layers, c.count, {}, {});
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d.iActive[k], c.active[k]) << k;
        EXPECT_EQ(d.eUsage, SData::eRESULT);
        EXPECT_EQ(d.iWidth, 0);
        EXPECT_EQ(d.pSrcBuffer, nullptr);
    }
    SData d;
    d.PrepareBaseData(SData::eMASK, layers, -1, {}, {});
    EXPECT_EQ(d.fDstHue[0], 0.1f);
    EXPECT_EQ(d.fDstHue[2], 0.3f);
    EXPECT_EQ(d.iInverted[2], 1);
    EXPECT_NEAR(d.fSrcHueMin[2], 0.95f, kEps);
    EXPECT_EQ(d.fSrcSatMax[2], 1.0f);
    EXPECT_EQ(d.fSrcVal[0], 1.0f);
    EXPECT_EQ(d.fSrcSoftness[0], 0.5f);
    EXPECT_EQ(d.fDstSatContrast[0], 0.5f);
}

TEST(ColorModuleRecord, PicturesAndComparison)
{
    // Room for 81 rows although the pictures have 80, so that the metric with height 81 further
    // down still describes memory inside the buffer.
    std::vector<unsigned short> a(100 * 81 * 3), b(100 * 81 * 3);
    ColorModule::LayerList layers;
    layers.append(activeLayer(0.5f));
    const Helper::SImageMetric src(a.data(), Helper::CSize(100, 80));
    const Helper::SImageMetric dst(b.data(), Helper::CSize(100, 80));

    SData d;
    d.PrepareBaseData(SData::eRESULT, layers, -1, src, dst);
    EXPECT_EQ(d.iWidth, 100);
    EXPECT_EQ(d.iHeight, 80);
    EXPECT_EQ(d.pSrcBuffer, a.data());
    EXPECT_EQ(d.pDstBuffer, b.data());

    // A destination without data is no error: the record keeps a size of 0, but its layer slots
    // are filled.
    SData noDst;
    noDst.PrepareBaseData(SData::eRESULT, layers, -1, src, Helper::SImageMetric(nullptr, Helper::CSize(100, 80)));
    EXPECT_EQ(noDst.iWidth, 0);
    EXPECT_EQ(noDst.iHeight, 0);
    EXPECT_EQ(noDst.pDstBuffer, nullptr);
    EXPECT_EQ(noDst.iActive[0], 1);

    // Different heights throw. The first layer slot is set by then and the source pointer is not,
    // so a record that went through a failed call is partly filled.
    SData bad;
    EXPECT_THROW(bad.PrepareBaseData(SData::eRESULT, layers, -1, src,
                                     Helper::SImageMetric(b.data(), Helper::CSize(100, 81))),
                 Helper::CExceptionInvalidImageMetric);
    EXPECT_EQ(bad.iActive[0], 1);
    EXPECT_EQ(bad.pSrcBuffer, nullptr);

    // Equality ignores the usage, so a result record and a mask record with the same content count
    // as equal. A layer value or a buffer pointer that differs makes them unequal.
    SData same = d;
    same.eUsage = SData::eMASK;
    EXPECT_TRUE(same == d);
    same.fDstVal[0] = 0.25f;
    EXPECT_TRUE(same != d);
    same = d;
    same.pDstBuffer = a.data();
    EXPECT_TRUE(same != d);
    d.Reset();
    EXPECT_EQ(d.eUsage, SData::eNONE);
    EXPECT_EQ(d.iActive[0], 0);
}

// GoogleTest makes a new fixture for each test, and QTemporaryDir removes its folder when
// destroyed, so no INI file passes from one test to another.
class ColorModuleSettings : public testing::Test
{
protected:
    QString file() const { return m_dir.filePath("layers.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(ColorModuleSettings, ThreeLayersReadByConfigparserAndLoadedBackEqual)
{
    SLayerData layers[3];
    layers[0].SetSrcColor(QColor(20, 200, 40), QPointF(0.1, 0.2));
    layers[0].SetActive(true);
    layers[0].ClearSrcFirstSet();
    layers[1].SetInverted(true);
    // 0.503 lies off the grid of hundredths; rounding it to 0.50 on the way to the file would show
    // in the comparisons below.
    layers[1].SetDstSatContrast(0.503f);
    layers[2].SetSrcColor(QColor::fromHsvF(0.97f, 0.5f, 0.6f), QPointF(0.7, 0.9));
    layers[2].SetShowModifiedMask(true);
    {
        // This object must be gone before Python starts, since QSettings writes its pending values
        // to the file at the latest in its destructor.
        QSettings s(file(), QSettings::IniFormat);
        for (int k = 0; k < 3; ++k) {
            s.beginGroup(QStringLiteral("Layer%1").arg(k));
            layers[k].tSave(s, m_dir.path());
            s.endGroup();
        }
    }
    // Interpolation is off so that a percent sign in a value is plain text, and optionxform keeps
    // the case of the keys, which configparser turns to lower case by default.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "print(' '.join(str(len(c['Layer%d' % k])) for k in range(3)))\n"
        "print(c['Layer0']['m_bActive'], c['Layer1']['m_bInverted'], '%.6g' % float(c['Layer1']['m_fDstSatContrast']))\n"
        "print(float(c['Layer2']['m_fSrcHue']))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file()});
    // Also false if the interpreter could not be started, so the test stops here rather than at an
    // empty output.
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    // The number of keys in each layer group. A field added to or dropped from tSave changes it,
    // here and in the test of the whole section.
    EXPECT_EQ(lines[0], QStringLiteral("27 27 27"));
    EXPECT_EQ(lines[1], QStringLiteral("true true 0.503"));
    EXPECT_NEAR(lines[2].toDouble(), 0.97, 1e-4);

    QSettings s(file(), QSettings::IniFormat);
    QPair<int, int> version(1, 0);
    for (int k = 0; k < 3; ++k) {
        SLayerData loaded;
        s.beginGroup(QStringLiteral("Layer%1").arg(k));
        loaded.tLoad(s, m_dir.path(), version);
        s.endGroup();
        EXPECT_TRUE(loaded == layers[k]) << k;
    }
}

// A finite number out of range moves to the nearest limit: 1.3 becomes 1, -4 becomes 0.1. NaN,
// infinity and text that is no number give the reset value, and a missing key leaves the field
// alone.
TEST_F(ColorModuleSettings, LoadedValuesAreHeldToTheirRanges)
{
    {
        QSettings s(file(), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Layer0"));
        s.setValue("m_fSrcHueMin", 1.3);
        s.setValue("m_fDstHue", std::numeric_limits<double>::quiet_NaN());
        s.setValue("m_fSrcSatMin", -4.0);
        s.setValue("m_fSrcHue", 7.5);
        s.setValue("m_fDstVal", QStringLiteral("inf"));
        s.setValue("m_fSrcVal", QStringLiteral("nonsense"));
        s.setValue("m_fDstSatContrast", 0.25);
        s.endGroup();
    }
    QSettings s(file(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Layer0"));
    SLayerData l;
    l.SetSrcSoftness(0.8f); // no key: stays
    // Set to something other than the reset hue, so that the check after the load can tell a reset
    // from a value merely left as it was.
    l.SetDstHue(0.4f);
    QPair<int, int> version(1, 0);
    l.tLoad(s, m_dir.path(), version);
    const SLayerData reset;
    EXPECT_EQ(l.m_fSrcHueMin, 1.0f);
    EXPECT_EQ(l.m_fDstHue, reset.m_fDstHue);
    EXPECT_EQ(l.m_fSrcSatMin, 0.1f);
    EXPECT_EQ(l.m_fSrcHue, 1.0f);
    EXPECT_EQ(l.m_fDstVal, reset.m_fDstVal);
    EXPECT_EQ(l.m_fSrcVal, reset.m_fSrcVal);
    EXPECT_EQ(l.m_fDstSatContrast, 0.25f);
    EXPECT_EQ(l.m_fSrcSoftness, 0.8f);
}

} // namespace
