// The host applications that can hand a picture to the program, by the name
// a hand-over gives as its source application. Every place that tells one
// host from another compares with these names: the export row's send
// buttons, the external program slot that sends the result back, the order
// in which the series name merges file names, and the usage event of a
// hand-over. Names are compared exactly and case-sensitively.
#pragma once

#include <QLatin1String>
#include <QString>

namespace HostApplication {

// In the order of the export row's send buttons.
enum EHost : int {
    eCatalog = 0,
    eEditor = 1,
    eEditorElements = 2,
    eHostCount = 3,
};

inline constexpr const char* kNames[eHostCount] = {"HostCatalog", "HostEditor", "HostEditorElements"};

// The usage event of a hand-over from the catalogue host.
inline constexpr char kCatalogImportEvent[] = "0116_ImportFromHostCatalog";

inline QLatin1String Name(EHost host)
{
    return QLatin1String(kNames[host]);
}

// The host a source application names, or -1 for one that is none of them.
inline int Find(const QString& sourceApplication)
{
    for (int i = 0; i < eHostCount; ++i)
        if (sourceApplication == QLatin1String(kNames[i]))
            return i;
    return -1;
}

} // namespace HostApplication
