#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingButtonSequence::PreBalancingButtonSequence(QObject* parent)
    : PreBalancingProvidedObject(parent)
{
}

PreBalancingButtonSequence::~PreBalancingButtonSequence() = default;

void PreBalancingButtonSequence::activate(QObject* moderator, menu::IButtonBar* bar)
{
    if (m_pBar && m_pBar != bar)
        QUORVEL_WARN_FAILED_CHECK();
    if (!moderator)
        QUORVEL_WARN_FAILED_CHECK();
    m_pBar = bar;
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
    } else {
        m_released = false;
        resetButtons();
    }
    m_pModerator = moderator;
    if (moderator && !connect(moderator, SIGNAL(sequenceDeactivated()), this, SLOT(deactivateSequence())))
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "connect failed!");
}

void PreBalancingButtonSequence::deactivate()
{
    resetButtons();
    m_pBar = nullptr;
    m_pModerator = nullptr;
    m_released = true;
}

void PreBalancingButtonSequence::resetButtons()
{
    if (!m_pBar)
        return;
    for (int button = 0; button < SequenceButtonCount; ++button)
        m_pBar->clearButton(button, true);
}

void PreBalancingButtonSequence::deactivateSequence()
{
    deactivate();
}

} // namespace tovren::Quorvel::prebalancing
