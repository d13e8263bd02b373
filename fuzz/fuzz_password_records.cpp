// A stored password record as the settings file holds it. What the parser accepts must be a record
// the library could have written: the bounds of its cost and lengths hold, and writing it out again
// gives the text it came from.
#include "fuzz/support/FuzzEnvironment.h"
#include "platform/application/PasswordDigest.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Application::PasswordDigest;
using tovren::fuzz::FuzzEnvironment;

QString recordText(const PasswordDigest::Record& record)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(record.iterations)
        .arg(QString::fromLatin1(record.salt.toBase64()), QString::fromLatin1(record.digest.toBase64()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const auto record = PasswordDigest::parse(text);
    if (!record)
        return 0;
    FuzzEnvironment::expect(record->iterations >= PasswordDigest::MinIterations
                                && record->iterations <= PasswordDigest::MaxIterations,
                            "an accepted record's cost lies within the bounds");
    FuzzEnvironment::expect(record->salt.size() == PasswordDigest::SaltLength, "an accepted salt has its length");
    FuzzEnvironment::expect(record->digest.size() == PasswordDigest::DigestLength,
                            "an accepted digest has its length");
    FuzzEnvironment::expect(recordText(*record) == text, "an accepted record is exactly what the library writes");
    return 0;
}
