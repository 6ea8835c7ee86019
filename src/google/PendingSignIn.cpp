/*
 * Keeps the first result and resumes a suspended waiter from a zero-delay timer; await_resume
 * rethrows a stored error or returns the code.
 */
#include "PendingSignIn.h"

#include <QTimer>

void PendingSignIn::resume(Result result)
{
    if (result_)
        return;
    result_ = std::move(result);
    if (waiter_)
        QTimer::singleShot(0, [waiter = waiter_] { waiter.resume(); });
}

std::string PendingSignIn::Awaiter::await_resume() const
{
    if (const auto* error = std::get_if<AgendaError>(&*pending_->result_))
        throw *error;
    return std::get<std::string>(*pending_->result_);
}
