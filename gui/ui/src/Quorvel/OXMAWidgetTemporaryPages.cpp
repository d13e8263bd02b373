#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaMethod>
#include <QReadLocker>
#include <QVariant>
#include <QWriteLocker>

// Temporary pages over the page, and the in-page pop-up containers that borrow the bar.
namespace tovren::Quorvel {

using controls::TemporaryPageWidget;

namespace {

// Cuts every signal of the object off from all its receivers, except its end (destroyed()): what
// keeps something for the object until it goes still hears of that. Qt's style-sheet caches are
// among those; cut off, they would keep the parsed style sheet and rules of every removed page for
// good, and hand them to a later widget that happens to get the same address.
void disconnectAllButDestroyed(QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod signal = meta->method(index);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        // destroyed(QObject*) and its cloned form destroyed() without the argument.
        if (index < QObject::staticMetaObject.methodCount() && signal.name() == "destroyed")
            continue;
        QObject::disconnect(object, signal, nullptr, QMetaMethod());
    }
}

} // namespace

TemporaryPageWidget* OXMAWidget::addTemporaryPageWidget(ViewHelpers::Views id, BaseWidget* owner)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode()) {
        QUORVEL_WARN(getLogger(), "cannot create temporary page widget in non widget mode");
        return nullptr;
    }
    BaseWidget* view = ViewHelpers::createView(id, this, false, m_pGuiController);
    auto* temporary = qobject_cast<TemporaryPageWidget*>(view);
    if (!temporary) {
        QUORVEL_WARN(getLogger(), "failed to create temporary page widget");
        delete view;
        return nullptr;
    }
    if (!temporary->setTemporaryPageOwner(owner)) {
        QUORVEL_WARN(getLogger(), "failed to set temporary page widgets owner");
        delete temporary;
        return nullptr;
    }
    implementTemporaryPageWidget(temporary);
    return temporary;
}

void OXMAWidget::implementTemporaryPageWidget(TemporaryPageWidget* widget)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The temporary page covers the page: nothing under it stays selected for the keys to move.
    if (m_pRectTracker)
        m_pRectTracker->clearSelection();
    TemporaryPageWidget::DisplayContext context = TemporaryPageWidget::DISPLAY_MINIMUM;
    TemporaryPageWidget::Incorporation incorporation = TemporaryPageWidget::INCORPORATE_DEFAULT;
    const bool ok = widget->temporaryPageContext(context, incorporation);
    widget->setSavedScrollPosition(m_scrollOffset);
    if (incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE)
        setAllQuorvelTemporaryHidden(true, true);
    adjustScroll();

    QPoint start(0, 0);
    QSize visible = size();
    emit containerGeometryRequested(start, visible);
    QSize target(-1, -1);
    switch (context) {
    case TemporaryPageWidget::DISPLAY_MINIMUM:
        target = widget->minimumSize();
        break;
    case TemporaryPageWidget::DISPLAY_POPUP:
        target = widget->sizeHint();
        break;
    case TemporaryPageWidget::DISPLAY_FULL:
        target = visible;
        break;
    }
    const int x = (visible.width() - target.width()) / 2 - start.x();
    const int y = (visible.height() - target.height()) / 2 - start.y();
    widget->setGeometry(x, y, target.width(), target.height());

    connectView(widget);
    appendView(widget, widget);

    if (ok) {
        widget->show();
        if ((incorporation == TemporaryPageWidget::INCORPORATE_SELECTED
             || incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE)
            && widget->getTovrenMenuAvailable())
            setSelectedPageWidget(widget, incorporation == TemporaryPageWidget::INCORPORATE_EXCLUSIVE);
    }
    adjustScroll();
    if (context == TemporaryPageWidget::DISPLAY_FULL) {
        if (QWidget* container = parentWidget()) {
            const QSize containerSize = container->size();
            container->resize(containerSize + QSize(1, 1));
            container->resize(containerSize);
        }
    }
    widget->temporaryPageImplemented();
}

bool OXMAWidget::removeTemporaryPageWidget(TemporaryPageWidget* widget, BaseWidget* owner)
{
    setAllQuorvelTemporaryHidden(false, true);

    bool isTemporaryPage = false;
    {
        QReadLocker locker(&m_viewListLock);
        isTemporaryPage = widget && m_temporaryPages.contains(widget);
    }
    if (!isTemporaryPage) {
        switchMenuToNextSelectableWidget();
        return false;
    }
    if (!pageWidgets().contains(widget)) {
        QUORVEL_WARN(getLogger(), "inconsistence with temporary page widgets");
        return false;
    }

    widget->hide();
    int removedIndex = NOTHING_SELECTED;
    {
        QWriteLocker locker(&m_viewListLock);
        m_temporaryPages.removeOne(widget);
        removedIndex = m_views.indexOf(widget);
        m_views.remove(removedIndex);
    }
    // The views behind it move down one place; the recorded owner has to follow.
    if (removedIndex < m_selectedMenuIndex)
        --m_selectedMenuIndex;
    else if (removedIndex == m_selectedMenuIndex)
        m_selectedMenuIndex = NOTHING_SELECTED;
    // The widget may go on running after this call returns; it must not write to the bar any more,
    // and the bar must not call it, also when no view takes the bar over below.
    if (widget->getTovrenMenuSelected()) {
        releaseMenu(widget);
        clearButtonBarMenu(true);
    }

    if (owner && pageWidgets().contains(owner) && canSee(owner))
        setSelectedPageWidget(owner, false);
    else
        switchMenuToNextSelectableWidget();

    TemporaryPageWidget::DisplayContext context = TemporaryPageWidget::DISPLAY_MINIMUM;
    TemporaryPageWidget::Incorporation incorporation = TemporaryPageWidget::INCORPORATE_DEFAULT;
    widget->temporaryPageContext(context, incorporation);
    if (context == TemporaryPageWidget::DISPLAY_FULL)
        m_scrollOffset = widget->savedScrollPosition();
    widget->releaseTemporaryPage();
    disconnectAllButDestroyed(widget);
    disconnect(this, nullptr, widget, nullptr);
    // Often called from one of the widget's own slots, so it is deleted once that call has returned.
    widget->deleteLater();
    adjustScroll();
    return true;
}

bool OXMAWidget::hasTemporaryPageWidgets() const
{
    QReadLocker locker(&m_viewListLock);
    return !m_temporaryPages.isEmpty();
}

void OXMAWidget::closeContainer(QWidget* popupContainer)
{
    if (!popupContainer) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!isInWidgetMode())
        QUORVEL_WARN_FAILED_CHECK();
    disconnect(this, &OXMAWidget::resized, popupContainer, nullptr);
    const QVariant widgetMenu = popupContainer->property("widgetMenu");
    const QVariant fixedMenu = popupContainer->property("fixedMenu");
    if (widgetMenu.isValid())
        installPreviousButtonBarCallback(widgetMenu.toInt());
    else if (fixedMenu.isValid())
        installPreviousFixedMenuContent(fixedMenu.toInt());
    popupContainer->hide();
    popupContainer->close();
    popupContainer->deleteLater();
}

} // namespace tovren::Quorvel
