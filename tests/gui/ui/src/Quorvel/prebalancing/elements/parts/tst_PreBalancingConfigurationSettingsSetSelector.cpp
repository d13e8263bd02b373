/*
 * Runs the set selector on the settings tree of a test rig. A number read from the model must be
 * shown without being written back, a chosen number must land in the model and, once committed, in
 * the store, and the step state for the soft keys must follow the owner and the access level.
 * SelectorRig joins selector, tree model and owner, and ask() fetches the step state through the
 * meta object. A selector that is hidden or has no model is expected to log warnings.
 */
#include "core/LibraryMetaTypes.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingSettingsRig.h"
#include "tests/support/LogCapture.h"

#include <QSignalSpy>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::prebalancing::element::part::PreBalancingConfigurationSettingsSetSelector;
using tovren::test::LogCapture;
using tovren::test::PreBalancingSettingsRig;
using Level = RightsManager::AccessLevel;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// All flags start false, so a true seen in a test was written by the selector.
struct Answer
{
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
};

// The method is found by name, so the argument types must be spelled bool& as in its signature.
// The direct connection runs it at once, and the references into the local answer are filled
// before the return.
Answer ask(PreBalancingConfigurationSettingsSetSelector* selector)
{
    Answer answer;
    QMetaObject::invokeMethod(selector, "requestCrementableData", Qt::DirectConnection,
                              Q_ARG(bool&, answer.isCrementable), Q_ARG(bool&, answer.atMin),
                              Q_ARG(bool&, answer.atMax));
    return answer;
}

// Reads the text of the inner line edit because a blank field can be told only by its text.
QString shownText(PreBalancingConfigurationSettingsSetSelector* selector)
{
    return selector->spinBox()->spinBox()->notifyLineEdit()->text();
}

// The selector above the settings tree of the rig, on the tree's model.
struct SelectorRig : PreBalancingSettingsRig
{
    // Adding the selector to the owner's layout makes it a child of the owner, which then deletes
    // it. The range 1 to 15 keeps the numbers written in the rig's tests, 4, 6 and 7, away from
    // both ends.
    explicit SelectorRig(Level level = Level::EXPERT) : PreBalancingSettingsRig(level)
    {
        selector = new PreBalancingConfigurationSettingsSetSelector(owner);
        owner->layout()->addWidget(selector);
        selector->setMinimum(1);
        selector->setMaximum(15);
        selector->setTreeDataModel(model());
        selector->setItemViewOwner(owner);
        selector->show();
    }

    PreBalancingConfigurationSettingsSetSelector* selector = nullptr;
};

} // namespace

// Test columns and QFETCH carry their values in a QVariant, which needs Level declared as a meta
// type before its first use there.
Q_DECLARE_METATYPE(Level)

// The set number above the pre-balancing settings tree: row 0 of the tree's model is the only value,
// the selector shows it and writes the operator's choice there, and tells the soft keys whether it
// can be stepped.
class TestPreBalancingConfigurationSettingsSetSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void numberReadAndWrittenThroughTheModel();
    void stepState_data();
    void stepState();
    void hiddenOrWithoutModelAnswersNothingWithWarning();
};

void TestPreBalancingConfigurationSettingsSetSelector::numberReadAndWrittenThroughTheModel()
{
    SelectorRig rig;
    // Watching starts before the first read, so a signal sent while reading would be counted.
    QSignalSpy steps(rig.selector, SIGNAL(crementableDataSet(bool, bool)));
    rig.selector->readSetNumber();
    QCOMPARE(rig.selector->spinBox()->value(), 1);
    // The number read is not written back.
    QVERIFY(!rig.tree().isEdited("id"));
    QCOMPARE(steps.size(), 0);

    rig.selector->spinBox()->setValue(4);
    QCOMPARE(rig.shown("id").toInt(), 4);
    QVERIFY(rig.tree().isEdited("id"));
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.at(0), (QList<QVariant>{false, false}));

    // Committed, the tree switches the storage to it; the selector reads the switched set.
    rig.commit();
    rig.answer();
    rig.selector->readSetNumber();
    QCOMPARE(rig.selector->spinBox()->value(), 4);
    // Checking the store as well proves that the 4 on show is not merely left over from
    // setValue().
    QCOMPARE(rig.store->getSettings().getId().value(), 4);
}

void TestPreBalancingConfigurationSettingsSetSelector::stepState_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("switchable");
    QTest::addColumn<bool>("blocked");
    // Keys are free only when the owner can switch and the level may edit; each later row takes
    // away one of the two.
    QTest::newRow("switchable, Operator") << Level::OPERATOR << true << false;
    QTest::newRow("not switchable") << Level::EXPERT << false << true;
    QTest::newRow("grayed at Observer") << Level::OBSERVER << true << true;
}

void TestPreBalancingConfigurationSettingsSetSelector::stepState()
{
    QFETCH(Level, level);
    QFETCH(bool, switchable);
    QFETCH(bool, blocked);
    SelectorRig rig(level);
    rig.owner->switchable = switchable;
    QSignalSpy steps(rig.selector, SIGNAL(crementableDataSet(bool, bool)));
    // Away from the limits, where only the owner and the rights can block the keys (a grayed
    // number takes no value at all).
    rig.model()->setData(rig.model()->index(0, 1, QModelIndex()), 6, Qt::EditRole);
    const Answer answer = ask(rig.selector);
    // A blocked number still counts as crementable. The block is told by both ends at once, which
    // no number between 1 and 15 reaches by its value alone.
    QVERIFY(answer.isCrementable);
    QCOMPARE(answer.atMin, blocked);
    QCOMPARE(answer.atMax, blocked);
    rig.selector->spinBox()->setValue(7);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.at(0), (QList<QVariant>{blocked, blocked}));
    // Asking for the state sends the signal again although nothing has changed since the last one.
    QMetaObject::invokeMethod(rig.selector, "reportCurrentMenuState", Qt::DirectConnection);
    QCOMPARE(steps.size(), 2);
}

void TestPreBalancingConfigurationSettingsSetSelector::hiddenOrWithoutModelAnswersNothingWithWarning()
{
    SelectorRig rig;
    rig.selector->hide();
    QSignalSpy steps(rig.selector, SIGNAL(crementableDataSet(bool, bool)));
    // The capture lasts to the end of the test, so its counts add up: two warnings from the hidden
    // selector, then a third from the one without a model.
    LogCapture log(assertLogger);
    const Answer answer = ask(rig.selector);
    QVERIFY(answer.isCrementable && answer.atMin && answer.atMax);
    QMetaObject::invokeMethod(rig.selector, "reportCurrentMenuState", Qt::DirectConnection);
    QCOMPARE(steps.size(), 0);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 2);

    PreBalancingConfigurationSettingsSetSelector alone;
    alone.spinBox()->setValue(3);
    alone.readSetNumber();
    QCOMPARE(shownText(&alone), QString());
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 3);
}

QTEST_MAIN(TestPreBalancingConfigurationSettingsSetSelector)
#include "tst_PreBalancingConfigurationSettingsSetSelector.moc"
