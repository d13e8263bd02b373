#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"

#include <QString>

namespace tovren::Quorvel::general {

QString UserModifiedStyleSheet::compose(const QString& base, bool modified, const QString& modifiedColour,
                                        const QString& regularColour)
{
    const QString& chosen = modified ? modifiedColour : regularColour;
    const QString selection = chosen.trimmed().isEmpty()
        ? (modified ? QStringLiteral("rgb(255,180,180)") : QStringLiteral("white"))
        : chosen;
    const QString rule = QStringLiteral("\nQLineEdit { color: %1; selection-color: %2; }")
                             .arg(modified ? QStringLiteral("red") : QStringLiteral("black"), selection);
    return (base + rule).trimmed();
}

} // namespace tovren::Quorvel::general
