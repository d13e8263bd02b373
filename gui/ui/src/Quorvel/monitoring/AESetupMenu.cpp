/*
 * Fills the six soft keys of the setup page according to the page's menu state, and makes the
 * changes between those states. A change writes the state through a reference the page handed over
 * and emits a signal; update() then reads the state back and picks the builder for the main, view
 * or direct-settings menu. Each builder first asks setupPossible(), which drops the menu
 * altogether when the setup cannot be driven. The builders reuse texts cached by translate(), so
 * that has to run before the keys can show them. The bar kept by setBar() is separate from the one
 * passed to update(), and the step acceleration goes to the kept one.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupMenu.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"
#include "gui/ui/src/Quorvel/monitoring/SetupBlocksCollectorThread.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/Device.h"
#include "platform/application/RightsManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QScrollBar>

namespace tovren::Quorvel::monitoring {

namespace {

using data::DataDisplayGraphWidget;
using menu::IButtonBar;
using MenuAction = menu::CMenuActions::MenuAction;

// Keys are indexed 0 to 5; the loops that clear or disable the whole bar run to this count.
constexpr int kKeyCount = 6;
// Compared with >= in isExpert(), so an access level with a higher number counts as expert too.
constexpr int kExpertLevel = tovren::Application::RightsManager::EXPERT;
// The scroll keys show the graph's arrow symbols.
constexpr int kScrollLeftSymbol = 11;
constexpr int kScrollRightSymbol = 12;

// Looks the text up in the page's translation context, so entries there apply to texts set by this
// helper. Qt hands back the source text when no translation is found.
QString pageText(const char* text)
{
    return QCoreApplication::translate("tovren::Quorvel::monitoring::AESetupWidget", text);
}

// Auto-repeat is off so that holding the key down triggers the action once, not in a stream. The
// parent owns the action, but the shortcut takes effect only after initActions() has added it to
// the page.
QAction* makeShortcut(QObject* parent, int key)
{
    auto* action = new QAction(parent);
    action->setShortcut(QKeySequence(key));
    action->setAutoRepeat(false);
    return action;
}

// A missing graph or grid painter counts as no grid, in which case the key offers to switch the
// grid on.
bool isGridDrawn(const SetupDataDisplayGraphWidget* graph)
{
    return graph && graph->gridPainter() && graph->gridPainter()->isDrawEnabled();
}

} // namespace

// The page is the QObject parent of this helper and of every action made here, so Qt deletes them
// along with the page and the destructor has nothing to release. The soft-key actions with texts
// stay unnamed until translate() runs.
AESetupMenu::AESetupMenu(AESetupWidget* page, const PageState& state) : QObject(page), m_pPage(page), m_state(state)
{
    m_pLayoutShortcut = makeShortcut(page, Qt::Key_Slash);
    m_pZoomInShortcut = makeShortcut(page, Qt::Key_Plus);
    m_pZoomOutShortcut = makeShortcut(page, Qt::Key_Minus);
    m_pGridShortcut = makeShortcut(page, Qt::Key_Asterisk);
    // Play and stop are recognised by their icons alone; translate() sets no text for them.
    m_pPlay = new QAction(QIcon(QStringLiteral(":/monitoring/menubar/play.png")), QString(), page);
    m_pStop = new QAction(QIcon(QStringLiteral(":/monitoring/menubar/stop.png")), QString(), page);
    m_pView = new QAction(page);
    m_pDirectSettings = new QAction(page);
    m_pChannel = new QAction(page);
    m_pExit = new QAction(page);
    m_pZoomIn = new QAction(page);
    m_pZoomOut = new QAction(page);
    m_pGrid = new QAction(page);
    m_pViewBack = new QAction(page);
    m_pDirectBack = new QAction(page);
}

AESetupMenu::~AESetupMenu() = default;

void AESetupMenu::initActions()
{
    // Qt triggers a shortcut only for an action that belongs to a widget, hence the four shortcut
    // actions are added to the page as well, though no soft key shows them.
    for (QAction* action : {m_pLayoutShortcut, m_pZoomInShortcut, m_pZoomOutShortcut, m_pGridShortcut, m_pPlay,
                            m_pStop, m_pView, m_pDirectSettings, m_pChannel, m_pExit, m_pZoomIn, m_pZoomOut, m_pGrid,
                            m_pViewBack, m_pDirectBack}) {
        action->setEnabled(true);
        m_pPage->addAction(action);
    }
}

// Besides the fixed key texts this refills the cached channel and grid texts, which the menu
// builders use later without a new lookup. After a change of language it has to run before the bar
// is rebuilt.
void AESetupMenu::translate()
{
    m_pView->setText(pageText("View"));
    m_pDirectSettings->setText(pageText("Direct Settings"));
    m_pZoomIn->setText(pageText("Zoom In"));
    m_pZoomOut->setText(pageText("Zoom Out"));
    m_pExit->setText(pageText("Exit Setup"));
    m_pViewBack->setText(pageText("Back"));
    m_pDirectBack->setText(pageText("Back"));
    // The channel index counts from 0 and the shown number from 1: index 0 gives "Channel 1",
    // index 1 gives "Channel 2".
    for (int channel = 0; channel < 2; ++channel)
        m_channelTexts[channel] = QCoreApplication::translate("AESetupWidget", "Channel %1").arg(channel + 1, 0, 10,
                                                                                                  QLatin1Char(' '));
    m_gridOnText = pageText("Grid ON");
    m_gridOffText = pageText("Grid OFF");
    // Has to follow the loop above, since channelText() reads the strings cached there.
    m_pChannel->setText(channelText());
    // The key names what a press will do, so a drawn grid gives the OFF text.
    m_pGrid->setText(isGridDrawn(m_pPage->previewGraph()) ? m_gridOffText : m_gridOnText);
}

// With channel 0 active the result is the text of index 1, "Channel 2", and the other way round.
// Any other channel number gives an empty text.
QString AESetupMenu::channelText() const
{
    // The key names the channel it switches to.
    switch (m_pPage->channel()) {
    case 0:
        return m_channelTexts[1];
    case 1:
        return m_channelTexts[0];
    default:
        return QString();
    }
}

// A page without a controller has no right to set up.
bool AESetupMenu::maySetUp() const
{
    GuiController* controller = m_pPage->guiController();
    return controller && controller->can(privileges::AESetup);
}

bool AESetupMenu::isExpert() const
{
    GuiController* controller = m_pPage->guiController();
    return controller && int(controller->currentAccessLevel()) >= kExpertLevel;
}

// No application or no device counts the same as a locked device, so callers need no null checks
// of their own.
bool AESetupMenu::isDeviceUsable() const
{
    tovren::Application::DataMonitoringApplication* application = m_pPage->application();
    tovren::Application::Device* device = application ? application->device() : nullptr;
    return device && !device->isHMILocked();
}

// Every use needs a usable device and the setup right; stepping a value needs the expert level on
// top. An operator with the setup right but below expert may therefore select a direct setting,
// yet DirectStep is refused.
bool AESetupMenu::mayUse(Use use) const
{
    bool allowed = isDeviceUsable();
    switch (use) {
    case Use::PlayOrStop:
    case Use::ChannelSwitch:
    case Use::DirectSelect:
        allowed = allowed && maySetUp();
        break;
    case Use::DirectStep:
        allowed = allowed && maySetUp() && isExpert();
        break;
    }
    if (!allowed)
        QUORVEL_WARN_FAILED_CHECK_MSG("soft key refused: no right to it now");
    return allowed;
}

// The bar must not be null; update() checks it before any path that leads here.
void AESetupMenu::clearKeys(IButtonBar* bar)
{
    for (int index = 0; index < kKeyCount; ++index)
        bar->clearButton(index, true);
}

// Rebuilds the whole bar from the current state. The order matters: the builder sets each key's
// enabled state first, and the device check comes last so that it overrides them.
void AESetupMenu::update(IButtonBar* bar)
{
    if (!bar)
        return;
    if (m_pPage->application()) {
        switch (m_pPage->menuState()) {
        case AESetupWidget::MainMenu:
            buildMainMenu(bar);
            break;
        case AESetupWidget::ViewMenu:
            buildViewMenu(bar);
            break;
        case AESetupWidget::DirectSettingsMenu:
            buildDirectSettingsMenu(bar);
            break;
        // Covers NoMenu, the state that a failed setupPossible() leaves behind; the bar stays
        // empty until another state is set.
        default:
            clearKeys(bar);
            break;
        }
    } else {
        m_state.menuState = AESetupWidget::NoMenu;
        clearKeys(bar);
    }
    // A locked or missing device greys the keys but keeps the menu state, so the next update()
    // with a usable device shows the same menu enabled again.
    if (!isDeviceUsable()) {
        for (int index = 0; index < kKeyCount; ++index)
            bar->setButtonDisabled(index, 1);
    }
}

// More than a query: on failure it changes the page's menu state and empties the bar. A builder
// must return at once on false, or it would fill keys for a menu that has just been left.
bool AESetupMenu::setupPossible(IButtonBar* bar)
{
    if (m_pPage->collector() && m_pPage->cachedStatus().getState() == common_messages::monitoring::CMonitoringStatus::SetupState)
        return true;
    m_state.menuState = AESetupWidget::NoMenu;
    clearKeys(bar);
    return false;
}

// Play and stop share key 0. Playing, attached and recording must agree: all false offers play,
// all true offers stop. A mixed state, such as playing while the collector is not attached, shows
// play disabled, so no press can act on a half-made change.
void AESetupMenu::buildMainMenu(IButtonBar* bar)
{
    if (!setupPossible(bar))
        return;
    const bool maySetUp = this->maySetUp();
    const SetupBlocksCollectorThread* collector = m_pPage->collector();
    const bool recording = m_pPage->previewGraph()->recordingMode() == DataDisplayGraphWidget::RECORDING;
    const bool attached = collector->isAttached();
    QAction* first = m_pPlay;
    bool firstEnabled = false;
    if (!m_pPage->isPlaying() && !attached && !recording) {
        firstEnabled = maySetUp;
    } else if (m_pPage->isPlaying() && attached && recording) {
        first = m_pStop;
        firstEnabled = maySetUp;
    }
    first->setEnabled(firstEnabled);
    bar->setButtonActionClicked(0, first);
    bar->setButtonType(0, IButtonBar::MENU_BUTTON_SINGLE);
    bar->setButtonActionClicked(1, m_pView);
    bar->setButtonType(1, IButtonBar::MENU_BUTTON_SINGLE);
    m_pDirectSettings->setEnabled(maySetUp);
    bar->setButtonActionClicked(2, m_pDirectSettings);
    bar->setButtonType(2, IButtonBar::MENU_BUTTON_CLEAR);
    // This menu has no function on key 3; without the clearing, the scroll-right key of the view
    // menu would remain there.
    bar->clearButton(3, true);
    // Set anew on each build because the active channel may have changed since translate() ran.
    m_pChannel->setText(channelText());
    m_pChannel->setEnabled(maySetUp);
    bar->setButtonActionClicked(4, m_pChannel);
    bar->setButtonType(4, IButtonBar::MENU_BUTTON_SINGLE);
    bar->setButtonActionClicked(5, m_pExit);
    bar->setButtonType(5, IButtonBar::MENU_BUTTON_SINGLE);
}

void AESetupMenu::buildViewMenu(IButtonBar* bar)
{
    if (!setupPossible(bar))
        return;
    bar->setButtonActionClicked(0, m_pZoomIn);
    bar->setButtonType(0, IButtonBar::MENU_BUTTON_SINGLE);
    bar->setButtonActionClicked(1, m_pZoomOut);
    bar->setButtonType(1, IButtonBar::MENU_BUTTON_SINGLE);
    // The two scroll keys carry no QAction; they are set up with menu action codes, unlike the
    // other keys of this menu.
    bar->setButtonText(2, MenuAction::eMenuScrollLeft, QString(DataDisplayGraphWidget::graphSymbol(kScrollLeftSymbol)), 0);
    bar->setButtonType(2, IButtonBar::MENU_BUTTON_SPIN_FAST);
    bar->setButtonText(3, MenuAction::eMenuScrollRight, QString(DataDisplayGraphWidget::graphSymbol(kScrollRightSymbol)),
                       0);
    bar->setButtonType(3, IButtonBar::MENU_BUTTON_SPIN_FAST);
    m_pGrid->setText(isGridDrawn(m_pPage->previewGraph()) ? m_gridOffText : m_gridOnText);
    bar->setButtonActionClicked(4, m_pGrid);
    bar->setButtonType(4, IButtonBar::MENU_BUTTON_SINGLE);
    bar->setButtonActionClicked(5, m_pViewBack);
    bar->setButtonType(5, IButtonBar::MENU_BUTTON_SINGLE);
    // Comes last because the scroll keys were just set as enabled, and the scroll position may
    // call for disabling one or both.
    enableViewMenuScrollbarButtons(bar);
}

// Keys 2 and 3 are the scroll keys in the view menu only, and the menu state is not checked here,
// so call this only while that menu is shown.
void AESetupMenu::enableViewMenuScrollbarButtons(IButtonBar* bar)
{
    if (!bar)
        return;
    const controls::HorizontalScrollBox* box = m_pPage->scrollBox();
    if (!box->isSlidable()) {
        bar->setButtonDisabled(2, 1);
        bar->setButtonDisabled(3, 1);
        return;
    }
    // At the minimum the left key is disabled, at the maximum the right one; in between both work.
    const int value = box->value();
    bar->setButtonDisabled(2, value == box->minimum() ? 1 : 0);
    bar->setButtonDisabled(3, value == box->maximum() ? 1 : 0);
}

void AESetupMenu::buildDirectSettingsMenu(IButtonBar* bar)
{
    if (!setupPossible(bar))
        return;
    // Key 4 is not assigned below, so without this it would keep the channel key of the main menu.
    clearKeys(bar);
    // Selecting needs a channel in the setter, stepping needs the expert level too. With a channel
    // but a lower level, keys 0 and 1 work while keys 2 and 3 are disabled.
    const bool noChannel = !m_pPage->directValueSetter()->hasChannel();
    const bool noStep = noChannel || !isExpert();
    bar->setButtonIcon(0, MenuAction::eMenuDown, QIcon(QStringLiteral(":/settings/down2.png")), noChannel ? 1 : 0);
    bar->setButtonIcon(1, MenuAction::eMenuUp, QIcon(QStringLiteral(":/settings/up2.png")), noChannel ? 1 : 0);
    bar->setButtonIcon(2, MenuAction::eMenuDec, QIcon(QStringLiteral(":/settings/minus.png")), noStep ? 1 : 0);
    bar->setButtonIcon(3, MenuAction::eMenuInc, QIcon(QStringLiteral(":/settings/plus.png")), noStep ? 1 : 0);
    for (int index = 0; index < 4; ++index)
        bar->setButtonType(index, IButtonBar::MENU_BUTTON_SINGLE);
    bar->setButtonActionClicked(5, m_pDirectBack);
    bar->setButtonType(5, IButtonBar::MENU_BUTTON_SINGLE);
    updateCrementType();
}

// Gives the decrement and increment keys the acceleration that fits the setter's current value
// type. Valid only with a kept bar and the direct-settings menu open; otherwise it warns and
// changes nothing.
void AESetupMenu::updateCrementType()
{
    if (!m_pBar || m_pPage->menuState() != AESetupWidget::DirectSettingsMenu) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!m_pPage->collector()
        || m_pPage->cachedStatus().getState() != common_messages::monitoring::CMonitoringStatus::SetupState)
        return;
    // Acceleration is a feature of MenuBar; a bar with another kind of widget is left as it is.
    auto* menuBar = qobject_cast<menu::MenuBar*>(m_pBar->getButtonBarWidget());
    if (!menuBar)
        return;
    DirectMonitoringSetValueSetter* setter = m_pPage->directValueSetter();
    menuBar->setButtonSpinTypeAcceleration(2, setter->createAcceleration(MenuAction::eMenuDec));
    menuBar->setButtonSpinTypeAcceleration(3, setter->createAcceleration(MenuAction::eMenuInc));
}

// The reference writes the page's own state, so menuState() returns the new value as soon as this
// returns.
void AESetupMenu::changeState(int expected, int next)
{
    if (m_pPage->menuState() != expected)
        QUORVEL_WARN_FAILED_CHECK_MSG("menu state change from an unexpected state");
    m_state.menuState = next;
}

// Acts only on a stopped recording whose paint style is exactly the expected one, so a repeated
// call or a different style changes nothing. Entering turns style 0 into 1, leaving turns 1 back
// into 0.
void AESetupMenu::markStoppedRecording(int from, int to)
{
    SetupDataDisplayGraphWidget* graph = m_pPage->previewGraph();
    if (graph->recordingMode() != DataDisplayGraphWidget::STOPPED || graph->paintProcessor()->paintStyle() != from)
        return;
    graph->paintProcessor()->setPaintStyle(to);
    graph->update();
}

void AESetupMenu::enterViewMenu()
{
    changeState(AESetupWidget::MainMenu, AESetupWidget::ViewMenu);
    emit m_pPage->menuBarUpdated();
}

void AESetupMenu::leaveViewMenu()
{
    changeState(AESetupWidget::ViewMenu, AESetupWidget::MainMenu);
    emit m_pPage->menuBarUpdated();
}

// The direct setter takes the footer's place before the state changes and the bar is rebuilt.
void AESetupMenu::enterDirectSettings()
{
    (m_pPage->*m_state.infoFooterSlot)(false);
    changeState(AESetupWidget::MainMenu, AESetupWidget::DirectSettingsMenu);
    markStoppedRecording(0, 1);
    emit m_pPage->menuBarUpdated();
}

// Mirrors enterDirectSettings() step by step: footer back, state back, mark taken back, then the
// rebuild.
void AESetupMenu::leaveDirectSettingsMenu()
{
    (m_pPage->*m_state.infoFooterSlot)(true);
    changeState(AESetupWidget::DirectSettingsMenu, AESetupWidget::MainMenu);
    markStoppedRecording(1, 0);
    emit m_pPage->menuBarUpdated();
}

// The soft key and the keyboard shortcut are separate actions for one function. Both are switched
// together, or the plus or minus key would still zoom where the soft key is greyed.
void AESetupMenu::setZoomEnabled(bool canZoomIn, bool canZoomOut)
{
    m_pZoomInShortcut->setEnabled(canZoomIn);
    m_pZoomIn->setEnabled(canZoomIn);
    m_pZoomOutShortcut->setEnabled(canZoomOut);
    m_pZoomOut->setEnabled(canZoomOut);
}

// Affects the soft key alone; the asterisk shortcut keeps its own enabled state.
void AESetupMenu::setGridKeyEnabled(bool enabled)
{
    m_pGrid->setEnabled(enabled);
}

} // namespace tovren::Quorvel::monitoring
