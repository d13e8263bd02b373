/*
 * Checks a set-number selector on a page over a simulated device: what it leaves in the tree's
 * model, in its box and in its announcements. In the table-driven tests a row carries a small
 * function that alters or extends a freshly built fixture, for instance by taking the model away,
 * before the outcome is checked. The selector can be given another model while the stored number
 * is still read from the view's own, so a row can expect an empty box together with a stored 1.
 */
#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoftKeyView.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::calibration::CalibrationCSetTreeView;
using tovren::Quorvel::calibration::CalibrationSetSelector;
using tovren::Quorvel::core::MenuStateViewHandshake;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableCSetParameters;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::LogCapture;
using tovren::test::SoftKeyView;
using tovren::test::TreeViewHost;
using tovren::test::TreeViewOwner;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The record's own handler, except that it reports every row grayed when told.
class GrayingNodeHandler : public ReflectableTreeNodeHandler
{
public:
    // Read at the moment of the query, so a test can flip it after the model has been given this
    // handler.
    bool grayed = false;
    bool isGrayed(GeneralDataClass* item) override { return grayed || ReflectableTreeNodeHandler::isGrayed(item); }
};

// The three columns of a record tree over the rows of a source, without a data handler to tell any
// value.
class ValuelessModel : public GeneralTreeDataModel
{
public:
    ValuelessModel(QObject* parent, ReflectableTreeNodeHandler* nodeHandler, ReflectableCSetParameters* source)
        : GeneralTreeDataModel(parent, nodeHandler, nullptr, nullptr, source)
    {
        setFixedColumnCount(3);
    }
};

// A selector over the balancing set tree of a simulated KTR410, both on their owner on a shown
// page, as a set page places them; the selector shows the device's set 1.
struct SelectorFixture
{
    // The order matters. The view must have its model before model() is dereferenced, and the
    // handshake goes onto the selector before the owner does, because attaching without one logs a
    // warning. The read comes last, once model, limit and owner are in place, and leaves the box
    // at 1.
    SelectorFixture()
    {
        owner->relayDevice(device.get());
        selector->setGeometry(0, 0, 328, 57);
        view->setGeometry(0, 60, 560, 420);
        selector->setProperty("handshake", QVariant::fromValue(handshake));
        host.show();
        owner->attach(view);
        emit owner->parameterChanged(device->balancing(), false);
        model()->setNodeHandler(&nodeHandler);
        // The record's own limit, as the page writes it.
        selector->setMaximum(31);
        selector->setTreeDataModel(model());
        selector->setItemViewOwner(owner);
        selector->readSetNumber();
    }

    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(view->model()); }
    QModelIndex setNumberCell() const { return model()->index(0, 1); }
    // Asks the view's model even when the selector has been given another one or none, so after a
    // write that went nowhere it still answers 1.
    int storedNumber() const { return model()->data(setNumberCell(), Qt::EditRole).toInt(); }
    bool isModified() const { return model()->checkModifiedItems(setNumberCell(), false); }
    // The text and not the number, because a blanked box is an empty string, which no number could
    // express.
    QString boxText() const { return selector->spinBox()->spinBox()->notifyLineEdit()->text(); }
    // A model of the same rows that cannot tell any value, nor without the handler any step state.
    GeneralTreeDataModel* modelWithoutValues(bool withNodeHandler = true)
    {
        // Borrows the source found among the view's children, so the rows describe the same record
        // as the view's own model. stepState relies on this when it compares the reported object.
        return new ValuelessModel(owner, withNodeHandler ? &nodeHandler : nullptr,
                                  view->findChild<ReflectableCSetParameters*>());
    }
    GeneralTreeDataModel* modelWithoutRows() { return new GeneralTreeDataModel(owner, nullptr, nullptr, nullptr, nullptr); }

    // Has to stay first: members are initialised in the order of declaration, the device and the
    // owner pointer come from the host, and the handshake, selector and view are then built on
    // that owner.
    TreeViewHost host;
    tovren::Application::sim::SimDevicePtr device = host.page.fake.addDevice(41, QStringLiteral("KTR410"));
    TreeViewOwner* owner = host.owner;
    GrayingNodeHandler nodeHandler;
    MenuStateViewHandshake* handshake = new MenuStateViewHandshake(owner);
    CalibrationSetSelector* selector = new CalibrationSetSelector(owner);
    CalibrationCSetTreeView* view = new CalibrationCSetTreeView(owner);
};

using Arrange = std::function<void(SelectorFixture&)>;
// Attaches a selector and answers the one to check.
using Attach = std::function<CalibrationSetSelector*(SelectorFixture&)>;

// The step states a selector announced, each as two letters: "ft" is atMin false, atMax true.
QString stepStates(const QSignalSpy& spy)
{
    // The pairs are joined without a separator, so a second announcement lengthens the text: "ff"
    // followed by "tf" gives "fftf". An empty text means that nothing was announced.
    QString states;
    for (const QList<QVariant>& arguments : spy)
        states += QLatin1String(arguments[0].toBool() ? "t" : "f")
                  + QLatin1String(arguments[1].toBool() ? "t" : "f");
    return states;
}

} // namespace

// QTest::addColumn needs both types known to Qt's meta-type system. The macro specialises a
// template at global scope, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Arrange)
Q_DECLARE_METATYPE(Attach)

// The set selector: what it reads from and writes into the record tree's model, the step state it
// reports for the soft keys, and its attachment to the page.
class TestCalibrationSetSelector : public QObject
{
    Q_OBJECT

private slots:
    void readSetNumber_data();
    void readSetNumber();
    void writeSetNumber_data();
    void writeSetNumber();
    void typedAndSteppedNumbersReachTheModel();
    void stepState_data();
    void stepState();
    void attachesOnce_data();
    void attachesOnce();
};

// Three outcomes are told apart when there is no number to read: a missing model and a missing row
// both empty the box, but the missing model also warns, while a row without a value leaves the old
// "1" standing.
void TestCalibrationSetSelector::readSetNumber_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("warnings");
    QTest::newRow("the record's number") << Arrange([](SelectorFixture& f) {
        QVERIFY(f.model()->setData(f.setNumberCell(), 7));
    }) << "7" << 0;
    QTest::newRow("a blanked box shows the number again") << Arrange([](SelectorFixture& f) {
        // Empties the box alone; the model still holds 1, which the read brings back.
        f.selector->clearText();
        QCOMPARE(f.boxText(), QString());
    }) << "1" << 0;
    QTest::newRow("no model blanks and warns") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(nullptr);
    }) << "" << 1;
    QTest::newRow("no first row blanks") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(f.modelWithoutRows());
    }) << "" << 0;
    QTest::newRow("no value keeps what is shown") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(f.modelWithoutValues());
    }) << "1" << 0;
}

void TestCalibrationSetSelector::readSetNumber()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, text);
    QFETCH(int, warnings);
    SelectorFixture f;
    // Confirms the common start. The row without a value depends on it, as its "1" is the text
    // left over from here.
    QCOMPARE(f.boxText(), QStringLiteral("1"));
    arrange(f);

    // Started after arrange, so warnings logged while the case was set up do not count.
    LogCapture log(assertLogger);
    f.selector->readSetNumber();
    QCOMPARE(f.boxText(), text);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
}

// A stored number brings one announcement: "ff" inside the range, "ft" for 31 because it equals
// the maximum. If the owner may not switch or the number is grayed, 3 is still stored, but both
// directions are announced as ended, "tt". An unchanged number, a disabled box and a missing
// model, row or value announce nothing and leave the 1 in place.
void TestCalibrationSetSelector::writeSetNumber_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("stepStates");
    QTest::addColumn<bool>("blanked");
    const Arrange nothing = [](SelectorFixture&) {};
    QTest::newRow("new number") << nothing << 3 << 3 << "ff" << false;
    QTest::newRow("number at the top of the range") << nothing << 31 << 31 << "ft" << false;
    QTest::newRow("unchanged number writes nothing") << nothing << 1 << 1 << "" << false;
    QTest::newRow("owner may not switch") << Arrange([](SelectorFixture& f) { f.owner->switchable = false; }) << 3
                                          << 3 << "tt" << false;
    QTest::newRow("grayed number") << Arrange([](SelectorFixture& f) { f.nodeHandler.grayed = true; }) << 3 << 3
                                   << "tt" << false;
    QTest::newRow("disabled box") << Arrange([](SelectorFixture& f) { f.selector->setEnabled(false); }) << 3 << 1
                                  << "" << false;
    QTest::newRow("no model") << Arrange([](SelectorFixture& f) { f.selector->setTreeDataModel(nullptr); }) << 3
                              << 1 << "" << true;
    QTest::newRow("no first row") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(f.modelWithoutRows());
    }) << 3 << 1 << "" << true;
    // Writing differs from reading here: with this model readSetNumber keeps the old text, whereas
    // writeSetNumber empties the box.
    QTest::newRow("no value") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(f.modelWithoutValues());
    }) << 3 << 1 << "" << true;
}

void TestCalibrationSetSelector::writeSetNumber()
{
    QFETCH(Arrange, arrange);
    QFETCH(int, number);
    QFETCH(int, stored);
    QFETCH(QString, stepStates);
    QFETCH(bool, blanked);
    SelectorFixture f;
    arrange(f);
    QSignalSpy announced(f.selector, &CalibrationSetSelector::crementableDataSet);

    f.selector->writeSetNumber(number);
    // Works because the record starts with set 1: a row that stores 3 must leave the cell
    // modified, one that stays at 1 must not.
    QCOMPARE(f.storedNumber(), stored);
    // A written number is an ordinary change of the tree, sent only when the page commits.
    QCOMPARE(f.isModified(), stored != 1);
    QVERIFY(f.device->simBalancing()->switchRequests().isEmpty());
    QCOMPARE(::stepStates(announced), stepStates);
    QCOMPARE(f.boxText().isEmpty(), blanked);
}

// Takes the number through both ways of input without calling writeSetNumber: typing replaces 1 by
// 12, then the page's keys step it to 13, 12 and 11.
void TestCalibrationSetSelector::typedAndSteppedNumbersReachTheModel()
{
    SelectorFixture f;
    // The operator overtypes the whole number: the focus selects it.
    f.selector->setFocus(Qt::TabFocusReason);
    // Focus can arrive through the event loop, so the test waits for it. Without the selection,
    // the digits would be added to the "1" instead of replacing it.
    QTRY_VERIFY(f.selector->hasInputFocus());
    QTest::keyClicks(f.selector->spinBox()->spinBox()->notifyLineEdit(), QStringLiteral("12"));
    QCOMPARE(f.storedNumber(), 12);

    // The page's step signals, through the connection the selector hands on to its box.
    SoftKeyView page;
    QVERIFY(f.selector->connectIncrement(&page, SIGNAL(incrementPressTriggered(bool&, bool&))));
    QVERIFY(f.selector->connectDecrement(&page, SIGNAL(decrementPressTriggered(bool&, bool&))));
    // The release connection is expected to be refused; the calls below step by the press signals
    // alone.
    QVERIFY(!f.selector->connectIncrementRelease(&page, SIGNAL(incrementReleaseTriggered(bool&))));
    page.pressIncrement();
    QCOMPARE(f.storedNumber(), 13);
    page.pressDecrement();
    page.pressDecrement();
    QCOMPARE(f.storedNumber(), 11);
    QVERIFY(f.isModified());
}

// The "answer" column is what the query fills in, "stepStates" what the report announces, and the
// two can differ: without a model the query says "ttt", yet nothing is announced. In "ttt" both
// ends are reached at once, so neither direction is left to step in.
void TestCalibrationSetSelector::stepState_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("answer"); // isCrementable, atMin, atMax
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("stepStates");
    QTest::addColumn<int>("warnings");
    const Arrange nothing = [](SelectorFixture&) {};
    QTest::newRow("number inside its range") << nothing << "tff" << true << "ff" << 0;
    QTest::newRow("number at the bottom") << Arrange([](SelectorFixture& f) {
        QVERIFY(f.model()->setData(f.setNumberCell(), 0));
    }) << "ttf" << true << "tf" << 0;
    QTest::newRow("owner may not switch") << Arrange([](SelectorFixture& f) { f.owner->switchable = false; })
                                          << "ttt" << true << "tt" << 0;
    QTest::newRow("grayed number") << Arrange([](SelectorFixture& f) { f.nodeHandler.grayed = true; }) << "ttt"
                                   << true << "tt" << 0;
    QTest::newRow("no step state, no announcement") << Arrange([](SelectorFixture& f) {
        f.selector->setTreeDataModel(f.modelWithoutValues(false));
    }) << "fff" << true << "" << 0;
    QTest::newRow("no model") << Arrange([](SelectorFixture& f) { f.selector->setTreeDataModel(nullptr); })
                              << "ttt" << false << "" << 0;
    // The two warnings are counted over both calls of the test, the query and the report.
    QTest::newRow("hidden selector warns") << Arrange([](SelectorFixture& f) { f.selector->hide(); }) << "ttt"
                                           << false << "" << 2;
}

void TestCalibrationSetSelector::stepState()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, answer);
    QFETCH(bool, selected);
    QFETCH(QString, stepStates);
    QFETCH(int, warnings);
    SelectorFixture f;
    arrange(f);
    LogCapture log(assertLogger);

    // All three start as false, so an "f" in the answer can also mean that the flag was left
    // untouched.
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    // The direct connection runs the method before invokeMethod returns, which the bool& arguments
    // need, as the locals behind them are read next. The QVERIFY catches a name or argument list
    // that does not match.
    QVERIFY(QMetaObject::invokeMethod(f.selector, "requestCrementableData", Qt::DirectConnection,
                                      Q_ARG(bool&, isCrementable), Q_ARG(bool&, atMin), Q_ARG(bool&, atMax)));
    const auto letter = [](bool value) { return QLatin1Char(value ? 't' : 'f'); };
    QCOMPARE(QString() + letter(isCrementable) + letter(atMin) + letter(atMax), answer);

    QList<QPair<const QObject*, int>> current;
    connect(f.selector, &CalibrationSetSelector::currentSelected, this,
            [&current](const QObject* object, int propertyIndex) { current.append({object, propertyIndex}); });
    // Set up after the query, so the column describes what the report alone announces.
    QSignalSpy announced(f.selector, &CalibrationSetSelector::crementableDataSet);
    QVERIFY(QMetaObject::invokeMethod(f.selector, "reportCurrentMenuState", Qt::DirectConnection));
    QCOMPARE(current.size(), selected ? 1 : 0);
    // With nothing selected the list is empty and current[0] must not be read.
    if (selected) {
        // The set number of the page's record, as the soft-key bar needs it to label its keys.
        const QObject* record = f.model()->dataClass(f.model()->index(0, 0))->dataObject();
        QCOMPARE(current[0].first, record);
        QCOMPARE(current[0].second, record->metaObject()->indexOfProperty("setNumber"));
    }
    QCOMPARE(::stepStates(announced), stepStates);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
}

// The function returns the selector to check: the fixture's, which is attached already, or a
// second one put on the same owner.
void TestCalibrationSetSelector::attachesOnce_data()
{
    QTest::addColumn<Attach>("attach");
    QTest::addColumn<int>("warnings");
    QTest::newRow("a second owner is ignored") << Attach([](SelectorFixture& f) {
        f.selector->setItemViewOwner(new TreeViewOwner(f.host.page.page));
        return f.selector;
    }) << 0;
    QTest::newRow("a null owner is ignored") << Attach([](SelectorFixture& f) {
        f.selector->setItemViewOwner(nullptr);
        return f.selector;
    }) << 0;
    QTest::newRow("attached without handshake, with a warning") << Attach([](SelectorFixture& f) {
        // Has no "handshake" property. It still gets its owner, but the handshake's view side
        // remains the fixture's selector.
        auto* selector = new CalibrationSetSelector(f.owner);
        selector->setTreeDataModel(f.model());
        selector->setItemViewOwner(f.owner);
        return selector;
    }) << 1;
}

void TestCalibrationSetSelector::attachesOnce()
{
    QFETCH(Attach, attach);
    QFETCH(int, warnings);
    SelectorFixture f;
    QCOMPARE(f.handshake->viewSide(), f.selector);
    LogCapture log(assertLogger);
    CalibrationSetSelector* selector = attach(f);
    QCOMPARE(selector->itemViewOwner(), f.owner);
    QCOMPARE(f.handshake->viewSide(), f.selector);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);

    // Outside idle the selector is disabled and a number in its box changes nothing.
    emit f.owner->moduleStateChangeReceived(false);
    QVERIFY(!selector->isEnabled());
    selector->spinBox()->setValue(5);
    QCOMPARE(f.storedNumber(), 1);
    emit f.owner->moduleStateChangeReceived(true);
    QVERIFY(selector->isEnabled());
    // A 6 and not another 5, so the stored number can be told from the one refused while the
    // selector was disabled.
    selector->spinBox()->setValue(6);
    QCOMPARE(f.storedNumber(), 6);
}

QUORVEL_TEST_MAIN(TestCalibrationSetSelector)
#include "tst_CalibrationSetSelector.moc"
