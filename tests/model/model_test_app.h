// One QCoreApplication for the model tests: queued signals (progress
// window updates) need an event dispatcher on the main thread.
#pragma once

#include <QCoreApplication>

inline QCoreApplication& ModelTestApp()
{
    static int argc = 1;
    static char name[] = "test_model";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}
