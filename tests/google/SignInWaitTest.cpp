#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "AwaitTask.h"
#include "RedirectWait.h"
#include "StepWait.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

const std::string cancelled = "Google sign-in was cancelled.";
const std::string unreadable = "The store could not be read.";

// Where a step waits for the secret store: the test answers in place of the store, within
// the call that answers.
class StoreAnswer {
public:
    // What the step awaits; copies (some compilers copy awaiters) refer to the one answer.
    struct Awaiter {
        StoreAnswer* answer;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const noexcept { answer->step_ = waiter; }
        void await_resume() const noexcept {}
    };

    Awaiter operator co_await() { return Awaiter{this}; }
    void arrive() const { step_.resume(); }

private:
    std::coroutine_handle<> step_;
};

// A step that ends with `value` once the store has answered, or fails without one.
QCoro::Task<int> step(StoreAnswer& answer, std::optional<int> value)
{
    co_await answer;
    if (!value)
        throw AgendaError::message(unreadable);
    co_return *value;
}

QCoro::Task<std::string> waitFor(std::shared_ptr<RedirectWait> wait)
{
    co_return co_await wait->wait();
}

QCoro::Task<int> waitFor(std::shared_ptr<StepWait<int>> wait)
{
    auto outcome = co_await wait->wait();
    co_return outcome.take();
}

// The number a task ends with, or the text of its error.
std::string outcomeOf(QCoro::Task<int>&& task)
{
    try {
        return std::to_string(await(std::move(task)));
    } catch (const std::exception& error) {
        return error.what();
    }
}

class SignInWaitTest : public testing::Test {
protected:
    void SetUp() override { testing_support::ensureApplication(); }

    // What a connection holds for as long as it exists.
    std::shared_ptr<const void> connection = std::make_shared<const bool>(true);
};

TEST_F(SignInWaitTest, ResumesOnceAndNeverInsideTheCallThatEndsTheWait)
{
    auto redirect = std::make_shared<RedirectWait>(connection);
    bool continued = false;
    auto waiting = [](std::shared_ptr<RedirectWait> wait, bool& flag) -> QCoro::Task<std::string> {
        auto code = co_await wait->wait();
        flag = true;
        co_return code;
    }(redirect, continued);
    redirect->received("code-1");
    EXPECT_FALSE(continued) << "the sign-in goes on later";
    redirect->fail(AgendaError::message(cancelled));
    redirect->received("code-2");
    EXPECT_EQ(await(std::move(waiting)), "code-1");
    EXPECT_TRUE(continued);
}

TEST_F(SignInWaitTest, AnErrorEndsTheWaitEvenBeforeItBegins)
{
    auto redirect = std::make_shared<RedirectWait>(connection);
    redirect->fail(AgendaError::message("Google sign-in timed out. Please try again."));
    EXPECT_EQ(failureOf(waitFor(redirect)), "Google sign-in timed out. Please try again.");
}

// A step's wait hands over how the step ended, its value or its error, unless the sign-in
// ended first: then the sign-in's error counts, and what the step brings later is dropped.
TEST_F(SignInWaitTest, AStepHandsOverHowItEndedUnlessTheSignInEndedFirst)
{
    const struct Case {
        const char* why;
        std::optional<int> value;
        bool signInEndsFirst;
        std::string outcome;
    } cases[] = {
        {"the step brings its value", 42, false, "42"},
        {"the step fails", std::nullopt, false, unreadable},
        {"the sign-in was cancelled while the step ran", 42, true, cancelled},
    };
    for (const auto& c : cases) {
        StoreAnswer answer;
        auto wait = std::make_shared<StepWait<int>>(connection);
        wait->run(step(answer, c.value));
        auto waiting = waitFor(wait);
        if (c.signInEndsFirst)
            wait->fail(AgendaError::message(cancelled));
        answer.arrive();
        EXPECT_TRUE(wait->ended()) << c.why;
        EXPECT_FALSE(waiting.isReady()) << c.why << ": the sign-in goes on later";
        EXPECT_EQ(outcomeOf(std::move(waiting)), c.outcome) << c.why;
    }
}

// The connection went after the wait had ended and before the sign-in went on: the sign-in
// fails as cancelled, whatever the wait brought, and touches nothing of the connection.
TEST_F(SignInWaitTest, ASignInWhoseConnectionWentFailsAsCancelled)
{
    const struct Case {
        const char* why;
        std::function<void(RedirectWait&)> end;
    } redirectCases[] = {
        {"the redirect brought a code", [](RedirectWait& wait) { wait.received("code-1"); }},
        {"the user declined", [](RedirectWait& wait) {
             wait.fail(AgendaError::message("Google sign-in was declined. You can try again."));
         }},
    };
    for (const auto& c : redirectCases) {
        connection = std::make_shared<const bool>(true);
        auto redirect = std::make_shared<RedirectWait>(connection);
        auto waiting = waitFor(redirect);
        c.end(*redirect);
        connection.reset();
        EXPECT_EQ(failureOf(std::move(waiting)), cancelled) << c.why;
    }

    connection = std::make_shared<const bool>(true);
    StoreAnswer answer;
    auto wait = std::make_shared<StepWait<int>>(connection);
    wait->run(step(answer, 42));
    auto waiting = waitFor(wait);
    answer.arrive();
    connection.reset();
    EXPECT_EQ(outcomeOf(std::move(waiting)), cancelled) << "the store had answered";
}

} // namespace
