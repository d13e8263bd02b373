#include "platform/application/PasswordDigest.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

namespace tovren::Application {
namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
// A stored count beyond this is taken as damage, not as a reason to compute for minutes.
constexpr int kMaxIterations = 10000000;

} // namespace

QString PasswordDigest::create(const QString& password, int iterations)
{
    iterations = qBound(1, iterations, kMaxIterations);
    QByteArray salt(SaltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltLength / 4);
    const QByteArray digest = pbkdf2Sha256(password.toUtf8(), salt, iterations);
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(digest.toBase64())}
        .join(QLatin1Char('$'));
}

bool PasswordDigest::verify(const QString& password, const QString& storedDigest)
{
    Parsed parsed;
    if (!parse(storedDigest, parsed))
        return false;
    const QByteArray digest = pbkdf2Sha256(password.toUtf8(), parsed.salt, parsed.iterations, parsed.digest.size());
    return constantTimeEquals(digest, parsed.digest);
}

bool PasswordDigest::isWellFormed(const QString& storedDigest)
{
    Parsed parsed;
    return parse(storedDigest, parsed);
}

QByteArray PasswordDigest::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                        int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray result;
    result.reserve(length + DigestLength);
    for (quint32 block = 1; result.size() < length; ++block) {
        char blockIndex[4];
        qToBigEndian(block, blockIndex);
        mac.reset();
        mac.addData(salt);
        mac.addData(blockIndex, sizeof blockIndex);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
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
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}

bool PasswordDigest::parse(const QString& storedDigest, Parsed& parsed)
{
    const QStringList parts = storedDigest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    parsed.iterations = parts.at(1).toInt(&ok);
    if (!ok || parsed.iterations < 1 || parsed.iterations > kMaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || salt.decoded.isEmpty() || digest.decoded.size() < DigestLength)
        return false;
    parsed.salt = salt.decoded;
    parsed.digest = digest.decoded;
    return true;
}

} // namespace tovren::Application
