// The credential store against a real Secret Service: the test runs in a session of its
// own with an unlocked gnome-keyring (run-isolated.sh).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "AgendaError.h"
#include "AwaitTask.h"
#include "CredentialStore.h"
#include "GoogleClient.h"
#include "LoginKeyring.h"
#include "SyncCredentialStore.h"

namespace {

// All items of these tests go under this service name, which differs from the default service
// checked at the end of ServicesAreApart, so the tests work apart from the store's default items.
const std::string service = "app.velotide.Quendle.Google.Tests";

class CredentialStoreTest : public testing::Test {
protected:
    // Keychain jobs and their finished signal need an application object; ensureApplication makes
    // it only once, so every test may call it.
    void SetUp() override { testing_support::ensureApplication(); }

    // Puts raw bytes into an item, past the store's own encoding.
    void writeRaw(std::string_view account, const QByteArray& bytes)
    {
        QKeychain::WritePasswordJob job(QString::fromStdString(service));
        // The job lives on this stack frame, so it must not delete itself once it finishes.
        job.setAutoDelete(false);
        // Without a fallback, the item is written to the Secret Service or not at all, just where
        // the store reads it.
        job.setInsecureFallback(false);
        job.setKey(QString::fromUtf8(account.data(), static_cast<qsizetype>(account.size())));
        // The bytes go in as they are, with no JSON encoding from the store, so a test can store
        // text the store would never write.
        job.setTextData(QString::fromUtf8(bytes));
        QEventLoop loop;
        // Connected before start, so a job that finishes quickly still ends the loop; the loop
        // waits out the asynchronous job.
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
        // A failed ASSERT here returns only from writeRaw; the calling test goes on after it.
        ASSERT_EQ(job.error(), QKeychain::NoError) << job.errorString().toStdString();
    }

    const SyncCredentialStore store{service};
};

TEST_F(CredentialStoreTest, SaveReplaceReadRemove)
{
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt) << "nothing stored yet";
    // Slashes, plus and equals signs must come back unchanged.
    store.save(std::string("1//0g-first/token+with=signs"), "refresh");
    EXPECT_EQ(store.read<std::string>("refresh"), "1//0g-first/token+with=signs");
    store.save(std::string("1//0g-second"), "refresh");
    EXPECT_EQ(store.read<std::string>("refresh"), "1//0g-second") << "a second save replaces the value";

    store.save(std::string("scope-a scope-b"), "scopes");
    store.remove("refresh");
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    EXPECT_EQ(store.read<std::string>("scopes"), "scope-a scope-b") << "other accounts stay";
    // Removing an item that is already gone, or was never saved, is not an error.
    EXPECT_NO_THROW(store.remove("refresh")) << "removing twice";
    EXPECT_NO_THROW(store.remove("never-stored"));
}

TEST_F(CredentialStoreTest, ClientsWithAndWithoutSecret)
{
    // A secret with characters that URL or form encoding would change; it must read back exactly.
    const GoogleClient withSecret{"1-a.apps.googleusercontent.com", "a+b&c=d%e f"};
    store.save(withSecret, "client");
    EXPECT_EQ(store.read<GoogleClient>("client"), withSecret);

    const GoogleClient withoutSecret{"2-b.apps.googleusercontent.com", std::nullopt};
    // The same account again: the second client replaces the first, and its absent secret reads
    // back as absent, not empty.
    store.save(withoutSecret, "client");
    EXPECT_EQ(store.read<GoogleClient>("client"), withoutSecret);
}

TEST_F(CredentialStoreTest, ItemsThatDoNotDecodeReadAsAbsent)
{
    // Without quotes the token is no JSON string, so the read gives nullopt instead of throwing.
    writeRaw("refresh", "1//bare-token-without-quotes");
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt) << "a damaged refresh item counts as signed out";
    // A JSON object with no client_id does not decode as a client.
    writeRaw("client", R"({"client_secret": "s"})");
    EXPECT_EQ(store.read<GoogleClient>("client"), std::nullopt);
    store.save(std::string("text"), "client");
    EXPECT_EQ(store.read<GoogleClient>("client"), std::nullopt) << "a text is no client";
    writeRaw("scopes", R"("stored \"by hand\"")");
    EXPECT_EQ(store.read<std::string>("scopes"), R"(stored "by hand")") << "any JSON escaping reads back";
}

TEST_F(CredentialStoreTest, ItemsAreTheJSONTextOfTheirValue)
{
    store.save(std::string("1//0g"), "refresh");
    store.save(GoogleClient{"3.apps.googleusercontent.com", std::nullopt}, "client");
    // Reads an item's bytes directly through a keychain job, bypassing the store's decoding.
    const auto raw = [](const char* account) {
        QKeychain::ReadPasswordJob job(QString::fromStdString(service));
        job.setAutoDelete(false);
        job.setKey(QString::fromLatin1(account));
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
        return job.binaryData().toStdString();
    };
    EXPECT_EQ(raw("refresh"), R"("1//0g")");
    // A client without a secret is stored with no client_secret key at all, in compact JSON.
    EXPECT_EQ(raw("client"), R"({"client_id":"3.apps.googleusercontent.com"})");
}

TEST_F(CredentialStoreTest, ServicesAreApart)
{
    const SyncCredentialStore other{service + ".Other"};
    store.save(std::string("mine"), "refresh");
    EXPECT_EQ(other.read<std::string>("refresh"), std::nullopt);
    // Removing the account under the other service leaves this service's item in place.
    other.remove("refresh");
    EXPECT_EQ(store.read<std::string>("refresh"), "mine");
    EXPECT_EQ(CredentialStore().service(), "app.velotide.Quendle.Google");
}

TEST_F(CredentialStoreTest, ALockedKeyringReadsAsAbsentAndRefusesSaves)
{
    store.save(std::string("1//0g"), "refresh");
    // Lock the keyring, as the desktop does when the user locks it; no one is there to
    // answer the prompt to unlock it. It is unlocked again at the end, as it was.
    const login_keyring::KeyringUnlocker unlocker;
    // The test goes on only when lock returned an empty text.
    ASSERT_EQ(login_keyring::lock(), "");

    // One clock covers both the read and the save; a store that waited on the unlock prompt would
    // pass the 10 second bound.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    try {
        store.save(std::string("1//0g-new"), "refresh");
        FAIL() << "saved into a locked keyring";
    } catch (const AgendaError& e) {
        // Only the start is fixed; the keychain's own error text follows inside the parentheses.
        EXPECT_TRUE(e.text().starts_with("Could not save the Google connection in Keychain (")) << e.text();
    }
    EXPECT_LT(clock.elapsed(), 10000) << "an unanswered prompt must not hold the application";
}

// Locking and unlocking the keyring as the tests do leaves it as it was: its items read.
TEST_F(CredentialStoreTest, ATestThatLocksTheKeyringLeavesItUnlocked)
{
    store.save(std::string("1//0g"), "refresh");
    {
        // Its scope ends before the final read, so the unlocker has unlocked the keyring again by
        // then.
        const login_keyring::KeyringUnlocker unlocker;
        ASSERT_EQ(login_keyring::lock(), "");
        EXPECT_EQ(store.read<std::string>("refresh"), std::nullopt);
    }
    EXPECT_EQ(store.read<std::string>("refresh"), "1//0g");
}

} // namespace
