// The page's part of the version information: the pop-up laid over the visible area, owning the
// soft-key bar until it closes.
#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidget.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidgetContainer.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionManager.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QResizeEvent>

namespace tovren::Quorvel {

using tovren::Version::OXMAVersionInfoPopupWidget;
using tovren::Version::OXMAVersionInfoPopupWidgetContainer;

void OXMAWidget::showInstalledVersions()
{
    // The manager lives only for the call: the pop-up copies what it shows.
    tovren::Version::OXMAVersionManager manager(m_pGuiController);
    manager.displayInstalledVersions(this);
}

void OXMAWidget::displayOXMAVersionInfo(tovren::Version::VersionSettings* settings)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->selfEnabled())
        return;
    OXMAVersionInfoPopupWidget* popup = OXMAVersionInfoPopupWidget::create(settings, this);
    if (!popup)
        return;
    OXMAVersionInfoPopupWidgetContainer* container = popup->containerOf();
    connect(popup, &OXMAVersionInfoPopupWidget::containerClosed, this, &OXMAWidget::closeContainer);

    QPoint start(0, 0);
    QSize visible = size();
    emit containerGeometryRequested(start, visible);
    // The visible area starts at the parent's origin; on a page without parent it is the page's own.
    QWidget* host = parentWidget() ? parentWidget() : this;
    container->setParent(host);
    container->setGeometry(QRect(host == this ? -start : QPoint(0, 0), visible));
    connect(this, &OXMAWidget::resized, container, &OXMAVersionInfoPopupWidgetContainer::underlayResized);

    if (bar) {
        if (isInWidgetMode()) {
            const int position = installNextButtonBarCallback(popup);
            if (position != BarNotBorrowed)
                container->setProperty("widgetMenu", position);
        } else if (menu::MenuBar* menuBar = fixedMenuBar()) {
            container->setProperty("fixedMenu", int(menuBar->fixedContent()));
            switchMenuBarToPopupMode();
            bar->lockChange(false);
            bar->setButtonDisabled(EXIT_KEY, 1);
            bar->setInterface(popup);
            popup->setButtonBarMenu(bar);
            bar->lockChange(true);
        }
    }
    container->raise();
    container->show();
    popup->show();
    popup->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel
