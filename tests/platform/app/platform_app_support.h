// The one application object of the platform integration tests: the
// program's own application class, without a single-instance socket.
#pragma once

#include "hdrapplication.h"

#include <QCoreApplication>

inline HDRApplication* platformTestApplication()
{
    if (auto* app = qobject_cast<HDRApplication*>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "test_platform_app";
    static char* argv[] = {name, nullptr};
    return new HDRApplication(argc, argv, QStringLiteral("COLOR_LUMETRA_6_3_V935OZE1"));
}
