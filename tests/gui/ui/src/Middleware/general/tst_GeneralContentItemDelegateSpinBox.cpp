/*
 * Drives two number editors, one for ints and one for doubles, through setters, Qt properties, key
 * strokes and soft keys, and checks value, text colour and signals. ContentBox hides which of the
 * two is in use, so most tests run one body for both kinds from a table. The start value is set
 * before the user's action is imitated, because the red or black style depends on how the current
 * number compares with an earlier one. Soft key tests attach the box to a recording dispatcher,
 * and the last test shows a real window, since focus needs one.
 */
#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateIntSpinBox.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "tests/support/RecordingMenuButtonDispatcher.h"

#include <QApplication>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

using tovren::Quorvel::general::GeneralContentItemDelegateDoubleSpinBox;
using tovren::Quorvel::general::GeneralContentItemDelegateIntSpinBox;
using tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::RecordingMenuButtonDispatcher;

namespace {

constexpr int intMax = 2147483647;

// The int and the double content box seen through what they share.
enum class Kind { Int, Double };

// Both boxes are used through one set of members, so the tests need no common base class with
// setValue(). widget owns the box; receiver, edit and the two functions point into it and are
// valid as long as the ContentBox lives.
struct ContentBox
{
    ContentBox(Kind kind, bool showUserModified = true, const QString& modifiedColour = QString(),
               const QString& regularColour = QString())
    {
        if (kind == Kind::Int) {
            // Made without a parent, so that the unique_ptr set below is the sole owner.
            auto* box = new GeneralContentItemDelegateIntSpinBox(nullptr, showUserModified, modifiedColour,
                                                                 regularColour);
            receiver = box;
            edit = box->spinBox()->notifyLineEdit();
            // The cast drops fractions. Whole numbers up to intMax pass through double exactly,
            // which the disabled query with the largest value needs.
            setValue = [box](double value) { box->setValue(int(value)); };
            setMinimum = [box](double minimum) { box->setMinimum(int(minimum)); };
            widget.reset(box);
        } else {
            auto* box = new GeneralContentItemDelegateDoubleSpinBox(nullptr, showUserModified, modifiedColour,
                                                                    regularColour);
            receiver = box;
            edit = box->spinBox()->notifyLineEdit();
            setValue = [box](double value) { box->setValue(value); };
            setMinimum = [box](double minimum) { box->setMinimum(minimum); };
            widget.reset(box);
        }
    }

    // Read through the Qt property, since QWidget has no value() of its own.
    double value() const { return widget->property("value").toDouble(); }

    std::unique_ptr<QWidget> widget;
    GeneralMenuButtonDispatchReceiverInterface* receiver = nullptr;
    QLineEdit* edit = nullptr;
    std::function<void(double)> setValue;
    std::function<void(double)> setMinimum;
};

// What happens to a box after its start value, before its colour is read.
enum class Then { Nothing, StepUp, TypeDigit };

void apply(ContentBox& box, Then then)
{
    switch (then) {
    case Then::Nothing:
        break;
    case Then::StepUp:
        // The button is found by its object name, so renaming it in the box would leave this
        // lookup without a result.
        box.widget->findChild<QToolButton*>(QStringLiteral("m_toolIncrement"))->click();
        break;
    case Then::TypeDigit:
        // The digit goes in front: 1 becomes 71 in the int box, and 1,00 becomes 71,00 in the
        // double box, both below the maximum of 100 that colouring() sets.
        box.edit->setCursorPosition(0);
        QTest::keyClick(box.edit, Qt::Key_7);
        break;
    }
}

// The sheets are compared as whole strings, so spacing and order must match exactly what the boxes
// set.
QString redRule(const QString& selection)
{
    return QStringLiteral("QLineEdit { color: red; selection-color: %1; }").arg(selection);
}

QString blackRule(const QString& selection)
{
    return QStringLiteral("QLineEdit { color: black; selection-color: %1; }").arg(selection);
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Then)
Q_DECLARE_METATYPE(CMenuActions::MenuAction)

// The pre-balancing tables' number cell editors: the replaced largest values, the minimum kept at 0
// or above, the red text of a changed value, the soft keys and the keys reported disabled.
class TestGeneralContentItemDelegateSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replacements_data();
    void replacements();
    void minimumClamps_data();
    void minimumClamps();
    void colouring_data();
    void colouring();
    void userValueAndComparison_data();
    void userValueAndComparison();
    void softKeys_data();
    void softKeys();
    void disabledQuery_data();
    void disabledQuery();
    void keysAndFocus();
};

void TestGeneralContentItemDelegateSpinBox::initTestCase()
{
    // Set before a box is built, because widgets take the default locale when they are created;
    // keysAndFocus() expects 1,50 with a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestGeneralContentItemDelegateSpinBox::replacements_data()
{
    QTest::addColumn<bool>("intMaxReplaced");
    QTest::addColumn<bool>("intMaxMinus1Replaced");
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("zeroTyped");

    // A replaced value is shown as 0 and yet returned unchanged, and typing 0 brings it back. When
    // its switch is off, the value is limited to 2147483644, and a typed 0 is a plain 0.
    QTest::newRow("largest, replaced") << true << false << intMax << "0" << intMax << intMax;
    QTest::newRow("largest, not replaced") << false << true << intMax << "2147483644" << 2147483644 << 0;
    QTest::newRow("one below, replaced") << false << true << intMax - 1 << "0" << intMax - 1 << intMax - 1;
    QTest::newRow("one below, only the largest replaced")
        << true << false << intMax - 1 << "2147483644" << 2147483644 << 0;
    QTest::newRow("largest, both replaced") << true << true << intMax << "0" << intMax << intMax;
    // A given 0 is not a replacement, so a 0 typed later stays 0 even with both switches on.
    QTest::newRow("zero given, replaced") << true << true << 0 << "0" << 0 << 0;
}

void TestGeneralContentItemDelegateSpinBox::replacements()
{
    QFETCH(bool, intMaxReplaced);
    QFETCH(bool, intMaxMinus1Replaced);
    QFETCH(int, given);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(int, zeroTyped);

    GeneralContentItemDelegateIntSpinBox box(nullptr, true, QString(), QString());
    // Both switches are set before setValue(), so that they apply to the given number.
    box.setUseIntMaxReplacement(intMaxReplaced);
    box.setUseIntMaxMinus1Replacement(intMaxMinus1Replaced);
    box.setValue(given);
    QLineEdit* edit = box.spinBox()->notifyLineEdit();
    QCOMPARE(edit->text(), shown);
    QCOMPARE(box.value(), value);

    // Typed numbers are the value; typing 0 again gives the replaced value until the next setValue.
    edit->selectAll();
    // With all text selected, the key replaces it, so the box holds 5 and not a longer number.
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(box.value(), 5);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(box.value(), zeroTyped);
    // An explicit 0 ends the replacement, so the box no longer returns the earlier large number.
    box.setValue(0);
    QCOMPARE(box.value(), 0);
}

void TestGeneralContentItemDelegateSpinBox::minimumClamps_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("throughProperty");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("result");

    QTest::newRow("int, below zero") << Kind::Int << false << -5.0 << 0.0;
    QTest::newRow("int, above zero") << Kind::Int << false << 3.0 << 3.0;
    // Writing the int box's property goes past the clamp that its setMinimum() applies, while the
    // double box clamps either way.
    QTest::newRow("int property, not clamped") << Kind::Int << true << -5.0 << -5.0;
    QTest::newRow("double, below zero") << Kind::Double << false << -5.0 << 0.0;
    QTest::newRow("double, above zero") << Kind::Double << false << 0.25 << 0.25;
    // Tried on the double box alone: ContentBox casts the int minimum with int(), which is
    // undefined for a value that is not a number.
    QTest::newRow("double, not a number") << Kind::Double << false << std::nan("") << 0.0;
    QTest::newRow("double property, clamped too") << Kind::Double << true << -5.0 << 0.0;
}

void TestGeneralContentItemDelegateSpinBox::minimumClamps()
{
    QFETCH(Kind, kind);
    QFETCH(bool, throughProperty);
    QFETCH(double, minimum);
    QFETCH(double, result);

    ContentBox box(kind);
    QCOMPARE(box.widget->property("minimum").toDouble(), 0.0);
    const std::function<void(double)> setter = throughProperty
        ? std::function<void(double)>([&box](double m) { box.widget->setProperty("minimum", m); })
        : box.setMinimum;
    setter(minimum);
    QCOMPARE(box.widget->property("minimum").toDouble(), result);
}

void TestGeneralContentItemDelegateSpinBox::colouring_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("showUserModified");
    QTest::addColumn<QString>("modifiedColour");
    QTest::addColumn<QString>("regularColour");
    QTest::addColumn<QVariant>("origData");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QString>("sheet");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        QTest::addRow("%s, unchanged, built-in colour", name)
            << kind << true << QString() << QString() << QVariant() << Then::Nothing << blackRule("white");
        QTest::addRow("%s, unchanged, own colour", name)
            << kind << true << QString() << "navy" << QVariant() << Then::Nothing << blackRule("navy");
        // A colour of blanks alone falls back to the built-in one, whereas " pink" in the next row
        // is passed on untrimmed.
        QTest::addRow("%s, stepped, blank colour counts as none", name)
            << kind << true << "   " << QString() << QVariant() << Then::StepUp << redRule("rgb(255,180,180)");
        QTest::addRow("%s, typed, own colour as given", name)
            << kind << true << " pink" << QString() << QVariant() << Then::TypeDigit << redRule(" pink");
        // origData is 2 and the start value 1, so the text is red without any input.
        QTest::addRow("%s, start value differs from origData", name)
            << kind << true << QString() << QString() << QVariant(2) << Then::Nothing << redRule("rgb(255,180,180)");
        // The value differs from origData and is stepped as well, yet no style sheet is set at
        // all.
        QTest::addRow("%s, colouring off", name)
            << kind << false << QString() << QString() << QVariant(2) << Then::StepUp << QString();
    }
}

void TestGeneralContentItemDelegateSpinBox::colouring()
{
    QFETCH(Kind, kind);
    QFETCH(bool, showUserModified);
    QFETCH(QString, modifiedColour);
    QFETCH(QString, regularColour);
    QFETCH(QVariant, origData);
    QFETCH(Then, then);
    QFETCH(QString, sheet);

    ContentBox box(kind, showUserModified, modifiedColour, regularColour);
    box.widget->setProperty("maximum", 100);
    // The string form of SIGNAL is needed because the widget is known here as a plain QWidget,
    // which lacks this signal.
    QSignalSpy origChanged(box.widget.get(), SIGNAL(origDataChanged()));
    box.widget->setProperty("origData", origData);
    // The second, equal write must not signal again. In the rows with an invalid QVariant nothing
    // changes at all, hence the expected 0.
    box.widget->setProperty("origData", origData);
    QCOMPARE(origChanged.count(), origData.isValid() ? 1 : 0);
    box.setValue(1);

    apply(box, then);

    QCOMPARE(box.edit->styleSheet(), sheet);
}

void TestGeneralContentItemDelegateSpinBox::userValueAndComparison_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("modified");

    // The int box loads its user value through its own setValue; the double box straight into the
    // inner spin box, so the value given to setValue last still counts.
    QTest::newRow("int") << Kind::Int << false;
    QTest::newRow("double") << Kind::Double << true;
}

void TestGeneralContentItemDelegateSpinBox::userValueAndComparison()
{
    QFETCH(Kind, kind);
    QFETCH(bool, modified);

    ContentBox box(kind);
    box.setValue(1);
    QSignalSpy setting(box.widget.get(), SIGNAL(settingStartValue()));
    box.widget->setProperty("userValue", 3);
    QCOMPARE(setting.count(), 1);
    QCOMPARE(box.value(), 3.0);
    // The colour is checked again when the operator types the same number.
    box.edit->selectAll();
    QTest::keyClick(box.edit, Qt::Key_3);
    QCOMPARE(box.value(), 3.0);
    QCOMPARE(box.edit->styleSheet(), modified ? redRule("rgb(255,180,180)") : blackRule("white"));
}

void TestGeneralContentItemDelegateSpinBox::softKeys_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<CMenuActions::MenuAction>("action");
    QTest::addColumn<bool>("down");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<bool>>("upDowns");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        // From 5 with step 1, a press gives 6 or 4. Releases change nothing, and up and down leave
        // the value alone but emit menuButtonUpDown, with true for down.
        QTest::addRow("%s, increment", name) << kind << CMenuActions::eMenuInc << true << 6.0 << QList<bool>();
        QTest::addRow("%s, decrement", name) << kind << CMenuActions::eMenuDec << true << 4.0 << QList<bool>();
        QTest::addRow("%s, increment released", name) << kind << CMenuActions::eMenuInc << false << 5.0
                                                       << QList<bool>();
        QTest::addRow("%s, down", name) << kind << CMenuActions::eMenuDown << true << 5.0 << QList<bool>{true};
        QTest::addRow("%s, up", name) << kind << CMenuActions::eMenuUp << true << 5.0 << QList<bool>{false};
        QTest::addRow("%s, up released", name) << kind << CMenuActions::eMenuUp << false << 5.0 << QList<bool>();
        QTest::addRow("%s, OK", name) << kind << CMenuActions::eMenuOK << true << 5.0 << QList<bool>();
    }
}

void TestGeneralContentItemDelegateSpinBox::softKeys()
{
    QFETCH(Kind, kind);
    QFETCH(CMenuActions::MenuAction, action);
    QFETCH(bool, down);
    QFETCH(double, value);
    QFETCH(QList<bool>, upDowns);

    RecordingMenuButtonDispatcher dispatcher;
    ContentBox box(kind);
    box.widget->setProperty("maximum", 10);
    box.widget->setProperty("singleStep", 1);
    box.setValue(5);
    dispatcher.setEditorDispatchee(box.receiver);
    QCOMPARE(dispatcher.editor(), box.widget.get());
    QSignalSpy moved(box.widget.get(), SIGNAL(menuButtonUpDown(bool)));

    dispatcher.press(action, down);

    QCOMPARE(box.value(), value);
    QList<bool> asked;
    for (const QList<QVariant>& arguments : moved)
        asked << arguments.at(0).toBool();
    QCOMPARE(asked, upDowns);

    // After detaching, the same box must ignore an increment; were it still attached, the value
    // would move on by one.
    dispatcher.setEditorDispatchee(nullptr);
    dispatcher.press(CMenuActions::eMenuInc, true);
    QCOMPARE(box.value(), value);
}

void TestGeneralContentItemDelegateSpinBox::disabledQuery_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("given");
    QTest::addColumn<bool>("incrementDisabled");
    QTest::addColumn<bool>("decrementDisabled");

    for (Kind kind : {Kind::Int, Kind::Double}) {
        const char* name = kind == Kind::Int ? "int" : "double";
        // A key is disabled when a step in its direction is impossible: incrementing at 10,
        // decrementing at 0.
        QTest::addRow("%s, inside the range", name) << kind << 5.0 << false << false;
        QTest::addRow("%s, at the maximum", name) << kind << 10.0 << true << false;
        QTest::addRow("%s, at the minimum", name) << kind << 0.0 << false << true;
    }
    // The replaced largest value is shown as 0 but counts as itself.
    QTest::newRow("int, largest value replaced") << Kind::Int << double(intMax) << true << false;
}

void TestGeneralContentItemDelegateSpinBox::disabledQuery()
{
    QFETCH(Kind, kind);
    QFETCH(double, given);
    QFETCH(bool, incrementDisabled);
    QFETCH(bool, decrementDisabled);

    RecordingMenuButtonDispatcher dispatcher;
    ContentBox box(kind);
    box.widget->setProperty("useIntMaxReplacement", true);
    box.widget->setProperty("maximum", 10);
    // Range and replacement are set first, so the given value is taken in under them.
    box.setValue(given);
    dispatcher.setEditorDispatchee(box.receiver);

    bool handled = false;
    QCOMPARE(dispatcher.isDisabled(CMenuActions::eMenuInc, &handled), incrementDisabled);
    QVERIFY(handled);
    QCOMPARE(dispatcher.isDisabled(CMenuActions::eMenuDec), decrementDisabled);
    // Moving up is not tied to the range, so it counts as enabled in each of the rows.
    QCOMPARE(dispatcher.isDisabled(CMenuActions::eMenuUp, &handled), false);
    QVERIFY(handled);
}

void TestGeneralContentItemDelegateSpinBox::keysAndFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Both widgets belong to the window, which deletes them when it goes out of scope.
    auto* box = new GeneralContentItemDelegateDoubleSpinBox(&window, true, QString(), QString());
    auto* elsewhere = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(elsewhere);
    box->setValue(1.5);
    QCOMPARE(box->spinBox()->text(), QStringLiteral("1,50"));
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window, so the checks below wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy lost(box, &GeneralContentItemDelegateDoubleSpinBox::lostFocus);
    box->setFocus(Qt::OtherFocusReason);
    // The box hands the focus to its inner spin box: that does not count as leaving.
    QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(lost.count(), 0);

    // A key the inner boxes leave unaccepted reaches the box's own signal.
    QList<int> pressed;
    // accept is a reference, so setting it in the slot tells the box that the key was dealt with;
    // this needs the call to be direct, not queued.
    connect(box, &GeneralContentItemDelegateDoubleSpinBox::keyPressed, this,
            [&](int key, int, bool, bool& accept) {
                pressed << key;
                accept = true;
            });
    // The key is sent to the inner widget that has the focus, not to the box, so its arrival shows
    // that it was handed on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QCOMPARE(pressed, QList<int>{Qt::Key_F5});

    // Focus now leaves the whole box, and this counts as one loss.
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCOMPARE(lost.count(), 1);
}

QTEST_MAIN(TestGeneralContentItemDelegateSpinBox)
#include "tst_GeneralContentItemDelegateSpinBox.moc"
