#pragma once

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"

#include <QObject>

namespace tovren::test {

// A receiver of dispatched keys of any kind (an editor, a pop-up list), which the dispatcher keeps;
// it takes nothing itself.
class PreBalancingKindReceiver : public QObject, public Quorvel::general::GeneralMenuButtonDispatchReceiverInterface
{
public:
    explicit PreBalancingKindReceiver(int kind)
        : m_kind(kind)
    {
    }
    bool connectMenuButtonDispatch(QObject*, const char*, const char*) override { return true; }
    bool disconnectMenuButtonDispatch(QObject*) override { return true; }
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return m_kind; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

private:
    int m_kind;
};

} // namespace tovren::test
