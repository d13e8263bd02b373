/*
 * Tests a field that shows a label and lays either a picker or a line edit over it, depending on
 * focus and on whether the operator changed the text. A small host window supplies the field, a
 * second line edit to take the focus away, and helpers that read the visible state and the label's
 * colour. The tests type into the edit, then end the editing by key, by focus or by picking, and
 * compare the signals, the text, the colour and the flags. Those that depend on focus first need
 * the window to be active.
 */
#include "gui/ui/src/Middleware/controls/EditableEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralUiStdStringItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using tovren::Quorvel::controls::EditableEnumItemDelegateItemPicker;
using tovren::Quorvel::general::GeneralUiEnumItemDelegateItemPicker;
using tovren::Quorvel::general::GeneralUiStdStringItemDelegateLineEdit;

namespace {

// What a row does to the field after the operator typed "typed" into the edit over the picked
// "key1".
enum class Action {
    // The main Return key and the keypad's Enter are different key codes in Qt, so each has its
    // own action.
    Return,
    Enter,
    ShiftReturn,
    RepeatedReturn,
    FocusAway,
    PickAnother,
    // Picks the row that is already current, which must still discard the typed text.
    KeepCurrent,
};

// A shown, active window: another field first, which has the focus, then the picker field with
// the entries key0 to key2 and key1 picked.
struct Host
{
    // The other line edit is created and laid out first so that it takes the focus when the window
    // is activated. The field then starts as a plain label.
    Host()
    {
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        field = new EditableEnumItemDelegateItemPicker(&window);
        layout->addWidget(other);
        layout->addWidget(field);
        // Names and values run in step, key0 with 0 up to key2 with 2. Value 1 therefore picks
        // key1, and index 2 in the picker is key2.
        common_messages::ReflectableEnumSequence sequence;
        for (int value = 0; value < 3; ++value)
            sequence.insert(QStringLiteral("key%1").arg(value), value);
        field->setEnumSequence(sequence);
        field->setCurrentValue(1);
        // The two children are found by object name. If a name changed, the pointer would be null
        // and the helpers below would dereference it.
        picker = field->findChild<GeneralUiEnumItemDelegateItemPicker*>("picker");
        edit = field->findChild<GeneralUiStdStringItemDelegateLineEdit*>("edit");
    }

    // True when the window is active and the other line edit has the focus. Without an active
    // window there is no focus widget, and focus changes in the tests would not reach the field.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) && QApplication::focusWidget() == other;
    }

    // The field's three states: the label alone, the picker over it, the edit over it.
    QString state() const
    {
        // Asks isHidden rather than isVisible because a child of a window that was not shown is
        // never visible, while isHidden still tells whether it was hidden itself. "both" matches
        // no expected state, so an overlap fails the comparison.
        if (!picker->isHidden() && !edit->isHidden())
            return "both";
        return picker->isHidden() ? (edit->isHidden() ? "label" : "edit") : "picker";
    }

    // The colour rule is expected on the last line of the style sheet; index -1 takes the part
    // after the last line break.
    QString labelColour() const { return field->styleSheet().section('\n', -1); }

    void typeInEdit(const QString& text)
    {
        // Showing the edit selects its text; End keeps it, and the typing is appended.
        field->setIsEditing(true);
        QTest::keyClick(edit->lineEdit(), Qt::Key_End);
        QTest::keyClicks(edit->lineEdit(), text);
    }

    // The window owns the widgets below as their Qt parent. The pointers are borrowed and must not
    // be deleted.
    QWidget window;
    QLineEdit* other = nullptr;
    EditableEnumItemDelegateItemPicker* field = nullptr;
    GeneralUiEnumItemDelegateItemPicker* picker = nullptr;
    GeneralUiStdStringItemDelegateLineEdit* edit = nullptr;
};

// Red marks text the operator changed, black a picked entry. Both must equal the style sheet's
// last line character for character.
const QString red = "QLabel { color: red; }";
const QString black = "QLabel { color: black; }";

} // namespace

Q_DECLARE_METATYPE(Action)

class TestEditableEnumItemDelegateItemPicker : public QObject
{
    Q_OBJECT

private slots:
    void pickedTextIsShown();
    void focusChoosesTheState_data();
    void focusChoosesTheState();
    void editedTextSet_data();
    void editedTextSet();
    void setIsEditingAnnouncesChangesOnly();
    void childrenCoverTheField();
};

void TestEditableEnumItemDelegateItemPicker::pickedTextIsShown()
{
    // The window is not shown here: text, colour and state have to be right from the pick alone.
    Host host;
    QCOMPARE(host.field->text(), QString("key1"));
    QCOMPARE(host.field->editText(), QString("key1"));
    QVERIFY(!host.field->isModified());
    QCOMPARE(host.labelColour(), black);
    QCOMPARE(host.state(), QString("label"));
}

void TestEditableEnumItemDelegateItemPicker::focusChoosesTheState_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("thenFocusAway");
    QTest::addColumn<QString>("state");
    QTest::newRow("unmodified text: the picker") << "" << false << "picker";
    QTest::newRow("modified text: the edit") << "x" << false << "edit";
    QTest::newRow("picker, then another field: the label") << "" << true << "label";
    QTest::newRow("edit, then another field: the label") << "x" << true << "label";
}

void TestEditableEnumItemDelegateItemPicker::focusChoosesTheState()
{
    QFETCH(QString, typed);
    QFETCH(bool, thenFocusAway);
    QFETCH(QString, state);
    Host host;
    QVERIFY(host.showActive());
    if (!typed.isEmpty()) {
        host.typeInEdit(typed);
        // Return ends the editing but leaves the text modified. The focus is then moved off so
        // that the setFocus below is a real change.
        QTest::keyClick(host.edit->lineEdit(), Qt::Key_Return);
        host.other->setFocus(Qt::OtherFocusReason);
    }
    QCOMPARE(host.state(), QString("label"));
    // Created after the preparation, so it counts just the signal caused by the next setFocus.
    QSignalSpy focusSet(host.field, &EditableEnumItemDelegateItemPicker::focusSet);

    // The field passes the focus on to one of its children, and this must be reported once, not
    // once for each widget it passes through.
    host.field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(focusSet.count(), 1);
    // A modified text is taken up again in the edit, all of it selected; otherwise the picker opens.
    const bool modified = !typed.isEmpty();
    // The cast gives both branches one type; the line edit and the picker are otherwise unrelated
    // pointer types.
    QWidget* const expectedFocus = modified ? static_cast<QWidget*>(host.edit->lineEdit()) : host.picker;
    QCOMPARE(QApplication::focusWidget(), expectedFocus);
    if (modified)
        QCOMPARE(host.edit->lineEdit()->selectedText(), QString("key1x"));
    if (thenFocusAway)
        host.other->setFocus(Qt::OtherFocusReason);
    QCOMPARE(host.state(), state);
}

void TestEditableEnumItemDelegateItemPicker::editedTextSet_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("editing");
    // Each entry is the signal's text followed by "modified" or "taken" for its flag: "key1" with
    // an appended "x" reads "key1x modified".
    const QStringList typedModified{"key1x modified"};
    QTest::newRow("return") << Action::Return << typedModified << "key1x" << red << false;
    QTest::newRow("enter") << Action::Enter << typedModified << "key1x" << red << false;
    // The label already shows the typed text in red, yet nothing is emitted and the editing goes
    // on.
    QTest::newRow("shift+return does nothing") << Action::ShiftReturn << QStringList{} << "key1x" << red << true;
    QTest::newRow("repeated return does nothing") << Action::RepeatedReturn << QStringList{} << "key1x" << red
                                                  << true;
    QTest::newRow("focus leaves the edit") << Action::FocusAway << typedModified << "key1x" << red << false;
    // A pick replaces the typed text and clears the modified flag, but does not end the editing
    // state by itself.
    QTest::newRow("another entry picked") << Action::PickAnother << QStringList{"key2 taken"} << "key2" << black
                                          << true;
    // The picker's index does not change here, yet the signal is expected: "key1x" has to fall
    // back to "key1".
    QTest::newRow("current entry kept") << Action::KeepCurrent << QStringList{"key1 taken"} << "key1" << black
                                        << true;
}

void TestEditableEnumItemDelegateItemPicker::editedTextSet()
{
    QFETCH(Action, action);
    QFETCH(QStringList, emitted);
    QFETCH(QString, label);
    QFETCH(QString, colour);
    QFETCH(bool, editing);
    // Declared before the host: the field may still report while it is torn down.
    QStringList log;
    Host host;
    QVERIFY(host.showActive());
    host.typeInEdit("x");
    QCOMPARE(host.field->text(), QString("key1x"));
    QCOMPARE(host.labelColour(), red);
    // Connected after the typing, so the log holds just what the action causes.
    connect(host.field, &EditableEnumItemDelegateItemPicker::editedTextSet, [&](const QString& text, bool modified) {
        log << text + (modified ? " modified" : " taken");
    });

    QLineEdit* const line = host.edit->lineEdit();
    switch (action) {
    case Action::Return:
        QTest::keyClick(line, Qt::Key_Return);
        break;
    case Action::Enter:
        QTest::keyClick(line, Qt::Key_Enter);
        break;
    case Action::ShiftReturn:
        QTest::keyClick(line, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case Action::RepeatedReturn: {
        // Built by hand because the last argument marks the press as an automatic repeat, which
        // keyClick does not offer. sendEvent delivers at once, so an event on the stack is enough.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(line, &repeated);
        break;
    }
    case Action::FocusAway:
        host.other->setFocus(Qt::OtherFocusReason);
        break;
    case Action::PickAnother:
        host.picker->setCurrentIndex(2);
        break;
    case Action::KeepCurrent:
        host.picker->setCurrentIndex(1);
        break;
    }
    // Joined into one string, so a mismatch prints the whole log, and an unexpected second signal
    // fails too.
    QCOMPARE(log.join(" | "), emitted.join(" | "));
    QCOMPARE(host.field->text(), label);
    QCOMPARE(host.labelColour(), colour);
    // The colour and the flag must agree: red exactly when the text is modified.
    QCOMPARE(host.field->isModified(), colour == red);
    QCOMPARE(host.field->isEditing(), editing);
}

void TestEditableEnumItemDelegateItemPicker::setIsEditingAnnouncesChangesOnly()
{
    Host host;
    QSignalSpy changed(host.field, &EditableEnumItemDelegateItemPicker::isEditingChanged);
    host.field->setIsEditing(true);
    host.field->setIsEditing(true);
    // Two calls with the same value give one signal, and the pair of opposite calls below brings
    // the count to 2.
    QCOMPARE(changed.count(), 1);
    QVERIFY(host.field->property("isEditing").toBool());
    host.field->setIsEditing(false);
    host.field->setIsEditing(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!host.field->isEditing());
}

void TestEditableEnumItemDelegateItemPicker::childrenCoverTheField()
{
    QWidget window;
    auto* field = new EditableEnumItemDelegateItemPicker(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setGeometry(7, 9, 150, 40);
    // Child positions are relative to the field, so covering it means starting at 0,0 and not at
    // the field's own 7,9.
    const QRect covered(QPoint(0, 0), QSize(150, 40));
    QCOMPARE(field->findChild<QWidget*>("picker")->geometry(), covered);
    QCOMPARE(field->findChild<QWidget*>("edit")->geometry(), covered);
    // The edit is pushed out of place by hand. Moving the field must bring it back, although the
    // field's size stays the same and no resize happens.
    field->findChild<QWidget*>("edit")->move(3, 3);
    field->move(20, 20);
    QCOMPARE(field->findChild<QWidget*>("edit")->geometry(), covered);
}

QUORVEL_TEST_MAIN(TestEditableEnumItemDelegateItemPicker)
#include "tst_EditableEnumItemDelegateItemPicker.moc"
