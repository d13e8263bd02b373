#pragma once

#include <QByteArray>
#include <QString>

namespace tovren::Application {

// Salted PBKDF2-HMAC-SHA256 digests of passwords, in the text form
// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>", so that no password is kept in clear.
class PasswordDigest
{
public:
    PasswordDigest() = delete;

    static constexpr int DefaultIterations = 100000;
    static constexpr int SaltLength = 16;
    static constexpr int DigestLength = 32;

    // A digest of the password (as UTF-8) with a fresh random salt from the system generator.
    static QString create(const QString& password, int iterations = DefaultIterations);
    // Whether the password gives the stored digest; false for a malformed digest. The comparison
    // takes the same time wherever the digests differ.
    static bool verify(const QString& password, const QString& storedDigest);
    static bool isWellFormed(const QString& storedDigest);

    static QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                   int length = DigestLength);
    static bool constantTimeEquals(const QByteArray& left, const QByteArray& right);

private:
    struct Parsed
    {
        int iterations = 0;
        QByteArray salt;
        QByteArray digest;
    };
    static bool parse(const QString& storedDigest, Parsed& parsed);
};

} // namespace tovren::Application
