// The settings store reading a file it did not write: the input is the file's bytes. Every group and
// key is read back; a key the store lists must be one it finds, a colour must be one the widgets can
// use, and a UTF-8 byte-order mark before the first line must change nothing.
#include "fuzz/support/FuzzEnvironment.h"
#include "platform/application/settings/TovrenSettings.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Application::settings::TovrenSettings;
using tovren::fuzz::FuzzEnvironment;

// Every value by its full key, in its stream form: that compares values of any type, NaN included.
using Contents = QMap<QString, QByteArray>;

// The program's own groups go two levels deep; deeper ones are read this far, no further.
constexpr int MaxDepth = 8;
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QString writeScratchFile(const QByteArray& bytes)
{
    static QTemporaryDir folder;
    static int count = 0;
    // A new name every time: QSettings keeps the files it has read in a cache, which a file rewritten
    // with the same size in the same millisecond would not leave.
    const QString path = folder.filePath(QStringLiteral("settings-%1.ini").arg(++count));
    QFile file(path);
    FuzzEnvironment::expect(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                            "the scratch file can be written");
    return path;
}

QByteArray streamed(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << value;
    return bytes;
}

void readGroup(const TovrenSettings& store, const QString& group, int depth, Contents& contents)
{
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1Char('/');
    for (const QString& key : store.childKeys(group)) {
        FuzzEnvironment::expect(store.contains(group, key), "a key childKeys() lists is one contains() finds");
        const QVariant value = store.value(group, key);
        // Read here, in instrumented code, the colour's spec is checked against its enumeration.
        if (value.userType() == QMetaType::QColor)
            FuzzEnvironment::expect(qvariant_cast<QColor>(value).spec() <= QColor::ExtendedRgb,
                                    "a colour read has a spec of its enumeration");
        contents.insert(prefix + key, streamed(value));
    }
    if (depth == MaxDepth)
        return;
    for (const QString& child : store.childGroups(group))
        readGroup(store, prefix + child, depth + 1, contents);
}

Contents readFile(const QByteArray& bytes)
{
    const QString path = writeScratchFile(bytes);
    Contents contents;
    {
        const TovrenSettings store(path);
        readGroup(store, QString(), 0, contents);
    }
    QFile::remove(path);
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const Contents contents = readFile(bytes);
    // One mark is skipped; a second one is part of the first line, as in any other editor.
    if (bytes.startsWith(ByteOrderMark) && !bytes.mid(ByteOrderMark.size()).startsWith(ByteOrderMark))
        FuzzEnvironment::expect(readFile(bytes.mid(ByteOrderMark.size())) == contents,
                                "a byte-order mark before the first line changes nothing");
    return 0;
}
