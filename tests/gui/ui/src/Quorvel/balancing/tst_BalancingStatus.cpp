/*
 * Drives a balancing status view with status records and reads back its layout, style sheets,
 * labels and tool tips. StatusPage puts the view on a page, and hold() turns lists of flag numbers
 * into one record for both planes and gives it to the page's balancing block, from where it
 * reaches the view. One test lets the simulated rotor produce the record instead. Each test builds
 * a page of its own, so no flags or style sheets carry over. The view's own status can be read
 * straight after a change, while the indicators' labels are read after a pass of the event loop.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingHeadStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/BalancingStatus.h"
#include "gui/ui/src/Quorvel/balancing/RotationSpeedStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UngroupedStatusIndicator.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/HostImages.h"
#include "tests/support/StatusFlags.h"
#include "tests/support/TestEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using common_messages::balancing::CStatus;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingStatus;
using tovren::test::BalancingPage;
using tovren::test::statusWithFlags;

namespace {

struct StatusPage : BalancingPage
{
    StatusPage() : BalancingPage(ViewHelpers::VIEW_BALANCING_STATUS, RightsManager::OPERATOR) {}
    // Null when the page holds a view of another class, so the table test checks the pointer
    // before it uses it.
    BalancingStatus* status() const { return qobject_cast<BalancingStatus*>(view); }
    // Both planes are written on each call. Leaving out plane2 therefore means a record without
    // flags for plane 2, not one that keeps the flags plane 2 had before.
    void hold(const QList<int>& plane1, const QList<int>& plane2 = {})
    {
        CStatus record;
        record.setPlaneData(Plane::Plane1, statusWithFlags(plane1));
        record.setPlaneData(Plane::Plane2, statusWithFlags(plane2));
        balancing()->holdStatus(record);
    }
};

// The sheets are compared character by character, so spacing counts: an unmarked group has one
// space between its braces, an unmarked row has two.
const QString red = QStringLiteral("QLabel { background-color: #ffcdcd; }");
const QString fine = QStringLiteral("QLabel { }");
// Qt style sheets write the "::" of a namespaced class as "--" in a type selector.
const QString rowRed = QStringLiteral("tovren--Quorvel--balancing--UngroupedStatusIndicator { background-color: #ffcdcd; }");
const QString rowGrey = QStringLiteral("tovren--Quorvel--balancing--UngroupedStatusIndicator { background-color: #dfdfdf; }");
const QString rowFine = QStringLiteral("tovren--Quorvel--balancing--UngroupedStatusIndicator {  }");

QString padding(int px)
{
    return QStringLiteral("tovren--Quorvel--balancing--BalancingStatus { padding: %1px; }").arg(px);
}

// The frame of a view with an overall error. At 100 high the plain 3px padding becomes 2px of
// padding plus a 1px border, so the contents stay 3px from the edge.
QString border(int pad, int width)
{
    return QStringLiteral("tovren--Quorvel--balancing--BalancingStatus { padding: %1px; border: %2px solid #850101; }")
        .arg(pad)
        .arg(width);
}

} // namespace

// The balancing status view bound to a simulated device: its sizes and style sheets from height and
// flags, the plane it shows, and refreshes only for a plane's record that changed.
class TestBalancingStatus : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the macro has done its work before any page
    // creates a view.
    void initTestCase() { QUORVEL_USE_HOST_IMAGES(); }

    // The expected sizes split the height less one spacing into two thirds for the groups and one
    // third for the row, cut to whole pixels. For 100 high that is 98, giving 65 and 32; for 15
    // high with spacing 1 it is 14, giving 9 and 4.
    void sizesAndStyleSheets_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("groupSide");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("row");
        QTest::newRow("100 high, fine") << 100 << QList<int>{} << 2 << 65 << 32 << padding(3)
                                        << QStringList{fine, fine, fine} << rowFine;
        // Flag 38 marks the whole view with a border and leaves the groups and the row unmarked.
        QTest::newRow("100 high, overall error") << 100 << QList<int>{38} << 2 << 65 << 32 << border(2, 1)
                                                 << QStringList{fine, fine, fine} << rowFine;
        QTest::newRow("20 high") << 20 << QList<int>{38} << 2 << 12 << 6 << border(1, 1)
                                 << QStringList{fine, fine, fine} << rowFine;
        QTest::newRow("15 high, less spacing") << 15 << QList<int>{} << 1 << 9 << 4 << padding(2)
                                               << QStringList{fine, fine, fine} << rowFine;
        QTest::newRow("200 high, overall error") << 200 << QList<int>{38} << 2 << 132 << 66 << border(5, 4)
                                                 << QStringList{fine, fine, fine} << rowFine;
        QTest::newRow("speed group in error") << 100 << QList<int>{39} << 2 << 65 << 32 << padding(3)
                                              << QStringList{red, fine, fine} << rowFine;
        // The sheets are listed as speed, unbalance, head, the order in which the test collects
        // them.
        QTest::newRow("unbalance and head groups in error") << 100 << QList<int>{40, 41} << 2 << 65 << 32 << padding(3)
                                                            << QStringList{fine, red, red} << rowFine;
        QTest::newRow("time warning") << 100 << QList<int>{26} << 2 << 65 << 32 << padding(3)
                                      << QStringList{fine, fine, fine} << rowGrey;
        // Flag 26 alone turns the row grey; together with an error flag the red wins.
        QTest::newRow("time warning and error") << 100 << QList<int>{26, 36} << 2 << 65 << 32 << padding(3)
                                                << QStringList{fine, fine, fine} << rowRed;
        QTest::newRow("out of lock") << 100 << QList<int>{3} << 2 << 65 << 32 << padding(3)
                                     << QStringList{fine, fine, fine} << rowRed;
        QTest::newRow("limit 2") << 100 << QList<int>{12} << 2 << 65 << 32 << padding(3)
                                 << QStringList{fine, fine, fine} << rowRed;
        QTest::newRow("sync marker only") << 100 << QList<int>{0} << 2 << 65 << 32 << padding(3)
                                          << QStringList{fine, fine, fine} << rowFine;
    }

    void sizesAndStyleSheets()
    {
        QFETCH(int, height);
        QFETCH(QList<int>, flags);
        QFETCH(int, spacing);
        QFETCH(int, groupSide);
        QFETCH(int, rowHeight);
        QFETCH(QString, view);
        QFETCH(QStringList, groups);
        QFETCH(QString, row);
        StatusPage page;
        BalancingStatus* status = page.status();
        QVERIFY(status);
        // The flags are held before the resize, so the border and padding have to come out right
        // for the new height with the error already present.
        page.hold(flags);
        // Resizes of a shown view reach it at once.
        status->window()->show();
        status->resize(2 * height, height);

        QCOMPARE(status->layout()->spacing(), spacing);
        // layout() is null if the first item is a widget and not a nested layout; the check stops
        // the test before the pointer is used.
        QLayout* topRow = status->layout()->itemAt(0)->layout();
        QVERIFY(topRow);
        QCOMPARE(topRow->spacing(), spacing);
        // indexOf() gives -1 for a widget outside the layout, so these two lines also prove that
        // the indicators sit in this row.
        QCOMPARE(topRow->indexOf(status->rotationSpeedIndicator()), 0);
        QCOMPARE(topRow->indexOf(status->balancingHeadIndicator()), 2);
        const QList<QWidget*> top = {status->rotationSpeedIndicator(), status->unbalanceIndicator(),
                                     status->balancingHeadIndicator()};
        QStringList groupSheets;
        for (QWidget* indicator : top) {
            // The limit is square, so the groups keep their shape although the view is twice as
            // wide as it is high.
            QCOMPARE(indicator->maximumSize(), QSize(groupSide, groupSide));
            groupSheets << indicator->styleSheet();
        }
        QCOMPARE(status->ungroupedIndicator()->maximumHeight(), rowHeight);
        QCOMPARE(status->styleSheet(), view);
        QCOMPARE(groupSheets, groups);
        QCOMPARE(status->ungroupedIndicator()->styleSheet(), row);
    }

    // Uses a marker style sheet to notice a refresh: a refresh would set the view's sheet again
    // and wipe the marker. The marker is a style sheet comment, so it has no effect on the look.
    void sameFilteredRecordRefreshesNothing()
    {
        StatusPage page;
        page.hold({7}, {14});
        QCOMPARE(page.status()->shownStatus(), statusWithFlags({7}));
        page.status()->setStyleSheet(QStringLiteral("/* untouched */"));

        // The other plane's part changed; this plane's did not.
        page.hold({7}, {15});
        // The same record once more, with neither plane changed.
        page.hold({7}, {15});
        QCOMPARE(page.status()->styleSheet(), QStringLiteral("/* untouched */"));

        // Now plane 1 gains flag 38, so the refresh must happen and the border colour replaces the
        // marker. This shows that the earlier silence came from comparing records, not from a view
        // that had stopped listening.
        page.hold({7, 38});
        QCOMPARE(page.status()->shownStatus(), statusWithFlags({7, 38}));
        QVERIFY(page.status()->styleSheet().contains(QLatin1String("#850101")));
    }

    // Follows one record into the indicators, then switches the plane. The flags of plane 1 give
    // the unbalance group a tool tip and the row one label; after the switch, flag 14 of plane 2
    // gives the head group its text and the row is empty.
    void indicatorsGetThePlanesRecord()
    {
        StatusPage page;
        page.hold({7, 30}, {14});
        QCoreApplication::processEvents();
        QCOMPARE(page.status()->unbalanceIndicator()->iconLabel()->toolTip(), QStringLiteral("- sensor failure"));
        QCOMPARE(page.status()->ungroupedIndicator()->visibleLabels().size(), 1);

        QSignalSpy planeChanges(page.status(), &BalancingStatus::tovrenPropertyPlaneChanged);
        page.status()->setPlane(Plane::Plane2);
        QCOMPARE(planeChanges.count(), 1);
        // The new plane's part is taken from the record already held; no new record arrives
        // between the switch and this check.
        QCOMPARE(page.status()->shownStatus(), statusWithFlags({14}));
        QCoreApplication::processEvents();
        QCOMPARE(page.status()->balancingHeadIndicator()->iconLabel()->toolTip(),
                 QStringLiteral("- communication to sender PIC failed"));
        QCOMPARE(page.status()->ungroupedIndicator()->visibleLabels().size(), 0);

        // Setting the plane that is already shown must not signal again, so the count stays at 1.
        page.status()->setPlane(Plane::Plane2);
        QCOMPARE(planeChanges.count(), 1);
    }

    void statusFromTheSimulatedRotor()
    {
        StatusPage page;
        // Speed and unbalance are set before time moves, so the single step of 100 ms works with
        // both.
        page.balancing()->rotor()->setTargetRotationSpeed(1500);
        page.balancing()->rotor()->setUnbalance(Plane::Plane1, 400, 0);
        page.balancing()->advance(100);
        QCoreApplication::processEvents();
        QCOMPARE(page.status()->shownStatus(), statusWithFlags({2, 12, 38, 39, 40}));
        QCOMPARE(page.status()->rotationSpeedIndicator()->iconLabel()->toolTip(), QStringLiteral("- out of lock"));
        // Comparing the whole list proves that this label is visible and that no other one is.
        QCOMPARE(page.status()->ungroupedIndicator()->visibleLabels(),
                 QList<QLabel*>{page.status()->ungroupedIndicator()->slotLabel(7)});
    }

    // Losing the connection must not clear the display: the flags stay readable, and flag 39 still
    // colours the speed group red.
    void unboundViewKeepsTheLastStatus()
    {
        StatusPage page;
        page.hold({1, 39, 38});
        page.device->dropConnection();
        QCoreApplication::processEvents();
        QCOMPARE(page.status()->shownStatus(), statusWithFlags({1, 39, 38}));
        QCOMPARE(page.status()->rotationSpeedIndicator()->styleSheet(), red);
    }

    void presentsAsProportionalView()
    {
        StatusPage page;
        // Both hints have the 2:1 shape that the table test uses when it resizes the view.
        QCOMPARE(page.status()->sizeHint(), QSize(200, 100));
        QCOMPARE(page.status()->minimumSizeHint(), QSize(100, 50));
        QVERIFY(page.status()->isProportionalWidget());
        QVERIFY(!page.status()->getTovrenMenuAvailable());
        QCOMPARE(page.status()->getTovrenViewType(), int(ViewHelpers::VIEW_BALANCING_STATUS));
    }
};

// The moc output has to be included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QUORVEL_TEST_MAIN(TestBalancingStatus)
#include "tst_BalancingStatus.moc"
