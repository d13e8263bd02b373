/*
 * Checks the object that holds weight edits back until the operator pauses and then pushes them to
 * the backend. A test writes positions to the supplier and calls update(), which starts a
 * single-shot idle timer; its expiry, or pushPendingEdit(), hands the supplier's positions to a
 * recording backend. When that refuses, the backend's own positions return to the supplier and the
 * drawing is notified. Timers are inspected and fired through a probe rather than waited for. The
 * updater reads its settings at construction, so the store is cleared and filled before one is
 * built.
 */
#include "gui/ui/src/Middleware/utils/FeatureSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace manual_balancing;
using tovren::Application::settings::TovrenSettings;
using tovren::Quorvel::FeatureSettings;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::Quorvel::prebalancing::PreBalancingWeightsUpdater;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;
using tovren::test::redirectSettingsStore;
using Supplier = PreBalancingDataSupplier;
using Action = std::function<void(PreBalancingWeightsUpdater&)>;

// Lets a table column carry a function; the macro has to stand outside the anonymous namespace
// because it specialises a Qt template.
Q_DECLARE_METATYPE(Action)

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");
const QString updaterLogger = QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingWeightsUpdater");
const QString prefix = QStringLiteral("features/PreBalancingWeightsUpdater/");

// A backend that writes down every push and takes it or not; its own positions stay what the test
// gives it unless it takes a push.
class RecordingBackend : public PreBalancingManualBalancingApplicationInterface
{
public:
    // The answers from here on are fixed and neutral; state is kept only by weightPositions() and
    // updateWeightPositions().
    bool canReBalance() const override { return false; }
    ManualBalancingState state() const override { return NoState; }
    QString stateName() const override { return QString(); }
    const char* stateName(ManualBalancingState) const override { return ""; }
    ManualBalancingStatus status() const override { return ManualBalancingStatus(); }
    WeightPositions weightPositions() const override { return positions; }
    WeightPositionsCheckResult weightPositionsCheckResult(const WeightPositions&) const override
    {
        return WeightPositionsCheckResult();
    }
    CompensationResults compensationResults() const override { return CompensationResults(); }
    RotationSpeed rotationSpeed() const override { return RotationSpeed(); }
    Unbalance unbalance() const override { return Unbalance(); }
    XYValues xyValues() const override { return XYValues(); }
    Unbalance smoothedUnbalance() const override { return Unbalance(); }
    XYValues smoothedXYValues() const override { return XYValues(); }
    const PreBalancingManualBalancingStorageInterface* storageInterface() const override { return nullptr; }
    PreBalancingManualBalancingStorageInterface* storageInterface() override { return nullptr; }
    void setStorageInterface(PreBalancingManualBalancingStorageInterface*) override {}
    bool changeState(ManualBalancingStateEvent) override { return false; }
    bool startPreBalancing() override { return false; }
    bool startReBalancing() override { return false; }
    bool nextState() override { return false; }
    bool nextStateWithWeightPositions(const WeightPositions&) override { return false; }
    bool checkWeightPositions() override { return false; }
    bool cancel() override { return false; }
    bool saveAndExit() override { return false; }
    void updateRotationSpeed(const RotationSpeed&) override {}
    void updateUnbalance(const Unbalance&) override {}
    // Writes the push down before deciding, so a refused one is counted too. The positions follow
    // when the push is taken; otherwise they stay what the supplier gets back after the refusal.
    bool updateWeightPositions(const WeightPositions& info) override
    {
        pushes << QString::fromStdString(info.plane1().toString() + " | " + info.plane2().toString());
        if (takes)
            positions = info;
        return takes;
    }

    // Read at the moment of the push, so a test can change the answer between the edit and the
    // expiry.
    bool takes = true;
    WeightPositions positions{0, 180, 0, 180};
    QStringList pushes;
};

// A flange drawing that counts the weight-position notices it gets.
class PositionReceiver : public QObject, public PreBalancingUpdateDispatchInterface
{
public:
    QObject* object() override { return this; }
    void update(int hint) override { notices << hint; }
    void update() override { notices << -1; }
    QList<int> notices;
};

// Looks the timer up by object name among the updater's children and gives null if there is none,
// which storedValues() checks before using it.
QTimer* idleTimer(PreBalancingWeightsUpdater& updater)
{
    return updater.findChild<QTimer*>(QStringLiteral("weightsUpdateIdleTimer"));
}

QString positionsText(const WeightPositions& positions)
{
    return QString::fromStdString(positions.plane1().toString() + " | " + positions.plane2().toString());
}

} // namespace

// init() runs before each test and each data row, so no row sees the values another one stored in
// QSettings.
class TestPreBalancingWeightsUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storedValues_data();
    void storedValues();
    void onePushPerPause();
    void pendingPush_data();
    void pendingPush();
    void refusedPush();
    void setApp_data();
    void setApp();

private:
    QTemporaryDir m_settingsFolder;
};

void TestPreBalancingWeightsUpdater::initTestCase()
{
    QVERIFY(m_settingsFolder.isValid());
    // Has to come before the first init(), which clears the store: without the redirection it
    // would clear the settings of the user running the test.
    redirectSettingsStore(m_settingsFolder.path());
}

void TestPreBalancingWeightsUpdater::init()
{
    // The names have to be those the updater reads under; storedValues() writes under the same
    // ones.
    QSettings settings(QStringLiteral("Tovrenmark"), QStringLiteral("OXMA"));
    settings.clear();
    settings.sync();
}

// Each row gives the stored values and the schedule expected after one edit. An invalid QVariant
// leaves the key unwritten, a null file text means no program file.
void TestPreBalancingWeightsUpdater::storedValues_data()
{
    // The QSettings store's values, and the program's settings file as an operator writes it (none:
    // the host handed over no store).
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<QVariant>("idleTime");
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("schedule");
    const QString none;
    QTest::newRow("defaults") << QVariant() << QVariant() << none << "single shot 500 ms";
    QTest::newRow("enabled, 800 ms") << QVariant(true) << QVariant(800) << none << "single shot 800 ms";
    // The idle time is kept within 50 to 5000 ms: 20 and 49 rise to 50, 10000 drops to 5000, and
    // the two limits themselves pass unchanged.
    QTest::newRow("20 counts as 50") << QVariant() << QVariant(20) << none << "single shot 50 ms";
    QTest::newRow("49 counts as 50") << QVariant() << QVariant(49) << none << "single shot 50 ms";
    QTest::newRow("50 kept") << QVariant() << QVariant(50) << none << "single shot 50 ms";
    QTest::newRow("5000 kept") << QVariant() << QVariant(5000) << none << "single shot 5000 ms";
    QTest::newRow("10000 counts as 5000") << QVariant() << QVariant(10000) << none << "single shot 5000 ms";
    // The stored 100 ms plays no part: switched off, update() leaves the timer stopped.
    QTest::newRow("switched off") << QVariant(false) << QVariant(100) << none << "stopped";

    const QString section = QStringLiteral("[features/PreBalancingWeightsUpdater]\n");
    QTest::newRow("program file: 1200 ms") << QVariant() << QVariant()
                                           << section + "idleTime=1200\n" << "single shot 1200 ms";
    QTest::newRow("program file: typed 20 counts as 50") << QVariant() << QVariant()
                                                         << section + "idleTime=@Int(20)\n" << "single shot 50 ms";
    QTest::newRow("program file: switched off") << QVariant() << QVariant()
                                                << section + "enabled=false\nidleTime=100\n" << "stopped";
    // The two stores contradict each other in both keys, and the file's 1200 ms wins.
    QTest::newRow("program file over the QSettings store") << QVariant(false) << QVariant(800)
                                                           << section + "enabled=true\nidleTime=1200\n"
                                                           << "single shot 1200 ms";
    // Missing keys give the defaults, enabled and 500 ms. The false and 800 in QSettings are not
    // used as a fallback.
    QTest::newRow("program file without the keys") << QVariant(false) << QVariant(800) << "[Page1]\nname=x\n"
                                                   << "single shot 500 ms";
}

// What the store says is read at construction; switched off, an edit never starts the idle time and
// so never leads to a push. With the host's store handed over, the program's file alone counts.
void TestPreBalancingWeightsUpdater::storedValues()
{
    QFETCH(QVariant, enabled);
    QFETCH(QVariant, idleTime);
    QFETCH(QString, programFile);
    QFETCH(QString, schedule);
    std::unique_ptr<TovrenSettings> programStore;
    if (!programFile.isNull()) {
        // A new name for each row: QSettings keeps the files it has read in a cache.
        static int files = 0;
        const QString fileName = m_settingsFolder.filePath(QStringLiteral("oxma-%1.ini").arg(++files));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(programFile.toUtf8());
        // Closing writes the buffered text out before the store opens the file.
        file.close();
        programStore = std::make_unique<TovrenSettings>(fileName);
        FeatureSettings::setStore(programStore.get());
    }
    {
        // The block ends the QSettings object's life, which writes the values out before the
        // updater is built below.
        QSettings settings(QStringLiteral("Tovrenmark"), QStringLiteral("OXMA"));
        if (enabled.isValid())
            settings.setValue(prefix + QStringLiteral("enabled"), enabled);
        if (idleTime.isValid())
            settings.setValue(prefix + QStringLiteral("idleTime"), idleTime);
    }
    // Confirms the redirection: the values landed in the temporary folder, at the path QSettings
    // uses for its native format on Unix.
    if (enabled.isValid() || idleTime.isValid())
        QVERIFY(QFile::exists(m_settingsFolder.filePath(QStringLiteral("Tovrenmark/OXMA.conf"))));

    Supplier supplier;
    RecordingBackend backend;
    PreBalancingWeightsUpdater updater;
    updater.setApp(&backend);
    QTimer* timer = idleTimer(updater);
    QVERIFY(timer);
    QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));
    updater.update();
    QCOMPARE(TimerProbe::schedule(timer), schedule);
    // Pushes a waiting edit without the pause. In the switched-off rows nothing is waiting, so no
    // push is expected.
    updater.pushPendingEdit();
    QCOMPARE(backend.pushes.size(), schedule == QStringLiteral("stopped") ? 0 : 1);
}

// A burst of edits makes one push of what the supplier holds, when the idle time after the last one
// has passed; the traced blocks nest the push inside the expiry.
void TestPreBalancingWeightsUpdater::onePushPerPause()
{
    Supplier supplier;
    RecordingBackend backend;
    PreBalancingWeightsUpdater updater;
    updater.setApp(&backend);
    QTimer* timer = idleTimer(updater);
    QVERIFY(!TimerProbe::fire(timer)); // nothing edited, nothing to push

    LogCapture log(updaterLogger);
    // Five edits, 10 to 50 degrees. The push is expected to hold just the last, 50: the supplier
    // is read at the expiry, not at the edit.
    for (int angle = 10; angle <= 50; angle += 10) {
        Supplier::setWeightPositions(WeightPositions(angle, 200, 5, 90));
        updater.update();
    }
    QCOMPARE(backend.pushes, QStringList());
    QVERIFY(TimerProbe::fire(timer));
    QCOMPARE(backend.pushes, QStringList{"w1=50, w2=200 | w1=5, w2=90"});
    QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));
    QVERIFY(!TimerProbe::fire(timer));
    QCOMPARE(backend.pushes.size(), 1);
    QCOMPARE(log.textsWithLevel(), (QStringList{"TRACE update()", "TRACE update()", "TRACE update()",
                                                "TRACE update()", "TRACE update()", "TRACE timeout()",
                                                "TRACE   doUpdateWeights()"}));
}

void TestPreBalancingWeightsUpdater::pendingPush_data()
{
    QTest::addColumn<Action>("before");
    // Total after the first pushPendingEdit(), including a push that the row's action already
    // made. In the last row the 1 comes from the pause, and pushPendingEdit() adds nothing.
    QTest::addColumn<int>("pushesAtOnce");
    QTest::addColumn<int>("pushesAfterPause");
    const Action edit = [](PreBalancingWeightsUpdater& updater) { updater.update(); };
    // A failing QVERIFY in here returns from the lambda only; the failure is recorded, but the
    // test goes on.
    const Action editAndPause = [](PreBalancingWeightsUpdater& updater) {
        updater.update();
        QVERIFY(TimerProbe::fire(idleTimer(updater)));
    };
    QTest::newRow("an edit waits") << edit << 1 << 1;
    // The explicit Action is needed because a lambda has a type of its own, which does not match
    // the column.
    QTest::newRow("no edit") << Action([](PreBalancingWeightsUpdater&) {}) << 0 << 0;
    QTest::newRow("the edit already pushed") << editAndPause << 1 << 1;
}

// The state instructor pushes a waiting edit before a command that takes the positions on: at once,
// once, and the idle time then has nothing left to push.
void TestPreBalancingWeightsUpdater::pendingPush()
{
    QFETCH(Action, before);
    QFETCH(int, pushesAtOnce);
    QFETCH(int, pushesAfterPause);
    Supplier supplier;
    RecordingBackend backend;
    PreBalancingWeightsUpdater updater;
    updater.setApp(&backend);
    Supplier::setWeightPositions(WeightPositions(30, 200, 5, 90));
    before(updater);
    updater.pushPendingEdit();
    QCOMPARE(backend.pushes.size(), pushesAtOnce);
    // The immediate push stops the timer, otherwise the same edit would go out a second time at
    // the expiry.
    QCOMPARE(TimerProbe::schedule(idleTimer(updater)), QStringLiteral("stopped"));
    updater.pushPendingEdit();
    QVERIFY(!TimerProbe::fire(idleTimer(updater)));
    QCOMPARE(backend.pushes.size(), pushesAfterPause);
    // Guards last(), which must not be called on an empty list, as in the row without an edit.
    if (pushesAtOnce)
        QCOMPARE(backend.pushes.last(), QStringLiteral("w1=30, w2=200 | w1=5, w2=90"));
}

// A refused push: the warning with the positions that were refused, then the flange shows what the
// backend goes on with; no retry until the next edit.
void TestPreBalancingWeightsUpdater::refusedPush()
{
    Supplier supplier;
    PreBalancingUpdateDispatcher dispatcher;
    PositionReceiver receiver;
    QVERIFY(PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(&receiver));
    RecordingBackend backend;
    backend.takes = false;
    // Differs from the edit in the first angle, 10 against 40, so the supplier's content shows
    // whose positions it holds.
    backend.positions = WeightPositions(10, 190, 0, 180);
    PreBalancingWeightsUpdater updater;
    updater.setApp(&backend);
    Supplier::setWeightPositions(WeightPositions(40, 190, 0, 180));

    LogCapture warnings(updaterLogger, log4cxx::Level::getWarn());
    // The refused positions are logged under another logger than the warning, hence a second
    // capture.
    LogCapture positionsLog(QStringLiteral("manual_balancing"));
    updater.update();
    QVERIFY(TimerProbe::fire(idleTimer(updater)));
    QCOMPARE(backend.pushes, QStringList{"w1=40, w2=190 | w1=0, w2=180"});
    QCOMPARE(warnings.texts(), QStringList{"    could not change weight positions"});
    QCOMPARE(positionsLog.texts(), (QStringList{"      WeightPositions", "        Plane1: w1=40, w2=190",
                                                "        Plane2: w1=0, w2=180"}));
    QCOMPARE(positionsText(Supplier::weightPositions()), QStringLiteral("w1=10, w2=190 | w1=0, w2=180"));
    QCOMPARE(receiver.notices, QList<int>{0});

    QVERIFY(!TimerProbe::fire(idleTimer(updater)));
    QCOMPARE(backend.pushes.size(), 1);
    // The next edit tries again.
    Supplier::setWeightPositions(WeightPositions(50, 190, 0, 180));
    updater.update();
    backend.takes = true;
    QVERIFY(TimerProbe::fire(idleTimer(updater)));
    QCOMPARE(backend.pushes.size(), 2);
    QCOMPARE(positionsText(Supplier::weightPositions()), QStringLiteral("w1=50, w2=190 | w1=0, w2=180"));
    // Still the one notice from the refusal: neither setting the supplier, nor update(), nor a
    // push that is taken notifies the drawing.
    QCOMPARE(receiver.notices, QList<int>{0});
}

void TestPreBalancingWeightsUpdater::setApp_data()
{
    QTest::addColumn<int>("second"); // 0 null, 1 the same backend, 2 another one
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("pushesToFirst");
    QTest::addColumn<int>("pushesToOther");
    // Handing over the same backend again gives one warning, and the push still reaches it.
    QTest::newRow("the same backend") << 1 << 1 << 1 << 0;
    // The first backend is replaced, not kept alongside: the push goes to the other one alone.
    QTest::newRow("another backend") << 2 << 0 << 0 << 1;
    QTest::newRow("none") << 0 << 1 << 0 << 0; // the push then finds no backend
}

void TestPreBalancingWeightsUpdater::setApp()
{
    QFETCH(int, second);
    QFETCH(int, warnings);
    QFETCH(int, pushesToFirst);
    QFETCH(int, pushesToOther);
    Supplier supplier;
    RecordingBackend first;
    RecordingBackend other;
    PreBalancingWeightsUpdater updater;
    updater.setApp(&first);

    // Opened after the first setApp(), so the counts and the trace belong to the second call and
    // the push.
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    LogCapture trace(updaterLogger);
    updater.setApp(second == 0 ? nullptr : second == 1 ? &first : &other);
    // value(0) gives an empty string for an empty list, so a missing trace line fails the
    // comparison instead of stopping the program.
    QCOMPARE(trace.texts().value(0), QStringLiteral("setApp()"));
    updater.update();
    QVERIFY(TimerProbe::fire(idleTimer(updater)));
    QCOMPARE(assertions.messages().size(), warnings);
    QCOMPARE(first.pushes.size(), pushesToFirst);
    QCOMPARE(other.pushes.size(), pushesToOther);
}

// Supplies main() with an application object. The test class sits in a source file, so its moc
// file is included after it.
QTEST_MAIN(TestPreBalancingWeightsUpdater)
#include "tst_PreBalancingWeightsUpdater.moc"
