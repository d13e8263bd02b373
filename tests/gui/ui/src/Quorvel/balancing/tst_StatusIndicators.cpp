/*
 * Feeds sets of status flags to the three icon groups and to the error row and checks what their
 * labels then show. The data tables hold factories instead of widgets, so one test body serves all
 * three groups through their common base class. Most checks take the same path: a status built
 * from flag numbers goes to setStatus(), the event loop runs the deferred refresh, and the
 * picture, tooltip or order of the labels is compared. Without the event pass a check would read
 * the state before the refresh. The layout test fires the row's resize timer by hand instead of
 * waiting for it.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingHeadStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/RotationSpeedStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UngroupedStatusIndicator.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/HostImages.h"
#include "tests/support/PictureSearch.h"
#include "tests/support/StatusFlags.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using common_messages::balancing::CStatus;
using tovren::Quorvel::balancing::BalancingHeadStatusIndicator;
using tovren::Quorvel::balancing::GroupStatusIndicator;
using tovren::Quorvel::balancing::RotationSpeedStatusIndicator;
using tovren::Quorvel::balancing::UnbalanceStatusIndicator;
using tovren::Quorvel::balancing::UngroupedStatusIndicator;
using tovren::test::CapitalsTranslator;
using tovren::test::statusWithFlags;
using tovren::test::TimerProbe;

using MakeGroup = std::function<GroupStatusIndicator*()>;
// Qt Test keeps its table cells as QVariant, so the function type has to be a known metatype
// before addColumn<MakeGroup>() and QFETCH can carry it.
Q_DECLARE_METATYPE(MakeGroup)

namespace {

// The "images:" prefix is a Qt search path, not a directory, so these names open only once a path
// is registered under that prefix.
QString file(const char* name)
{
    return QStringLiteral("images:status/%1.png").arg(QLatin1String(name));
}

// Lists the overlays that the picture test looks for in a group. A row names the ones it expects;
// the rest of the list must be absent from the icon.
const QStringList rotationOverlays = {file("RotationSpeed_SyncMarker"), file("RotationSpeed_OutOfLockShortTime"),
                                      file("RotationSpeed_Unstable")};
const QStringList unbalanceOverlays = {file("Unbalance_SensorOverdrive"), file("Unbalance_ActiveSensorShorted"),
                                       file("Unbalance_Limit2Exceeded")};

// Hands out a way to build the widget rather than the widget itself, so each row starts from a
// fresh indicator and no widget is created while the table is filled. The caller owns what the
// function returns.
MakeGroup rotation()
{
    return [] { return new RotationSpeedStatusIndicator; };
}

MakeGroup unbalance()
{
    return [] { return new UnbalanceStatusIndicator; };
}

MakeGroup head()
{
    return [] { return new BalancingHeadStatusIndicator; };
}

QImage shownIcon(const GroupStatusIndicator& indicator)
{
    // A label without a picture gives a null pixmap, and so a null image.
    return indicator.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
}

// Translates the visible labels back into slot numbers and keeps their order, so a result such as
// {2, 1} says that slot 2 stands left of slot 1.
QList<int> visibleSlots(const UngroupedStatusIndicator& indicator)
{
    QList<int> slotsShown;
    for (QLabel* label : indicator.visibleLabels()) {
        for (int slot = 0; slot < UngroupedStatusIndicator::SlotCount; ++slot) {
            // isVisibleTo() asks whether the label would show if the indicator did. Most tests
            // never show the indicator, and plain isVisible() would be false for every label
            // there. A label that is listed but hidden is dropped, which makes the comparison with
            // the expected slots fail.
            if (indicator.slotLabel(slot) == label && label->isVisibleTo(const_cast<UngroupedStatusIndicator*>(&indicator)))
                slotsShown << slot;
        }
    }
    return slotsShown;
}

} // namespace

// The four indicators of the balancing status view: icons, overlays and tooltips per flag set, the
// deferred refresh, and the error row's order of appearance and layout.
class TestStatusIndicators : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the other tests, so the setup for the pictures is
    // in place before the first of them is opened.
    void initTestCase() { QUORVEL_USE_HOST_IMAGES(); }

    // QImage reports a missing or undecodable file just by being null, so each file is opened here
    // and the failure message names it. The picture comparisons further down depend on these files
    // too.
    void everyPictureOfTheInstallationLoads()
    {
        QStringList files = RotationSpeedStatusIndicator::pictureFiles() + UnbalanceStatusIndicator::pictureFiles()
                            + BalancingHeadStatusIndicator::pictureFiles();
        for (int slot = 0; slot < UngroupedStatusIndicator::SlotCount; ++slot)
            files << UngroupedStatusIndicator::pictureFile(slot);
        for (const QString& name : files)
            QVERIFY2(!QImage(name).isNull(), qPrintable(name));
    }

    // A row gives the flags and the three things they must lead to: the base picture, the subset
    // of candidate overlays drawn on it, and the exact tooltip with one line per message.
    void groupIconAndToolTip_data()
    {
        QTest::addColumn<MakeGroup>("make");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("overlays");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("speed fine") << rotation() << QList<int>{} << file("RotationSpeed_SensorOK") << rotationOverlays
                                    << QStringList() << "";
        QTest::newRow("speed sensor failed") << rotation() << QList<int>{1} << file("RotationSpeed_SensorError")
                                             << rotationOverlays << QStringList() << "- failure";
        QTest::newRow("speed, every overlay") << rotation() << QList<int>{0, 2, 4} << file("RotationSpeed_SensorOK")
                                              << rotationOverlays << rotationOverlays
                                              << "- out of lock\n- sync marker passed\n- unstable rotation speed";
        // Flags that belong to the group but have neither picture nor text: the icon must look the
        // same as with no flag at all.
        QTest::newRow("speed, flags without display") << rotation() << QList<int>{3, 5, 6}
                                                      << file("RotationSpeed_SensorOK") << rotationOverlays
                                                      << QStringList() << "";
        QTest::newRow("unbalance failed and shorted")
            << unbalance() << QList<int>{7, 10} << file("Unbalance_SensorError") << unbalanceOverlays
            << QStringList{file("Unbalance_ActiveSensorShorted")} << "- sensor failure\n- active sensor shorted";
        // The short circuit needs no failure flag beside it: flag 10 alone already switches the
        // base to the error picture, and the tooltip then has just the one line.
        QTest::newRow("unbalance shorted alone") << unbalance() << QList<int>{10} << file("Unbalance_SensorError")
                                                 << unbalanceOverlays
                                                 << QStringList{file("Unbalance_ActiveSensorShorted")}
                                                 << "- active sensor shorted";
        // A long overdrive is told by the tooltip alone. The base stays the good one and no
        // overlay appears, unlike the short overdrive of flag 8 in the next row.
        QTest::newRow("unbalance long overdrive") << unbalance() << QList<int>{9} << file("Unbalance_SensorOK")
                                                  << unbalanceOverlays << QStringList()
                                                  << "- sensor overdrive (long time)";
        QTest::newRow("unbalance overdrive and limit 2")
            << unbalance() << QList<int>{8, 12} << file("Unbalance_SensorOK") << unbalanceOverlays
            << QStringList{file("Unbalance_SensorOverdrive"), file("Unbalance_Limit2Exceeded")}
            << "- sensor overdrive (short time)\n- limit 2 exceeded";
        QTest::newRow("head fine") << head() << QList<int>{} << file("BalancingHead_OK") << QStringList()
                                   << QStringList() << "";
        // One picture has to stand for several errors. With 13 and 14 both set the short circuit
        // wins the picture, while the tooltip still lists both messages.
        QTest::newRow("head shorted over no communication")
            << head() << QList<int>{13, 14} << file("BalancingHead_TransmitterShorted") << QStringList()
            << QStringList() << "- short circuit in transmitter unit\n- communication to sender PIC failed";
        QTest::newRow("head no communication") << head() << QList<int>{14, 18}
                                               << file("BalancingHead_NoCommunicationToSenderPic") << QStringList()
                                               << QStringList()
                                               << "- communication to sender PIC failed\n- movement error";
        // Flag 21 changes the picture without adding a text, so an error icon with an empty
        // tooltip is an expected state.
        QTest::newRow("head error without text") << head() << QList<int>{21} << file("BalancingHead_Error")
                                                 << QStringList() << QStringList() << "";
        QTest::newRow("head calculation errors") << head() << QList<int>{23, 24} << file("BalancingHead_Error")
                                                 << QStringList() << QStringList()
                                                 << "- determinant is null\n- test unbalance is null";
    }

    // Sets two statuses one after the other and lets the event loop run after each. If the first
    // were still waiting when the second arrived, the second would be drawn at once and the
    // deferred path would go untested.
    void groupIconAndToolTip()
    {
        QFETCH(MakeGroup, make);
        QFETCH(QList<int>, flags);
        QFETCH(QString, base);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, overlays);
        QFETCH(QString, toolTip);
        const std::unique_ptr<GroupStatusIndicator> indicator(make());
        // A first record of the group's own flags, so that the one under test is a change.
        indicator->setStatus(statusWithFlags({1, 7, 13}));
        QCoreApplication::processEvents();

        indicator->setStatus(statusWithFlags(flags));
        QCoreApplication::processEvents();

        const QImage icon = shownIcon(*indicator);
        const QImage basePicture(base);
        QVERIFY(!icon.isNull());
        // The overlays sit at the corners; the middle shows the base.
        QCOMPARE(icon.pixel(32, 32), basePicture.pixel(32, 32));
        // The head group has no overlays, so its whole icon can be compared. Both sides are
        // converted first because QImage treats images of different formats as unequal, and a trip
        // through a pixmap may change the format.
        if (candidates.isEmpty())
            QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32), basePicture.convertToFormat(QImage::Format_ARGB32));
        // Compares two booleans, so a candidate fails both when an expected overlay is missing and
        // when an unexpected one is drawn.
        for (const QString& overlay : candidates)
            QVERIFY2(tovren::test::containsPicture(icon, QImage(overlay)) == overlays.contains(overlay), qPrintable(overlay));
        QCOMPARE(indicator->iconLabel()->toolTip(), toolTip);
    }

    // Pins down both halves of the refresh rule: a lone change waits for the event loop, and a
    // change that meets a waiting one is drawn immediately. The last step has no event pass on
    // purpose, and its tooltip names flag 4 alone because a status replaces the one before it.
    void refreshWaitsForTheEventLoop()
    {
        RotationSpeedStatusIndicator indicator;
        QCOMPARE(indicator.iconLabel()->toolTip(), QString());
        indicator.setStatus(statusWithFlags({1}));
        QCOMPARE(indicator.iconLabel()->toolTip(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(indicator.iconLabel()->toolTip(), QStringLiteral("- failure"));

        // A second change before the pass is drawn at once.
        indicator.setStatus(statusWithFlags({2}));
        indicator.setStatus(statusWithFlags({4}));
        QCOMPARE(indicator.iconLabel()->toolTip(), QStringLiteral("- unstable rotation speed"));
    }

    void changesOutsideAGroupLeaveItAlone_data()
    {
        QTest::addColumn<MakeGroup>("make");
        QTest::addColumn<QList<int>>("outside");
        QTest::newRow("speed, flags 25 to 42") << rotation() << QList<int>{25, 30, 38, 39, 42};
        QTest::newRow("speed, the unbalance group") << rotation() << QList<int>{7, 12};
        // 6 and 13 are the flags next to the unbalance group on either side, so a group range that
        // is one too wide is caught here. The other rows do the same with 7 for the speed group
        // and 25 for the head.
        QTest::newRow("unbalance, the speed group") << unbalance() << QList<int>{0, 6, 13};
        QTest::newRow("head, flags 25 to 42") << head() << QList<int>{25, 41};
    }

    void changesOutsideAGroupLeaveItAlone()
    {
        QFETCH(MakeGroup, make);
        QFETCH(QList<int>, outside);
        const std::unique_ptr<GroupStatusIndicator> indicator(make());
        UngroupedStatusIndicator ungrouped;
        // A marker that the indicator would never write itself. Any refresh rebuilds the tooltip
        // and so wipes it out, which makes an unwanted redraw visible.
        indicator->iconLabel()->setToolTip(QStringLiteral("untouched"));
        ungrouped.slotLabel(0)->setToolTip(QStringLiteral("untouched"));

        indicator->setStatus(statusWithFlags(outside));
        ungrouped.setStatus(statusWithFlags({26}));
        QCoreApplication::processEvents();

        // The status is stored even though nothing is redrawn, so status() must return the new
        // flags.
        QCOMPARE(indicator->status(), statusWithFlags(outside));
        QCOMPARE(indicator->iconLabel()->toolTip(), QStringLiteral("untouched"));
        QCOMPARE(visibleSlots(ungrouped), QList<int>{0});
    }

    // Each row is a sequence of complete statuses, not of changes: {30} followed by {30, 27} means
    // that 27 was added while 30 stayed. Flag 30 belongs to slot 1 and flag 27 to slot 2, so the
    // first two rows differ just in which came first.
    void ungroupedInOrderOfAppearance_data()
    {
        QTest::addColumn<QList<QList<int>>>("records");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("light, then increasing") << QList<QList<int>>{{30}, {30, 27}} << QList<int>{1, 2};
        QTest::newRow("increasing, then light") << QList<QList<int>>{{27}, {27, 30}} << QList<int>{2, 1};
        QTest::newRow("first one cleared") << QList<QList<int>>{{30}, {30, 27}, {27}} << QList<int>{2};
        // Clearing a flag gives up its place. 30 goes away in the second record and returns in the
        // third, and slot 1 therefore ends up behind slot 2.
        QTest::newRow("cleared and raised again") << QList<QList<int>>{{30, 27}, {27}, {27, 30}} << QList<int>{2, 1};
        QTest::newRow("time warning") << QList<QList<int>>{{26}} << QList<int>{0};
        QTest::newRow("time error") << QList<QList<int>>{{36}} << QList<int>{0};
        // Warning and error share slot 0, and with both set the slot must still appear once.
        QTest::newRow("time warning and error") << QList<QList<int>>{{26, 36}} << QList<int>{0};
        // Flags that arrive in one record have no order of appearance, so a fixed one applies. It
        // follows neither the flag list nor the slot numbers: slot 9 comes after 11.
        QTest::newRow("raised together") << QList<QList<int>>{{37, 9, 35, 34, 4, 3}} << QList<int>{5, 6, 10, 11, 9, 12};
        QTest::newRow("grouped flags only") << QList<QList<int>>{{0, 1, 7, 13, 38}} << QList<int>{};
    }

    void ungroupedInOrderOfAppearance()
    {
        QFETCH(QList<QList<int>>, records);
        QFETCH(QList<int>, shown);
        UngroupedStatusIndicator indicator;
        indicator.resize(300, 30);
        for (const QList<int>& flags : records) {
            indicator.setStatus(statusWithFlags(flags));
            // Lets each record take effect before the next one is set, since the order of
            // appearance is the history of these steps.
            QCoreApplication::processEvents();
        }
        QCOMPARE(visibleSlots(indicator), shown);
        // Left to right in that order.
        for (int i = 1; i < indicator.visibleLabels().size(); ++i)
            QVERIFY(indicator.visibleLabels().at(i - 1)->x() < indicator.visibleLabels().at(i)->x());
    }

    // Slots 10 and 11 show the same picture, so their tooltips are all that tells them apart.
    // These texts must be there before any status has been set.
    void ungroupedSlotsOfOnePicture()
    {
        UngroupedStatusIndicator indicator;
        QCOMPARE(UngroupedStatusIndicator::pictureFile(10), UngroupedStatusIndicator::pictureFile(11));
        QCOMPARE(indicator.slotLabel(10)->toolTip(),
                 QStringLiteral("Internal rotation speed not supported by balancing strategy"));
        QCOMPARE(indicator.slotLabel(11)->toolTip(),
                 QStringLiteral("Rotation speed divider not supported by balancing strategy"));
    }

    // Labels are squares in a row. At a height of 30 they are 27 wide with a gap of 1, so the
    // second starts at 1 + 27 + 1 = 29; at 14 the margin and gap vanish and it starts at 14. In
    // the 20 × 40 frame the width sets the size, and a square of 16 is centred at y = (40 - 16) /
    // 2 = 12.
    void ungroupedLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QList<QRect>>("geometries");
        QTest::newRow("30 high") << QSize(200, 30) << QList<int>{30, 27}
                                 << QList<QRect>{QRect(1, 1, 27, 27), QRect(29, 1, 27, 27)};
        QTest::newRow("below 15, no margin") << QSize(100, 14) << QList<int>{30, 27}
                                             << QList<QRect>{QRect(0, 0, 14, 14), QRect(14, 0, 14, 14)};
        QTest::newRow("narrower than high") << QSize(20, 40) << QList<int>{30} << QList<QRect>{QRect(1, 12, 16, 16)};
        // Labels that do not fit are neither shrunk nor dropped: the third runs from x = 37 to 53
        // in a frame only 40 wide.
        QTest::newRow("more than fit") << QSize(40, 20) << QList<int>{30, 27, 28}
                                       << QList<QRect>{QRect(1, 1, 17, 17), QRect(19, 1, 17, 17), QRect(37, 1, 17, 17)};
    }

    void ungroupedLayout()
    {
        QFETCH(QSize, size);
        QFETCH(QList<int>, flags);
        QFETCH(QList<QRect>, geometries);
        UngroupedStatusIndicator indicator;
        // A hidden widget gets its resize event when it is shown, so the frame has to be visible
        // before resize() for the timer to be started at that point.
        indicator.show();
        indicator.setStatus(statusWithFlags(flags));
        QCoreApplication::processEvents();

        // Resizes of a shown frame reach it at once.
        indicator.resize(size);
        QCOMPARE(TimerProbe::schedule(indicator.resizeTimer()), QStringLiteral("single shot 100 ms"));
        // Firing the timer by hand saves the wait of 100 ms. The geometries are read after the
        // following event pass, so layout work that was queued is done by then.
        QVERIFY(TimerProbe::fire(indicator.resizeTimer()));
        QCoreApplication::processEvents();

        QList<QRect> placed;
        for (QLabel* label : indicator.visibleLabels())
            placed << label->geometry();
        QCOMPARE(placed, geometries);
    }

    // The strings given to the translators must match the translation contexts of the two classes.
    // No event pass follows a switch, so the tooltips have to be rebuilt during the switch itself.
    // The ungrouped row has no status here, which shows that the texts of hidden slots are rebuilt
    // as well.
    void languageChangeRebuildsToolTips()
    {
        UngroupedStatusIndicator ungrouped;
        UnbalanceStatusIndicator unbalanceIndicator;
        unbalanceIndicator.setStatus(statusWithFlags({7}));
        QCoreApplication::processEvents();
        CapitalsTranslator ungroupedLanguage("tovren::Quorvel::balancing::UngroupedStatusIndicator");
        CapitalsTranslator unbalanceLanguage("tovren::Quorvel::balancing::UnbalanceStatusIndicator");
        ungroupedLanguage.switchTo(true);
        unbalanceLanguage.switchTo(true);
        QCOMPARE(ungrouped.slotLabel(1)->toolTip(), QStringLiteral("WEIGHTS TOO LIGHT"));
        QCOMPARE(unbalanceIndicator.iconLabel()->toolTip(), QStringLiteral("- SENSOR FAILURE"));
        unbalanceLanguage.switchTo(false);
        ungroupedLanguage.switchTo(false);
        QCOMPARE(ungrouped.slotLabel(1)->toolTip(), QStringLiteral("Weights too light"));
    }
};

// The class declares Q_OBJECT in a .cpp file, so its moc code is included below, where the class
// is already defined.
QUORVEL_TEST_MAIN(TestStatusIndicators)
#include "tst_StatusIndicators.moc"
