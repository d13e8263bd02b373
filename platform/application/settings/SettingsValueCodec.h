#pragma once

#include <QByteArray>
#include <QVariant>

namespace tovren::Application::settings {

// Writes one stored value as the text after the "=" of a settings line and reads it back with its
// type. Plain text is a string; "@Int(5)", "@Rect(0 0 10 20)" and the like are the common scalar
// and geometry types; "@Variant(...)" holds lists, string lists, colours, fonts and the core's
// enum-like types in Qt's binary variant form, base64-encoded. A string that begins with "@" is
// written with a second "@" in front.
class SettingsValueCodec
{
public:
    SettingsValueCodec() = delete;

    // False for a value of a type the store does not keep, or a rectangle whose width or height does
    // not fit an int; encoded is then unchanged.
    static bool encode(const QVariant& value, QByteArray& encoded);
    // False for a damaged text (a rectangle whose width or height does not fit an int among them) or a
    // value of a type the store does not keep; value is then invalid.
    // The text comes from a file anybody may have edited: nothing in it is trusted.
    static bool decode(const QByteArray& encoded, QVariant& value);
};

} // namespace tovren::Application::settings
