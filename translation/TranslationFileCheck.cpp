#include "translation/TranslationFileCheck.h"

#include "translation/ByteReader.h"

#include <cstring>
#include <vector>

namespace tovren::Quorvel::translation {

namespace {

constexpr uchar Magic[] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                           0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr qint64 MagicLength = sizeof(Magic);

// Block tags; a block is its tag (1), its length (4) and its bytes. A zero tag or length ends the
// blocks, as it does for the translator.
enum BlockTag : quint8 {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    NumerusRules = 0x88,
    Dependencies = 0x96,
    Language = 0xa7,
};
constexpr qint64 BlockHeaderLength = 5;

// A hash entry: the hash of the source text (4) and the offset of its message in the messages block (4).
constexpr qint64 HashEntryLength = 8;

// The items of a message; all but the end and the old fixed-length item carry a length (4) and bytes.
enum MessageTag : quint8 {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};
constexpr qint64 ItemHeaderLength = 5;

struct Block
{
    qint64 at = 0;
    qint64 length = 0;
};

// For each position of the messages block, whether the items from there on lie inside the block and
// end with an end item. Items only ever lead further on, so one pass from the back answers every
// position, however many hash entries point into the same message.
std::vector<bool> messageStarts(const ByteReader& file, const Block& messages)
{
    std::vector<bool> wellFormed(static_cast<size_t>(messages.length), false);
    for (qint64 position = messages.length - 1; position >= 0; --position) {
        const quint8 tag = file.u8(messages.at + position);
        if (tag == End) {
            wellFormed[static_cast<size_t>(position)] = true;
            continue;
        }
        if (position + ItemHeaderLength > messages.length)
            continue;
        const qint64 length = file.u32(messages.at + position + 1);
        qint64 next = -1;
        switch (tag) {
        case Obsolete1:
            next = position + ItemHeaderLength;
            break;
        case Translation:
            // UTF-16 text.
            if (length % 2 == 0)
                next = position + ItemHeaderLength + length;
            break;
        case SourceText:
        case Context:
        case Comment:
            next = position + ItemHeaderLength + length;
            break;
        default:
            break;
        }
        // The translator reads the byte after a comment even when the comment is empty: an item
        // is always followed by another one inside the block.
        if (next > position && next < messages.length)
            wellFormed[static_cast<size_t>(position)] = wellFormed[static_cast<size_t>(next)];
    }
    return wellFormed;
}

// The contexts block: a hash table of 16-bit offsets into a pool of context lists, each a run of
// length-prefixed names ended by a zero length; a lookup walks the list of its bucket until it finds
// its context or the zero. Null when the table is well-formed, else what is wrong with it.
const char* contextsProblem(const ByteReader& file, const Block& contexts)
{
    if (contexts.length < 2)
        return "context table outside its block";
    const qint64 tableSize = file.u16(contexts.at);
    const qint64 pool = 2 + 2 * tableSize;
    if (tableSize == 0 || pool > contexts.length)
        return "context table outside its block";

    // Names only ever lead further on, so one pass from the back answers every list start.
    std::vector<bool> listEnds(static_cast<size_t>(contexts.length), false);
    for (qint64 position = contexts.length - 1; position >= pool; --position) {
        const qint64 length = file.u8(contexts.at + position);
        const qint64 next = position + 1 + length;
        listEnds[static_cast<size_t>(position)] =
            length == 0 || (next < contexts.length && listEnds[static_cast<size_t>(next)]);
    }
    for (qint64 bucket = 0; bucket < tableSize; ++bucket) {
        const qint64 offset = file.u16(contexts.at + 2 + 2 * bucket);
        if (offset == 0)
            continue;
        const qint64 list = pool + 2 * offset;
        if (list >= contexts.length)
            return "context table outside its block";
        // lrelease leaves the last list without its zero when no padding byte falls there; a lookup
        // that does not find its context in it then reads on beyond the block.
        if (!listEnds[static_cast<size_t>(list)])
            return "context list runs past its block";
    }
    return nullptr;
}

// Null when the bytes are well-formed, else what is wrong with them.
const char* fileProblem(const ByteReader& file)
{
    if (!file.holds(0, MagicLength) || std::memcmp(file.at(0), Magic, MagicLength) != 0)
        return "no translation file magic";

    // A later block of the same tag replaces an earlier one, as in the translator.
    Block contexts;
    Block hashes;
    Block messages;
    qint64 position = MagicLength;
    while (file.holds(position, BlockHeaderLength)) {
        const quint8 tag = file.u8(position);
        const qint64 length = file.u32(position + 1);
        position += BlockHeaderLength;
        if (tag == 0 || length == 0)
            break;
        if (!file.holds(position, length))
            return "block longer than the file";
        const Block block{position, length};
        switch (tag) {
        case Contexts:
            contexts = block;
            break;
        case Hashes:
            hashes = block;
            break;
        case Messages:
            messages = block;
            break;
        case NumerusRules:
        case Language:
            // The translator checks the rules itself and only copies the language.
            break;
        case Dependencies:
            return "names other translation files";
        default:
            return "unknown block";
        }
        position += length;
    }

    if (contexts.length != 0) {
        if (const char* contextsDamage = contextsProblem(file, contexts))
            return contextsDamage;
    }
    // A lookup reads whole entries up to the end of the block.
    if (hashes.length % HashEntryLength != 0)
        return "hash table entry cut off";
    if (hashes.length == 0)
        return nullptr;

    const std::vector<bool> wellFormed = messageStarts(file, messages);
    for (qint64 entry = 0; entry < hashes.length; entry += HashEntryLength) {
        const qint64 message = file.u32(hashes.at + entry + 4);
        if (message >= messages.length)
            return "message offset outside its block";
        if (!wellFormed[static_cast<size_t>(message)])
            return "message malformed or running past its block";
    }
    return nullptr;
}

} // namespace

bool TranslationFileCheck::isWellFormed(const QByteArray& bytes, const char** problem)
{
    const char* found = fileProblem(ByteReader(bytes));
    if (problem)
        *problem = found;
    return found == nullptr;
}

} // namespace tovren::Quorvel::translation
