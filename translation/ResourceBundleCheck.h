#pragma once

#include <QByteArray>

namespace tovren::Quorvel::translation {

// Tells whether the bytes of an external resource bundle (the binary form rcc writes) can be handed
// to the toolkit. The toolkit trusts every offset in a registered bundle, and every ":/" lookup of
// the program walks its tree, so one damaged offset would make any lookup read outside the file.
class ResourceBundleCheck
{
public:
    ResourceBundleCheck() = delete;

    // True when the header, the version and every offset and length that a lookup can reach lie
    // inside the bytes and the tree is a tree; otherwise false, and problem (when given) says what
    // is wrong in a few words.
    static bool isWellFormed(const QByteArray& bundle, const char** problem = nullptr);
};

} // namespace tovren::Quorvel::translation
