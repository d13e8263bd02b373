#pragma once

#include <array>

class QFrame;
class QHBoxLayout;

namespace tovren::Quorvel::menu {

class MenuBarPushButton;

// The form of the menu bar: its layout and its twelve buttons, built into the bar itself.
class MenuBarForm
{
public:
    static constexpr int buttonCount = 12;

    void setupUi(QFrame* bar);
    void retranslateUi(QFrame* bar);
    // Builds a missing button as the form does and adds it to the layout.
    MenuBarPushButton* createButton(QFrame* bar, int index);

    QHBoxLayout* horizontalLayout = nullptr;
    std::array<MenuBarPushButton*, buttonCount> buttons{};
};

} // namespace tovren::Quorvel::menu
