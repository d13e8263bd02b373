/*
 * Holds the screen base's plain parts; setItemViewOwner() ignores the owner unless a screen
 * overrides it.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingScreen::PreBalancingScreen(QWidget* parent)
    : QFrame(parent)
{
}

PreBalancingScreen::~PreBalancingScreen() = default;

void PreBalancingScreen::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    Q_UNUSED(owner)
}

} // namespace tovren::Quorvel::prebalancing
