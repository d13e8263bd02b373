#pragma once

class QString;

namespace tovren::Quorvel::general {

// The colouring of an editor's line edit while its value differs from the one it started with: red
// text when modified, black otherwise, with a selection colour of the owner's choice or a built-in
// one when that choice is blank.
class UserModifiedStyleSheet
{
public:
    // The line edit's own style sheet followed by the colour rule, trimmed.
    static QString compose(const QString& base, bool modified, const QString& modifiedColour,
                           const QString& regularColour);
};

} // namespace tovren::Quorvel::general
