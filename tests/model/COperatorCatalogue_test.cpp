/*
 * Exercises the operator catalogue in two ways: with the shipped resource, and with small XML
 * documents that two string helpers put together. Those documents go in through AddFromDocument or
 * AddFromAddon, and the tests read the accepted entries back through Entry, Categories and the
 * lookup calls. For controls the path goes further: an entry's controls give a group layout, and
 * NewOperator turns the entry into parameter groups with starting values. Tests on the shipped
 * catalogue only read it through a const reference, while tests that add documents build a
 * catalogue of their own.
 */
#include "postprocessing/COperatorCatalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "model_test_app.h"

namespace {

// The operators are pasted in as they are, without escaping, so callers pass finished markup.
QByteArray doc(const QByteArray& operators)
{
    return "<?xml version=\"1.0\"?>\n<operators>" + operators + "</operators>";
}

// The name is always N and precalcSmooth always 0. The attributes arrive as raw text, so a test
// leaves out visible, version or type by not writing it, and several tests depend on that absence.
QByteArray op(const char* kernel, const char* attributes, const QByteArray& controls = {})
{
    return QByteArray("<operator name=\"N\" kernel=\"") + kernel + "\" precalcSmooth=\"0\" " + attributes + ">" +
           controls + "</operator>";
}

TEST(OperatorCatalogue, EveryShippedEntryNamesABuiltKernelAndMatchesItsBlocks)
{
    ModelTestApp();
    const COperatorCatalogue& c = ShippedCatalogue();
    ASSERT_GT(c.Count(), 0);
    QStringList kernels;
    for (int i = 0; i < c.Count(); ++i) {
        const SCatalogueEntry& e = c.Entry(i);
        const QByteArray k = e.record.Kernel.toLatin1();
        SCOPED_TRACE(k.constData());
        EXPECT_TRUE(MP_UI_isKernelBuilt(k.constData()));
        EXPECT_EQ(e.record.uiID, OperatorID(e.record.Kernel));
        // Looking up the id has to lead back to the same index. If two entries shared an id, at
        // least one of them would get the other's index and fail here.
        EXPECT_EQ(c.FindOperatorListItemIdx(e.record.uiID), i);
        // Numbers below 8 belong to known type names. A name the catalogue does not know gets 8,
        // as fancy does in AcceptanceRules.
        EXPECT_LT(e.record.eType, 8u);
        const std::vector<unsigned int> layout = COperatorCatalogue::GroupLayout(e);
        ASSERT_LE(layout.size(), static_cast<size_t>(MP_MAX_PARAMETER));
        // This has to stop the test, because the checks below read the last two groups and size()
        // - 2 would wrap around on a shorter layout.
        ASSERT_GE(layout.size(), 2u);
        // Every operator ends with its blend-mode and geometry groups, and
        // the kernel reads its geometry and curve from the blocks the group
        // order gives them.
        EXPECT_EQ(layout[layout.size() - 2], static_cast<unsigned int>(eCOMBO));
        EXPECT_EQ(layout.back(), static_cast<unsigned int>(eGEO));
        // Geometry is the last block, so its index is the group count minus one: seven groups give
        // 6.
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(k.constData()), static_cast<int>(layout.size()) - 1);
        // A negative index means that the kernel has no curve block to check.
        const int spline = MP_UI_getKernelSplineIndex(k.constData());
        if (spline >= 0) {
            EXPECT_EQ(layout[static_cast<size_t>(spline)], static_cast<unsigned int>(eSPLINE));
        }
        const SOperator fresh = c.NewOperator(i);
        // NewOperator has to create one parameter group per layout entry, in the same order. The
        // sizes are compared first so that the loop cannot index past either vector.
        ASSERT_EQ(fresh.vParameters.size(), layout.size());
        for (size_t g = 0; g < layout.size(); ++g)
            EXPECT_EQ(fresh.vParameters[g].eType, layout[g]);
        kernels << e.record.Kernel;
    }
    // Category order of the definition documents.
    const QStringList order = {QStringLiteral("mask"),     QStringLiteral("enhance"), QStringLiteral("geometry"),
                               QStringLiteral("exposure"), QStringLiteral("color"),   QStringLiteral("smooth"),
                               QStringLiteral("artwork")};
    // Each position must be greater than the one before, which rules out a wrong order and a
    // repeated category alike. An unknown category gives -1 from indexOf and fails even in first
    // place, because last starts at -1.
    int last = -1;
    for (const QString& category : c.Categories()) {
        const int at = static_cast<int>(order.indexOf(category));
        EXPECT_GT(at, last) << category.toStdString();
        last = at;
    }
    EXPECT_TRUE(kernels.contains(QStringLiteral("MP_calcPixelSoftDetail")));
}

// The shipped resource offers 181 operators in seven categories; the kernels
// of version 4 and 14 stay out, and the processing flags that differ from 0
// sit on the operators that need them.
TEST(OperatorCatalogue, TheShippedCatalogueOffersItsOperatorsWithTheirPrePasses)
{
    ModelTestApp();
    const COperatorCatalogue& c = ShippedCatalogue();
    EXPECT_EQ(c.Count(), 181);
    EXPECT_EQ(c.Categories(), QStringList({"mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"}));
    // Finds an operator by the part of its kernel name after MP_calcPixel, and returns null when
    // the catalogue does not offer it. The pointer refers to the entry inside the catalogue.
    auto record = [&c](const char* name) -> const SOperator* {
        const int i = c.FindOperatorListItemIdx(OperatorID(QStringLiteral("MP_calcPixel") + QLatin1String(name)));
        return i >= 0 ? &c.Entry(i).record : nullptr;
    };
    // These kernels exist in the engine but have no catalogue entry. Checking both sides shows
    // that a null record does not come from a misspelt or unbuilt kernel name.
    for (const char* name : {"TMitercontrast", "TMiterbrillance", "LuminanceContrast", "Trapez", "DeNoiseLumHD",
                             "DeNoiseLumUHD", "DeNoiseLumU2HD", "DeNoiseLumIterHD", "DeNoiseHD"}) {
        EXPECT_EQ(record(name), nullptr) << name;
        EXPECT_TRUE(MP_UI_isKernelBuilt((std::string("MP_calcPixel") + name).c_str())) << name;
    }
    int smoothed = 0, calcBW = 0, readBW = 0, gradation = 0;
    for (int i = 0; i < c.Count(); ++i) {
        const SOperator& r = c.Entry(i).record;
        // The smoothing value is a number, 95 on the operators below, so it is compared with 0 in
        // order to count operators and not to add up strengths.
        smoothed += r.iprecalcSmooth != 0;
        calcBW += r.bCalcBW;
        readBW += r.bReadBWPoint;
        gradation += r.bCalcGradation;
    }
    // A total of three, together with three different operators that carry the value, means that
    // no other operator asks for smoothing. The calcBW check below works the same way.
    EXPECT_EQ(smoothed, 3);
    for (const char* name : {"ColorPencilPaint", "ComicPaint", "PencilPaint"}) {
        ASSERT_NE(record(name), nullptr) << name;
        EXPECT_EQ(record(name)->iprecalcSmooth, 95) << name;
    }
    EXPECT_EQ(calcBW, 3);
    for (const char* name : {"LightTuner", "Whitebalance", "Plastics"}) {
        ASSERT_NE(record(name), nullptr) << name;
        EXPECT_TRUE(record(name)->bCalcBW) << name;
    }
    EXPECT_EQ(readBW, 1);
    EXPECT_TRUE(record("automaticbwpoint")->bReadBWPoint);
    EXPECT_EQ(gradation, 0);
}

TEST(OperatorCatalogue, AcceptanceRules)
{
    COperatorCatalogue c;
    // Two of the six elements are accepted. A passes; B is hidden; C has no visible attribute,
    // which counts as hidden; D has version 4; E has no version and passes; the last one differs
    // from A only in letter case and counts as a duplicate. AddFromDocument still returns true,
    // since skipping an operator is not a failure.
    const QByteArray first =
        doc(op("MP_calcPixelA", "visible=\"1\" version=\"3\" type=\"color\" pano=\"1\" calcBW=\"1\"") +
            op("MP_calcPixelB", "visible=\"0\" version=\"1\" type=\"color\"") +
            op("MP_calcPixelC", "version=\"1\" type=\"color\"") +
            op("MP_calcPixelD", "visible=\"1\" version=\"4\" type=\"color\"") +
            op("MP_calcPixelE", "visible=\"1\" type=\"mask\"") + // no version: 0
            op("MP_CALCPIXELA", "visible=\"1\" version=\"1\" type=\"smooth\""));
    ASSERT_TRUE(c.AddFromDocument(first));
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Entry(0).record.Kernel, QStringLiteral("MP_calcPixelA"));
    EXPECT_TRUE(c.Entry(0).record.bPano);
    EXPECT_TRUE(c.Entry(0).record.bCalcBW);
    EXPECT_EQ(c.Entry(0).record.eType, 4u);
    // The type number is not the position among the categories: mask is 7 here, yet it comes first
    // in the shipped list.
    EXPECT_EQ(c.Entry(1).record.eType, 7u);
    // Categories appear in the order in which accepted entries bring them. The type smooth is
    // absent because it came only with the rejected duplicate.
    EXPECT_EQ(c.Categories(), QStringList({QStringLiteral("color"), QStringLiteral("mask")}));

    // A later document neither replaces nor changes an entry; its new type
    // appends a category.
    ASSERT_TRUE(c.AddFromDocument(doc(op("mp_calcpixele", "visible=\"1\" version=\"1\" type=\"artwork\"") +
                                      op("MP_calcPixelF", "visible=\"1\" version=\"1\" type=\"fancy\""))));
    // The lower-case spelling of E is a duplicate across documents too, so only F is added.
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Entry(2).record.eType, 8u);
    EXPECT_EQ(c.Categories().last(), QStringLiteral("fancy"));
    // The search ignores case but returns the spelling stored with the entry. B was not accepted,
    // so its name gives an empty string.
    EXPECT_EQ(c.FindKernel(QStringLiteral("mp_calcpixela")), QStringLiteral("MP_calcPixelA"));
    EXPECT_TRUE(c.FindKernel(QStringLiteral("MP_calcPixelB")).isEmpty());

    QString error;
    // The document breaks off inside a tag. The call fails with a message that mentions the line,
    // and the catalogue keeps its three entries.
    EXPECT_FALSE(c.AddFromDocument("<operators><operator", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("line")));
    EXPECT_EQ(c.Count(), 3);
}

// A document's type declaration may declare attribute defaults; an
// attribute an element does not carry still reads as missing, so an add-on
// cannot make an operator without "visible" appear, nor a hidden control
// show through a declared "1".
TEST(OperatorCatalogue, DeclaredAttributeDefaultsAreNotApplied)
{
    COperatorCatalogue c;
    // Applying any of these defaults would show in the checks: the first operator would become
    // visible and be accepted, the second would get pano 1 and the type color, and the slider
    // would be shown with a maximum of 77.
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE operators [\n"
        "<!ELEMENT operators (operator*)>\n"
        "<!ATTLIST operator visible (0|1) \"1\" version CDATA \"1\" pano (0|1) \"1\" type CDATA \"color\">\n"
        "<!ATTLIST slider visible (0|1) \"1\" version CDATA \"1\" max CDATA \"77\">\n"
        "]>\n<operators>" +
        op("MP_calcPixelNoVisible", "version=\"1\" type=\"color\"") +
        op("MP_calcPixelShown", "visible=\"1\" version=\"1\"",
           "<slider name=\"S\" min=\"0\" default=\"0.5\" grating=\"1\"/>") +
        "</operators>";
    ASSERT_TRUE(c.AddFromDocument(xml));
    ASSERT_EQ(c.Count(), 1);
    const SCatalogueEntry& e = c.Entry(0);
    EXPECT_EQ(e.record.Kernel, QStringLiteral("MP_calcPixelShown"));
    EXPECT_FALSE(e.record.bPano);
    EXPECT_EQ(e.type, QString());
    // Calling back() on an empty vector is undefined, so the test stops here if the slider is
    // missing.
    ASSERT_FALSE(e.controls.empty());
    const SControlDefinition& slider = e.controls.back();
    EXPECT_FALSE(slider.bShown);
    EXPECT_EQ(slider.iMax, 0);
}

// With the engine's timing output on, building the catalogue writes its nine
// phases with their counts and the total.
TEST(OperatorCatalogue, TimingLinesCountThePhases)
{
    ModelTestApp();
    COperatorCatalogue c;
    const QByteArray xml =
        doc(op("MP_calcPixelA", "visible=\"1\" version=\"1\" type=\"color\"",
               "<slider visible=\"1\" version=\"1\" name=\"S\" min=\"0\" max=\"9\" default=\"0\" grating=\"1\"/>"
               "<slider visible=\"1\" version=\"1\" name=\"T\" min=\"0\" max=\"9\" default=\"0\" grating=\"1\"/>"
               "<combo visible=\"1\" version=\"1\"/><geometry visible=\"1\" version=\"1\"/>") +
            op("MP_calcPixelB", "visible=\"0\" version=\"1\""));
    // The output switch belongs to the engine and not to this catalogue, so its old value is kept
    // and put back after the capture.
    const int previous = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(c.AddFromDocument(xml));
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
    MP_UI_SetShowExecuteKernelOutput(previous);
    // Nine phases and the total make ten lines, and the indexing below relies on that.
    ASSERT_EQ(lines.size(), 10) << lines.join('|').toStdString();
    const char* const expected[] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                    " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    // The document holds two operators, which init counts, but only the visible A reaches base. A
    // brings one combo, one geometry and two sliders; kinds that do not occur still write a line
    // with 0.
    const int counts[] = {2, 1, 1, 1, 2, 0, 0, 0, 0};
    for (int p = 0; p < 9; ++p) {
        EXPECT_TRUE(lines[p].startsWith(QLatin1String(expected[p]))) << lines[p].toStdString();
        // Only the label and the count are compared, because the milliseconds between them change
        // from run to run.
        EXPECT_TRUE(lines[p].endsWith(QStringLiteral(" ms (%1)").arg(counts[p]))) << lines[p].toStdString();
    }
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral(" total   ")));
    EXPECT_TRUE(lines[9].endsWith(QStringLiteral(" ms")));
}

TEST(OperatorCatalogue, ControlsGroupOrderAndSliderArithmetic)
{
    COperatorCatalogue c;
    // The controls stand in neither of the two orders checked below, the page order of e.controls
    // and the group order of GroupLayout. Within one kind the document order stays, so the sliders
    // remain S, H, Eins.
    const QByteArray controls =
        "<color visible=\"1\" version=\"1\" name=\"Farbe\" r=\"1.0\" g=\"0.2\" b=\"0.5\"/>"
        "<slider visible=\"1\" version=\"1\" name=\"S\" min=\"0\" max=\"100\" default=\"0.501\" grating=\"0\"/>"
        "<position visible=\"1\" version=\"1\" name=\"P\" type=\"2\" x=\"0.25\" y=\"0.75\"/>"
        "<combo visible=\"0\" version=\"1\"/>"
        "<slider visible=\"0\" version=\"1\" name=\"H\" min=\"-100\" max=\"100\" default=\"0.75\" grating=\"1\"/>"
        "<geometry visible=\"1\" version=\"4\"/>"
        "<slider visible=\"1\" version=\"1\" name=\"Eins\" min=\"5\" max=\"5\" default=\"nan\" grating=\"1\"/>";
    ASSERT_TRUE(c.AddFromDocument(doc(op("MP_calcPixelV", "visible=\"1\" version=\"1\" type=\"exposure\"", controls) +
                                      op("MP_calcPixelHidden", "visible=\"1\" version=\"1\"",
                                         "<combo visible=\"0\" version=\"1\"/><geometry visible=\"0\" version=\"1\"/>"))));
    ASSERT_EQ(c.Count(), 2);
    const SCatalogueEntry& e = c.Entry(0);
    EXPECT_TRUE(e.bHasParameters);
    // The second operator has only hidden controls, so it counts as having no parameters.
    EXPECT_FALSE(c.Entry(1).bHasParameters);
    // Page order: combos, geometry, sliders, lines, positions, splines, colours.
    ASSERT_EQ(e.controls.size(), 7u);
    EXPECT_EQ(e.controls[0].kind, eControlCombo);
    EXPECT_FALSE(e.controls[0].bShown);
    EXPECT_EQ(e.controls[1].kind, eControlGeometry);
    EXPECT_FALSE(e.controls[1].bShown); // version 4
    EXPECT_EQ(e.controls[2].name, QStringLiteral("S"));
    EXPECT_EQ(e.controls[5].uiPositionType, 2u);
    EXPECT_EQ(e.controls[6].kind, eControlColor);

    // Sliders come first here, and combo and geometry last. Hidden controls keep their group,
    // because kernels read values by block position and a dropped block would shift those behind
    // it.
    const std::vector<unsigned int> expected = {eSLIDER, eSLIDER, eSLIDER, ePOS, eCOLOR, eCOMBO, eGEO};
    EXPECT_EQ(COperatorCatalogue::GroupLayout(e), expected);
    const SOperator fresh = c.NewOperator(0);
    // 0.501 of the range 0 to 100 is 50.1, which becomes the slider position 50 and so the
    // fraction 0.5.
    EXPECT_FLOAT_EQ(fresh.vParameters[0].pfValues[0], 0.5f);
    EXPECT_FLOAT_EQ(fresh.vParameters[1].pfValues[0], 0.75f); // hidden sliders still give a group
    EXPECT_FLOAT_EQ(fresh.vParameters[2].pfValues[0], 0.0f);  // min == max: no fraction, no division
    EXPECT_FLOAT_EQ(fresh.vParameters[3].pfValues[1], 0.75f);
    // Entry 3 holds the green part: 0.2 is 51 steps of 255.
    EXPECT_FLOAT_EQ(fresh.vParameters[4].pfValues[3], 51.0f / 255.0f);
    EXPECT_FLOAT_EQ(fresh.vParameters[5].pfValues[1], 100.0f);

    // The initial value is rounded to a multiple of the grating, while the centre value only loses
    // its fraction. With a range of 0 to 360 and a grating of 90, 0.3 gives 108 and opens at 90,
    // and 0.96875 gives 348.75, so 348 and 360. Defaults outside 0 to 1 end at the limits of the
    // range, even 1e30, which no int could hold. The last row has a grating of 0, which must not
    // become a divisor.
    const struct { int min, max; float d; int grating, initial, centre; } sliders[] = {
        {0, 100, 0.501f, 1, 50, 50},   {-100, 100, 0.75f, 1, 50, 50},  {0, 100, 1.0f, 1, 100, 100},
        {0, 360, 0.3f, 90, 90, 108},   {0, 360, 0.96875f, 90, 360, 348},   {0, 100, -3.0f, 1, 0, 0},
        {0, 100, 1e30f, 1, 100, 100},  {5, 5, 0.5f, 1, 5, 5},          {0, 0, 0.5f, 0, 0, 0},
    };
    for (const auto& s : sliders) {
        EXPECT_EQ(SliderMath::InitialValue(s.min, s.max, s.d, s.grating), s.initial) << s.min << ".." << s.max << " " << s.d;
        EXPECT_EQ(SliderMath::CentreValue(s.min, s.max, s.d), s.centre) << s.min << ".." << s.max << " " << s.d;
    }
    // Turning a position into a fraction and back has to return the same position: 270 gives 0.75,
    // and 0.75 of 360 is 270 again.
    for (int v : {0, 90, 180, 270, 360})
        EXPECT_EQ(SliderMath::InitialValue(0, 360, SliderMath::Fraction(0, 360, v), 90), v);
}

TEST(OperatorCatalogue, AddonDocumentsArePlainFilesInTheAddonFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Addons/xml")));
    QFile inside(home.filePath(QStringLiteral("Addons/xml/extra.xml")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write(doc(op("MP_calcPixelExtra", "visible=\"1\" version=\"1\" type=\"artwork\"")));
    inside.close();
    // This document is well formed and lies where ../../outside.xml leads from Addons/xml, so its
    // refusal below is due to the path in the name.
    QFile outside(home.filePath(QStringLiteral("outside.xml")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(doc(op("MP_calcPixelOutside", "visible=\"1\" version=\"1\" type=\"artwork\"")));
    outside.close();

    COperatorCatalogue c;
    // Names with a path part, the parent folder, an empty name and a file that does not exist are
    // all refused, and none of them leaves an entry behind.
    for (const char* name : {"../../outside.xml", "../outside.xml", "sub/extra.xml", "..", "", "missing.xml"})
        EXPECT_FALSE(c.AddFromAddon(home.path(), QString::fromLatin1(name))) << name;
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(c.AddFromAddon(home.path(), QStringLiteral("extra.xml")));
    EXPECT_EQ(c.Count(), 1);
}

TEST(OperatorCatalogue, ExternalEntitiesAreNeverRead)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("MP_calcPixelSecret");
    secret.close();
    // The entity x points at the file written above and is used twice, in an attribute and as
    // element text, so the content would have two ways in.
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE operators [<!ENTITY x SYSTEM \"file://" +
                           secret.fileName().toUtf8() + "\">]>\n<operators><operator visible=\"1\" version=\"1\" "
                           "name=\"&x;\" kernel=\"MP_calcPixelK\" precalcSmooth=\"0\"/><x>&x;</x></operators>";
    COperatorCatalogue c;
    // The result is left open: the document may be refused, or accepted without the file's
    // content. What counts is that the text from the file turns up neither in a name nor as a
    // kernel.
    c.AddFromDocument(xml);
    for (int i = 0; i < c.Count(); ++i)
        EXPECT_FALSE(c.Entry(i).record.name.contains(QStringLiteral("Secret")));
    EXPECT_FALSE(c.IsKernelInWidgetList(QStringLiteral("MP_calcPixelSecret")));
}

} // namespace
