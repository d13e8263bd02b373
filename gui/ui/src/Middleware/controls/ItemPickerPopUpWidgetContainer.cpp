#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidgetContainer.h"

#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"

#include <QMouseEvent>

namespace tovren::Quorvel::controls {

ItemPickerPopUpWidgetContainer::ItemPickerPopUpWidgetContainer(QWidget* parent)
    : PopUpWidgetContainer(&ItemPickerPopUpWidget::staticMetaObject, parent)
{
}

ItemPickerPopUpWidgetContainer::~ItemPickerPopUpWidgetContainer() = default;

ItemPickerPopUpWidget* ItemPickerPopUpWidgetContainer::popup() const
{
    return qobject_cast<ItemPickerPopUpWidget*>(contentWidget());
}

ItemPickerPopUpWidgetContainer* ItemPickerPopUpWidgetContainer::containerOf(QWidget* popup)
{
    return popup ? qobject_cast<ItemPickerPopUpWidgetContainer*>(popup->parentWidget()) : nullptr;
}

void ItemPickerPopUpWidgetContainer::mousePressEvent(QMouseEvent* event)
{
    // Presses the pop-up's own labels leave unhandled come up here too: only the sheet itself counts.
    QWidget* content = contentWidget();
    if (content && content->geometry().contains(event->pos())) {
        PopUpWidgetContainer::mousePressEvent(event);
        return;
    }
    event->accept();
    emit clickedOutside();
}

} // namespace tovren::Quorvel::controls
