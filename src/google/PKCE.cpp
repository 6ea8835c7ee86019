/*
 * Makes the S256 values: random fills eight 32-bit words from the system generator, challenge
 * hashes the verifier's bytes with SHA-256, and both are encoded through base64URL.
 */
#include "PKCE.h"

#include <array>

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

std::string PKCE::base64URL(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

std::string PKCE::random()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // 32 bytes give ceil(32 × 4 / 3) = 43 characters without padding.
    return base64URL(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)));
}

std::string PKCE::challenge(std::string_view verifier)
{
    const QByteArray bytes(verifier.data(), static_cast<qsizetype>(verifier.size()));
    return base64URL(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}
