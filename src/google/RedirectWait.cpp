/*
 * Stores the code before ending the wait, so outcome() has it when the waiter resumes.
 */
#include "RedirectWait.h"

void RedirectWait::received(std::string code)
{
    if (ended())
        return;
    code_ = std::move(code);
    end(nullptr);
}
