/*
 * Turns passwords into storable text records and checks passwords against them. create() draws a
 * salt, derives a digest and joins the four fields with '$'; parse() takes such a text apart again
 * and refuses whatever create() could not have written. verify() repeats the derivation with the
 * record's own salt and count and compares the results. Both directions run through
 * pbkdf2Sha256(), and the one state shared between calls is an atomic counter of iterations.
 */
#include "platform/application/PasswordDigest.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

#include <atomic>

namespace tovren::Application {
namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");

std::atomic<quint64> s_iterationsComputed{0};

} // namespace

QString PasswordDigest::create(const QString& password, int iterations)
{
    // A count out of range is clamped, not refused: 5000 becomes 100000 and 2000000 becomes
    // 1000000. Without this parse() would reject the record written here.
    iterations = qBound(int(MinIterations), iterations, int(MaxIterations));
    QByteArray salt(SaltLength, Qt::Uninitialized);
    // fillRange() counts 32-bit words, so 16 / 4 = 4 words cover the uninitialized salt in full.
    // SaltLength has to stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltLength / 4);
    const QByteArray digest = pbkdf2Sha256(password.toUtf8(), salt, iterations);
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(digest.toBase64())}
        .join(QLatin1Char('$'));
}

std::optional<PasswordDigest::Record> PasswordDigest::parse(const QString& storedDigest)
{
    // Three separators give exactly four parts, which keeps at(0) to at(3) below in range.
    if (storedDigest.count(QLatin1Char('$')) != 3)
        return std::nullopt;
    const QVector<QStringRef> parts = storedDigest.splitRef(QLatin1Char('$'));
    if (parts.at(0) != kScheme)
        return std::nullopt;
    Record record;
    bool ok = false;
    record.iterations = parts.at(1).toInt(&ok);
    // toInt() also takes a sign, blanks and leading zeros, which create() never writes.
    if (!ok || parts.at(1) != QString::number(record.iterations) || record.iterations < MinIterations
        || record.iterations > MaxIterations)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || salt.decoded.size() != SaltLength || digest.decoded.size() != DigestLength)
        return std::nullopt;
    // The decoder also takes missing padding and stray bits in the last character; create() writes
    // neither, so one record has one text.
    if (salt.decoded.toBase64() != parts.at(2) || digest.decoded.toBase64() != parts.at(3))
        return std::nullopt;
    record.salt = salt.decoded;
    record.digest = digest.decoded;
    return record;
}

bool PasswordDigest::verify(const QString& password, const QString& storedDigest)
{
    const std::optional<Record> record = parse(storedDigest);
    return record && verify(password, *record);
}

bool PasswordDigest::verify(const QString& password, const Record& record)
{
    // Deriving as many bytes as the record holds gives the comparison two arrays of equal length.
    const QByteArray digest = pbkdf2Sha256(password.toUtf8(), record.salt, record.iterations, record.digest.size());
    return constantTimeEquals(digest, record.digest);
}

QByteArray PasswordDigest::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                        int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray result;
    result.reserve(length + DigestLength);
    // Each round adds 32 bytes: a length of 32 takes one block, a length of 40 takes two, whose 64
    // bytes are cut to 40 at the end. Block numbers start at 1, as PBKDF2 requires.
    for (quint32 block = 1; result.size() < length; ++block) {
        char blockIndex[4];
        qToBigEndian(block, blockIndex);
        mac.reset();
        mac.addData(salt);
        mac.addData(blockIndex, sizeof blockIndex);
        QByteArray u = mac.result();
        QByteArray t = u;
        // The first HMAC of a block has already run, so a count below 1 still adds 1.
        s_iterationsComputed += quint64(qMax(iterations, 1));
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            // t shares its buffer with u at first; the non-const data() detaches it, so the XOR
            // leaves u intact as input of the next round.
            char* out = t.data();
            const char* in = u.constData();
            for (int k = 0; k < t.size(); ++k)
                out[k] = static_cast<char>(out[k] ^ in[k]);
        }
        result += t;
    }
    result.truncate(length);
    return result;
}

bool PasswordDigest::constantTimeEquals(const QByteArray& left, const QByteArray& right)
{
    if (left.size() != right.size())
        return false;
    // Differences are gathered over the full length instead of returning at the first one, so the
    // running time does not show where the arrays part.
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}

quint64 PasswordDigest::iterationsComputed()
{
    return s_iterationsComputed;
}

} // namespace tovren::Application
