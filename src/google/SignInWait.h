#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "AgendaError.h"

// One wait of a sign-in under way: for Google's redirect (RedirectWait) or for one of the
// sign-in's steps (StepWait). It ends at most once, either with what it waits for or with
// the error that ended the sign-in first (a cancellation, another sign-in, the time limit,
// a declined consent); whatever comes later is ignored. The waiting sign-in goes on on a
// later turn of the event loop, never inside the call that ended the wait, so that whoever
// ended it finishes its own work first.
//
// The sign-in goes on even when its connection is gone by then: a coroutine is freed only
// once it has run to its end (dropping its task only lets go of it), so one that is never
// resumed stays allocated for good, with whatever awaits it. Instead, it fails as cancelled
// before it touches anything of the connection. Always held by a std::shared_ptr.
class SignInWait : public std::enable_shared_from_this<SignInWait> {
public:
    static constexpr const char* cancelled = "Google sign-in was cancelled.";

    // A wait of a sign-in of the connection that holds `connection` for as long as it
    // exists.
    explicit SignInWait(std::weak_ptr<const void> connection);
    SignInWait(const SignInWait&) = delete;
    SignInWait& operator=(const SignInWait&) = delete;

    // The sign-in ended with `error` before the wait did.
    void fail(AgendaError error);
    bool ended() const { return ended_; }

protected:
    // What the sign-in awaits: what `Wait` waited for (its `outcome()`), or the error that
    // ended the sign-in first, thrown. Copies share the one wait (some compilers copy
    // awaiters).
    template <typename Wait>
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Wait> wait) : wait_(std::move(wait)) {}
        bool await_ready() const noexcept { return wait_->ended(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { base().waiter_ = waiter; }
        auto await_resume() const
        {
            base().throwIfFailed();
            return wait_->outcome();
        }

    private:
        SignInWait& base() const { return *wait_; }
        std::shared_ptr<Wait> wait_;
    };

    // Ends the wait: with `failure`, or without one with what it waited for (stored
    // before). Ignored once the wait has ended.
    void end(std::exception_ptr failure);

    template <typename Wait>
    std::shared_ptr<Wait> self()
    {
        return std::static_pointer_cast<Wait>(shared_from_this());
    }

private:
    // Throws the error that ended the sign-in, and "cancelled" once the connection is gone.
    void throwIfFailed() const;

    std::weak_ptr<const void> connection_;
    bool ended_ = false;
    std::exception_ptr failure_;
    std::coroutine_handle<> waiter_;
};
