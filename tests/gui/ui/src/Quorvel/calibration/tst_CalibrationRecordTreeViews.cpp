/*
 * Runs three record tree views through one shared test body and checks the editor cancel of the AE
 * parameters view in a second test. Each data row carries a Road, a bundle of functions that hides
 * which device calls belong to its view. The body builds the view, attaches it to the owner and
 * announces the application, then lets the device report a value, edits the same cell, commits and
 * counts what arrived. The device side is simulated, so reports and sends are plain calls and
 * stored lists.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCAEParametersParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCAEParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCIdentificationTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleParameters;
using common_messages::general::CIdentification;
using common_messages::monitoring::ae::CAEParameters;
using tovren::Application::Enums;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::calibration::CalibrationCAEParametersTreeView;
using tovren::Quorvel::calibration::CalibrationCIdentificationTreeView;
using tovren::Quorvel::calibration::CalibrationCModuleParametersTreeView;
using tovren::Quorvel::calibration::CalibrationDataTreeView;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableParameters;
using tovren::test::TreeViewHost;
using tovren::test::TreeViewOwner;

namespace {

// How one record view is placed and shown its application, how its device reports the field, and
// how many records reached the device.
struct Road
{
    QString family;
    std::function<CalibrationDataTreeView*(TreeViewOwner*)> make;
    // Announces through the owner's parameterChanged signal; the pointer type passed to it decides
    // which kind of view is addressed.
    std::function<void(TreeViewOwner*, const SimDevicePtr&)> showApplication;
    std::function<void(const SimDevicePtr&, const QVariant&)> report;
    // Expected to be exactly 1 after one accepted commit and 0 when the record is not sent.
    std::function<int(const SimDevicePtr&)> sentCount;
};

Road moduleParametersRoad()
{
    return {QStringLiteral("KTR410"), [](TreeViewOwner* owner) { return new CalibrationCModuleParametersTreeView(owner); },
            [](TreeViewOwner* owner, const SimDevicePtr& device) { emit owner->parameterChanged(device->balancing(), false); },
            [](const SimDevicePtr& device, const QVariant& value) {
                // Starts from the cached record, so the report differs from what the device
                // already holds in the module name alone.
                CModuleParameters parameters = device->balancing()->getCachedModuleParameters();
                parameters.setModuleName(value.toString());
                device->simBalancing()->holdModuleParameters(parameters);
            },
            // A set switch would count against the send.
            [](const SimDevicePtr& device) {
                // One whole send counts 1 - 0 - 0 = 1. If the same commit also raised a set
                // switch, the sum would be 1 - 1 - 0 = 0 and the comparison with 1 would fail.
                return device->simBalancing()->sentModuleParameters().size()
                    - device->simBalancing()->switchRequests().size() - device->simBalancing()->sentSets().size();
            }};
}

Road aeParametersRoad()
{
    return {QStringLiteral("KTR520"), [](TreeViewOwner* owner) { return new CalibrationCAEParametersTreeView(owner); },
            [](TreeViewOwner* owner, const SimDevicePtr& device) {
                emit owner->parameterChanged(device->dataMonitoring(), false);
            },
            [](const SimDevicePtr& device, const QVariant& value) {
                // As for the module parameters, the cached record is changed in one field and
                // handed back as the device's new state.
                CAEParameters parameters = device->dataMonitoring()->getCachedParameters();
                parameters.setSensorName(value.toString());
                device->simDataMonitoring()->holdParameters(parameters);
            },
            [](const SimDevicePtr& device) { return device->simDataMonitoring()->sentParameters().size(); }};
}

// The device itself plays the part of the application here, so the device pointer is what gets
// announced. Its send count is a constant 0, which leaves the owner's sendResults to show that the
// commit was refused.
Road identificationRoad()
{
    return {QStringLiteral("KTR410"), [](TreeViewOwner* owner) { return new CalibrationCIdentificationTreeView(owner); },
            [](TreeViewOwner* owner, const SimDevicePtr& device) { emit owner->parameterChanged(device.get(), false); },
            [](const SimDevicePtr& device, const QVariant& value) {
                CIdentification identification = device->getCachedIdentification();
                identification.setDeviceName(value.toString());
                device->reportIdentification(identification);
            },
            [](const SimDevicePtr&) { return 0; }};
}

} // namespace

// Lets a Road travel in a QVariant, which QTest needs for its data columns. The macro has to stand
// at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Road)

// The record views that are no set: each follows its device's reports through the owner and sends
// its record whole, never as a set switch; a sensor change of the AE parameters cancels an editor
// whose value the record no longer accepts.
class TestCalibrationRecordTreeViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Enums::registerMetaTypes(); }
    void followReportsAndSendWhole_data();
    void followReportsAndSendWhole();
    void sensorChangeCancelsEditorOnRejectedValue_data();
    void sensorChangeCancelsEditorOnRejectedValue();
};

void TestCalibrationRecordTreeViews::followReportsAndSendWhole_data()
{
    // Column names have to match the variable names in the QFETCH lines of the test, because the
    // lookup is by name.
    QTest::addColumn<Road>("road");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("reported");
    QTest::addColumn<QVariant>("edited");
    QTest::addColumn<bool>("sent");
    QTest::newRow("module parameters") << moduleParametersRoad() << QByteArray("moduleName")
                                       << QVariant("reported") << QVariant("edited") << true;
    QTest::newRow("AE parameters") << aeParametersRoad() << QByteArray("sensorName") << QVariant("reported")
                                   << QVariant("edited") << true;
    // The identification is the device's own: it is shown, never sent.
    QTest::newRow("identification") << identificationRoad() << QByteArray("deviceName") << QVariant("reported")
                                    << QVariant("edited") << false;
}

void TestCalibrationRecordTreeViews::followReportsAndSendWhole()
{
    QFETCH(Road, road);
    QFETCH(QByteArray, field);
    QFETCH(QVariant, reported);
    QFETCH(QVariant, edited);
    QFETCH(bool, sent);
    TreeViewHost host;
    const SimDevicePtr device = host.page.fake.addDevice(52, road.family);
    CalibrationDataTreeView* view = road.make(host.owner);
    view->setGeometry(0, 0, 560, 480);
    // The owner relays the device before the view is attached and the application announced, so
    // the later report has a way to the view.
    host.owner->relayDevice(device.get());
    host.show();
    host.owner->attach(view);
    road.showApplication(host.owner, device);
    auto* model = qobject_cast<GeneralTreeDataModel*>(view->model());
    // The record is the object the tree displays. It is reached through the ReflectableParameters
    // child of the view, so the test needs no accessor on the view.
    QObject* record = view->findChild<ReflectableParameters*>()->record();
    // Column 1 holds the value. A misspelt field gives property index -1, and the validity check
    // below stops the test before the cell is used.
    const QModelIndex cell = model->indexOfData(record, record->metaObject()->indexOfProperty(field), 1);
    QVERIFY(cell.isValid());

    // The report is compared straight away without running the event loop, so it has to reach the
    // record synchronously.
    road.report(device, reported);
    QCOMPARE(record->property(field), reported);

    // Changes only the view's data; sending is left to the commit signal that follows.
    QVERIFY(model->setData(cell, edited));
    emit host.owner->commitViewData();
    // One commit must leave exactly one result: {true} for a record that was sent, {false} for the
    // identification.
    QCOMPARE(host.owner->sendResults, QList<bool>{sent});
    QCOMPARE(road.sentCount(device), sent ? 1 : 0);
}

void TestCalibrationRecordTreeViews::sensorChangeCancelsEditorOnRejectedValue_data()
{
    QTest::addColumn<QString>("sensorName");
    QTest::addColumn<int>("cancels");
    QTest::newRow("name the record accepts") << "sensor" << 0;
    // Thirty characters are too many for the sensor name, while the six of "sensor" fit, so only
    // this row expects a cancel.
    QTest::newRow("name beyond the record's length") << QString(30, QLatin1Char('x')) << 1;
}

void TestCalibrationRecordTreeViews::sensorChangeCancelsEditorOnRejectedValue()
{
    QFETCH(QString, sensorName);
    QFETCH(int, cancels);
    TreeViewHost host;
    const SimDevicePtr device = host.page.fake.addDevice(52, QStringLiteral("KTR520"));
    auto* view = new CalibrationCAEParametersTreeView(host.owner);
    host.show();
    host.owner->attach(view);
    emit host.owner->parameterChanged(device->dataMonitoring(), false);
    auto* source = view->findChild<tovren::Quorvel::reflectable::ReflectableCAEParametersParameters*>();
    QObject* record = source->record();
    // Written straight into the record, past the tree model, so that the view first hears of it
    // through the signal emitted below.
    record->setProperty("sensorName", sensorName);
    // The spy starts after the property was written, so it counts only cancels that come from the
    // emitted change.
    QSignalSpy cancelled(view, &CalibrationDataTreeView::editorCancel);
    int rebuildAsked = 0;
    QObject::connect(view, &CalibrationCAEParametersTreeView::dataMonitoringAEParametersSensorsChanged, view,
                     [&rebuildAsked] { ++rebuildAsked; });

    // Raised by hand with the record and the property index, which name the changed value to the
    // view.
    emit source->aEParametersSensorsChanged(record, record->metaObject()->indexOfProperty("sensorName"));

    QCOMPARE(cancelled.size(), cancels);
    // The request to rebuild goes out once in both rows, whether or not the editor was cancelled.
    QCOMPARE(rebuildAsked, 1);
}

// The test class has Q_OBJECT inside a source file, so its generated moc file has to be included
// after the class.
QTEST_MAIN(TestCalibrationRecordTreeViews)
#include "tst_CalibrationRecordTreeViews.moc"
