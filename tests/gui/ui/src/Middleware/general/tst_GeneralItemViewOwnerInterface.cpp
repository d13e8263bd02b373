/*
 * Asks an owner that keeps the default styleWidget which widget's style an item is painted with.
 * The answer is the widget named in the option, provided the option is a current view item option;
 * a missing option, an older version or another type gives null.
 */
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TreeViewOwner.h"

#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::test::TreeViewOwner;

namespace {

// How the test spoils the option before asking.
enum class OptionCase { None, ViewItem, OldVersion, OtherType };

} // namespace

Q_DECLARE_METATYPE(OptionCase)

class TestGeneralItemViewOwnerInterface : public QObject
{
    Q_OBJECT

private slots:
    // An owner that keeps the default paints each item with the style of the view that paints it.
    void defaultStyleWidget_data()
    {
        QTest::addColumn<OptionCase>("optionCase");
        QTest::addColumn<bool>("paintingView");
        QTest::newRow("no option") << OptionCase::None << false;
        QTest::newRow("view item") << OptionCase::ViewItem << true;
        QTest::newRow("version 2") << OptionCase::OldVersion << false;
        QTest::newRow("not a view item") << OptionCase::OtherType << false;
    }

    void defaultStyleWidget()
    {
        QFETCH(OptionCase, optionCase);
        QFETCH(bool, paintingView);
        QTreeView view;
        QStyleOptionViewItem option;
        // The widget is set in each case, so a null answer comes from the check of the option and
        // not from an empty field.
        option.widget = &view;
        // Type and version are the tags by which qstyleoption_cast judges an option. The test
        // alters a tag alone; the object remains a full QStyleOptionViewItem.
        if (optionCase == OptionCase::OldVersion)
            option.version = 2;
        if (optionCase == OptionCase::OtherType)
            option.type = QStyleOption::SO_Default;
        TreeViewOwner owner;

        const QWidget* styleWidget =
            owner.styleWidget(optionCase == OptionCase::None ? nullptr : &option,
                              GeneralItemViewInterface::ITEM_VIEW_TREE, GeneralItemViewInterface::ITEM_STATE_NORMAL);

        // Pointers are compared, so it has to be this very view.
        QCOMPARE(styleWidget, paintingView ? &view : nullptr);
    }
};

QUORVEL_TEST_MAIN(TestGeneralItemViewOwnerInterface)
#include "tst_GeneralItemViewOwnerInterface.moc"
