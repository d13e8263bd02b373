/*
 * Sends key, mouse and focus events to the line edit and compares what it signals or passes on, in
 * order, with a written log. The signal tests build a bare edit with an owner and record from
 * lambdas. The Tab and focus tests need a real active window, so they build a Host and install an
 * EventLog as event filter on the owner and, where there is one, the enclosing view. The log is
 * installed after the window is active, so setup does not show up in it.
 */
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using tovren::Quorvel::general::UserActionNotifyLineEdit;

namespace {

// Writes what reaches the watched objects into one shared log: the key presses (taken, so that
// an owner does not move the focus on) and the focus-outs that were sent on rather than delivered.
class EventLog : public QObject
{
public:
    // An object has one watched type: a second watch call for it would replace the first in the
    // hash.
    void watchKeys(QObject* object) { watch(object, QEvent::KeyPress); }
    void watchFocusOuts(QObject* object) { watch(object, QEvent::FocusOut); }

    QStringList entries;

protected:
    // Qt calls this before the watched object sees the event. Returning true ends the delivery
    // there, false lets it go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != m_types.value(watched, QEvent::None))
            return false;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The simulated keyboard presses Shift on its own first; that is no Tab.
            if (key->key() == Qt::Key_Shift)
                return false;
            // Key and modifiers are written in hex, so Qt::Key_Tab reads 1000001. "sent" marks an
            // event that did not come from the window system.
            entries << QStringLiteral("%1 %2 key %3 mods %4 text '%5' repeat %6 count %7")
                           .arg(watched->objectName())
                           .arg(key->spontaneous() ? "real" : "sent")
                           .arg(key->key(), 0, 16)
                           .arg(int(key->modifiers()), 0, 16)
                           .arg(key->text())
                           .arg(key->isAutoRepeat())
                           .arg(key->count());
            return true;
        }
        // QCoreApplication::sendEvent() clears the spontaneous flag, so a focus-out handed over by
        // code is logged. Neither owner nor view holds the focus before the step under test, so an
        // entry cannot be a loss of their own.
        if (!event->spontaneous())
            entries << watched->objectName();
        return false;
    }

private:
    void watch(QObject* object, QEvent::Type type)
    {
        m_types.insert(object, type);
        object->installEventFilter(this);
    }

    QHash<QObject*, QEvent::Type> m_types;
};

// A window with an owner that holds the line edit and a second field; the owner lies in the
// viewport of an item view or straight in the window. A field outside both takes the focus away.
struct Host
{
    explicit Host(bool inView)
    {
        window.setObjectName("window");
        auto* layout = new QVBoxLayout(&window);
        QWidget* ownerParent = &window;
        if (inView) {
            view = new QListView(&window);
            view->setObjectName("view");
            layout->addWidget(view);
            ownerParent = view->viewport();
        }
        // The parent chain up to the view is complete before the edit is constructed, so its
        // constructor can already look for a view.
        owner = new QWidget(ownerParent);
        owner->setObjectName("owner");
        owner->setFocusPolicy(Qt::StrongFocus);
        auto* ownerLayout = new QVBoxLayout(owner);
        edit = new UserActionNotifyLineEdit(owner, owner);
        edit->setObjectName("edit");
        ownerLayout->addWidget(edit);
        inner = new QLineEdit(owner);
        inner->setObjectName("inner");
        ownerLayout->addWidget(inner);
        // Inside a view the owner stays a plain child of the viewport and gets no place in the
        // window's layout.
        if (!inView)
            layout->addWidget(owner);
        outside = new QLineEdit(&window);
        outside->setObjectName("outside");
        layout->addWidget(outside);
    }

    // In an inactive window setFocus() is just remembered and QApplication::focusWidget() does not
    // change. The callers therefore verify this result before they move the focus; false means
    // that the window did not become active in the waiting time.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Owns the widgets made with new through their parents, so nothing is deleted by hand.
    QWidget window;
    // Stays null when the host is built without a view.
    QListView* view = nullptr;
    QWidget* owner = nullptr;
    UserActionNotifyLineEdit* edit = nullptr;
    QLineEdit* inner = nullptr;
    QLineEdit* outside = nullptr;
};

// The order must match the targets array in focusOutIsSentOn(), which is indexed by the value:
// View is 2 and picks targets[2], the view.
enum class Destination { Inner, Owner, View, Outside };

} // namespace

// Lets the type travel in a QVariant, which is how the test table stores its cells for QFETCH.
Q_DECLARE_METATYPE(Destination)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestUserActionNotifyLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void keysAndUserActions_data();
    void keysAndUserActions();
    void mousePressIsOneUserAction();
    void tabGoesToTheOwnerOnce_data();
    void tabGoesToTheOwnerOnce();
    void noTabActionsWithoutAnotherOwner();
    void focusOutIsSentOn_data();
    void focusOutIsSentOn();
    void takesTheViewsFontInNormalWeight();
};

// The expected list is the whole sequence. An offer that is taken leaves its own entry and nothing
// else; one that is left goes on as typing, with the text change between start and end.
void TestUserActionNotifyLineEdit::keysAndUserActions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("take");
    QTest::addColumn<QStringList>("expected");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QStringList typedPlus{"plus", "start", "text +", "end"};
    QTest::newRow("keypad +, taken") << int(Qt::Key_Plus) << keypad << "+" << true << QStringList{"plus"};
    QTest::newRow("keypad -, taken") << int(Qt::Key_Minus) << keypad << "-" << true << QStringList{"minus"};
    QTest::newRow("keypad +, left") << int(Qt::Key_Plus) << keypad << "+" << false << typedPlus;
    QTest::newRow("keypad -, left") << int(Qt::Key_Minus) << keypad << "-" << false
                                    << QStringList{"minus", "start", "text -", "end"};
    // Only the keypad modifier alone makes the key an offer to step.
    QTest::newRow("shift keypad +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier)
                                    << "+" << true << QStringList{"start", "text +", "end"};
    // take is true here as well, but no offer is made, so nobody can take the key and the
    // character is typed.
    QTest::newRow("main +") << int(Qt::Key_Plus) << none << "+" << true << QStringList{"start", "text +", "end"};
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << true << QStringList{"start", "text a", "end"};
    // The edit is empty and the cursor has nowhere to go, yet the key still counts as a user
    // action.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << QString() << true << QStringList{"start", "end"};
}

void TestUserActionNotifyLineEdit::keysAndUserActions()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, take);
    QFETCH(QStringList, expected);
    QWidget owner;
    UserActionNotifyLineEdit edit(&owner, &owner);
    QStringList log;
    // Builds the slot for one offer signal. The answer travels back through the bool reference,
    // which works because the slot runs directly inside the emit. The name is captured by value,
    // since the returned lambda outlives the call that made it.
    const auto offer = [&](const char* name) {
        return [&log, take, name](bool& handled) {
            log << name;
            handled = take;
        };
    };
    connect(&edit, &UserActionNotifyLineEdit::numpadPlus, offer("plus"));
    connect(&edit, &UserActionNotifyLineEdit::numpadMinus, offer("minus"));
    connect(&edit, &UserActionNotifyLineEdit::userInteracting, [&] { log << "start"; });
    connect(&edit, &UserActionNotifyLineEdit::userInteracted, [&] { log << "end"; });
    connect(&edit, &QLineEdit::textChanged, [&](const QString& text) { log << "text " + text; });

    // One key press as the keyboard sends it, without the simulated presses of the modifiers.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // Delivery is synchronous and needs neither focus nor a visible window, so the log is complete
    // when the call returns.
    QApplication::sendEvent(&edit, &press);
    QCOMPARE(log.join(" | "), expected.join(" | "));
}

void TestUserActionNotifyLineEdit::mousePressIsOneUserAction()
{
    QWidget owner;
    UserActionNotifyLineEdit edit(&owner, &owner);
    edit.setText("abc");
    // The cursor starts behind "abc", so the click at x = 1, ahead of the first letter, has to
    // move it from 3 to 0. The signals are connected afterwards to keep this setup out of the log.
    edit.setCursorPosition(3);
    QStringList log;
    connect(&edit, &UserActionNotifyLineEdit::userInteracting, [&] { log << "start"; });
    connect(&edit, &UserActionNotifyLineEdit::userInteracted, [&] { log << "end"; });
    connect(&edit, &QLineEdit::cursorPositionChanged, [&](int, int to) { log << QString("cursor %1").arg(to); });
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit.height() / 2));
    QCOMPARE(log, (QStringList{"start", "cursor 0", "end"}));
}

void TestUserActionNotifyLineEdit::tabGoesToTheOwnerOnce_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expected");
    // The owner's event carries no modifiers, also for Backtab, where the test holds Shift.
    const QString tab = "owner sent key 1000001 mods 0 text '' repeat 0 count 1";
    const QString backTab = "owner sent key 1000002 mods 0 text '' repeat 0 count 1";
    QTest::newRow("tab twice") << QList<int>{Qt::Key_Tab, Qt::Key_Tab} << QStringList{tab};
    QTest::newRow("shift+tab twice") << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab} << QStringList{backTab};
    // Tab and Backtab are counted apart: the third key is a second Tab and adds no entry.
    QTest::newRow("each once") << QList<int>{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab} << QStringList{tab, backTab};
}

void TestUserActionNotifyLineEdit::tabGoesToTheOwnerOnce()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expected);
    Host host(false);
    QVERIFY(host.showActive());
    EventLog log;
    log.watchKeys(host.owner);
    for (int key : keys) {
        // The previous key may have moved the focus on, so each round puts it back first.
        host.edit->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), host.edit);
        // A keyboard sends Shift+Tab as Backtab with Shift held.
        QTest::keyClick(host.edit, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(log.entries.join(" | "), expected.join(" | "));
}

void TestUserActionNotifyLineEdit::noTabActionsWithoutAnotherOwner()
{
    UserActionNotifyLineEdit orphan(nullptr);
    QVERIFY(orphan.actions().isEmpty());
    // Passes its own address as the owner, which is not null but is no other widget either.
    struct OwnsItself : UserActionNotifyLineEdit
    {
        OwnsItself() : UserActionNotifyLineEdit(this) {}
    } ownsItself;
    QVERIFY(ownsItself.actions().isEmpty());
    QWidget parent;
    // The same construction with another owner does make them, so the checks above can fail.
    QCOMPARE(UserActionNotifyLineEdit(&parent, &parent).actions().size(), 2);
}

// The owner is told when the focus leaves it and its children, the view when the focus leaves the
// view too. Going to the view gives "owner" alone, going outside gives "owner" and then "view".
void TestUserActionNotifyLineEdit::focusOutIsSentOn_data()
{
    QTest::addColumn<bool>("inView");
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("to a field inside the owner") << true << Destination::Inner << QStringList{};
    QTest::newRow("to the owner") << true << Destination::Owner << QStringList{};
    QTest::newRow("to the enclosing view") << true << Destination::View << QStringList{"owner"};
    QTest::newRow("out of the view") << true << Destination::Outside << QStringList{"owner", "view"};
    QTest::newRow("no view, inside the owner") << false << Destination::Inner << QStringList{};
    QTest::newRow("no view, outside") << false << Destination::Outside << QStringList{"owner"};
}

void TestUserActionNotifyLineEdit::focusOutIsSentOn()
{
    QFETCH(bool, inView);
    QFETCH(Destination, destination);
    QFETCH(QStringList, expected);
    Host host(inView);
    QVERIFY(host.showActive());
    host.edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), host.edit);
    EventLog log;
    log.watchFocusOuts(host.owner);
    if (host.view)
        log.watchFocusOuts(host.view);

    // Without a view targets[2] is null; the row that asks for View has one.
    QWidget* const targets[] = {host.inner, host.owner, host.view, host.outside};
    QWidget* const target = targets[int(destination)];
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(log.entries.join(" | "), expected.join(" | "));
}

void TestUserActionNotifyLineEdit::takesTheViewsFontInNormalWeight()
{
    QListView view;
    QFont font = view.font();
    // Size and weight both differ from the default font, so the checks can tell what the edit took
    // over from the view and what it set back.
    font.setPointSize(font.pointSize() + 5);
    font.setBold(true);
    view.setFont(font);
    auto* owner = new QWidget(view.viewport());
    auto* edit = new UserActionNotifyLineEdit(owner, owner);
    QCOMPARE(edit->font().pointSize(), font.pointSize());
    QCOMPARE(edit->font().weight(), int(QFont::Normal));

    QWidget plain;
    plain.setFont(font);
    auto* plainOwner = new QWidget(&plain);
    auto* plainEdit = new UserActionNotifyLineEdit(plainOwner, plainOwner);
    QCOMPARE(plainEdit->font().weight(), int(QFont::Bold)); // inherited; no view to take it from
}

QUORVEL_TEST_MAIN(TestUserActionNotifyLineEdit)
#include "tst_UserActionNotifyLineEdit.moc"
