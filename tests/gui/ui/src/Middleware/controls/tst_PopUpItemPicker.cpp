/*
 * Tests a picker whose list opens over the whole window and borrows the page's soft keys while it
 * is open. Rows are described by short letter strings, which a helper turns into model rows, and a
 * fixture places the picker on a view or straight on a page. The simpler tests use a bare picker
 * and check which rows can be reached and which signals are sent. The others open the list, act on
 * it by key, mouse, soft key or teardown, and then check that the keys went back. Lists may be
 * removed by deferred deletion, so the tests flush it before they look.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidgetContainer.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestViews.h"

#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::ItemPickerPopUpListView;
using tovren::Quorvel::controls::ItemPickerPopUpWidget;
using tovren::Quorvel::controls::ItemPickerPopUpWidgetContainer;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::LogCapture;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::TestViews;

namespace {

// A picker that lets the test ask where its list would open, and that can keep the OK button of a
// lone row from the hook each new list runs, as pickers whose lone row may be a notice do.
class TestPicker : public PopUpItemPicker
{
public:
    using PopUpItemPicker::PopUpItemPicker;
    // Makes the protected search callable. A row of -1 gives an invalid index, which goes in as
    // "no current row".
    QModelIndex openingRow(int from) { return firstSelectableIndex(model()->index(from, 0)); }
    // Has to be set before the opening that makes the list, because the hook reads it at that
    // moment.
    bool keepOkInNewList = false;

protected:
    void containerCreated() override
    {
        if (keepOkInNewList)
            m_hideOkForSingleRow = false;
    }
};

// Rows written as letters: o ordinary, s separator, r restricted, d disabled; each carries its row
// number as user data and "row <n>" as text.
void fill(PopUpItemPicker& picker, const QString& layout)
{
    // Every letter takes up one model row, separators included, so a position in the string is
    // also the row number: in "oso" the last row is 2 and reads "row 2".
    for (int row = 0; row < layout.size(); ++row) {
        const QChar kind = layout.at(row);
        if (kind == QLatin1Char('s')) {
            picker.insertSeparator(row);
            continue;
        }
        picker.insertItem(row, QIcon(), QStringLiteral("row %1").arg(row), row);
        // The marks are stored on the model's index, so the row has to be inserted before it can
        // be marked.
        const QModelIndex index = picker.model()->index(row, 0);
        if (kind == QLatin1Char('r'))
            PopUpItemPicker::markRestricted(index);
        else if (kind == QLatin1Char('d'))
            PopUpItemPicker::markDisabled(index, true);
    }
}

// Where the picker lies: on a view that owns the soft-key bar, on a view that cannot own it (the
// page's own keys are shown), or on the page itself.
enum class PickerPlace { OnMenuView, OnViewWithoutMenu, OnPage };

// A picker on a page inside its frame inside a window, so that the list has a top-level widget to lie on.
struct PickerPage
{
    explicit PickerPage(RightsManager::AccessLevel level = RightsManager::OPERATOR, const QString& layout = "ooo",
                        PickerPlace place = PickerPlace::OnMenuView)
        : f(level, PageFixture::Host::InFrame)
    {
        // The frame gets the window as its parent before it is sized, so its geometry is relative
        // to the window.
        f.frame->setParent(&window);
        window.resize(800, 600);
        f.frame->setGeometry(0, 0, 800, 600);
        f.start();
        QWidget* parent = f.page;
        if (place == PickerPlace::OnMenuView) {
            // The cast relies on this view id producing a MenuTestView; the page hands it back as
            // a general widget.
            owner = static_cast<MenuTestView*>(f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW)));
            // This text is what ownerHasBar later looks for on the first key, so it must stay the
            // same in both places.
            owner->setProperty("tovrenPropertyText", QStringLiteral("owner"));
            owner->setGeometry(10, 10, 200, 100);
            parent = owner;
        } else if (place == PickerPlace::OnViewWithoutMenu) {
            parent = f.page->addBaseWidget(ViewHelpers::Views(TestViews::PLAIN_VIEW));
            parent->setGeometry(10, 10, 200, 100);
        }
        // Lets the page choose its current widget before the picker exists. The menu view takes
        // the bar here; with the other two places the bar stays without an owner.
        f.page->selectFirstSuitableWidget();
        picker = new TestPicker(parent);
        fill(*picker, layout);
        picker->setCurrentIndex(0);
        window.show();
    }

    // Opens the list and lets the event loop run once. The result is null when the picker has
    // gone; when nothing could be shown, a list may still have been made, so callers that need an
    // open one must check more than the pointer.
    ItemPickerPopUpWidget* open()
    {
        picker->showPopup();
        // The bar's up and down keys are set from the event loop once the list reports its state.
        QCoreApplication::processEvents();
        return picker ? picker->popupWidget() : nullptr;
    }

    // Compares the owner and also the text of the first key, so that a bar which names the right
    // owner but still shows the list's keys does not pass.
    bool ownerHasBar() const
    {
        return f.bar.owner() == static_cast<const IButtonBarCallback*>(owner.data())
            && f.bar.button(0).text == MenuTestView::keyText(QStringLiteral("owner"), 0);
    }

    // Declared first: the fixture deletes the frame before the window goes.
    QWidget window;
    PageFixture f;
    // Guarded pointers, because tests destroy the page, the view or the picker. They turn null
    // then, and the tests use that to decide what is left to check.
    QPointer<MenuTestView> owner;
    QPointer<TestPicker> picker;
};

} // namespace

// The enum stands outside a class with Q_OBJECT, so it cannot use Q_ENUM and is declared for
// QVariant here.
Q_DECLARE_METATYPE(PickerPlace)

// The closed picker's steps, the open list's moves, the change signals, the soft-key bar lent to the
// open list and given back on every way out, and the language request from the list.
class TestPopUpItemPicker : public QObject
{
    Q_OBJECT

public:
    // The first six moves go to the closed picker and the rest to the list view. The last one
    // sends the same key as ListDown, with rotation switched off.
    enum Move { KeyDown, KeyUp, KeyHome, KeyEnd, WheelDown, WheelUp, ListDown, ListUp, ListDownNoRotate };
    // Makes the enum usable in test columns and lets a failure print the value's name.
    Q_ENUM(Move)
    enum Choice { SetSameRow, SetOtherRow, SetNoRow, ChooseSameRow, ChooseOtherRow };
    Q_ENUM(Choice)
    enum Exit {
        OkButton,
        CancelButton,
        EscapeKey,
        ClickBesideList,
        CancelSoftKey,
        OkSoftKey,
        DoubleClickRow,
        PageCloseRequest,
        // From here on the picker, its page or its window is taken away while the list is open,
        // instead of the operator closing it.
        PickerDestroyed,
        PageDestroyed,
        PageSwitched,
        WindowHidden
    };
    Q_ENUM(Exit)

private slots:
    void movesSkipUnchoosableRows_data();
    void movesSkipUnchoosableRows();
    void openingRowWraps_data();
    void openingRowWraps();
    void changedOrKept_data();
    void changedOrKept();
    void softKeysOfTheList_data();
    void softKeysOfTheList();
    void barReturnsOnEveryWayOut_data();
    void barReturnsOnEveryWayOut();
    void pageWithoutOwnerLendsItsKeys_data();
    void pageWithoutOwnerLendsItsKeys();
    void newListHookTakesPart_data();
    void newListHookTakesPart();
    void emptyListDoesNotOpen();
    void iconsInOneColumn();
    void languageRequest_data();
    void languageRequest();
};

void TestPopUpItemPicker::movesSkipUnchoosableRows_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("start");
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("expected");
    // Rows 1, 2 and 3 are a separator, a restricted and a disabled row, so one step from row 0
    // lands on row 4.
    QTest::newRow("down over separator, restricted, disabled") << "osrdoo" << 0 << KeyDown << 4;
    QTest::newRow("up over them") << "osrdoo" << 4 << KeyUp << 0;
    QTest::newRow("up at the first stays") << "osrdoo" << 0 << KeyUp << 0;
    QTest::newRow("down at the last stays") << "osrdoo" << 5 << KeyDown << 5;
    // Rows 2 and 3 cannot be chosen and the closed picker does not wrap, so the current row stays.
    QTest::newRow("down at the last choosable stays") << "oosd" << 1 << KeyDown << 1;
    QTest::newRow("home skips a leading separator") << "sood" << 2 << KeyHome << 1;
    QTest::newRow("end skips a trailing disabled row") << "sood" << 1 << KeyEnd << 2;
    QTest::newRow("wheel down") << "osrdoo" << 0 << WheelDown << 4;
    QTest::newRow("wheel up") << "osrdoo" << 4 << WheelUp << 0;
    QTest::newRow("list down") << "osrdoo" << 0 << ListDown << 4;
    QTest::newRow("list up over the hidden restricted row") << "orrdo" << 4 << ListUp << 0;
    // Rows 3 and 4 cannot be chosen, the search wraps to the top, row 0 is a separator, and row 1
    // is the answer.
    QTest::newRow("list down wraps to the first choosable") << "soosd" << 2 << ListDown << 1;
    QTest::newRow("list up wraps to the last choosable") << "soosd" << 1 << ListUp << 2;
    // The same layout and start as the wrapping row above; with rotation off there is nowhere to
    // go and row 2 stays.
    QTest::newRow("list down without rotation stays") << "soosd" << 2 << ListDownNoRotate << 2;
}

void TestPopUpItemPicker::movesSkipUnchoosableRows()
{
    QFETCH(QString, layout);
    QFETCH(int, start);
    QFETCH(Move, move);
    QFETCH(int, expected);
    PopUpItemPicker picker;
    fill(picker, layout);
    picker.setCurrentIndex(start);
    // The list borrows the picker's model and delegate. Being declared after the picker, it is
    // destroyed first, while both still exist.
    ItemPickerPopUpListView list;
    list.setModel(picker.model());
    list.setItemDelegate(picker.itemDelegate());
    list.setKeyRotate(move != ListDownNoRotate);
    list.resize(200, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentIndex(picker.model()->index(start, 0));

    // One wheel notch is 120 in Qt's units, and a negative value turns the wheel towards the user,
    // which means down.
    auto wheel = [&picker](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&picker, &event);
    };
    switch (move) {
    case KeyDown: QTest::keyClick(&picker, Qt::Key_Down); break;
    case KeyUp: QTest::keyClick(&picker, Qt::Key_Up); break;
    case KeyHome: QTest::keyClick(&picker, Qt::Key_Home); break;
    case KeyEnd: QTest::keyClick(&picker, Qt::Key_End); break;
    case WheelDown: wheel(-120); break;
    case WheelUp: wheel(120); break;
    case ListDown:
    case ListDownNoRotate: QTest::keyClick(&list, Qt::Key_Down); break;
    case ListUp: QTest::keyClick(&list, Qt::Key_Up); break;
    }
    // The list and the picker each keep a current row of their own, so the comparison has to read
    // the one that received the key.
    const bool listMove = move == ListDown || move == ListUp || move == ListDownNoRotate;
    QCOMPARE(listMove ? list.currentIndex().row() : picker.currentIndex(), expected);
}

void TestPopUpItemPicker::openingRowWraps_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::newRow("an ordinary row stays") << "oso" << 0 << 0;
    QTest::newRow("a separator gives the next row") << "oso" << 1 << 2;
    // From the separator in row 2 the search passes the disabled row 3, starts again at the top
    // and finds row 0.
    QTest::newRow("wraps to the top") << "oosd" << 2 << 0;
    QTest::newRow("skips every kind") << "srdo" << 0 << 3;
    // After a full round without a choosable row the result is an invalid index, whose row is -1.
    QTest::newRow("nothing choosable") << "srd" << 1 << -1;
    // An invalid start is not replaced by the first row, even though every row here could be
    // chosen.
    QTest::newRow("no current row") << "ooo" << -1 << -1;
}

void TestPopUpItemPicker::openingRowWraps()
{
    QFETCH(QString, layout);
    QFETCH(int, current);
    QFETCH(int, expected);
    TestPicker picker;
    fill(picker, layout);
    QCOMPARE(picker.openingRow(current).row(), expected);
}

void TestPopUpItemPicker::changedOrKept_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("activated");
    QTest::addColumn<int>("row");
    // The columns are start, choice, then the expected counts of changed, kept and activated, and
    // the final row. Setting the row that is already current is reported as kept, not passed over
    // in silence.
    QTest::newRow("set the current row") << 1 << SetSameRow << 0 << 1 << 0 << 1;
    QTest::newRow("set another row") << 1 << SetOtherRow << 1 << 0 << 0 << 2;
    // Having no row counts as a state like any other: setting -1 again is kept, with row -1.
    QTest::newRow("set no row while none") << -1 << SetNoRow << 0 << 1 << 0 << -1;
    QTest::newRow("set no row") << 1 << SetNoRow << 1 << 0 << 0 << -1;
    // A choice in the list reports activated in any case, but the current row taken again gives
    // neither changed nor kept.
    QTest::newRow("choose the current row in the list") << 1 << ChooseSameRow << 0 << 0 << 1 << 1;
    QTest::newRow("choose another row in the list") << 1 << ChooseOtherRow << 1 << 0 << 1 << 2;
}

void TestPopUpItemPicker::changedOrKept()
{
    QFETCH(int, start);
    QFETCH(Choice, choice);
    QFETCH(int, changed);
    QFETCH(int, kept);
    QFETCH(int, activated);
    QFETCH(int, row);
    PopUpItemPicker picker;
    fill(picker, QStringLiteral("ooo"));
    // Done before the spies are attached, so the starting row does not add to their counts.
    picker.setCurrentIndex(start);
    // The signals are overloaded, and the signature in the SIGNAL text selects the overload for
    // each spy.
    QSignalSpy changedRow(&picker, SIGNAL(currentIndexChanged(int)));
    QSignalSpy changedText(&picker, SIGNAL(currentIndexChanged(QString)));
    QSignalSpy changedData(&picker, SIGNAL(currentIndexChanged(QVariant)));
    QSignalSpy keptRow(&picker, SIGNAL(currentIndexKept(int)));
    QSignalSpy keptText(&picker, SIGNAL(currentIndexKept(QString)));
    QSignalSpy keptData(&picker, SIGNAL(currentIndexKept(QVariant)));
    QSignalSpy activatedRow(&picker, SIGNAL(activated(int)));
    QSignalSpy activatedText(&picker, SIGNAL(activated(QString)));

    // Calling by name goes through Qt's meta-object and returns false when the name or the
    // argument types do not match. A failed check inside the lambda leaves just the lambda, so the
    // comparisons below still run.
    auto choose = [&picker](int chosen) {
        // What the open list reports when the operator takes a row.
        QVERIFY(QMetaObject::invokeMethod(&picker, "itemSelected", Q_ARG(QModelIndex, picker.model()->index(chosen, 0))));
    };
    switch (choice) {
    case SetSameRow: picker.setCurrentIndex(start); break;
    case SetOtherRow: picker.setCurrentIndex(2); break;
    case SetNoRow: picker.setCurrentIndex(-1); break;
    case ChooseSameRow: choose(start); break;
    case ChooseOtherRow: choose(2); break;
    }

    QCOMPARE(picker.currentIndex(), row);
    // Without a row the text is empty and the data an invalid QVariant, while row 2 gives "row 2"
    // and 2.
    const QString text = row < 0 ? QString() : QStringLiteral("row %1").arg(row);
    const QVariant data = row < 0 ? QVariant() : QVariant(row);
    // The three overloads must fire together, so each is held to the same count.
    for (QSignalSpy* spy : {&changedRow, &changedText, &changedData})
        QCOMPARE(spy->count(), changed);
    for (QSignalSpy* spy : {&keptRow, &keptText, &keptData})
        QCOMPARE(spy->count(), kept);
    QCOMPARE(activatedRow.count(), activated);
    QCOMPARE(activatedText.count(), activated);
    // No table row expects both kinds, so the non-zero count tells which set of spies holds the
    // arguments to check.
    QSignalSpy& rows = changed ? changedRow : keptRow;
    QSignalSpy& texts = changed ? changedText : keptText;
    QSignalSpy& datas = changed ? changedData : keptData;
    // Reading the first entry of an empty spy is not allowed, and choosing the current row in the
    // list leaves both sets empty.
    if (changed || kept) {
        QCOMPARE(rows.first().first().toInt(), row);
        QCOMPARE(texts.first().first().toString(), text);
        QCOMPARE(datas.first().first(), data);
    }
    if (activated) {
        QCOMPARE(activatedRow.first().first().toInt(), row);
        QCOMPARE(activatedText.first().first().toString(), text);
    }
}

void TestPopUpItemPicker::softKeysOfTheList_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("okHidden");
    QTest::addColumn<bool>("upDownDisabled");
    // A separator and a hidden restricted row are not counted; a disabled row is, yet cannot be chosen.
    QTest::newRow("one row") << "o" << true << true;
    QTest::newRow("one row among others not counted") << "sor" << true << true;
    // Two rows are counted, so OK stays, but the disabled one cannot be reached and up and down
    // have nowhere to go.
    QTest::newRow("one choosable, one disabled") << "od" << false << true;
    QTest::newRow("two rows") << "oo" << false << false;
}

void TestPopUpItemPicker::softKeysOfTheList()
{
    QFETCH(QString, layout);
    QFETCH(bool, okHidden);
    QFETCH(bool, upDownDisabled);
    PickerPage p(RightsManager::OPERATOR, layout);
    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    QCOMPARE(popup->isOkHidden(), okHidden);
    // The soft key for OK must follow the list's own OK button, or the operator could confirm in
    // one place and not in the other.
    QCOMPARE(p.f.bar.button(3).disabled, okHidden);
    QCOMPARE(p.f.bar.button(3).action, IButtonBarCallback::eMenuOK);
    QCOMPARE(p.f.bar.button(2).action, IButtonBarCallback::eMenuCancel);
    QCOMPARE(p.f.bar.button(0).action, IButtonBarCallback::eMenuDown);
    QCOMPARE(p.f.bar.button(1).action, IButtonBarCallback::eMenuUp);
    QCOMPARE(p.f.bar.button(0).disabled, upDownDisabled);
    QCOMPARE(p.f.bar.button(1).disabled, upDownDisabled);
    // The list uses the first four keys. The remaining ones, among them the page's own keys 6 and
    // 7, are switched off while it is open.
    for (int button = 4; button < 8; ++button)
        QVERIFY(p.f.bar.button(button).disabled);
    QVERIFY(p.f.bar.isLocked());
}

void TestPopUpItemPicker::barReturnsOnEveryWayOut_data()
{
    QTest::addColumn<Exit>("exit");
    // The choosing ways out take row 1, which the down soft key made current.
    QTest::addColumn<int>("chosen");
    QTest::newRow("OK button") << OkButton << 1;
    QTest::newRow("Cancel button") << CancelButton << 0;
    QTest::newRow("Escape") << EscapeKey << 0;
    QTest::newRow("click beside the list") << ClickBesideList << 0;
    QTest::newRow("Cancel soft key") << CancelSoftKey << 0;
    QTest::newRow("OK soft key") << OkSoftKey << 1;
    QTest::newRow("double click on a row") << DoubleClickRow << 1;
    QTest::newRow("the page closes the list") << PageCloseRequest << 0;
    // With -1 the picker itself is expected to be gone, so the row is not compared. A picker that
    // survived would hold another row and fail.
    QTest::newRow("picker destroyed") << PickerDestroyed << -1;
    QTest::newRow("page destroyed") << PageDestroyed << -1;
    QTest::newRow("page switched") << PageSwitched << -1;
    // The picker lives on with its old row, but a hidden window cannot open a list, so the second
    // opening is skipped for this row.
    QTest::newRow("window hidden") << WindowHidden << 0;
}

void TestPopUpItemPicker::barReturnsOnEveryWayOut()
{
    QFETCH(Exit, exit);
    QFETCH(int, chosen);
    PickerPage p;
    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    // A guarded pointer, so that the check at the end can tell whether the container was really
    // deleted.
    QPointer<ItemPickerPopUpWidgetContainer> container = ItemPickerPopUpWidgetContainer::containerOf(popup);
    QVERIFY(container);
    // The container is a child of the window and not of the page. Deleting the page therefore does
    // not remove it through Qt's ownership, and the closing has to do it.
    QCOMPARE(container->parentWidget(), &p.window);
    QVERIFY(container->isVisible());
    QCOMPARE(p.f.bar.owner(), static_cast<IButtonBarCallback*>(popup));
    QVERIFY(p.f.bar.isLocked());
    QVERIFY(p.f.bar.button(7).disabled);
    ItemPickerPopUpListView* list = popup->itemView();
    QCOMPARE(list->currentIndex().row(), 0);
    // The down soft key moves the list's current row to 1 and leaves the picker at 0. That is how
    // the end of the test tells a choice (1) from a cancelled list (0).
    p.f.bar.press(0);
    p.f.bar.release(0);
    QCOMPARE(list->currentIndex().row(), 1);

    // Taken while the list is alive, because the conversion to the interface may shift the
    // address. Afterwards it is compared but never dereferenced.
    const IButtonBarCallback* lent = popup;
    switch (exit) {
    case OkButton: popup->findChild<QToolButton*>(QStringLiteral("okButton"))->click(); break;
    case CancelButton: popup->findChild<QToolButton*>(QStringLiteral("cancelButton"))->click(); break;
    case EscapeKey: QTest::keyClick(list, Qt::Key_Escape); break;
    // The container reaches beyond the list, and a point near its corner lies on the container
    // itself.
    case ClickBesideList: QTest::mouseClick(container, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); break;
    case CancelSoftKey:
        p.f.bar.press(2);
        p.f.bar.release(2);
        break;
    case OkSoftKey:
        p.f.bar.press(3);
        p.f.bar.release(3);
        break;
    // The viewport receives an item view's mouse events, and visualRect gives coordinates in the
    // viewport, so both belong together.
    case DoubleClickRow:
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualRect(list->model()->index(1, 0)).center());
        break;
    // An invalid index closes the list without a choice.
    case PageCloseRequest: p.f.page->closeItemPickerPopup(QModelIndex()); break;
    case PickerDestroyed: delete p.picker; break;
    case PageDestroyed: p.f.destroyPage(); break;
    case PageSwitched: p.f.page->switchPage(2); break;
    case WindowHidden: p.window.hide(); break;
    }
    // Objects passed to deleteLater wait for the event loop, which does not run here. Without this
    // flush the container could still exist in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!container);
    QVERIFY(!p.f.bar.isLocked());
    QVERIFY(p.f.bar.owner() != lent);
    // The owning view may have gone with its page. Where it is still there, it must have its keys
    // and the usable last key back.
    if (p.owner) {
        QVERIFY(p.ownerHasBar());
        QVERIFY(!p.f.bar.button(7).disabled);
    }
    if (p.picker) {
        // The picker must let go of the deleted list too, not just report itself closed.
        QVERIFY(!p.picker->isOpen());
        QVERIFY(!p.picker->popupWidget());
        QCOMPARE(p.picker->currentIndex(), chosen);
        // The next opening borrows the bar again, with a new list.
        if (p.window.isVisible()) {
            // Proves that the way out left nothing behind that blocks a second opening or keeps
            // the bar from being lent again.
            QVERIFY(p.open());
            QCOMPARE(p.f.bar.owner(), static_cast<IButtonBarCallback*>(p.picker->popupWidget()));
        }
    }
}

void TestPopUpItemPicker::pageWithoutOwnerLendsItsKeys_data()
{
    QTest::addColumn<PickerPlace>("place");
    QTest::newRow("on a view without menu") << PickerPlace::OnViewWithoutMenu;
    QTest::newRow("on the page") << PickerPlace::OnPage;
}

void TestPopUpItemPicker::pageWithoutOwnerLendsItsKeys()
{
    QFETCH(PickerPlace, place);
    PickerPage p(RightsManager::OPERATOR, QStringLiteral("ooo"), place);
    // The starting point for the checks after closing: the bar has no owner, and key 6 is disabled
    // before the list borrows anything.
    QVERIFY(!p.f.bar.owner());
    QVERIFY(p.f.bar.button(6).disabled);
    // Listens from before the opening until the end, so a warning during either the lending or the
    // return fails the test.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    QCOMPARE(p.f.bar.owner(), static_cast<IButtonBarCallback*>(popup));
    QVERIFY(p.f.bar.isLocked());
    QCOMPARE(p.f.bar.button(0).action, IButtonBarCallback::eMenuDown);
    QCOMPARE(p.f.bar.button(3).action, IButtonBarCallback::eMenuOK);
    QVERIFY(!p.f.bar.button(3).disabled);
    QVERIFY(p.f.bar.button(7).disabled);

    // The function keys reach the list through the page: F1 moves down, F4 takes the row.
    p.f.page->pressFunctionKey(Qt::Key_F1, false);
    p.f.page->releaseFunctionKey(Qt::Key_F1, false);
    QCOMPARE(popup->itemView()->currentIndex().row(), 1);
    p.f.page->pressFunctionKey(Qt::Key_F4, false);
    p.f.page->releaseFunctionKey(Qt::Key_F4, false);
    // The list may be deleted here, so the popup pointer must not be used after this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(p.picker->currentIndex(), 1);
    QVERIFY(!p.picker->isOpen());

    // The page's own keys are back: blank view keys, "Next Widget" still disabled, the exit key usable.
    QVERIFY(!p.f.bar.isLocked());
    // A bar without an owner is the correct end state here, since no view had it before.
    QVERIFY(!p.f.bar.owner());
    for (int button = 0; button < 6; ++button) {
        QVERIFY(p.f.bar.button(button).text.isEmpty());
        QVERIFY(p.f.bar.button(button).disabled);
    }
    QVERIFY(p.f.bar.button(6).disabled);
    QVERIFY(!p.f.bar.button(7).disabled);
    QVERIFY(assertions.entries().isEmpty());
}

void TestPopUpItemPicker::newListHookTakesPart_data()
{
    QTest::addColumn<bool>("keepOk");
    QTest::addColumn<bool>("okHidden");
    QTest::newRow("lone row") << false << true;
    QTest::newRow("lone row, OK kept by the hook") << true << false;
}

// The hook runs once the list is made, within the opening that made it: what it sets holds for that
// opening already.
void TestPopUpItemPicker::newListHookTakesPart()
{
    QFETCH(bool, keepOk);
    QFETCH(bool, okHidden);
    PickerPage p(RightsManager::OPERATOR, QStringLiteral("o"));
    // Set while no list exists, which the next check confirms; the hook runs inside open.
    p.picker->keepOkInNewList = keepOk;
    QVERIFY(!p.picker->popupWidget());
    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    // The button and the soft key are both checked, because the hook's setting has to reach each
    // of them in this same opening.
    QCOMPARE(popup->findChild<QToolButton*>(QStringLiteral("okButton"))->isHidden(), okHidden);
    QCOMPARE(p.f.bar.button(3).disabled, okHidden);
}

void TestPopUpItemPicker::emptyListDoesNotOpen()
{
    PickerPage p(RightsManager::OPERATOR, QString());
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // The signal is expected once although no list appears: it announces the attempt, before the
    // rows are looked at.
    QSignalSpy starting(p.picker, &PopUpItemPicker::startingUserInput);
    p.open();
    // Opening without rows is logged as exactly one assertion, and the bar stays with its owner,
    // unlocked.
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(starting.count(), 1);
    QVERIFY(!p.picker->isOpen());
    QVERIFY(!p.f.bar.isLocked());
    QVERIFY(p.ownerHasBar());
    // Counted as popped all the same: Escape ends it and drops the list that was made.
    QPointer<ItemPickerPopUpWidget> made = p.picker->popupWidget();
    QVERIFY(made);
    // Escape goes to the picker, since the list did not come up to receive keys.
    QTest::keyClick(p.picker, Qt::Key_Escape);
    QVERIFY(!p.picker->popupWidget());
    // The picker has already dropped its pointer; the list itself goes with the deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!made);
    QVERIFY(p.ownerHasBar());
}

// A larger picture among the rows' icons is drawn at the picker's icon size: its row is as high as the
// others and its text starts where theirs does.
void TestPopUpItemPicker::iconsInOneColumn()
{
    PickerPage p;
    const QSize small(16, 16);
    p.picker->setIconSize(small);
    for (int row = 0; row < 3; ++row) {
        // Row 1 gets a 24 by 24 picture between two of 16 by 16. Drawn at its own size it would
        // make its row higher than the others.
        QPixmap picture(row == 1 ? QSize(24, 24) : small);
        picture.fill(Qt::darkRed);
        p.picker->setItemIcon(row, QIcon(picture));
    }
    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    ItemPickerPopUpListView* list = popup->itemView();
    QCOMPARE(list->iconSize(), small);
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(),
             list->visualRect(list->model()->index(0, 0)).height());
    // A size set while the list is open reaches it too.
    p.picker->setIconSize(QSize(20, 20));
    // The open list must take over the new size at once, without being closed and opened again.
    QCOMPARE(list->iconSize(), QSize(20, 20));
}

void TestPopUpItemPicker::languageRequest_data()
{
    // Two levels per row separate the moment of opening from the moment of the key press. The rows
    // where they differ show that the level at the key press decides.
    QTest::addColumn<RightsManager::AccessLevel>("levelAtOpening");
    QTest::addColumn<RightsManager::AccessLevel>("levelAtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Ctrl+L, operator") << RightsManager::OPERATOR << RightsManager::OPERATOR
                                      << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+L, operator") << RightsManager::OPERATOR << RightsManager::OPERATOR
                                            << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    // L with a modifier other than Ctrl is not the request, even for an operator who may change
    // the language.
    QTest::newRow("Alt+L, operator") << RightsManager::OPERATOR << RightsManager::OPERATOR << int(Qt::AltModifier)
                                     << false;
    QTest::newRow("Ctrl+L, observer") << RightsManager::OBSERVER << RightsManager::OBSERVER
                                      << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+L, level dropped while open") << RightsManager::OPERATOR << RightsManager::OBSERVER
                                                      << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+L, level raised while open") << RightsManager::OBSERVER << RightsManager::OPERATOR
                                                     << int(Qt::ControlModifier) << true;
}

void TestPopUpItemPicker::languageRequest()
{
    QFETCH(RightsManager::AccessLevel, levelAtOpening);
    QFETCH(RightsManager::AccessLevel, levelAtKey);
    QFETCH(int, modifiers);
    QFETCH(bool, changes);
    PickerPage p(levelAtOpening);
    // Two languages are offered because the check needs a different one to change to.
    p.f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
    // The test compares with the language before the key press instead of a fixed name, so it does
    // not depend on which one is set at the start.
    const QString before = p.f.fake.application()->translationId();
    ItemPickerPopUpWidget* popup = p.open();
    QVERIFY(popup);
    // Set after the opening and before the key, so that the raised and dropped levels take effect
    // while the list is open.
    p.f.fake.setAccessLevel(levelAtKey);
    // The key goes to the list and not to the picker. The modifiers travel through the table as an
    // int and are turned back into flags here.
    QTest::keyClick(popup->itemView(), Qt::Key_L, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(p.f.fake.application()->translationId() != before, changes);
    // The key never moved the list nor closed it.
    QVERIFY(p.picker->isOpen());
    QCOMPARE(popup->itemView()->currentIndex().row(), 0);
}

QTEST_MAIN(TestPopUpItemPicker)
#include "tst_PopUpItemPicker.moc"
