#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"

#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

using tovren::Quorvel::controls::PopUpItemPickerRowKinds;

// The kinds written into a row, what they read back as, and which rows the operator may choose.
class TestPopUpItemPickerRowKinds : public QObject
{
    Q_OBJECT

public:
    // What the row is marked with, in this order.
    enum Marks { NoMark, Separator, Restricted, Disabled, DisabledThenEnabled, RestrictedThenEnabled };
    Q_ENUM(Marks)
    // Where the row lies: the kinds are written only into a standard item model's rows.
    enum Row { StandardRow, OtherModelRow, NoRow };
    Q_ENUM(Row)

private slots:
    void marksReadBack_data();
    void marksReadBack();
};

void TestPopUpItemPickerRowKinds::marksReadBack_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ordinary") << StandardRow << NoMark << QString() << false << false << false << true << true;
    QTest::newRow("separator") << StandardRow << Separator << "separator" << true << false << false << false << false;
    QTest::newRow("restricted") << StandardRow << Restricted << "restricted" << false << true << false << false
                                << false;
    QTest::newRow("disabled") << StandardRow << Disabled << "disabled" << false << false << true << false << false;
    QTest::newRow("disabled, enabled again")
        << StandardRow << DisabledThenEnabled << QString() << false << false << false << true << true;
    // Enabling writes an empty kind: a restricted row becomes an ordinary one.
    QTest::newRow("restricted, then enabled")
        << StandardRow << RestrictedThenEnabled << QString() << false << false << false << true << true;
    QTest::newRow("another model's row") << OtherModelRow << Separator << QString() << false << false << false << true
                                         << true;
    QTest::newRow("no row") << NoRow << Disabled << QString() << false << false << false << true << false;
}

void TestPopUpItemPickerRowKinds::marksReadBack()
{
    QFETCH(Row, row);
    QFETCH(Marks, marks);
    QFETCH(QString, kind);
    QFETCH(bool, separator);
    QFETCH(bool, restricted);
    QFETCH(bool, disabled);
    QFETCH(bool, selectable);
    QFETCH(bool, enabled);
    QStandardItemModel standard;
    standard.appendRow(new QStandardItem(QStringLiteral("row")));
    QStringListModel other({QStringLiteral("row")});
    const QModelIndex index = row == StandardRow ? standard.index(0, 0)
                              : row == OtherModelRow ? other.index(0, 0)
                                                     : QModelIndex();

    switch (marks) {
    case NoMark: break;
    case Separator: PopUpItemPickerRowKinds::markSeparator(index); break;
    case Restricted: PopUpItemPickerRowKinds::markRestricted(index); break;
    case Disabled: PopUpItemPickerRowKinds::markDisabled(index, true); break;
    case DisabledThenEnabled:
        PopUpItemPickerRowKinds::markDisabled(index, true);
        PopUpItemPickerRowKinds::markDisabled(index, false);
        break;
    case RestrictedThenEnabled:
        PopUpItemPickerRowKinds::markRestricted(index);
        PopUpItemPickerRowKinds::markDisabled(index, false);
        break;
    }

    QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), kind);
    QCOMPARE(PopUpItemPickerRowKinds::isSeparator(index), separator);
    QCOMPARE(PopUpItemPickerRowKinds::isRestricted(index), restricted);
    QCOMPARE(PopUpItemPickerRowKinds::isDisabled(index), disabled);
    QCOMPARE(PopUpItemPickerRowKinds::isSelectable(index), selectable);
    // A row that cannot be chosen is skipped by every move: it loses both flags, and gets them back.
    const Qt::ItemFlags choosable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QCOMPARE((index.flags() & choosable) == choosable, enabled);
}

QTEST_MAIN(TestPopUpItemPickerRowKinds)
#include "tst_PopUpItemPickerRowKinds.moc"
