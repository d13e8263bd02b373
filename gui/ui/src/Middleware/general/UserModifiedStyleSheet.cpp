#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"

#include <QLineEdit>

namespace tovren::Quorvel::general {

UserModifiedStyleSheet::UserModifiedStyleSheet(bool show, const QString& modifiedColour,
                                               const QString& regularColour)
    : m_show(show)
    , m_modifiedColour(modifiedColour)
    , m_regularColour(regularColour)
{
}

bool UserModifiedStyleSheet::setShow(bool show)
{
    if (show == m_show)
        return false;
    m_show = show;
    return true;
}

bool UserModifiedStyleSheet::setModifiedColour(const QString& colour)
{
    if (colour == m_modifiedColour)
        return false;
    m_modifiedColour = colour;
    return true;
}

bool UserModifiedStyleSheet::setRegularColour(const QString& colour)
{
    if (colour == m_regularColour)
        return false;
    m_regularColour = colour;
    return true;
}

bool UserModifiedStyleSheet::setOrigData(const QVariant& data)
{
    if (data.isValid() == m_origData.isValid() && data == m_origData)
        return false;
    m_origData = data;
    return true;
}

void UserModifiedStyleSheet::takeBaseStyleSheet(const QLineEdit* edit)
{
    m_baseStyleSheet = edit->styleSheet();
}

void UserModifiedStyleSheet::apply(QLineEdit* edit, bool modified) const
{
    if (m_show)
        edit->setStyleSheet(compose(m_baseStyleSheet, modified, m_modifiedColour, m_regularColour));
}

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
