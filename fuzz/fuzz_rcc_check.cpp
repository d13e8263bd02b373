// An external resource bundle as it may lie in the application's folder. A bundle the check lets
// through is registered and every file in it is listed and read, as the program's ":/" lookups would.
#include "fuzz/support/FuzzEnvironment.h"
#include "translation/ResourceBundleCheck.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QResource>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Quorvel::translation::ResourceBundleCheck;
using tovren::fuzz::FuzzEnvironment;

// A damaged tree that still passed the check could make the listing endless; far more entries than
// any real bundle holds means exactly that.
constexpr int MaxEntries = 100000;

void readEverything(const QString& root)
{
    int entries = 0;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        FuzzEnvironment::expect(++entries < MaxEntries, "listing a checked bundle ends");
        if (!it.fileInfo().isFile())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The toolkit reads the registered bytes for as long as they are registered: a copy of our own.
    const QByteArray bundle(reinterpret_cast<const char*>(data), int(size));
    const char* problem = nullptr;
    if (!ResourceBundleCheck::isWellFormed(bundle, &problem)) {
        FuzzEnvironment::expect(problem != nullptr, "a refusal says why");
        return 0;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(bundle.constData());
    const QString root = QStringLiteral("/fuzz-bundle");
    if (!QResource::registerResource(bytes, root))
        return 0;
    readEverything(QStringLiteral(":") + root);
    QResource::unregisterResource(bytes, root);
    return 0;
}
