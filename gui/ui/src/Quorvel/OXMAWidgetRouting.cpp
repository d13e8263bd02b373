/*
 * Keeps one view of the page in charge of the soft keys and passes them around. Ownership is
 * recorded twice, as the selected flag on the view and as m_selectedMenuIndex, a position in
 * pageWidgets(), and the two have to change together. A change of owner releases the old view,
 * blanks the bar, records the new index and then hands the bar over. While the bar is not in
 * widget mode no view receives it here. A borrower leaves both records alone, so the owner can be
 * found again when the bar comes back.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/MenuOwnerOrder.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>

#include <algorithm>

// Soft-key routing of the page: which view owns the bar, how it moves on to the next view, and how a
// pop-up borrows it and gives it back.
namespace tovren::Quorvel {

namespace {

// Keys 0 to 5 are blanked as a group; the "Next Widget" and exit keys are set one by one.
constexpr int viewKeyCount = 6;

// Gives the menu to a view: the bar calls it back and the view writes its keys to the bar.
void handMenuTo(menu::IButtonBar* bar, BaseWidget* view)
{
    // m_selectedMenuIndex is not touched here, so each caller records the new index before the
    // handover.
    bar->setInterface(view);
    view->setTovrenMenuSelected(true);
    view->setButtonBarMenu(bar);
}

} // namespace

// Takes the menu from the view only. The bar may still call the view until clearButtonBarMenu or
// handMenuTo sets another interface, and m_selectedMenuIndex stays as it was. The view must not be
// null.
void OXMAWidget::releaseMenu(BaseWidget* view)
{
    view->setTovrenMenuSelected(false);
    view->setButtonBarMenu(nullptr);
}

void OXMAWidget::pressFunctionKey(int key, bool repeated)
{
    if (menu::IButtonBar* bar = buttonBar())
        bar->pressFunctionKey(key, repeated);
}

void OXMAWidget::releaseFunctionKey(int key, bool repeated)
{
    if (menu::IButtonBar* bar = buttonBar())
        bar->releaseFunctionKey(key, repeated);
}

// The action is replaced together with the text; otherwise a key without a label could still start
// what the last view put on it.
void OXMAWidget::blankViewKeys(menu::IButtonBar* bar)
{
    for (int i = 0; i < viewKeyCount; ++i) {
        bar->setButtonText(i, menu::CMenuActions::eNoAction, QString(), 0);
        bar->setButtonActionClicked(i, m_pEmptyAction);
    }
}

// Sets the keys of a page without an owner. Unlike clearButtonBarMenu it leaves the bar's
// interface and m_selectedMenuIndex as they are.
void OXMAWidget::setDefaultButtonBarMenu()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar || !bar->isInWidgetMode())
        return;
    blankViewKeys(bar);
    bar->setButtonText(NEXT_WIDGET_KEY, menu::CMenuActions::eNoAction, QString(), 0);
    bar->setButtonActionClicked(NEXT_WIDGET_KEY, m_pDisabledNextWidgetAction);
    bar->setButtonText(EXIT_KEY, menu::CMenuActions::eNoAction, QString(), 0);
    bar->setButtonActionClicked(EXIT_KEY, m_pExitAction);
}

// Blanks the bar and forgets the recorded owner, but does not clear the selected flag of any view.
// Callers release the old owner themselves, and switchMenuToSelectedWidget relies on the flag
// surviving this call. Without a bar the index is still reset; with a bar outside widget mode
// nothing changes.
void OXMAWidget::clearButtonBarMenu(bool disableNext)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return;
    if (bar) {
        bar->setInterface(nullptr);
        blankViewKeys(bar);
        bar->setButtonText(NEXT_WIDGET_KEY, menu::CMenuActions::eNoAction, QString(), 0);
        bar->setButtonActionClicked(NEXT_WIDGET_KEY, disableNext ? m_pDisabledNextWidgetAction : m_pNextWidgetAction);
    }
    m_selectedMenuIndex = NOTHING_SELECTED;
}

// Without a controller every view counts as hidden, so none can own the menu.
bool OXMAWidget::canSee(BaseWidget* view) const
{
    return view && m_pGuiController && m_pGuiController->canSeeWidget(view);
}

bool OXMAWidget::isSuitableMenuOwner(BaseWidget* view) const
{
    return view && view->getTovrenMenuAvailable() && canSee(view);
}

// The result is a position in the list passed in, not necessarily in the page's list; callers take
// a negative value as no owner.
int OXMAWidget::firstSelectedVisibleIndex(const QVector<BaseWidget*>& views) const
{
    return menuOwnerOrder::currentOwner(menuCandidates(views));
}

// A null view still gets an entry, so that positions in the result match positions in the list
// passed in.
QVector<menuOwnerOrder::Candidate> OXMAWidget::menuCandidates(const QVector<BaseWidget*>& views) const
{
    QVector<menuOwnerOrder::Candidate> candidates;
    candidates.reserve(views.size());
    for (BaseWidget* view : views)
        candidates.append({view && view->getTovrenMenuSelected(), canSee(view)});
    return candidates;
}

// Not a plain query: flagged views that are hidden and come before the first visible owner lose
// the menu on the way. If view 0 is flagged but hidden and view 1 is flagged and visible, view 0
// is released and 1 is returned. m_selectedMenuIndex is left for the caller to update.
int OXMAWidget::selectedTovrenMenuBaseWidgetIndex()
{
    const QVector<BaseWidget*> views = pageWidgets();
    for (int i = 0; i < views.size(); ++i) {
        BaseWidget* view = views.at(i);
        if (!view || !view->getTovrenMenuSelected())
            continue;
        if (canSee(view))
            return i;
        // A hidden owner gives the menu up.
        releaseMenu(view);
    }
    return NOTHING_SELECTED;
}

int OXMAWidget::visibleTovrenMenuQuorvelCount() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    return int(std::count_if(views.cbegin(), views.cend(),
                             [this](BaseWidget* view) { return isSuitableMenuOwner(view); }));
}

bool OXMAWidget::hasTovrenMenuSelectableBaseWidget() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    return std::any_of(views.cbegin(), views.cend(), [this](BaseWidget* view) { return isSuitableMenuOwner(view); });
}

BaseWidget* OXMAWidget::getSelectedPageWidget() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    const int index = firstSelectedVisibleIndex(views);
    return index >= 0 ? views.at(index) : nullptr;
}

// Lists the views that can take the menu in the order in which it travels over the page. The
// suitable views and their geometries are parallel lists, and the order holds positions in both,
// while rows is already sorted. With the order 2, 0, 1 the first entry is suitable view 2 with
// rows entry 0.
void OXMAWidget::orderedTovrenMenuQuorvelByLocation(QVector<BaseWidgetLocation>& out) const
{
    out.clear();
    QVector<BaseWidget*> suitable;
    QVector<QRect> geometries;
    for (BaseWidget* view : stackedPageWidgets()) {
        if (!isSuitableMenuOwner(view))
            continue;
        suitable.append(view);
        geometries.append(view->geometry());
    }
    QVector<int> rows;
    const QVector<int> order = menuOwnerOrder::byLocation(geometries, &rows);
    out.reserve(order.size());
    for (int k = 0; k < order.size(); ++k) {
        BaseWidgetLocation location;
        location.widget = suitable.at(order.at(k));
        location.geometry = geometries.at(order.at(k));
        location.row = rows.at(k);
        out.append(location);
    }
}

// Moves the menu on by location, not by the order in which views were added. If no view is
// suitable, it returns before it touches the bar or the present owner.
void OXMAWidget::switchMenuToNextSelectableWidget()
{
    if (!hasTovrenMenuSelectableBaseWidget())
        return;
    QVector<BaseWidgetLocation> ordered;
    orderedTovrenMenuQuorvelByLocation(ordered);
    if (ordered.isEmpty())
        return;

    QVector<BaseWidget*> views;
    views.reserve(ordered.size());
    for (const BaseWidgetLocation& location : qAsConst(ordered))
        views.append(location.widget);
    // Counted in the ordered list, as next() needs it; a negative value means that nobody owns the
    // menu yet.
    const int current = firstSelectedVisibleIndex(views);
    if (current >= 0)
        releaseMenu(views.at(current));
    clearButtonBarMenu(false);

    BaseWidget* next = views.at(menuOwnerOrder::next(current, views.size()));
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return;
    // Translated back to the page's list, because m_selectedMenuIndex counts there. With the page
    // list A, B, C and the location order C, A, B, passing the menu to C records 2, not 0.
    m_selectedMenuIndex = pageWidgets().indexOf(next);
    if (bar)
        handMenuTo(bar, next);
}

void OXMAWidget::switchMenuToNextWindow()
{
    switchMenuToNextSelectableWidget();
}

// Only the view that owns the menu can pass it on; a request from another object changes nothing.
void OXMAWidget::switchMenuFromActiveToNextWindow(QObject* active)
{
    auto* widget = qobject_cast<QWidget*>(active);
    if (!widget)
        return;
    const int index = selectedTovrenMenuBaseWidgetIndex();
    const QVector<BaseWidget*> views = pageWidgets();
    if (index >= 0 && index < views.size() && views.at(index) == widget)
        switchMenuToNextSelectableWidget();
}

// Gives the keys back to the view that is already flagged as owner. All flags are cleared before
// the handover, so at most one view is flagged afterwards even if several were before. False means
// that no view was given the bar.
bool OXMAWidget::switchMenuToSelectedWidget()
{
    clearButtonBarMenu(false);
    const QVector<BaseWidget*> views = pageWidgets();
    const int selected = firstSelectedVisibleIndex(views);
    for (BaseWidget* view : views)
        releaseMenu(view);
    menu::IButtonBar* bar = buttonBar();
    if (selected < 0 || (bar && !bar->isInWidgetMode()))
        return false;
    m_selectedMenuIndex = selected;
    if (!bar)
        return false;
    handMenuTo(bar, views.at(selected));
    return true;
}

// Prefers the present owner and goes on to another view only if the handover to it fails.
void OXMAWidget::selectFirstSuitableWidget()
{
    if (pageWidgets().isEmpty() || !hasTovrenMenuSelectableBaseWidget()) {
        clearButtonBarMenu(true);
        return;
    }
    // An earlier clearButtonBarMenu(true) may have left the disabled action on this key.
    if (menu::IButtonBar* bar = buttonBar())
        bar->setButtonActionClicked(NEXT_WIDGET_KEY, m_pNextWidgetAction);
    if (!switchMenuToSelectedWidget())
        switchMenuToNextSelectableWidget();
}

// Makes a given view the owner, if it is on the page, offers a menu and can be seen. Without a bar
// the index is recorded but the result is false.
bool OXMAWidget::setSelectedPageWidget(BaseWidget* view, bool disableNext)
{
    menu::IButtonBar* bar = buttonBar();
    if (bar && !bar->isInWidgetMode())
        return false;
    if (!isSuitableMenuOwner(view) || !hasTovrenMenuSelectableBaseWidget())
        return false;
    const QVector<BaseWidget*> views = pageWidgets();
    const int target = views.indexOf(view);
    if (target < 0)
        return false;
    const int current = firstSelectedVisibleIndex(views);
    // For the present owner the bar stays as it is, so disableNext has no effect then.
    if (target == current)
        return true;
    if (current >= 0)
        releaseMenu(views.at(current));
    clearButtonBarMenu(disableNext);
    m_selectedMenuIndex = target;
    if (!bar)
        return false;
    handMenuTo(bar, view);
    return true;
}

void OXMAWidget::selectPageWidget(BaseWidget* widget)
{
    setSelectedPageWidget(widget, false);
}

// Lends the bar to a pop-up and returns the position that has to be given to
// installPreviousButtonBarCallback later: the owner's index, or BarBorrowedFromPage if no view
// owns the menu. An owner may refuse; the borrower then gets no keys, yet the index is returned
// and the exit key is disabled all the same, so the return is still needed to enable it.
int OXMAWidget::installNextButtonBarCallback(menu::IButtonBarCallback* borrower)
{
    menu::IButtonBar* bar = buttonBar();
    if (!borrower) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    if (!bar)
        return -1;
    if (!bar->isInWidgetMode()) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    const QVector<BaseWidget*> views = pageWidgets();
    if (m_selectedMenuIndex < NOTHING_SELECTED || m_selectedMenuIndex >= views.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return BarNotBorrowed;
    }
    // While no view owns the menu the keys are the page's own: it lends them without asking anybody,
    // so that a list opened on a page of views without menu still works with the soft keys.
    BaseWidget* owner = m_selectedMenuIndex >= 0 ? views.at(m_selectedMenuIndex) : nullptr;
    bar->lockChange(false);
    bar->setButtonDisabled(EXIT_KEY, 1);
    if (!owner || owner->nextButtonBarCallbackAboutToInstall()) {
        bar->setInterface(borrower);
        borrower->setButtonBarMenu(bar);
    }
    bar->lockChange(true);
    return owner ? m_selectedMenuIndex : BarBorrowedFromPage;
}

// Afterwards the bar calls nobody, so the caller has to set the owner again if there is one.
menu::IButtonBar* OXMAWidget::takeBarBack()
{
    menu::IButtonBar* bar = buttonBar();
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    bar->lockChange(false);
    bar->setInterface(nullptr);
    return bar;
}

// The position serves only as a check. The bar goes to the view at m_selectedMenuIndex: with
// position 2 and a recorded index of 1, the warning is logged and view 1 gets the keys.
void OXMAWidget::installPreviousButtonBarCallback(int position)
{
    const int lender = position == BarBorrowedFromPage ? NOTHING_SELECTED : position;
    if (lender != m_selectedMenuIndex)
        QUORVEL_WARN_FAILED_CHECK_MSG("the bar returns to another view than it was borrowed from");
    menu::IButtonBar* bar = takeBarBack();
    if (!bar)
        return;
    blankViewKeys(bar);
    const QVector<BaseWidget*> views = pageWidgets();
    const bool owned = m_selectedMenuIndex >= 0 && m_selectedMenuIndex < views.size();
    // Without an owner the page shows its own keys again: "Next Widget" only where a view can take the menu.
    bar->setButtonActionClicked(NEXT_WIDGET_KEY, owned || hasTovrenMenuSelectableBaseWidget()
                                                     ? m_pNextWidgetAction
                                                     : m_pDisabledNextWidgetAction);
    bar->setButtonDisabled(EXIT_KEY, 0);
    // The owner kept its selected flag while the bar was lent, so only the interface and the bar
    // are set again.
    if (owned) {
        BaseWidget* view = views.at(m_selectedMenuIndex);
        bar->setInterface(view);
        view->setButtonBarMenu(bar);
    }
}

void OXMAWidget::closeItemPickerPopup(QModelIndex selectIndexForOK)
{
    emit itemPickerPopupClose(selectIndexForOK);
}

} // namespace tovren::Quorvel
