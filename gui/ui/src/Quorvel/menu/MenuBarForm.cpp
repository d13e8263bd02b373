/*
 * Builds the bar's single horizontal row of buttons straight into the frame handed in, which
 * becomes the parent of the layout and of each button.
 */
#include "gui/ui/src/Quorvel/menu/MenuBarForm.h"

#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>

namespace tovren::Quorvel::menu {

namespace {

constexpr int buttonMinimumWidth = 62;
constexpr int buttonPointSize = 10;

} // namespace

void MenuBarForm::setupUi(QFrame* bar)
{
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("m_pFrame"));
    bar->resize(772, 57);
    bar->setStyleSheet(QString());
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);

    // Has to exist before the loop below, because createButton adds to it.
    horizontalLayout = new QHBoxLayout(bar);
    horizontalLayout->setSpacing(2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(2, 3, 2, 2);

    for (int i = 0; i < buttonCount; ++i)
        buttons[i] = createButton(bar, i);

    retranslateUi(bar);
}

// The index only goes into the object name, so index 0 gives m_pButton1. The button lands at the
// end of the row, and storing the pointer in buttons is left to the caller.
MenuBarPushButton* MenuBarForm::createButton(QFrame* bar, int index)
{
    auto* button = new MenuBarPushButton(bar);
    button->setObjectName(QStringLiteral("m_pButton%1").arg(index + 1));
    button->setEnabled(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    button->setMinimumSize(QSize(buttonMinimumWidth, 0));
    QFont font;
    font.setPointSize(buttonPointSize);
    font.setBold(false);
    font.setWeight(QFont::Normal);
    // Unlike plain setFont, this makes the button rebuild its list of text sizes when the point
    // size changes.
    button->setButtonFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    horizontalLayout->addWidget(button);
    return button;
}

void MenuBarForm::retranslateUi(QFrame* bar)
{
    bar->setWindowTitle(QCoreApplication::translate("m_pFrame", "Frame"));
}

} // namespace tovren::Quorvel::menu
