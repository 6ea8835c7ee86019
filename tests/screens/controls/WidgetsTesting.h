#pragma once

#include <QComboBox>
#include <QString>

#include <gtest/gtest.h>

// What the tests of the screens share whatever screen they drive.
namespace screen_testing {

// The Qt Widgets application the screens need, made before any test (and before the
// model's fixture would make a plain GUI one) and kept for the whole program. Every test
// program of the screens registers it once, in WidgetsTesting.cpp.
class WidgetsApplication : public ::testing::Environment {
public:
    void SetUp() override;
};

// Chooses `text` in a pop-up picker as a user does (opens it, clicks the entry).
void pick(QComboBox* picker, const QString& text);

} // namespace screen_testing
