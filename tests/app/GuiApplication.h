#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace model_testing {

// The application object the tests need: a GUI one, for the tests that draw. Made once
// for the whole test program.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

} // namespace model_testing
