#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include <QCoroTask>

#include "SignInWait.h"

// A sign-in waiting for one of its steps (finding the client, storing what Google sent)
// unless the sign-in ends first: a cancellation or another sign-in ends the wait at once.
// The step itself runs on to its end (a job of the secret store cannot be stopped); what it
// brings after the wait ended is dropped.
template <typename T>
class StepWait final : public SignInWait {
public:
    // How the step ended: with its value or with the error it threw.
    class Outcome {
    public:
        // The step's value; throws the step's error.
        T take()
        {
            if (error_)
                std::rethrow_exception(error_);
            if constexpr (!std::is_void_v<T>)
                return T(std::move(*value_));
        }

    private:
        friend class StepWait;
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value_;
        std::exception_ptr error_;
    };

    using SignInWait::SignInWait;

    // Runs `step`; its end ends the wait, unless the sign-in ended first.
    void run(QCoro::Task<T> step) { follow(std::move(step), self<StepWait>()); }

    // How the step ended; throws the error that ended the sign-in first.
    Awaiter<StepWait> wait() { return Awaiter<StepWait>(self<StepWait>()); }

private:
    friend class Awaiter<StepWait>;
    Outcome outcome() { return std::move(outcome_); }

    static QCoro::Task<> follow(QCoro::Task<T> step, std::shared_ptr<StepWait> wait)
    {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(step);
            } else {
                outcome.value_.emplace(co_await std::move(step));
            }
        } catch (...) {
            outcome.error_ = std::current_exception();
        }
        if (wait->ended())
            co_return;
        wait->outcome_ = std::move(outcome);
        wait->end(nullptr);
    }

    Outcome outcome_;
};
