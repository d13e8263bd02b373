/*
 * Steps a level from 1 to 19 and an angle from 0 to 350 degrees in tens, and answers which of the
 * stepping keys are disabled. The level stops at its ends while the angle wraps round, so only Up
 * and Down can ever be disabled.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfiguration.h"

namespace tovren::Quorvel::prebalancing::element {

using Actions = menu::CMenuActions;

PreBalancingConfiguration::PreBalancingConfiguration(QWidget* parent)
    : QFrame(parent)
{
}

PreBalancingConfiguration::~PreBalancingConfiguration() = default;

bool PreBalancingConfiguration::menuButtonPressed(bool down, MenuAction action)
{
    if (!down)
        return false;
    // True also when the level stood at an end before the press: going from 19 up to 18 makes Down
    // usable again, so the enables need a check.
    bool result = m_level < 2 || m_level > 18;
    const int oldLevel = m_level;
    const int oldAngle = m_angle;
    switch (action) {
    case Actions::eMenuUp:
        --m_level;
        break;
    case Actions::eMenuDown:
        ++m_level;
        break;
    case Actions::eMenuInc:
        m_angle += 10;
        break;
    case Actions::eMenuDec:
        m_angle -= 10;
        break;
    default:
        break;
    }
    if (m_level >= 19) {
        m_level = 19;
        result = true;
    } else if (m_level < 2) {
        m_level = 1;
        result = true;
    }
    // One correction is enough, as a press moves the angle by 10 at most: 0 - 10 gives -10 and
    // then 350, 350 + 10 gives 360 and then 0.
    if (m_angle < 0)
        m_angle += 360;
    else if (m_angle >= 360)
        m_angle -= 360;
    if (m_angle != oldAngle)
        m_angleChanged = true;
    if (m_level != oldLevel || m_angleChanged)
        update();
    return result;
}

bool PreBalancingConfiguration::isMenuActionDisabled(MenuAction action, bool& disabled)
{
    disabled = false;
    // The comparison relies on the order of the enum's values; the switch then decides within that
    // range.
    if (action < Actions::eMenuUp || action > Actions::eMenuPreBalancing_NextTab)
        return false;
    switch (action) {
    case Actions::eMenuUp:
        // The limits match the clamping in menuButtonPressed(): a key is disabled exactly where
        // its step would be undone.
        disabled = m_level < 2;
        return true;
    case Actions::eMenuDown:
        disabled = m_level >= 19;
        return true;
    case Actions::eMenuInc:
    case Actions::eMenuDec:
    case Actions::eMenuPreBalancing_NextTab:
        return true;
    default:
        return false;
    }
}

void PreBalancingConfiguration::setInitialFocus() {}

} // namespace tovren::Quorvel::prebalancing::element
