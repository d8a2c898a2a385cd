// Fixture of the presets dock's tests: a home folder of its own, the engine
// started once, and preset files written by an outside INI writer (Python's
// configparser), as a user or another program would leave them.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "MP_calc.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"

namespace PresetsTest {

// Writes one preset file per entry with configparser: "path" and the keys of
// [General] (values as given; a key absent stays absent); "kernel" adds one
// operator naming that kernel. False when Python failed.
inline bool writePresets(const QJsonArray& presets)
{
    static const char* script = R"PY(
import configparser, json, sys
for p in json.loads(sys.argv[1]):
    c = configparser.RawConfigParser(interpolation=None)
    c.optionxform = str
    c["General"] = {k: str(v) for k, v in p.items() if k not in ("path", "kernel")}
    if "kernel" in p:
        c["Operator_000000"] = {"Kernel": p["kernel"]}
    with open(p["path"], "w", encoding="utf-8") as f:
        c.write(f)
)PY";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script),
                  QString::fromUtf8(QJsonDocument(presets).toJson(QJsonDocument::Compact))});
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

inline QJsonObject preset(const QString& path, const QString& name, const QString& category, qint64 stamp,
                          const QString& tag = QString())
{
    QJsonObject o{{"path", path},        {"DisplayName", name},  {"Category", category},
                  {"TimeStamp", stamp},  {"VersionFamily", 1},   {"VersionMajor", 6},
                  {"VersionMinor", 63},  {"VersionBuild", 3376}};
    if (!tag.isEmpty())
        o.insert("SearchTag", tag);
    return o;
}

class PresetsFixture : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        static bool engineStarted = [] {
            MP_UI_Init("", 2);
            return true;
        }();
        (void)engineStarted;
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        ASSERT_TRUE(QDir().mkpath(Platform::userDataFolder()));
        systemCount = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder()).size();
        ASSERT_GT(systemCount, 0);
    }
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        TemporaryHomeTest::TearDown();
    }
    static QString userPath(int number)
    {
        return Platform::userDataFolder() + QStringLiteral("colorpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
    }
    static QStringList visibleNames(const HDRPresetsDockWidget& dock)
    {
        QStringList names;
        for (int i = 0; i < dock.PresetCount(); ++i) {
            HDRPresetGroupBox* tile = const_cast<HDRPresetsDockWidget&>(dock).GetPresetGroupBox(static_cast<unsigned>(i));
            if (tile->m_bVisible)
                names << tile->m_pPostProcessing->m_strDisplayName;
        }
        return names;
    }
    int systemCount = 0;
};

} // namespace PresetsTest
