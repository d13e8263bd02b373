#pragma once

#include "gui/ui/src/Middleware/controls/PopUpWidgetContainer.h"

namespace tovren::Version {

class OXMAVersionInfoPopupWidget;

// The container that lays the version pop-up over the page.
class OXMAVersionInfoPopupWidgetContainer : public tovren::Quorvel::controls::PopUpWidgetContainer
{
    Q_OBJECT

public:
    explicit OXMAVersionInfoPopupWidgetContainer(QWidget* parent = nullptr);
    ~OXMAVersionInfoPopupWidgetContainer() override;

    OXMAVersionInfoPopupWidget* popupWidget() const;
};

} // namespace tovren::Version
