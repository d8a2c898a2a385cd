// A project as the program opens it: the INI file "<base>.colorLumetra" and
// the series' data buffers in "<base>.colordata", compressed or plain, whole
// or split into pieces.
//
// Input layout: the first byte chooses the buffer compression option (bit 0);
// the rest is the INI text, then up to eight data files, each after the
// separator "\n#PIECE#\n": "CMap0000.dat" and its pieces "...dat1" to
// "...dat3", then "MWMap0000.dat" and its pieces.
#include "exposureseries.h"
#include "fuzz_input.h"
#include "Helper_Exceptions.h"
#include "Helper_IniValues.h"
#include "MP_settings.h"
#include "project/databufferstore.h"
#include "project/projectmanager.h"

#include <QDir>
#include <QSettings>
#include <QString>

#include <filesystem>
#include <string_view>

namespace {
constexpr const char* kDataFiles[] = {"CMap0000.dat",  "CMap0000.dat1",  "CMap0000.dat2",  "CMap0000.dat3",
                                      "MWMap0000.dat", "MWMap0000.dat1", "MWMap0000.dat2", "MWMap0000.dat3"};
constexpr std::string_view kSeparator = "\n#PIECE#\n";
// Pictures of this size decompress and zoom in a few milliseconds; larger
// sizes are what users' projects hold, not faults, and only slow the run.
constexpr double kMaximumPixels = 65536.0;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    MP_UI_SetBufferCompressionMode(data[0] & 1);
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string folder = FuzzInput::Folder() + "/work.colordata";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder, ignored);
    std::size_t begin = 0;
    std::string ini;
    for (int part = 0; begin <= input.size() && part <= 8; ++part) {
        const std::size_t end = std::min(input.find(kSeparator, begin), input.size());
        const std::string_view bytes = input.substr(begin, end - begin);
        if (part == 0)
            ini = FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                       "work.colorLumetra");
        else
            FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                 std::string("work.colordata/") + kDataFiles[part - 1]);
        begin = end + kSeparator.size();
    }

    // What opening a project does before its participants read their parts.
    if (!Helper::IniFileValuesAreBounded(QString::fromStdString(ini)))
        return 0;
    QSettings settings(QString::fromStdString(ini), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return 0;
    DataBufferSettings().m_iSaveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    if (settings.value(QStringLiteral("Version"), 0).toInt() > CProjectManager::kVersion)
        return 0;
    const double pixels = settings.value(QStringLiteral("ExposureSeries/Width")).toDouble()
                        * settings.value(QStringLiteral("ExposureSeries/Height")).toDouble();
    if (!(pixels <= kMaximumPixels))
        return 0;
    CExposureSeries series;
    try {
        series.LoadProject(settings, QString::fromStdString(folder));
    } catch (const Helper::CExceptionIOFailure&) {
    }
    return 0;
}
