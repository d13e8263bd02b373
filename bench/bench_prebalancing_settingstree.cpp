// The header refresh the pre-balancing settings tree runs on every tick of id 0 (each 150 ms on the
// GUI thread), with nothing changed, against a plain walk of the same model: index and the display
// text of every cell. The refresh should stay within twice the walk.

#include "core/LibraryMetaTypes.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingSettingsRig.h"

#include <QtTest>

namespace {

int walk(const QAbstractItemModel* model, const QModelIndex& parent)
{
    int cells = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            cells += model->data(index, Qt::DisplayRole).isValid() ? 1 : 0;
        }
        cells += walk(model, model->index(row, 0, parent));
    }
    return cells;
}

} // namespace

class BenchPreBalancingSettingsTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Quorvel::registerLibraryMetaTypes(); }
    void plainWalk();
    void quietHeaderRefresh();
};

void BenchPreBalancingSettingsTree::plainWalk()
{
    tovren::test::PreBalancingSettingsRig rig;
    int cells = 0;
    QBENCHMARK {
        cells = walk(rig.model(), QModelIndex());
    }
    QVERIFY(cells > 0);
}

void BenchPreBalancingSettingsTree::quietHeaderRefresh()
{
    tovren::test::PreBalancingSettingsRig rig;
    // Hidden, the refresh would do nothing at all.
    QVERIFY(rig.view->isVisible());
    const unsigned flags = rig.model()->rootFlags();
    QBENCHMARK {
        QMetaObject::invokeMethod(rig.view, "updateTreeData", Qt::DirectConnection, Q_ARG(bool, false));
    }
    QCOMPARE(rig.model()->rootFlags(), flags);
}

QTEST_MAIN(BenchPreBalancingSettingsTree)
#include "bench_prebalancing_settingstree.moc"
