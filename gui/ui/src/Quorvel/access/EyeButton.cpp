/*
 * Gives a tool button the flat eye look shared by the access dialogs.
 */
#include "gui/ui/src/Quorvel/access/EyeButton.h"

#include <QIcon>
#include <QToolButton>

namespace tovren::Quorvel::access {

void setUpEyeButton(QToolButton* button)
{
    button->setFocusPolicy(Qt::NoFocus);
    QIcon icon;
    icon.addFile(QStringLiteral(":/access/eyeopenlight.png"), QSize(), QIcon::Normal, QIcon::Off);
    // Qt draws the Active image while the mouse is over an enabled auto-raised button, so it
    // depends on setAutoRaise below.
    icon.addFile(QStringLiteral(":/access/eyeopen.png"), QSize(), QIcon::Active, QIcon::Off);
    button->setIcon(icon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
}

} // namespace tovren::Quorvel::access
