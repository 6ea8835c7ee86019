#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "FixedTextMeasurer.h"
#include "Render.h"
#include "Scene.h"
#include "View.h"

// Helpers that render the chrome with the fixed text metrics (a character is 0.6 × the
// font size wide, a line 1.2 × the font size high) and find what it drew.
namespace chrome_probe {

using namespace viewkit;

Scene draw(const View& view, Size size, const Environment& environment = {});
std::vector<TextRun> textRuns(const Scene& scene);
std::vector<std::string> texts(const Scene& scene);
std::vector<ShapeItem> shapes(const Scene& scene);
std::vector<std::string> accessibilityLabels(const Scene& scene);
std::vector<std::string> linkURLs(const Scene& scene);
// Whether the scene draws the system symbol `name` (its parts, in order, as path items).
bool drawsSymbol(const Scene& scene, const std::string& name);
// Number of path items drawn (symbol parts).
std::size_t pathCount(const Scene& scene);

// Sets ICU's default locale (the user's locale of date texts) for one scope.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const char* id);
    ~ScopedDefaultLocale();
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    icu::Locale old_;
};

// Makes ICU's default locale English (en_US) for a whole test program:
//     const auto* english = testing::AddGlobalTestEnvironment(new EnglishLocale);
class EnglishLocale : public ::testing::Environment {
public:
    void SetUp() override { locale_ = std::make_unique<ScopedDefaultLocale>("en_US"); }
    void TearDown() override { locale_.reset(); }

private:
    std::unique_ptr<ScopedDefaultLocale> locale_;
};

} // namespace chrome_probe
