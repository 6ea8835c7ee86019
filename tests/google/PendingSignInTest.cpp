/*
 * Tests PendingSignIn. A coroutine awaits wait(), and resume() ends that wait with a code or an
 * error. The helpers await and failureOf run a task to its value or to its failure message.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AwaitTask.h"
#include "PendingSignIn.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

QCoro::Task<std::string> waitFor(std::shared_ptr<PendingSignIn> pending)
{
    co_return co_await pending->wait();
}

TEST(PendingSignIn, ResumesOnceAndNeverInsideTheCallThatEndsTheWait)
{
    testing_support::ensureApplication();
    auto pending = std::make_shared<PendingSignIn>();
    bool continued = false;
    auto waiting = [](std::shared_ptr<PendingSignIn> p, bool& flag) -> QCoro::Task<std::string> {
        auto code = co_await p->wait();
        flag = true;
        co_return code;
    }(pending, continued);
    // The wait only continues on a later turn of the event loop, so continued is still false right
    // after this call.
    pending->resume(std::string("code-1"));
    EXPECT_FALSE(continued) << "the sign-in goes on later";
    // This second resume comes after the wait has already ended, and the awaited value must stay
    // "code-1".
    pending->resume(AgendaError::message("Google sign-in was cancelled."));
    EXPECT_EQ(await(std::move(waiting)), "code-1");
    EXPECT_TRUE(continued);
}

TEST(PendingSignIn, AnErrorEndsTheWaitEvenBeforeItBegins)
{
    testing_support::ensureApplication();
    auto pending = std::make_shared<PendingSignIn>();
    // The error arrives before wait() is ever called and must still reach the later waiter.
    pending->resume(AgendaError::message("Google sign-in timed out. Please try again."));
    EXPECT_EQ(failureOf(waitFor(pending)), "Google sign-in timed out. Please try again.");
}

} // namespace
