/*
 * Encodes an image as a complete GIF in memory, then writes it to the file in one go. The picture
 * is first reduced to a palette; after the header, each pixel's palette index goes through
 * CodePacker as a 9-bit code, and the packed bytes follow in length-prefixed blocks. An image
 * refused on the way leaves an existing file untouched, because the file is opened last.
 */
#include "resources/artwork/GifWriter.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

namespace tovren::artwork {

namespace {

constexpr int minimumCodeSize = 8;
constexpr int clearCode = 1 << minimumCodeSize;
constexpr int endCode = clearCode + 1;
constexpr int codeWidth = minimumCodeSize + 1;
// Each code after the first adds a table entry; the 9-bit codes would widen once the table reaches
// 512 entries, so the table is cleared well before.
constexpr int codesPerClear = 250;

// Low byte first, as GIF stores its numbers: 300 becomes 0x2C, 0x01.
void appendWord(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// Packs codes least significant bit first, as the format asks.
class CodePacker
{
public:
    void put(int code)
    {
        // At most 7 bits are left over from earlier codes, so 16 are in use at once. After a clear
        // code (256) one set bit remains; a following 5 is shifted by one and joins it as 11,
        // giving the byte 0x0B.
        m_buffer |= quint32(code) << m_bits;
        m_bits += codeWidth;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        // The last bits go out in a byte of their own, filled up with zeros.
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

} // namespace

bool writeGif(const QImage& image, const QString& fileName)
{
    if (image.isNull())
        return false;
    const QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> colours = indexed.colorTable();
    if (colours.isEmpty() || colours.size() > 256)
        return false;
    // The header announces 256 entries, so a shorter palette is padded; the pixels' indices stay
    // valid.
    colours.resize(256);

    QByteArray bytes("GIF89a");
    appendWord(bytes, indexed.width());
    appendWord(bytes, indexed.height());
    // A global table of 256 colours of 8 bits each, unsorted; background colour 0, square pixels.
    bytes.append(char(0xF7));
    bytes.append(char(0));
    bytes.append(char(0));
    for (QRgb colour : colours) {
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }

    bytes.append(char(0x2C));
    appendWord(bytes, 0);
    appendWord(bytes, 0);
    appendWord(bytes, indexed.width());
    appendWord(bytes, indexed.height());
    bytes.append(char(0));

    CodePacker packer;
    // Starting at the limit puts a clear code before the first pixel.
    int sinceClear = codesPerClear;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == codesPerClear) {
                packer.put(clearCode);
                sinceClear = 0;
            }
            packer.put(line[x]);
            ++sinceClear;
        }
    }
    packer.put(endCode);
    const QByteArray data = packer.finish();

    bytes.append(char(minimumCodeSize));
    // A block's length has to fit one byte: 600 bytes go out as 255, 255 and 90.
    for (int offset = 0; offset < data.size(); offset += 255) {
        const QByteArray block = data.mid(offset, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    // An empty block ends the pixel data; the trailer byte then ends the file.
    bytes.append(char(0));
    bytes.append(char(0x3B));

    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace tovren::artwork
