#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// What the soft keys of the configuration steps have in common: F5 "next tab", F6 "setup" and, while
// the current settings hold the results of a cycle, F7 "rebalancing", which follows the engine's
// status and cycle results as long as the sequence is active. The concrete sequences add the
// navigation and stepping keys F1 to F4 for whatever receives them (tree, table, editor).
class PreBalancingConfigurationButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    ~PreBalancingConfigurationButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void deactivate() override;
    // Renames F5 and F6, and F7 only while it is in use: only the cycle results place F7.
    void update() override;
    // F1 and F2 keep their press repetition, which the steps of one kind share.
    void resetButtons() override;

    // The navigation and stepping pictures of the configuration keys.
    static const char* const downIcon;
    static const char* const upIcon;
    static const char* const stepIcon;
    static const char* const popupIcon;

protected:
    explicit PreBalancingConfigurationButtonSequence(QObject* parent = nullptr);

    // True when the sequence holds both a moderator and a bar after the base activation.
    bool isBound() const { return moderator() && bar(); }
    // F1 down and F2 up, repeated while held.
    void setArrowKeys();
    // F3 decrement and F4 increment with their pictures.
    void setSteppingKeys(const char* decrementIcon, const char* incrementIcon, bool repeat);
    // F3 and F4 emptied, with their repetition.
    void clearSteppingKeys();
    // The four keys of the tree: the arrows, minus and plus, all repeated while held.
    void setTreeKeys();

protected slots:
    void changeManualBalancingStatus();
    void changeCycleResults();

private:
    // The keys of the page, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
    // F7 "rebalancing", while cycle results are there.
    static PreBalancingSequenceKey rebalancingKey();
    void updateRebalancingButton();
};

} // namespace tovren::Quorvel::prebalancing::sequence
