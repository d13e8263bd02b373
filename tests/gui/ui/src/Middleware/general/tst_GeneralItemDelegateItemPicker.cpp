#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateItemPicker.h"
#include "tests/support/EventTypeCounter.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

using tovren::Quorvel::general::GeneralEnumItemDelegateItemPicker;
using tovren::Quorvel::general::GeneralItemDelegateItemPicker;
using tovren::test::EventTypeCounter;

namespace {

// Where the focus goes from the picker.
enum class Target { InsideOwner, ItemView, OutsideView };

// A picker laid over an item view's cell as the delegate does it: inside an owner editor (or as the
// editor itself, as the enum pickers are), next to a line edit outside the view.
struct EditorWindow
{
    explicit EditorWindow(bool pickerIsOwner)
    {
        auto* layout = new QVBoxLayout(&window);
        view = new QTreeView(&window);
        outside = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(outside);
        if (pickerIsOwner) {
            picker = new GeneralEnumItemDelegateItemPicker(view->viewport());
            owner = picker;
        } else {
            owner = new QWidget(view->viewport());
            owner->setFocusPolicy(Qt::StrongFocus);
            inside = new QLineEdit(owner);
            inside->move(0, 30);
            picker = new GeneralItemDelegateItemPicker(owner, owner);
        }
        owner->setGeometry(0, 0, 150, 60);
        window.resize(300, 300);
        window.show();
        window.activateWindow();
    }

    QWidget* target(Target target) const
    {
        switch (target) {
        case Target::InsideOwner:
            return inside;
        case Target::ItemView:
            return view;
        case Target::OutsideView:
            break;
        }
        return outside;
    }

    QWidget window;
    QTreeView* view = nullptr;
    QLineEdit* outside = nullptr;
    QWidget* owner = nullptr;
    QLineEdit* inside = nullptr;
    GeneralItemDelegateItemPicker* picker = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Target)

// The picker's loss of focus handed on to its owner and the enclosing item view, and its Tab keys
// handed to the owner once.
class TestGeneralItemDelegateItemPicker : public QObject
{
    Q_OBJECT

private slots:
    void focusOutIsHandedOn_data();
    void focusOutIsHandedOn();
    void tabGoesToTheOwnerOnce();
};

void TestGeneralItemDelegateItemPicker::focusOutIsHandedOn_data()
{
    QTest::addColumn<bool>("pickerIsOwner");
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("ownerFocusOuts");
    QTest::addColumn<int>("viewFocusOuts");
    QTest::addColumn<int>("lostFocus");

    QTest::newRow("to a widget inside the owner") << false << Target::InsideOwner << 0 << 0 << 0;
    QTest::newRow("to the item view") << false << Target::ItemView << 1 << 0 << 0;
    QTest::newRow("out of the item view") << false << Target::OutsideView << 1 << 1 << 0;
    QTest::newRow("enum picker, to the item view") << true << Target::ItemView << 1 << 0 << 1;
    QTest::newRow("enum picker, out of the item view") << true << Target::OutsideView << 1 << 1 << 1;
}

void TestGeneralItemDelegateItemPicker::focusOutIsHandedOn()
{
    QFETCH(bool, pickerIsOwner);
    QFETCH(Target, target);
    QFETCH(int, ownerFocusOuts);
    QFETCH(int, viewFocusOuts);
    QFETCH(int, lostFocus);

    EditorWindow w(pickerIsOwner);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.picker->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), w.picker);
    EventTypeCounter ownerOuts(w.owner, QEvent::FocusOut);
    EventTypeCounter viewOuts(w.view, QEvent::FocusOut);
    QSignalSpy lost(w.picker, SIGNAL(lostFocus()));

    w.target(target)->setFocus(Qt::OtherFocusReason);

    // The enum picker is its own owner: the count is its own loss of focus, nothing sent on to it.
    QCOMPARE(ownerOuts.count, ownerFocusOuts);
    QCOMPARE(viewOuts.count, viewFocusOuts);
    QCOMPARE(lost.isValid() ? lost.count() : 0, lostFocus);
}

void TestGeneralItemDelegateItemPicker::tabGoesToTheOwnerOnce()
{
    EditorWindow w(false);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.picker->setFocus(Qt::OtherFocusReason);
    EventTypeCounter ownerKeys(w.owner, QEvent::KeyPress);

    QTest::keyClick(w.picker, Qt::Key_Tab);
    QCOMPARE(ownerKeys.count, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(ownerKeys.count, 2);

    // The owner, usually closed by the delegate then, handles each key once: both actions stay off.
    QCOMPARE(w.picker->actions().size(), 2);
    for (const QAction* action : w.picker->actions())
        QVERIFY(!action->isEnabled());

    // The enum pickers are their own owners and make no Tab keys of their own.
    GeneralEnumItemDelegateItemPicker alone;
    QVERIFY(alone.actions().isEmpty());
}

QTEST_MAIN(TestGeneralItemDelegateItemPicker)
#include "tst_GeneralItemDelegateItemPicker.moc"
