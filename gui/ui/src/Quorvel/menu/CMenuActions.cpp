/*
 * Looks up an action's enumerator name in the metadata that Q_ENUM generates.
 */
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QMetaEnum>

namespace tovren::Quorvel::menu {

QString CMenuActions::menuActionKey(MenuAction action)
{
    return QString::fromLatin1(QMetaEnum::fromType<MenuAction>().valueToKey(action));
}

} // namespace tovren::Quorvel::menu
