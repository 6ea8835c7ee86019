#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QObject>

#include <QCoroTask>

struct GoogleClient;

// The lasting parts of the Google connection, kept in the desktop's secret store (the
// Secret Service) and nowhere else: the OAuth client, the refresh token and the granted
// scopes. Each is one item of a single service, addressed by its account name and holding
// the JSON text of its value. Never a plain-text file in its place: without a usable
// Secret Service (none running, or locked and not unlocked) nothing reads and nothing is
// saved.
//
// The operations are asynchronous: the Secret Service answers over the session bus, and a
// locked keyring may first ask the user for its password, for as long as the user takes.
// Meanwhile the application goes on as usual (its windows paint, its buttons work), so
// that no wait for the store ever runs a nested event loop in which the application's own
// work could start over what is waiting. An answer that arrives after its store is gone
// resumes no one: whoever waits for one holds the store (the Google connection holds its
// own).
class CredentialStore {
public:
    // The three accounts.
    static constexpr std::string_view clientAccount = "client";   // a GoogleClient
    static constexpr std::string_view refreshAccount = "refresh"; // the refresh token, a text
    static constexpr std::string_view scopesAccount = "scopes";   // granted scopes, space-separated

    // The application's service: its app group followed by ".Google".
    static std::string defaultService();

    explicit CredentialStore(std::string service = defaultService());
    // A copy is a store of the same service with answers of its own.
    CredentialStore(const CredentialStore& other);
    CredentialStore& operator=(const CredentialStore& other);
    ~CredentialStore();

    const std::string& service() const { return service_; }

    // The value stored under `account` (a std::string or a GoogleClient); nothing when there
    // is no item, the store cannot be reached or the item does not decode as a T.
    template <typename T>
    QCoro::Task<std::optional<T>> read(std::string_view account) const
    {
        return decoded<T>(readBytes(std::string(account)));
    }

    // Stores `value` under `account`, replacing what was there. Fails with AgendaError
    // "Could not save the Google connection in Keychain (<code>)." carrying the secret
    // store's error code; the old item then stays as it was.
    template <typename T>
    QCoro::Task<> save(const T& value, std::string_view account) const
    {
        return saveBytes(encoded(value), std::string(account));
    }

    // Removes the item of `account`; an account without an item is fine. Fails with
    // AgendaError "Could not remove the Google connection from Keychain.", leaving it.
    QCoro::Task<> remove(std::string_view account) const { return removeItem(std::string(account)); }

    // What `account` holds exactly as stored (nothing when it has no item), read before
    // replacing it so that restore() can put it back. It is read in order to save: a store
    // that cannot be read fails as save() does.
    QCoro::Task<std::optional<std::string>> stored(std::string_view account) const
    {
        return storedBytes(std::string(account));
    }

    // Puts back what stored() read: those bytes, or no item. Fails as save() and remove().
    QCoro::Task<> restore(std::optional<std::string> bytes, std::string_view account) const
    {
        return bytes ? saveBytes(std::move(*bytes), std::string(account)) : removeItem(std::string(account));
    }

private:
    template <typename T>
    static QCoro::Task<std::optional<T>> decoded(QCoro::Task<std::optional<std::string>> bytes);
    static std::string encoded(const std::string& text);
    static std::string encoded(const GoogleClient& client);

    QCoro::Task<std::optional<std::string>> readBytes(std::string account) const;
    QCoro::Task<std::optional<std::string>> storedBytes(std::string account) const;
    QCoro::Task<> saveBytes(std::string bytes, std::string account) const;
    QCoro::Task<> removeItem(std::string account) const;

    std::string service_;
    // The receiver of this store's answers: gone with the store, so that no answer reaches
    // a waiter that is gone with it.
    std::unique_ptr<QObject> answers_;
};
