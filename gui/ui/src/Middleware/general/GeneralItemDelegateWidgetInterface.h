#pragma once

class QObject;

namespace tovren::Quorvel::general {

// How a view steps the editor open in it without knowing its class: the view owns the soft keys
// and hands their presses and releases to the editor as signals the editor connects to its own
// slots. Each operation answers the result of the connection, false when nothing was connected.
class GeneralItemDelegateWidgetInterface
{
public:
    // The press signals have the form (bool& handled, bool& changed): an editor that steps sets
    // handled, steps once and sets changed when the value changed.
    virtual bool connectIncrement(QObject* sender, const char* signal) = 0;
    virtual bool connectDecrement(QObject* sender, const char* signal) = 0;
    // The release signals have the form (bool& handled); the pickers open their list on them.
    virtual bool connectIncrementRelease(QObject* sender, const char* signal) = 0;
    virtual bool connectDecrementRelease(QObject* sender, const char* signal) = 0;

protected:
    // Editors are never deleted through the interface.
    ~GeneralItemDelegateWidgetInterface() = default;
};

} // namespace tovren::Quorvel::general
