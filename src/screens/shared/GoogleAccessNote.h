#pragma once

// Which note about Google access the screens show beside sign-in: early access (sign-in
// by invitation only), pending verification (Google may warn during sign-in), or none.
// Each screen words the note its own way.
enum class GoogleAccessNote { earlyAccess, verificationPending, none };

namespace GoogleAccessNotes {

// The note the brand's switches choose: early access while Google access is limited to
// testers, else the verification note while Google has yet to verify the application.
GoogleAccessNote choose(bool testing, bool verificationPending);
// The note of this build (TamselBrand's switches).
GoogleAccessNote current();

} // namespace GoogleAccessNotes
