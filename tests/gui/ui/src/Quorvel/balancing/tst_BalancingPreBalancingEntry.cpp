/*
 * Follows the "Manual Balancing" key from the menu bar into the pre-balancing page and back out.
 * The test opens a balancing page for one of two views, presses and releases the key, and checks
 * that the container carries the page's device and has the view as its owner. A later state report
 * must then remove the container and rebuild the menu bar.
 */
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QPointer>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;

namespace {

// Returns the first container found below the page, or null when there is none.
PreBalancingContainer* openContainer(BalancingPage& page)
{
    for (QObject* child : page.f.page->findChildren<PreBalancingContainer*>())
        return qobject_cast<PreBalancingContainer*>(child);
    return nullptr;
}

} // namespace

// "Manual Balancing" opens the pre-balancing page with the device of the selected view.
class TestBalancingPreBalancingEntry : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheDeviceAndRebuildsOnRelease_data();
    void opensWithTheDeviceAndRebuildsOnRelease();
};

void TestBalancingPreBalancingEntry::opensWithTheDeviceAndRebuildsOnRelease_data()
{
    QTest::addColumn<int>("viewId");
    QTest::newRow("logarithmic") << int(ViewHelpers::VIEW_LOGARITHMIC_BALANCING);
    QTest::newRow("linear") << int(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING);
}

void TestBalancingPreBalancingEntry::opensWithTheDeviceAndRebuildsOnRelease()
{
    QFETCH(int, viewId);
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    menuBar.initFunctionKeyRepresentation();
    menuBar.show();
    BalancingPage page(viewId, RightsManager::DEVELOPER, &menuBar);
    page.holdState(0);
    QCOMPARE(menuBar.button(3)->longText(), QStringLiteral("Manual Balancing"));

    // Opened after the setup, so only warnings logged from the key press on are counted.
    LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingMenuController"), log4cxx::Level::getWarn());
    // F4 belongs to button 3, since the bar counts its buttons from 0.
    page.f.page->pressFunctionKey(Qt::Key_F4, false);
    page.f.page->releaseFunctionKey(Qt::Key_F4, false);
    QCoreApplication::processEvents();
    // The QPointer turns null when the container is destroyed, which is how the end of the test
    // sees that it has gone.
    QPointer<PreBalancingContainer> container = openContainer(page);
    QVERIFY(container);
    QCOMPARE(container->getTovrenCommunication(), quint64(BalancingPage::DeviceId));
    QCOMPARE(container->temporaryPageOwner(), page.view);
    QCOMPARE(log.texts(QStringLiteral("WARN")), QStringList{});
    // The view switches the device into pre-balancing.
    QCOMPARE(page.sentStates(), QList<int>{4});
    QVERIFY(menuBar.button(0)->longText().isEmpty());
    QCOMPARE(menuBar.button(7)->longText(), QStringLiteral("Exit Pre-Balancing"));

    // The module went on by itself: the view leaves, and the rebuilt bar shows the state it is in now.
    page.holdState(1);
    QCoreApplication::processEvents();
    // Objects released with deleteLater() wait for an event loop. None is running here, so their
    // deletion is carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(container.isNull());
    QCOMPARE(menuBar.button(0)->longText(), QStringLiteral("Stop Balancing"));
    QCOMPARE(menuBar.buttonMenuAction(0), tovren::Quorvel::menu::CMenuActions::eMenuBalancing_AbortAutoBalancing);
}

QUORVEL_TEST_MAIN(TestBalancingPreBalancingEntry)
#include "tst_BalancingPreBalancingEntry.moc"
