#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "AgendaError.h"

// The continuation of a sign-in waiting for Google's redirect: awaited once by the
// sign-in (`co_await pending->wait()`), resumed at most once with the authorization code
// or the error that ended the wait. The waiting sign-in continues on a later turn of the
// event loop, never inside the call that resumes it, so whoever ends the wait finishes its
// own work first. Always held by a std::shared_ptr.
class PendingSignIn : public std::enable_shared_from_this<PendingSignIn> {
public:
    using Result = std::variant<std::string, AgendaError>;

    // What the sign-in awaits. Copies share the one wait (some compilers copy awaiters).
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<PendingSignIn> pending) : pending_(std::move(pending)) {}
        bool await_ready() const noexcept { return pending_->result_.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { pending_->waiter_ = waiter; }
        // The authorization code; throws the error that ended the wait.
        std::string await_resume() const;

    private:
        std::shared_ptr<PendingSignIn> pending_;
    };

    Awaiter wait() { return Awaiter(shared_from_this()); }

    // Ends the wait with `result`; every later call is ignored.
    void resume(Result result);

private:
    std::optional<Result> result_;
    std::coroutine_handle<> waiter_;
};
