#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AgendaError.h"
#include "AtomicFile.h"
#include "SharedContainer.h"
#include "TestSupport.h"
#include "WidgetDesignCodec.h"
#include "WidgetPreferencesStore.h"

namespace {

const std::string nameMessage = "Give each widget design a name before applying it.";

void setLegacyAppearance(const char* text)
{
    AtomicFile::write(*SharedContainer::defaultsFile(), std::string(R"({"widgetAppearance":")") + text + "\"}");
}

void expectBuiltIns(const WidgetPreferences& p, AgendaAppearance appearance, const char* why)
{
    auto expected = WidgetPreferences::defaults();
    for (auto& d : expected.designs)
        d.options.appearance = appearance;
    EXPECT_EQ(p, expected) << why;
}

WidgetPreferences userSet()
{
    auto p = WidgetPreferences::defaults();
    p.designs[1].name = "Focus day";
    p.designs[1].options.titleLines = 3;
    p.designs.push_back(WidgetDesign{"0f8e2a4c-1111-4bbb-8ccc-123456789abc", "Agenda", AgendaStyle::weekAgenda, {}});
    p.defaultDesignID = "week";
    return p;
}

TEST(WidgetPreferencesStore, FallsBackToBuiltInsInTheLegacyAppearance)
{
    testing_support::TempDataHome home;
    const auto file = *WidgetPreferencesStore::location();
    EXPECT_EQ(file.filename(), "widget-designs.json");
    EXPECT_EQ(file.parent_path(), *SharedContainer::directory());

    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::system, "no file, no legacy key");
    setLegacyAppearance("dark");
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::dark, "legacy dark");
    setLegacyAppearance("light");
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::light, "legacy light");
    for (const char* other : {"Dark", "", "sepia", "system"}) {
        setLegacyAppearance(other);
        expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::system, other);
    }

    setLegacyAppearance("dark");
    AtomicFile::write(file, R"({"designs":[],"defaultDesignID":"x"})");
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::dark, "empty designs");
    auto broken = WidgetDesignCodec::encode(userSet());
    broken.replace(broken.find(R"("showTimes":true,)"), 17, "");
    AtomicFile::write(file, broken);
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::dark, "one design lacks showTimes");
    EXPECT_EQ(AtomicFile::read(file), broken) << "loading never writes";
}

TEST(WidgetPreferencesStore, NoSharedFolder)
{
    testing_support::NoDataHome none;
    EXPECT_FALSE(WidgetPreferencesStore::location());
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::system, "no shared folder");
    try {
        WidgetPreferencesStore::save(WidgetPreferences::defaults());
        FAIL();
    } catch (const AgendaError& error) {
        EXPECT_EQ(error.text(), nameMessage);
    }
}

TEST(WidgetPreferencesStore, SavedSetLoadsBackEqualAndPrivate)
{
    testing_support::TempDataHome home;
    const auto p = userSet();
    WidgetPreferencesStore::save(p);
    EXPECT_EQ(WidgetPreferencesStore::load(), p);
    struct stat st {};
    ASSERT_EQ(::stat(WidgetPreferencesStore::location()->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(WidgetPreferencesStore, ValidationRejectsBeforeWriting)
{
    testing_support::TempDataHome home;
    WidgetPreferencesStore::save(WidgetPreferences::defaults());
    const auto before = AtomicFile::read(*WidgetPreferencesStore::location());

    const auto named = [](std::string name) {
        auto p = WidgetPreferences::defaults();
        p.designs.resize(1);
        p.designs[0].name = std::move(name);
        return p;
    };
    auto repeated = WidgetPreferences::defaults();
    repeated.designs[2].id = "day";
    const struct {
        const char* why;
        WidgetPreferences set;
    } cases[] = {
        {"no designs", WidgetPreferences{{}, "up-next"}},
        {"repeated id", repeated},
        {"three spaces", named("   ")},
        {"tabs and line breaks", named("\t\n\r")},
        {"no-break and ideographic spaces", named("\u00A0\u3000\u2028")},
        {"empty", named("")},
    };
    for (const auto& c : cases) {
        try {
            WidgetPreferencesStore::save(c.set);
            ADD_FAILURE() << c.why;
        } catch (const AgendaError& error) {
            EXPECT_EQ(error.text(), nameMessage) << c.why;
        }
        EXPECT_EQ(AtomicFile::read(*WidgetPreferencesStore::location()), before) << c.why;
    }
    // The default id may name no design, and a name may be padded.
    auto loose = named("  Mine ");
    loose.defaultDesignID = "nothing";
    EXPECT_NO_THROW(WidgetPreferencesStore::save(loose));
}

TEST(WidgetPreferencesStore, LoadsAValidSetUnchanged)
{
    testing_support::TempDataHome home;
    auto p = WidgetPreferences::defaults();
    p.designs[0].name = " ";
    p.designs[2].id = "day";
    AtomicFile::write(*WidgetPreferencesStore::location(), WidgetDesignCodec::encode(p));
    EXPECT_EQ(WidgetPreferencesStore::load(), p);
}

TEST(WidgetPreferencesStore, KeepsAnUnreadableFileBeforeReplacingIt)
{
    testing_support::TempDataHome home;
    const auto file = *WidgetPreferencesStore::location();
    auto broken = WidgetDesignCodec::encode(userSet());
    broken.replace(broken.find(R"("titleLines":3)"), 14, R"("titleLines":"3")");
    AtomicFile::write(file, broken);

    WidgetPreferencesStore::save(WidgetPreferences::defaults());
    const auto kept = std::filesystem::path(file) += ".unreadable";
    EXPECT_EQ(AtomicFile::read(kept), broken);
    EXPECT_EQ(WidgetPreferencesStore::load(), WidgetPreferences::defaults());

    // A later save over a good file keeps no further copy.
    std::filesystem::remove(kept);
    WidgetPreferencesStore::save(userSet());
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(WidgetPreferencesStore, APipeOrAnOversizedFileLoadsTheBuiltInsWithoutWaiting)
{
    testing_support::TempDataHome home;
    setLegacyAppearance("dark");
    const auto file = *WidgetPreferencesStore::location();
    AtomicFile::createDirectories(file.parent_path());
    testing_support::makePipe(file);
    const auto fromPipe = testing_support::returnsWithoutBlocking(file, [] { return WidgetPreferencesStore::load(); });
    expectBuiltIns(fromPipe, AgendaAppearance::dark, "a pipe");

    // The oversized file is kept whole, not overwritten, when the next set is saved.
    std::filesystem::remove(file);
    auto oversized = WidgetDesignCodec::encode(userSet());
    oversized.append(AtomicFile::maxReadBytes, ' ');
    AtomicFile::write(file, oversized);
    expectBuiltIns(WidgetPreferencesStore::load(), AgendaAppearance::dark, "an oversized file");
    WidgetPreferencesStore::save(userSet());
    EXPECT_EQ(WidgetPreferencesStore::load(), userSet());
    const auto kept = std::filesystem::path(file) += ".unreadable";
    EXPECT_EQ(std::filesystem::file_size(kept), oversized.size());
}

} // namespace
