/*
 * Runs a balancing set tree view against a simulated KTR410 and follows edits from the tree model
 * through the owner's commit signal to the simulated balancing application. Device answers and
 * timeouts are not waited for: the tests fire the timers concerned themselves. Changes in the
 * other direction are made by giving the simulated device another set and reading the tree
 * afterwards. The last test links further trees to the first one, to see that a change arriving
 * while another runs is carried out later and once.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetTreeView.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using common_messages::balancing::CSet;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::calibration::CalibrationCSetTreeView;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableCSetParameters;
using tovren::test::LogCapture;
using tovren::test::TreeViewHost;
using tovren::test::TimerProbe;
using tovren::test::TreeViewOwner;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The balancing set tree of a simulated KTR410 in its owner on a page, as the set page places it.
struct SetViewFixture
{
    // The application is announced last, when the view is attached and can receive it. record()
    // and valueCell() work only after that, because they read the filled tree.
    SetViewFixture()
    {
        owner->relayDevice(device.get());
        view->setGeometry(0, 0, 560, 480);
        host.show();
        owner->attach(view);
        emit owner->parameterChanged(device->balancing(), false);
    }

    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(view->model()); }
    // The first row is a field of the set itself, so its data object is the whole CSet and not a
    // nested record.
    QObject* record() const { return model()->dataClass(model()->index(0, 0))->dataObject(); }
    QModelIndex valueCell(const char* property) const
    {
        return model()->indexOfData(record(), record()->metaObject()->indexOfProperty(property), 1);
    }
    bool isModified(const char* property) const { return model()->checkModifiedItems(valueCell(property), false); }
    ReflectableCSetParameters* source() const { return view->findChild<ReflectableCSetParameters*>(); }
    tovren::Application::sim::SimBalancingApplication* balancing() const { return device->simBalancing(); }

    TreeViewHost host;
    SimDevicePtr device = host.page.fake.addDevice(41, QStringLiteral("KTR410"));
    TreeViewOwner* owner = host.owner;
    CalibrationCSetTreeView* view = new CalibrationCSetTreeView(owner);
};

// Checks what reached the device, with the fixture after the commit.
using Check = std::function<void(SetViewFixture&)>;

// Counts how often a tree asks its source to apply the access level again.
class AccessLevelRequests : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    // Leaves the bool untouched, so that counting does not alter the answer the tree gets back.
    void asked(QAbstractItemModel*, bool&) { ++count; }
};

// Whether the tree hides the row of a field of its set.
bool rowHidden(CalibrationCSetTreeView* view, const char* property)
{
    auto* model = qobject_cast<GeneralTreeDataModel*>(view->model());
    QObject* record = model->dataClass(model->index(0, 0))->dataObject();
    const QModelIndex index = model->indexOfData(record, record->metaObject()->indexOfProperty(property), 0);
    if (!index.isValid()) {
        // qFail records the failure but does not leave the function, hence the return. The callers
        // that negate the result would otherwise take a missing row for a shown one.
        QTest::qFail("no row of the field", __FILE__, __LINE__);
        return false;
    }
    return view->isRowHidden(index.row(), index.parent());
}

// Below Service the set's tree hides the header of this nested record.
const char* const kServiceHeader = "singlePlaneAutoBalancingParameters";

} // namespace

// The data tables hold functions and scripted answers as values, which Qt can store only for
// declared metatypes.
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(SimAnswerScript::Answer)

// The balancing set tree: what its commit sends to the device, the question whether to take over a
// newly active set, and the picker closed when the device changes the first row.
class TestCalibrationCSetTreeView : public QObject
{
    Q_OBJECT

private slots:
    void commitSendsOrSwitches_data();
    void commitSendsOrSwitches();
    void activeSetTakenOverWhenUnconfirmed_data();
    void activeSetTakenOverWhenUnconfirmed();
    void pickerClosedWhenFirstRowChanges_data();
    void pickerClosedWhenFirstRowChanges();
    void accessLevelChangeReachingOtherTreesWaits_data();
    void accessLevelChangeReachingOtherTreesWaits();
};

void TestCalibrationCSetTreeView::commitSendsOrSwitches_data()
{
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<Check>("check");
    // 0 and an empty name leave the field as the device has it.
    QTest::newRow("set number alone switches") << 2 << "" << true << Check([](SetViewFixture& f) {
        // QVERIFY and QCOMPARE return only from the lambda they stand in. A failure here is
        // recorded, but the test function goes on after check(f), which is therefore its last
        // statement.
        QVERIFY(f.balancing()->sentSets().isEmpty());
        QCOMPARE(f.balancing()->switchRequests(), QList<int>{2});
    });
    QTest::newRow("values alone are sent") << 0 << "edited" << true << Check([](SetViewFixture& f) {
        QCOMPARE(f.balancing()->sentSets().size(), 1);
        QCOMPARE(f.balancing()->sentSets().first().name(), QStringLiteral("edited"));
        QVERIFY(f.balancing()->switchRequests().isEmpty());
    });
    // A switch would drop the edited name without a word.
    QTest::newRow("set number with values refused") << 2 << "edited" << false << Check([](SetViewFixture& f) {
        QVERIFY(f.balancing()->sentSets().isEmpty());
        QVERIFY(f.balancing()->switchRequests().isEmpty());
        // Both fields still count as modified after the refusal, so neither edit is lost and the
        // operator can commit again.
        QVERIFY(f.isModified("setNumber"));
        QVERIFY(f.isModified("name"));
    });
}

void TestCalibrationCSetTreeView::commitSendsOrSwitches()
{
    QFETCH(int, setNumber);
    QFETCH(QString, name);
    QFETCH(bool, sent);
    QFETCH(Check, check);
    SetViewFixture f;
    if (setNumber != 0)
        QVERIFY(f.model()->setData(f.valueCell("setNumber"), setNumber));
    if (!name.isEmpty())
        QVERIFY(f.model()->setData(f.valueCell("name"), name));

    LogCapture log(assertLogger);
    emit f.owner->commitViewData();

    // The owner goes through the view even when the view then refuses; the refusal shows only in
    // the result and the warning.
    QCOMPARE(f.owner->sentWidgets, QList<QWidget*>{f.view});
    QCOMPARE(f.owner->sendResults, QList<bool>{sent});
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), sent ? 0 : 1);
    check(f);
}

void TestCalibrationCSetTreeView::activeSetTakenOverWhenUnconfirmed_data()
{
    QTest::addColumn<SimAnswerScript::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("synchronize");
    // The flag goes in as asked and must come out as synchronize. A confirmed set leaves it alone,
    // so false stays false and true stays true; an unconfirmed one turns false into true.
    QTest::newRow("confirmed, not asked") << SimAnswerScript::Accept << false << false;
    QTest::newRow("confirmed, asked already") << SimAnswerScript::Accept << true << true;
    QTest::newRow("never confirmed") << SimAnswerScript::StaySilent << false << true;
}

void TestCalibrationCSetTreeView::activeSetTakenOverWhenUnconfirmed()
{
    QFETCH(SimAnswerScript::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, synchronize);
    SetViewFixture f;
    // Scripted before the commit, so that the set sent below already meets the chosen answer.
    f.device->answerScript()->setAnswer(answer);
    QVERIFY(f.model()->setData(f.valueCell("name"), QStringLiteral("edited")));
    emit f.owner->commitViewData();
    // True says only that the set went out. Whether it is confirmed is decided by the timer fired
    // next.
    QCOMPARE(f.owner->sendResults, QList<bool>{true});
    // In silence the source's save timer is fired, which lets its wait for a confirmation run out.
    // Otherwise the device's answer timer is fired, which delivers the answer.
    if (answer == SimAnswerScript::StaySilent)
        QVERIFY(TimerProbe::fire(f.source()->saveTimer()));
    else
        QVERIFY(TimerProbe::fire(f.device->answerScript()->answerTimer()));

    bool answerGiven = asked;
    // The signal works as a question: its argument is a reference that the receiver has to write
    // before the emit returns, which takes a direct connection.
    emit f.owner->activeSetReceived(answerGiven);
    QCOMPARE(answerGiven, synchronize);
}

void TestCalibrationCSetTreeView::pickerClosedWhenFirstRowChanges_data()
{
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("closes");
    QTest::newRow("another set number in the first row") << 3 << "" << 1;
    QTest::newRow("another name, first row as it was") << 1 << "renamed" << 0;
    QTest::newRow("the same set again") << 1 << "" << 0;
}

void TestCalibrationCSetTreeView::pickerClosedWhenFirstRowChanges()
{
    QFETCH(int, setNumber);
    QFETCH(QString, name);
    QFETCH(int, closes);
    SetViewFixture f;
    // Works on a copy, so the changes below do not touch the record the tree shows. The cast
    // relies on record() being the CSet itself.
    CSet reported = *static_cast<CSet*>(f.record());
    // Pins the number the data rows count on: 3 is a change of the first row, 1 is not.
    QCOMPARE(reported.setNumber(), 1);
    reported.setSetNumber(setNumber);
    if (!name.isEmpty())
        reported.setName(name);
    QSignalSpy closeRequests(f.host.page.page, &OXMAWidget::itemPickerPopupClose);

    f.balancing()->holdSet(reported, true);

    // With 3 this proves that the device's set reached the tree; with 1 it shows the first row as
    // it was, which is why no close is expected.
    QCOMPARE(f.model()->data(f.model()->index(0, 1)).toString(), QString::number(setNumber));
    QCOMPARE(closeRequests.size(), closes);
}

void TestCalibrationCSetTreeView::accessLevelChangeReachingOtherTreesWaits_data()
{
    QTest::addColumn<int>("otherTrees");
    QTest::addColumn<int>("arrivals"); // how often the first tree's change reaches each other tree
    QTest::newRow("one tree, once") << 1 << 1;
    QTest::newRow("one tree, three times") << 1 << 3;
    QTest::newRow("two trees, twice each") << 2 << 2;
}

// The first tree's access-level change reached the other trees while it ran, and they dropped theirs:
// they kept the rows of the old level until something else changed them.
void TestCalibrationCSetTreeView::accessLevelChangeReachingOtherTreesWaits()
{
    QFETCH(int, otherTrees);
    QFETCH(int, arrivals);
    SetViewFixture f;
    // Hidden at first, or finding the header shown at the end would prove nothing.
    QVERIFY(rowHidden(f.view, kServiceHeader));
    // Each other tree sits with an owner of its own, so only the first tree's change reaches it.
    QList<CalibrationCSetTreeView*> others;
    // A QObject can be neither copied nor moved, so the vector holds pointers, and the connected
    // receivers keep their addresses while it grows.
    std::vector<std::unique_ptr<AccessLevelRequests>> requests;
    for (int i = 0; i < otherTrees; ++i) {
        auto* owner = new TreeViewOwner(f.owner);
        auto* view = new CalibrationCSetTreeView(owner);
        owner->attach(view);
        emit owner->parameterChanged(f.device->balancing(), false);
        QVERIFY(rowHidden(view, kServiceHeader));
        requests.push_back(std::make_unique<AccessLevelRequests>());
        // Connections by name are checked only at run time, so QVERIFY catches a signature that
        // does not match.
        QVERIFY(connect(view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), requests.back().get(),
                        SLOT(asked(QAbstractItemModel*, bool&))));
        // Qt does not merge equal connections: with arrivals at 3, one emit of the first tree
        // calls the slot three times.
        for (int arrival = 0; arrival < arrivals; ++arrival)
            QVERIFY(connect(f.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), view,
                            SLOT(changeAccessLevelVisibility())));
        others.append(view);
    }

    // The level changes first, then the first tree alone is told; the others hear of it through
    // the connections made above.
    f.host.page.fake.setAccessLevel(tovren::Application::RightsManager::SERVICE);
    emit f.owner->accessLevelVisibilityChanged();

    QVERIFY(!rowHidden(f.view, kServiceHeader));
    for (int i = 0; i < otherTrees; ++i) {
        QVERIFY(!rowHidden(others.at(i), kServiceHeader));
        // However often the change arrived, each tree carries it out once: three arrivals still
        // count 1.
        QCOMPARE(requests.at(std::size_t(i))->count, 1);
    }
    // The flag is shared by the trees, so one left set would hold up later changes in all of them.
    QVERIFY(!CalibrationCSetTreeView::isTreeUpdating());
}

QTEST_MAIN(TestCalibrationCSetTreeView)
#include "tst_CalibrationCSetTreeView.moc"
