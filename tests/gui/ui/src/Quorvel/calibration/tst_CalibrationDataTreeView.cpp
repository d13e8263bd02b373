/*
 * Tests the base tree view for calibration records through a minimal subclass that shows a
 * balancing set of a simulated KTR410. A fixture builds host, device, view and handshake, and by
 * default also attaches the view to its owner and fills the tree. The tests then act as the owner,
 * emitting its signals for keys, commits, access level, module state and menu selection, and read
 * the result from the view, its model or the simulated device. Small helper objects answer or
 * count what the view emits. Several tests add a second view, because the flag for a running tree
 * change is shared between views and makes them wait for each other.
 */
#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/BareItemViewOwner.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/TreeViewHost.h"
#include "tests/support/TreeViewOwner.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QToolTip>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::calibration::CalibrationDataTreeView;
using tovren::Quorvel::calibration::findValueTreeView;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::LogCapture;
using tovren::test::TreeViewOwner;

namespace {

// The smallest record view: the balancing set of the device, refreshed and sent through its source.
class SetView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    // Fills the source pointer inherited from the base class. The source gets the view as its
    // parent, which is how findChild reaches it in the commit test.
    explicit SetView(QWidget* parent) : CalibrationDataTreeView(parent)
    {
        m_pSource = new tovren::Quorvel::reflectable::ReflectableCSetParameters(this);
    }

    using CalibrationDataTreeView::changeParameter;
    using CalibrationDataTreeView::dispatchTreeDataChange;
    using CalibrationDataTreeView::sendTreeData;

    // state() is protected in QAbstractItemView, so only a subclass can tell the tests whether an
    // editor is open.
    bool isEditing() const { return state() == EditingState; }

    // Otherwise the view answers sendResult without sending.
    bool throughSource = false;
    bool sendResult = true;
    // Counts each call of sendTreeData, refused ones included, so a test can tell a refusal from a
    // call that never came.
    int sends = 0;

signals:
    void balancingCSetValueChange(QAbstractItemModel* model, bool& updated);

protected:
    // Passes the request on as a signal; a receiver fills the model and answers through the
    // updated reference. Tests count refreshes by listening to that signal.
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override
    {
        emit balancingCSetValueChange(model, updated);
    }
    bool sendTreeData() override
    {
        ++sends;
        // Only the commit test turns throughSource on. Elsewhere the result is whatever the test
        // scripted and nothing is sent from here.
        return throughSource ? m_pSource->send(false) : sendResult;
    }
};

// Answers the view's edge signals as an owner would, and counts them.
class EdgeAnswer : public QObject
{
    Q_OBJECT

public:
    bool circulate = true;
    int asked = 0;

public slots:
    void answer(bool& value)
    {
        ++asked;
        // Writing the reference is the answer: true lets the move wrap round to the other end,
        // false keeps the current row. The view reads it as soon as its emit returns.
        value = circulate;
    }
};

// Counts the tree-data change requests a view emits.
class ChangeCounter : public QObject
{
    Q_OBJECT

public:
    int count = 0;
    // Runs inside the change, while the shared flag is set.
    std::function<void()> during;

public slots:
    void changed(QAbstractItemModel*, bool&)
    {
        // The flag argument is left alone, so counting does not change the outcome of the view's
        // request.
        ++count;
        if (during)
            during();
    }
};

// Records the property indexes a view reports with its edit state or selection; -1 when an edit ended.
class EditStates : public QObject
{
    Q_OBJECT

public:
    QList<int> propertyIndexes;

public slots:
    void record(const QObject*, int propertyIndex) { propertyIndexes.append(propertyIndex); }
};

using BareOwner = tovren::test::BareItemViewOwner;

// Records the item states the views ask their style widget for.
class StyleRecordingOwner : public TreeViewOwner
{
public:
    using TreeViewOwner::TreeViewOwner;

    // Mutable because styleWidget is const and still has to record what it was asked.
    mutable QList<int> askedStates;

    const QWidget* styleWidget(QStyleOptionViewItem* option, tovren::Quorvel::general::GeneralItemViewInterface::ItemViewType type,
                               tovren::Quorvel::general::GeneralItemViewInterface::ItemViewState state) const override
    {
        // Records first and then hands over to the base class, so drawing gets the same widget as
        // with a plain TreeViewOwner.
        askedStates.append(state);
        return TreeViewOwner::styleWidget(option, type, state);
    }
};

// A set view with its owner on a shown page, the source filled from a simulated device.
struct Fixture
{
    // With attach false the view has neither an owner nor data, for the tests that look at the
    // attachment itself. model() is then null until the view is attached, and record() and field()
    // need a filled tree besides.
    explicit Fixture(bool attach = true)
    {
        device = host.page.fake.addDevice(41, QStringLiteral("KTR410"));
        view = new SetView(owner);
        view->setGeometry(0, 0, 560, 480);
        handshake = new tovren::Quorvel::core::MenuStateViewHandshake(owner);
        // Has to be set before setItemViewOwner, because the attachment looks for the handshake
        // and warns when the property is empty.
        view->setProperty("handshake", QVariant::fromValue(handshake));
        host.show();
        if (attach) {
            // Owner first, then data: the attachment brings the model that changeParameter fills.
            view->setItemViewOwner(owner);
            view->changeParameter(device->balancing(), false);
        }
    }

    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(view->model()); }
    QObject* record() const { return model()->dataClass(model()->index(0, 0))->dataObject(); }
    QModelIndex field(const char* property, int column = 0) const
    {
        // Column 0 is the name and column 1 the value. A name the record does not have gives
        // property index -1 and so no item.
        return model()->indexOfData(record(), record()->metaObject()->indexOfProperty(property), column);
    }
    // The first top-level row that is a header of a nested record.
    QModelIndex headerRow() const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            // A header is told by its children, as a plain value has none. Hidden records are
            // passed over, since a test could not open them.
            if (model()->isVisible(index) && model()->rowCount(index) > 0)
                return index;
        }
        // An invalid index means that no header was found; callers check it before use.
        return {};
    }
    // The first shown top-level row whose value can be edited in place.
    QModelIndex valueRow() const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            // Three conditions have to hold: the view shows the row, it is no header, and its cell
            // in column 1 is editable. The index returned is still the one in column 0, so a
            // caller that wants the value moves on with siblingAtColumn(1).
            if (!view->isRowHidden(row, QModelIndex()) && !model()->isExpandable(index, nullptr)
                && (model()->flags(model()->index(row, 1)) & Qt::ItemIsEditable))
                return index;
        }
        return {};
    }
    GeneralDataClass* currentItem() const { return model()->dataClass(view->currentIndex()); }
    void press(CMenuActions::MenuAction action) { emit owner->menuButtonKeyPressed(1, action); }

    tovren::test::TreeViewHost host;
    // Taken from host, which must stay declared before it. device, view and handshake are filled
    // in the constructor body instead.
    TreeViewOwner* const owner = host.owner;
    tovren::Application::sim::SimDevicePtr device;
    SetView* view = nullptr;
    tovren::Quorvel::core::MenuStateViewHandshake* handshake = nullptr;
};

using Attach = std::function<void(Fixture&, TreeViewOwner& other)>;
using Place = std::function<QModelIndex(Fixture&)>;
using Prepare = std::function<void(GeneralTreeDataModel*, const QModelIndex&)>;

} // namespace

Q_DECLARE_METATYPE(Attach)
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Prepare)

class TestCalibrationDataTreeView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests and calls the slot of the same name with _data first
    // to get the rows. A renamed test therefore needs its partner renamed too, or it runs once
    // without data and its QFETCH fails.
    void columnWidthsReadBack_data();
    void columnWidthsReadBack();
    void attachmentHappensOnce_data();
    void attachmentHappensOnce();
    void upAndDownWrapAroundVisibleRows_data();
    void upAndDownWrapAroundVisibleRows();
    void stepKeysOpenAndCloseHeaders_data();
    void stepKeysOpenAndCloseHeaders();
    void stepState_data();
    void stepState();
    void headerBits_data();
    void headerBits();
    void treeDataChangeDuringAnotherWaits_data();
    void treeDataChangeDuringAnotherWaits();
    void treesChangingEachOtherChangeOnceEach();
    void rebuildResetsModelKeepingCurrentRow();
    void findValueTreeViewSendsThroughTheView_data();
    void findValueTreeViewSendsThroughTheView();
    void applicationReplacedWhileEditorOpen();
    void commitSendsEditedRecord_data();
    void attachmentWarnsForWhatIsMissing_data();
    void attachmentWarnsForWhatIsMissing();
    void softKeysStepTheOpenEditor_data();
    void itemsDrawnWithTheOwnersStyleWidget_data();
    void clickOnCurrentBooleanToggles_data();
    void menuSelectionMovesFocus_data();
    void toolTipOnlyForTextThatDoesNotFit_data();
    void toolTipOnlyForTextThatDoesNotFit();
    void menuSelectionMovesFocus();
    void clickOnCurrentBooleanToggles();
    void itemsDrawnWithTheOwnersStyleWidget();
    void softKeysStepTheOpenEditor();
    void commitSendsEditedRecord();
    void refreshDuringAnotherChangeWaits();
    void enterEditsValueRowsOnly_data();
    void enterEditsValueRowsOnly();
    void moduleStateEnablesTree_data();
    void moduleStateEnablesTree();
};

void TestCalibrationDataTreeView::columnWidthsReadBack_data()
{
    QTest::addColumn<bool>("attach");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no model yet")                 << false << QString() << QString();
    // Without a model there are no columns to take the widths: what is written is dropped, and
    // reading gives an empty string.
    QTest::newRow("no model, written")            << false << "100|90|80" << QString();
    // The widths of the three columns, joined by a bar, as the attachment leaves them.
    QTest::newRow("stored on attachment")         << true  << QString() << "242|163|80";
    // The parts are 100, nothing, x and 50. The first is taken, the two that are no numbers become
    // 0, and the fourth has no column to go to, which gives 100|0|0.
    QTest::newRow("empty and non-numeric parts")  << true  << "100||x|50" << "100|0|0";
    // Only the first column is written, so the other two keep 163 and 80 from the attachment.
    QTest::newRow("fewer parts than columns")     << true  << "120" << "120|163|80";
}

void TestCalibrationDataTreeView::columnWidthsReadBack()
{
    QFETCH(bool, attach);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    Fixture set(attach);
    // The last section would stretch over the rest of a shown view.
    set.view->header()->setStretchLastSection(false);
    // isNull and not isEmpty: a null string marks a row that writes nothing, while an empty one
    // would still be written.
    if (!written.isNull())
        set.view->setColumnWidths(written);
    QCOMPARE(set.view->columnWidths(), expected);
}

void TestCalibrationDataTreeView::attachmentHappensOnce_data()
{
    QTest::addColumn<Attach>("attach");
    QTest::addColumn<bool>("attachedToOther");
    QTest::addColumn<int>("firstColumnWidth");

    QTest::newRow("twice: the first owner stays")
        << Attach([](Fixture& set, TreeViewOwner& other) {
               // The second call must change nothing, although it names another owner.
               set.view->setItemViewOwner(set.owner);
               set.view->setItemViewOwner(&other);
           })
        << false << 242;
    QTest::newRow("null first: widths count as applied")
        << Attach([](Fixture& set, TreeViewOwner& other) {
               // A null owner leaves the view open for a real one, but uses up the one time the
               // widths are applied. The -1 below stands for any width other than 242.
               set.view->setItemViewOwner(nullptr);
               set.view->setItemViewOwner(&other);
           })
        << true << -1;
}

void TestCalibrationDataTreeView::attachmentHappensOnce()
{
    QFETCH(Attach, attach);
    QFETCH(bool, attachedToOther);
    QFETCH(int, firstColumnWidth);

    Fixture set(false);
    set.view->header()->setStretchLastSection(false);
    TreeViewOwner other;
    attach(set, other);

    // Exactly one model, however often the view was attached; a second would mean that the setup
    // ran twice.
    QCOMPARE(set.view->findChildren<GeneralTreeDataModel*>().size(), 1);
    QCOMPARE(set.view->itemViewOwner(), attachedToOther ? &other : set.owner);
    // Only the first owner's signals reach the view.
    QSignalSpy cancels(set.view, SIGNAL(editorCancel()));
    emit set.owner->editCanceled();
    emit other.editCanceled();
    // Both owners emitted, so 2 would mean a connection to each and 0 a connection to neither.
    QCOMPARE(cancels.count(), 1);
    // A negative expectation only rules out the stored width of 242, as the default width depends
    // on the style.
    if (firstColumnWidth < 0)
        QVERIFY(set.view->columnWidth(0) != 242);
    else
        QCOMPARE(set.view->columnWidth(0), firstColumnWidth);
}

void TestCalibrationDataTreeView::upAndDownWrapAroundVisibleRows_data()
{
    QTest::addColumn<Place>("start");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("circulate");
    QTest::addColumn<Place>("expected");
    QTest::addColumn<int>("edgeSignals");

    // Rows are given as functions because a model index exists only once the test has built its
    // own fixture.
    const Place first = [](Fixture& set) { return set.model()->firstItemIndex(0); };
    const Place last = [](Fixture& set) { return set.model()->lastItemIndex(0); };
    const Place none = [](Fixture&) { return QModelIndex(); };
    const int up = CMenuActions::eMenuUp;
    const int down = CMenuActions::eMenuDown;

    // The view asks only when a move would leave the tree. From the first row upwards that is one
    // question, and the answer decides between the last row and staying put; moves inside the tree
    // ask nothing.
    QTest::newRow("up at the first wraps to the last")     << first << up << true << last << 1;
    QTest::newRow("up at the first, wrap refused")         << first << up << false << first << 1;
    QTest::newRow("down at the last wraps to the first")   << last << down << true << first << 1;
    QTest::newRow("down at the last, wrap refused")        << last << down << false << last << 1;
    QTest::newRow("up from the last to the row above")
        << last << up << true
        << Place([](Fixture& set) { return set.view->indexAbove(set.model()->lastItemIndex(0)); }) << 0;
    QTest::newRow("down from the first to the row below")
        << first << down << true
        << Place([](Fixture& set) { return set.view->indexBelow(set.model()->firstItemIndex(0)); }) << 0;
    // With no current row there is no edge to leave, so the last row is taken without a question.
    QTest::newRow("up without a current row")              << none << up << true << last << 0;
}

void TestCalibrationDataTreeView::upAndDownWrapAroundVisibleRows()
{
    QFETCH(Place, start);
    QFETCH(int, action);
    QFETCH(bool, circulate);
    QFETCH(Place, expected);
    QFETCH(int, edgeSignals);

    Fixture set;
    set.owner->edible = false; // no editor opens on the rows reached
    // The set hides rows by its rules; the moves must pass over them.
    int hidden = 0;
    for (int row = 0; row < set.model()->rowCount(); ++row)
        hidden += set.view->isRowHidden(row, QModelIndex()) ? 1 : 0;
    // Guards the premise: with nothing hidden, the moves would have nothing to pass over.
    QVERIFY(hidden > 0);

    EdgeAnswer answer;
    answer.circulate = circulate;
    // One object answers both edge signals, so asked is their sum and does not tell which of them
    // came.
    QVERIFY(connect(set.view, SIGNAL(beforeDataMoved(bool&)), &answer, SLOT(answer(bool&))));
    QVERIFY(connect(set.view, SIGNAL(behindDataMoved(bool&)), &answer, SLOT(answer(bool&))));
    const QModelIndex from = start(set);
    if (from.isValid())
        set.view->setCurrentIndex(from);
    else
        set.view->selectionModel()->clear();
    // Worked out before the key press, so the expectation comes from the tree as the move finds
    // it.
    const QModelIndex to = expected(set);
    QVERIFY(to.isValid());
    QVERIFY(!set.view->isRowHidden(to.row(), to.parent()));

    set.press(CMenuActions::MenuAction(action));

    QCOMPARE(answer.asked, edgeSignals);
    // Compares the items behind the indexes, so the test does not depend on the column the move
    // ends in.
    QCOMPARE(set.currentItem(), set.model()->dataClass(to));
}

void TestCalibrationDataTreeView::stepKeysOpenAndCloseHeaders_data()
{
    QTest::addColumn<bool>("expandedBefore");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("expandedAfter");

    QTest::newRow("increment opens")            << false << int(CMenuActions::eMenuInc) << true;
    QTest::newRow("increment leaves it open")   << true  << int(CMenuActions::eMenuInc) << true;
    QTest::newRow("decrement closes")           << true  << int(CMenuActions::eMenuDec) << false;
    QTest::newRow("decrement leaves it closed") << false << int(CMenuActions::eMenuDec) << false;
}

void TestCalibrationDataTreeView::stepKeysOpenAndCloseHeaders()
{
    QFETCH(bool, expandedBefore);
    QFETCH(int, action);
    QFETCH(bool, expandedAfter);

    Fixture set;
    const QModelIndex header = set.headerRow();
    QVERIFY(header.isValid());
    // Both starting states are set explicitly, so a row does not depend on how the fixture opened
    // the tree.
    set.view->setExpanded(header, expandedBefore);
    set.view->setCurrentIndex(header);

    set.press(CMenuActions::MenuAction(action));

    QCOMPARE(set.view->isExpanded(header), expandedAfter);
    // The model keeps the state, so that a rebuilt tree opens the same way.
    QCOMPARE(set.model()->isExpanded(header), expandedAfter);
}

void TestCalibrationDataTreeView::stepState_data()
{
    QTest::addColumn<bool>("edible");
    QTest::addColumn<bool>("grayed");
    QTest::addColumn<bool>("forceLimits");
    QTest::addColumn<bool>("active");

    QTest::newRow("editable")                   << true  << false << false << true;
    // An owner that forbids editing or a grayed item is each enough to report both limits as
    // reached, whatever the model says. Only the rows with forceLimits false show the model's own
    // limits.
    QTest::newRow("owner may not edit")         << false << false << true  << true;
    QTest::newRow("grayed item")                << true  << true  << true  << true;
    QTest::newRow("grayed, owner may not edit") << false << true  << true  << true;
    QTest::newRow("inactive owner: no selection, steps still") << true << false << false << false;
}

void TestCalibrationDataTreeView::stepState()
{
    QFETCH(bool, edible);
    QFETCH(bool, grayed);
    QFETCH(bool, forceLimits);
    QFETCH(bool, active);

    Fixture set;
    set.owner->edible = edible;
    set.owner->active = active;
    const QModelIndex value = set.field("maxBalancingCycles", 1);
    QVERIFY(value.isValid());
    bool modelAtMin = false;
    bool modelAtMax = false;
    QVERIFY(set.model()->crementableData(value, modelAtMin, modelAtMax));
    // If the model itself reported both limits, the forced rows would pass without the view doing
    // anything.
    QVERIFY(!(modelAtMin && modelAtMax)); // the value can be stepped at least one way
    // Sets or clears the flag outright, so the row does not depend on the item's default.
    // READ_ONLY is what the model reports as grayed.
    set.model()->dataClass(value)->setFlag(GeneralDataClass::READ_ONLY, grayed);
    QCOMPARE(set.model()->isItemGrayed(value), grayed);
    // Both receivers are connected before the row becomes current, since that one step triggers
    // the selection report and the step limits.
    QSignalSpy announced(set.view, SIGNAL(crementableDataSet(bool, bool)));
    EditStates selections;
    QVERIFY(connect(set.view, SIGNAL(currentSelected(const QObject*, int)), &selections,
                    SLOT(record(const QObject*, int))));
    set.view->setCurrentIndex(value);

    // An inactive owner suppresses the selection report, yet the step limits below are still
    // announced once.
    QCOMPARE(selections.propertyIndexes.size(), active ? 1 : 0);

    QCOMPARE(announced.count(), 1);
    const bool atMin = forceLimits || modelAtMin;
    const bool atMax = forceLimits || modelAtMax;
    QCOMPARE(announced.at(0).at(0).toBool(), atMin);
    QCOMPARE(announced.at(0).at(1).toBool(), atMax);

    // Asked through the handshake's request, the answer is the same.
    bool isCrementable = false;
    bool askedMin = false;
    bool askedMax = false;
    // The slot writes its answers into local variables through references, so the call has to be
    // direct: they must be filled when invokeMethod returns.
    QVERIFY(QMetaObject::invokeMethod(set.view, "requestCrementableData", Qt::DirectConnection,
                                      Q_ARG(bool&, isCrementable), Q_ARG(bool&, askedMin), Q_ARG(bool&, askedMax)));
    QVERIFY(isCrementable);
    QCOMPARE(askedMin, atMin);
    QCOMPARE(askedMax, atMax);
}

void TestCalibrationDataTreeView::headerBits_data()
{
    QTest::addColumn<unsigned>("before");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("force");
    QTest::addColumn<unsigned>("after");
    QTest::addColumn<int>("headerRefreshes");

    const unsigned B = GeneralDataClass::ROOT_OWNER_BLOCKED;
    const unsigned M = GeneralDataClass::ROOT_HOLDS_MODIFIED;
    // B follows the owner's blocked state and M the tree's edits, each independent of the other.
    // The header is refreshed when a bit changes or when the update is forced, and each refresh
    // shows as two signals.
    QTest::newRow("blocked and modified set both")       << 0u << true << true << false << (B | M) << 2;
    QTest::newRow("already set: nothing to do")          << (B | M) << true << true << false << (B | M) << 0;
    QTest::newRow("already set, forced: kept, refreshed") << (B | M) << true << true << true << (B | M) << 2;
    QTest::newRow("unblocked, unmodified clear both")    << (B | M) << false << false << false << 0u << 2;
    QTest::newRow("clear already, forced: refreshed")    << 0u << false << false << true << 0u << 2;
    // Starts with M alone, while the owner is blocked and nothing is edited: M goes, B comes, and
    // the result is exactly B.
    QTest::newRow("only blocked")                        << M << true << false << false << B << 2;
}

void TestCalibrationDataTreeView::headerBits()
{
    QFETCH(unsigned, before);
    QFETCH(bool, blocked);
    QFETCH(bool, modified);
    QFETCH(bool, force);
    QFETCH(unsigned, after);
    QFETCH(int, headerRefreshes);

    Fixture set;
    const unsigned B = GeneralDataClass::ROOT_OWNER_BLOCKED;
    const unsigned M = GeneralDataClass::ROOT_HOLDS_MODIFIED;
    // The remaining root flags are kept aside, to show at the end that the update leaves them
    // alone.
    const unsigned others = set.model()->rootFlags() & ~(B | M);
    set.model()->setRootFlags(others | before);
    // M has to come from a real edit, because the update looks at the items and not at the bit set
    // above. Adding 1 makes the value differ from the one loaded.
    if (modified)
        QVERIFY(set.model()->setData(set.field("maxBalancingCycles", 1),
                                     set.model()->data(set.field("maxBalancingCycles", 1), Qt::EditRole).toUInt() + 1));
    set.owner->blocked = blocked;
    // QSignalSpy keeps the arguments of a signal as variants, so the orientation type has to be
    // registered before the spy is made.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy refreshes(set.model(), &QAbstractItemModel::headerDataChanged);

    emit set.owner->updateViewData(force);

    QCOMPARE(set.model()->rootFlags() & (B | M), after);
    QCOMPARE(set.model()->rootFlags() & ~(B | M), others);
    QCOMPARE(refreshes.count(), headerRefreshes);
}

void TestCalibrationDataTreeView::treeDataChangeDuringAnotherWaits_data()
{
    QTest::addColumn<Attach>("start");

    QTest::newRow("owner's access level")
        << Attach([](Fixture& set, TreeViewOwner&) { emit set.owner->accessLevelVisibilityChanged(); });
    // Kind 0 takes the access level path, so both rows must behave alike. Further down, 7 serves
    // as a kind the view does not know.
    QTest::newRow("dispatched, access level")
        << Attach([](Fixture& set, TreeViewOwner&) { set.view->dispatchTreeDataChange(0, set.model(), nullptr, -1); });
}

void TestCalibrationDataTreeView::treeDataChangeDuringAnotherWaits()
{
    QFETCH(Attach, start);

    Fixture set;
    // Declared after the fixture, so it is destroyed first and has left its parent before the
    // fixture cleans up. It gets an owner of its own, so that signals of the first owner do not
    // reach it directly.
    SetView second(set.owner);
    TreeViewOwner secondOwner;
    second.setItemViewOwner(&secondOwner);
    ChangeCounter secondChanges;
    QVERIFY(connect(&second, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &secondChanges,
                    SLOT(changed(QAbstractItemModel*, bool&))));
    // While the first view's change runs, the second view's arrives, twice.
    ChangeCounter firstChanges;
    bool secondRanDuringFirst = false;
    // Notes whether the second view has changed already while the first is still busy, which must
    // not happen.
    firstChanges.during = [&] { secondRanDuringFirst = secondChanges.count > 0; };
    // Slots run in the order they were connected. Both arrivals therefore reach the second view
    // before firstChanges, connected last, looks at its count; connected earlier, it would see
    // nothing even if the second had run at once.
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &second,
                    SLOT(changeAccessLevelVisibility())));
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &second,
                    SLOT(changeAccessLevelVisibility())));
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &firstChanges,
                    SLOT(changed(QAbstractItemModel*, bool&))));

    start(set, secondOwner);

    // It ran once, after the first had ended.
    QCOMPARE(firstChanges.count, 1);
    QVERIFY(!secondRanDuringFirst);
    // Two arrivals are folded into one waiting change, so the count is 1 and not 2.
    QCOMPARE(secondChanges.count, 1);
    QVERIFY(!CalibrationDataTreeView::isTreeUpdating());

    // On its own the change goes through at once.
    emit secondOwner.accessLevelVisibilityChanged();
    // No change is running now, so nothing has to wait and the count goes from 1 to 2 within the
    // emit.
    QCOMPARE(secondChanges.count, 2);

    // An unknown kind warns and still ends its change.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    set.view->dispatchTreeDataChange(7, set.model(), nullptr, -1);
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 1);
    // Had the unknown kind left the shared flag set, this change would be held back and the count
    // would stay at 2.
    emit secondOwner.accessLevelVisibilityChanged();
    QCOMPARE(secondChanges.count, 3);
}

void TestCalibrationDataTreeView::treesChangingEachOtherChangeOnceEach()
{
    Fixture set;
    SetView second(set.owner);
    TreeViewOwner secondOwner;
    second.setItemViewOwner(&secondOwner);
    ChangeCounter firstChanges;
    ChangeCounter secondChanges;
    // The counters are connected before the links between the views, so each change is counted
    // before it is passed on to the other view.
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &firstChanges,
                    SLOT(changed(QAbstractItemModel*, bool&))));
    QVERIFY(connect(&second, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &secondChanges,
                    SLOT(changed(QAbstractItemModel*, bool&))));
    // Closes a ring: a change of either view asks the other for one too.
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &second,
                    SLOT(changeAccessLevelVisibility())));
    QVERIFY(connect(&second, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), set.view,
                    SLOT(changeAccessLevelVisibility())));
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    emit set.owner->accessLevelVisibilityChanged();

    // The second's change asks the first again, which has had its change: that one is dropped, or
    // the two would go on for ever.
    QCOMPARE(firstChanges.count, 1);
    QCOMPARE(secondChanges.count, 1);
    // The single warning belongs to the dropped request; the second view's change, which merely
    // waited, gives none.
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 1);
    QVERIFY(!CalibrationDataTreeView::isTreeUpdating());
}

void TestCalibrationDataTreeView::rebuildResetsModelKeepingCurrentRow()
{
    Fixture set;
    const QModelIndex header = set.field("unbalanceSensor");
    QVERIFY(header.isValid());
    set.view->expand(header);
    // A value cell inside a nested record: keeping it current takes both the opened header and the
    // lookup of the same field in the new tree.
    const QModelIndex deep = set.model()->index(0, 1, header);
    QVERIFY(deep.isValid());
    set.view->setCurrentIndex(deep);
    // Items and indexes belong to the tree about to be replaced, so the row is remembered by its
    // data object and property index, which can be compared afterwards.
    const QObject* object = set.currentItem()->dataObject();
    const int property = set.currentItem()->dataIndex();
    QPointer<GeneralDataClass> oldItem = set.currentItem();
    QSignalSpy resets(set.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(set.model(), &QAbstractItemModel::rowsInserted);

    // A new application: the source builds the tree anew.
    set.view->changeParameter(set.device->balancing(), false);

    // The view is told once that everything changed. Single insertions on top would make it work
    // on a half-built tree.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    // Plain model indexes do not survive a reset, so the checks ask for the current index again
    // and look the header up by its field instead of using header or deep.
    QVERIFY(set.view->currentIndex().isValid());
    QCOMPARE(set.view->currentIndex().column(), 1);
    QCOMPARE(set.currentItem()->dataObject(), object);
    QCOMPARE(set.currentItem()->dataIndex(), property);
    // The header is open again as the operator left it.
    QVERIFY(set.view->isExpanded(set.field("unbalanceSensor")));
    Q_UNUSED(oldItem);
}

void TestCalibrationDataTreeView::findValueTreeViewSendsThroughTheView_data()
{
    QTest::addColumn<int>("widget"); // 0 null, 1 the view, 2 owner with "valueTreeView", 3 owner without
    QTest::addColumn<bool>("sendResult");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("warnings");

    QTest::newRow("null")                      << 0 << true << false << 0 << 0;
    QTest::newRow("the view itself")           << 1 << true << true << 1 << 0;
    QTest::newRow("the view refuses")          << 1 << false << false << 1 << 0;
    QTest::newRow("named child of the owner")  << 2 << true << true << 1 << 0;
    // Both this row and the null widget give false, but only a widget without a fitting child is
    // worth a warning.
    QTest::newRow("no view of that name")      << 3 << true << false << 0 << 1;
}

void TestCalibrationDataTreeView::findValueTreeViewSendsThroughTheView()
{
    QFETCH(int, widget);
    QFETCH(bool, sendResult);
    QFETCH(bool, expected);
    QFETCH(int, sends);
    QFETCH(int, warnings);

    Fixture set;
    set.view->sendResult = sendResult;
    // Targets 2 and 3 are the same owner; only the name of the view beneath it decides whether it
    // is found.
    set.view->setObjectName(widget == 3 ? QStringLiteral("otherTreeView") : QStringLiteral("valueTreeView"));
    // widget from the data row is the position in this array, so the order has to match the
    // numbers listed there.
    QWidget* const targets[] = {nullptr, set.view, set.owner, set.owner};
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    // The result is the outcome of the send and not whether a view was found. A view that refuses
    // gives false as well, and is told apart by its one send.
    QCOMPARE(findValueTreeView(targets[widget]), expected);
    QCOMPARE(set.view->sends, sends);
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), warnings);
}

void TestCalibrationDataTreeView::applicationReplacedWhileEditorOpen()
{
    Fixture set;
    // valueRow gives the cell in column 0, while the editor opens on the value beside it.
    const QModelIndex value = set.valueRow().siblingAtColumn(1);
    QVERIFY(value.isValid());
    const int property = set.model()->dataClass(value)->dataIndex();
    set.view->setCurrentIndex(value);
    // The cast picks the public edit(const QModelIndex&) of the base class, whatever overloads the
    // derived views declare.
    static_cast<QAbstractItemView*>(set.view)->edit(value);
    QVERIFY(set.view->isEditing());
    // QPointer turns null when the editor is deleted, so the test can see that without touching a
    // dead widget.
    QPointer<QWidget> editor = set.view->indexWidget(value);
    QVERIFY(editor);
    EditStates editStates;
    QVERIFY(connect(set.view, SIGNAL(editStateChanged(const QObject*, int)), &editStates,
                    SLOT(record(const QObject*, int))));

    set.view->changeParameter(set.device->balancing(), false);
    // Item views dispose of editors with deleteLater. No event loop runs here, so the pending
    // deletions are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!set.view->isEditing());
    QVERIFY(!editor);
    // The owner learns that the edit ended.
    QVERIFY(!editStates.propertyIndexes.isEmpty());
    // An edit that ends is reported with property index -1, so the last entry has to be that one,
    // whatever came before it.
    QCOMPARE(editStates.propertyIndexes.last(), -1);
    // The new tree is whole and the row is still the operator's.
    QCOMPARE(set.currentItem()->dataIndex(), property);
}

void TestCalibrationDataTreeView::refreshDuringAnotherChangeWaits()
{
    Fixture set;
    SetView second(set.owner);
    TreeViewOwner secondOwner;
    second.setItemViewOwner(&secondOwner);
    second.changeParameter(set.device->balancing(), false);
    auto* secondModel = qobject_cast<GeneralTreeDataModel*>(second.model());
    // Set by hand, so that the check further down can tell that the flag was cleared along the
    // way.
    secondModel->setRootFlags(secondModel->rootFlags() | GeneralDataClass::EXPANDED);
    ChangeCounter refreshes;
    QVERIFY(connect(&second, SIGNAL(balancingCSetValueChange(QAbstractItemModel*, bool&)), &refreshes,
                    SLOT(changed(QAbstractItemModel*, bool&))));
    QSignalSpy cancels(&second, SIGNAL(editorCancel()));
    ChangeCounter first;
    // Starts at -1, which no count can be: finding 0 later proves that the callback ran and saw no
    // refresh yet.
    int refreshesDuringFirst = -1;
    first.during = [&] {
        // True asks for a refresh of the values in the existing tree, whereas the false used to
        // fill it has the source build it anew.
        second.changeParameter(set.device->balancing(), true);
        refreshesDuringFirst = refreshes.count;
    };
    QVERIFY(connect(set.view, SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)), &first,
                    SLOT(changed(QAbstractItemModel*, bool&))));

    emit set.owner->accessLevelVisibilityChanged();

    QCOMPARE(first.count, 1);
    // Open editors are cancelled once, although the request itself had to wait.
    QCOMPARE(cancels.count(), 1);
    QCOMPARE(secondModel->rootFlags() & GeneralDataClass::EXPANDED, 0u);
    // The refresh waited for the first change and then ran.
    QCOMPARE(refreshesDuringFirst, 0);
    QCOMPARE(refreshes.count, 1);
    // Outside of another change the refresh runs at once.
    second.changeParameter(set.device->balancing(), true);
    QCOMPARE(refreshes.count, 2);
}

void TestCalibrationDataTreeView::enterEditsValueRowsOnly_data()
{
    QTest::addColumn<Place>("row");
    QTest::addColumn<bool>("edible");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("activations");

    const Place value = [](Fixture& set) { return set.valueRow(); };
    QTest::newRow("value row opens its editor")  << value << true << true << 0;
    QTest::newRow("value row, owner may not edit") << value << false << false << 0;
    // On a header the key falls through to the tree view, which then emits activated. On a value
    // row the view uses the key up, even when the owner allows no editor, so the count stays 0
    // there.
    QTest::newRow("header row goes to the tree")
        << Place([](Fixture& set) { return set.headerRow(); }) << true << false << 1;
}

void TestCalibrationDataTreeView::enterEditsValueRowsOnly()
{
    QFETCH(Place, row);
    QFETCH(bool, edible);
    QFETCH(bool, editing);
    QFETCH(int, activations);

    Fixture set;
    set.owner->edible = edible;
    set.view->setCurrentIndex(row(set));
    QSignalSpy activated(set.view, &QAbstractItemView::activated);

    // Sent straight to the view, so it does not depend on which widget has the focus.
    QTest::keyClick(set.view, Qt::Key_Return);

    QCOMPARE(set.view->isEditing(), editing);
    QCOMPARE(activated.count(), activations);
}

void TestCalibrationDataTreeView::moduleStateEnablesTree_data()
{
    QTest::addColumn<bool>("enterIdle");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("scroll");

    QTest::newRow("idle: usable, scrolled where it was") << true << true << 5;
    QTest::newRow("busy: disabled, back to the top")     << false << false << 0;
}

void TestCalibrationDataTreeView::moduleStateEnablesTree()
{
    QFETCH(bool, enterIdle);
    QFETCH(bool, enabled);
    QFETCH(int, scroll);

    Fixture set;
    set.view->resize(200, 80); // room for a few rows only, so that it scrolls
    // Lets the new size take effect. A scroll bar clamps its value to its range, so without the
    // layout the 5 might not be reached; the check that follows makes sure of it.
    QCoreApplication::processEvents();
    set.view->verticalScrollBar()->setValue(5);
    QCOMPARE(set.view->verticalScrollBar()->value(), 5);
    QSignalSpy cancels(set.view, SIGNAL(editorCancel()));

    emit set.owner->moduleStateChangeReceived(enterIdle);

    // One cancellation in both rows: a change of state closes the editor whether the module
    // becomes idle or busy.
    QCOMPARE(cancels.count(), 1);
    QCOMPARE(set.view->isEnabled(), enabled);
    QCOMPARE(set.view->verticalScrollBar()->value(), scroll);
}

void TestCalibrationDataTreeView::commitSendsEditedRecord_data()
{
    using tovren::Application::sim::SimAnswerScript;
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("sentSets");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("notConfirmed");
    QTest::addColumn<bool>("showsEdit");

    QTest::newRow("nothing edited: nothing sent")
        << false << int(SimAnswerScript::Accept) << 0 << false << false << false;
    QTest::newRow("confirmed: the marks clear")
        << true << int(SimAnswerScript::Accept) << 1 << false << false << true;
    // A refusal takes the edit back, so the mark is gone and the value is the original one. With
    // silence the edit stays, still marked as modified, and the root says that it was not
    // confirmed.
    QTest::newRow("refused: the device's value again")
        << true << int(SimAnswerScript::Refuse) << 1 << false << false << false;
    QTest::newRow("silence: root left unconfirmed")
        << true << int(SimAnswerScript::StaySilent) << 1 << true << true << true;
}

void TestCalibrationDataTreeView::commitSendsEditedRecord()
{
    using tovren::Application::sim::SimAnswerScript;
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(int, sentSets);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, notConfirmed);
    QFETCH(bool, showsEdit);

    Fixture set;
    set.view->throughSource = true;
    auto* balancing = set.device->balancing();
    // The device's change reaches the view as the record views connect it.
    QVERIFY(connect(balancing, SIGNAL(setValueChanged()), set.view, SLOT(onParameterValuesChange())));
    SimAnswerScript* script = set.device->answerScript();
    // Chosen before the commit, so that the device already has its answer ready when the set
    // arrives.
    script->setAnswer(SimAnswerScript::Answer(answer));
    const QModelIndex value = set.field("targetUnbalance", 1);
    const double original = set.model()->data(value, Qt::EditRole).toDouble();
    // One more than the original, so the last check can tell a kept edit from a restored value.
    const double edit = original + 1.0;
    if (edited)
        QVERIFY(set.model()->setData(value, edit));

    emit set.owner->commitViewData();
    // The owner's send step went through the view.
    QCOMPARE(set.owner->sentWidgets.size(), edited ? 1 : 0);
    // With nothing edited the owner does not get as far as the view: no widget is recorded and no
    // result either.
    QCOMPARE(set.owner->sendResults.count(true), edited ? 1 : 0);

    QCOMPARE(set.device->simBalancing()->sentSets().size(), sentSets);
    // The rest deals with a set on its way. With none sent there is no first entry to read and no
    // confirmation to wait for.
    if (sentSets == 0)
        return;
    QCOMPARE(set.device->simBalancing()->sentSets().first().targetUnbalance(), edit);
    // The root waits from the commit until the device answers or the save timer runs out, so the
    // bit has to be set before either timer is fired.
    QVERIFY(set.model()->rootFlags() & GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION);
    // With StaySilent there is no answer to deliver and fire returns false. Accept and Refuse both
    // return true, since a refusal is an answer too.
    QCOMPARE(tovren::test::TimerProbe::fire(script->answerTimer()), !notConfirmed);
    auto* source = set.view->findChild<tovren::Quorvel::reflectable::ReflectableParameters*>();
    // An answer ends the wait; silence lets it run out.
    QCOMPARE(tovren::test::TimerProbe::fire(source->saveTimer()), notConfirmed);

    QVERIFY(!(set.model()->rootFlags() & GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION));
    // The mask leaves an unsigned value, and the conversion to bool makes it comparable with the
    // expected one.
    QCOMPARE(bool(set.model()->rootFlags() & GeneralDataClass::ROOT_NOT_CONFIRMED), notConfirmed);
    QCOMPARE(set.model()->checkModifiedItems(QModelIndex(), true), modifiedAfter);
    QCOMPARE(set.model()->data(set.field("targetUnbalance", 1), Qt::EditRole).toDouble(), showsEdit ? edit : original);
}

void TestCalibrationDataTreeView::attachmentWarnsForWhatIsMissing_data()
{
    QTest::addColumn<bool>("bareOwner");
    QTest::addColumn<bool>("handshake");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("viewSideSet");

    QTest::newRow("full owner with handshake") << false << true << 0 << true;
    QTest::newRow("no handshake")              << false << false << 1 << false;
    // The view takes its side of the handshake only when both are there: here the handshake
    // exists, but the owner lacks the signals to connect to.
    QTest::newRow("owner without signals")     << true << true << 1 << false;
}

void TestCalibrationDataTreeView::attachmentWarnsForWhatIsMissing()
{
    QFETCH(bool, bareOwner);
    QFETCH(bool, handshake);
    QFETCH(int, warnings);
    QFETCH(bool, viewSideSet);

    Fixture set(false);
    if (!handshake)
        set.view->setProperty("handshake", QVariant());
    BareOwner bare;
    if (bareOwner) {
        // Qt prints these messages itself when a connection by name fails. Each call covers one
        // message and makes the test fail if that message does not come, so the number of failing
        // connections is checked too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such signal"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("receiver name"));
    }
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    // The two owners are of different classes, so one branch is cast to the interface to give the
    // expression a common type.
    set.view->setItemViewOwner(bareOwner ? static_cast<tovren::Quorvel::general::GeneralItemViewOwnerInterface*>(&bare)
                                         : set.owner);

    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), warnings);
    // Model and delegate stay in place whatever failed.
    QVERIFY(set.model());
    QVERIFY(qobject_cast<tovren::Quorvel::calibration::CalibrationTreeDataItemDelegate*>(set.view->itemDelegate()));
    // The handshake of the fixture is asked directly, because the view's own property may have
    // been emptied above.
    QCOMPARE(set.handshake->viewSide() == set.view, viewSideSet);
}

void TestCalibrationDataTreeView::softKeysStepTheOpenEditor_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("step");

    QTest::newRow("increment") << int(CMenuActions::eMenuInc) << 1.0;
    QTest::newRow("decrement") << int(CMenuActions::eMenuDec) << -1.0;
}

void TestCalibrationDataTreeView::softKeysStepTheOpenEditor()
{
    QFETCH(int, action);
    QFETCH(double, step);

    Fixture set;
    const QModelIndex value = set.field("targetUnbalance", 1);
    // A fixed starting value, so that the last check can show it unchanged while the editor has
    // moved on.
    set.model()->setData(value, 10.0);
    set.view->setCurrentIndex(value);
    static_cast<QAbstractItemView*>(set.view)->edit(value);
    QWidget* editor = set.view->indexWidget(value);
    QVERIFY(editor);
    const double before = editor->property("userValue").toDouble();

    // An open editor takes the step keys for itself; without one they act on the current row.
    set.press(CMenuActions::MenuAction(action));
    emit set.owner->menuButtonKeyReleased(1, CMenuActions::MenuAction(action));

    const double after = editor->property("userValue").toDouble();
    // Only the direction is compared. The 1.0 and -1.0 in the data stand for up and down, and the
    // editor's own step may have another size.
    QVERIFY2(step > 0 ? after > before : after < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    // The tree's value waits for the editor to be accepted.
    QCOMPARE(set.model()->data(value, Qt::EditRole).toDouble(), 10.0);
}

void TestCalibrationDataTreeView::itemsDrawnWithTheOwnersStyleWidget_data()
{
    using tovren::Quorvel::general::GeneralItemViewInterface;
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<int>("state");

    const auto gray = [](GeneralTreeDataModel* model, const QModelIndex& value) {
        model->dataClass(value)->setFlag(GeneralDataClass::READ_ONLY, true);
    };
    const auto modify = [](GeneralTreeDataModel* model, const QModelIndex& value) {
        QVERIFY(model->setData(value, model->data(value, Qt::EditRole).toDouble() + 1.0));
    };
    QTest::newRow("normal")
        << Prepare([](GeneralTreeDataModel*, const QModelIndex&) {}) << int(GeneralItemViewInterface::ITEM_STATE_NORMAL);
    QTest::newRow("grayed") << Prepare(gray) << int(GeneralItemViewInterface::ITEM_STATE_GRAYED);
    QTest::newRow("modified: marked") << Prepare(modify) << int(GeneralItemViewInterface::ITEM_STATE_MARKED);
    // Edited first and made read-only afterwards, so the item carries both states at once. The
    // grayed style has to win.
    QTest::newRow("grayed before marked")
        << Prepare([=](GeneralTreeDataModel* model, const QModelIndex& value) {
               modify(model, value);
               gray(model, value);
           })
        << int(GeneralItemViewInterface::ITEM_STATE_GRAYED);
}

void TestCalibrationDataTreeView::itemsDrawnWithTheOwnersStyleWidget()
{
    QFETCH(Prepare, prepare);
    QFETCH(int, state);

    Fixture set;
    // A second owner is used because the fixture's own does not record. The view is declared after
    // it and so is destroyed before its parent.
    StyleRecordingOwner recorder(set.host.page.page);
    SetView view(&recorder);
    recorder.attach(&view);
    view.changeParameter(set.device->balancing(), false);
    auto* model = qobject_cast<GeneralTreeDataModel*>(view.model());
    QObject* record = model->dataClass(model->index(0, 0))->dataObject();
    const QModelIndex value
        = model->indexOfData(record, record->metaObject()->indexOfProperty("targetUnbalance"), 1);
    prepare(model, value);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 120, 22);
    option.text = QStringLiteral("12.5");
    QImage image(120, 22, QImage::Format_ARGB32);
    // Declared after the image, so it is destroyed first; a painter must not outlive the device it
    // draws on.
    QPainter painter(&image);
    // Drops what was asked while the view was being filled, so that only the calls below are
    // counted.
    recorder.askedStates.clear();

    view.paint(&painter, &option, value);
    QCOMPARE(recorder.askedStates, QList<int>{state});
    QVERIFY(view.sizeHint(&option, value).isValid());
    // Measuring asks once more and with the same state, so the size fits the style the item is
    // drawn in.
    QCOMPARE(recorder.askedStates, (QList<int>{state, state}));
    // Nothing to measure or draw for no item.
    QCOMPARE(view.sizeHint(&option, QModelIndex()), QSize(-1, -1));
    QCOMPARE(recorder.askedStates.size(), 2);
}

void TestCalibrationDataTreeView::clickOnCurrentBooleanToggles_data()
{
    QTest::addColumn<bool>("edible");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("toggled");

    QTest::newRow("current, editable")       << true  << true  << true;
    QTest::newRow("owner may not edit")      << false << true  << false;
    QTest::newRow("not the current cell")    << true  << false << false;
}

void TestCalibrationDataTreeView::clickOnCurrentBooleanToggles()
{
    QFETCH(bool, edible);
    QFETCH(bool, current);
    QFETCH(bool, toggled);

    Fixture set;
    set.owner->edible = edible;
    const QModelIndex value = set.field("autoBalancingEnabled", 1);
    QVERIFY(value.isValid());
    const bool before = set.record()->property("autoBalancingEnabled").toBool();
    // In the last row of the data another cell is made current, and the click then comes from a
    // cell that is not.
    set.view->setCurrentIndex(current ? value : set.field("name", 1));

    // Emits the signal itself and no mouse event, since a real click would first make the cell
    // current and spoil the third case.
    emit set.view->clicked(value);

    // Read from the record and not from the tree, so the toggle must have reached the data.
    QCOMPARE(set.record()->property("autoBalancingEnabled").toBool(), toggled ? !before : before);
}

void TestCalibrationDataTreeView::menuSelectionMovesFocus_data()
{
    QTest::addColumn<bool>("focusBefore");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("takesFocus");
    QTest::addColumn<bool>("focusAfter");
    QTest::addColumn<int>("cancels");

    // takesFocus decides whether the focus moves in either direction. The editor is cancelled on
    // deselection alone, with or without it.
    QTest::newRow("selected: takes the focus")      << false << true  << true  << true  << 0;
    QTest::newRow("selected, set page: leaves it")  << false << true  << false << false << 0;
    QTest::newRow("deselected: gives it up")        << true  << false << true  << false << 1;
    QTest::newRow("deselected, set page: keeps it") << true  << false << false << true  << 1;
}

void TestCalibrationDataTreeView::menuSelectionMovesFocus()
{
    QFETCH(bool, focusBefore);
    QFETCH(bool, active);
    QFETCH(bool, takesFocus);
    QFETCH(bool, focusAfter);
    QFETCH(int, cancels);

    Fixture set;
    // Another widget that can hold the focus, so a row can start with the view not having it.
    QLineEdit elsewhere(set.owner);
    elsewhere.setGeometry(0, 485, 100, 14);
    elsewhere.show();
    set.view->setTakesFocus(takesFocus);
    if (focusBefore)
        set.view->setFocus();
    else
        elsewhere.setFocus();
    // Makes sure of the starting point; otherwise a view that never had the focus would seem to
    // give it up.
    QCOMPARE(set.view->hasFocus(), focusBefore);
    QSignalSpy canceled(set.view, SIGNAL(editorCancel()));

    emit set.owner->menuSelectChanged(active);
    QCOMPARE(canceled.count(), 0); // queued: nothing before the event loop runs
    // Queued slot calls are posted as MetaCall events. Delivering just those to the view carries
    // out the selection without running the whole event loop.
    QCoreApplication::sendPostedEvents(set.view, QEvent::MetaCall);

    QCOMPARE(canceled.count(), cancels);
    QCOMPARE(set.view->hasFocus(), focusAfter);
}

void TestCalibrationDataTreeView::toolTipOnlyForTextThatDoesNotFit_data()
{
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<bool>("shown");

    QTest::newRow("fits: none")        << 400 << false;
    QTest::newRow("cut off: the model's") << 12 << true;
}

void TestCalibrationDataTreeView::toolTipOnlyForTextThatDoesNotFit()
{
    QFETCH(int, columnWidth);
    QFETCH(bool, shown);

    Fixture set;
    set.view->header()->setStretchLastSection(false);
    set.view->setColumnWidth(0, columnWidth);
    const QModelIndex name = set.field("name", 0);
    const QString modelTip = set.model()->data(name, Qt::ToolTipRole).toString();
    // An empty tip would make the two cases look alike in the last comparison, which uses an empty
    // string for no tip.
    QVERIFY(!modelTip.isEmpty());
    // The tip is shared by the whole application, so one left over from elsewhere must not count
    // as shown here.
    QToolTip::hideText();
    // visualRect is in viewport coordinates, and four pixels inwards is within the cell even at a
    // column width of 12. The event needs the same point in global coordinates as well.
    const QPoint at = set.view->visualRect(name).topLeft() + QPoint(4, 4);
    QHelpEvent help(QEvent::ToolTip, at, set.view->viewport()->mapToGlobal(at));

    // Item views handle tool tips in their viewport event, so the event goes to the viewport and
    // not to the view.
    QApplication::sendEvent(set.view->viewport(), &help);

    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown ? modelTip : QString());
    QToolTip::hideText();
}

QUORVEL_TEST_MAIN(TestCalibrationDataTreeView)
#include "tst_CalibrationDataTreeView.moc"
