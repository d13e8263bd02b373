#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovren::Application {

// Salted PBKDF2-HMAC-SHA256 digests of passwords, in the text form
// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>", so that no password is kept in clear.
class PasswordDigest
{
public:
    PasswordDigest() = delete;

    static constexpr int DefaultIterations = 100000;
    // No digest is made or accepted with fewer iterations than the built-in count, nor with so many
    // that one check would hold the GUI thread for seconds.
    static constexpr int MinIterations = DefaultIterations;
    static constexpr int MaxIterations = 10 * DefaultIterations;
    static constexpr int SaltLength = 16;
    static constexpr int DigestLength = 32;

    // One stored digest taken apart.
    struct Record
    {
        int iterations = 0;
        QByteArray salt;
        QByteArray digest;
    };

    // A digest of the password (as UTF-8) with a fresh random salt from the system generator; the
    // iterations are held within MinIterations..MaxIterations.
    static QString create(const QString& password, int iterations = DefaultIterations);
    // The record of a stored digest; none when the text is not exactly what create() writes: the
    // scheme, a plain decimal count within the bounds, a salt of SaltLength and a digest of
    // DigestLength bytes. Pure text work, so it may run before any application object exists.
    static std::optional<Record> parse(const QString& storedDigest);
    // Whether the password gives the stored digest; false for a malformed digest. The comparison
    // takes the same time wherever the digests differ.
    static bool verify(const QString& password, const QString& storedDigest);
    // One derivation with the record's salt and count, whatever the outcome.
    static bool verify(const QString& password, const Record& record);

    static QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                   int length = DigestLength);
    static bool constantTimeEquals(const QByteArray& left, const QByteArray& right);

    // PBKDF2 iterations run in this process so far, every output block counted; shows what a check
    // cost without timing it.
    static quint64 iterationsComputed();
};

} // namespace tovren::Application
