/*
 * Checks the string line editors: loading, colouring, length limits, soft keys, forwarded keys and
 * focus. Many tests let signals write into one string list and compare it as joined text, which
 * checks their number and order together. The focus tests put the UI editor into the window of
 * Host, whose second field takes the focus away again. Soft keys pass through a
 * RecordingMenuButtonDispatcher; the UI editor registers there by itself when it gains the focus,
 * so the dispatcher has to exist before that.
 */
#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/GeneralUiStdStringItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"
#include "tests/support/RecordingMenuButtonDispatcher.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using tovren::Quorvel::general::GeneralItemDelegateLineEdit;
using tovren::Quorvel::general::GeneralStdStringItemDelegateLineEdit;
using tovren::Quorvel::general::GeneralUiStdStringItemDelegateLineEdit;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::reflectable::ReflectableStdStringItemValidator;
using tovren::test::RecordingMenuButtonDispatcher;

namespace {

// Selects which length limit a row changes, and with it the name of the property that is written
// and read.
enum class Limit { Max, Min };

// The sheets expected when no colour is given. A caller's own colour replaces the selection-color
// part alone; the text stays red when modified and black otherwise.
const QString redBuiltIn = "QLineEdit { color: red; selection-color: rgb(255,180,180); }";
const QString blackBuiltIn = "QLineEdit { color: black; selection-color: white; }";

// Emits the view's stepping signals as a record-tree view does while an editor is open.
class SteppingView : public QObject
{
    Q_OBJECT

signals:
    // The flags go by reference: the receiver answers by writing to them before emit returns,
    // which takes a direct connection.
    void incrementPressTriggered(bool& handled, bool& changed);
    void decrementPressTriggered(bool& handled, bool& changed);
    void incrementReleaseTriggered(bool& handled);
};

// QLineEdit hands out its validator as const, so the const has to go before the cast to the
// non-const class. The result is null if the line edit has no validator or one of another class.
ReflectableStdStringItemValidator* validatorOf(GeneralItemDelegateLineEdit& edit)
{
    return qobject_cast<ReflectableStdStringItemValidator*>(const_cast<QValidator*>(edit.lineEdit()->validator()));
}

// A shown, active window with the editor and a second field to take the focus away.
struct Host
{
    Host()
    {
        // The other field first, so that it and not the editor has the focus of the new window.
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        edit = new GeneralUiStdStringItemDelegateLineEdit(&window);
        layout->addWidget(other);
        layout->addWidget(edit);
    }

    // Focus changes reach the widgets once the window is active, so the tests wait for that and
    // stop if it fails. The check on the other field ensures that a later setFocus on the editor
    // is a real change.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) && QApplication::focusWidget() == other;
    }

    // Parent of the two fields and thus their owner; the pointers below are valid as long as the
    // window lives.
    QWidget window;
    GeneralUiStdStringItemDelegateLineEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Limit)
Q_DECLARE_METATYPE(CMenuActions::MenuAction)

class TestGeneralStdStringItemDelegateLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void loadIsAnnounced();
    void textIsNeverStepped();
    void colourRules_data();
    void colourRules();
    void validatorHearsBeforeTheNotice_data();
    void validatorHearsBeforeTheNotice();
    void softKeys_data();
    void softKeys();
    void keyPressedMayTakeTheKey_data();
    void keyPressedMayTakeTheKey();
    void lostFocusOnlyWhenLeaving();
    void uiEditorHoldsTheSoftKeysWhileFocused();
    void uiEditorHiddenDoesNotRegister();
};

void TestGeneralStdStringItemDelegateLineEdit::loadIsAnnounced()
{
    GeneralItemDelegateLineEdit edit;
    QStringList log;
    // Three signals share one log, so the result shows that the text change falls between the two
    // announcements. A listener can tell a load from typing by them.
    connect(&edit, &GeneralItemDelegateLineEdit::settingStartValue, [&] { log << "setting"; });
    connect(&edit, &GeneralItemDelegateLineEdit::textChanged, [&](const QString& text) { log << "text " + text; });
    connect(&edit, &GeneralItemDelegateLineEdit::startValueSet, [&](const QString& text) { log << "set " + text; });
    QVERIFY(edit.setProperty("userValue", QVariant("abc")));
    QCOMPARE(log.join(" | "), QString("setting | text abc | set abc"));
    QCOMPARE(edit.property("userValue"), QVariant("abc"));
    // The user property is the one Qt's item delegates read and write when they are given no other
    // name.
    QCOMPARE(edit.metaObject()->userProperty().name(), "userValue");
}

void TestGeneralStdStringItemDelegateLineEdit::textIsNeverStepped()
{
    GeneralStdStringItemDelegateLineEdit edit(nullptr, true, QString(), QString());
    SteppingView view;
    QVERIFY(edit.connectIncrement(&view, SIGNAL(incrementPressTriggered(bool&, bool&))));
    QVERIFY(edit.connectDecrement(&view, SIGNAL(decrementPressTriggered(bool&, bool&))));
    QVERIFY(!edit.connectIncrementRelease(&view, SIGNAL(incrementReleaseTriggered(bool&))));
    edit.setText("abc");
    // Both flags start as true, so false afterwards proves that the editor was reached and wrote
    // both of them.
    bool handled = true;
    bool changed = true;
    emit view.incrementPressTriggered(handled, changed);
    QVERIFY(!handled);
    QVERIFY(!changed);
    handled = changed = true;
    emit view.decrementPressTriggered(handled, changed);
    QVERIFY(!handled);
    QVERIFY(!changed);
    QCOMPARE(edit.text(), QString("abc"));
}

// The text is compared with the one last loaded, or with origData where that is valid;
// setReferenceText sets a new text to compare with. The modified state selects the sheet.
void TestGeneralStdStringItemDelegateLineEdit::colourRules_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("modifiedColour");
    QTest::addColumn<QString>("regularColour");
    QTest::addColumn<QVariant>("origData");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("typed"); // "\b" is Backspace
    QTest::addColumn<QVariant>("reference");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("styleSheet");
    const QVariant none;
    QTest::newRow("as loaded") << true << "" << "" << none << "abc" << "" << none << false << blackBuiltIn;
    QTest::newRow("typed") << true << "" << "" << none << "abc" << "d" << none << true << redBuiltIn;
    // The text goes from "abc" to "abcd" and back, and the editor counts as unmodified again: the
    // state follows the text and not the fact that keys were pressed.
    QTest::newRow("typed back to the loaded text") << true << "" << "" << none << "abc" << "d\b" << none << false
                                                   << blackBuiltIn;
    QTest::newRow("own modified colour") << true << "blue" << "" << none << "abc" << "d" << none << true
                                         << "QLineEdit { color: red; selection-color: blue; }";
    QTest::newRow("blank modified colour is the built-in one") << true << "  " << "" << none << "abc" << "d" << none
                                                               << true << redBuiltIn;
    // The blank in front of green is kept, hence the two blanks after the colon in the expected
    // sheet.
    QTest::newRow("own regular colour, as stored") << true << "" << " green" << none << "abc" << "" << none << false
                                                   << "QLineEdit { color: black; selection-color:  green; }";
    QTest::newRow("blank regular colour is the built-in one") << true << "" << "\t" << none << "abc" << "" << none
                                                              << false << blackBuiltIn;
    // Backspace and c turn "abd" into "abc". That equals origData, so the editor is unmodified
    // although the text differs from the loaded one.
    QTest::newRow("origData equal, last load differs") << true << "" << "" << QVariant("abc") << "abd" << "\bc"
                                                       << none << false << blackBuiltIn;
    // Nothing is typed here: the load itself already differs from origData and makes the editor
    // modified.
    QTest::newRow("origData differs from the load") << true << "" << "" << QVariant("abc") << "abd" << "" << none
                                                    << true << redBuiltIn;
    QTest::newRow("reference takes the typed text") << true << "" << "" << none << "abc" << "d" << QVariant("abcd")
                                                    << false << blackBuiltIn;
    // Without colouring the sheet stays empty, but the modified state is still kept.
    QTest::newRow("colouring off") << false << "" << "" << none << "abc" << "d" << none << true << "";
}

void TestGeneralStdStringItemDelegateLineEdit::colourRules()
{
    QFETCH(bool, show);
    QFETCH(QString, modifiedColour);
    QFETCH(QString, regularColour);
    QFETCH(QVariant, origData);
    QFETCH(QString, loaded);
    QFETCH(QString, typed);
    QFETCH(QVariant, reference);
    QFETCH(bool, modified);
    QFETCH(QString, styleSheet);
    GeneralStdStringItemDelegateLineEdit edit(nullptr, show, modifiedColour, regularColour);
    // Set before the text, so that the load is already judged against it.
    edit.setOrigData(origData);
    edit.setText(loaded);
    // Puts the cursor behind the last character without selecting anything, so the keys append to
    // the loaded text instead of replacing it.
    edit.lineEdit()->end(false);
    QTest::keyClicks(edit.lineEdit(), typed);
    // An invalid value means that no reference is set, which is not the same as setting an empty
    // one.
    if (reference.isValid())
        edit.setReferenceText(reference.toString());
    QCOMPARE(edit.isModified(), modified);
    QCOMPARE(edit.property("modified").toBool(), modified);
    QCOMPARE(edit.lineEdit()->styleSheet(), styleSheet);
}

// Writing the value a limit already has gives no notice; a new value gives exactly one.
void TestGeneralStdStringItemDelegateLineEdit::validatorHearsBeforeTheNotice_data()
{
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("expected");
    // The editor starts at maximum 20, minimum 0.
    QTest::newRow("same maximum") << Limit::Max << 20 << QStringList{};
    QTest::newRow("new maximum") << Limit::Max << 3 << QStringList{"max notice, validator 3"};
    QTest::newRow("same minimum") << Limit::Min << 0 << QStringList{};
    QTest::newRow("new minimum") << Limit::Min << 2 << QStringList{"min notice, validator 2"};
}

void TestGeneralStdStringItemDelegateLineEdit::validatorHearsBeforeTheNotice()
{
    QFETCH(Limit, limit);
    QFETCH(int, value);
    QFETCH(QStringList, expected);
    GeneralStdStringItemDelegateLineEdit edit(nullptr, true, QString(), QString());
    ReflectableStdStringItemValidator* validator = validatorOf(edit);
    QVERIFY(validator);
    const int lineEditMaximum = edit.lineEdit()->maxLength();
    QStringList log;
    // The validator is read inside the handler, so the log holds its limit at the moment of the
    // notice. With a new maximum of 3, a notice sent too early would log "validator 20".
    connect(&edit, &GeneralStdStringItemDelegateLineEdit::maxLengthChanged,
            [&] { log << QString("max notice, validator %1").arg(validator->maxLength()); });
    connect(&edit, &GeneralStdStringItemDelegateLineEdit::minLengthChanged,
            [&] { log << QString("min notice, validator %1").arg(validator->minLength()); });
    QVERIFY(edit.setProperty(limit == Limit::Max ? "maxLength" : "minLength", value));
    QCOMPARE(log.join(" | "), expected.join(" | "));
    QCOMPARE(edit.property(limit == Limit::Max ? "maxLength" : "minLength").toInt(), value);
    QCOMPARE(edit.lineEdit()->maxLength(), lineEditMaximum); // the byte limit, not the character limit
}

// The up and down keys act on the press, and their release adds nothing. Increment and decrement
// are disabled because text has no steps, and pressing them asks for no move.
void TestGeneralStdStringItemDelegateLineEdit::softKeys_data()
{
    QTest::addColumn<CMenuActions::MenuAction>("action");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("upDown");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("down pressed") << CMenuActions::eMenuDown << true << QStringList{"down"} << false;
    QTest::newRow("up pressed") << CMenuActions::eMenuUp << true << QStringList{"up"} << false;
    QTest::newRow("down released") << CMenuActions::eMenuDown << false << QStringList{} << false;
    QTest::newRow("increment") << CMenuActions::eMenuInc << true << QStringList{} << true;
    QTest::newRow("decrement") << CMenuActions::eMenuDec << true << QStringList{} << true;
    QTest::newRow("ok") << CMenuActions::eMenuOK << true << QStringList{} << false;
}

void TestGeneralStdStringItemDelegateLineEdit::softKeys()
{
    QFETCH(CMenuActions::MenuAction, action);
    QFETCH(bool, down);
    QFETCH(QStringList, upDown);
    QFETCH(bool, disabled);
    RecordingMenuButtonDispatcher dispatcher;
    GeneralStdStringItemDelegateLineEdit edit(nullptr, true, QString(), QString());
    QStringList log;
    connect(&edit, &GeneralItemDelegateLineEdit::menuButtonUpDown, [&](bool isDown) { log << (isDown ? "down" : "up"); });
    dispatcher.setEditorDispatchee(&edit);
    QCOMPARE(dispatcher.editor(), &edit);
    dispatcher.press(action, down);
    QCOMPARE(log.join(" | "), upDown.join(" | "));
    bool handled = false;
    QCOMPARE(dispatcher.isDisabled(action, &handled), disabled);
    // The editor answers for each key of the table, whether it is disabled or not.
    QVERIFY(handled);
}

void TestGeneralStdStringItemDelegateLineEdit::keyPressedMayTakeTheKey_data()
{
    QTest::addColumn<bool>("take");
    QTest::addColumn<bool>("reachesParent");
    QTest::newRow("taken") << true << false;
    QTest::newRow("left") << false << true;
}

void TestGeneralStdStringItemDelegateLineEdit::keyPressedMayTakeTheKey()
{
    QFETCH(bool, take);
    QFETCH(bool, reachesParent);
    QWidget parent;
    int parentKeys = 0;
    // Counts the key presses that arrive at the parent. It returns false, so it watches the events
    // without holding them back.
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&parentKeys);
    parent.installEventFilter(&counter);
    // The parent owns the editor, and a key press the editor does not accept is passed on to that
    // parent by Qt.
    auto* edit = new GeneralStdStringItemDelegateLineEdit(&parent, true, QString(), QString());
    QStringList log;
    connect(edit, &GeneralStdStringItemDelegateLineEdit::keyPressed, [&](int key, int mod, bool rep, bool& accept) {
        log << QString("%1 %2 %3").arg(key, 0, 16).arg(mod, 0, 16).arg(rep);
        // accept is a reference, so the choice is back in the editor when its signal returns and
        // decides whether the key travels on.
        accept = take;
    });
    // Return is not the line edit's: it goes on to the editor, which offers it.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    // Key and modifiers are logged in hexadecimal: Key_Return is 0x1000004, there are no
    // modifiers, and the key is not a repeat.
    QCOMPARE(log.join(" | "), QString("1000004 0 0"));
    QCOMPARE(parentKeys, reachesParent ? 1 : 0);
}

void TestGeneralStdStringItemDelegateLineEdit::lostFocusOnlyWhenLeaving()
{
    Host host;
    QVERIFY(host.showActive());
    // Created once the window is active, so focus changes during the opening are not counted.
    QSignalSpy lost(host.edit, &GeneralStdStringItemDelegateLineEdit::lostFocus);
    host.edit->setFocus(Qt::OtherFocusReason);
    // The editor passes its focus on to its line edit, which lies inside it: not lost.
    QCOMPARE(QApplication::focusWidget(), host.edit->lineEdit());
    QCOMPARE(lost.count(), 0);
    host.other->setFocus(Qt::OtherFocusReason);
    QCOMPARE(lost.count(), 1);
}

void TestGeneralStdStringItemDelegateLineEdit::uiEditorHoldsTheSoftKeysWhileFocused()
{
    // Declared before the host and so destroyed after it: the dispatcher is still there while the
    // editor is taken down.
    RecordingMenuButtonDispatcher dispatcher;
    Host host;
    QVERIFY(host.showActive());
    QStringList moves;
    connect(host.edit, &GeneralUiStdStringItemDelegateLineEdit::moveFocusOff,
            [&](bool down) { moves << (down ? "down" : "up"); });

    host.edit->setFocus(Qt::TabFocusReason);
    // Gaining the focus registers the editor once, although the focus moves on to its inner line
    // edit.
    QCOMPARE(dispatcher.editorCalls().size(), 1);
    QCOMPARE(dispatcher.editorCalls().at(0).receiver, host.edit);
    QCOMPARE(dispatcher.editorCalls().at(0).type, 2);
    QVERIFY(dispatcher.editorCalls().at(0).kept);
    dispatcher.click(CMenuActions::eMenuDown);
    dispatcher.click(CMenuActions::eMenuUp);
    // One click gives one move, in the order of the clicks.
    QCOMPARE(moves, (QStringList{"down", "up"}));
    QVERIFY(dispatcher.isDisabled(CMenuActions::eMenuInc));

    host.other->setFocus(Qt::OtherFocusReason);
    QCOMPARE(dispatcher.editorCalls().size(), 2);
    // Losing the focus makes a second call with a null receiver, which leaves the dispatcher
    // without an editor.
    QCOMPARE(dispatcher.editorCalls().at(1).receiver, nullptr);
    QCOMPARE(dispatcher.editor(), nullptr);
    // The up/down request no longer moves the focus off once the editor was left.
    emit host.edit->menuButtonUpDown(true);
    QCOMPARE(moves, (QStringList{"down", "up"}));
}

void TestGeneralStdStringItemDelegateLineEdit::uiEditorHiddenDoesNotRegister()
{
    RecordingMenuButtonDispatcher dispatcher;
    Host host;
    QVERIFY(host.showActive());
    host.edit->hide();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Qt does not give the focus to a hidden widget, so the event is sent by hand to reach the
    // editor's handler in that state.
    QApplication::sendEvent(host.edit, &focusIn);
    QCOMPARE(dispatcher.editorCalls().size(), 0);
    // Shown, the same event does register, so the check above can fail.
    host.edit->show();
    // Moving the focus to the line edit and sending the event again must together make exactly one
    // registration.
    host.edit->lineEdit()->setFocus(Qt::OtherFocusReason);
    QApplication::sendEvent(host.edit, &focusIn);
    QCOMPARE(dispatcher.editorCalls().size(), 1);
}

QUORVEL_TEST_MAIN(TestGeneralStdStringItemDelegateLineEdit)
#include "tst_GeneralStdStringItemDelegateLineEdit.moc"
