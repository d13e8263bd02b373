#include "translation/ResourceBundleCheck.h"

#include "translation/ByteReader.h"

#include <cstring>
#include <vector>

namespace tovren::Quorvel::translation {

namespace {

// Header: "qres", version, then the offsets of the tree, the contents and the names; from version 3
// on also the compression flags of the whole bundle.
constexpr char Magic[] = "qres";
constexpr qint64 MagicLength = 4;
constexpr qint64 VersionAt = 4;
constexpr qint64 TreeOffsetAt = 8;
constexpr qint64 DataOffsetAt = 12;
constexpr qint64 NamesOffsetAt = 16;
constexpr qint64 FlagsAt = 20;

constexpr quint32 OldestVersion = 1;
constexpr quint32 NewestVersion = 3;

// Flags of a node, and of the whole bundle from version 3 on.
constexpr quint16 CompressedZlib = 0x01;
constexpr quint16 Directory = 0x02;
constexpr quint16 CompressedZstd = 0x04;

// A node: name offset (4), flags (2), then for a folder the child count (4) and the index of its
// first child (4), for a file its locale (4) and content offset (4); from version 2 on a time stamp (8).
constexpr qint64 NodeFlagsAt = 4;
constexpr qint64 ChildCountAt = 6;
constexpr qint64 FirstChildAt = 10;
constexpr qint64 ContentOffsetAt = 10;

// A name: length in UTF-16 units (2), hash (4), the units. A content: length (4), the bytes; a
// zlib-compressed content starts with its uncompressed length (4).
constexpr qint64 NameHeaderLength = 6;
constexpr qint64 ContentHeaderLength = 4;
constexpr quint32 ZlibSizeLength = 4;

// Whether the name at the position can only mean its own entry. An empty name, "." or "..", or one
// that holds a "/", would make a path through the bundle lead back to the folder itself or elsewhere,
// and a listing of the folders would then go round without end.
bool isEntryName(const ByteReader& file, qint64 name)
{
    const qint64 length = file.u16(name);
    const qint64 units = name + NameHeaderLength;
    bool onlyDots = true;
    for (qint64 unit = 0; unit < length; ++unit) {
        const quint16 character = file.u16(units + 2 * unit);
        if (character == '/')
            return false;
        onlyDots = onlyDots && character == '.';
    }
    return length > 2 || !onlyDots;
}

// Null when the bytes are well-formed, else what is wrong with them.
const char* bundleProblem(const ByteReader& file)
{
    if (!file.holds(0, FlagsAt) || std::memcmp(file.at(0), Magic, MagicLength) != 0)
        return "no resource bundle header";
    const quint32 version = file.u32(VersionAt);
    if (version < OldestVersion || version > NewestVersion)
        return "unknown format version";
    const qint64 headerLength = version >= 3 ? FlagsAt + 4 : FlagsAt;
    if (!file.holds(0, headerLength))
        return "header cut off";
    if (version >= 3 && (file.u32(FlagsAt) & ~quint32(CompressedZlib | CompressedZstd)) != 0)
        return "unknown compression flags";

    const qint64 tree = file.u32(TreeOffsetAt);
    const qint64 data = file.u32(DataOffsetAt);
    const qint64 names = file.u32(NamesOffsetAt);
    for (const qint64 block : {tree, data, names}) {
        if (block < headerLength || block >= file.size())
            return "block offset outside the file";
    }

    // The tree has no length of its own: any node that lies wholly inside the file may be named.
    const qint64 nodeLength = version >= 2 ? 22 : 14;
    const qint64 nodeCapacity = (file.size() - tree) / nodeLength;
    if (nodeCapacity < 1)
        return "tree outside the file";
    auto nodeAt = [&](qint64 index) { return tree + index * nodeLength; };

    // A lookup starts at the root, node 0, and reads its child count and first child whatever its
    // flags say. Each node is allowed in one folder only, which also rules out cycles, so the walk
    // visits every node at most once and always ends.
    if (!(file.u16(nodeAt(0) + NodeFlagsAt) & Directory))
        return "root is no folder";
    std::vector<bool> reached(static_cast<size_t>(nodeCapacity), false);
    reached[0] = true;
    std::vector<qint64> folders{0};
    while (!folders.empty()) {
        const qint64 folder = nodeAt(folders.back());
        folders.pop_back();
        const qint64 childCount = file.u32(folder + ChildCountAt);
        if (childCount == 0)
            continue;
        const qint64 firstChild = file.u32(folder + FirstChildAt);
        if (firstChild >= nodeCapacity || childCount > nodeCapacity - firstChild)
            return "folder entries outside the file";
        for (qint64 child = firstChild; child < firstChild + childCount; ++child) {
            if (reached[static_cast<size_t>(child)])
                return "node in more than one folder";
            reached[static_cast<size_t>(child)] = true;

            const qint64 node = nodeAt(child);
            const qint64 name = names + file.u32(node);
            if (!file.holds(name, NameHeaderLength)
                || !file.holds(name + NameHeaderLength, 2 * qint64(file.u16(name))))
                return "name outside the file";
            if (!isEntryName(file, name))
                return "name that is no entry name";

            const quint16 flags = file.u16(node + NodeFlagsAt);
            if (flags & Directory) {
                folders.push_back(child);
                continue;
            }
            const qint64 content = data + file.u32(node + ContentOffsetAt);
            if (!file.holds(content, ContentHeaderLength)
                || !file.holds(content + ContentHeaderLength, file.u32(content)))
                return "content outside the file";
            if ((flags & (CompressedZlib | CompressedZstd)) == CompressedZlib && file.u32(content) < ZlibSizeLength)
                return "compressed content without its length";
        }
    }
    return nullptr;
}

} // namespace

bool ResourceBundleCheck::isWellFormed(const QByteArray& bundle, const char** problem)
{
    const char* found = bundleProblem(ByteReader(bundle));
    if (problem)
        *problem = found;
    return found == nullptr;
}

} // namespace tovren::Quorvel::translation
