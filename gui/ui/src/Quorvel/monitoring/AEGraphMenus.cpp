/*
 * Decides what the operator may do in the AE view and fills the soft key bar and the context menu
 * accordingly. The may... methods combine the device lock, the cached status, the recording state
 * and the user's privileges. updateMenu() sets either the monitoring or the view menu, as
 * m_inViewMenu says, and lays the lock over the result. The state is held by the view, including
 * m_inViewMenu, which these methods reset when its menu can no longer be shown. The actions are
 * shared between calls, so each menu sets the enabled and checked states it depends on before
 * showing them.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphMenus.h"

#include "ui_AEGraphWidget.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphActions.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementBlocksCollectorThread.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/DataMonitoringModule.h"
#include "platform/application/RightsManager.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QSignalBlocker>

namespace tovren::Quorvel::monitoring {

namespace {

using Graph = data::DataDisplayGraphWidget;
using MenuAction = menu::CMenuActions::MenuAction;

// The number of soft keys handled on a bar; they are addressed as 0 to 5.
constexpr int kButtons = 6;
// The monitoring state in which the device runs its AE setup.
constexpr int kSetupState = 1;

} // namespace

bool AEGraphMenus::isSupervisionPossible() const
{
    // Being true also guarantees that the collector exists, which showsPlay() and showsStop()
    // need.
    return m_view.hasApplication() && m_view.m_pCollector && m_view.m_cachedStatus.isSupervisionPossible();
}

// Dereferences the collector without a check, so callers first make sure that it exists. This is
// not the opposite of showsStop(): while playing, the collector's attachment and the recording
// mode disagree, both are false.
bool AEGraphMenus::showsPlay() const
{
    return !m_view.m_playing && !m_view.m_pCollector->isAttached()
        && m_view.graphWidget()->recordingMode() != Graph::RECORDING;
}

bool AEGraphMenus::showsStop() const
{
    return m_view.m_playing && m_view.m_pCollector->isAttached()
        && m_view.graphWidget()->recordingMode() == Graph::RECORDING;
}

bool AEGraphMenus::mayStartOrStop() const
{
    return m_view.can(privileges::AESupervision);
}

bool AEGraphMenus::mayPlay() const
{
    // The order matters: isSupervisionPossible() has to pass before showsPlay() touches the
    // collector.
    return !m_view.isDeviceHMILocked() && isSupervisionPossible() && showsPlay() && mayStartOrStop();
}

bool AEGraphMenus::mayStop() const
{
    return !m_view.isDeviceHMILocked() && isSupervisionPossible() && showsStop() && mayStartOrStop();
}

// Leaves the device lock out, because updateMenu() disables the buttons for it separately;
// maySetup() is the variant that includes it.
bool AEGraphMenus::mayUseSetupKey() const
{
    if (!m_view.hasApplication() || !m_view.m_pCollector)
        return false;
    const auto& status = m_view.m_cachedStatus;
    // While supervision is possible, setup is offered only when play would be shown, no module's
    // supervision has been started and the user has the privilege.
    if (status.isSupervisionPossible())
        return showsPlay() && !status.isSupervisionForAnyModuleStarted()
            && m_view.can(privileges::AESetup);
    // Otherwise the key works only in the setup state. A setup that has already been started keeps
    // it enabled even for a user without the privilege.
    return status.getState() == kSetupState && (m_view.can(privileges::AESetup) || status.isSetupStarted());
}

bool AEGraphMenus::maySetup() const
{
    return !m_view.isDeviceHMILocked() && mayUseSetupKey();
}

bool AEGraphMenus::mayExport() const
{
    if (!m_view.hasApplication() || !m_view.can(privileges::AEExportData))
        return false;
    // The module is looked up by its id at each call and may not be found, in which case there is
    // nothing to export.
    const auto* module = m_view.m_pApplication->moduleById(m_view.m_assignedModule);
    const Graph::RecordingMode mode = m_view.graphWidget()->recordingMode();
    return module && module->canExport() && (mode == Graph::STAND_BY || mode == Graph::STOPPED);
}

void AEGraphMenus::clearButtons(menu::IButtonBar* bar)
{
    for (int button = 0; button < kButtons; ++button)
        bar->clearButton(button, true);
}

void AEGraphMenus::updateMenu(menu::IButtonBar* bar)
{
    if (!bar)
        return;
    if (m_view.hasApplication()) {
        if (m_view.m_inViewMenu)
            setViewMenu(bar);
        else
            setMonitoringMenu(bar);
    } else {
        // Dropping the view menu here means that the monitoring menu comes first once there is an
        // application again.
        m_view.m_inViewMenu = false;
        clearButtons(bar);
    }
    if (m_view.isDeviceHMILocked()) {
        // m_inViewMenu is read only now, because setting either menu may have reset it. The view
        // menu may sit on a different bar from the one handed in, and the lock has to reach the
        // bar that was filled. Coming last, it also overrides the scroll key states set by
        // evaluateScrollKeys().
        menu::IButtonBar* shown = m_view.m_inViewMenu ? viewMenuBarOf(bar) : bar;
        for (int button = 0; button < kButtons; ++button)
            shown->setButtonDisabled(button, true);
    }
}

void AEGraphMenus::setMonitoringMenu(menu::IButtonBar* bar)
{
    AEGraphActions& actions = *m_view.m_pActions;
    if (!isSupervisionPossible()) {
        m_view.m_inViewMenu = false;
        // All keys are cleared first, so keys 3 to 5 stay empty when the setup state fills the
        // first three below.
        clearButtons(bar);
        if (m_view.m_pCollector && m_view.m_cachedStatus.getState() == kSetupState) {
            // During setup, play and view remain visible but disabled, and only the setup key can
            // be usable.
            actions.play->setEnabled(false);
            bar->setButtonActionClicked(0, actions.play);
            actions.view->setEnabled(false);
            bar->setButtonActionClicked(1, actions.view);
            actions.setup->setEnabled(mayUseSetupKey());
            bar->setButtonActionClicked(2, actions.setup);
        }
        return;
    }
    bar->allowButtonActionPressedRepeat(0, false);
    if (showsPlay()) {
        actions.play->setEnabled(mayStartOrStop());
        bar->setButtonActionClicked(0, actions.play);
    } else if (showsStop()) {
        actions.stop->setEnabled(mayStartOrStop());
        bar->setButtonActionClicked(0, actions.stop);
    } else {
        // Neither play nor stop applies while the states disagree, so a disabled play holds the
        // place until they match.
        actions.play->setEnabled(false);
        bar->setButtonActionClicked(0, actions.play);
    }
    bar->allowButtonActionPressedRepeat(1, false);
    // The same action is disabled during the setup state above, so it must be enabled again
    // explicitly.
    actions.view->setEnabled(true);
    bar->setButtonActionClicked(1, actions.view);
    bar->allowButtonActionPressedRepeat(2, false);
    actions.setup->setEnabled(mayUseSetupKey());
    bar->setButtonActionClicked(2, actions.setup);
    for (int button = 3; button < kButtons; ++button)
        bar->clearButton(button, true);
}

// Finds the bar that carries the view menu: the MenuBar behind the handed bar if its widget is
// one, otherwise the handed bar itself. setViewMenu() and the lock in updateMenu() both use it and
// so address the same keys.
menu::IButtonBar* AEGraphMenus::viewMenuBarOf(menu::IButtonBar* bar) const
{
    if (!bar)
        return nullptr;
    auto* menuBar = qobject_cast<menu::MenuBar*>(bar->getButtonBarWidget());
    return menuBar ? static_cast<menu::IButtonBar*>(menuBar) : bar;
}

void AEGraphMenus::setViewMenu(menu::IButtonBar* handed)
{
    menu::IButtonBar* bar = viewMenuBarOf(handed);
    if (!isSupervisionPossible()) {
        m_view.m_inViewMenu = false;
        clearButtons(bar);
        return;
    }
    AEGraphActions& actions = *m_view.m_pActions;
    bar->allowButtonActionPressedRepeat(0, false);
    bar->setButtonActionClicked(0, actions.zoomIn);
    bar->allowButtonActionPressedRepeat(1, false);
    bar->setButtonActionClicked(1, actions.zoomOut);
    // The two scroll keys carry menu actions with a symbol as text instead of a QAction, and a
    // spin type, unlike the other four keys, whose press repeat is switched off.
    bar->setButtonText(2, MenuAction::eMenuScrollLeft, QString(Graph::graphSymbol(11)), 0);
    bar->setButtonType(2, menu::IButtonBar::MENU_BUTTON_SPIN_FAST);
    bar->setButtonText(3, MenuAction::eMenuScrollRight, QString(Graph::graphSymbol(12)), 0);
    bar->setButtonType(3, menu::IButtonBar::MENU_BUTTON_SPIN_FAST);
    // The text names the opposite of the present state: with the grid shown, the key reads as the
    // off text.
    actions.gridToggle->setText(m_view.grid() ? actions.gridOffText() : actions.gridOnText());
    bar->allowButtonActionPressedRepeat(4, false);
    bar->setButtonActionClicked(4, actions.gridToggle);
    bar->allowButtonActionPressedRepeat(5, false);
    bar->setButtonActionClicked(5, actions.back);
    // This follows the setup of keys 2 and 3, so that their disabled state is applied to the
    // finished keys.
    evaluateScrollKeys(bar);
}

// Disables each scroll key at its end of the range. In a range of 0 to 100, value 0 disables key 2
// and leaves key 3 enabled, and value 100 does the reverse. A box that cannot slide disables both.
void AEGraphMenus::evaluateScrollKeys(menu::IButtonBar* bar)
{
    if (!bar)
        return;
    const controls::HorizontalScrollBox* box = m_view.m_pUi->horizontalScrollBox;
    if (box->isSlidable()) {
        bar->setButtonDisabled(2, box->value() <= box->minimum());
        bar->setButtonDisabled(3, box->value() >= box->maximum());
    } else {
        bar->setButtonDisabled(2, true);
        bar->setButtonDisabled(3, true);
    }
}

// Builds the menu from the user's privileges, runs it and starts a chosen export only after it has
// closed. Requests from the keyboard are ignored, as is a user with neither the export nor the
// options privilege.
void AEGraphMenus::runContextMenu(QContextMenuEvent* event)
{
    if (!event || event->reason() != QContextMenuEvent::Mouse || !m_view.guiController() || !m_view.hasApplication())
        return;
    const bool withExport = m_view.can(privileges::AEExportData);
    const bool withOptions = m_view.can(privileges::AEGraphOptions);
    if (!withExport && !withOptions)
        return;
    AEGraphActions& actions = *m_view.m_pActions;
    const Graph::RecordingMode mode = m_view.graphWidget()->recordingMode();
    const bool standByOrStopped = mode == Graph::STAND_BY || mode == Graph::STOPPED;

    // The view may be deleted while the menu is open, and take the menu along.
    utils::GuardedDialog<menu::DMenu> contextMenu(10, &m_view);
    if (withExport) {
        // With the privilege the entry is present in any case, and it is greyed while there is no
        // module that can export or the graph is neither in stand-by nor stopped.
        actions.exportData->setEnabled(mayExport());
        contextMenu->addAction(actions.exportData);
    }
    if (withOptions && isSupervisionPossible()) {
        // The separator is needed only if the export entry stands above the options.
        if (!contextMenu->actions().isEmpty())
            contextMenu->addSeparator();
        // Checked states are taken from the view at every opening, since the actions outlive the
        // menu and the settings may have changed in between.
        actions.grid->setChecked(m_view.grid());
        actions.grid->setEnabled(standByOrStopped);
        contextMenu->addAction(actions.grid);
        contextMenu->addSeparator();

        menu::DMenu* modeMenu =
            contextMenu->addMenu(QIcon(QStringLiteral(":/monitoring/menu/mode.png")), AEGraphWidget::tr("Mode"));
        actions.progressive->setChecked(m_view.paintMode() == Graph::PROGRESSIVE);
        actions.regressive->setChecked(m_view.paintMode() == Graph::REGRESSIVE);
        modeMenu->addAction(actions.progressive);
        modeMenu->addAction(actions.regressive);
        contextMenu->addSeparator();

        menu::DMenu* displayMenu = contextMenu->addMenu(QIcon(QStringLiteral(":/monitoring/menu/display.png")),
                                                       AEGraphWidget::tr("Signal Display"));
        actions.original->setChecked(m_view.valueDisplay() == data::DataDisplayGraphProcessor::ORIGINAL);
        actions.median->setChecked(m_view.valueDisplay() == data::DataDisplayGraphProcessor::MEDIAN);
        actions.minMax->setChecked(m_view.valueDisplay() == data::DataDisplayGraphProcessor::MIN_MAX);
        displayMenu->addAction(actions.original);
        displayMenu->addSeparator();
        displayMenu->addAction(actions.median);
        displayMenu->addAction(actions.minMax);
        contextMenu->addSeparator();

        menu::DMenu* infoMenu =
            contextMenu->addMenu(QIcon(QStringLiteral(":/monitoring/menu/info.png")), AEGraphWidget::tr("Info"));
        actions.header->setChecked(m_view.infoHeader());
        actions.footer->setChecked(m_view.infoFooter());
        actions.leftTime->setChecked(m_view.leftTimeOutput());
        actions.rightTime->setChecked(m_view.rightTimeOutput());
        actions.quickInfo->setChecked(m_view.quickInfoOutput());
        actions.quickInfo->setEnabled(mode == Graph::STOPPED);
        infoMenu->addAction(actions.header);
        infoMenu->addAction(actions.footer);
        infoMenu->addSeparator();
        infoMenu->addAction(actions.leftTime);
        infoMenu->addAction(actions.rightTime);
        infoMenu->addSeparator();
        infoMenu->addAction(actions.quickInfo);

        auto* rights = GuiController::rightsManagerFromObject(&m_view);
        // The service entries need developer mode on top of the options privilege, and a collector
        // for their settings to concern.
        if (rights && rights->developerMode() && m_view.m_pCollector) {
            contextMenu->addSeparator();
            menu::DMenu* serviceMenu = contextMenu->addMenu(
                QIcon(QStringLiteral(":/OverlayDialogIcons/KTRAdmin.png")), AEGraphWidget::tr("SERVICE"));
            actions.serviceOutput->setChecked(m_view.serviceOutput());
            actions.collector->setChecked(m_view.useCollectorThread());
            actions.queuedData->setChecked(m_view.useQueuedData());
            actions.restart->setEnabled(m_view.graphWidget()->isStarted());
            serviceMenu->addAction(actions.serviceOutput);
            serviceMenu->addSeparator();
            serviceMenu->addAction(actions.collector);
            serviceMenu->addAction(actions.queuedData);
            serviceMenu->addSeparator();
            serviceMenu->addAction(actions.restart);
        }
    }
    QAction* chosen = nullptr;
    {
        // A chosen entry acts inside the menu's own loop. The export's file question runs a loop of
        // its own, in which the view may be deleted, and the menu with it while the toolkit is
        // still at work in it: that entry only chooses, and the export runs once the menu is closed.
        const QSignalBlocker chooseOnly(actions.exportData);
        // The blocker ends with this scope. If it lasted longer, the trigger() at the end would
        // emit nothing and the export would never start.
        chosen = contextMenu->exec(event->globalPos());
    }
    // If the view is gone, so are the actions and this object's state, so nothing of them may be
    // touched from here on.
    if (!contextMenu.survived())
        return;
    // Emitted after every closing, even without a choice, because an entry may have changed what
    // the soft keys should show.
    emit m_view.menuBarUpdated();
    // Last: the view may go during the export, and these menus with it.
    if (chosen == actions.exportData)
        actions.exportData->trigger();
}

} // namespace tovren::Quorvel::monitoring
