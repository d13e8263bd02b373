#pragma once

#include "gui/ui/src/Middleware/controls/PopUpWidgetContainer.h"

class QMouseEvent;

namespace tovren::Quorvel::controls {

class ItemPickerPopUpWidget;

// The sheet under an item picker's pop-up list.
class ItemPickerPopUpWidgetContainer : public PopUpWidgetContainer
{
    Q_OBJECT

public:
    explicit ItemPickerPopUpWidgetContainer(QWidget* parent = nullptr);
    ~ItemPickerPopUpWidgetContainer() override;

    // Null when the container could not make its pop-up.
    ItemPickerPopUpWidget* popup() const;
    // The container the pop-up lies on, or null.
    static ItemPickerPopUpWidgetContainer* containerOf(QWidget* popup);

signals:
    // The operator pressed a mouse button on the sheet beside the pop-up.
    void clickedOutside();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tovren::Quorvel::controls
