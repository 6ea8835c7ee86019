// The credential store where no Secret Service can be reached: the test runs without any
// session bus (run-isolated.sh no-session-bus).
#include <gtest/gtest.h>

#include <filesystem>

#include "AgendaError.h"
#include "AwaitTask.h"
#include "CredentialStore.h"
#include "GoogleClient.h"
#include "SyncCredentialStore.h"

namespace {

TEST(CredentialStoreWithoutSecretService, ReadsNothingSavesNothingAndWritesNoFile)
{
    testing_support::ensureApplication();
    const SyncCredentialStore store{"app.velotide.Quendle.Google.Tests"};
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    EXPECT_EQ(store.read<GoogleClient>("client"), std::nullopt);
    try {
        store.save(std::string("1//0g-secret"), "refresh");
        FAIL() << "saved without a secret store";
    } catch (const AgendaError& e) {
        EXPECT_TRUE(e.text().starts_with("Could not save the Google connection in Keychain (")) << e.text();
        EXPECT_TRUE(e.text().ends_with(").")) << e.text();
        EXPECT_EQ(e.text().find("secret"), std::string::npos);
    }
    EXPECT_THROW(store.remove("refresh"), AgendaError);

    // No plain-text stand-in anywhere in the session's home.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("HOME")))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

} // namespace
