/*
 * Checks three models over lists of pairs: what they return, which edits they accept, and the
 * exact order of the signals they send. The two table models share their tests, picked by a kind
 * column and used through the common item model interface, while the list model has tests of its
 * own. Each test fills a fresh model from fixed three-entry lists and, where signals matter,
 * attaches a ModelLog only afterwards, so the filling itself is not recorded. Answers plays the
 * owner that replies to the table models' request signals by writing into their reference
 * arguments.
 */
#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingDeltaTableModel.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingMetaDataListModel.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingScrewTableModel.h"

#include <QSize>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace tovren::Quorvel;
using general::Pair_Int_String;
using general::Pair_String_Double;
using general::Pair_Uint_Uint;
using prebalancing::models::PreBalancingDeltaTableModel;
using prebalancing::models::PreBalancingMetaDataListModel;
using prebalancing::models::PreBalancingScrewTableModel;

namespace {

// Travels through the test tables as int and is cast back with Kind(kind), so no metatype has to
// be declared for it.
enum Kind { Delta, Screw };

// Three entries give a first, a middle and a last row, which the editing rules of this model tell
// apart. The values differ from each other, so a mixed-up row or column shows.
const QList<Pair_Uint_Uint> s_deltas = {{0u, 30u}, {100u, 40u}, {200u, 50u}};
const QList<Pair_String_Double> s_screws = {{"A", 1.5}, {"B", 2.5}, {"C", 0.0}};
// The numbers identify the entries when a new list is merged, so they must stay unique here.
const QList<Pair_Int_String> s_lists = {{1, "a"}, {2, "b"}, {3, "c"}};

// Writes down, in order, what a model announces.
class ModelLog : public QObject
{
    Q_OBJECT

public:
    // Records from the moment of construction; build it after the model has been filled, or the
    // filling appears in the entries.
    explicit ModelLog(QAbstractItemModel* model)
    {
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
            entries << QString("dataChanged %1,%2-%3,%4").arg(a.row()).arg(a.column()).arg(b.row()).arg(b.column());
        });
        // The parent index is ignored because the models are flat; only the row range is written
        // down.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            entries << QString("inserted %1-%2").arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            entries << QString("removed %1-%2").arg(first).arg(last);
        });
        // The table models share these signatures; the catalogue has only the last one.
        const QMetaObject* meta = model->metaObject();
        // Signals are looked up by name because the parameter is only a QAbstractItemModel. A
        // signal the model lacks has index -1 and is skipped. The slot's name is "on" put before
        // the whole signature, so "modelDataSet()" leads to "onmodelDataSet()".
        for (const char* name : {"modifiedChanged()", "lastRowDataChanged()", "modelDataSet()", "modelDataChanged()"}) {
            if (meta->indexOfSignal(name) >= 0)
                connect(model, meta->method(meta->indexOfSignal(name)), this,
                        metaObject()->method(metaObject()->indexOfSlot(QByteArray("on") + name)));
        }
    }

    // Public so that a test can compare the whole sequence, or clear it before a second step.
    QStringList entries;

private slots:
    // The lower-case letter after "on" is required: the constructor finds these slots by the
    // signal's exact spelling, and a renamed slot would no longer be connected.
    void onmodifiedChanged() { entries << "modifiedChanged"; }
    void onlastRowDataChanged() { entries << "lastRowDataChanged"; }
    void onmodelDataSet() { entries << "modelDataSet"; }
    void onmodelDataChanged() { entries << "modelDataChanged"; }
};

// The owner's side of the request signals, answering with values no start value has.
class Answers : public QObject
{
    Q_OBJECT

public slots:
    // Answers the display role only, and puts the section into the text so that a wrong section
    // passed by the model would show.
    void header(int section, Qt::Orientation, int role, QVariant& result)
    {
        if (role == Qt::DisplayRole)
            result = QString("column %1").arg(section);
    }
    void sizeHint(QModelIndex, QSize& size) { size = QSize(40, 21); }
    // This answer depends on the column and the next one on the row. Both are true at row 0,
    // column 1; with row and column swapped, both would be false.
    void modified(QModelIndex index, bool& modified) { modified = index.column() == 1; }
    void readOnly(QModelIndex index, bool& readonly) { readonly = index.row() == 0; }
    void origData(QModelIndex, QVariant& origData) { origData = 7; }
    void alignment(QModelIndex, Qt::Alignment& alignment) { alignment = Qt::AlignRight | Qt::AlignTop; }
};

// Returns a model already filled with the first rows of the fixed list; 0 gives an empty one. The
// base pointer hides the concrete type, so a caller that needs it must cast according to the same
// kind.
std::unique_ptr<QAbstractItemModel> tableModel(Kind kind, int rows)
{
    if (kind == Delta) {
        auto model = std::make_unique<PreBalancingDeltaTableModel>();
        model->setDataList(s_deltas.mid(0, rows));
        return model;
    }
    auto model = std::make_unique<PreBalancingScrewTableModel>();
    model->setDataList(s_screws.mid(0, rows));
    return model;
}

// Reads back through the edit role. For a row outside the model the tests expect an invalid
// QVariant here, not a failure.
QVariant cell(QAbstractItemModel* model, int row, int column)
{
    return model->data(model->index(row, column), Qt::EditRole);
}

} // namespace

class TestPreBalancingPairModels : public QObject
{
    Q_OBJECT

private slots:
    void tableData_data();
    void tableData();
    void requests_data();
    void requests();
    void tableSetData_data();
    void tableSetData();
    void tableSetDataList_data();
    void tableSetDataList();
    void flags_data();
    void flags();
    void listSetData_data();
    void listSetData();
    void listMerge_data();
    void listMerge();
};

void TestPreBalancingPairModels::tableData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // The unsigned literal matters, because the test compares the type of the value as well.
    QTest::newRow("speed") << int(Delta) << 1 << 0 << int(Qt::DisplayRole) << QVariant(100u);
    QTest::newRow("angle, edit role") << int(Delta) << 2 << 1 << int(Qt::EditRole) << QVariant(50u);
    QTest::newRow("name") << int(Screw) << 0 << 0 << int(Qt::DisplayRole) << QVariant(QString("A"));
    QTest::newRow("mass") << int(Screw) << 1 << 1 << int(Qt::EditRole) << QVariant(2.5);
    // A role the model has no value for must give an invalid QVariant, not an empty text.
    QTest::newRow("tool tip") << int(Delta) << 1 << 0 << int(Qt::ToolTipRole) << QVariant();
    // Row 3 is one past the end of the three rows.
    QTest::newRow("row outside") << int(Screw) << 3 << 0 << int(Qt::DisplayRole) << QVariant();
}

void TestPreBalancingPairModels::tableData()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    auto model = tableModel(Kind(kind), 3);
    const QVariant value = model->data(model->index(row, column), role);
    QCOMPARE(value, expected);
    // QVariant equality can hold between different number types, such as 100 and 100u, so the type
    // is checked separately.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(model->columnCount(), 2);
    // A cell has no children: asked with a valid parent, the model must report no columns and no
    // rows, or a view could take it for a tree.
    QCOMPARE(model->columnCount(model->index(0, 0)), 0);
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
}

void TestPreBalancingPairModels::requests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // Each role gets two rows per model: "start" fixes the value returned when nobody is
    // connected, "answered" the one written by the Answers slots.
    for (int kind : {int(Delta), int(Screw)}) {
        const char* name = kind == Delta ? "delta" : "screw";
        QTest::addRow("%s alignment, start", name) << kind << false << int(Qt::TextAlignmentRole)
                                                   << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
        QTest::addRow("%s alignment, answered", name) << kind << true << int(Qt::TextAlignmentRole)
                                                      << QVariant(int(Qt::AlignRight | Qt::AlignTop));
        QTest::addRow("%s size, start", name) << kind << false << int(Qt::SizeHintRole) << QVariant(QSize());
        QTest::addRow("%s size, answered", name) << kind << true << int(Qt::SizeHintRole) << QVariant(QSize(40, 21));
        QTest::addRow("%s modified, start", name) << kind << false << int(prebalancing::models::ModifiedRole)
                                                  << QVariant(false);
        QTest::addRow("%s modified, answered", name) << kind << true << int(prebalancing::models::ModifiedRole)
                                                     << QVariant(true);
        QTest::addRow("%s read-only, start", name) << kind << false << int(prebalancing::models::ReadOnlyRole)
                                                   << QVariant(false);
        QTest::addRow("%s read-only, answered", name) << kind << true << int(prebalancing::models::ReadOnlyRole)
                                                      << QVariant(true);
        // Unanswered, the stored value is invalid and not a copy of the cell's current value.
        QTest::addRow("%s stored value, start", name) << kind << false << int(prebalancing::models::OrigDataRole)
                                                      << QVariant();
        QTest::addRow("%s stored value, answered", name) << kind << true << int(prebalancing::models::OrigDataRole)
                                                         << QVariant(7);
    }
}

void TestPreBalancingPairModels::requests()
{
    QFETCH(int, kind);
    QFETCH(bool, answered);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    auto model = tableModel(Kind(kind), 3);
    Answers answers;
    if (answered) {
        // The answers come back through the reference arguments, so only direct connections work.
        const Qt::ConnectionType direct = Qt::DirectConnection;
        // Text-based connections are used because the base class pointer does not declare these
        // signals. A misspelled signature would only fail at run time, which is why each result is
        // verified.
        QVERIFY(connect(model.get(), SIGNAL(needHeaderData(int, Qt::Orientation, int, QVariant&)), &answers,
                        SLOT(header(int, Qt::Orientation, int, QVariant&)), direct));
        QVERIFY(connect(model.get(), SIGNAL(needSizeHint(QModelIndex, QSize&)), &answers,
                        SLOT(sizeHint(QModelIndex, QSize&)), direct));
        QVERIFY(connect(model.get(), SIGNAL(needModified(QModelIndex, bool&)), &answers,
                        SLOT(modified(QModelIndex, bool&)), direct));
        QVERIFY(connect(model.get(), SIGNAL(needReadOnly(QModelIndex, bool&)), &answers,
                        SLOT(readOnly(QModelIndex, bool&)), direct));
        QVERIFY(connect(model.get(), SIGNAL(needOrigData(QModelIndex, QVariant&)), &answers,
                        SLOT(origData(QModelIndex, QVariant&)), direct));
        QVERIFY(connect(model.get(), SIGNAL(needTextAlignment(QModelIndex, Qt::Alignment&)), &answers,
                        SLOT(alignment(QModelIndex, Qt::Alignment&)), direct));
    }
    // Row 0, column 1: the answers say modified and read-only there.
    QCOMPARE(model->data(model->index(0, 1), role), expected);
    // An invalid index yields nothing for these roles, even with the answers connected.
    QCOMPARE(model->data(QModelIndex(), role), QVariant());
    // The header has no start text: without an answer it is invalid, and with one, section 1 gives
    // "column 1".
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole),
             answered ? QVariant(QString("column 1")) : QVariant());
}

void TestPreBalancingPairModels::tableSetData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<QStringList>("log");
    const int edit = Qt::EditRole;
    // An accepted edit in a row other than the last announces the single cell first and the
    // modified state second.
    const QStringList changedMiddle = {"dataChanged 1,0-1,0", "modifiedChanged"};
    QTest::newRow("speed in the middle") << int(Delta) << 3 << 1 << 0 << QVariant(150) << edit << true
                                         << QVariant(150u) << changedMiddle;
    // The last row adds a third signal, after the two that any accepted change sends.
    QTest::newRow("speed in the last row") << int(Delta) << 3 << 2 << 0 << QVariant(250) << edit << true
                                           << QVariant(250u)
                                           << QStringList{"dataChanged 2,0-2,0", "modifiedChanged",
                                                          "lastRowDataChanged"};
    QTest::newRow("text converted") << int(Delta) << 3 << 1 << 0 << QVariant("120") << edit << true
                                    << QVariant(120u) << changedMiddle;
    // Text that is no number is not refused: the conversion yields 0, which is stored and
    // announced like any other value.
    QTest::newRow("no number gives 0") << int(Delta) << 3 << 1 << 0 << QVariant("abc") << edit << true
                                       << QVariant(0u) << changedMiddle;
    // Writing the value already stored counts as success, but sends no signal.
    QTest::newRow("equal value is silent") << int(Delta) << 3 << 1 << 1 << QVariant(40) << edit << true
                                           << QVariant(40u) << QStringList();
    // The speed of the first row and the angle of the last row are fixed. Setting them returns
    // false and leaves the old value in place.
    QTest::newRow("first speed not editable") << int(Delta) << 3 << 0 << 0 << QVariant(5) << edit << false
                                              << QVariant(0u) << QStringList();
    QTest::newRow("last angle not editable") << int(Delta) << 3 << 2 << 1 << QVariant(60) << edit << false
                                             << QVariant(50u) << QStringList();
    // A single row is first and last at once, so the rule for the last row applies to its angle as
    // well.
    QTest::newRow("one row: angle not editable") << int(Delta) << 1 << 0 << 1 << QVariant(60) << edit << false
                                                 << QVariant(30u) << QStringList();
    QTest::newRow("display role refused") << int(Delta) << 3 << 1 << 1 << QVariant(41) << int(Qt::DisplayRole)
                                          << false << QVariant(40u) << QStringList();
    QTest::newRow("invalid value refused") << int(Delta) << 3 << 1 << 1 << QVariant() << edit << false
                                           << QVariant(40u) << QStringList();
    QTest::newRow("row outside refused") << int(Screw) << 3 << 3 << 1 << QVariant(1.0) << edit << false
                                         << QVariant() << QStringList();
    QTest::newRow("name") << int(Screw) << 3 << 0 << 0 << QVariant("Z") << edit << true << QVariant(QString("Z"))
                          << QStringList{"dataChanged 0,0-0,0", "modifiedChanged"};
    QTest::newRow("mass in the last row") << int(Screw) << 3 << 2 << 1 << QVariant(0.5) << edit << true
                                          << QVariant(0.5)
                                          << QStringList{"dataChanged 2,1-2,1", "modifiedChanged",
                                                         "lastRowDataChanged"};
    // A fuzzy comparison would miss this edit: qFuzzyCompare scales the difference of 1e-12 by
    // 1e12 to about 1, which is below 2.5, and calls the two equal. The expected signals prove
    // that the model sees a change.
    QTest::newRow("masses compared exactly") << int(Screw) << 3 << 1 << 1 << QVariant(2.5 + 1e-12) << edit << true
                                             << QVariant(2.5 + 1e-12)
                                             << QStringList{"dataChanged 1,1-1,1", "modifiedChanged"};
    QTest::newRow("equal mass is silent") << int(Screw) << 3 << 1 << 1 << QVariant(2.5) << edit << true
                                          << QVariant(2.5) << QStringList();
    // Only finite masses are accepted; infinity and NaN leave the 2.5 untouched and send nothing.
    QTest::newRow("infinite mass refused") << int(Screw) << 3 << 1 << 1
                                           << QVariant(std::numeric_limits<double>::infinity()) << edit << false
                                           << QVariant(2.5) << QStringList();
    QTest::newRow("mass not a number refused") << int(Screw) << 3 << 1 << 1 << QVariant(std::nan("")) << edit
                                               << false << QVariant(2.5) << QStringList();
    // The text converts successfully to an infinite double, so the check for finite values has to
    // cover the converted value and not only values passed as numbers.
    QTest::newRow("mass typed as inf refused") << int(Screw) << 3 << 2 << 1 << QVariant("inf") << edit << false
                                               << QVariant(0.0) << QStringList();
}

void TestPreBalancingPairModels::tableSetData()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QVariant, after);
    QFETCH(QStringList, log);
    auto model = tableModel(Kind(kind), rows);
    ModelLog events(model.get());
    // The return value, the stored value and the signals are checked together, so a refused edit
    // must also leave the cell unchanged and the log empty.
    QCOMPARE(model->setData(model->index(row, column), value, role), result);
    QCOMPARE(cell(model.get(), row, column), after);
    QCOMPARE(events.entries, log);
}

void TestPreBalancingPairModels::tableSetDataList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("otherData");
    QTest::addColumn<QStringList>("log");
    // Setting an equal list leaves the rows alone, yet modelDataSet is still sent, so a listener
    // learns of every call.
    QTest::newRow("equal list") << int(Delta) << 3 << 3 << false << QStringList{"modelDataSet"};
    QTest::newRow("equal empty list") << int(Screw) << 0 << 0 << false << QStringList{"modelDataSet"};
    // The table models replace the list instead of merging it: all three old rows go, then the two
    // new ones arrive.
    QTest::newRow("other list") << int(Delta) << 3 << 2 << true
                                << QStringList{"removed 0-2", "inserted 0-1", "modelDataSet"};
    // An empty side is left out: no removal is announced for a model without rows, and no
    // insertion for an empty new list.
    QTest::newRow("into an empty model") << int(Screw) << 0 << 3 << false
                                         << QStringList{"inserted 0-2", "modelDataSet"};
    QTest::newRow("emptied") << int(Screw) << 3 << 0 << false << QStringList{"removed 0-2", "modelDataSet"};
}

void TestPreBalancingPairModels::tableSetDataList()
{
    QFETCH(int, kind);
    QFETCH(int, rowsBefore);
    QFETCH(int, rowsAfter);
    QFETCH(bool, otherData);
    QFETCH(QStringList, log);
    auto model = tableModel(Kind(kind), rowsBefore);
    ModelLog events(model.get());
    QVariant newList;
    if (kind == Delta) {
        QList<Pair_Uint_Uint> list = s_deltas.mid(0, rowsAfter);
        // Writes to the first entry, so rows with otherData need rowsAfter of at least 1. The list
        // is a copy, and the shared fixture keeps its values.
        if (otherData)
            list[0].second = 99u;
        newList = QVariant::fromValue(list);
    } else {
        QList<Pair_String_Double> list = s_screws.mid(0, rowsAfter);
        if (otherData)
            list[0].second = 9.9;
        newList = QVariant::fromValue(list);
    }
    // Goes through the property system, which returns true only if dataList is a declared property
    // that takes this type of list.
    QVERIFY(model->setProperty("dataList", newList));
    QCOMPARE(events.entries, log);
    QCOMPARE(model->property("dataList"), newList);
    QCOMPARE(model->rowCount(), rowsAfter);

    // Emptying through clear() announces the removal only, and nothing on an empty model.
    events.entries.clear();
    if (kind == Delta)
        static_cast<PreBalancingDeltaTableModel*>(model.get())->clear();
    else
        static_cast<PreBalancingScrewTableModel*>(model.get())->clear();
    // The range is inclusive, so 2 rows are announced as "removed 0-1".
    QCOMPARE(events.entries, rowsAfter ? QStringList{QString("removed 0-%1").arg(rowsAfter - 1)} : QStringList());
    QCOMPARE(model->rowCount(), 0);
    // The columns belong to the model and not to its data, so they remain when no row is left.
    QCOMPARE(model->columnCount(), 2);
}

void TestPreBalancingPairModels::flags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expected");
    // Kept as plain int, the type of the table column; the test converts the model's flags in the
    // same way.
    const int fixed = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    const int editable = int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QTest::newRow("delta first speed") << int(Delta) << 3 << 0 << 0 << fixed;
    QTest::newRow("delta first angle") << int(Delta) << 3 << 0 << 1 << editable;
    QTest::newRow("delta middle speed") << int(Delta) << 3 << 1 << 0 << editable;
    QTest::newRow("delta last speed") << int(Delta) << 3 << 2 << 0 << editable;
    QTest::newRow("delta last angle") << int(Delta) << 3 << 2 << 1 << fixed;
    // With one row, the rule for the last row fixes the angle, although the first row of a longer
    // table allows it to be edited.
    QTest::newRow("delta one row, angle") << int(Delta) << 1 << 0 << 1 << fixed;
    // Outside its rows the delta model reports no flags at all, since its answer depends on the
    // row. The screw model gives the same flags everywhere, even there.
    QTest::newRow("delta outside") << int(Delta) << 3 << 3 << 0 << 0;
    QTest::newRow("screw first name") << int(Screw) << 3 << 0 << 0 << editable;
    QTest::newRow("screw last mass") << int(Screw) << 3 << 2 << 1 << editable;
    QTest::newRow("screw outside") << int(Screw) << 3 << 3 << 0 << editable;
}

void TestPreBalancingPairModels::flags()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, expected);
    auto model = tableModel(Kind(kind), rows);
    QCOMPARE(int(model->flags(model->index(row, column))), expected);

    // The row number is reused on the list model. Row 3 lies outside its three entries, so the
    // table also shows that these flags do not depend on the index.
    PreBalancingMetaDataListModel lists;
    lists.setDataList(s_lists);
    QCOMPARE(int(lists.flags(lists.index(row, 0))), int(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
}

void TestPreBalancingPairModels::listSetData_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("nameAfter");
    const int edit = Qt::EditRole;
    // The edits in this table are aimed at row 1, which holds the pair 2 and "b".
    QTest::newRow("new name") << QVariant::fromValue(Pair_Int_String(2, "B")) << edit << true
                              << QStringList{"dataChanged 1,0-1,0"} << "B";
    QTest::newRow("same pair is silent") << QVariant::fromValue(Pair_Int_String(2, "b")) << edit << true
                                         << QStringList() << "b";
    // The number identifies the entry and cannot be edited; only the name may change.
    QTest::newRow("other id refused") << QVariant::fromValue(Pair_Int_String(7, "B")) << edit << false
                                      << QStringList() << "b";
    // A bare name is refused: the value has to be a whole pair, so that its number can be compared
    // with the stored one.
    QTest::newRow("no pair refused") << QVariant(QString("B")) << edit << false << QStringList() << "b";
    QTest::newRow("display role refused") << QVariant::fromValue(Pair_Int_String(2, "B")) << int(Qt::DisplayRole)
                                          << false << QStringList() << "b";
}

void TestPreBalancingPairModels::listSetData()
{
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QStringList, log);
    QFETCH(QString, nameAfter);
    PreBalancingMetaDataListModel model;
    model.setDataList(s_lists);
    ModelLog events(&model);
    QCOMPARE(model.setData(model.index(1, 0), value, role), result);
    QCOMPARE(events.entries, log);
    const QVariant data = model.data(model.index(1, 0), Qt::DisplayRole);
    // The lookup by name finds the type only if it has been registered under exactly this name, so
    // this also checks the registration.
    QCOMPARE(data.userType(), QMetaType::type("Pair_Int_String"));
    // The number must still be 2 in every row, whether the edit was accepted or refused.
    QCOMPARE(data.value<Pair_Int_String>(), Pair_Int_String(2, nameAfter));
}

void TestPreBalancingPairModels::listMerge_data()
{
    // The expected list has a column of its own because the model does not always end up equal to
    // the new list; see the reordered row.
    QTest::addColumn<QList<Pair_Int_String>>("newList");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QList<Pair_Int_String>>("after");
    // Unlike the table models, this one sends nothing at all when the new list equals the old.
    QTest::newRow("equal") << s_lists << QStringList() << s_lists;
    const QList<Pair_Int_String> renamed = {{1, "a"}, {2, "B"}, {3, "c"}};
    // An entry with a known number and a new name is changed in place, so its row is neither
    // removed nor inserted again.
    QTest::newRow("renamed in place") << renamed << QStringList{"dataChanged 1,0-1,0", "modelDataChanged"}
                                      << renamed;
    const QList<Pair_Int_String> inserted = {{1, "a"}, {4, "d"}, {2, "b"}, {3, "c"}};
    QTest::newRow("inserted in the middle") << inserted << QStringList{"inserted 1-1", "modelDataChanged"}
                                            << inserted;
    const QList<Pair_Int_String> removed = {{1, "a"}, {3, "c"}};
    QTest::newRow("removed") << removed << QStringList{"removed 1-1", "modelDataChanged"} << removed;
    // The order alone is not taken over: with the same pairs present there is nothing to merge, so
    // the model stays silent and keeps its old order.
    QTest::newRow("same pairs reordered") << QList<Pair_Int_String>{{3, "c"}, {1, "a"}, {2, "b"}} << QStringList()
                                          << s_lists;
    // Entry 1 is renamed at row 0. Entry 2 is missing from the new list, so row 1 is removed,
    // leaving 1 and 3. Entry 5 is then inserted at row 1, between them. One modelDataChanged
    // closes the whole merge.
    const QList<Pair_Int_String> mixed = {{1, "A"}, {5, "e"}, {3, "c"}};
    QTest::newRow("renamed, removed and inserted")
        << mixed << QStringList{"dataChanged 0,0-0,0", "removed 1-1", "inserted 1-1", "modelDataChanged"} << mixed;
    // Rows go one at a time from the end, so each announced number is still valid when it is sent:
    // 2, then 1, then 0.
    QTest::newRow("emptied") << QList<Pair_Int_String>()
                             << QStringList{"removed 2-2", "removed 1-1", "removed 0-0", "modelDataChanged"}
                             << QList<Pair_Int_String>();
}

void TestPreBalancingPairModels::listMerge()
{
    QFETCH(QList<Pair_Int_String>, newList);
    QFETCH(QStringList, log);
    QFETCH(QList<Pair_Int_String>, after);
    PreBalancingMetaDataListModel model;
    model.setDataList(s_lists);
    ModelLog events(&model);
    // The second call is the one under test: it meets a filled model and is merged into it, while
    // the first only supplied the starting entries.
    model.setDataList(newList);
    QCOMPARE(events.entries, log);
    QCOMPARE(model.dataList(), after);
}

// The moc include that follows covers the two helper classes as well as the test class, since all
// three use Q_OBJECT inside this source.
QTEST_MAIN(TestPreBalancingPairModels)
#include "tst_PreBalancingPairModels.moc"
