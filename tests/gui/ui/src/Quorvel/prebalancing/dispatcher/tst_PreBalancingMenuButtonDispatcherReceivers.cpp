/*
 * Drives a real key dispatcher by hand and checks which receiver is in front of it: the base
 * receiver, a focused item editor or the open list of a picker. Each test builds its Dispatch
 * first and never hands it to the widgets, so they have to find the live dispatcher themselves.
 * Keys go in through Dispatch::press; what they did is read from the picker's index, the base
 * receiver's count and the recorded changes of the receiver in front.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestViews.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

using common_messages::ReflectableEnumSequence;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::ItemPickerPopUpWidget;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface;
using tovren::Quorvel::general::GeneralUiEnumItemDelegateItemPicker;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::TestViews;

using MenuAction = CMenuActions::MenuAction;

namespace {

// The step's own receiver: takes the base level and counts the presses that reach it.
class BaseReceiver : public QObject, public GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    // Releases count as well, because onPressed ignores its bool; a value of 0 therefore means
    // that neither half of a key stroke got here.
    int presses = 0;

    // The signals arrive as text, so the string form of connect is needed. It compares signatures
    // as text, which is why the slots spell out the full namespace of MenuAction both here and in
    // their declarations; the file's short alias would not match.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override
    {
        return connect(sender, pressedSignal, this, SLOT(onPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)))
            && connect(sender, disabledSignal, this,
                       SLOT(onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }
    // The null signal and null slot remove whatever connections lead from this sender to this
    // receiver in one call.
    bool disconnectMenuButtonDispatch(QObject* sender) override { return disconnect(sender, nullptr, this, nullptr); }
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_MONITOR; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

public slots:
    void onPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction) { ++presses; }
    // Leaves both flags as the asker set them.
    void onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&) {}
};

// The dispatcher with its base receiver, reporting every change of the receiver in front by its
// object.
struct Dispatch
{
    // Installing the base receiver may itself be reported, so both lists are cleared afterwards. A
    // test starts with the base receiver in front and empty records.
    Dispatch()
    {
        QObject::connect(&dispatcher, &PreBalancingMenuButtonDispatcher::dispatcheeChanged, &dispatcher,
                         [this](GeneralMenuButtonDispatchReceiverInterface* receiver) {
                             // A change to no receiver is kept as a null object with kind -1, so
                             // the two lists stay equally long and their entries belong together
                             // by index.
                             changes << (receiver ? receiver->dispatchReceiver() : nullptr);
                             types << (receiver ? receiver->dispatchReceiverType() : -1);
                         });
        dispatcher.setBaseDispatchee(&base);
        changes.clear();
        types.clear();
    }

    // Takes the action first, while the dispatcher takes the up or down state first.
    void press(MenuAction action, bool down) { dispatcher.menuButtonPress(down, action); }

    // Declared first: the end of the base receiver is still reported.
    QList<QObject*> changes;
    QList<int> types;
    // Members end in reverse order: the base receiver goes first, while the dispatcher and the
    // lists its lambda writes to are still there.
    PreBalancingMenuButtonDispatcher dispatcher;
    BaseReceiver base;
};

} // namespace

// The item editors of the parameter trees and the open list of a picker reach the real dispatcher
// through its interface: they come to the front while they have the keys and give them back.
class TestPreBalancingMenuButtonDispatcherReceivers : public QObject
{
    Q_OBJECT

private slots:
    void focusedEditorTakesTheKeys();
    void openListTakesTheKeys();
};

void TestPreBalancingMenuButtonDispatcherReceivers::focusedEditorTakesTheKeys()
{
    // Declared before the window so that the widgets end first and still find a dispatcher when
    // they do.
    Dispatch d;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picker = new GeneralUiEnumItemDelegateItemPicker(&window);
    auto* elsewhere = new QLineEdit(&window);
    layout->addWidget(picker);
    layout->addWidget(elsewhere);
    ReflectableEnumSequence sequence;
    for (int value : {10, 20, 30})
        sequence.insert(QStringLiteral("key%1").arg(value), value);
    picker->setEnumData(sequence, QStringList(), QVariantList(), QStringList());
    picker->setCurrentIndex(0);
    window.show();
    window.activateWindow();
    // Qt gives a widget the keyboard focus only in the active window; without this wait the
    // setFocus below might bring no focus event and no registration.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    picker->setFocus(Qt::OtherFocusReason);
    QCOMPARE(d.changes, QList<QObject*>{picker});
    QCOMPARE(d.types, QList<int>{GeneralMenuButtonDispatchReceiverInterface::RECEIVER_PICKER});
    QSignalSpy moved(picker, &GeneralUiEnumItemDelegateItemPicker::moveFocusOff);
    // While registered as a picker the editor answers Down by asking to move the focus off, not by
    // changing its value.
    d.press(CMenuActions::eMenuDown, true);
    QCOMPARE(moved.count(), 1);
    // Starts as true so that the check below proves the editor wrote false, and not just that
    // nobody touched the flag.
    bool disabled = true;
    QVERIFY(d.dispatcher.isMenuActionDisabled(CMenuActions::eMenuInc, disabled));
    QVERIFY(!disabled);

    // Stepping: the editor registers again, and the dispatcher reports the spin-box kind.
    d.changes.clear();
    d.types.clear();
    d.press(CMenuActions::eMenuDec, false);
    // Registering again shows as two changes: the base receiver comes to the front for a moment,
    // then the picker returns with its new kind.
    QCOMPARE(d.changes, (QList<QObject*>{&d.base, picker}));
    QCOMPARE(d.types.last(), int(GeneralMenuButtonDispatchReceiverInterface::RECEIVER_SPIN_BOX));
    d.press(CMenuActions::eMenuInc, true);
    // Inc now steps the value, from index 0 to 1.
    QCOMPARE(picker->currentIndex(), 1);

    // The focus leaves: the keys go back to the base receiver.
    d.changes.clear();
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCOMPARE(d.changes, QList<QObject*>{&d.base});
    d.press(CMenuActions::eMenuInc, true);
    QCOMPARE(picker->currentIndex(), 1);
    // The count covers the whole test: of all the keys sent, only the last one, after the focus
    // had left, reached the base receiver.
    QCOMPARE(d.base.presses, 1);
}

void TestPreBalancingMenuButtonDispatcherReceivers::openListTakesTheKeys()
{
    Dispatch d;
    QWidget window;
    PageFixture f(RightsManager::OPERATOR, PageFixture::Host::InFrame);
    f.frame->setParent(&window);
    window.resize(800, 600);
    f.frame->setGeometry(0, 0, 800, 600);
    f.start();
    auto* owner = static_cast<MenuTestView*>(f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW)));
    owner->setGeometry(10, 10, 200, 100);
    f.page->selectFirstSuitableWidget();
    QPointer<PopUpItemPicker> picker = new PopUpItemPicker(owner);
    for (int row = 0; row < 3; ++row)
        picker->insertItem(row, QIcon(), QStringLiteral("row %1").arg(row), row);
    picker->setCurrentIndex(0);
    window.show();
    // Taken before the list opens, so that calls made while the page was set up do not count.
    const int barCallsBefore = f.bar.calls().size();

    picker->showPopup();
    // Lets events posted by the opening run before the list and the recorded changes are looked
    // at.
    QCoreApplication::processEvents();
    ItemPickerPopUpWidget* popup = picker->popupWidget();
    QVERIFY(popup);
    QCOMPARE(d.changes, QList<QObject*>{popup});
    QCOMPARE(d.types, QList<int>{GeneralMenuButtonDispatchReceiverInterface::RECEIVER_POPUP_LIST});
    // With the dispatcher the list takes its keys there and leaves the page's bar alone.
    QCOMPARE(f.bar.calls().size(), barCallsBefore);
    bool disabled = true;
    QVERIFY(d.dispatcher.isMenuActionDisabled(CMenuActions::eMenuOK, disabled));
    QVERIFY(!disabled);

    // Down moves from row 0 to row 1 and OK takes that row, which gives index 1 below. Each press
    // has its release, as with a real key.
    d.press(CMenuActions::eMenuDown, true);
    d.press(CMenuActions::eMenuDown, false);
    d.press(CMenuActions::eMenuOK, true);
    d.press(CMenuActions::eMenuOK, false);
    QCoreApplication::processEvents();
    QCOMPARE(picker->currentIndex(), 1);
    QVERIFY(!picker->isOpen());
    // The record was not cleared since the start: one change for the opening, one for the closing,
    // and none in between.
    QCOMPARE(d.changes, (QList<QObject*>{popup, &d.base}));
    QCOMPARE(d.base.presses, 0);
    // With the list closed the same key goes to the base receiver again.
    d.press(CMenuActions::eMenuDown, true);
    QCOMPARE(d.base.presses, 1);
}

// The macro supplies main with a QApplication, which the widgets need. The moc include after it is
// required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestPreBalancingMenuButtonDispatcherReceivers)
#include "tst_PreBalancingMenuButtonDispatcherReceivers.moc"
