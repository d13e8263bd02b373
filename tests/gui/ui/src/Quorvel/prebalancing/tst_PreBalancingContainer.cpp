#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "platform/sim/SimDevice.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestViews.h"

#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tovren::test;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::BaseWidgetFactory;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::prebalancing::PreBalancingContainer;

namespace {
// The library leaves the id to the pre-balancing issues; here the container stands in.
const BaseWidgetFactory::Registrar<PreBalancingContainer> s_container{ViewHelpers::VIEW_PRE_BALANCING_CONTAINER};

class CountingScreen : public tovren::Quorvel::prebalancing::PreBalancingScreen
{
public:
    void setMenuButtonClickedSource(QObject*, const char*) override {}
    void setMenuButtonPressedSource(QObject*, const char*) override {}
    void setMenuActionDisabledSource(QObject*, const char*) override {}
    void updateHeader() override { updates << QStringLiteral("header"); }
    void updateMessage() override { updates << QStringLiteral("message"); }
    QStringList updates;
};
} // namespace

class TestPreBalancingContainer : public QObject
{
    Q_OBJECT

private slots:
    void opensTakesTheDeviceAndLeaves();
    void balancingKeysHandOverTheDeviceAndRebuildOnRelease();
    void swapsOneScreenAtATime();
    void languageChangeIsReported();
};

void TestPreBalancingContainer::opensTakesTheDeviceAndLeaves()
{
    QVERIFY(s_container.isRegistered());
    PageFixture f(tovren::Application::RightsManager::OPERATOR, true);
    f.start();
    const auto device = f.fake.addDevice(9);
    BaseWidget* owner = f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW));
    QVERIFY(owner);
    f.page->selectFirstSuitableWidget();

    QPointer<PreBalancingContainer> container = qobject_cast<PreBalancingContainer*>(
        f.page->addTemporaryPageWidget(ViewHelpers::VIEW_PRE_BALANCING_CONTAINER, owner));
    QVERIFY(container);
    QCOMPARE(container->getTovrenViewType(), int(ViewHelpers::VIEW_PRE_BALANCING_CONTAINER));
    QCOMPARE(container->temporaryPageOwner(), owner);
    // Exclusive: it holds the bar while it is open.
    QCOMPARE(f.bar.owner(), static_cast<tovren::Quorvel::menu::IButtonBarCallback*>(container.data()));
    QCOMPARE(f.bar.button(7).text, QStringLiteral("Back"));

    container->connectionManager()->assignDevice(device);
    QCOMPARE(container->getTovrenCommunication(), quint64(device->deviceId()));

    QSignalSpy left(container.data(), &PreBalancingContainer::preBalancingLeft);
    QSignalSpy released(container.data(), &PreBalancingContainer::temporaryPageWidgetReleased);
    container->onButtonMenuReleased(7, tovren::Quorvel::menu::CMenuActions::eMenuBack);
    QCOMPARE(left.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.at(0).at(0).value<QObject*>(), static_cast<QObject*>(container.data()));
    QCOMPARE(released.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(container.isNull());
    QVERIFY(!f.page->hasTemporaryPageWidgets());
}

// The balancing keys of a bar view open the container with the view's device and take the bar
// back, rebuilt, when the operator leaves it.
void TestPreBalancingContainer::balancingKeysHandOverTheDeviceAndRebuildOnRelease()
{
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    menuBar.initFunctionKeyRepresentation();
    menuBar.show();
    BalancingPage page(ViewHelpers::VIEW_LOGARITHMIC_BALANCING, tovren::Application::RightsManager::DEVELOPER,
                       &menuBar);
    page.holdState(0);
    QCOMPARE(menuBar.button(3)->longText(), QStringLiteral("Manual Balancing"));

    page.f.page->pressFunctionKey(Qt::Key_F4, false);
    page.f.page->releaseFunctionKey(Qt::Key_F4, false);
    auto* container = page.f.page->findChild<PreBalancingContainer*>();
    QVERIFY(container);
    QCOMPARE(container->getTovrenCommunication(), quint64(BalancingPage::DeviceId));
    QCOMPARE(menuBar.getInterface(), static_cast<tovren::Quorvel::menu::IButtonBarCallback*>(container));
    QCOMPARE(page.sentStates(), QList<int>{});

    // Left while the device went on to automatic balancing: the view's bar shows that state.
    page.holdState(1);
    page.f.page->pressFunctionKey(Qt::Key_F8, false);
    page.f.page->releaseFunctionKey(Qt::Key_F8, false);
    QVERIFY(page.f.page->hasTemporaryPageWidgets());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page.f.page->hasTemporaryPageWidgets());
    QCOMPARE(menuBar.getInterface(), static_cast<tovren::Quorvel::menu::IButtonBarCallback*>(page.view));
    QCOMPARE(menuBar.button(0)->longText(), QStringLiteral("Stop Balancing"));
}

// The screens stay with whoever made them: taken out, a screen is only hidden.
void TestPreBalancingContainer::swapsOneScreenAtATime()
{
    PreBalancingContainer container(nullptr);
    container.show();
    auto first = std::make_unique<CountingScreen>();
    auto second = std::make_unique<CountingScreen>();
    container.refreshScreen();

    QCOMPARE(container.swapScreen(first.get()), nullptr);
    QCOMPARE(container.currentScreen(), first.get());
    QVERIFY(first->isVisible());
    QCOMPARE(container.swapScreen(second.get()), first.get());
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    QCOMPARE(container.currentScreen(), second.get());
    QCOMPARE(container.findChild<QLayout*>(QStringLiteral("contentLayout"))->count(), 1);

    container.refreshScreen();
    QCOMPARE(second->updates, (QStringList{QStringLiteral("header"), QStringLiteral("message")}));
    QVERIFY(first->updates.isEmpty());

    QCOMPARE(container.swapScreen(nullptr), second.get());
    QVERIFY(!second->isVisible());
    QCOMPARE(container.currentScreen(), nullptr);
    QCOMPARE(container.swapScreen(nullptr), nullptr);
}

void TestPreBalancingContainer::languageChangeIsReported()
{
    PreBalancingContainer container(nullptr);
    QSignalSpy changed(&container, &PreBalancingContainer::translationChanged);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&container, &change);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestPreBalancingContainer)
#include "tst_PreBalancingContainer.moc"
