/*
 * Checks how MenuStateViewHandshake joins two objects by the SIGNAL and SLOT strings it is given,
 * with signals running both from the view to the owner and back. Owner and ItemView are small
 * widgets that note what reaches them in plain fields, so a test emits on one side and reads the
 * other. registerOwner and registerView hand over the member strings, and setConnected(true) then
 * makes the connections, for which both sides must be present. The cases go on to a missing side,
 * a bad member name, a changed view, a mere trial, a disconnect and a destroyed view.
 */
#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <QtTest>

#include <memory>

using tovren::Quorvel::core::MenuStateViewHandshake;
using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::Quorvel::general::GeneralItemViewOwnerInterface;

// In the library's namespace, so the handshake's type is spelled as the library's owners spell it.
namespace tovren::Quorvel::testing {

// The owner side as the settings views implement it.
class Owner : public QWidget, public GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    const QWidget* ownerWidget() const override { return this; }
    bool isActive() const override { return true; }
    bool isEdible() const override { return true; }
    bool isSwitchable() const override { return true; }
    bool isBlocked() const override { return false; }

    // The tests emit only positive states and rows, so a field that still reads -1 proves that no
    // call came through.
    int editState = -1;
    int selected = -1;
    bool canIncrement = false;
    int handshakesConnected = 0;
    // Holds the pointer passed as the argument, not QObject::sender(), and is only compared, never
    // dereferenced.
    const QObject* lastSender = nullptr;

signals:
    // The receiver answers through the references, so the connection has to be direct: the values
    // must be in place when emit returns, and a queued call cannot carry non-const references.
    void crementableDataRequested(bool& valid, bool& atMin, bool& atMax);
    void currentMenuStateReport();

public slots:
    // The parameter types must match the text in the SLOT strings. A change here still compiles
    // and shows up only as a failed connect at run time.
    void changeMenuEditState(const QObject* sender, int state)
    {
        lastSender = sender;
        editState = state;
    }
    void changeMenuCurrentSelected(const QObject*, int row) { selected = row; }
    void changeMenuCrementableDataSet(bool increment, bool) { canIncrement = increment; }
    // moc records the parameter type as text, so it is spelled with the same core:: prefix as in
    // registerOwner. Counting the calls, instead of setting a flag, makes a repeated notice
    // visible.
    void setHandshakeConnect(core::MenuStateViewHandshake*) { ++handshakesConnected; }
};

// The item-view side as the record trees implement it.
class ItemView : public QWidget, public GeneralItemViewInterface
{
    Q_OBJECT

public:
    void setItemViewOwner(GeneralItemViewOwnerInterface*) override {}
    GeneralItemViewOwnerInterface* itemViewOwner() const override { return nullptr; }
    bool hasInputFocus() const override { return false; }
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_TREE; }

    int reports = 0;

signals:
    void editStateChanged(const QObject* sender, int state);
    void currentSelected(const QObject* sender, int row);
    void crementableDataSet(bool increment, bool decrement);

public slots:
    // The answer true, false, true is the opposite of what the tests put in the variables
    // beforehand (false, true, false), so a flag that was not written is noticed.
    void requestCrementableData(bool& valid, bool& atMin, bool& atMax)
    {
        valid = true;
        atMin = false;
        atMax = true;
    }
    void reportCurrentMenuState() { ++reports; }
};

// Passes three signals and then two slots, in the order that matches the owner's members in
// registerOwner. The macros only turn their argument into text, so the compiler does not catch a
// misspelt member.
void registerView(MenuStateViewHandshake& handshake, ItemView* view)
{
    handshake.setViewSide(view, SIGNAL(editStateChanged(const QObject*, int)),
                          SIGNAL(currentSelected(const QObject*, int)), SIGNAL(crementableDataSet(bool, bool)),
                          SLOT(requestCrementableData(bool&, bool&, bool&)), SLOT(reportCurrentMenuState()));
}

// The first three members receive the view's three signals, and the next two are signals that the
// view's slots answer. The last has no partner on the view: it is the slot by which the owner is
// told of the handshake.
void registerOwner(MenuStateViewHandshake& handshake, Owner* owner,
                   const char* editStateMember = SLOT(changeMenuEditState(const QObject*, int)))
{
    handshake.setMenuSide(owner, editStateMember, SLOT(changeMenuCurrentSelected(const QObject*, int)),
                          SLOT(changeMenuCrementableDataSet(bool, bool)),
                          SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                          SLOT(setHandshakeConnect(core::MenuStateViewHandshake*)));
}

} // namespace tovren::Quorvel::testing

using namespace tovren::Quorvel::testing;

class TestMenuStateViewHandshake : public QObject
{
    Q_OBJECT

private slots:
    void oneSideOnlyDoesNothing();
    void connectedPairsFlow();
    void badMemberLeavesNothingConnected();
    void changingViewSideMovesConnections();
    void isConnectableIsATrialOnly();
    // Within this class the name hides QObject::disconnect, so a call to the base function would
    // have to be qualified.
    void disconnect();
    void deadViewCountsAsMissing();
    void defaultStyleWidget();
};

// With no view registered, a request to connect is dropped: the property stays false and
// connectedSet is not emitted.
void TestMenuStateViewHandshake::oneSideOnlyDoesNothing()
{
    Owner owner;
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    QSignalSpy connectedSet(&handshake, &MenuStateViewHandshake::connectedSet);

    handshake.setConnected(true);
    QVERIFY(!handshake.property("connected").toBool());
    QVERIFY(!handshake.isConnectable());
    QCOMPARE(connectedSet.count(), 0);
}

void TestMenuStateViewHandshake::connectedPairsFlow()
{
    Owner owner;
    ItemView view;
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    registerView(handshake, &view);
    QSignalSpy connectedSet(&handshake, &MenuStateViewHandshake::connectedSet);

    // setProperty returns true only for a declared, writable property, so this also checks the way
    // in through the meta-object.
    QVERIFY(handshake.setProperty("connected", true));
    QVERIFY(handshake.isConnected());
    QCOMPARE(connectedSet.count(), 1);
    // The owner's setHandshakeConnect slot has run exactly once for the new connection.
    QCOMPARE(owner.handshakesConnected, 1);

    emit view.editStateChanged(&view, 3);
    QCOMPARE(owner.editState, 3);
    QCOMPARE(owner.lastSender, &view);
    emit view.currentSelected(&view, 5);
    QCOMPARE(owner.selected, 5);
    emit view.crementableDataSet(true, false);
    QVERIFY(owner.canIncrement);

    // Answered at once into the owner's variables.
    bool valid = false;
    // The three variables start out opposite to ItemView's fixed answer, so the checks below
    // cannot pass on leftover values.
    bool atMin = true;
    bool atMax = false;
    emit owner.crementableDataRequested(valid, atMin, atMax);
    QVERIFY(valid);
    QVERIFY(!atMin);
    QVERIFY(atMax);

    // Answered after the current event.
    emit owner.currentMenuStateReport();
    // The report is queued: the count is still 0 right after emit and reaches 1 once QTRY_COMPARE
    // lets the event loop run. A direct connection would fail this first comparison.
    QCOMPARE(view.reports, 0);
    QTRY_COMPARE(view.reports, 1);

    // Connecting again changes nothing.
    handshake.setConnected(true);
    QCOMPARE(connectedSet.count(), 1);
    emit view.editStateChanged(&view, 4);
    QCOMPARE(owner.editState, 4);
}

// Connecting is all or nothing. The first pair could be joined, but the second cannot, so the
// first must not survive either: the emitted 7 never reaches the owner and editState stays -1.
void TestMenuStateViewHandshake::badMemberLeavesNothingConnected()
{
    Owner owner;
    ItemView view;
    MenuStateViewHandshake handshake(&owner);
    registerView(handshake, &view);
    // The first pair is good, the second names a slot the owner does not have.
    handshake.setMenuSide(&owner, SLOT(changeMenuEditState(const QObject*, int)), SLOT(noSuchSlot(const QObject*, int)),
                          SLOT(changeMenuCrementableDataSet(bool, bool)),
                          SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                          nullptr);
    QSignalSpy connectedSet(&handshake, &MenuStateViewHandshake::connectedSet);

    // Has to come before the connect attempt, as it announces the warning to expect. The test also
    // fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QObject::connect: No such slot .*noSuchSlot.*"));
    handshake.setConnected(true);
    // connectedSet is emitted even though the attempt failed, so a listener has to ask
    // isConnected() for the outcome.
    QCOMPARE(connectedSet.count(), 1);
    QVERIFY(!handshake.isConnected());

    emit view.editStateChanged(&view, 7);
    QCOMPARE(owner.editState, -1);
}

void TestMenuStateViewHandshake::changingViewSideMovesConnections()
{
    Owner owner;
    ItemView first;
    ItemView second;
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    registerView(handshake, &first);
    handshake.setConnected(true);
    QVERIFY(handshake.isConnected());
    // Created after the first connect, so the count below covers the change of view alone.
    QSignalSpy connectedSet(&handshake, &MenuStateViewHandshake::connectedSet);

    registerView(handshake, &second);
    QVERIFY(handshake.isConnected());
    // The view pointer and its five member strings make the six, so a single setViewSide on a
    // connected handshake reaches listeners several times.
    QCOMPARE(connectedSet.count(), 6); // one per stored field

    emit first.editStateChanged(&first, 1);
    // The old view is still alive and emits, yet the owner keeps -1, which shows that its
    // connections were really removed and not just added to.
    QCOMPARE(owner.editState, -1);
    emit second.editStateChanged(&second, 2);
    QCOMPARE(owner.editState, 2);
    QCOMPARE(owner.lastSender, &second);

    bool valid = false;
    bool atMin = true;
    bool atMax = false;
    emit owner.crementableDataRequested(valid, atMin, atMax);
    QVERIFY(valid);
}

// isConnectable answers true for a good pair but must leave no trace: no connection stays behind,
// and the owner's setHandshakeConnect slot is not called.
void TestMenuStateViewHandshake::isConnectableIsATrialOnly()
{
    Owner owner;
    ItemView view;
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    registerView(handshake, &view);

    QVERIFY(handshake.isConnectable());
    QVERIFY(!handshake.isConnected());
    emit view.editStateChanged(&view, 9);
    QCOMPARE(owner.editState, -1);
    QCOMPARE(owner.handshakesConnected, 0);
}

void TestMenuStateViewHandshake::disconnect()
{
    Owner owner;
    ItemView view;
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    registerView(handshake, &view);
    QSignalSpy connectedSet(&handshake, &MenuStateViewHandshake::connectedSet);

    // Disconnecting a handshake that was never connected is no change and so emits nothing.
    handshake.setConnected(false);
    QVERIFY(!handshake.isConnected());
    QCOMPARE(connectedSet.count(), 0);

    handshake.setConnected(true);
    handshake.setConnected(false);
    QVERIFY(!handshake.isConnected());
    emit view.editStateChanged(&view, 8);
    QCOMPARE(owner.editState, -1);
    emit owner.currentMenuStateReport();
    // The report would arrive by the event loop, so events must be processed before checking.
    // Otherwise the count would be 0 even with the connection still in place.
    QCoreApplication::processEvents();
    QCOMPARE(view.reports, 0);
}

void TestMenuStateViewHandshake::deadViewCountsAsMissing()
{
    Owner owner;
    // Held by pointer so that the view can be destroyed while the handshake and the owner live on.
    auto view = std::make_unique<ItemView>();
    MenuStateViewHandshake handshake(&owner);
    registerOwner(handshake, &owner);
    registerView(handshake, view.get());
    handshake.setConnected(true);
    QCOMPARE(owner.handshakesConnected, 1);
    view.reset();

    // Nobody told the handshake to disconnect; the view's destruction alone makes it report
    // unconnected and return a null view side.
    QVERIFY(!handshake.isConnected());
    QCOMPARE(handshake.viewSide(), nullptr);
    // Both requests must be harmless without a view, and the second must not bring the old
    // connection back to life.
    handshake.setConnected(false);
    handshake.setConnected(true);
    QVERIFY(!handshake.isConnectable());

    ItemView replacement;
    registerView(handshake, &replacement);
    handshake.setConnected(true);
    QVERIFY(handshake.isConnected());
    emit replacement.editStateChanged(&replacement, 6);
    QCOMPARE(owner.editState, 6);
    // Told once for the new connection, not once more for a pair left over from the dead view.
    QCOMPARE(owner.handshakesConnected, 2);
}

// Owner does not override styleWidget, updateMutex or ownerExtension, so these are the interface's
// own defaults. styleWidget returns the option's widget, or null when the option cannot supply
// one.
void TestMenuStateViewHandshake::defaultStyleWidget()
{
    Owner owner;
    QWidget paintingView;
    QStyleOptionViewItem option;
    option.widget = &paintingView;
    QCOMPARE(owner.styleWidget(&option, GeneralItemViewInterface::ITEM_VIEW_TREE,
                               GeneralItemViewInterface::ITEM_STATE_NORMAL),
             &paintingView);
    QCOMPARE(owner.styleWidget(nullptr, GeneralItemViewInterface::ITEM_VIEW_TREE,
                               GeneralItemViewInterface::ITEM_STATE_GRAYED),
             nullptr);
    // The cast only changes the pointer's type; the object is still a plain QStyleOption. The null
    // result shows that the option's recorded type is checked before its item-view part is used.
    QStyleOption plain;
    QCOMPARE(owner.styleWidget(static_cast<QStyleOptionViewItem*>(&plain), GeneralItemViewInterface::ITEM_VIEW_TREE,
                               GeneralItemViewInterface::ITEM_STATE_MARKED),
             nullptr);
    QStyleOptionViewItem oldOption;
    oldOption.widget = &paintingView;
    // The widget is set, but the option claims an older version than its class has, and it is
    // refused for that, just as qstyleoption_cast would do.
    oldOption.version = 2;
    QCOMPARE(owner.styleWidget(&oldOption, GeneralItemViewInterface::ITEM_VIEW_TREE,
                               GeneralItemViewInterface::ITEM_STATE_NORMAL),
             nullptr);
    QCOMPARE(owner.updateMutex(), nullptr);
    QCOMPARE(owner.ownerExtension(), nullptr);
}

QUORVEL_TEST_MAIN(TestMenuStateViewHandshake)
#include "tst_menustateviewhandshake.moc"
