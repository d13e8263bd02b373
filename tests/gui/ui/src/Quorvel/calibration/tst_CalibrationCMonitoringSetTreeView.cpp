/*
 * Drives a monitoring set tree view against a simulated KTR520 and checks what a commit sends,
 * when an editor is cancelled, which row becomes current and which fields stay hidden. Edits go in
 * through the tree model and out through the owner's commit signal; the outcome is read from the
 * simulated module and from the results the owner collects. Requests that would come from the
 * parameter source are emitted by hand on the source object found beneath the view. Every data row
 * runs against a fixture of its own, so no edit carries over to the next row.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCMonitoringSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetTreeView.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QSignalSpy>
#include <QtTest>

using tovren::Application::Enums;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::calibration::CalibrationCMonitoringSetTreeView;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableCMonitoringSetParameters;
using tovren::test::LogCapture;
using tovren::test::TreeViewHost;
using tovren::test::TreeViewOwner;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The monitoring set tree of the first module of a simulated KTR520 in its owner on a page, as the
// monitoring set page places it.
struct MonitoringSetViewFixture
{
    // Members are initialised in declaration order before this body runs, so device, owner and
    // view already exist here. The level goes to the host, the first member, and is therefore
    // passed on before the view is created.
    explicit MonitoringSetViewFixture(
        tovren::Application::RightsManager::AccessLevel level = tovren::Application::RightsManager::EXPERT)
        : host(level)
    {
        owner->relayDevice(device.get());
        // The module is chosen before parameterChanged is emitted, so it is settled when the
        // monitoring application arrives. module() reads the same one.
        view->changeAssignedMonitoringModule(Enums::MonitoringModule1);
        view->setGeometry(0, 0, 560, 480);
        host.show();
        // A signal reaches only the receivers connected at the time of the emit, so the view is
        // attached first.
        owner->attach(view);
        emit owner->parameterChanged(device->dataMonitoring(), false);
    }

    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(view->model()); }
    // findChild returns null when the view has no such child; record() and the tests rely on the
    // view having created its source.
    ReflectableCMonitoringSetParameters* source() const
    {
        return view->findChild<ReflectableCMonitoringSetParameters*>();
    }
    QObject* record() const { return source()->record(); }
    int propertyIndex(const char* property) const { return record()->metaObject()->indexOfProperty(property); }
    // Gives the value cell in column 1. indexOfProperty yields -1 for a name the record does not
    // have, so a misspelt property shows up as a missing item and not as a compile error.
    QModelIndex valueCell(const char* property) const
    {
        return model()->indexOfData(record(), propertyIndex(property), 1);
    }
    tovren::Application::sim::SimDataMonitoringModule* module() const
    {
        return device->simDataMonitoring()->simModule(Enums::MonitoringModule1);
    }

    TreeViewHost host;
    // Needs host, which is declared above it; owner and view follow for the same reason.
    // Reordering these members would use them before they are initialised.
    SimDevicePtr device = host.page.fake.addDevice(52, QStringLiteral("KTR520"));
    TreeViewOwner* owner = host.owner;
    CalibrationCMonitoringSetTreeView* view = new CalibrationCMonitoringSetTreeView(owner);
};

// What the source asks of the view for an item of the set, named by the set's property.
enum class Ask { Select, HideAssignedChannelLimit };

} // namespace

// Lets the data table carry Ask, since addColumn and QFETCH need a type known to Qt's metatype
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ask)

// The monitoring set tree: a new set number and edited values are never sent together, and a limit
// change cancels an editor whose value the record no longer accepts.
class TestCalibrationCMonitoringSetTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Enums::registerMetaTypes(); }
    void newSetNumberSentOnlyAlone_data();
    void newSetNumberSentOnlyAlone();
    void limitChangeCancelsEditorOnRejectedValue_data();
    void limitChangeCancelsEditorOnRejectedValue();
    void sourceMovesCurrentRow_data();
    void sourceMovesCurrentRow();
    void directSettingsHaveNoRow_data();
    void directSettingsHaveNoRow();
};

void TestCalibrationCMonitoringSetTreeView::newSetNumberSentOnlyAlone_data()
{
    QTest::addColumn<bool>("editName");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QList<int>>("switchRequests");
    // switchRequests is the module's complete list after the commit: the 2 written to setNumber
    // comes back as {2}, and the refused row expects an empty list.
    QTest::newRow("set number alone switches") << false << true << QList<int>{2};
    QTest::newRow("set number with a value refused") << true << false << QList<int>();
}

void TestCalibrationCMonitoringSetTreeView::newSetNumberSentOnlyAlone()
{
    QFETCH(bool, editName);
    QFETCH(bool, sent);
    QFETCH(QList<int>, switchRequests);
    MonitoringSetViewFixture f;
    QVERIFY(f.model()->setData(f.valueCell("setNumber"), 2));
    if (editName)
        QVERIFY(f.model()->setData(f.valueCell("name"), QStringLiteral("edited")));

    // Opened after the edits and just before the commit, so that only the commit's own warnings
    // are counted.
    LogCapture log(assertLogger);
    emit f.owner->commitViewData();

    // The single entry shows that the owner had the view send once. A refusal is false here plus
    // one warning, a success is true and no warning.
    QCOMPARE(f.owner->sendResults, QList<bool>{sent});
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), sent ? 0 : 1);
    QCOMPARE(f.module()->switchRequests(), switchRequests);
    // Holds for both rows: a set number alone goes out as a switch request and not as a set, and a
    // refused commit sends neither.
    QVERIFY(f.module()->sentSets().isEmpty());
    // After a refusal the name must still be marked as modified, so the edit is kept for another
    // commit. Without a name edit no mark may appear.
    QCOMPARE(f.model()->checkModifiedItems(f.valueCell("name"), false), editName);
}

void TestCalibrationCMonitoringSetTreeView::limitChangeCancelsEditorOnRejectedValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inTree");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<int>("rebuilds");
    // Cancelling and rebuilding are independent: a rejected value closes the editor and still asks
    // for one rebuild, while an item without a row causes neither.
    QTest::newRow("value the record accepts") << "short" << true << 0 << 1;
    QTest::newRow("value beyond the record's length") << QString(40, QLatin1Char('x')) << true << 1 << 1;
    QTest::newRow("item not in the tree") << "short" << false << 0 << 0;
}

void TestCalibrationCMonitoringSetTreeView::limitChangeCancelsEditorOnRejectedValue()
{
    QFETCH(QString, name);
    QFETCH(bool, inTree);
    QFETCH(int, cancels);
    QFETCH(int, rebuilds);
    MonitoringSetViewFixture f;
    // Written straight to the record, past the model's setData, so the limit change finds the
    // value already in place.
    f.record()->setProperty("name", name);
    QSignalSpy cancelled(f.view, &CalibrationCMonitoringSetTreeView::editorCancel);
    int rebuildAsked = 0;
    QObject::connect(f.view, &CalibrationCMonitoringSetTreeView::dataMonitoringLimitChanged, f.view,
                     [&rebuildAsked] { ++rebuildAsked; });

    // A property index past the record's own names no row.
    const int index = inTree ? f.propertyIndex("name") : f.record()->metaObject()->propertyCount();
    // The checks follow without an event loop, so the view has to react within the emit.
    emit f.source()->limitConfigurationChanged(f.record(), index);

    QCOMPARE(cancelled.size(), cancels);
    QCOMPARE(rebuildAsked, rebuilds);
}

void TestCalibrationCMonitoringSetTreeView::sourceMovesCurrentRow_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QByteArray>("property");
    // The item becomes current; an item the tree does not hold (no property) leaves the current row.
    QTest::newRow("shown item selected") << Ask::Select << QByteArray("name");
    QTest::newRow("unknown item not selected") << Ask::Select << QByteArray();
    // A fresh set configures no limit of the channel, so its limits show no row to go to.
    QTest::newRow("channel whose limits show no row") << Ask::HideAssignedChannelLimit << QByteArray("aeChannel1");
    QTest::newRow("unknown channel") << Ask::HideAssignedChannelLimit << QByteArray();
}

void TestCalibrationCMonitoringSetTreeView::sourceMovesCurrentRow()
{
    QFETCH(Ask, ask);
    QFETCH(QByteArray, property);
    MonitoringSetViewFixture f;
    const QModelIndex before = f.model()->index(0, 0);
    f.view->setCurrentIndex(before);
    // Valid property indexes run from 0 to propertyCount() - 1, so propertyCount() itself matches
    // no item and indexOfData returns an invalid index.
    const int index = property.isEmpty() ? f.record()->metaObject()->propertyCount() : f.propertyIndex(property);
    const QModelIndex item = f.model()->indexOfData(f.record(), index, 0);
    QCOMPARE(item.isValid(), !property.isEmpty());
    // The target must differ from the starting row, or a view that ignored the request would pass
    // as well.
    QVERIFY(item != before);

    if (ask == Ask::Select)
        emit f.source()->reflectableSelected(f.record(), index);
    else
        emit f.source()->assignedChannelLimitHidden(f.record(), index);

    // For aeChannel1 the item is valid, so the current row ends on the channel itself; for an
    // unknown item it stays on row 0.
    QCOMPARE(f.view->currentIndex(), item.isValid() ? item : before);
}

void TestCalibrationCMonitoringSetTreeView::directSettingsHaveNoRow_data()
{
    using tovren::Application::RightsManager;
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<bool>("inChannel");
    QTest::addColumn<QByteArray>("property");
    // Two levels with four fields each give eight rows.
    for (const auto level : {RightsManager::EXPERT, RightsManager::DEVELOPER}) {
        const char* levelName = level == RightsManager::EXPERT ? "expert" : "developer";
        QTest::addRow("%s, view time span", levelName) << level << false << QByteArray("viewTimeSpanInSeconds");
        for (const char* field : {"aEBandPass", "aEOffset", "aEAmplification"})
            QTest::addRow("%s, %s", levelName, field) << level << true << QByteArray(field);
    }
}

// The AE setup page's direct settings are fields of the set that its tree does not show, at any level.
void TestCalibrationCMonitoringSetTreeView::directSettingsHaveNoRow()
{
    using tovren::Application::RightsManager;
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(bool, inChannel);
    QFETCH(QByteArray, property);
    MonitoringSetViewFixture f(level);
    auto* set = qobject_cast<common_messages::monitoring::CMonitoringSet*>(f.record());
    QVERIFY(set);
    // The AE fields belong to the nested channel record and the time span to the set itself.
    // indexOfProperty has to be asked on the object that declares the field.
    QObject* record = inChannel ? static_cast<QObject*>(set->aeChannel1()) : set;
    const int propertyIndex = record->metaObject()->indexOfProperty(property.constData());
    QVERIFY(propertyIndex >= 0);

    const QModelIndex row = f.model()->indexOfData(record, propertyIndex, 0);

    // The model does hold an item for the field; hidden means that the model calls it invisible
    // and the view hides its row. Both are checked, as one could hold without the other.
    QVERIFY(row.isValid());
    QVERIFY(!f.model()->isVisible(row));
    QVERIFY(f.view->isRowHidden(row.row(), row.parent()));
    // Its channel's other rows are still there.
    if (inChannel)
        QVERIFY(!f.view->isRowHidden(f.model()->indexOfData(record, record->metaObject()->indexOfProperty("gain"), 0).row(),
                                     row.parent()));
}

QTEST_MAIN(TestCalibrationCMonitoringSetTreeView)
#include "tst_CalibrationCMonitoringSetTreeView.moc"
