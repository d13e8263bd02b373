#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/BaseWidget.h"
#include "core/PageStore.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QWriteLocker>

// Persistence of the page: saving, loading, clearing, switching and copying pages, and keeping the
// owner of the bar across page and mode changes. The stored format itself is the page store's.
namespace tovren::Quorvel {

using tovren::Application::settings::TovrenSettings;

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

TovrenSettings* OXMAWidget::settingsStore() const
{
    tovren::Application::ApplicationInterface* application = applicationInterface();
    return application ? application->settings() : nullptr;
}

void OXMAWidget::saveActualPage(bool sync)
{
    savePage(m_pageNumber, sync);
}

void OXMAWidget::savePage(quint16 page, bool sync)
{
    QUORVEL_TRACE(getLogger(), "savePage(page=%u, sync=%s) - start", unsigned(page), boolText(sync));
    if (!m_pageLoaded)
        return;
    {
        const log4cxx::helpers::BlockScope block;
        TovrenSettings* store = settingsStore();
        if (!store) {
            QUORVEL_WARN(getLogger(), "no settings store to save page %u in", unsigned(page));
        } else {
            // The views keep their soft-key flags, which are saved with them.
            clearButtonBarMenu(true);
            PageStore pages(*store);
            pages.writePage(page, {m_pageName, m_backgroundPath, m_scrollOffset}, stackedPageWidgets());
            if (sync)
                pages.sync();
        }
    }
    QUORVEL_TRACE(getLogger(), "savePage() - end");
}

void OXMAWidget::loadPage(quint16 page)
{
    QUORVEL_TRACE(getLogger(), "loadPage(%u) - start", unsigned(page));
    {
        const log4cxx::helpers::BlockScope block;
        m_pageLoaded = false;
        TovrenSettings* store = settingsStore();
        if (!store) {
            QUORVEL_WARN(getLogger(), "no settings store to load page %u from", unsigned(page));
        } else {
            const PageStore pages(*store);
            applyPageOptions(pages.readOptions(page));

            QUORVEL_TRACE(getLogger(), "loading views - start");
            for (const PageStore::StoredView& stored : pages.storedViews(page))
                restoreView(pages, stored);
            QUORVEL_TRACE(getLogger(), "loading views - end");

            update();
            m_pageLoaded = true;
            emit enteringPage();
            checkAndUpdateWidgetsAccessVisibility(nullptr);
            selectFirstSuitableWidget();
            postAdjustEvent();
        }
    }
    QUORVEL_TRACE(getLogger(), "loadPage() - end");
}

void OXMAWidget::applyPageOptions(const PageStore::PageOptions& options)
{
    m_scrollOffset = options.scrollOffset;
    setBackgroundPicture(options.background);
    m_pageName = options.name;
}

void OXMAWidget::restoreView(const PageStore& pages, const PageStore::StoredView& stored)
{
    if (!PageStore::isStorableViewId(stored.id)) {
        QUORVEL_WARN(getLogger(), "unknown tovrenView #%d !!!", stored.id);
        return;
    }
    BaseWidget* view = addBaseWidget(static_cast<ViewHelpers::Views>(stored.id));
    if (!view) {
        QUORVEL_WARN(getLogger(), "no widget for view %d given", stored.id);
        return;
    }
    QPoint start;
    QSize visible;
    getContainerGeometry(start, visible);
    if (!pages.restoreView(stored, view, QRect(-start, visible))) {
        const QRect damaged = pages.storedGeometry(stored);
        // Corners only: the size of a damaged rectangle may not even fit an int.
        QUORVEL_WARN(getLogger(),
                     "view %d: stored geometry (%d, %d)-(%d, %d) lies beyond the page: restored at its size hint "
                     "at (%d, %d)",
                     stored.id, damaged.left(), damaged.top(), damaged.right(), damaged.bottom(), view->x(), view->y());
    }
    view->finalizeLoad(BaseWidget::FINALIZE_LOADED, nullptr);
}

void OXMAWidget::deleteAllViews()
{
    // The tracker must not hold on to a view that is about to go.
    if (m_pRectTracker)
        m_pRectTracker->clearSelection();
    QVector<BaseWidget*> views;
    {
        QWriteLocker locker(&m_viewListLock);
        views.swap(m_views);
        m_temporaryPages.clear();
    }
    // The bar would otherwise go on calling back a view that is gone.
    if (!views.isEmpty())
        clearButtonBarMenu(true);
    m_selectedMenuIndex = NOTHING_SELECTED;
    qDeleteAll(views);
}

void OXMAWidget::clearActualPage()
{
    m_pageLoaded = false;
    deleteAllViews();
}

void OXMAWidget::switchPage(int page)
{
    QUORVEL_TRACE(getLogger(), "switchPage(%d) - start", page);
    if (!isPageIndexValid(page)) {
        QUORVEL_WARN(getLogger(), "switchPage(%d) - invalid page number provided", page);
        return;
    }
    if (page == m_pageNumber) {
        QUORVEL_DEBUG(getLogger(), "switchPage(%d) - requested page is already loaded", page);
        return;
    }
    QUORVEL_DEBUG(getLogger(), "switchPage() - switching page from %d to %d", int(m_pageNumber), page);
    emit leavingPage();
    savePage(m_pageNumber, false);
    deleteAllViews();
    m_pageNumber = quint16(page);
    emit pageNumberChanged();
    adjustScroll();
    loadPage(m_pageNumber);
    setFocus(Qt::OtherFocusReason);
    QUORVEL_TRACE(getLogger(), "switchPage() - end");
}

void OXMAWidget::setPage(int page)
{
    if (page == m_pageNumber)
        return;
    m_pageNumber = quint16(page);
    emit pageNumberChanged();
}

void OXMAWidget::switchCurrentPageTo(int pageNumber)
{
    if (pageNumber == 0)
        pageNumber = selectSwitchPage();
    if (pageNumber != m_pageNumber && isPageIndexValid(pageNumber))
        switchPage(pageNumber);
}

void OXMAWidget::copyCurrentPageTo()
{
    const char* const command = "copying the page";
    if (!mayRunPageCommand(privileges::CopyPage, command))
        return;
    bool switchAfterCopy = false;
    const int target = selectCopyToPage(switchAfterCopy);
    if (target == 0 || !mayRunPageCommand(privileges::CopyPage, command))
        return;
    copyPageTo(target, switchAfterCopy);
}

void OXMAWidget::copyPageTo(int target, bool switchAfterCopy)
{
    if (target == m_pageNumber || !isPageIndexValid(target))
        return;
    savePage(quint16(target), false);
    if (switchAfterCopy)
        switchPage(target);
}

void OXMAWidget::beforePageDisactivate()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar || !bar->isInWidgetMode())
        return;
    BaseWidget* owner = nullptr;
    for (BaseWidget* view : pageWidgets()) {
        if (!view->getTovrenMenuAvailable())
            continue;
        if (view->getTovrenMenuSelected()) {
            if (!owner)
                owner = view;
            view->setTovrenMenuSelected(false);
        }
        view->setTovrenMenuPageSelected(false);
    }
    if (owner)
        owner->setTovrenMenuPageSelected(true);
}

void OXMAWidget::beforePageActivate()
{
    const QVector<BaseWidget*> views = pageWidgets();
    if (views.isEmpty())
        return;
    BaseWidget* selected = nullptr;
    BaseWidget* remembered = nullptr;
    for (BaseWidget* view : views) {
        if (!view->getTovrenMenuAvailable())
            continue;
        if (view->getTovrenMenuSelected()) {
            if (!selected)
                selected = view;
            view->setTovrenMenuSelected(false);
        }
        if (view->getTovrenMenuPageSelected()) {
            if (!remembered)
                remembered = view;
            view->setTovrenMenuPageSelected(false);
        }
    }
    BaseWidget* target = selected ? selected : remembered;
    if (!target)
        return;
    if (buttonBar() && isInWidgetMode())
        target->setTovrenMenuSelected(true);
    else
        target->setTovrenMenuPageSelected(true);
}

} // namespace tovren::Quorvel
