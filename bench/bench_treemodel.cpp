// The parameter-tree model against a QStandardItemModel of the same shape: walking every index
// through index, parent and rowCount, reading the display texts of all three columns, and painting
// an expanded tree view of 600 x 800 pixels of each. The tree's display texts are also read right
// after every record's numbers changed, as after a device's echo of a whole set, when each changed
// value text has to be made anew.

#include "gui/ui/src/Middleware/general/GeneralCursorTreeData.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QImage>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using common_messages::balancing::CSet;
using common_messages::monitoring::ae::CAEParameters;
using tovren::Quorvel::TreeItemId;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableHeaderData;
using tovren::Quorvel::reflectable::ReflectableTreeDataAppearance;
using tovren::Quorvel::reflectable::ReflectableTreeDataHandler;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;

namespace {

constexpr int columns = 3;

// Three levels: groups of records, each holding nested records of value rows.
struct Shape
{
    int groups = 0;
    int nested = 0;
    int values = 0;

    int items() const { return groups + groups * nested + groups * nested * values; }
};

// A record tree as a record source holds it, generated to the shape: every value row is bound to a
// field of an AE parameter record, every header row to a nested record property of a set.
class GeneratedTree : public tovren::Quorvel::general::GeneralCursorTreeData
{
public:
    explicit GeneratedTree(const Shape& shape)
    {
        m_root.setItem(new ReflectableHeaderData(&m_set));
        const int headerProperty = m_set.metaObject()->indexOfProperty("unbalanceSensor");
        const int firstField = CAEParameters::staticMetaObject.propertyOffset();
        const int fieldCount = CAEParameters::staticMetaObject.propertyCount() - firstField;
        constexpr unsigned openHeader = GeneralDataClass::RECORD_HEADER | GeneralDataClass::EXPANDED;
        TreeItemId nextId = 1;
        for (int g = 0; g < shape.groups; ++g) {
            auto* group = new GeneralDataClassTreeCursor(nullptr, nextId++, 0,
                                                         new ReflectableData(&m_set, headerProperty, openHeader));
            m_root.insertChild(group, -1);
            for (int n = 0; n < shape.nested; ++n) {
                m_records.push_back(std::make_unique<CAEParameters>());
                CAEParameters* record = m_records.back().get();
                auto* nested = new GeneralDataClassTreeCursor(nullptr, nextId++, 1,
                                                              new ReflectableData(&m_set, headerProperty, openHeader));
                group->insertChild(nested, -1);
                for (int v = 0; v < shape.values; ++v) {
                    auto* item = new ReflectableData(record, firstField + v % fieldCount, 0);
                    nested->insertChild(new GeneralDataClassTreeCursor(nullptr, nextId++, 2, item), -1);
                }
            }
        }
    }

    // Every record's numbers set to values they did not hold before.
    void changeValues()
    {
        ++m_round;
        for (const auto& record : m_records) {
            record->setGain(m_round * 0.5);
            record->setThresholdOffset(m_round);
            record->setSensorCount(uint(m_round));
        }
    }

protected:
    GeneralDataClassTreeCursor* rootNode() const override { return const_cast<GeneralDataClassTreeCursor*>(&m_root); }

private:
    CSet m_set;
    std::vector<std::unique_ptr<CAEParameters>> m_records;
    GeneralDataClassTreeCursor m_root{nullptr};
    int m_round = 0;
};

void fillStandardModel(QStandardItemModel& model, const Shape& shape)
{
    model.setColumnCount(columns);
    const auto row = [](const QString& name) {
        return QList<QStandardItem*>{new QStandardItem(name), new QStandardItem(QStringLiteral("1.5")),
                                     new QStandardItem(QStringLiteral("dB"))};
    };
    for (int g = 0; g < shape.groups; ++g) {
        QList<QStandardItem*> group = row(QStringLiteral("group %1").arg(g));
        model.appendRow(group);
        for (int n = 0; n < shape.nested; ++n) {
            QList<QStandardItem*> nested = row(QStringLiteral("nested %1").arg(n));
            group.first()->appendRow(nested);
            for (int v = 0; v < shape.values; ++v)
                nested.first()->appendRow(row(QStringLiteral("value %1").arg(v)));
        }
    }
}

// Every index below parent, each asked for its parent as a view does; answers the rows met, so the
// walk cannot be optimised away and is checked against the shape.
int structuralWalk(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int rows = 0;
    const int count = model.rowCount(parent);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            if (model.parent(index) != parent)
                return -1;
        }
        ++rows;
        const int below = structuralWalk(model, model.index(row, 0, parent));
        if (below < 0)
            return -1;
        rows += below;
    }
    return rows;
}

// Kept so the texts read cannot be optimised away.
qsizetype textLength = 0;

// The display texts of all three columns of every row; answers the number of cells read.
int displayWalk(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int cells = 0;
    const int count = model.rowCount(parent);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < columns; ++column) {
            textLength += model.data(model.index(row, column, parent), Qt::DisplayRole).toString().size();
            ++cells;
        }
        cells += displayWalk(model, model.index(row, 0, parent));
    }
    return cells;
}

// The best of several runs, in microseconds: the least disturbed by the rest of the machine.
double bestMicroseconds(const std::function<void()>& walk)
{
    double best = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        walk();
        const double elapsed = timer.nsecsElapsed() / 1000.0;
        best = run == 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

// The calibration model's column count, fixed at three.
class ThreeColumnModel : public GeneralTreeDataModel
{
public:
    ThreeColumnModel(ReflectableTreeDataHandler* handler, GeneratedTree* tree,
                     ReflectableTreeNodeHandler* nodeHandler = nullptr,
                     ReflectableTreeDataAppearance* appearance = nullptr)
        : GeneralTreeDataModel(nullptr, nodeHandler, handler, appearance, tree)
    {
        setFixedColumnCount(columns);
    }
};

enum class Kind { RecordTree, Standard };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::RecordTree:
        return "tree model";
    case Kind::Standard:
        return "QStandardItemModel";
    }
    return "";
}

// The two models of one shape, side by side.
struct Models
{
    explicit Models(const Shape& shape)
        : tree(shape)
        , handler(nullptr, nullptr)
        , treeModel(&handler, &tree)
    {
        fillStandardModel(standard, shape);
    }

    const QAbstractItemModel& model(Kind kind) const
    {
        switch (kind) {
        case Kind::RecordTree:
            return treeModel;
        case Kind::Standard:
            break;
        }
        return standard;
    }

    GeneratedTree tree;
    ReflectableTreeDataHandler handler;
    ThreeColumnModel treeModel;
    QStandardItemModel standard;
};

// Both models of one shape shown in expanded tree views, the record tree with the handlers and the
// appearance the calibration views give it.
struct Views
{
    explicit Views(const Shape& shape)
        : tree(shape)
        , nodeHandler(nullptr)
        , handler(nullptr, &treeView)
        , appearance(nullptr, &treeView)
        , treeModel(&handler, &tree, &nodeHandler, &appearance)
    {
        fillStandardModel(standard, shape);
        treeView.setModel(&treeModel);
        standardView.setModel(&standard);
        for (QTreeView* view : {&treeView, &standardView}) {
            view->resize(600, 800);
            view->expandAll();
            paint(*view);
        }
    }

    QTreeView& view(Kind kind) { return kind == Kind::RecordTree ? treeView : standardView; }

    // The whole view into an image; answers a pixel so the paint cannot be left out.
    static QRgb paint(QTreeView& view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image);
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    QTreeView treeView;
    QTreeView standardView;
    GeneratedTree tree;
    ReflectableTreeNodeHandler nodeHandler;
    ReflectableTreeDataHandler handler;
    ReflectableTreeDataAppearance appearance;
    ThreeColumnModel treeModel;
    QStandardItemModel standard;
};

const Shape smallShape{5, 6, 9};
const Shape largeShape{10, 12, 9};
const Kind kinds[] = {Kind::RecordTree, Kind::Standard};

} // namespace

Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Kind)

// Printed by ratios: the walks and the paint of each model at both sizes, timed in the same run, as
// ratios to the QStandardItemModel and as growth from the small tree to the large one (the paint
// shows what fits into the view, so it should hardly grow).
class BenchTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void ratios();
};

void BenchTreeModel::walks_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("display");
    for (const Shape& shape : {smallShape, largeShape}) {
        for (const Kind kind : kinds) {
            for (const bool display : {false, true}) {
                QTest::addRow("%d items, %s, %s", shape.items(), kindName(kind),
                              display ? "display texts" : "structure")
                    << shape << kind << display;
            }
        }
    }
}

void BenchTreeModel::walks()
{
    QFETCH(Shape, shape);
    QFETCH(Kind, kind);
    QFETCH(bool, display);
    const Models models(shape);
    const QAbstractItemModel& model = models.model(kind);
    int answer = 0;
    QBENCHMARK {
        answer = display ? displayWalk(model, QModelIndex()) : structuralWalk(model, QModelIndex());
    }
    QCOMPARE(answer, display ? shape.items() * columns : shape.items());
}

void BenchTreeModel::ratios()
{
    // [size][kind][structure, display, paint]
    double figures[2][2][3] = {};
    // [size]: the tree's display walk after every value changed
    double changedDisplay[2] = {};
    const Shape shapes[] = {smallShape, largeShape};
    for (int size = 0; size < 2; ++size) {
        Models models(shapes[size]);
        for (int kind = 0; kind < 2; ++kind) {
            const QAbstractItemModel& model = models.model(kinds[kind]);
            QCOMPARE(structuralWalk(model, QModelIndex()), shapes[size].items());
            QCOMPARE(displayWalk(model, QModelIndex()), shapes[size].items() * columns);
            figures[size][kind][0] = bestMicroseconds([&] { structuralWalk(model, QModelIndex()); });
            figures[size][kind][1] = bestMicroseconds([&] { displayWalk(model, QModelIndex()); });
        }
        changedDisplay[size] = bestMicroseconds([&] {
            models.tree.changeValues();
            displayWalk(models.treeModel, QModelIndex());
        });
        Views views(shapes[size]);
        for (int kind = 0; kind < 2; ++kind) {
            QTreeView& view = views.view(kinds[kind]);
            figures[size][kind][2] = bestMicroseconds([&] { Views::paint(view); });
        }
    }
    const double growth = double(largeShape.items()) / smallShape.items();
    const char* const walkNames[] = {"structure", "display", "paint"};
    for (int kind = 0; kind < 2; ++kind) {
        for (int walk = 0; walk < 3; ++walk) {
            qInfo("%-26s %-10s %5d items %10.0f us (x%7.1f QStandardItemModel), %5d items %10.0f us "
                  "(x%7.1f); growth x%.1f for x%.2f items",
                  kindName(kinds[kind]), walkNames[walk], smallShape.items(), figures[0][kind][walk],
                  figures[0][kind][walk] / figures[0][1][walk], largeShape.items(), figures[1][kind][walk],
                  figures[1][kind][walk] / figures[1][1][walk], figures[1][kind][walk] / figures[0][kind][walk],
                  growth);
        }
    }
    qInfo("%-26s %-10s %5d items %10.0f us (x%7.1f QStandardItemModel display), %5d items %10.0f us (x%7.1f); "
          "growth x%.1f for x%.2f items",
          "tree model", "new values", smallShape.items(), changedDisplay[0], changedDisplay[0] / figures[0][1][1],
          largeShape.items(), changedDisplay[1], changedDisplay[1] / figures[1][1][1],
          changedDisplay[1] / changedDisplay[0], growth);
}

QUORVEL_TEST_MAIN(BenchTreeModel)
#include "bench_treemodel.moc"
