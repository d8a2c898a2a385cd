/*
 * Builds a catalogue of operators from XML documents and creates new operator records from it. A
 * document is first parsed completely into raw elements, then the accepted ones become entries
 * with typed controls, so a document with a parse error adds nothing. Several documents add to the
 * same lists, and the loading order decides which one supplies a kernel. NewOperator copies an
 * entry's record and adds a parameter group for each control, in the order GroupLayout reports;
 * SliderMath supplies the slider positions.
 */
#include "postprocessing/COperatorCatalogue.h"

#include "postprocessing/PPSplinePresets.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MP_calc.h"
#include "MP_calc_painters.h"
#include "MP_settings.h"

// Nine rows, matching the numbers 0 to 8 that CategoryNumber can return.
const unsigned char COperatorCatalogue::s_PPOperatorColors[9][4] = {
    {255, 127, 57, 28}, {248, 255, 57, 28}, {118, 255, 57, 28}, {57, 255, 211, 28}, {57, 99, 255, 28},
    {187, 57, 255, 28}, {255, 57, 178, 28}, {128, 128, 128, 28}, {128, 128, 128, 28},
};

namespace {

struct RawElement
{
    QString name;
    QXmlStreamAttributes attributes;
};

// An operator element with the control elements found inside it, at whatever depth, in document
// order.
struct RawOperator
{
    QXmlStreamAttributes attributes;
    std::vector<RawElement> controls;
};

// Attribute kinds of the document format; a missing or unparsable value
// reads as the kind's empty value.
bool flagAttr(const QXmlStreamAttributes& a, const char* name)
{
    // The text must be exactly "1": "true" or " 1" reads as false, since nothing is trimmed here
    // as it is for the numbers.
    return a.value(QLatin1String(name)) == QLatin1String("1");
}

int intAttr(const QXmlStreamAttributes& a, const char* name)
{
    // Text such as "2.5" is no integer for toInt and therefore gives 0, not 2.
    bool ok = false;
    const int v = a.value(QLatin1String(name)).toString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

unsigned int uintAttr(const QXmlStreamAttributes& a, const char* name)
{
    bool ok = false;
    const unsigned int v = a.value(QLatin1String(name)).toString().trimmed().toUInt(&ok);
    return ok ? v : 0u;
}

float numberAttr(const QXmlStreamAttributes& a, const char* name)
{
    bool ok = false;
    const float v = a.value(QLatin1String(name)).toString().trimmed().toFloat(&ok);
    // toFloat accepts "nan" and "inf" as numbers, so ok alone would let them into the control
    // values.
    return ok && std::isfinite(v) ? v : 0.0f;
}

QString textAttr(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString();
}

QString translatedAttr(const QXmlStreamAttributes& a, const char* name)
{
    const QString value = textAttr(a, name);
    if (value.isEmpty())
        return value;
    // The attribute's text is the lookup key and must match the translation's source text exactly;
    // with no translation found, the text itself comes back.
    return QCoreApplication::translate("PPOperators.xml", value.toUtf8().constData());
}

// The order must follow EControlKind, because the index found here is compared with that
// enumeration when the controls are sorted by kind.
const char* const kControlNames[] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};

int controlKindOf(const QString& name)
{
    for (int k = 0; k < 7; ++k)
        if (name == QLatin1String(kControlNames[k]))
            return k;
    return -1;
}

// The attributes an element carries. A document's type declaration may
// declare defaults, which the reader reports as if they were written: an
// add-on could turn a missing "visible" into "1" that way.
QXmlStreamAttributes writtenAttributes(const QXmlStreamReader& reader)
{
    QXmlStreamAttributes written;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (!attribute.isDefault())
            written.append(attribute);
    return written;
}

// Collects the operator elements with their controls. An error anywhere empties the output, even
// if complete operators were read before it. errorText may be null.
bool parseDocument(const QByteArray& xml, std::vector<RawOperator>& out, QString* errorText)
{
    QXmlStreamReader reader(xml);
    // External entities are never fetched: the stream reader has no resolver
    // unless one is set, and none is.
    int depth = 0;
    // Depth of the operator element that is open, or -1 outside of one.
    int operatorDepth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            // The root element has depth 1 and is never taken as an operator itself. An operator
            // nested in another gets no record of its own; its controls go to the outer one.
            if (operatorDepth < 0 && depth >= 2 && reader.name() == QLatin1String("operator")) {
                operatorDepth = depth;
                out.push_back(RawOperator{writtenAttributes(reader), {}});
            } else if (operatorDepth >= 0 && controlKindOf(reader.name().toString()) >= 0) {
                out.back().controls.push_back(RawElement{reader.name().toString(), writtenAttributes(reader)});
            }
        } else if (reader.isEndElement()) {
            // Compared before depth is lowered: an operator opened at depth 2 also sees depth 2 at
            // its end tag.
            if (depth == operatorDepth)
                operatorDepth = -1;
            --depth;
        }
    }
    if (reader.hasError()) {
        if (errorText)
            *errorText = QStringLiteral("%1 at line %2 column %3")
                             .arg(reader.errorString())
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber());
        out.clear();
        return false;
    }
    return true;
}

// Fills the fields that belong to the given kind and leaves the others as SControlDefinition
// starts them. A combo returns early with just its shown flag and tooltip.
SControlDefinition readControl(EControlKind kind, const QXmlStreamAttributes& a)
{
    SControlDefinition c;
    c.kind = kind;
    // A missing version reads as 0 and passes. A control that is not shown is still returned, so
    // it keeps its place in the parameter groups.
    c.bShown = flagAttr(a, "visible") && intAttr(a, "version") < 4;
    c.tooltip = translatedAttr(a, "tooltip");
    if (kind == eControlCombo)
        return c;
    c.name = translatedAttr(a, "name");
    switch (kind) {
    case eControlSlider:
        c.bIsRadius = flagAttr(a, "isradius");
        c.bHasTexture = flagAttr(a, "hastexture");
        c.style = translatedAttr(a, "style");
        c.low = translatedAttr(a, "low");
        c.high = translatedAttr(a, "high");
        c.unit = textAttr(a, "unit");
        c.iMin = intAttr(a, "min");
        c.iMax = intAttr(a, "max");
        c.fDefault = numberAttr(a, "default");
        c.iGrating = intAttr(a, "grating");
        break;
    case eControlPosition:
        c.uiPositionType = uintAttr(a, "type");
        c.fX = numberAttr(a, "x");
        c.fY = numberAttr(a, "y");
        break;
    case eControlLine:
        c.fX1 = numberAttr(a, "x1");
        c.fY1 = numberAttr(a, "y1");
        c.fX2 = numberAttr(a, "x2");
        c.fY2 = numberAttr(a, "y2");
        break;
    case eControlSpline:
        c.uiSplineCategory = uintAttr(a, "category");
        c.uiSplineDefault = uintAttr(a, "default");
        c.uiSplineColor = uintAttr(a, "color");
        break;
    case eControlColor:
        c.fR = numberAttr(a, "r");
        c.fG = numberAttr(a, "g");
        c.fB = numberAttr(a, "b");
        break;
    default:
        break;
    }
    return c;
}

// A fraction read from a document or a preset: NaN counts as 0 and the rest
// is clamped before any conversion to an integer.
double clampFraction(float f)
{
    // The negated test also catches NaN, for which any comparison is false; written as f <= 0 it
    // would let NaN reach the callers' integer casts.
    if (!(f > 0.0f))
        return 0.0;
    return f >= 1.0f ? 1.0 : static_cast<double>(f);
}

} // namespace

// Single precision, as the composite slider computes its positions, so a new
// chain operator built here and one built from the widgets agree.
int SliderMath::InitialValue(int min, int max, float fraction, int grating)
{
    // Widened to 64 bits, so that hi - lo + 1 cannot overflow even for the full int range.
    const long long lo = min;
    const long long hi = max;
    const long long g = grating > 0 ? grating : 1;
    // One bucket for each value, so they take equal shares of the fraction: 0 to 100 has 101
    // buckets. A fraction of 1 lands on 101, one past the end, and the clamp below brings it back
    // to 100.
    const float buckets = static_cast<float>(hi - lo + 1);
    long long v = lo + static_cast<long long>(buckets * static_cast<float>(clampFraction(fraction)));
    // Rounds to the nearest multiple of the grating, counted from 0 and not from min. With g = 5,
    // a v of 33 gives w = 35 and stays at 35, while 32 gives w = 34 and becomes 30.
    const long long w = v + g / 2;
    long long mod = w % g;
    // The remainder of a negative w is negative or 0. For v = -9 and g = 5, w is -7 and mod goes
    // from -2 to 3, which gives -10; without this step the result would be -5.
    if (mod < 0)
        mod += g;
    v = w - mod;
    // Clamped after the rounding, which can leave the range: 0 to 99 with g = 10 turns 99 into
    // 100. A range with min above max is left unclamped, since std::clamp is undefined for it.
    if (hi >= lo)
        v = std::clamp(v, lo, hi);
    return static_cast<int>(v);
}

// Scales over the hi - lo steps between the values instead of over buckets, and cuts off the
// remainder: 0 to 255 at 0.5 gives 127, where InitialValue with a grating of 1 gives 128.
int SliderMath::CentreValue(int min, int max, float fraction)
{
    const long long lo = min;
    const long long hi = max;
    long long v = lo + static_cast<long long>(static_cast<float>(hi - lo) * static_cast<float>(clampFraction(fraction)));
    if (hi >= lo)
        v = std::clamp(v, lo, hi);
    return static_cast<int>(v);
}

float SliderMath::Fraction(int min, int max, int value)
{
    // A slider with one value has no fraction to store: it stores 0.
    if (max == min)
        return 0.0f;
    // The differences are taken in 64 bits because max - min can exceed an int. The value is not
    // clamped, so one outside the range gives a fraction outside 0..1.
    return static_cast<float>(static_cast<double>(static_cast<long long>(value) - min) /
                              static_cast<double>(static_cast<long long>(max) - min));
}

unsigned int COperatorCatalogue::CategoryNumber(const QString& type)
{
    // The position in this list becomes the operator's eType, so reordering it changes the stored
    // numbers: "color" is 4. The comparison is case-sensitive.
    static const char* const names[] = {"tonemapping", "enhance", "geometry", "exposure",
                                        "color",       "smooth",  "artwork",  "mask"};
    for (unsigned int k = 0; k < 8; ++k)
        if (type == QLatin1String(names[k]))
            return k;
    return 8; // a type of its own: the ninth colour, which no shipped type uses
}

// Parsing is finished before the first entry is added, so a false return leaves the catalogue
// unchanged. True can still mean that nothing was added, for example when the operators are hidden
// or their kernels are already known.
bool COperatorCatalogue::AddFromDocument(const QByteArray& xml, QString* errorText)
{
    std::vector<RawOperator> operators;
    if (!parseDocument(xml, operators, errorText))
        return false;

    // Start-up cost of the catalogue in nine phases: the acceptance test of
    // every element, the entries, and the controls by kind.
    enum { kInit, kBase };
    static const char* const kPhaseLabels[] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                               " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    // Phase of each control kind, in the kinds' enumeration order.
    static const int kKindPhase[] = {2, 3, 4, 6, 7, 5, 8};
    double phaseMs[9] = {};
    int phaseCount[9] = {};
    auto timed = [&phaseMs](int phase, double start) { phaseMs[phase] += MP_UI_CalcTimeDifference(start); };

    for (const RawOperator& raw : operators) {
        const QXmlStreamAttributes& a = raw.attributes;
        double start = MP_UI_GetActualTime();
        ++phaseCount[kInit];
        const bool accepted = flagAttr(a, "visible") && intAttr(a, "version") <= 3;
        timed(kInit, start);
        if (!accepted)
            continue;
        const QString name = translatedAttr(a, "name");
        const QString kernel = textAttr(a, "kernel");
        // The first element for a kernel wins, whatever the case of a later one.
        if (kernel.isEmpty() || m_slKernels.contains(kernel, Qt::CaseInsensitive))
            continue;
        start = MP_UI_GetActualTime();
        ++phaseCount[kBase];
        m_slKernels.append(kernel);

        SCatalogueEntry entry;
        entry.type = textAttr(a, "type");
        // The index this entry gets when it is appended at the end of the loop body. Nothing may
        // be added to m_vecEntries in between, or the category would point at the wrong entry.
        const int index = static_cast<int>(m_vecEntries.size());
        // m_slCategories keeps the types in the order of their first appearance, one item for each
        // type.
        if (!m_mapCategoryEntries.contains(entry.type)) {
            m_slCategories.append(entry.type);
            m_mapCategoryEntries.insert(entry.type, {});
        }
        m_mapCategoryEntries[entry.type].append(index);

        SOperator& op = entry.record;
        op.Kernel = kernel;
        op.uiID = OperatorID(kernel);
        op.name = name;
        op.eType = CategoryNumber(entry.type);
        op.bActive = true;
        op.iprecalcSmooth = intAttr(a, "precalcSmooth");
        op.bReadBWPoint = flagAttr(a, "readBWpoint");
        op.bCalcBW = flagAttr(a, "calcBW");
        op.bCalcGradation = flagAttr(a, "calcGradation");
        op.bPano = flagAttr(a, "pano");
        timed(kBase, start);

        // One pass for each kind groups the controls by kind and keeps document order within a
        // kind: slider, combo, slider is stored as combo, slider, slider.
        for (int kind = eControlCombo; kind <= eControlColor; ++kind)
            for (const RawElement& element : raw.controls) {
                if (controlKindOf(element.name) != kind)
                    continue;
                start = MP_UI_GetActualTime();
                ++phaseCount[kKindPhase[kind]];
                SControlDefinition control = readControl(static_cast<EControlKind>(kind), element.attributes);
                // A hidden combo or geometry control does not make the operator count as having
                // parameters; the other kinds do so even when hidden.
                const bool counts = (kind == eControlCombo || kind == eControlGeometry) ? control.bShown : true;
                entry.bHasParameters = entry.bHasParameters || counts;
                entry.controls.push_back(std::move(control));
                timed(kKindPhase[kind], start);
            }
        m_vecEntries.push_back(std::move(entry));
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        long long total = 0;
        for (int p = 0; p < 9; ++p) {
            // Cut to whole milliseconds before it is added, so the printed total equals the sum of
            // the printed lines and may be below the time measured.
            const long long ms = static_cast<long long>(phaseMs[p]);
            total += ms;
            std::printf("%s%lld ms (%d)\n", kPhaseLabels[p], ms, phaseCount[p]);
        }
        std::printf(" total   %lld ms\n", total);
    }
    return true;
}

bool COperatorCatalogue::AddFromResource()
{
    QFile file(QString::fromLatin1(kResourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString error;
    const bool ok = AddFromDocument(file.readAll(), &error);
    if (!ok)
        std::printf("ERROR in PPOperators.xml: %s\n", error.toLocal8Bit().constData());
    return ok;
}

bool COperatorCatalogue::AddFromAddon(const QString& userDataFolder, const QString& fileName)
{
    // The name comes from an add-on's own settings: it may only name a file
    // inside the add-on folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QLatin1String("..")) || fileName.contains(QChar(0)))
        return false;
    const QString path = userDataFolder + QStringLiteral("/Addons/xml/") + fileName;
    QFile file(path);
    // A rejected name or a file that cannot be opened returns false without a message; the printed
    // lines report the parse result.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString error;
    const bool ok = AddFromDocument(file.readAll(), &error);
    if (ok)
        std::printf("Addon XML %s successful\n", path.toLocal8Bit().constData());
    else
        std::printf("ERROR in %s: %s\n", path.toLocal8Bit().constData(), error.toLocal8Bit().constData());
    return ok;
}

// Returns the spelling stored in the catalogue, which may differ in case from the one asked for,
// or a null string when the kernel is unknown.
QString COperatorCatalogue::FindKernel(const QString& kernel) const
{
    for (const QString& known : m_slKernels)
        if (known.compare(kernel, Qt::CaseInsensitive) == 0)
            return known;
    return QString();
}

// The first entry with this id is returned, as an index into m_vecEntries, or -1 when there is
// none.
int COperatorCatalogue::FindOperatorListItemIdx(unsigned int id) const
{
    for (size_t i = 0; i < m_vecEntries.size(); ++i)
        if (m_vecEntries[i].record.uiID == id)
            return static_cast<int>(i);
    return -1;
}

// Must use the same kind order as NewOperator, since it describes the groups created there.
// Controls stored as combo, slider, position give eSLIDER, ePOS, eCOMBO. Hidden controls are
// included.
std::vector<unsigned int> COperatorCatalogue::GroupLayout(const SCatalogueEntry& entry)
{
    // Group kind order: sliders, positions, lines, splines, colours, combos,
    // geometry.
    static const std::pair<EControlKind, EParameterType> order[] = {
        {eControlSlider, eSLIDER}, {eControlPosition, ePOS}, {eControlLine, eLINE},  {eControlSpline, eSPLINE},
        {eControlColor, eCOLOR},   {eControlCombo, eCOMBO},  {eControlGeometry, eGEO},
    };
    std::vector<unsigned int> layout;
    for (const auto& [kind, type] : order)
        for (const SControlDefinition& c : entry.controls)
            if (c.kind == kind)
                layout.push_back(type);
    return layout;
}

// Starts from a copy of the entry's record and rebuilds its parameter groups from the control
// defaults. Hidden controls get a group too, so the groups match GroupLayout one to one.
SOperator COperatorCatalogue::NewOperator(int index) const
{
    const SCatalogueEntry& entry = Entry(index);
    SOperator op = entry.record;
    op.bActive = true;
    op.vParameters.clear();
    static const EControlKind order[] = {eControlSlider, eControlPosition, eControlLine,    eControlSpline,
                                         eControlColor,  eControlCombo,    eControlGeometry};
    for (EControlKind kind : order)
        for (const SControlDefinition& c : entry.controls) {
            if (c.kind != kind)
                continue;
            SParameter group;
            switch (kind) {
            case eControlSlider:
                group.eType = eSLIDER;
                // The default is turned into a whole slider position first, and that position's
                // fraction is stored: 0 to 10 with a default of 0.55 gives position 5 and stores
                // 0.5.
                group.pfValues[0] =
                    SliderMath::Fraction(c.iMin, c.iMax, SliderMath::CentreValue(c.iMin, c.iMax, c.fDefault));
                break;
            case eControlPosition:
                group.eType = ePOS;
                group.pfValues[0] = c.fX;
                group.pfValues[1] = c.fY;
                break;
            case eControlLine:
                group.eType = eLINE;
                group.pfValues[0] = c.fX1;
                group.pfValues[1] = c.fY1;
                group.pfValues[2] = c.fX2;
                group.pfValues[3] = c.fY2;
                break;
            case eControlSpline:
                // The control's preset entry of its preset set, as the
                // picker loads it.
                group.eType = eSPLINE;
                PPSplinePresets::Block(c.uiSplineCategory, c.uiSplineDefault, group.pfValues.data());
                break;
            case eControlColor: {
                // The picker keeps whole 255ths and the colour circle's
                // position nearest to the colour.
                group.eType = eCOLOR;
                const float rgb[3] = {c.fR, c.fG, c.fB};
                // The channels go to values 2 to 4, because 0 and 1 hold the circle position. A
                // channel of 0.5 gives floor(127.5) = 127 and is stored as 127 / 255, about 0.498.
                for (int k = 0; k < 3; ++k)
                    group.pfValues[static_cast<size_t>(2 + k)] =
                        std::floor(static_cast<float>(clampFraction(rgb[k])) * 255.0f) / 255.0f;
                // Comes after the rounding, so the position belongs to the stored colour and not
                // to the document's unrounded one.
                MP_UI_RGBtoPos(&group.pfValues[0], &group.pfValues[1], group.pfValues[2], group.pfValues[3],
                               group.pfValues[4]);
                break;
            }
            case eControlCombo:
                group.eType = eCOMBO;
                group.pfValues[0] = 0.0f;
                group.pfValues[1] = 100.0f;
                break;
            case eControlGeometry:
                group.eType = eGEO;
                break;
            }
            op.vParameters.push_back(group);
        }
    return op;
}
