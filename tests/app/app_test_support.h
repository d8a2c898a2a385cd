// The app tests run with the program's own application object, so that its
// event filter and exception guard are the ones under test.
#pragma once

#include "hdrapplication.h"

#include "gui_test_support.h"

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

class HomeTest : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        application();
        TemporaryHomeTest::SetUp();
    }
};

} // namespace AppTest
