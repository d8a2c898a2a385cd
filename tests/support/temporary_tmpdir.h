// Points the temporary folder (TMPDIR) at a fresh folder for as long as the
// object lives, so that what the program makes in its temporary folder stays
// out of the machine's and goes with the test. The old value comes back
// however the test ends.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace TestSupport {

class TemporaryTmpDir
{
public:
    TemporaryTmpDir()
    {
        if (const char* old = std::getenv("TMPDIR")) {
            m_bHadOld = true;
            m_Old = old;
        }
        if (m_Dir.isValid())
            setenv("TMPDIR", QFile::encodeName(m_Dir.path()).constData(), 1);
    }
    ~TemporaryTmpDir()
    {
        if (m_bHadOld)
            setenv("TMPDIR", m_Old.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TemporaryTmpDir(const TemporaryTmpDir&) = delete;
    TemporaryTmpDir& operator=(const TemporaryTmpDir&) = delete;

    bool isValid() const { return m_Dir.isValid(); }
    QString path() const { return m_Dir.path(); }

private:
    // Made in the temporary folder in force before.
    QTemporaryDir m_Dir;
    bool m_bHadOld = false;
    std::string m_Old;
};

} // namespace TestSupport
