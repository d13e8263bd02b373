// Saving, loading and switching a page, with stub views or with the real views a page holds (bar
// views, the XY diagram, the balancing set pages, the AE graph, labels) bound to simulated devices,
// and saving with and without writing the settings file.

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimMonitoringStream.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QFileInfo>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::test::PageFixture;
using tovren::test::TestViews;

namespace {

// Stores pages 1 and 2 with count views each, every view with its options set away from their
// defaults, so that saving and loading write and read every key.
void storePages(PageFixture& f, int count)
{
    for (int page = 1; page <= 2; ++page) {
        for (int k = 0; k < count; ++k) {
            const QVariantMap options = {{QStringLiteral("tovrenPropertyText"), QStringLiteral("view %1").arg(k)},
                                         {QStringLiteral("tovrenPropertyFlag"), true},
                                         {QStringLiteral("tovrenPropertyCount"), k},
                                         {QStringLiteral("tovrenPropertyPoint"), QPoint(k, -k)},
                                         {QStringLiteral("tovrenPropertyRect"), QRect(k, k, 10, 10)},
                                         {QStringLiteral("tovrenPropertyColour"), QColor(k % 256, 10, 20)},
                                         {QStringLiteral("tovrenPropertyList"), QStringList{QString::number(k)}},
                                         {QStringLiteral("tovrenCommunication"), quint64(1000 + k)}};
            f.storeView(page, k, TestViews::MENU_VIEW, QRect((k % 10) * 130, (k / 10) * 70, 120, 60), options);
        }
    }
}

constexpr quint32 balancingDevice = 0x410;
constexpr quint32 monitoringDevice = 0x520;

// The real views of a page, in turn; each bound to the device that serves it.
struct RealView
{
    int viewId;
    quint32 device;
    QVariantMap options;
};

const RealView realViews[] = {
    {ViewHelpers::VIEW_LOGARITHMIC_BALANCING, balancingDevice, {}},
    {ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING, balancingDevice, {}},
    {ViewHelpers::VIEW_BAL_XY, balancingDevice, {}},
    {ViewHelpers::VIEW_BALANCING_SETTINGS, balancingDevice, {}},
    {ViewHelpers::VIEW_AE_GRAPH, monitoringDevice, {{QStringLiteral("tovrenPropertyMonitoringModule"), 0}}},
    {ViewHelpers::VIEW_DATA_LABEL, balancingDevice, {}},
    {ViewHelpers::VIEW_CUSTOM_LABEL, 0, {{QStringLiteral("tovrenProperty_labelText"), QStringLiteral("Station 4")}}},
};

enum class Views { Stub, Real };

// A page fixture with a connected KTR410 and KTR520 whose monitoring stream stands still, and pages 1
// and 2 stored with count views of the kind: the real views in turn, or only the one of realViews at
// onlyView.
struct Pages
{
    Pages(Views kind, int count, int onlyView = -1)
        : f(RightsManager::SERVICE)
    {
        if (kind == Views::Stub) {
            storePages(f, count);
        } else {
            f.fake.addDevice(balancingDevice)->connectDevice();
            monitoring = f.fake.addDevice(monitoringDevice, QStringLiteral("KTR520"));
            if (auto* sim = monitoring->simDataMonitoring())
                sim->stream()->setClock([] { return qint64(0); });
            monitoring->connectDevice();
            for (int page = 1; page <= 2; ++page) {
                for (int k = 0; k < count; ++k) {
                    // A page of 120 holds the 30-view mix four times, so that the two sizes differ
                    // in the number of views only, not in the share each kind has of them.
                    const int kind = (k % 30) % int(std::size(realViews));
                    const RealView& view = realViews[onlyView >= 0 ? onlyView : kind];
                    QVariantMap keys = view.options;
                    if (view.device != 0)
                        keys.insert(QStringLiteral("tovrenCommunication"), quint64(view.device));
                    f.storeView(page, k, view.viewId, QRect((k % 10) * 130, (k / 10) * 110, 120, 100), keys);
                }
            }
        }
        f.start();
        QCoreApplication::processEvents();
    }
    ~Pages()
    {
        if (monitoring && monitoring->simDataMonitoring())
            monitoring->simDataMonitoring()->stream()->stop();
        f.destroyPage();
    }

    PageFixture f;
    tovren::Application::sim::SimDevicePtr monitoring;
};

const char* kindName(Views kind)
{
    return kind == Views::Stub ? "stub views" : "real views";
}

} // namespace

Q_DECLARE_METATYPE(Views)

// Saving, loading and switching pages of 30 and of 120 views; the cost should grow with the number
// of views and no faster. Loading and switching include the events they leave queued, since the page
// is not shown before those ran.
class BenchPage : public QObject
{
    Q_OBJECT

private slots:
    void save_data();
    void save();
    void load_data() { views(); }
    void load();
    void switchPage_data() { views(); }
    void switchPage();
    void loadOneKind_data();
    void loadOneKind();

private:
    static void views()
    {
        QTest::addColumn<Views>("kind");
        QTest::addColumn<int>("count");
        for (const Views kind : {Views::Stub, Views::Real}) {
            for (int count : {30, 120})
                QTest::addRow("%d %s", count, kindName(kind)) << kind << count;
        }
    }
};

void BenchPage::save_data()
{
    QTest::addColumn<Views>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("writeFile");
    for (const bool writeFile : {false, true}) {
        for (const Views kind : {Views::Stub, Views::Real}) {
            for (int count : {30, 120})
                QTest::addRow("%d %s, %s", count, kindName(kind), writeFile ? "file written" : "file not written")
                    << kind << count << writeFile;
        }
    }
}

void BenchPage::save()
{
    QFETCH(Views, kind);
    QFETCH(int, count);
    QFETCH(bool, writeFile);
    Pages pages(kind, count);
    OXMAWidget* page = pages.f.page;
    QCOMPARE(page->pageWidgets().size(), count);
    QBENCHMARK {
        page->saveActualPage(writeFile);
    }
    // The written file holds every view.
    if (writeFile) {
        QVERIFY(QFileInfo(pages.f.fake.settingsFile()).size() > 0);
        QCOMPARE(pages.f.store()->childGroups(QStringLiteral("Page1")).size(), count);
    }
}

namespace {

// Loads page 1 again and again, with the events the load leaves queued.
void benchmarkLoad(Pages& pages, int count)
{
    OXMAWidget* page = pages.f.page;
    QBENCHMARK {
        page->clearActualPage();
        page->loadPage(1);
        QCoreApplication::processEvents();
    }
    QCOMPARE(page->pageWidgets().size(), count);
}

} // namespace

void BenchPage::load()
{
    QFETCH(Views, kind);
    QFETCH(int, count);
    Pages pages(kind, count);
    benchmarkLoad(pages, count);
}

void BenchPage::switchPage()
{
    QFETCH(Views, kind);
    QFETCH(int, count);
    Pages pages(kind, count);
    OXMAWidget* page = pages.f.page;
    QBENCHMARK {
        page->switchPage(page->getPageNumber() == 1 ? 2 : 1);
        QCoreApplication::processEvents();
    }
    QCOMPARE(page->pageWidgets().size(), count);
}

// Loading a page of 30 and of 120 views of one kind, to tell which views the load of a mixed page
// waits for, and whether one kind grows faster than its number.
void BenchPage::loadOneKind_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("count");
    for (int k = 0; k < int(std::size(realViews)); ++k) {
        for (int count : {30, 120})
            QTest::addRow("%d views of id %d", count, realViews[k].viewId) << k << count;
    }
}

void BenchPage::loadOneKind()
{
    QFETCH(int, view);
    QFETCH(int, count);
    Pages pages(Views::Real, count, view);
    benchmarkLoad(pages, count);
}

QUORVEL_TEST_MAIN(BenchPage)
#include "bench_page.moc"
