/*
 * Checks how strategy statistics turn into capacity and angle labels, an age tooltip and a set of
 * marker and direction options. Each page test builds a page for a given role, hands statistics
 * from stats() to the simulated balancing application and reads the view's widgets. The role
 * matters, because it decides whether the option buttons can be clicked. The picture test needs no
 * page and reads the resources directly.
 */
#include "gui/ui/src/Quorvel/balancing/CompensatoryWeightInfoWidget.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QtTest>

using common_messages::balancing::CCompensatoryWeightStat;
using common_messages::balancing::CStrategyStat;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::CompensatoryWeightInfoWidget;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;

namespace {

// Gives null when the page holds another kind of view; capacityAndAngle() checks for that first.
CompensatoryWeightInfoWidget* weightView(const BalancingPage& page)
{
    return qobject_cast<CompensatoryWeightInfoWidget*>(page.view);
}

// The angle is in hundredths of a degree, so 9000 is 90.0°. Plane 2 gets the same weight 45°
// further on, wrapped at 36000: 9000 gives 13500, and 33000 would give 1500. The differing angles
// reveal a view that mixes up its planes. Without a third argument the time stamp is an invalid
// QDateTime.
CStrategyStat stats(bool valid, int normed, int angle, const QDateTime& created = QDateTime())
{
    CCompensatoryWeightStat weight;
    weight.setValidData(valid);
    weight.setNormedAbsoluteValue(normed);
    weight.setCentralAngle(angle);
    CStrategyStat stat;
    stat.setCompensatoryWeightPlane1(weight);
    weight.setCentralAngle((angle + 4500) % 36000);
    stat.setCompensatoryWeightPlane2(weight);
    stat.setCreationTimestamp(created);
    return stat;
}

} // namespace

// The compensatory-weight view on a page with a simulated KTR410: capacity and angle per plane over
// the reference marker and the direction, the age of the statistics, and the options it refuses.
class TestCompensatoryWeightInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    // The normed value 200 is the zero point and each step above it is half a percent: (300 - 200)
    // / 2 = 50.0%. The marker "--" adds 180° to the angle, and counter-clockwise then shows 360°
    // minus the result.
    void capacityAndAngle_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("normed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("plane1");
        QTest::addColumn<QString>("plane2");
        QTest::newRow("300, ++, clockwise") << true << 300 << 9000 << 0 << 0 << "+50.0%" << "90.0°" << "135.0°";
        QTest::newRow("201") << true << 201 << 9000 << 0 << 0 << "+0.5%" << "90.0°" << "135.0°";
        // At exactly 200 the angle is dropped as well, although the data is valid and carries one.
        QTest::newRow("200 is no weight") << true << 200 << 9000 << 0 << 0 << "-/-" << "-/-" << "-/-";
        QTest::newRow("not valid") << false << 300 << 9000 << 0 << 0 << "-/-" << "-/-" << "-/-";
        QTest::newRow("--") << true << 300 << 9000 << 1 << 0 << "+50.0%" << "270.0°" << "315.0°";
        // Plane 1: 90 + 180 = 270, then 360 - 270 = 90. Plane 2: 135 + 180 = 315, then 360 - 315 =
        // 45.
        QTest::newRow("--, counter-clockwise") << true << 300 << 9000 << 1 << 1 << "+50.0%" << "90.0°" << "45.0°";
        QTest::newRow("++, counter-clockwise") << true << 300 << 9000 << 0 << 1 << "+50.0%" << "270.0°" << "225.0°";
        // 360 - 0 is shown as 360.0° and not wrapped to 0.0°.
        QTest::newRow("0, counter-clockwise") << true << 300 << 0 << 0 << 1 << "+50.0%" << "360.0°" << "315.0°";
        QTest::newRow("0, --, counter-clockwise") << true << 300 << 0 << 1 << 1 << "+50.0%" << "180.0°" << "135.0°";
    }

    void capacityAndAngle()
    {
        QFETCH(bool, valid);
        QFETCH(int, normed);
        QFETCH(int, angle);
        QFETCH(int, marker);
        QFETCH(int, direction);
        QFETCH(QString, capacity);
        QFETCH(QString, plane1);
        QFETCH(QString, plane2);
        // The role must be one that may change the options, because click() does nothing on a
        // disabled button.
        BalancingPage page(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, RightsManager::EXPERT);
        CompensatoryWeightInfoWidget* view = weightView(page);
        QVERIFY(view);
        QVERIFY(view->groupBox()->isVisibleTo(view));
        // Before any statistics arrive the labels already show the placeholder.
        QCOMPARE(view->capacityLabel(0)->text(), QStringLiteral("-/-"));
        QList<bool> checked;
        for (QWidget* button : view->optionButtons())
            checked << qobject_cast<QAbstractButton*>(button)->isChecked();
        // The first two buttons are the markers "++" and "--", the last two clockwise and
        // counter-clockwise; the first of each pair is the default.
        QCOMPARE(checked, QList<bool>({true, false, true, false}));
        // The statistics come before the clicks, so the labels are right only if each choice
        // recalculates values that are already shown.
        page.balancing()->holdStrategyStat(stats(valid, normed, angle));
        // The operator's choice, by the radio buttons.
        qobject_cast<QAbstractButton*>(view->optionButtons().at(marker))->click();
        // The direction buttons follow the two marker buttons, hence the offset of 2.
        qobject_cast<QAbstractButton*>(view->optionButtons().at(2 + direction))->click();
        QCOMPARE(view->referenceMarker(), marker);
        QCOMPARE(view->scalingDirection(), direction);
        QCOMPARE(view->capacityLabel(0)->text(), capacity);
        QCOMPARE(view->capacityLabel(1)->text(), capacity);
        QCOMPARE(view->angleLabel(0)->text(), plane1);
        QCOMPARE(view->angleLabel(1)->text(), plane2);
        // The placeholder is centred, while real values are right-aligned.
        const Qt::Alignment alignment = capacity == "-/-" ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(view->angleLabel(0)->alignment(), alignment);
    }

    // The rows sit on both sides of the unit limits. The age is cut off, not rounded: 3599 s is 59
    // full minutes, and three days and 5 s are 3 days.
    void ageText_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("age");
        QTest::newRow("59 s") << 59 << "(< 1 minute ago)";
        QTest::newRow("60 s") << 60 << "(1 minute(s) ago)";
        QTest::newRow("3599 s") << 3599 << "(59 minute(s) ago)";
        QTest::newRow("3600 s") << 3600 << "(1 hour(s) ago)";
        QTest::newRow("86400 s") << 86400 << "(1 day(s) ago)";
        QTest::newRow("3 days") << 3 * 86400 + 5 << "(3 day(s) ago)";
    }

    void ageText()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, age);
        BalancingPage page(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, RightsManager::EXPERT);
        CompensatoryWeightInfoWidget* view = weightView(page);
        // No statistics yet, so there is no tooltip to begin with.
        QCOMPARE(view->groupBox()->toolTip(), QString());
        // Half a second into the second, so that a slow step does not reach the next one.
        const QDateTime created = QDateTime::currentDateTime().addSecs(-secondsAgo).addMSecs(-500);
        page.balancing()->holdStrategyStat(stats(true, 300, 0, created));
        QCOMPARE(view->groupBox()->toolTip(),
                 QStringLiteral("created: %1\n%2").arg(created.toString("yyyy-MM-dd hh:mm:ss"), age));
        QCOMPARE(view->ageTimer()->isActive(), true);
        // The interval is in milliseconds: one minute, the smallest step in which the age text
        // changes.
        QCOMPARE(view->ageTimer()->interval(), 60000);
    }

    void noTimeStampNoTooltip_data()
    {
        QTest::addColumn<QDateTime>("created");
        QTest::newRow("invalid") << QDateTime();
        // This is a valid QDateTime and not even midnight, yet it counts as no time stamp, so a
        // validity test alone would not be enough.
        QTest::newRow("1 January 1970") << QDateTime(QDate(1970, 1, 1), QTime(12, 0));
    }

    void noTimeStampNoTooltip()
    {
        QFETCH(QDateTime, created);
        BalancingPage page(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, RightsManager::EXPERT);
        CompensatoryWeightInfoWidget* view = weightView(page);
        // A real time stamp comes first, so that the test proves an existing tooltip is removed
        // and not merely that none appears.
        page.balancing()->holdStrategyStat(stats(true, 300, 0, QDateTime::currentDateTime()));
        QVERIFY(!view->groupBox()->toolTip().isEmpty());
        page.balancing()->holdStrategyStat(stats(true, 300, 0, created));
        QCOMPARE(view->groupBox()->toolTip(), QString());
    }

    void unsupportedValuesRefused_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("warning");
        // The supported values are 0 and 1 for both properties; the rows try values above that
        // range and one below it.
        QTest::newRow("marker 2") << "tovrenProperty_referenceMarker" << 2 << "marker 2 not supported";
        QTest::newRow("marker -1") << "tovrenProperty_referenceMarker" << -1 << "marker -1 not supported";
        QTest::newRow("direction 5") << "tovrenProperty_scalingDirection" << 5 << "scaling direction 5 not supported";
    }

    void unsupportedValuesRefused()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QString, warning);
        // Stored with the page: the marker "--" and counter-clockwise come back.
        BalancingPage page(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, RightsManager::OBSERVER, nullptr,
                           {{"tovrenProperty_referenceMarker", 1}, {"tovrenProperty_scalingDirection", 1}});
        CompensatoryWeightInfoWidget* view = weightView(page);
        QCOMPARE(view->referenceMarker(), 1);
        QCOMPARE(view->scalingDirection(), 1);
        // Without privilege 20 the options stay disabled; the stored ones still apply.
        for (QWidget* button : view->optionButtons())
            QVERIFY(!button->isEnabled());
        page.balancing()->holdStrategyStat(stats(true, 300, 9000));
        // With both stored options applied, 90 + 180 = 270 and 360 - 270 = 90.
        QCOMPARE(view->angleLabel(0)->text(), QStringLiteral("90.0°"));
        // Capturing starts only now, so that the list compared below holds just the warnings
        // caused by setProperty().
        LogCapture log(QStringLiteral("tovren.Quorvel.balancing.CompensatoryWeightInfoWidget"), log4cxx::Level::getWarn());
        view->setProperty(property.toLatin1(), value);
        QCOMPARE(log.texts(QStringLiteral("WARN")), QStringList{warning});
        // A refused value leaves both properties and the checked buttons as they were; it does not
        // fall back to the default 0.
        QCOMPARE(view->referenceMarker(), 1);
        QCOMPARE(view->scalingDirection(), 1);
        QVERIFY(qobject_cast<QAbstractButton*>(view->optionButtons().at(1))->isChecked());
        QVERIFY(qobject_cast<QAbstractButton*>(view->optionButtons().at(3))->isChecked());
    }

    void formPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QString folder = QStringLiteral(":/OXMA/CompensatoryWeightInfoWidget/resources/images/");
        QTest::newRow("weight") << folder + "weight.png" << QSize(16, 16);
        QTest::newRow("angle") << folder + "angle.png" << QSize(16, 16);
        QTest::newRow("marker ++") << folder + "marker++.png" << QSize(75, 60);
        QTest::newRow("marker --") << folder + "marker--.png" << QSize(75, 60);
    }

    void formPictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A missing or misnamed resource loads as a null image of size 0 x 0, so the size
        // comparison also catches that.
        QCOMPARE(QImage(path).size(), size);
    }

    void unboundHidesTheValues()
    {
        BalancingPage page(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO, RightsManager::EXPERT);
        CompensatoryWeightInfoWidget* view = weightView(page);
        page.balancing()->holdStrategyStat(stats(true, 300, 9000));
        view->setTovrenCommunication(0x999);
        QCoreApplication::processEvents();
        QVERIFY(!view->balancing());
        // isVisibleTo() tells whether the box would be visible if the view were shown, so the
        // result does not depend on the page being on screen.
        QVERIFY(!view->groupBox()->isVisibleTo(view));
        QVERIFY(!view->ageTimer()->isActive());
        // The last values stay behind the hidden box.
        QCOMPARE(view->angleLabel(0)->text(), QStringLiteral("90.0°"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp file.
QUORVEL_TEST_MAIN(TestCompensatoryWeightInfoWidget)
#include "tst_CompensatoryWeightInfoWidget.moc"
