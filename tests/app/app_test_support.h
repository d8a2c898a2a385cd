// The app tests run with the program's own application object, so that its
// event filter and exception guard are the ones under test.
#pragma once

#include "hdrapplication.h"
#include "options.h"
#include "userfolders.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <iostream>

#include <unistd.h>

namespace AppTest {

inline HDRApplication* application()
{
    if (auto* app = qobject_cast<HDRApplication*>(QCoreApplication::instance()))
        return app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lumetra-app-test";
    static char* argv[] = {name, nullptr};
    return new HDRApplication(argc, argv, QStringLiteral("COLOR_LUMETRA_6_3_V935OZE1"));
}

// What the program writes to a file descriptor (1 standard output, 2
// standard error) while the object lives; Take ends the capture early.
class CDescriptorCapture
{
public:
    explicit CDescriptorCapture(int descriptor) : m_iDescriptor(descriptor)
    {
        std::fflush(nullptr);
        m_iSaved = ::dup(descriptor);
        m_pFile = std::tmpfile();
        ::dup2(::fileno(m_pFile), descriptor);
    }
    CDescriptorCapture(const CDescriptorCapture&) = delete;
    CDescriptorCapture& operator=(const CDescriptorCapture&) = delete;
    ~CDescriptorCapture() { Take(); }
    QString Take()
    {
        if (!m_pFile)
            return m_sText;
        std::cout.flush();
        std::fflush(nullptr);
        ::dup2(m_iSaved, m_iDescriptor);
        ::close(m_iSaved);
        std::rewind(m_pFile);
        QByteArray bytes;
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, m_pFile)) > 0;)
            bytes.append(chunk, static_cast<qsizetype>(n));
        std::fclose(m_pFile);
        m_pFile = nullptr;
        m_sText = QString::fromUtf8(bytes);
        return m_sText;
    }

private:
    int m_iDescriptor;
    int m_iSaved = -1;
    std::FILE* m_pFile = nullptr;
    QString m_sText;
};

class HomeTest : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        application();
        TemporaryHomeTest::SetUp();
    }
};

// A photo from a phone when the forensic samples are installed, else
// ImageMagick's rose enlarged into the home folder; empty without either.
inline QString photoPath()
{
    static const char* const phoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";
    if (QFile::exists(QString::fromLatin1(phoneJpeg)))
        return QString::fromLatin1(phoneJpeg);
    const QString path = QDir::home().filePath("rose.jpg");
    return QProcess::execute("convert", {"rose:", "-resize", "900x600", path}) == 0 ? path : QString();
}

// The interface language chosen as the user chooses it: written to
// "language.ini", which the options read as the program starts, loading
// and installing its catalogue before the main window is built.
inline void chooseLanguage(const QString& locale)
{
    QDir().mkpath(Platform::userDataFolder());
    {
        QSettings choice(COptions::LanguageFilePath(), QSettings::IniFormat);
        choice.setValue(QStringLiteral("locale"), locale);
    }
    COptions& options = COptions::getInstance();
    options.SetTranslationFolder(QStringLiteral(LUMETRA_BUILD_DIR "/translations/"));
    options.init();
    ASSERT_EQ(options.locale(), locale);
    options.installTranslators();
}

using TestSupport::waitUntil;

// A mouse event with the left button as the acting one (none for a move).
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace AppTest
