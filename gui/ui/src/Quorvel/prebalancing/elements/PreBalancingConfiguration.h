#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QFrame>

namespace tovren::Quorvel::prebalancing::element {

// A tab of the pre-balancing configuration widget. The widget forwards the soft keys of the current
// tab to it; a tab that does not decide them itself keeps the demonstration stepping of a level and an
// angle, which only repaints.
class PreBalancingConfiguration : public QFrame
{
    Q_OBJECT

public:
    using MenuAction = menu::CMenuActions::MenuAction;

    explicit PreBalancingConfiguration(QWidget* parent = nullptr);
    ~PreBalancingConfiguration() override;

    // A soft key was pressed (down) or released; true asks the caller to check the soft-key enables
    // again.
    virtual bool menuButtonPressed(bool down, MenuAction action);
    // True when the page decides the action; disabled then holds the answer.
    virtual bool isMenuActionDisabled(MenuAction action, bool& disabled);
    virtual void setInitialFocus();

    int level() const { return m_level; }
    int angle() const { return m_angle; }

private:
    int m_level = 10;
    int m_angle = 0;
    bool m_angleChanged = true;
};

} // namespace tovren::Quorvel::prebalancing::element
