/*
 * Runs a page made of a set selector and a tree of values, both held by m_parts, and sends the
 * soft keys to whichever of them has the input focus. The page stands between these views and its
 * owner: it answers their questions with the owner's answers and passes the owner's notices on as
 * signals of its own. The constructor builds the views, but they work fully only after
 * setItemViewOwner() has attached the owner and the tree's model. m_pFocusedItemView remembers the
 * view used last, so that the focus can return to it.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"

#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QScrollBar>

namespace tovren::Quorvel::prebalancing::element {

using Actions = menu::CMenuActions;
using part::PreBalancingConfigurationSettingsSetSelector;
using part::PreBalancingCSettingsTreeView;

namespace {

// The button number of the keys the page passes on: they come from the soft-key bar, not a key.
constexpr int kPassedButton = -1;

} // namespace

PreBalancingConfigurationSettings::PreBalancingConfigurationSettings(QWidget* parent)
    : PreBalancingConfiguration(parent)
{
    // The selector is kept in a local variable of its full type because the connections below need
    // it; later code gets it back through setSelector().
    auto* selector = new PreBalancingConfigurationSettingsSetSelector;
    m_parts.setUp(this, QStringLiteral("PreBalancingConfigurationSettings"), selector,
                  new PreBalancingCSettingsTreeView(this), &m_settings, m_setNumberProperty, false);
    QFont pageFont(QStringLiteral("Segoe UI"), 10);
    setFont(pageFont);
    // The selector is connected to signals of the page, so the page can step its box by emitting
    // and read the result from the reference arguments.
    selector->connectIncrement(this, SIGNAL(incrementPressTriggered(bool&, bool&)));
    selector->connectDecrement(this, SIGNAL(decrementPressTriggered(bool&, bool&)));
    connect(this, SIGNAL(crementableDataRequested(bool&, bool&, bool&)), selector,
            SLOT(requestCrementableData(bool&, bool&, bool&)));
    // The focus moves between child widgets, which the page's own focus events do not show; the
    // application's signal reports every change, and onInputFocusChanged() filters out those of
    // other widgets.
    connect(qApp, SIGNAL(focusChanged(QWidget*, QWidget*)), this, SLOT(onInputFocusChanged(QWidget*, QWidget*)));
    setEnabled(true);
}

PreBalancingConfigurationSettings::~PreBalancingConfigurationSettings() = default;

PreBalancingConfigurationSettingsSetSelector* PreBalancingConfigurationSettings::setSelector() const
{
    // The cast is unchecked and relies on the constructor handing m_parts a selector of exactly
    // this type; the same holds for the tree below.
    return static_cast<PreBalancingConfigurationSettingsSetSelector*>(m_parts.selector());
}

PreBalancingCSettingsTreeView* PreBalancingConfigurationSettings::valueTreeView() const
{
    return static_cast<PreBalancingCSettingsTreeView*>(m_parts.tree());
}

QString PreBalancingConfigurationSettings::columnWidths() const
{
    return valueTreeView()->columnWidths();
}

void PreBalancingConfigurationSettings::setColumnWidths(const QString& widths)
{
    valueTreeView()->setColumnWidths(widths);
}

int PreBalancingConfigurationSettings::requiredWidth() const
{
    return valueTreeView()->requiredWidth();
}

void PreBalancingConfigurationSettings::resetHorizontalScroll()
{
    valueTreeView()->horizontalScrollBar()->setValue(0);
}

void PreBalancingConfigurationSettings::resetVerticalScroll()
{
    valueTreeView()->verticalScrollBar()->setValue(0);
}

// ---- the owner's answers, handed on to the configuration widget

QMutex* PreBalancingConfigurationSettings::updateMutex() const
{
    // Until an owner is attached the page has no mutex to offer, so callers must expect null.
    return m_pOwner ? m_pOwner->updateMutex() : nullptr;
}

bool PreBalancingConfigurationSettings::isActive() const
{
    return m_pOwner && m_pOwner->isActive();
}

bool PreBalancingConfigurationSettings::isBlocked() const
{
    // Without an owner the page counts as blocked and, by isActive(), as not active, so the views
    // are not told that they may work before somebody can answer for them.
    return !m_pOwner || m_pOwner->isBlocked();
}

const QWidget* PreBalancingConfigurationSettings::styleWidget(QStyleOptionViewItem* option, ItemViewType type,
                                                              ItemViewState state) const
{
    return m_pOwner ? m_pOwner->styleWidget(option, type, state) : nullptr;
}

bool PreBalancingConfigurationSettings::hasInputFocus() const
{
    return m_parts.hasInputFocus(m_itemViews);
}

// ---- attachment

void PreBalancingConfigurationSettings::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    // Only the first owner that is not null is taken. A call with null does not use up this
    // chance; any later owner is ignored.
    if (m_ownerAttached || !owner)
        return;
    m_ownerAttached = true;
    // Set before the views are attached, because from then on they can ask the page, which answers
    // from this pointer.
    m_pOwner = owner;
    const QWidget* top = owner->ownerWidget();
    // Each connection only when the one before it was made.
    const bool connected = top
        && connect(top, SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*, bool)), this,
                   SLOT(changeTopOwnerParameter(tovren::Application::ManualBalancingApplication*, bool)))
        && connect(top, SIGNAL(accessLevelVisibilityChanged()), this, SLOT(changeTopOwnerAccessLevelVisibility()))
        && connect(top, SIGNAL(preBalancingSettingsChanged(bool, QString)), this,
                   SLOT(onPreBalancingSettingsChanged(bool, QString)))
        && connect(top, SIGNAL(editCanceled()), this, SIGNAL(editCanceled()));
    // attachItemViews() stands on the left of && on purpose: the views get attached even when a
    // connection to the owner's widget failed. In the other order a failed connection would skip
    // it.
    m_ownerConnected = attachItemViews() && connected;
    if (!m_ownerConnected)
        QUORVEL_WARN_FAILED_CHECK();
    // Taken from the page here and not in the constructor, so the selector gets the font the page
    // has once it is attached.
    m_parts.applySelectorFont(font());
    connect(valueTreeView(), SIGNAL(beforeDataMoved(bool&)), this, SLOT(onTreeBeforeDataMoved(bool&)));
    connect(valueTreeView(), SIGNAL(behindDataMoved(bool&)), this, SLOT(onTreeBehindDataMoved(bool&)));
}

bool PreBalancingConfigurationSettings::attachItemViews()
{
    PreBalancingCSettingsTreeView* tree = valueTreeView();
    tree->setItemViewOwner(this);
    auto* model = qobject_cast<general::GeneralTreeDataModel*>(tree->model());
    // Without the expected model the selector gets neither model nor owner and m_itemViews stays
    // as it was, so the failure shows up in m_ownerConnected.
    if (!model)
        return false;
    PreBalancingConfigurationSettingsSetSelector* selector = setSelector();
    selector->setTreeDataModel(model);
    selector->setItemViewOwner(this);
    // The order counts in onInputFocusChanged(), which takes the first view that reports the
    // focus.
    m_itemViews = {selector, tree};
    return true;
}

// ---- soft keys

bool PreBalancingConfigurationSettings::menuButtonPressed(bool down, MenuAction action)
{
    if (down)
        pressMenuButtonKey(kPassedButton, action);
    else
        releaseMenuButtonKey(kPassedButton, action);
    // The caller is never asked to check the soft-key enables again, whatever the key did.
    return false;
}

void PreBalancingConfigurationSettings::pressMenuButtonKey(int numberButton, MenuAction action)
{
    // A hidden or disabled page ignores the key; isMenuActionDisabled() uses the same conditions,
    // so it does not claim such keys either.
    if (!isVisible() || !isEnabled())
        return;
    // With the focus outside the selector, the key goes out as a signal with its button number and
    // the page decides nothing itself.
    if (!setSelector()->hasInputFocus()) {
        emit menuButtonKeyPressed(numberButton, action);
        return;
    }
    // The order matters: without a model there is no tree to move into, so the move is not even
    // tried. A key that moved the focus into the tree is used up and must not step the box as
    // well.
    if (!qobject_cast<general::GeneralTreeDataModel*>(valueTreeView()->model())
        || m_parts.moveFromSelectorIntoTree(action))
        return;
    // The selector's box steps; its answers say nothing the page needs.
    bool handled = false;
    bool changed = false;
    if (action == Actions::eMenuInc)
        emit incrementPressTriggered(handled, changed);
    else if (action == Actions::eMenuDec)
        emit decrementPressTriggered(handled, changed);
}

void PreBalancingConfigurationSettings::releaseMenuButtonKey(int numberButton, MenuAction action)
{
    // A release belongs to the press: the tree never saw the presses the selector took.
    if (isVisible() && isEnabled() && !setSelector()->hasInputFocus())
        emit menuButtonKeyReleased(numberButton, action);
}

bool PreBalancingConfigurationSettings::isMenuActionDisabled(MenuAction action, bool& disabled)
{
    // Set first, so that the caller finds a defined value even when the page leaves the question
    // open.
    disabled = false;
    if (!isVisible() || !isEnabled() || !qobject_cast<general::GeneralTreeDataModel*>(valueTreeView()->model()))
        return false;
    switch (action) {
    case Actions::eMenuUp:
    case Actions::eMenuDown:
        // Up and Down stay usable even on the first and last row, because the focus then goes on
        // to the selector.
        return true;
    case Actions::eMenuInc:
    case Actions::eMenuDec:
        // The answer depends on the value in focus; if that cannot be stepped, the page returns
        // false and leaves the decision to the caller.
        return crementState(action, disabled);
    default:
        return false;
    }
}

bool PreBalancingConfigurationSettings::crementState(MenuAction action, bool& disabled)
{
    bool atMin = false;
    bool atMax = false;
    if (setSelector()->hasInputFocus()) {
        // Stays false when nobody answers the signal. The selector's slot, connected in the
        // constructor, fills in all three values before emit returns.
        bool crementable = false;
        emit crementableDataRequested(crementable, atMin, atMax);
        if (!crementable)
            return false;
    } else {
        // Used without a null check: isMenuActionDisabled() has already made sure that the tree
        // has this model.
        auto* model = qobject_cast<general::GeneralTreeDataModel*>(valueTreeView()->model());
        const QModelIndex current = valueTreeView()->currentIndex();
        if (!current.isValid())
            return false;
        // The value stands in column 1, whichever column the cursor is in. With the cursor in row
        // 3, column 0, the index asked for is row 3, column 1 under the same parent.
        const QModelIndex value = model->index(current.row(), 1, model->parent(current));
        if (!value.isValid() || !model->crementableData(value, atMin, atMax))
            return false;
    }
    // Each direction has its own limit: with atMax true and atMin false, Inc is disabled and Dec
    // stays usable.
    disabled = action == Actions::eMenuInc ? atMax : atMin;
    return true;
}

// At either end of the tree the soft keys go on to the selector instead of wrapping round.
void PreBalancingConfigurationSettings::onTreeBeforeDataMoved(bool& circulate)
{
    // The remembered view is not changed here; the focus change itself reaches
    // onInputFocusChanged(), which then finds the selector.
    circulate = false;
    m_parts.focusSelector();
}

void PreBalancingConfigurationSettings::onTreeBehindDataMoved(bool& circulate)
{
    circulate = false;
    m_parts.focusSelector();
}

// ---- focus

void PreBalancingConfigurationSettings::onInputFocusChanged(QWidget*, QWidget* now)
{
    // The dummy label only parks the focus: the view that had it stays the one to return to.
    if (!now || (m_pFocusedItemView && m_pFocusedItemView->hasInputFocus()) || !hasInputFocus()
        || now == m_parts.form().dummyFocusLabel)
        return;
    // Reached only when the focus is in this page but not in the remembered view. A focus that
    // leaves for another widget or another application returned above, so the memory survives
    // until the page is entered again.
    m_pFocusedItemView = nullptr;
    for (general::GeneralItemViewInterface* view : qAsConst(m_itemViews)) {
        if (view->hasInputFocus()) {
            m_pFocusedItemView = view;
            break;
        }
    }
}

void PreBalancingConfigurationSettings::setInitialFocus()
{
    m_parts.focusSelector();
    // Set outright and not left to onInputFocusChanged(), so the selector is remembered even if no
    // focus change arrives.
    m_pFocusedItemView = setSelector();
}

void PreBalancingConfigurationSettings::focusValueTree()
{
    // The tree is remembered in either case, also when the call leaves the focus where it is.
    m_parts.focusTreeUnlessEditing();
    m_pFocusedItemView = valueTreeView();
}

void PreBalancingConfigurationSettings::focusInEvent(QFocusEvent* event)
{
    PreBalancingConfiguration::focusInEvent(event);
    // The page does not keep the focus itself but hands it to a view. Anything but a remembered
    // tree, null included, leads to the selector.
    if (m_pFocusedItemView == valueTreeView())
        focusValueTree();
    else
        setInitialFocus();
}

void PreBalancingConfigurationSettings::updateSetChangeAllowed()
{
    // Read before the selector is updated: a focus change during that call would run
    // onInputFocusChanged() and could overwrite the remembered view.
    const bool treeRemembered = m_pFocusedItemView == valueTreeView();
    // The result tells which view to remember from now on; for other results the memory stays as
    // it is.
    switch (m_parts.updateSetSelector(isActive(), isSwitchable(), treeRemembered)) {
    case calibration::CalibrationSetPageParts::FOCUS_SELECTOR:
        m_pFocusedItemView = setSelector();
        break;
    case calibration::CalibrationSetPageParts::FOCUS_TREE:
        m_pFocusedItemView = valueTreeView();
        break;
    default:
        break;
    }
}

// ---- the owner's notices

void PreBalancingConfigurationSettings::changeTopOwnerParameter(Application::ManualBalancingApplication* app,
                                                                bool onlyRefresh)
{
    // Passed on first, so directly connected receivers know the new application before the
    // selector reads its set number. A null application is passed on as well.
    emit parameterChanged(app, onlyRefresh);
    setSelector()->readSetNumber();
    // The page follows the device: without its application nothing can be edited, and a device
    // that comes back makes the page usable again, as the list pages are.
    setEnabled(app != nullptr);
}

void PreBalancingConfigurationSettings::changeTopOwnerAccessLevelVisibility()
{
    emit accessLevelVisibilityChanged();
    setSelector()->readSetNumber();
    updateSetChangeAllowed();
}

void PreBalancingConfigurationSettings::onPreBalancingSettingsChanged(bool failed, QString errorMessage)
{
    emit preBalancingSettingsChanged(failed, errorMessage);
    // Read again after a failure too, so the selector follows the stored number and not the
    // attempted change.
    setSelector()->readSetNumber();
    updateSetChangeAllowed();
}

// ---- events

void PreBalancingConfigurationSettings::contextMenuEvent(QContextMenuEvent*) {}

void PreBalancingConfigurationSettings::showEvent(QShowEvent* event)
{
    PreBalancingConfiguration::showEvent(event);
    setSelector()->readSetNumber();
    // A page shown again keeps the view used last; only the first showing, or one with nothing
    // remembered, starts at the selector.
    if (!m_pFocusedItemView)
        setInitialFocus();
    // Comes last because it depends on the remembered view, which setInitialFocus() may just have
    // set.
    updateSetChangeAllowed();
}

void PreBalancingConfigurationSettings::hideEvent(QHideEvent* event)
{
    PreBalancingConfiguration::hideEvent(event);
}

void PreBalancingConfigurationSettings::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        // The label's text was set in the old language and does not change by itself, so it is
        // translated anew here.
        m_parts.retranslateSetLabel();
        PreBalancingConfiguration::changeEvent(event);
        break;
    case QEvent::EnabledChange:
        PreBalancingConfiguration::changeEvent(event);
        // This is also how changeTopOwnerParameter() gets the selector updated: its setEnabled()
        // call leads here, but only when the enabled state really changes. The base class handles
        // the event first.
        updateSetChangeAllowed();
        break;
    default:
        PreBalancingConfiguration::changeEvent(event);
        break;
    }
}

} // namespace tovren::Quorvel::prebalancing::element
