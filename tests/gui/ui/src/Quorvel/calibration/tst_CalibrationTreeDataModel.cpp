/*
 * Compares the calibration model with a generic model assembled from reflection classes over the
 * same source and view, and fails at the first answer that differs. Headers come first, then a
 * recursive walk takes both trees in step. It carries two indexes side by side because an index is
 * valid only for the model that made it. A counter shows afterwards that the walk went below the
 * top level.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "tests/support/SetTreeFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QIcon>
#include <QTreeView>
#include <QtTest>

using tovren::Quorvel::calibration::CalibrationTreeDataModel;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableTreeDataAppearance;
using tovren::Quorvel::reflectable::ReflectableTreeDataHandler;
using tovren::Quorvel::reflectable::ReflectableTreeNodeHandler;
using tovren::test::SetTreeFixture;

namespace {

// The generic model put together by hand from the reflection layer's parts, over the same view:
// what the calibration model must answer everywhere.
class HandBuiltModel : public GeneralTreeDataModel
{
public:
    // The base is constructed before the members whose addresses it receives, so its constructor
    // may keep these pointers but not use them.
    HandBuiltModel(QTreeView* view, tovren::Quorvel::general::GeneralTreeDataInterface* treeData)
        : GeneralTreeDataModel(nullptr, &m_nodeHandler, &m_dataHandler, &m_appearance, treeData)
        , m_dataHandler(nullptr, view)
        , m_appearance(nullptr, view)
    {
        setFixedColumnCount(3);
    }

private:
    ReflectableTreeNodeHandler m_nodeHandler{nullptr};
    ReflectableTreeDataHandler m_dataHandler;
    ReflectableTreeDataAppearance m_appearance;
};

// Icons compare by what they show.
bool sameAnswer(const QVariant& answer, const QVariant& expected)
{
    // QIcon has no comparison by content, so both are rendered at 16 by 16 and compared as images.
    // An icon against anything else falls through to the plain comparison.
    if (answer.userType() == QMetaType::QIcon && expected.userType() == QMetaType::QIcon)
        return answer.value<QIcon>().pixmap(16, 16).toImage() == expected.value<QIcon>().pixmap(16, 16).toImage();
    return answer == expected;
}

// Walks both models side by side and reports the first answer that differs.
QString firstDifference(const GeneralTreeDataModel& model, const GeneralTreeDataModel& oracle,
                        const QModelIndex& parent, const QModelIndex& oracleParent, int& cells)
{
    const QVector<int> roles = {Qt::DisplayRole,   Qt::EditRole,    Qt::ToolTipRole,      Qt::FontRole,
                                Qt::ForegroundRole, Qt::BackgroundRole, Qt::TextAlignmentRole, Qt::CheckStateRole,
                                Qt::SizeHintRole,  Qt::DecorationRole};
    // Shape comes first because the loops below use these counts for both models. A leaf must
    // answer three columns too. The top level's parent row is -1, so a mismatch there reads "shape
    // below row -1".
    if (model.rowCount(parent) != oracle.rowCount(oracleParent) || model.columnCount(parent) != 3)
        return QStringLiteral("shape below row %1").arg(parent.row());
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < 3; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            const QModelIndex expected = oracle.index(row, column, oracleParent);
            // The variable is the caller's and adds up over the whole recursion: a level with 4
            // rows adds 12.
            ++cells;
            if (model.flags(index) != oracle.flags(expected))
                return QStringLiteral("flags of %1/%2").arg(row).arg(column);
            if (model.adjustSizeHint(index, QSize(50, 10)) != oracle.adjustSizeHint(expected, QSize(50, 10)))
                return QStringLiteral("size of %1/%2").arg(row).arg(column);
            for (const int role : roles) {
                if (!sameAnswer(model.data(index, role), oracle.data(expected, role)))
                    return QStringLiteral("role %1 of %2/%3").arg(role).arg(row).arg(column);
            }
        }
        // Children are looked up below column 0. For a leaf the call finds no rows, skips its loop
        // and returns an empty string, which ends the recursion.
        const QString below = firstDifference(model, oracle, model.index(row, 0, parent),
                                              oracle.index(row, 0, oracleParent), cells);
        // Passes the finding up unchanged; its row number counts within its own parent, not from
        // the top of the tree.
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

} // namespace

class TestCalibrationTreeDataModel : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheReflectionLayer();
};

void TestCalibrationTreeDataModel::answersAsTheReflectionLayer()
{
    SetTreeFixture set;
    CalibrationTreeDataModel* model = set.model;
    HandBuiltModel oracle(set.view, set.source);

    // Qualified because the model's parent(index) hides the QObject function.
    QCOMPARE(model->QObject::parent(), set.view);
    QCOMPARE(model->columnCount(), 3);
    for (int section = 0; section < 3; ++section) {
        for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::FontRole),
                               int(Qt::TextAlignmentRole), int(Qt::DecorationRole)}) {
            QVERIFY(sameAnswer(model->headerData(section, Qt::Horizontal, role),
                               oracle.headerData(section, Qt::Horizontal, role)));
        }
    }
    // Must end above three times the number of top rows: with 5 of them, above 15, which takes at
    // least one nested row. An empty tree fails as well, since 0 is not greater than 0.
    int cells = 0;
    const QString difference = firstDifference(*model, oracle, QModelIndex(), QModelIndex(), cells);
    // Prints where the walk stopped, for example "flags of 2/1" for row 2, column 1.
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Nested records included: more than the top level's rows were compared.
    QVERIFY(cells > 3 * model->rowCount());
    QVERIFY(model->rowCount() > 0);
}

QUORVEL_TEST_MAIN(TestCalibrationTreeDataModel)
#include "tst_CalibrationTreeDataModel.moc"
