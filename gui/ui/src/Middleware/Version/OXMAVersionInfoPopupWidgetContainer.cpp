/*
 * Passes the version pop-up's meta-object to the general pop-up container and hands the
 * container's content back as that type.
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidgetContainer.h"

#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidget.h"

namespace tovren::Version {

OXMAVersionInfoPopupWidgetContainer::OXMAVersionInfoPopupWidgetContainer(QWidget* parent)
    : PopUpWidgetContainer(&OXMAVersionInfoPopupWidget::staticMetaObject, parent)
{
}

OXMAVersionInfoPopupWidgetContainer::~OXMAVersionInfoPopupWidgetContainer() = default;

OXMAVersionInfoPopupWidget* OXMAVersionInfoPopupWidgetContainer::popupWidget() const
{
    // Null when there is no content or it is of another class.
    return qobject_cast<OXMAVersionInfoPopupWidget*>(contentWidget());
}

} // namespace tovren::Version
