#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::prebalancing {

// The soft keys of one pre-balancing step. The moderator activates the sequence with the bar when the
// step is entered; a subclass then fills the keys F1 to F7 and wires them to the moderator and the
// menu-button dispatcher. The moderator's sequenceDeactivated() takes the keys away again.
class PreBalancingButtonSequence : public PreBalancingProvidedObject
{
    Q_OBJECT

public:
    // The keys a sequence may use: bar indices 0 to 6.
    static constexpr int SequenceButtonCount = 7;

    explicit PreBalancingButtonSequence(QObject* parent = nullptr);
    ~PreBalancingButtonSequence() override;

    bool isReleased() const override { return m_released; }
    // Subclasses call this first and then fill their keys. Without a bar the sequence stays released
    // and touches no key.
    virtual void activate(QObject* moderator, menu::IButtonBar* bar);
    virtual void deactivate();
    // After the moderator entered a state; sequences whose icons depend on plane or direction follow it.
    virtual void adaptToState() {}
    // Rebuilds the key texts (after a language change).
    virtual void update() {}
    // Clears the sequence's keys on the bar it holds.
    virtual void resetButtons();

    // The bar the sequence holds while it is active; null when released.
    menu::IButtonBar* bar() const { return m_pBar; }

public slots:
    void deactivateSequence();

protected:
    QObject* moderator() const { return m_pModerator; }

private:
    bool m_released = true;
    menu::IButtonBar* m_pBar = nullptr;
    QObject* m_pModerator = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
