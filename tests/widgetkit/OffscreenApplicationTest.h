#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

// Tests of the host's windows: one widgets application for the test suite (the platform
// is offscreen, from the test's environment), shut down before the process exits.
class OffscreenApplicationTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "widgetkit_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }

private:
    static inline std::unique_ptr<QApplication> application;
};
