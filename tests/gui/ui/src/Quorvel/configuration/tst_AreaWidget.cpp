/*
 * Sends pointer events and timer ticks to an area widget and checks its alpha, style sheet, timer
 * and number of selections. A tick changes the alpha by 6, upwards after an enter event and
 * downwards after a leave event. The 39th rising tick or a press selects the area and puts the
 * alpha back to 0. The fade rows are lists of steps that one loop plays back; a second test
 * compares whole style sheets.
 */
#include "gui/ui/src/Quorvel/configuration/AreaWidget.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::configuration::AreaWidget;
using tovren::test::TimerProbe;

namespace {

enum class Pointer { Enter, Leave, Tick, Press };

struct Step
{
    Pointer what;
    // Lets pointer events be written without a count: Step{Pointer::Enter} happens once.
    int times = 1;
};

using Steps = QVector<Step>;

Step ticks(int times)
{
    return {Pointer::Tick, times};
}

// The alpha the style sheet shows; -1 when it names none.
int shownAlpha(const QWidget& area)
{
    // Looks for a comma with digits directly behind it at the end of the sheet: "rgba(0, 0,
    // 150,60); }" gives 60. The sheet of an area without a colour has no comma and gives -1.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(",(\\d+)\\); }$")).match(area.styleSheet());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Registering the element type is enough; Qt derives the registration of QVector<Step> from it, so
// Steps can serve as a column.
Q_DECLARE_METATYPE(Step)

// The docking area's fade: in while hovered, out after leaving, a choice at full colour or on a press.
class TestAreaWidget : public QObject
{
    Q_OBJECT

private slots:
    // The numbers follow from 6 per tick: 38 ticks show 228, and the 39th, which would reach 234,
    // selects instead, so 228 stays the highest alpha seen. Ten ticks up reach 60, and nine down
    // leave 6.
    void fade_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("choices");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("mostOpaque");
        const Step enter{Pointer::Enter};
        const Step leave{Pointer::Leave};
        const Step press{Pointer::Press};
        QTest::newRow("hovering chooses after 39 steps") << Steps{enter, ticks(39)} << 1 << 0 << "stopped" << 228;
        QTest::newRow("38 steps are not yet a choice")
            << Steps{enter, ticks(38)} << 0 << 228 << "repeating 25 ms" << 228;
        QTest::newRow("leaving after 10 steps fades out in 10")
            << Steps{enter, ticks(10), leave, ticks(9)} << 0 << 6 << "repeating 25 ms" << 60;
        // Two ticks more than the ten needed to get from 60 to 0: the alpha stays at 0 and does
        // not turn negative.
        QTest::newRow("faded out, the tick runs on at 0")
            << Steps{enter, ticks(10), leave, ticks(12)} << 0 << 0 << "repeating 25 ms" << 60;
        // The leave event itself has to stop the timer here, as no tick follows it.
        QTest::newRow("leaving while transparent stops at once") << Steps{enter, leave} << 0 << 0 << "stopped" << 0;
        QTest::newRow("a press chooses whatever the alpha") << Steps{enter, ticks(20), press} << 1 << 0 << "stopped" << 120;
        QTest::newRow("a press without hovering") << Steps{press} << 1 << 0 << "stopped" << 0;
        QTest::newRow("staying inside after a choice starts no second cycle")
            << Steps{enter, ticks(39), leave} << 1 << 0 << "stopped" << 228;
        QTest::newRow("entering again starts a new cycle")
            << Steps{enter, ticks(39), leave, enter, ticks(39)} << 2 << 0 << "stopped" << 228;
    }

    void fade()
    {
        QFETCH(Steps, steps);
        QFETCH(int, choices);
        QFETCH(int, alpha);
        QFETCH(QString, timer);
        QFETCH(int, mostOpaque);
        AreaWidget area(nullptr, AreaWidget::DockingArea0);
        QSignalSpy chosen(&area, &AreaWidget::selected);
        // Keeps the highest alpha seen, because a selection resets the alpha and the end state no
        // longer shows how far the fade came.
        int opaque = shownAlpha(area);
        QCOMPARE(opaque, 0);
        for (const Step& step : steps) {
            for (int i = 0; i < step.times; ++i) {
                switch (step.what) {
                case Pointer::Enter: {
                    QEvent enterEvent(QEvent::Enter);
                    QApplication::sendEvent(&area, &enterEvent);
                    break;
                }
                case Pointer::Leave: {
                    QEvent leaveEvent(QEvent::Leave);
                    QApplication::sendEvent(&area, &leaveEvent);
                    break;
                }
                case Pointer::Tick:
                    // Stands for one period of the timer, so the test has no 25 ms waits of its
                    // own.
                    QVERIFY(TimerProbe::fire(area.fadeTimer()));
                    break;
                case Pointer::Press:
                    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, area.rect().center());
                    break;
                }
                // Sampled after a single event and not after a whole step, so the peak within
                // ticks(39) is caught.
                opaque = qMax(opaque, shownAlpha(area));
            }
        }
        QCOMPARE(chosen.count(), choices);
        QCOMPARE(area.alpha(), alpha);
        QCOMPARE(shownAlpha(area), alpha);
        QCOMPARE(TimerProbe::schedule(area.fadeTimer()), timer);
        QCOMPARE(opaque, mostOpaque);
    }

    // Whole strings are compared, including the missing blank before the alpha on which shownAlpha
    // depends. Area 3 has an empty sheet at first and after one tick just the tail, without
    // selector or colour.
    void colours_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("atRest");
        QTest::addColumn<QString>("afterOneStep");
        QTest::newRow("0 dark blue") << 0 << "QWidget { background-color: rgba(0, 0, 150,0); }"
                                     << "QWidget { background-color: rgba(0, 0, 150,6); }";
        QTest::newRow("1 yellow") << 1 << "QWidget { background-color: rgba(230, 230, 0,0); }"
                                  << "QWidget { background-color: rgba(230, 230, 0,6); }";
        QTest::newRow("2 orange") << 2 << "QWidget { background-color: rgba(255, 177, 34,0); }"
                                  << "QWidget { background-color: rgba(255, 177, 34,6); }";
        QTest::newRow("unknown: no colour") << 3 << "" << "6); }";
    }

    void colours()
    {
        QFETCH(int, area);
        QFETCH(QString, atRest);
        QFETCH(QString, afterOneStep);
        // The cast lets the table pass 3, which is none of the three coloured areas.
        AreaWidget widget(nullptr, static_cast<AreaWidget::DockingArea>(area));
        QCOMPARE(widget.styleSheet(), atRest);
        QEvent enterEvent(QEvent::Enter);
        QApplication::sendEvent(&widget, &enterEvent);
        QVERIFY(TimerProbe::fire(widget.fadeTimer()));
        QCOMPARE(widget.styleSheet(), afterOneStep);
    }
};

QUORVEL_TEST_MAIN(TestAreaWidget)
#include "tst_AreaWidget.moc"
