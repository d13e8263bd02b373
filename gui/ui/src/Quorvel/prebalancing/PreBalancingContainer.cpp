#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tovren::Quorvel::prebalancing {

namespace {
constexpr int kBackButton = 7;
// The step whose screen takes the input focus when it is swapped in.
constexpr int kFocusedEnteredStateCount = 3;
} // namespace

PreBalancingContainer::PreBalancingContainer(GuiController* controller, QWidget* parent)
    : TemporaryPageWidget(controller, parent, DISPLAY_FULL, INCORPORATE_EXCLUSIVE)
{
    setConnectionManager(DeviceConnectionManager::createForView(this));
    setMinimumSize(minimumWidgetSize());
    createForm();
}

void PreBalancingContainer::createForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PreBalancingContainer"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(8, 8, 8, 8);
    auto* innerFrame = new QFrame(this);
    innerFrame->setObjectName(QStringLiteral("innerFrame"));
    innerFrame->setAutoFillBackground(true);
    horizontalLayout->addWidget(innerFrame);
    m_pContentLayout = new QVBoxLayout(innerFrame);
    m_pContentLayout->setObjectName(QStringLiteral("contentLayout"));
    m_pContentLayout->setSpacing(0);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
}

PreBalancingContainer::~PreBalancingContainer() = default;

int PreBalancingContainer::getTovrenViewType() const
{
    return ViewHelpers::VIEW_PRE_BALANCING_CONTAINER;
}

int PreBalancingContainer::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_BALANCING;
}

quint64 PreBalancingContainer::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void PreBalancingContainer::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

bool PreBalancingContainer::getTovrenMenuAvailable() const
{
    return true;
}

bool PreBalancingContainer::setTemporaryPageOwner(BaseWidget* owner)
{
    m_pOwner = owner;
    return true;
}

void PreBalancingContainer::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    if (!bar)
        return;
    bar->setButtonText(kBackButton, eMenuBack, tr("Back"), 0);
}

void PreBalancingContainer::onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action)
{
    // Left from the event loop: the key's click is still to come, and it must not reach the key
    // that the next owner of the bar puts in its place.
    if (index == kBackButton && action == eMenuBack)
        QMetaObject::invokeMethod(this, &PreBalancingContainer::exitPreBalancing, Qt::QueuedConnection);
}

void PreBalancingContainer::exitPreBalancing()
{
    emit preBalancingLeft(this);
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        page->removeTemporaryPageWidget(this, m_pOwner);
}

PreBalancingScreen* PreBalancingContainer::currentScreen() const
{
    QLayoutItem* item = m_pContentLayout->itemAt(0);
    return item ? qobject_cast<PreBalancingScreen*>(item->widget()) : nullptr;
}

PreBalancingScreen* PreBalancingContainer::swapScreen(PreBalancingScreen* screen)
{
    PreBalancingScreen* removed = currentScreen();
    if (removed) {
        removed->hide();
        m_pContentLayout->removeWidget(removed);
    }
    if (screen) {
        m_pContentLayout->addWidget(screen);
        // Only the screen of the third step entered takes the input focus. The moderator's count is
        // the one the state instructor reports.
        auto* moderator = findChild<PreBalancingModerator*>(QString(), Qt::FindDirectChildrenOnly);
        if (moderator && moderator->enteredStateCount() == kFocusedEnteredStateCount)
            screen->focusScreen();
        screen->show();
    }
    return removed;
}

void PreBalancingContainer::refreshScreen()
{
    if (PreBalancingScreen* screen = currentScreen()) {
        screen->updateHeader();
        screen->updateMessage();
    }
}

void PreBalancingContainer::mousePressEvent(QMouseEvent*) {}

void PreBalancingContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit translationChanged();
    TemporaryPageWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::prebalancing
