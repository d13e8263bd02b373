/*
 * Checks a group box that shows which of its buttons are checked by making them bold and the
 * others normal. The box itself has a bold font that its buttons inherit, so they all start at
 * weight 75 and a marking run shows up as 50 on the unchecked ones. toggleRadio and toggleCheck
 * each handle one button type and leave the other alone, while checkRadio reports the checked
 * radio button through a signal. The tests read the resulting font weights or spy on that signal.
 */
#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "tests/support/TestEnvironment.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::utils::HighlightingGroupBox;

namespace {

// A box with three radio buttons, the last one a level deeper inside a frame, and two check boxes.
// The second radio button is italic of its own, which the marking must keep. One button group keeps
// the radio buttons exclusive across the two levels.
struct OptionBox
{
    // The Qt parent links give the box ownership of every button, directly or through inner, so
    // the two lists hold plain pointers that stay valid as long as the box lives.
    OptionBox()
    {
        auto* inner = new QWidget(&box);
        radios = {new QRadioButton(QStringLiteral("solid"), &box),
                  new QRadioButton(QStringLiteral("dashed"), &box),
                  new QRadioButton(QStringLiteral("dotted"), inner)};
        QFont italic = radios[1]->font();
        italic.setItalic(true);
        radios[1]->setFont(italic);
        // Radio buttons exclude each other by themselves only among siblings. Without the group,
        // "dotted" inside the frame could stay checked next to "solid".
        auto* group = new QButtonGroup(&box);
        for (QRadioButton* radio : radios)
            group->addButton(radio);
        checks = {new QCheckBox(QStringLiteral("shadow"), &box), new QCheckBox(QStringLiteral("round"), inner)};
    }

    HighlightingGroupBox box;
    QList<QRadioButton*> radios;
    QList<QCheckBox*> checks;
};

// Returns the weights in list order, as resolved for each widget, so an inherited weight counts as
// well. On the scale used here 50 is normal and 75 is bold.
template <typename Button>
QList<int> weights(const QList<Button*>& buttons)
{
    QList<int> result;
    for (const Button* button : buttons)
        result << button->font().weight();
    return result;
}

} // namespace

class TestHighlightingGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void toggleRadioMarksTheCheckedOne_data();
    void toggleRadioMarksTheCheckedOne();
    void toggleCheckMarksEveryCheckedBox();
    void checkRadio_data();
    void checkRadio();
};

void TestHighlightingGroupBox::initTestCase()
{
    // For the signal spy, which records the reported button.
    qRegisterMetaType<QRadioButton*>();
}

void TestHighlightingGroupBox::form()
{
    HighlightingGroupBox box;
    QCOMPARE(box.objectName(), QStringLiteral("HighlightingGroupBox"));
    QCOMPARE(box.size(), QSize(166, 88));
    QCOMPARE(box.minimumSize(), QSize(96, 16));
    QCOMPARE(box.sizeIncrement(), QSize(1, 1));
    // This bold weight is what unmarked buttons inherit, the starting point of the marking tests.
    QCOMPARE(box.font().weight(), 75);
    QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(box.windowTitle(), QStringLiteral("HighlightingGroupBox"));
}

void TestHighlightingGroupBox::toggleRadioMarksTheCheckedOne_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<QList<int>>("expectedWeights");

    QTest::newRow("first") << 0 << QList<int>{75, 50, 50};
    QTest::newRow("second, with its own italic font") << 1 << QList<int>{50, 75, 50};
    QTest::newRow("nested one level deeper") << 2 << QList<int>{50, 50, 75};
}

void TestHighlightingGroupBox::toggleRadioMarksTheCheckedOne()
{
    QFETCH(int, checked);
    QFETCH(QList<int>, expectedWeights);

    OptionBox options;
    // Before any marking every button inherits the box's bold font.
    QCOMPARE(weights(options.radios), (QList<int>{75, 75, 75}));
    for (QRadioButton* radio : options.radios)
        connect(radio, &QRadioButton::toggled, &options.box, &HighlightingGroupBox::toggleRadio);

    // Moving the check through another button first shows that the marking is renewed, not added.
    options.radios[(checked + 1) % options.radios.size()]->setChecked(true);
    // For checked = 2 the line above checks button (2 + 1) % 3 = 0 first, then this one checks the
    // third. The first button falls back to 50, giving 50, 50, 75. The slot also runs for the
    // button that loses its check, since that emits toggled too.
    options.radios[checked]->setChecked(true);

    QCOMPARE(weights(options.radios), expectedWeights);
    QVERIFY(options.radios[1]->font().italic());
    QVERIFY(!options.radios[0]->font().italic());
    // Check boxes are left to toggleCheck.
    QCOMPARE(weights(options.checks), (QList<int>{75, 75}));
}

void TestHighlightingGroupBox::toggleCheckMarksEveryCheckedBox()
{
    OptionBox options;
    options.checks[1]->setChecked(true);
    // The slot is called directly, with false here and true below. The marks follow the state of
    // the boxes and not the argument: the checked second box is bold although false is passed.
    options.box.toggleCheck(false);
    QCOMPARE(weights(options.checks), (QList<int>{50, 75}));
    QCOMPARE(weights(options.radios), (QList<int>{75, 75, 75}));

    options.checks[0]->setChecked(true);
    options.checks[1]->setChecked(false);
    // Both boxes have swapped state, so the earlier bold must be taken away from the second as
    // well as given to the first.
    options.box.toggleCheck(true);
    QCOMPARE(weights(options.checks), (QList<int>{75, 50}));
}

void TestHighlightingGroupBox::checkRadio_data()
{
    QTest::addColumn<int>("checked"); // -1: none
    QTest::addColumn<bool>("argument");
    QTest::addColumn<int>("expectedReported"); // -1: no signal

    QTest::newRow("true reports the checked one") << 1 << true << 1;
    QTest::newRow("true reports a nested one") << 2 << true << 2;
    QTest::newRow("false reports nothing") << 1 << false << -1;
    QTest::newRow("none checked reports nothing") << -1 << true << -1;
}

void TestHighlightingGroupBox::checkRadio()
{
    QFETCH(int, checked);
    QFETCH(bool, argument);
    QFETCH(int, expectedReported);

    OptionBox options;
    // The value -1 is no list index; it leaves every button unchecked.
    if (checked >= 0)
        options.radios[checked]->setChecked(true);
    // Created after the check is set, so the count covers just what checkRadio emits.
    QSignalSpy reported(&options.box, &HighlightingGroupBox::radioChecked);

    options.box.checkRadio(argument);

    if (expectedReported < 0) {
        QCOMPARE(reported.count(), 0);
    } else {
        QCOMPARE(reported.count(), 1);
        // Reached only when exactly one signal was recorded, because a failed comparison leaves
        // the function; first() therefore never meets an empty list.
        QCOMPARE(reported.first().first().value<QRadioButton*>(), options.radios[expectedReported]);
    }
}

QUORVEL_TEST_MAIN(TestHighlightingGroupBox)
#include "tst_highlightinggroupbox.moc"
