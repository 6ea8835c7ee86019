#pragma once

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

// Tests that paint or measure text with Qt: a GUI application (offscreen where the test
// environment says so) for the tests of one suite, shut down before the process's exit
// handlers run.
class GuiTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "velotide_gui_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) {
            application = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    static void TearDownTestSuite() { application.reset(); }

private:
    static inline std::unique_ptr<QGuiApplication> application;
};
