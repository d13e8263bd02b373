/*
 * Drives the enum picker through soft keys in a real, active window and watches its signals, its
 * current row and the calls it makes on a recording dispatcher. Keys travel from PickerWindow::run
 * through the dispatcher to the picker, which registers there on gaining the focus, so a test
 * calls focusPicker before run. Up and down ask to move off, a released increment opens the list,
 * and a released decrement switches to stepping, where presses of increment and decrement move by
 * row. The receiver type follows that mode: 3 outside stepping, 1 within it.
 */
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingMenuButtonDispatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using common_messages::ReflectableEnumSequence;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::general::GeneralUiEnumItemDelegateItemPicker;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::LogCapture;
using tovren::test::RecordingMenuButtonDispatcher;

namespace {

// One soft key pressed (down) or released.
struct Key
{
    CMenuActions::MenuAction action;
    bool down;
};
using Keys = QList<Key>;

const Key upPress{CMenuActions::eMenuUp, true};
const Key upRelease{CMenuActions::eMenuUp, false};
const Key downPress{CMenuActions::eMenuDown, true};
const Key incPress{CMenuActions::eMenuInc, true};
const Key incRelease{CMenuActions::eMenuInc, false};
const Key decPress{CMenuActions::eMenuDec, true};
const Key decRelease{CMenuActions::eMenuDec, false};

// A shown, active window with the picker and a line edit to move the focus to, and the recording
// dispatcher installed while it lives.
struct PickerWindow
{
    // The rows take the order of values, and the dispatcher, where wanted, exists before the
    // picker is created. With withDispatcher false the pointer stays null, and run must then not
    // be called.
    explicit PickerWindow(const QList<int>& values, bool withDispatcher = true)
    {
        if (withDispatcher)
            dispatcher = std::make_unique<RecordingMenuButtonDispatcher>();
        auto* layout = new QVBoxLayout(&window);
        picker = new GeneralUiEnumItemDelegateItemPicker(&window);
        elsewhere = new QLineEdit(&window);
        layout->addWidget(picker);
        layout->addWidget(elsewhere);
        ReflectableEnumSequence sequence;
        for (int value : values)
            sequence.insert(QStringLiteral("key%1").arg(value), value);
        picker->setEnumData(sequence, QStringList(), QVariantList(), QStringList());
        window.show();
        window.activateWindow();
    }

    // Keyboard focus needs an active window; before activation QApplication::focusWidget() would
    // not be the picker. A false result means that the window did not become active in time or
    // that the picker did not get the focus.
    bool focusPicker()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        picker->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == picker;
    }

    void run(const Keys& keys)
    {
        for (const Key& key : keys)
            dispatcher->press(key.action, key.down);
    }

    // Members are destroyed in reverse order, so window goes first and deletes picker and
    // elsewhere, its children, while the dispatcher is still there for a picker that unregisters.
    // Keep dispatcher above window.
    std::unique_ptr<RecordingMenuButtonDispatcher> dispatcher;
    QWidget window;
    GeneralUiEnumItemDelegateItemPicker* picker = nullptr;
    QLineEdit* elsewhere = nullptr;
};

// The editor level's changes as "picker <type>" or "none", with "(dropped)" for a receiver not kept.
QStringList callsOf(const RecordingMenuButtonDispatcher& dispatcher)
{
    QStringList calls;
    for (const RecordingMenuButtonDispatcher::EditorCall& call : dispatcher.editorCalls()) {
        QString text = call.receiver ? QStringLiteral("picker %1").arg(call.type) : QStringLiteral("none");
        if (call.receiver && !call.kept)
            text += QStringLiteral(" (dropped)");
        calls << text;
    }
    return calls;
}

} // namespace

// Lets addColumn and QFETCH carry the type in a QVariant. The macro specialises a Qt template, so
// it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(CMenuActions::MenuAction)

// The pre-balancing enum picker: its soft keys, its registration with the dispatcher while it has
// the focus, its stepping by row and the keys it reports disabled.
class TestGeneralUiEnumItemDelegateItemPicker : public QObject
{
    Q_OBJECT

private slots:
    void softKeys_data();
    void softKeys();
    void steppingMovesByRow_data();
    void steppingMovesByRow();
    void disabledSoftKeys_data();
    void disabledSoftKeys();
    void focusRegistersWithTheDispatcher();
    void withoutDispatcherNothingRegisters();
    void dispatchConnections();
    void focusOutlineWithoutFrame_data();
    void focusOutlineWithoutFrame();
};

void TestGeneralUiEnumItemDelegateItemPicker::softKeys_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("notSwitchable");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QList<bool>>("moveOffs");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("stepping");

    const QList<int> three{0, 1, 2};
    // The trailing release must add no third entry: moving off happens on the press, while opening
    // the list and entering stepping wait for a release.
    QTest::newRow("up and down presses ask to move off")
        << three << false << Keys{upPress, downPress, upRelease} << QList<bool>{false, true} << 0 << 1 << false;
    QTest::newRow("increment released opens the list")
        << three << false << Keys{incPress, incRelease} << QList<bool>() << 1 << 1 << false;
    QTest::newRow("decrement released starts stepping")
        << three << false << Keys{decPress, decRelease} << QList<bool>() << 0 << 1 << true;
    // decRelease alone is enough to start stepping. The press then moves from row 1 to row 2, and
    // the release after it, which would open the list outside stepping, does nothing.
    QTest::newRow("stepping: increment steps, its release opens nothing")
        << three << false << Keys{decRelease, incPress, incRelease} << QList<bool>() << 0 << 2 << true;
    QTest::newRow("stepping: up and down still move off")
        << three << false << Keys{decRelease, downPress} << QList<bool>{true} << 0 << 1 << true;
    // With switching ruled out, decRelease leaves the mode alone, so the decrement and increment
    // presses keep row 1 and the final incRelease opens the list once.
    QTest::newRow("not switchable: no stepping, the list still opens")
        << three << true << Keys{upPress, decRelease, decPress, incPress, incRelease} << QList<bool>{false} << 1 << 1
        << false;
    QTest::newRow("a single row does not step")
        << QList<int>{5} << false << Keys{decRelease, incPress, decPress} << QList<bool>() << 0 << 0 << true;
}

void TestGeneralUiEnumItemDelegateItemPicker::softKeys()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, notSwitchable);
    QFETCH(Keys, keys);
    QFETCH(QList<bool>, moveOffs);
    QFETCH(int, opened);
    QFETCH(int, row);
    QFETCH(bool, stepping);

    PickerWindow w(values);
    // Starting on the middle one of three rows lets a step in either direction show as a change
    // without wrapping.
    w.picker->setCurrentIndex(values.size() > 1 ? 1 : 0);
    w.picker->setNotSwitchable(notSwitchable);
    QVERIFY(w.focusPicker());
    QSignalSpy moved(w.picker, &GeneralUiEnumItemDelegateItemPicker::moveFocusOff);
    QSignalSpy opening(w.picker, &PopUpItemPicker::popupOpened);
    // The list needs a page, which this window is not: its failure to open is logged.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    w.run(keys);

    QList<bool> asked;
    for (const QList<QVariant>& arguments : moved)
        asked << arguments.at(0).toBool();
    QCOMPARE(asked, moveOffs);
    QCOMPARE(opening.count(), opened);
    QCOMPARE(w.picker->currentIndex(), row);
    QCOMPARE(w.picker->isSteppingMode(), stepping);
    QCOMPARE(w.picker->dispatchReceiverType(), stepping ? 1 : 3);
}

void TestGeneralUiEnumItemDelegateItemPicker::steppingMovesByRow_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QList<int>>("rows");

    // The third step wraps from the last row to the first, which gives 1, 2, 0.
    QTest::newRow("values are the row numbers")
        << QList<int>{0, 1, 2} << QVariant(0) << Keys{incPress, incPress, incPress} << QList<int>{1, 2, 0};
    QTest::newRow("values are row numbers, back")
        << QList<int>{0, 1, 2} << QVariant(1) << Keys{decPress, decPress} << QList<int>{0, 2};
    QTest::newRow("values far from the row numbers")
        << QList<int>{10, 20, 30} << QVariant(10) << Keys{incPress, incPress, incPress} << QList<int>{1, 2, 0};
    // Value 2 sits in row 0. Back from there wraps to row 2 (value 1), then goes to row 1 (value
    // 0), then forward to row 2 again. A step that mistook value 2 for row 2 would go to row 1
    // first.
    QTest::newRow("values in another order than the rows")
        << QList<int>{2, 0, 1} << QVariant(2) << Keys{decPress, decPress, incPress} << QList<int>{2, 1, 2};
    // 99 matches no value, so there is no row to count from: forward then lands on the first row
    // and back on the last.
    QTest::newRow("no current row, forward") << QList<int>{10, 20} << QVariant(99) << Keys{incPress} << QList<int>{0};
    QTest::newRow("no current row, back") << QList<int>{10, 20} << QVariant(99) << Keys{decPress} << QList<int>{1};
}

void TestGeneralUiEnumItemDelegateItemPicker::steppingMovesByRow()
{
    QFETCH(QList<int>, values);
    QFETCH(QVariant, start);
    QFETCH(Keys, keys);
    QFETCH(QList<int>, rows);

    PickerWindow w(values);
    w.picker->setProperty("userValue", start);
    QVERIFY(w.focusPicker());
    // Stepping is switched on before the spy is set up, so loads holds the steps and nothing
    // earlier, such as the load of start.
    w.run({decRelease});
    QSignalSpy loads(w.picker, &GeneralUiEnumItemDelegateItemPicker::startValueSet);

    w.run(keys);

    // Each step is a value load of the row stepped to.
    QList<int> loaded;
    // The signal's argument is the row, not the value: stepping through 10, 20, 30 from 10 is
    // reported as 1, 2, 0.
    for (const QList<QVariant>& arguments : loads)
        loaded << arguments.at(0).toInt();
    QCOMPARE(loaded, rows);
    QCOMPARE(w.picker->property("userValue"), QVariant(values.at(rows.last())));
}

void TestGeneralUiEnumItemDelegateItemPicker::disabledSoftKeys_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<Keys>("before");
    QTest::addColumn<bool>("notSwitchable");
    QTest::addColumn<CMenuActions::MenuAction>("action");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<int>("warnings");

    QTest::newRow("not stepping, one row") << 1 << Keys() << false << CMenuActions::eMenuInc << false << 0;
    QTest::newRow("stepping, several rows") << 3 << Keys{decRelease} << false << CMenuActions::eMenuDec << false << 0;
    // While stepping, a single row leaves nowhere to step to, so increment and decrement are both
    // disabled; up, which moves off, stays enabled.
    QTest::newRow("stepping, one row: increment") << 1 << Keys{decRelease} << false << CMenuActions::eMenuInc << true
                                                  << 0;
    QTest::newRow("stepping, one row: decrement") << 1 << Keys{decRelease} << false << CMenuActions::eMenuDec << true
                                                  << 0;
    QTest::newRow("stepping, one row: up") << 1 << Keys{decRelease} << false << CMenuActions::eMenuUp << false << 0;
    // Releasing decrement would enter stepping, which not switchable rules out; increment still
    // opens the list and so stays enabled.
    QTest::newRow("not switchable: decrement") << 3 << Keys() << true << CMenuActions::eMenuDec << true << 0;
    QTest::newRow("not switchable: increment") << 1 << Keys() << true << CMenuActions::eMenuInc << false << 0;
    // Not switchable takes precedence over the single row: increment is enabled here, though a
    // switchable picker stepping on one row reports it disabled. Being found in both states at
    // once is logged as one warning.
    QTest::newRow("not switchable found stepping") << 1 << Keys{decRelease} << true << CMenuActions::eMenuInc << false
                                                   << 1;
}

void TestGeneralUiEnumItemDelegateItemPicker::disabledSoftKeys()
{
    QFETCH(int, rowCount);
    QFETCH(Keys, before);
    QFETCH(bool, notSwitchable);
    QFETCH(CMenuActions::MenuAction, action);
    QFETCH(bool, disabled);
    QFETCH(int, warnings);

    QList<int> values;
    for (int value = 0; value < rowCount; ++value)
        values << value;
    PickerWindow w(values);
    QVERIFY(w.focusPicker());
    w.run(before);
    // Set after the keys, unlike in softKeys, so that a picker already stepping can be made not
    // switchable.
    w.picker->setNotSwitchable(notSwitchable);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    bool handled = false;
    // handled tells an answer of "not disabled" from no answer at all, which the rows expecting
    // false could not do by themselves.
    QCOMPARE(w.dispatcher->isDisabled(action, &handled), disabled);
    QVERIFY(handled);
    QCOMPARE(assertions.entries().size(), warnings);
}

void TestGeneralUiEnumItemDelegateItemPicker::focusRegistersWithTheDispatcher()
{
    PickerWindow w({0, 1, 2});
    QSignalSpy focusSet(w.picker, &GeneralUiEnumItemDelegateItemPicker::focusSet);
    QVERIFY(w.focusPicker());
    QCOMPARE(focusSet.count(), 1);
    QCOMPARE(callsOf(*w.dispatcher), QStringList{"picker 3"});
    QCOMPARE(w.dispatcher->editor(), w.picker);

    // Entering the stepping mode registers again, so that the dispatcher sees the spin-box type.
    w.run({decRelease, decRelease});
    // Both releases give an unregistration followed by a new registration, so the second one
    // repeats it although stepping is already on.
    QCOMPARE(callsOf(*w.dispatcher), (QStringList{"picker 3", "none", "picker 1", "none", "picker 1"}));
    QSignalSpy moved(w.picker, &GeneralUiEnumItemDelegateItemPicker::moveFocusOff);
    w.run({upPress});
    QCOMPARE(moved.count(), 1);

    w.dispatcher->clearCalls();
    w.elsewhere->setFocus(Qt::OtherFocusReason);
    QCOMPARE(callsOf(*w.dispatcher), QStringList{"none"});
    QCOMPARE(w.dispatcher->editor(), nullptr);
    QVERIFY(!w.picker->isSteppingMode());
    QCOMPARE(w.picker->dispatchReceiverType(), 3);
    // Emitted directly, past the dispatcher: with the focus gone the signal no longer leads to
    // moveFocusOff, so the count stays at 1.
    emit w.picker->menuButtonUpDown(true);
    QCOMPARE(moved.count(), 1);

    // The focus coming back to a hidden picker registers nothing.
    w.dispatcher->clearCalls();
    w.picker->hide();
    w.picker->setFocus(Qt::OtherFocusReason);
    QCOMPARE(callsOf(*w.dispatcher), QStringList());
}

void TestGeneralUiEnumItemDelegateItemPicker::withoutDispatcherNothingRegisters()
{
    PickerWindow w({0, 1, 2}, false);
    QSignalSpy focusSet(w.picker, &GeneralUiEnumItemDelegateItemPicker::focusSet);
    QVERIFY(w.focusPicker());
    QCOMPARE(focusSet.count(), 1);
    QSignalSpy moved(w.picker, &GeneralUiEnumItemDelegateItemPicker::moveFocusOff);
    emit w.picker->menuButtonUpDown(true);
    QCOMPARE(moved.count(), 0);
    w.elsewhere->setFocus(Qt::OtherFocusReason);
    QVERIFY(QApplication::focusWidget() == w.elsewhere);
}

void TestGeneralUiEnumItemDelegateItemPicker::dispatchConnections()
{
    GeneralUiEnumItemDelegateItemPicker picker;
    RecordingMenuButtonDispatcher sender;
    // SIGNAL turns a signature into a string that starts with 2, which is why the invented name
    // below and the string expected at the end carry that digit.
    const char* pressed = SIGNAL(menuButtonEditorPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
    const char* disabled =
        SIGNAL(isMenuActionEditorDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&));

    QVERIFY(!picker.disconnectMenuButtonDispatch(&sender));
    // The query is not connected once the press signal failed.
    QVERIFY(!picker.connectMenuButtonDispatch(&sender, "2noSuchSignal(bool)", disabled));
    bool handled = false;
    sender.isDisabled(CMenuActions::eMenuInc, &handled);
    QVERIFY(!handled);

    QVERIFY(picker.connectMenuButtonDispatch(&sender, pressed, disabled));
    sender.isDisabled(CMenuActions::eMenuInc, &handled);
    QVERIFY(handled);
    QVERIFY(picker.disconnectMenuButtonDispatch(&sender));
    // handled is still true from the query above, so this call has to write false itself for the
    // next check to hold.
    sender.isDisabled(CMenuActions::eMenuInc, &handled);
    QVERIFY(!handled);
    QCOMPARE(picker.dispatchReceiver(), &picker);
    QCOMPARE(QByteArray(picker.menuButtonUpDownSignal()), QByteArray("2menuButtonUpDown(bool)"));
}

void TestGeneralUiEnumItemDelegateItemPicker::focusOutlineWithoutFrame_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<bool>("outlined");

    QTest::newRow("focused") << true << 1 << true;
    QTest::newRow("not focused") << false << 1 << false;
    // Focus alone gives no outline: with a line width of 0 nothing in the highlight colour may
    // appear.
    QTest::newRow("focused, no line") << true << 0 << false;
}

void TestGeneralUiEnumItemDelegateItemPicker::focusOutlineWithoutFrame()
{
    QFETCH(bool, focused);
    QFETCH(int, lineWidth);
    QFETCH(bool, outlined);

    // A highlight colour nothing else on the picker uses.
    const QColor marker(255, 0, 255);
    PickerWindow w({0, 1}, false);
    QPalette palette = w.picker->palette();
    palette.setColor(QPalette::Highlight, marker);
    w.picker->setPalette(palette);
    w.picker->setLineWidth(lineWidth);
    QSignalSpy changed(w.picker, &GeneralUiEnumItemDelegateItemPicker::noUIFrameChanged);
    w.picker->setNoUIFrame(true);
    // The second call changes nothing and must not signal again, so the count is 1.
    w.picker->setNoUIFrame(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    (focused ? static_cast<QWidget*>(w.picker) : w.elsewhere)->setFocus(Qt::OtherFocusReason);

    const QImage image = w.picker->grab().toImage();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y) {
        // Colours are compared exactly, so pixels blended with their neighbours do not count; one
        // match ends both loops.
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixelColor(x, y) == marker;
    }
    QCOMPARE(found, outlined);
}

QTEST_MAIN(TestGeneralUiEnumItemDelegateItemPicker)
#include "tst_GeneralUiEnumItemDelegateItemPicker.moc"
