/*
 * Keeps the pointer to the current dispatcher in one file-local variable, which the constructor
 * sets and the destructor clears. The pointer does not own the dispatcher.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"

#include <QObject>

namespace tovren::Quorvel::prebalancing::dispatcher {

namespace {

PreBalancingMenuButtonDispatcherInterface* s_pInstance = nullptr;

} // namespace

// The flag is initialised before the body overwrites the pointer; afterwards the older instance
// could no longer be noticed.
PreBalancingMenuButtonDispatcherInterface::PreBalancingMenuButtonDispatcherInterface()
    : m_replacedAnotherInstance(s_pInstance != nullptr)
{
    s_pInstance = this;
}

PreBalancingMenuButtonDispatcherInterface::~PreBalancingMenuButtonDispatcherInterface()
{
    // With A alive and B built later, the pointer is B, so the end of A must not clear it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

PreBalancingMenuButtonDispatcherInterface* PreBalancingMenuButtonDispatcherInterface::instance()
{
    return s_pInstance;
}

const char* PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot()
{
    // The leading 1 is the code SLOT() puts before a slot's signature; the text must match
    // menuButtonPress() of the dispatcher.
    return "1menuButtonPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)";
}

} // namespace tovren::Quorvel::prebalancing::dispatcher
