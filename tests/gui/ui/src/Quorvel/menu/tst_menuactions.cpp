/*
 * Pins the numbers and key names of the menu actions, the answers an owner gives when it overrides
 * only the required methods, and the way RecordingButtonBar passes keys to that owner. Bar and
 * owner are linked in both directions: setInterface lets the bar report keys, setButtonBarMenu
 * lets the owner label the buttons. The last test checks which setters a locked bar drops.
 */
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBar;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::RecordingButtonBar;

namespace {

// An owner that keeps every default but the three it must give, and writes down what it hears.
class MinimalOwner : public IButtonBarCallback
{
public:
    void setButtonBarMenu(IButtonBar* bar) override
    {
        // The pointer is stored even when null, so that buttonBar() follows the latest call; only
        // the labelling needs a real bar.
        m_pButtonBar = bar;
        if (bar)
            bar->setButtonText(0, eMenuOK, QStringLiteral("OK"), 0);
    }
    // The action is written as its number, so button 0 with eMenuOK reads "pressed 0 2".
    void onButtonMenuPressed(int button, MenuAction action) override { heard << QStringLiteral("pressed %1 %2").arg(button).arg(action); }
    void onButtonMenuReleased(int button, MenuAction action) override { heard << QStringLiteral("released %1 %2").arg(button).arg(action); }

    QStringList heard;
};

} // namespace

class TestMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void keyNames_data();
    void keyNames();
    void interfaceDefaults();
    void ownerReceivesPressesAndReleases();
    void lockedBarIgnoresSetters();
};

void TestMenuActions::keyNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::newRow("blank key") << 0 << "eNoAction";
    QTest::newRow("up") << 6 << "eMenuUp";
    QTest::newRow("first head") << 14 << "eMenuBalancing_QWL1";
    QTest::newRow("abort neutral") << 20 << "eMenuBalancing_AbortNeutralPosition";
    QTest::newRow("scroll right") << 26 << "eMenuScrollRight";
    QTest::newRow("last cycle") << 30 << "eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle";
    QTest::newRow("enter rebalancing") << 39 << "eMenuPreBalancing_Enter_Rebalancing";
    QTest::newRow("count") << 40 << "eMenuActionCount";
    // The enumerators run from 0 to 40, the count included; 41 and -1 probe the values just
    // outside on either side.
    QTest::newRow("past the count") << 41 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestMenuActions::keyNames()
{
    QFETCH(int, value);
    QFETCH(QString, key);
    QCOMPARE(CMenuActions::menuActionKey(static_cast<CMenuActions::MenuAction>(value)), key);
    // The count equals the number of keys before it.
    QCOMPARE(QMetaEnum::fromType<CMenuActions::MenuAction>().keyCount() - 1, int(CMenuActions::eMenuActionCount));
}

void TestMenuActions::interfaceDefaults()
{
    RecordingButtonBar bar;
    IButtonBar& asInterface = bar;
    QVERIFY(!asInterface.getButtonBarWidget());
    QVERIFY(asInterface.isInWidgetMode());

    MinimalOwner owner;
    QVERIFY(!owner.buttonBar());
    QVERIFY(owner.nextButtonBarCallbackAboutToInstall());
    // MinimalOwner does not override this one, so the empty list shows that the default does not
    // pass the call on to the pressed or released handler.
    owner.onPressButtonMenuReleased(0, CMenuActions::eMenuOK);
    QVERIFY(owner.heard.isEmpty());
}

void TestMenuActions::ownerReceivesPressesAndReleases()
{
    RecordingButtonBar bar;
    bar.init(IButtonBar::MENU_BUTTONS_8);
    MinimalOwner owner;
    bar.setInterface(&owner);
    owner.setButtonBarMenu(&bar);
    QCOMPARE(owner.buttonBar(), static_cast<IButtonBar*>(&bar));
    QCOMPARE(bar.buttonMenuAction(0), CMenuActions::eMenuOK);
    QCOMPARE(bar.button(0).text, QStringLiteral("OK"));

    QAction pressed;
    QSignalSpy triggered(&pressed, &QAction::triggered);
    bar.setButtonActionPressed(1, &pressed);
    bar.pressFunctionKey(Qt::Key_F1, false);
    bar.releaseFunctionKey(Qt::Key_F1, false);
    bar.pressFunctionKey(Qt::Key_F2, false);
    bar.releaseFunctionKey(Qt::Key_F2, false);
    // Auto-repeats and keys past the visible buttons are not pressed.
    bar.pressFunctionKey(Qt::Key_F1, true);
    // F1 is button 0, so F9 would be button 8, while this bar shows buttons 0 to 7.
    bar.pressFunctionKey(Qt::Key_F9, false);
    QCOMPARE(triggered.count(), 1);
    // Button 1 was given a QAction but no menu action, so its key is reported with 0, eNoAction.
    // The owner hears that key in addition to the one trigger of the QAction.
    QCOMPARE(owner.heard, (QStringList{"pressed 0 2", "released 0 2", "pressed 1 0", "released 1 0"}));

    // After clearButtons the bar has no owner.
    bar.clearButtons();
    QVERIFY(!bar.owner());
    QVERIFY(bar.isButtonCleared(0));
    owner.heard.clear();
    bar.press(0);
    bar.release(0);
    QVERIFY(owner.heard.isEmpty());
}

void TestMenuActions::lockedBarIgnoresSetters()
{
    RecordingButtonBar bar;
    // lockChange returns the state before the call: false here, true when the lock is taken off
    // below.
    QVERIFY(!bar.lockChange(true));
    bar.setButtonText(2, CMenuActions::eMenuUp, QStringLiteral("Up"), 1);
    bar.setButtonText(12, CMenuActions::eMenuUp, QStringLiteral("Up"), 1);
    // The lock covers content, not the button type, so this call takes effect while both texts are
    // dropped.
    bar.setButtonType(2, IButtonBar::MENU_BUTTON_REPEAT);
    QVERIFY(bar.lockChange(false));

    QVERIFY(bar.isButtonCleared(2));
    QVERIFY(!bar.isButtonDisabled(2));
    QCOMPARE(bar.getButtonType(2), IButtonBar::MENU_BUTTON_REPEAT);
    // Ignored calls are recorded too and flagged as such, so both texts appear here, the one for
    // button 12 included.
    const QList<RecordingButtonBar::Call> texts = bar.callsOf(QStringLiteral("setButtonText"));
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(0).ignored && texts.at(1).ignored);
    QCOMPARE(texts.at(0).arguments, QStringLiteral("eMenuUp, \"Up\", 1"));
}

QUORVEL_TEST_MAIN(TestMenuActions)
#include "tst_menuactions.moc"
