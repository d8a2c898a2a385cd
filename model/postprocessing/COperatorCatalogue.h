// The operator-definition catalogue: every operator an operator chain may
// hold, read from operator-definition documents (the shipped resource
// ":/operators/PPOperators.xml" and add-on documents). Each accepted
// `operator` element becomes one entry: its operator record (no groups) and
// its control definitions, from which the dock builds the parameter page and
// a new chain operator takes its default groups. Widgets live in docks/;
// this is the part without them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "postprocessing/PPOperator.h"

enum EControlKind
{
    eControlCombo,
    eControlGeometry,
    eControlSlider,
    eControlLine,
    eControlPosition,
    eControlSpline,
    eControlColor,
};

struct SControlDefinition
{
    EControlKind kind = eControlSlider;
    bool bShown = true;        // `visible` "1" and `version` below 4
    QString tooltip;           // translated
    QString name;              // translated
    // slider
    bool bIsRadius = false;
    bool bHasTexture = false;
    QString style;             // groove gradient stops; one character or less: none
    QString low;
    QString high;
    QString unit;
    int iMin = 0;
    int iMax = 0;
    float fDefault = 0.0f;
    int iGrating = 0;
    // position
    unsigned int uiPositionType = 0;
    float fX = 0.0f;
    float fY = 0.0f;
    // line
    float fX1 = 0.0f, fY1 = 0.0f, fX2 = 0.0f, fY2 = 0.0f;
    // spline
    unsigned int uiSplineCategory = 0;
    unsigned int uiSplineDefault = 0;
    unsigned int uiSplineColor = 0;
    // color
    float fR = 0.0f, fG = 0.0f, fB = 0.0f;
};

struct SCatalogueEntry
{
    SOperator record;
    QString type;                               // the `type` string, key of the category lists
    std::vector<SControlDefinition> controls;   // in page order: combos, geometry, sliders, lines, positions, splines, colours
    bool bHasParameters = false;                // false: the page shows "keine Parameter verfügbar"
};

// Slider arithmetic of the parameter controls. Integer values from min to
// max; a default or stored fraction maps to a value, the value back to the
// fraction the kernels receive.
struct SliderMath
{
    static int InitialValue(int min, int max, float fraction, int grating);
    static int CentreValue(int min, int max, float fraction);
    static float Fraction(int min, int max, int value);
};

class COperatorCatalogue
{
public:
    static constexpr const char* kResourcePath = ":/operators/PPOperators.xml";
    static const unsigned char s_PPOperatorColors[9][4]; // r, g, b, alpha

    // Appends an entry for every accepted operator element of the document;
    // false when the document is not well-formed (nothing is added then).
    // `errorText` receives the parser's message with line and column.
    bool AddFromDocument(const QByteArray& xml, QString* errorText = nullptr);
    // The shipped resource; writes the error line to standard output.
    bool AddFromResource();
    // An add-on's document "Addons/xml/<fileName>" in the per-user data
    // folder. Only a plain file name is accepted: a name with a folder
    // separator or "..", or one that does not open, is skipped.
    bool AddFromAddon(const QString& userDataFolder, const QString& fileName);

    int Count() const { return static_cast<int>(m_vecEntries.size()); }
    const SCatalogueEntry& Entry(int index) const { return m_vecEntries[static_cast<size_t>(index)]; }
    const QStringList& Kernels() const { return m_slKernels; }
    const QStringList& Categories() const { return m_slCategories; }
    QList<int> CategoryEntries(const QString& type) const { return m_mapCategoryEntries.value(type); }

    // The catalogue's spelling of a kernel, matched without regard to case;
    // empty when the catalogue lacks it.
    QString FindKernel(const QString& kernel) const;
    bool IsKernelInWidgetList(const QString& kernel) const { return !FindKernel(kernel).isEmpty(); }
    // The entry index of a catalogue id, or -1.
    int FindOperatorListItemIdx(unsigned int id) const;

    // A new chain operator of entry `index` with the catalogue defaults:
    // each slider's centre fraction, each picker's default values, each
    // combo blend mode 0 at 100 %, in the fixed group kind order.
    SOperator NewOperator(int index) const;
    // The group kinds of an entry's chain operator, in group order.
    static std::vector<unsigned int> GroupLayout(const SCatalogueEntry& entry);

    static unsigned int CategoryNumber(const QString& type);

private:
    std::vector<SCatalogueEntry> m_vecEntries;
    QStringList m_slKernels;
    QStringList m_slCategories;
    QMap<QString, QList<int>> m_mapCategoryEntries;
};
