#include "gui/ui/src/Middleware/general/GeneralUiStdStringItemDelegateLineEdit.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"

#include <QApplication>

namespace tovren::Quorvel::general {

using prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;

GeneralUiStdStringItemDelegateLineEdit::GeneralUiStdStringItemDelegateLineEdit(QWidget* parent)
    : GeneralStdStringItemDelegateLineEdit(parent, true, "rgb(255,180,180)", "white")
{
    connect(this, &GeneralStdStringItemDelegateLineEdit::lostFocus, this,
            &GeneralUiStdStringItemDelegateLineEdit::onFocusLost);
}

GeneralUiStdStringItemDelegateLineEdit::~GeneralUiStdStringItemDelegateLineEdit() = default;

void GeneralUiStdStringItemDelegateLineEdit::installEventFilters(QObject* filter)
{
    installEventFilter(filter);
    lineEdit()->installEventFilter(filter);
}

void GeneralUiStdStringItemDelegateLineEdit::focusInEvent(QFocusEvent* event)
{
    GeneralStdStringItemDelegateLineEdit::focusInEvent(event);
    PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance();
    if (!dispatcher || !isVisible() || !isSelfOrAncestorWidget(this, QApplication::focusWidget()))
        return;
    dispatcher->setEditorDispatchee(this);
    // Unique: the editor may take the focus again before it lost it to another widget.
    connect(this, menuButtonUpDownSignal(), this, SLOT(onMenuButtonUpDown(bool)), Qt::UniqueConnection);
}

void GeneralUiStdStringItemDelegateLineEdit::onMenuButtonUpDown(bool down)
{
    emit moveFocusOff(down);
}

void GeneralUiStdStringItemDelegateLineEdit::onFocusLost()
{
    PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance();
    if (!dispatcher || !isVisible())
        return;
    disconnect(this, menuButtonUpDownSignal(), this, SLOT(onMenuButtonUpDown(bool)));
    dispatcher->setEditorDispatchee(nullptr);
}

} // namespace tovren::Quorvel::general
