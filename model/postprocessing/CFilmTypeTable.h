// The film types the user picks from: read once from the shipped
// "filmtypes_color.xml". Each accepted element is a list entry; a film type
// also gets a row of 25 values, a separator only takes a list position.
// Row 0 is the neutral entry, so the rows never change after loading and
// any thread may read them.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CFilmTypeTable
{
public:
    static constexpr int kValues = 25;
    static constexpr int kMaxTypes = 512;
    // The attribute names of a row's values, in column order.
    static const std::array<const char*, kValues> kNames;
    // A value's neutral setting: the one that leaves the picture unchanged.
    static float Neutral(int column);

    using SRow = std::array<float, kValues>;
    struct SEntry
    {
        QString name;
        int row = -1; // -1: a separator
    };

    // Reads the file; the summary line ("filmtypes: " with every accepted
    // name) and a parse error's message go to `log`. A missing or broken
    // file leaves the table empty and returns false.
    bool Load(const QString& path, QString* log = nullptr);

    const std::vector<SEntry>& Entries() const { return m_vEntries; }
    int RowCount() const { return static_cast<int>(m_vRows.size()); }
    // Row r, or null when there is none.
    const SRow* Row(int r) const;

    // Column indices used by name in the chain.
    enum EColumn
    {
        eGradation = 0,
        eBrightness,
        eContrast,
        eDenoiseSharp,
        eSaturation,
        eTemperature,
        eGrainStrength,
        eGrainSize,
        ePalRed,
        eInfrared = 16,
        eColorizeI,
        eColorizeR,
        eColorizeG,
        eColorizeB,
        eAura,
        eVignette,
        eBlackPoint,
        eWhitePoint,
    };

private:
    std::vector<SEntry> m_vEntries;
    std::vector<SRow> m_vRows;
};
