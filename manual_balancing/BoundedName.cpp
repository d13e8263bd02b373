#include "manual_balancing/BoundedName.h"

#include <algorithm>
#include <stdexcept>

namespace manual_balancing {

namespace {

unsigned checkedMaxLength(unsigned maxLength)
{
    if (maxLength == 0)
        throw std::invalid_argument("maxLength must be > 0");
    return maxLength;
}

// The length of the longest prefix of the first n bytes that ends with an ASCII byte or a complete
// UTF-8 sequence; only the end is examined, earlier bytes are taken over as they are.
size_t cutLength(const std::string& text, size_t n)
{
    unsigned continuationBytes = 0;
    for (size_t i = n; i-- > 0;) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
            return i + 1;
        if (byte <= 0xBF)
            ++continuationBytes;
        else if (byte >= 0xC2 && byte <= 0xDF && continuationBytes == 1)
            return i + 2;
        else if (byte >= 0xE0 && byte <= 0xEF && continuationBytes == 2)
            return i + 3;
        else if (byte >= 0xF0 && byte <= 0xF4 && continuationBytes == 3)
            return i + 4;
        else
            continuationBytes = 0;
    }
    return 0;
}

} // namespace

BoundedName::BoundedName(unsigned maxLength) : m_maxLength(checkedMaxLength(maxLength)) {}

BoundedName::BoundedName(const char* text, unsigned maxLength) : m_maxLength(checkedMaxLength(maxLength))
{
    setText(text ? std::string(text) : std::string());
}

BoundedName::BoundedName(const std::string& text, unsigned maxLength) : m_maxLength(checkedMaxLength(maxLength))
{
    setText(text);
}

BoundedName& BoundedName::operator=(const char* text)
{
    setText(text ? std::string(text) : std::string());
    return *this;
}

void BoundedName::setText(const std::string& text)
{
    const size_t n = std::min<size_t>(m_maxLength, text.size());
    m_text.assign(text, 0, cutLength(text, n));
}

} // namespace manual_balancing
