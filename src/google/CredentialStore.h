#pragma once

#include <optional>
#include <string>
#include <string_view>

// The lasting parts of the Google connection, kept in the desktop's secret store (the
// Secret Service) and nowhere else: the OAuth client, the refresh token and the granted
// scopes. Each is one item of a single service, addressed by its account name and holding
// the JSON text of its value. Never a plain-text file in its place: without a usable
// Secret Service (none running, or locked and not unlocked) nothing reads and nothing is
// saved.
//
// The calls are synchronous, as their callers expect: each waits for the Secret Service's
// answer while the event loop goes on running (but for user input), and returns once the
// answer is in.
class CredentialStore {
public:
    // The three accounts.
    static constexpr std::string_view clientAccount = "client";   // a GoogleClient
    static constexpr std::string_view refreshAccount = "refresh"; // the refresh token, a text
    static constexpr std::string_view scopesAccount = "scopes";   // granted scopes, space-separated

    // The application's service: its app group followed by ".Google".
    static std::string defaultService();

    explicit CredentialStore(std::string service = defaultService()) : service_(std::move(service)) {}

    const std::string& service() const { return service_; }

    // The value stored under `account` (a std::string or a GoogleClient); nothing when there
    // is no item, the store cannot be reached or the item does not decode as a T.
    template <typename T>
    std::optional<T> read(std::string_view account) const;

    // Stores `value` under `account`, replacing what was there. Fails with AgendaError
    // "Could not save the Google connection in Keychain (<code>)." carrying the secret
    // store's error code; the old item then stays as it was.
    template <typename T>
    void save(const T& value, std::string_view account) const;

    // Removes the item of `account`; an account without an item is fine. Fails with
    // AgendaError "Could not remove the Google connection from Keychain.", leaving it.
    void remove(std::string_view account) const;

private:
    std::optional<std::string> readBytes(std::string_view account) const;
    void saveBytes(const std::string& bytes, std::string_view account) const;

    std::string service_;
};
