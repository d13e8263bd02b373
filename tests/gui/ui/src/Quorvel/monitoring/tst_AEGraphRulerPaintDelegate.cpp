#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphRulerPaintDelegate.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/AEGraphPage.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

using namespace tovren::test;
using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMonitoringSet;
using tovren::Application::Enums;
using tovren::Quorvel::controls::SimpleRuler;
using tovren::Quorvel::monitoring::AEDataDisplayGraphWidget;
using tovren::Quorvel::monitoring::AEGraphRulerPaintDelegate;
using tovren::Quorvel::monitoring::MeasurementValuesColors;
using Resources = tovren::Quorvel::data::DataDisplayGraphPaintResources;

namespace {

const QColor kInactive(134, 134, 134);

SimpleRuler* ruler(const AEGraphPage& page, const char* name)
{
    return page.view->findChild<SimpleRuler*>(QLatin1String(name));
}

QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::green);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The module's active set: both AE inputs, the first voltage input, a name and a view time span.
void holdSet(AEGraphPage& page, const QString& name, int voltages = 1)
{
    CMonitoringSet set;
    set.setSetNumber(1);
    set.setName(name);
    set.setAssignedAEChannelCount(2);
    set.setAssignedVoltageChannelCount(uint(voltages));
    set.setVoltageChannelPresent(true);
    set.setViewTimeSpanInSeconds(10.0);
    // Each AE input on the device channel of its own number.
    set.aeChannel1()->setChannelAssignment(0);
    set.aeChannel2()->setChannelAssignment(1);
    page.monitoring()->simModule(Enums::MonitoringModule1)->holdSet(set, true);
    QCoreApplication::processEvents();
}

struct Scene
{
    Scene()
    {
        page.view->resize(420, 300);
        page.view->window()->show();
        exposed = QTest::qWaitForWindowExposed(page.view->window());
    }
    AEGraphPage page;
    bool exposed = false;
};

} // namespace

class TestAEGraphRulerPaintDelegate : public QObject
{
    Q_OBJECT

private slots:
    void greyWithoutSupervision();
    void legendShowsTheSetsChannels_data();
    void legendShowsTheSetsChannels();
    void crowdedLegendKeepsEveryEntry_data();
    void crowdedLegendKeepsEveryEntry();
    void faultyChannelOnRed();
    void bottomRulerNamesTheSetAtOneToOne();
    void withoutRulerFailedCheck();
};

void TestAEGraphRulerPaintDelegate::greyWithoutSupervision()
{
    Scene scene;
    QVERIFY(scene.exposed);
    holdSet(scene.page, QStringLiteral("Line A"));
    scene.page.holdStatus(false);
    for (const char* name : {"topRuler", "bottomRuler"}) {
        SimpleRuler* info = ruler(scene.page, name);
        const QImage image = render(info);
        QCOMPARE(ImageProbe::count(image, kInactive), info->width() * info->height());
    }
}

void TestAEGraphRulerPaintDelegate::legendShowsTheSetsChannels_data()
{
    QTest::addColumn<int>("voltages");
    QTest::addColumn<QVector<int>>("shown");
    QTest::addColumn<QVector<int>>("hidden");
    QTest::newRow("one voltage") << 1 << QVector<int>{0, 1, 2, 3, 6} << QVector<int>{7};
    QTest::newRow("two voltages") << 2 << QVector<int>{0, 1, 2, 3, 6, 7} << QVector<int>{};
}

void TestAEGraphRulerPaintDelegate::legendShowsTheSetsChannels()
{
    QFETCH(int, voltages);
    QFETCH(QVector<int>, shown);
    QFETCH(QVector<int>, hidden);
    Scene scene;
    QVERIFY(scene.exposed);
    scene.page.view->resize(1400, 300);
    holdSet(scene.page, QStringLiteral("Line A"), voltages);
    scene.page.holdStatus(true);
    const QImage image = render(ruler(scene.page, "topRuler"));
    const MeasurementValuesColors colours;
    // Stand-by lists what the set has, not what a packet marked used.
    for (int channel : shown)
        QVERIFY2(ImageProbe::count(image, colours[channel].color()) > 0, qPrintable(QString::number(channel)));
    for (int channel : hidden)
        QCOMPARE(ImageProbe::count(image, colours[channel].color()), 0);
    QVERIFY(ImageProbe::count(image, Qt::white) > 0);
}

void TestAEGraphRulerPaintDelegate::crowdedLegendKeepsEveryEntry_data()
{
    QTest::addColumn<double>("share");

    QTest::newRow("three quarters") << 0.75;
    QTest::newRow("three fifths") << 0.6;
}

void TestAEGraphRulerPaintDelegate::crowdedLegendKeepsEveryEntry()
{
    QFETCH(double, share);

    // Stand-by with both AE inputs and all four voltages: nine entries. On a ruler with room to
    // spare the legend ends at its last column that is not the ruler's grey.
    Scene scene;
    QVERIFY(scene.exposed);
    scene.page.view->resize(1400, 300);
    holdSet(scene.page, QStringLiteral("Line A"), 4);
    scene.page.holdStatus(true);
    SimpleRuler* top = ruler(scene.page, "topRuler");
    auto legendEnd = [](const QImage& image) {
        int end = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (ImageProbe::count(image, kInactive, QRect(x, 0, 1, image.height())) < image.height())
                end = x;
        }
        return end;
    };
    const int full = legendEnd(render(top)) + 1;
    QVERIFY(full > 0);

    // On a ruler that holds only a share of that, every entry is still there: each marker whole,
    // and the last name ends inside the ruler.
    scene.page.view->resize(scene.page.view->width() - top->width() + int(full * share), 300);
    QCoreApplication::processEvents();
    QVERIFY(top->width() < full);
    const QImage image = render(top);
    const MeasurementValuesColors colours;
    const QVector<int> shown{0, 1, 2, 3, 6, 7, 8, 9};
    for (int channel : shown) {
        // The two AE and the two crash channels share their colours.
        const int entries = channel < 4 ? 2 : 1;
        QCOMPARE(ImageProbe::count(image, colours[channel].color()), entries * 7 * 8);
    }
    QVERIFY(legendEnd(image) < image.width() - 1);
}

void TestAEGraphRulerPaintDelegate::faultyChannelOnRed()
{
    Scene scene;
    QVERIFY(scene.exposed);
    holdSet(scene.page, QStringLiteral("Line A"));
    scene.page.holdStatus(true);
    const QColor red = Resources::redBrush().color();
    SimpleRuler* top = ruler(scene.page, "topRuler");
    // A channel's own marker may be red; the text background of a faulty one adds to it.
    const int healthy = ImageProbe::count(render(top), red);
    QCOMPARE(top->paintDelegate()->toolTipText(), QString());

    CErrorStatus errors;
    errors.setChannelSensorError(0, true);
    scene.page.monitoring()->holdErrorStatus(errors);
    QCoreApplication::processEvents();
    QVERIFY(ImageProbe::count(render(top), red) > healthy + 20);
    QCOMPARE(top->paintDelegate()->toolTipText(), QStringLiteral("no sensor on sensor input 1 detected"));
    // The bottom ruler has no tool tip.
    QCOMPARE(ruler(scene.page, "bottomRuler")->paintDelegate()->toolTipText(), QString());
}

void TestAEGraphRulerPaintDelegate::bottomRulerNamesTheSetAtOneToOne()
{
    Scene scene;
    QVERIFY(scene.exposed);
    scene.page.holdStatus(true);
    SimpleRuler* bottom = ruler(scene.page, "bottomRuler");
    const QRect left(0, 0, bottom->width() / 2, bottom->height());
    const QRect right(bottom->width() / 2, 0, bottom->width() - bottom->width() / 2, bottom->height());

    holdSet(scene.page, QStringLiteral("Line A"));
    const QImage lineA = render(bottom);
    holdSet(scene.page, QStringLiteral("Line WWW"));
    const QImage lineB = render(bottom);
    // At 1:1 the left names the set; the time span on the right does not depend on the name.
    QVERIFY(lineA.copy(left) != lineB.copy(left));
    QCOMPARE(lineA.copy(right), lineB.copy(right));
    QVERIFY(ImageProbe::count(lineA.copy(right), Qt::white) > 0);

    // Zoomed, the left shows the zoom, whatever the set's name; the time span changes.
    scene.page.view->setEnlargementInX(AEDataDisplayGraphWidget::ENLARGE_2_TO_1);
    const QImage zoomedB = render(bottom);
    holdSet(scene.page, QStringLiteral("Line A"));
    const QImage zoomedA = render(bottom);
    QCOMPARE(zoomedA, zoomedB);
    QVERIFY(zoomedA.copy(right) != lineA.copy(right));
}

void TestAEGraphRulerPaintDelegate::withoutRulerFailedCheck()
{
    Scene scene;
    QVERIFY(scene.exposed);
    LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    AEGraphRulerPaintDelegate delegate(scene.page.view, nullptr);
    QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(delegate.paintHint(), -1);
    QCOMPARE(delegate.toolTipText(), QString());
}

QTEST_MAIN(TestAEGraphRulerPaintDelegate)
#include "tst_AEGraphRulerPaintDelegate.moc"
