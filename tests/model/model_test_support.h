// Shared fixture of the picture-model tests: engine and model settings at
// their defaults (with the RAW development steps that re-expose every
// picture switched off, so loaded samples stay exact), a recording progress
// sink, a temporary folder, and fixtures made by outside programs.
#pragma once

#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

struct SRecordedMessage
{
    int category;
    int level;
    QString text;
};

class CRecordingProgress : public IModelProgress
{
public:
    void OpenCategory(int) override {}
    void SetWindowTitle(const QString&) override {}
    void AddMessage(int category, int level, const QString& text) override
    {
        QMutexLocker lock(&m_Mutex);
        m_Messages.push_back({category, level, text});
    }
    void SetProgress(int, float) override {}

    // Messages of a level whose text contains `part`.
    int Count(int level, const QString& part) const
    {
        QMutexLocker lock(&m_Mutex);
        int n = 0;
        for (const SRecordedMessage& m : m_Messages)
            if (m.level == level && m.text.contains(part))
                ++n;
        return n;
    }
    int Errors() const
    {
        QMutexLocker lock(&m_Mutex);
        int n = 0;
        for (const SRecordedMessage& m : m_Messages)
            n += m.level == 2 ? 1 : 0;
        return n;
    }

    mutable QMutex m_Mutex;
    std::vector<SRecordedMessage> m_Messages;
};

class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_SetAllocationFailureAfter(-1);
        ModelSettings() = SModelSettings{};
        ModelSettings().m_Raw.m_bRAWNormalize = false;
        ModelSettings().m_Raw.m_bRAWOptimize = false;
        ModelProgress::SetSink(&m_Progress);
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override
    {
        ModelProgress::SetSink(nullptr);
        MP_SetAllocationFailureAfter(-1);
        ModelSettings() = SModelSettings{};
        MP_ResetSettingsToStaticValues();
    }

    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    // Runs an outside program by absolute path with an argument list.
    static bool Run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
            return false;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }
    static bool Convert(const QStringList& args) { return Run(QStringLiteral("/usr/bin/convert"), args); }

    // A binary 16-bit PPM of width x height with the given RGB samples.
    bool WritePPM16(const QString& name, int width, int height, const std::vector<uint16_t>& rgb) const
    {
        QFile f(Path(name));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QStringLiteral("P6\n%1 %2\n65535\n").arg(width).arg(height).toLatin1());
        QByteArray data;
        for (uint16_t v : rgb) {
            data.append(static_cast<char>(v >> 8));
            data.append(static_cast<char>(v & 0xff));
        }
        f.write(data);
        return true;
    }

    CRecordingProgress m_Progress;
    QTemporaryDir m_Dir;
};
