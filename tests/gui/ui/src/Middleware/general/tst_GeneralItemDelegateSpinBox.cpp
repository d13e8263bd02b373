/*
 * Checks the integer and the double number editor with the same data tables, so that both keep the
 * same outward behaviour. A row names the kind, Editor builds a fresh widget for it with range 0
 * to 10 and value 5, and the test drives that widget through Qt properties, mouse clicks, key
 * events or a view's signals. Properties, buttons and spied signals are looked up by string at run
 * time, so renaming one in an editor still compiles and shows up as a failing row. The locale test
 * stands apart: it uses the double editor alone and changes the default locale of the whole
 * process while it runs.
 */
#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "tests/support/SoftKeyView.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using tovren::Quorvel::general::GeneralItemDelegateDoubleSpinBox;
using tovren::Quorvel::general::GeneralItemDelegateSpinBox;
using tovren::Quorvel::general::GeneralItemDelegateWidgetInterface;
using tovren::test::SoftKeyView;

namespace {

// The int and the double editor seen through what they share: their properties, buttons, inner
// line edit and stepping interface.
enum class Kind { Int, Double };

// Owns one editor and hides which of the two classes it is. Its constructor is the one place that
// knows the concrete type; afterwards the tests use the QWidget for properties and children, the
// interface for stepping from outside and the line edit for keys.
struct Editor
{
    explicit Editor(Kind kind)
    {
        if (kind == Kind::Int) {
            auto* box = new GeneralItemDelegateSpinBox;
            stepping = box;
            widget.reset(box);
            edit = box->spinBox()->notifyLineEdit();
        } else {
            auto* box = new GeneralItemDelegateDoubleSpinBox;
            stepping = box;
            widget.reset(box);
            edit = box->spinBox()->notifyLineEdit();
            // Without decimals the double editor holds whole numbers as the int editor does, so
            // one set of expected values serves both kinds.
            box->setDecimals(0);
        }
        // The range goes in before the value, because a spin box clamps a value to the range it
        // has at that moment. The int literals suit the double editor too: the property system
        // converts them.
        widget->setProperty("minimum", 0);
        widget->setProperty("maximum", 10);
        widget->setProperty("value", 5);
    }

    // Reads both kinds as a double, which holds an int without loss, so a table needs one value
    // column.
    double value() const { return widget->property("value").toDouble(); }
    // Goes by the object name, which the style sheet rules also select by. findChild gives null
    // when no child bears the name.
    QToolButton* button(const char* name) const { return widget->findChild<QToolButton*>(QLatin1String(name)); }
    QToolButton* decrement() const { return button("m_toolDecrement"); }
    QToolButton* increment() const { return button("m_toolIncrement"); }

    // The editor is built without a parent, so this is its owner. The two raw pointers below point
    // into the same object and are valid as long as it lives.
    std::unique_ptr<QWidget> widget;
    GeneralItemDelegateWidgetInterface* stepping = nullptr;
    QLineEdit* edit = nullptr;
};

// The sheet is compared character by character. Its last rule ends in a line break, so a further
// rule can be appended directly.
const QString baseSheet = QStringLiteral(
    "QLabel { background: white; }\n"
    "QToolButton { background: rgb(238, 238, 238); border: 1px solid darkgray; }\n"
    "QToolButton::hover { background: rgb(227, 243, 252) }\n"
    "QToolButton::pressed { background: rgb(194, 228, 246) }\n");

} // namespace

// Lets a Kind be stored in the test table and fetched again. It specialises a Qt template and so
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

// The number editors: their buttons' order, style and arrows, and the steps through buttons,
// keypad keys and the view's soft keys.
class TestGeneralItemDelegateSpinBox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills the table, then the one
    // without that ending runs once per row.
    void buttonsFollowTheDirection_data();
    void buttonsFollowTheDirection();
    void arrows_data();
    void arrows();
    void buttonSteps_data();
    void buttonSteps();
    void keypadKeys_data();
    void keypadKeys();
    void outsideSteps_data();
    void outsideSteps();
    void doubleFollowsTheLocale();
};

// incrementSide is the direction from the minus to the plus button in screen coordinates, where y
// grows downwards: (0, 1) means that plus lies below minus.
void TestGeneralItemDelegateSpinBox::buttonsFollowTheDirection_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("incrementSide");
    QTest::addColumn<QString>("sheetTail");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, left to right", name) << kind << int(QBoxLayout::LeftToRight) << QPoint(1, 0) << QString();
        QTest::addRow("%s, right to left", name) << kind << int(QBoxLayout::RightToLeft) << QPoint(-1, 0) << QString();
        // In the vertical directions the minus button hides the border that faces the plus button:
        // the bottom one when plus lies below, the top one when plus lies above.
        QTest::addRow("%s, top to bottom", name)
            << kind << int(QBoxLayout::TopToBottom) << QPoint(0, 1)
            << QStringLiteral("#m_toolDecrement { border-bottom-color: transparent; }");
        QTest::addRow("%s, bottom to top", name)
            << kind << int(QBoxLayout::BottomToTop) << QPoint(0, -1)
            << QStringLiteral("#m_toolDecrement { border-top-color: transparent; }");
    }
}

void TestGeneralItemDelegateSpinBox::buttonsFollowTheDirection()
{
    QFETCH(Kind, kind);
    QFETCH(int, direction);
    QFETCH(QPoint, incrementSide);
    QFETCH(QString, sheetTail);

    Editor editor(kind);
    // A new editor starts left to right with the bare sheet. The left to right row therefore
    // writes the direction the editor already has, and the other rows really change it.
    QCOMPARE(editor.widget->property("buttonDirection").toInt(), int(QBoxLayout::LeftToRight));
    QCOMPARE(editor.widget->styleSheet(), baseSheet);
    const int lineHeight = QFontMetrics(editor.widget->font()).height();
    editor.widget->resize(200, 4 * lineHeight);
    editor.widget->show();

    editor.widget->setProperty("buttonDirection", direction);
    QCOMPARE(editor.widget->property("buttonDirection").toInt(), direction);
    QCOMPARE(editor.widget->styleSheet(), baseSheet + sheetTail);
    // A box layout that changes only marks itself as outdated. Activating it here computes the new
    // geometry at once, without waiting for the event loop, so the next line reads current
    // positions.
    editor.widget->layout()->activate();
    const QPoint step = editor.increment()->geometry().center() - editor.decrement()->geometry().center();
    // qBound cuts each distance to its sign: centres at (150, 30) and (180, 30) give the step (30,
    // 0), which becomes (1, 0). The centres have to agree exactly on the other axis, as one pixel
    // there already counts as 1 or -1.
    QCOMPARE(QPoint(qBound(-1, step.x(), 1), qBound(-1, step.y(), 1)), incrementSide);

    // Writing the direction it has does not apply the style sheet again.
    editor.widget->setStyleSheet(QString());
    // The emptied sheet is the marker: a setter that did its work again would put the base text
    // back.
    editor.widget->setProperty("buttonDirection", direction);
    QCOMPARE(editor.widget->styleSheet(), QString());
}

// The arrows stand for the change of the value, not for the button's place: right to left puts
// plus on the left, yet plus keeps the right arrow. Both vertical directions use down for minus
// and up for plus.
void TestGeneralItemDelegateSpinBox::arrows_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("decrementArrow");
    QTest::addColumn<int>("incrementArrow");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, right to left", name)
            << kind << int(QBoxLayout::RightToLeft) << int(Qt::LeftArrow) << int(Qt::RightArrow);
        QTest::addRow("%s, top to bottom", name)
            << kind << int(QBoxLayout::TopToBottom) << int(Qt::DownArrow) << int(Qt::UpArrow);
        QTest::addRow("%s, bottom to top", name)
            << kind << int(QBoxLayout::BottomToTop) << int(Qt::DownArrow) << int(Qt::UpArrow);
    }
}

void TestGeneralItemDelegateSpinBox::arrows()
{
    QFETCH(Kind, kind);
    QFETCH(int, direction);
    QFETCH(int, decrementArrow);
    QFETCH(int, incrementArrow);

    Editor editor(kind);
    QCOMPARE(editor.widget->property("arrows").toBool(), false);
    // The direction is written before the arrows are switched on, because switching on is what
    // chooses them.
    editor.widget->setProperty("buttonDirection", direction);
    editor.widget->setProperty("arrows", true);
    QCOMPARE(editor.widget->property("arrows").toBool(), true);
    QCOMPARE(int(editor.decrement()->arrowType()), decrementArrow);
    QCOMPARE(int(editor.increment()->arrowType()), incrementArrow);

    // Neither switching on again nor another direction chooses other arrows.
    const int other = direction == QBoxLayout::RightToLeft ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // The other direction lies on the other axis, which would call for the other pair of arrows,
    // so a choice made anew would show.
    editor.widget->setProperty("buttonDirection", other);
    editor.widget->setProperty("arrows", true);
    QCOMPARE(int(editor.decrement()->arrowType()), decrementArrow);
    QCOMPARE(int(editor.increment()->arrowType()), incrementArrow);

    editor.widget->setProperty("arrows", false);
    QCOMPARE(editor.decrement()->arrowType(), Qt::NoArrow);
    QCOMPARE(editor.increment()->arrowType(), Qt::NoArrow);
}

// steps lists the arguments of steppedBy. At the maximum the value stays 10 but the step of 1 is
// still reported: the signal tells of the press, not of a change.
void TestGeneralItemDelegateSpinBox::buttonSteps_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<int>>("steps");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, plus", name) << kind << QByteArray("m_toolIncrement") << 5.0 << 6.0 << QList<int>{1};
        QTest::addRow("%s, minus", name) << kind << QByteArray("m_toolDecrement") << 5.0 << 4.0 << QList<int>{-1};
        QTest::addRow("%s, plus at the maximum", name)
            << kind << QByteArray("m_toolIncrement") << 10.0 << 10.0 << QList<int>{1};
    }
}

void TestGeneralItemDelegateSpinBox::buttonSteps()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, button);
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(QList<int>, steps);

    Editor editor(kind);
    // The start is a double for both kinds and is converted for the int editor; the rows use whole
    // numbers, so nothing is rounded.
    editor.widget->setProperty("value", start);
    editor.widget->resize(200, 2 * QFontMetrics(editor.widget->font()).height());
    editor.widget->show();
    // The spies take signals by string because the widget is known here as a plain QWidget. They
    // are created after the start value is set, so they record the click alone.
    QSignalSpy started(editor.widget.get(), SIGNAL(startingUserInput()));
    QSignalSpy stepped(editor.widget.get(), SIGNAL(steppedBy(int)));
    QToolButton* pressed = editor.button(button.constData());
    // Auto repeat keeps a held button stepping, and without a focus policy a click leaves the
    // keyboard focus where it was.
    QVERIFY(pressed->autoRepeat());
    QCOMPARE(pressed->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(pressed, Qt::LeftButton);

    QCOMPARE(editor.value(), value);
    QCOMPARE(started.count(), 1);
    QList<int> seen;
    for (const QList<QVariant>& arguments : stepped)
        seen << arguments.at(0).toInt();
    // Comparing the whole list checks the number of steps and their sign together.
    QCOMPARE(seen, steps);
}

// A step needs the keypad modifier and no other. steps is a count, so keypad minus has 1 as well
// and its direction shows in the value.
void TestGeneralItemDelegateSpinBox::keypadKeys_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("steps");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, keypad plus", name) << kind << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 6.0 << 1;
        QTest::addRow("%s, keypad minus", name) << kind << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 4.0 << 1;
        QTest::addRow("%s, plus with more modifiers", name)
            << kind << int(Qt::Key_Plus) << int(Qt::KeypadModifier | Qt::ShiftModifier) << 5.0 << 0;
        QTest::addRow("%s, plain minus", name) << kind << int(Qt::Key_Minus) << int(Qt::NoModifier) << -5.0 << 0;
    }
}

void TestGeneralItemDelegateSpinBox::keypadKeys()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, value);
    QFETCH(int, steps);

    Editor editor(kind);
    // With a minimum of 0 the spin box would refuse a typed minus sign; -10 makes -5 a valid
    // value.
    editor.widget->setProperty("minimum", -10);
    // A sign is valid in front of the digits, so typing there turns "5" into "-5" or "+5", and the
    // latter still has the value 5.
    editor.edit->setCursorPosition(0);
    QSignalSpy stepped(editor.widget.get(), SIGNAL(steppedBy(int)));

    QTest::keyClick(editor.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(stepped.count(), steps);
    // A keypad step is not typed as well; the other keys go to the spin box's own handling.
    QCOMPARE(editor.value(), value);
    // Key_Plus and Key_Minus have the codes of the characters themselves, so the key converts
    // directly. A keypad minus leaves "4" without a sign, a plain one leaves "-5".
    QCOMPARE(editor.edit->text().contains(QLatin1Char(char(key))), steps == 0);
}

// changed tells whether the value moved. At an end of the range the press still counts as handled,
// so the two flags have to be checked apart.
void TestGeneralItemDelegateSpinBox::outsideSteps_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("increment");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("changed");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, increment", name) << kind << true << 5.0 << 6.0 << true;
        QTest::addRow("%s, increment at the maximum", name) << kind << true << 10.0 << 10.0 << false;
        QTest::addRow("%s, decrement", name) << kind << false << 5.0 << 4.0 << true;
        QTest::addRow("%s, decrement at the minimum", name) << kind << false << 0.0 << 0.0 << false;
    }
}

void TestGeneralItemDelegateSpinBox::outsideSteps()
{
    QFETCH(Kind, kind);
    QFETCH(bool, increment);
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(bool, changed);

    Editor editor(kind);
    editor.widget->setProperty("value", start);
    SoftKeyView view;
    QVERIFY(editor.stepping->connectIncrement(&view, SIGNAL(incrementPressTriggered(bool&, bool&))));
    QVERIFY(editor.stepping->connectDecrement(&view, SIGNAL(decrementPressTriggered(bool&, bool&))));
    // False is the expected answer here: these editors step on the press and report no connection
    // for the release.
    QVERIFY(!editor.stepping->connectIncrementRelease(&view, SIGNAL(incrementReleaseTriggered(bool&))));
    QVERIFY(!editor.stepping->connectDecrementRelease(&view, SIGNAL(decrementReleaseTriggered(bool&))));

    // The signal carries its flags by reference, so the editor's answer is complete when the call
    // returns.
    const QPair<bool, bool> answer = increment ? view.pressIncrement() : view.pressDecrement();

    QCOMPARE(answer.first, true);
    QCOMPARE(answer.second, changed);
    QCOMPARE(editor.value(), value);
}

void TestGeneralItemDelegateSpinBox::doubleFollowsTheLocale()
{
    // Kept so that the default locale, which belongs to the process and not to the box, can be put
    // back at the end.
    const QLocale before;
    // Set before the box is built, because the box takes up the default locale at that time; a
    // later change alone leaves its text as it is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GeneralItemDelegateDoubleSpinBox box;
    box.setValue(1.5);
    QCOMPARE(box.spinBox()->text(), QStringLiteral("1,50"));

    // A language change takes the locale the program chose for it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(box.spinBox()->text(), QStringLiteral("1,50"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do and
    // the new text can be read on the next line.
    QCoreApplication::sendEvent(&box, &change);
    QCOMPARE(box.spinBox()->text(), QStringLiteral("1.50"));
    // The change of locale writes the text anew but leaves the number alone.
    QCOMPARE(box.value(), 1.5);
    QLocale::setDefault(before);
}

QTEST_MAIN(TestGeneralItemDelegateSpinBox)
#include "tst_GeneralItemDelegateSpinBox.moc"
