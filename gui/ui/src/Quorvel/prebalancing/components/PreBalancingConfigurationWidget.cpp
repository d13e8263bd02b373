/*
 * Stands between the pre-balancing container and the three configuration pages. Once an owner with
 * a soft-key bar is attached, the widget forwards that owner's signals, makes itself the owner of
 * the pages and passes their questions upward. Soft-key signals take the other path: they arrive
 * at the private slots here and go to the page of the current tab, whose answer is returned
 * through the reference parameters. Before attachment the owner questions get fixed default
 * answers.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"

#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHost.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfigurationSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_PreBalancingConfigurationWidget.h"

#include <QEvent>

namespace tovren::Quorvel::prebalancing::component {

namespace {

// One string serves both disconnect and connect, so the two always name the same slot. The types
// carry their full namespace since Qt matches these signatures as text.
const char* const pressedSlot =
    SLOT(onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, bool&));
const char* const disabledSlot =
    SLOT(onMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&));

} // namespace

PreBalancingConfigurationWidget::PreBalancingConfigurationWidget(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Ui::PreBalancingConfigurationWidget>())
{
    m_pForm->setupUi(this);
    // The form's font reaches the tabs and every page, whatever their own forms set.
    setWidgetFontRecursive(this, font());
}

PreBalancingConfigurationWidget::~PreBalancingConfigurationWidget() = default;

controls::ItemViewTabWidget* PreBalancingConfigurationWidget::tabWidget() const
{
    return m_pForm->tabWidget;
}

element::PreBalancingConfigurationSettings* PreBalancingConfigurationWidget::settingsPage() const
{
    return m_pForm->tab1;
}

QWidget* PreBalancingConfigurationWidget::massesPage() const
{
    return m_pForm->tab2;
}

QWidget* PreBalancingConfigurationWidget::deltasPage() const
{
    return m_pForm->tab3;
}

// ---- the owner's answers

QMutex* PreBalancingConfigurationWidget::updateMutex() const
{
    // Null until an owner is attached, so a page must check the mutex before locking it.
    return m_pTopOwner ? m_pTopOwner->updateMutex() : nullptr;
}

bool PreBalancingConfigurationWidget::isActive() const
{
    return m_pTopOwner && m_pTopOwner->isActive();
}

bool PreBalancingConfigurationWidget::isEdible() const
{
    return m_pTopOwner && m_pTopOwner->isEdible();
}

bool PreBalancingConfigurationWidget::isSwitchable() const
{
    return m_pTopOwner && m_pTopOwner->isSwitchable();
}

bool PreBalancingConfigurationWidget::isBlocked() const
{
    // The default is reversed here: without an owner the widget counts as blocked, while
    // isActive(), isEdible() and isSwitchable() answer false. Pages thus stay inert until
    // attachment.
    return !m_pTopOwner || m_pTopOwner->isBlocked();
}

const QWidget* PreBalancingConfigurationWidget::styleWidget(QStyleOptionViewItem* option,
                                                            general::GeneralItemViewInterface::ItemViewType type,
                                                            general::GeneralItemViewInterface::ItemViewState state) const
{
    return m_pTopOwner ? m_pTopOwner->styleWidget(option, type, state) : nullptr;
}

QObject* PreBalancingConfigurationWidget::ownerExtension() const
{
    return m_pTopOwner ? m_pTopOwner->ownerExtension() : nullptr;
}

// ---- attachment

menu::IButtonBar* PreBalancingConfigurationWidget::barOf(general::GeneralItemViewOwnerInterface* owner)
{
    // The extension is a plain QObject, so the cast finds out at run time whether it is also a
    // screen host. A null extension or one of another type yields null and with it no bar.
    auto* page = dynamic_cast<PreBalancingScreenHost*>(owner->ownerExtension());
    return page ? page->softKeyBar() : nullptr;
}

void PreBalancingConfigurationWidget::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    // Placing the screen again with the same owner must not repeat the connections below, or each
    // relayed signal would arrive twice.
    if (!owner || (m_pTopOwner && owner == m_pTopOwner))
        return;
    m_pButtonBar = barOf(owner);
    // The container has a bar only once it owns the soft keys; it places the screen again later.
    if (!m_pButtonBar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Set only after the bar was found, so a first attempt without a bar leaves the default
    // answers in force. It comes before the pages are attached, so a question they ask during
    // their own attachment already reaches the real owner.
    m_pTopOwner = owner;
    const QWidget* top = owner->ownerWidget();
    // Signals are chained to signals of the same signature, so the pages can connect to this
    // widget without knowing the container. The owner's widget must declare all of these signals,
    // which is checked only at run time.
    connect(top, SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*, bool)), this,
            SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*, bool)));
    connect(top, SIGNAL(accessLevelVisibilityChanged()), this, SIGNAL(accessLevelVisibilityChanged()));
    connect(top, SIGNAL(preBalancingSettingsChanged(bool, QString)), this,
            SIGNAL(preBalancingSettingsChanged(bool, QString)));
    connect(top, SIGNAL(editCanceled()), this, SIGNAL(editCanceled()));
    // Each page takes its first owner only.
    for (QWidget* page : {static_cast<QWidget*>(m_pForm->tab1), static_cast<QWidget*>(m_pForm->tab2), static_cast<QWidget*>(m_pForm->tab3)}) {
        // A cross-cast from the widget to the item view interface; a page that does not implement
        // it is skipped.
        if (auto* view = dynamic_cast<general::GeneralItemViewInterface*>(page))
            view->setItemViewOwner(this);
    }
}

// ---- tabs

void PreBalancingConfigurationWidget::setTabState(bool listsEnabled, bool masses, bool deltas)
{
    controls::ItemViewTabWidget* tabs = m_pForm->tabWidget;
    // Selected before the lists are disabled, so that neither list is the current tab at that
    // moment. With listsEnabled false the settings tab stays current whatever the other flags say;
    // with all three flags true the masses tab wins.
    tabs->setCurrentIndex(TAB_SETTINGS);
    tabs->setTabEnabled(TAB_MASSES, listsEnabled);
    tabs->setTabEnabled(TAB_DELTAS, listsEnabled);
    if (!listsEnabled)
        return;
    if (masses)
        tabs->setCurrentIndex(TAB_MASSES);
    else if (deltas)
        tabs->setCurrentIndex(TAB_DELTAS);
}

bool PreBalancingConfigurationWidget::connectTabSelection(QObject* receiver, const char* member)
{
    return m_pForm->tabWidget->connectClickSelectSeized(receiver, member);
}

bool PreBalancingConfigurationWidget::disconnectTabSelection()
{
    return m_pForm->tabWidget->disconnectClickSelectSeized();
}

// ---- soft keys

bool PreBalancingConfigurationWidget::connectMenuButtonPressed(QObject* sender, const char* signal)
{
    if (!sender || !signal)
        return false;
    // Drops an earlier connection to the same signal, so repeated calls leave exactly one. The
    // return value reports whether the new connection was made.
    disconnect(sender, signal, this, pressedSlot);
    return connect(sender, signal, this, pressedSlot);
}

bool PreBalancingConfigurationWidget::connectMenuActionDisabled(QObject* sender, const char* signal)
{
    if (!sender || !signal)
        return false;
    disconnect(sender, signal, this, disabledSlot);
    return connect(sender, signal, this, disabledSlot);
}

element::PreBalancingConfiguration* PreBalancingConfigurationWidget::currentPage() const
{
    // The cast goes by the Qt meta-object and also gives null when there is no current widget, so
    // callers test the result.
    return qobject_cast<element::PreBalancingConfiguration*>(m_pForm->tabWidget->currentWidget());
}

void PreBalancingConfigurationWidget::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action,
                                                          bool& checkPressEnables)
{
    // Gives the sender a defined answer even when the current tab has no configuration page.
    checkPressEnables = false;
    if (element::PreBalancingConfiguration* page = currentPage())
        checkPressEnables = page->menuButtonPressed(down, action);
}

void PreBalancingConfigurationWidget::onMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled,
                                                           bool& handled)
{
    // Without a configuration page only handled is written; disabled keeps the value the sender
    // passed in.
    handled = false;
    if (element::PreBalancingConfiguration* page = currentPage())
        handled = page->isMenuActionDisabled(action, disabled);
}

void PreBalancingConfigurationWidget::setInitialFocus()
{
    if (element::PreBalancingConfiguration* page = currentPage())
        page->setInitialFocus();
}

int PreBalancingConfigurationWidget::requiredSettingsWidth() const
{
    // Asks the settings page whichever tab is current, so the result does not depend on the
    // workflow step.
    return m_pForm->tab1->requiredWidth();
}

void PreBalancingConfigurationWidget::changeEvent(QEvent* event)
{
    // Renews the texts of this form only; the base class still receives the event in every case.
    if (event->type() == QEvent::LanguageChange)
        m_pForm->retranslateUi(this);
    QFrame::changeEvent(event);
}

} // namespace tovren::Quorvel::prebalancing::component
