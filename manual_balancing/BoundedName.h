#pragma once

#include <string>

namespace manual_balancing {

// A UTF-8 name of at most maxLength bytes, cut at a character boundary.
class BoundedName
{
public:
    // Throws std::invalid_argument for maxLength 0.
    explicit BoundedName(unsigned maxLength);
    BoundedName(const char* text, unsigned maxLength);
    BoundedName(const std::string& text, unsigned maxLength);
    BoundedName(const BoundedName& other) = default;
    BoundedName& operator=(const BoundedName& other) = default;
    // Same as setText; the maximum length stays.
    BoundedName& operator=(const char* text);

    void setText(const std::string& text);

    unsigned maxLength() const { return m_maxLength; }
    std::string str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }

    // Byte-wise on the texts; the maximum lengths take no part.
    bool operator==(const BoundedName& other) const { return m_text == other.m_text; }
    bool operator!=(const BoundedName& other) const { return m_text != other.m_text; }
    bool operator<(const BoundedName& other) const { return m_text < other.m_text; }

private:
    unsigned m_maxLength = 1;
    std::string m_text;
};

} // namespace manual_balancing
