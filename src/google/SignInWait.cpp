#include "SignInWait.h"

#include <utility>

#include <QTimer>

SignInWait::SignInWait(std::weak_ptr<const void> connection) : connection_(std::move(connection)) {}

void SignInWait::fail(AgendaError error)
{
    end(std::make_exception_ptr(std::move(error)));
}

void SignInWait::end(std::exception_ptr failure)
{
    if (std::exchange(ended_, true))
        return;
    failure_ = std::move(failure);
    // Resumed without a context: the sign-in must go on, and so end, whatever is gone by then.
    if (waiter_)
        QTimer::singleShot(0, [waiter = waiter_] { waiter.resume(); });
}

void SignInWait::throwIfFailed() const
{
    if (connection_.expired())
        throw AgendaError::message(cancelled);
    if (failure_)
        std::rethrow_exception(failure_);
}
