/*
 * Takes the AE graph view through its states and checks what the operator is offered there: the
 * six soft keys of the monitoring and view menus, and the context menu. Each row builds its own
 * AEGraphPage and reach() brings it into the wanted state. The key tests then set the lock, have
 * the bar rebuilt and read it back as strings through keys(). The context menu blocks in a loop of
 * its own, so a probe set up beforehand reads it with describe() and closes it.
 */
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/OverlayRunSteps.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

using namespace tovren::test;
using tovren::Application::RightsManager;
using tovren::Quorvel::monitoring::AEGraphWidget;
using Graph = tovren::Quorvel::data::DataDisplayGraphWidget;
using Level = RightsManager::AccessLevel;

namespace {

// Where the view is when the keys are built.
enum class State { StandBy, Recording, Stopped, NotPossible, SetupState };

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of the global one,
// and ahead of the first addColumn<State>(), which needs the type declared.
Q_DECLARE_METATYPE(State)

namespace {

// One soft key: the bound action's name (its text when it has no name) and state, or the text and
// menu action of a plain key; "" for a cleared key.
QString key(const RecordingButtonBar& bar, int index)
{
    const RecordingButtonBar::Button& button = bar.button(index);
    // A bound action takes precedence over the button's own text and number. Either the action or
    // the button can switch the key off, and the result does not tell which of them did.
    if (button.clickedAction) {
        const QAction* action = button.clickedAction;
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        return name + (action->isEnabled() && !button.disabled ? QString() : QStringLiteral(" off"));
    }
    // A key counts as cleared only when it has neither text nor action; one with an action but no
    // text still shows its number.
    if (button.text.isEmpty() && button.action == RecordingButtonBar::eNoAction)
        return QString();
    // The menu action appears as its number, so a disabled left scroll key reads as the arrow
    // followed by "25 off".
    return QStringLiteral("%1 %2%3").arg(button.text).arg(int(button.action)).arg(button.disabled ? " off" : "");
}

// A cleared key keeps its place in the list, so a row has to name six entries and a key in the
// wrong position fails.
QStringList keys(const RecordingButtonBar& bar)
{
    QStringList shown;
    for (int index = 0; index < 6; ++index)
        shown << key(bar, index);
    return shown;
}


// A failed QVERIFY in here returns from this helper only: the row is marked as failed, but the
// calling test runs on.
void reach(AEGraphPage& page, State state)
{
    switch (state) {
    case State::StandBy:
        page.holdStatus(true);
        break;
    case State::Recording:
        page.holdStatus(true);
        QVERIFY(page.playUntilRecording());
        break;
    case State::Stopped:
        page.holdStatus(true);
        QVERIFY(page.playUntilRecording());
        // Thirty seconds, more than the graph shows at once, so that there is something to scroll.
        page.advance(30000);
        // Recording time is in milliseconds, so this waits for more than 29 of the 30 seconds. The
        // last argument limits the real waiting time, not the recording.
        QTRY_VERIFY_WITH_TIMEOUT(page.lastRecordedTime() > 29000.0, 30000);
        // Events still queued from the recording are handled before it is stopped.
        QCoreApplication::processEvents();
        QMetaObject::invokeMethod(page.view, "stopPlay");
        break;
    case State::NotPossible:
        page.holdStatus(false);
        break;
    case State::SetupState: {
        // The page's own holdStatus() takes only a bool, so this state is handed to the monitoring
        // block as a whole status.
        common_messages::monitoring::CMonitoringStatus status;
        status.setState(common_messages::monitoring::CMonitoringStatus::SetupState);
        page.monitoring()->holdStatus(status);
        break;
    }
    }
}

// The tests change rights and lock after the view has its state. Building the bar anew makes the
// comparison independent of whether such a change reaches the view by itself.
void rebuildKeys(AEGraphPage& page)
{
    QMetaObject::invokeMethod(page.view, "updateMenuBar");
}

// A menu as the operator sees it: entries by text, "*" for a checked one, " off" for a disabled
// one, "-" for a separator and a submenu as its title with its entries in brackets.
QString describe(const QMenu* menu)
{
    // Submenus are described by recursion, giving for example "Mode[Progressive,Regressive*]".
    // Whether the submenu itself is disabled is not written, only the state of its entries.
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Separators and submenus are actions too, so they are sorted out before the plain
        // entries. An entry can carry both marks, as in "Quick Info* off".
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->text() + QLatin1Char('[') + describe(action->menu()) + QLatin1Char(']');
        else
            entries << action->text() + (action->isChecked() ? QStringLiteral("*") : QString())
                    + (action->isEnabled() ? QString() : QStringLiteral(" off"));
    }
    return entries.join(QLatin1Char(','));
}

} // namespace

class TestAEGraphMenus : public QObject
{
    Q_OBJECT

private slots:
    void monitoringMenu_data();
    void monitoringMenu();
    void viewMenu_data();
    void viewMenu();
    void contextMenu_data();
    void contextMenu();
};

void TestAEGraphMenus::monitoringMenu_data()
{
    QTest::addColumn<State>("state");
    // The level travels as an int and is cast back in the test, so the enum needs no metatype
    // declaration.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("expected");
    const QString none;
    QTest::newRow("stand-by") << State::StandBy << int(Level::OPERATOR) << false
                              << QStringList{"playAction", "viewAction", "setupAction", none, none, none};
    // An observer may look but not act: the view key stays on while play and setup go off.
    QTest::newRow("stand-by, observer") << State::StandBy << int(Level::OBSERVER) << false
                                        << QStringList{"playAction off", "viewAction", "setupAction off", none,
                                                       none, none};
    // The lock goes further than missing rights and takes the view key as well.
    QTest::newRow("stand-by, locked") << State::StandBy << int(Level::OPERATOR) << true
                                      << QStringList{"playAction off", "viewAction off", "setupAction off", none,
                                                     none, none};
    // Stop takes the place of play on the first key, and setup is off while recording, even for an
    // operator.
    QTest::newRow("recording") << State::Recording << int(Level::OPERATOR) << false
                               << QStringList{"stopAction", "viewAction", "setupAction off", none, none, none};
    QTest::newRow("recording, observer") << State::Recording << int(Level::OBSERVER) << false
                                         << QStringList{"stopAction off", "viewAction", "setupAction off", none,
                                                        none, none};
    // Here the keys are cleared, not shown as disabled.
    QTest::newRow("not possible") << State::NotPossible << int(Level::OPERATOR) << false
                                  << QStringList{none, none, none, none, none, none};
    QTest::newRow("setup state") << State::SetupState << int(Level::OPERATOR) << false
                                 << QStringList{"playAction off", "viewAction off", "setupAction", none, none, none};
    // State and rights add up: the setup state leaves only the setup key on, and the observer
    // loses that one too.
    QTest::newRow("setup state, observer") << State::SetupState << int(Level::OBSERVER) << false
                                           << QStringList{"playAction off", "viewAction off", "setupAction off",
                                                          none, none, none};
}

void TestAEGraphMenus::monitoringMenu()
{
    QFETCH(State, state);
    QFETCH(int, level);
    QFETCH(bool, locked);
    QFETCH(QStringList, expected);
    AEGraphPage page;
    page.view->setButtonBarMenu(&page.f.bar);
    reach(page, state);
    // Level and lock follow reach(), so the recording of the observer row is already running when
    // the lower rights apply.
    page.f.fake.setAccessLevel(Level(level));
    page.device->lockHMI(locked);
    rebuildKeys(page);
    QCOMPARE(keys(page.f.bar), expected);
}

void TestAEGraphMenus::viewMenu_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("locked");
    // Where the scroll bar stands: -1 at the minimum, 1 at the maximum, 0 no scrolling.
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    // The form key() gives a plain key: arrow, then action number. Rows add " off" where the key
    // is expected to be disabled.
    const QString left = QStringLiteral("%1 25").arg(QChar(0x25C4));
    const QString right = QStringLiteral("%1 26").arg(QChar(0x25BA));
    // Without a recording there is no range to scroll, so both arrows are off while zoom and grid
    // stay usable.
    QTest::newRow("stand-by, nothing to scroll")
        << State::StandBy << false << 0
        << QStringList{"zoomInAction", "zoomOutAction", left + " off", right + " off", "gridToggleAction",
                       "backAction"};
    QTest::newRow("stopped, at the start")
        << State::Stopped << false << -1
        << QStringList{"zoomInAction", "zoomOutAction", left + " off", right, "gridToggleAction", "backAction"};
    QTest::newRow("stopped, at the end")
        << State::Stopped << false << 1
        << QStringList{"zoomInAction", "zoomOutAction", left, right + " off", "gridToggleAction", "backAction"};
    // The lock also disables the back key, so the view menu cannot be left by its key either.
    QTest::newRow("locked") << State::StandBy << true << 0
                            << QStringList{"zoomInAction off", "zoomOutAction off", left + " off", right + " off",
                                           "gridToggleAction off", "backAction off"};
    QTest::newRow("not possible") << State::NotPossible << false << 0
                                  << QStringList{"", "", "", "", "", ""};
}

void TestAEGraphMenus::viewMenu()
{
    QFETCH(State, state);
    QFETCH(bool, locked);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    AEGraphPage page;
    // The scroll keys follow the scroll box, which only slides while it is shown.
    page.view->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.view->window()));
    page.view->setButtonBarMenu(&page.f.bar);
    page.holdStatus(true);
    // The view menu is entered while monitoring is possible and before reach(). The "not possible"
    // row therefore covers a status that is withdrawn while this menu is open.
    QMetaObject::invokeMethod(page.view, "enterViewMenu");
    reach(page, state);
    auto* box = page.view->findChild<tovren::Quorvel::controls::HorizontalScrollBox*>();
    if (position != 0) {
        // Without a range to slide, minimum and maximum would coincide and the position would
        // prove nothing.
        QVERIFY(box->isSlidable());
        box->setValue(position < 0 ? box->minimum() : box->maximum());
    }
    page.device->lockHMI(locked);
    rebuildKeys(page);
    QCOMPARE(keys(page.f.bar), expected);
    if (state == State::Stopped) {
        // A held scroll key steps the bar; its release evaluates both keys again.
        const int before = box->value();
        // Keys count from 0, so 2 scrolls left and 3 right. At the minimum only the right key can
        // move the box, at the maximum only the left one.
        page.f.bar.press(position < 0 ? 3 : 2);
        page.f.bar.release(position < 0 ? 3 : 2);
        QVERIFY(box->value() != before);
        // No rebuildKeys() here: the release itself has to update the bar. One step away from
        // either end leaves room on both sides, so both keys must be on.
        QVERIFY(!page.f.bar.button(2).disabled);
        QVERIFY(!page.f.bar.button(3).disabled);
    }
}

void TestAEGraphMenus::contextMenu_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<QString>("expected");
    // %1 follows the grid entry, which is off while recording; %2 follows Quick Info, which is on
    // only in the stopped row. The leading comma lets the text be appended to the export entry.
    const QString options = QStringLiteral(
        ",-,Show Grid*%1,-,Mode[Progressive,Regressive*],-,Signal Display[Original*,-,Median,MinMax],-,"
        "Info[Header*,Footer*,-,Time T\u2080*,Time T\u2081\u2080*,-,Quick Info*%2]");
    // Restart is off in stand-by and on once there has been a recording, running or stopped.
    const QString service = QStringLiteral(",-,SERVICE[Network Monitoring,-,Use Collector Thread*,Use Queued Data,-,"
                                           "Restart%1]");
    QTest::newRow("operator: export only") << State::StandBy << int(Level::OPERATOR) << true << "Export Data off";
    QTest::newRow("observer: no menu") << State::StandBy << int(Level::OBSERVER) << true << "";
    QTest::newRow("keyboard: no menu") << State::StandBy << int(Level::DEVELOPER) << false << "";
    QTest::newRow("developer, stand-by")
        << State::StandBy << int(Level::DEVELOPER) << true
        << "Export Data off" + options.arg("", " off") + service.arg(" off");
    QTest::newRow("developer, recording")
        << State::Recording << int(Level::DEVELOPER) << true
        << "Export Data off" + options.arg(" off", " off") + service.arg("");
    // The one row in which Export Data is enabled: it takes a recording that has been stopped.
    QTest::newRow("developer, stopped")
        << State::Stopped << int(Level::DEVELOPER) << true << "Export Data" + options.arg("", "") + service.arg("");
    // Even a developer is left with the export entry alone when monitoring is not possible.
    QTest::newRow("developer, not possible") << State::NotPossible << int(Level::DEVELOPER) << true
                                             << "Export Data off";
}

void TestAEGraphMenus::contextMenu()
{
    QFETCH(State, state);
    QFETCH(int, level);
    QFETCH(bool, mouse);
    QFETCH(QString, expected);
    // The level is given at construction, so here the state is reached with the row's own rights,
    // unlike in monitoringMenu().
    AEGraphPage page{Level(level)};
    reach(page, state);
    QString shown;
    // Has to be set up before the signal is emitted, since the menu's loop keeps the emit from
    // returning until the menu closes. If no menu appears, the probe gives up silently and shown
    // stays as it is.
    whenReady(
        page.view, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
        [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Read while the menu is still open; closing it ends its loop and lets the test go on.
            shown = describe(menu);
            menu->close();
        },
        [] {}, 200);
    QContextMenuEvent event(mouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, QPoint(20, 20),
                            page.view->mapToGlobal(QPoint(20, 20)));
    // The signal is emitted directly instead of sending the event to the widget, so the test
    // covers what the view does with the request, not how the widget receives it.
    emit page.view->graphWidget()->contextMenuEventReceived(&event);
    QCOMPARE(shown, expected);
    // Let the probe's passes run out, so that it cannot act in the next row.
    for (int pass = 0; pass < 300; ++pass)
        QCoreApplication::processEvents();
}

// The menus and windows need the application object this macro creates. The moc output follows
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestAEGraphMenus)
#include "tst_AEGraphMenus.moc"
