#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AwaitTask.h"
#include "CredentialStore.h"

// The credential store as tests set it up and look into it: each call runs the event loop
// until the store has answered. Only a test waits like this; the application awaits the
// store's answers. Where a CredentialStore is asked for, it gives its store (of the same
// service).
class SyncCredentialStore {
public:
    explicit SyncCredentialStore(std::string service = CredentialStore::defaultService()) : store_(std::move(service)) {}

    operator const CredentialStore&() const { return store_; }
    const std::string& service() const { return store_.service(); }

    template <typename T>
    std::optional<T> read(std::string_view account) const
    {
        return testing_support::await(store_.read<T>(account));
    }
    template <typename T>
    void save(const T& value, std::string_view account) const
    {
        testing_support::await(store_.save(value, account));
    }
    void remove(std::string_view account) const { testing_support::await(store_.remove(account)); }

private:
    CredentialStore store_;
};
