#pragma once

#include <string>
#include <string_view>

class QByteArray;

// Proof Key for Code Exchange (RFC 7636, method S256): the secret values a browser sign-in
// makes for itself.
namespace PKCE {

// `bytes` in unpadded base64url: standard base64 with "-" for "+", "_" for "/", no "=".
std::string base64URL(const QByteArray& bytes);

// 32 bytes from the system's secure random generator, in unpadded base64url (43
// characters): a code verifier or a state value.
std::string random();

// The code challenge of `verifier`: the SHA-256 digest of its UTF-8 bytes in unpadded
// base64url (43 characters).
std::string challenge(std::string_view verifier);

} // namespace PKCE
