/*
 * Tests a tab bar that can ask an outside owner before a click changes the tab, and a tab widget
 * that uses such a bar and exposes the column widths of its pages as one list. BarHost tries the
 * bar alone, WidgetHost the whole widget with its pages, and TabOwner plays the owner by logging
 * each question and giving a preset answer. Mouse presses are sent straight to the bar, after
 * which the current tab, the owner's log, the focus and the forwarded presses are compared with
 * the expected outcome.
 */
#include "gui/ui/src/Middleware/controls/ItemViewTabBar.h"
#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

using tovren::Quorvel::controls::ItemViewTabBar;
using tovren::Quorvel::controls::ItemViewTabWidget;
using tovren::test::EventTypeCounter;

namespace {

// The owner of a tab widget, asked before a click changes the tab.
class TabOwner : public QObject
{
    Q_OBJECT

public:
    // The answer to give, to be set before the click. The log below gathers one entry for each
    // question, so an empty list means that the owner was not consulted.
    bool seize = false;
    QStringList asked;

public slots:
    // The answer goes back through the reference, so the slot has to run before the emitting code
    // reads it. That holds for a direct call within one thread and not for a queued one.
    void onClickSelectSeized(int current, int next, bool& isSeized)
    {
        asked.append(QStringLiteral("%1->%2").arg(current).arg(next));
        isSeized = seize;
    }
};

// None means that nothing is connected at all, which is different from Passing, an owner who is
// asked and lets the change happen.
enum class Owner { None, Passing, Seizing };

// A tab bar with three tabs, the middle one current, wider than its tabs so a click can miss them.
struct BarHost
{
    BarHost()
    {
        for (const char* text : {"One", "Two", "Three"})
            bar->addTab(QString::fromLatin1(text));
        // Starting in the middle leaves a tab on either side to click, so changes in both
        // directions can be tried.
        bar->setCurrentIndex(1);
        // Keeps the tabs at their own width. If they expanded, they would fill the extra 100
        // pixels added below and no point beside them would be left.
        bar->setExpanding(false);
        bar->resize(bar->sizeHint().width() + 100, bar->sizeHint().height());
        host.resize(bar->width(), bar->height() + 20);
    }

    QWidget host;
    // Declared after the host because its initializer takes the host's address. The host is its
    // parent and deletes it, and the constructor body may use it since member initializers run
    // first.
    ItemViewTabBar* bar = new ItemViewTabBar(&host);
};

// A tab widget whose pages are trees, a plain widget and a frame, beside a line edit that can
// hold the focus instead.
struct WidgetHost
{
    WidgetHost()
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(edit);
        layout->addWidget(tabs);
        // The order fixes the indices the tests rely on: first tree 0, plain widget 1, second tree
        // 2.
        tabs->addTab(firstTree, QStringLiteral("First"));
        tabs->addTab(plain, QStringLiteral("Plain"));
        tabs->addTab(secondTree, QStringLiteral("Second"));
        host.resize(400, 300);
    }

    QWidget host;
    QLineEdit* edit = new QLineEdit(&host);
    ItemViewTabWidget* tabs = new ItemViewTabWidget(&host);
    // The pages are created without a parent. addTab hands them to the tab widget, which deletes
    // them together with the host.
    QTreeView* firstTree = new QTreeView;
    QWidget* plain = new QWidget;
    QTreeView* secondTree = new QTreeView;
};

} // namespace

Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(Qt::MouseButton)

class TestItemViewTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void click_data();
    void click();
    void pressOnFocusedBarFocusesPage_data();
    void pressOnFocusedBarFocusesPage();
    void ownerCanBeDisconnected();
    void selectedTabIsWhiteOthersGrey();
    void readColumnWidths();
    void writeColumnWidths_data();
    void writeColumnWidths();
};

void TestItemViewTabWidget::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("target"); // -1: beside the tabs
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<QStringList>("expectedAsked");
    QTest::addColumn<int>("expectedTabBarClicks");
    QTest::addColumn<bool>("reachesParent");
    const QStringList none;
    // A left press on another tab changes to it and is reported once by tabBarClicked; the parent
    // does not get the press.
    QTest::newRow("other tab, no owner") << Qt::LeftButton << 2 << Owner::None << 2 << none << 1 << false;
    QTest::newRow("other tab, owner lets it") << Qt::LeftButton << 2 << Owner::Passing << 2 << QStringList{"1->2"}
                                              << 1 << false;
    // A seized click leaves tab 1 current and is not reported by tabBarClicked either, yet it is
    // still kept from the parent.
    QTest::newRow("other tab, owner seizes") << Qt::LeftButton << 0 << Owner::Seizing << 1 << QStringList{"1->0"}
                                             << 0 << false;
    // The owner would seize the click but is not asked, because the press would not change the
    // tab. The row after this expects the same for a press that hits no tab.
    QTest::newRow("current tab") << Qt::LeftButton << 1 << Owner::Seizing << 1 << none << 1 << false;
    QTest::newRow("beside the tabs") << Qt::LeftButton << -1 << Owner::Seizing << 1 << none << 1 << false;
    // The bar leaves a right press alone: the tab stays, nobody is asked, and the event travels on
    // to the parent.
    QTest::newRow("right button") << Qt::RightButton << 2 << Owner::Passing << 1 << none << 0 << true;
}

void TestItemViewTabWidget::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, target);
    QFETCH(Owner, owner);
    QFETCH(int, expectedCurrent);
    QFETCH(QStringList, expectedAsked);
    QFETCH(int, expectedTabBarClicks);
    QFETCH(bool, reachesParent);
    BarHost fixture;
    TabOwner tabOwner;
    tabOwner.seize = owner == Owner::Seizing;
    if (owner != Owner::None)
        connect(fixture.bar, &ItemViewTabBar::clickSelectSeized, &tabOwner, &TabOwner::onClickSelectSeized);
    QSignalSpy tabBarClicks(fixture.bar, &QTabBar::tabBarClicked);
    // Qt offers a mouse press that a widget ignores to its parent, so counting presses on the host
    // tells whether the bar accepted the event.
    EventTypeCounter parentPresses(&fixture.host, QEvent::MouseButtonPress);
    fixture.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.host));

    // Target -1 aims ten pixels from the right end, inside the 100 pixels that BarHost adds beyond
    // the tabs.
    const QPoint at = target >= 0 ? fixture.bar->tabRect(target).center()
                                  : QPoint(fixture.bar->width() - 10, fixture.bar->height() / 2);
    // Checks the aim first, so that a change in tab sizes fails here and does not pass for wrong
    // click handling.
    QCOMPARE(fixture.bar->tabAt(at), target);
    // Only a press and no release: the tab is expected to change as soon as the button goes down.
    QTest::mousePress(fixture.bar, button, Qt::NoModifier, at);

    QCOMPARE(fixture.bar->currentIndex(), expectedCurrent);
    QCOMPARE(tabOwner.asked, expectedAsked);
    QCOMPARE(tabBarClicks.count(), expectedTabBarClicks);
    QCOMPARE(parentPresses.count, reachesParent ? 1 : 0);
}

void TestItemViewTabWidget::pressOnFocusedBarFocusesPage_data()
{
    QTest::addColumn<bool>("barFocused");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("pageFocused");
    QTest::newRow("focused bar, current tab") << true << Qt::LeftButton << 0 << true;
    // The right button does not select tab 1, so the page that takes the focus is still the one at
    // index 0.
    QTest::newRow("focused bar, right button") << true << Qt::RightButton << 1 << true;
    QTest::newRow("focus elsewhere") << false << Qt::LeftButton << 0 << false;
}

void TestItemViewTabWidget::pressOnFocusedBarFocusesPage()
{
    QFETCH(bool, barFocused);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, target);
    QFETCH(bool, pageFocused);
    WidgetHost fixture;
    fixture.host.show();
    fixture.host.activateWindow();
    // A widget can hold the keyboard focus only in the active window, so being exposed is not
    // enough here.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.host));
    QWidget* const focusFirst = barFocused ? static_cast<QWidget*>(fixture.tabs->tabBar()) : fixture.edit;
    focusFirst->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), focusFirst);

    // Created after the initial focus has been placed, so it counts only the focus that the press
    // hands to the page.
    EventTypeCounter pageFocusIns(fixture.firstTree, QEvent::FocusIn);
    QTest::mousePress(fixture.tabs->tabBar(), button, Qt::NoModifier,
                      fixture.tabs->tabBar()->tabRect(target).center());

    QCOMPARE(fixture.tabs->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), pageFocused ? static_cast<QWidget*>(fixture.firstTree) : focusFirst);
    // Exactly one focus event is expected, which rules out the page losing the focus and regaining
    // it along the way.
    QCOMPARE(pageFocusIns.count, pageFocused ? 1 : 0);
}

void TestItemViewTabWidget::ownerCanBeDisconnected()
{
    WidgetHost fixture;
    TabOwner owner;
    owner.seize = true;
    // Qt warns when a string-based connection names a slot that does not exist. The expected
    // message must be announced before the call, and the test fails if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such slot"));
    QVERIFY(!fixture.tabs->connectClickSelectSeized(&owner, SLOT(noSuchSlot(int, int, bool&))));
    QVERIFY(fixture.tabs->connectClickSelectSeized(&owner, SLOT(onClickSelectSeized(int, int, bool&))));
    fixture.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.host));
    QTabBar* bar = fixture.tabs->tabBar();

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    // The seizing owner was asked once and the tab stayed at 0.
    QCOMPARE(owner.asked, QStringList{"0->2"});
    QCOMPARE(fixture.tabs->currentIndex(), 0);

    QVERIFY(fixture.tabs->disconnectClickSelectSeized());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    // The log has not grown, so the same click went through without a question and the tab now
    // changes to 2.
    QCOMPARE(owner.asked, QStringList{"0->2"});
    QCOMPARE(fixture.tabs->currentIndex(), 2);
}

void TestItemViewTabWidget::selectedTabIsWhiteOthersGrey()
{
    WidgetHost fixture;
    // Selecting the middle tab puts an unselected one on each side, so both neighbours can be
    // sampled.
    fixture.tabs->setCurrentIndex(1);
    fixture.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.host));
    QTabBar* bar = fixture.tabs->tabBar();
    QImage image(bar->size(), QImage::Format_ARGB32);
    bar->render(&image);

    // Sampled in the left padding, clear of the caption and the rounded corners.
    const auto sample = [&](int index) {
        const QRect tab = bar->tabRect(index);
        return image.pixelColor(tab.left() + 6, tab.center().y());
    };
    QCOMPARE(sample(1), QColor(Qt::white));
    for (int index : {0, 2}) {
        const QColor grey = sample(index);
        // Equal channels make the colour a neutral grey, and the limits 0xD3 and 0xE1 are 211 and
        // 225, so white at 255 cannot pass for an unselected tab.
        QVERIFY2(grey.red() == grey.green() && grey.green() == grey.blue() && grey.red() >= 0xD3
                     && grey.red() <= 0xE1,
                 qPrintable(grey.name()));
    }
}

void TestItemViewTabWidget::readColumnWidths()
{
    WidgetHost fixture;
    fixture.firstTree->setProperty("columnWidths", QStringLiteral("40;60"));
    fixture.plain->setProperty("columnWidths", QStringLiteral("not a tree"));
    // The plain page is left out even though it has the property. The second tree has none and
    // still yields an empty entry, so positions in the list keep matching the trees.
    QCOMPARE(fixture.tabs->treeColumnWidths(), (QStringList{"40;60", ""}));
    QCOMPARE(fixture.tabs->property("treeColumnWidths").toStringList(), (QStringList{"40;60", ""}));

    auto* frame = new QFrame;
    frame->setProperty("columnWidths", QStringLiteral("frame"));
    // A page that is a bare QFrame counts as well; QTreeView itself derives from QFrame. Inserted
    // at index 0, it comes first in the list, which shows that the entries follow the order of the
    // tabs.
    fixture.tabs->insertTab(0, frame, QStringLiteral("Frame"));
    QCOMPARE(fixture.tabs->treeColumnWidths(), (QStringList{"frame", "40;60", ""}));
}

// Entries are handed out in tab order. A list that is too short clears the remaining trees, and
// surplus entries are ignored: "30" in the third row goes nowhere.
void TestItemViewTabWidget::writeColumnWidths_data()
{
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("one entry") << QStringList{"10"} << "10" << "";
    QTest::newRow("one each") << QStringList{"10", "20"} << "10" << "20";
    QTest::newRow("extra entry") << QStringList{"10", "20", "30"} << "10" << "20";
    QTest::newRow("empty list") << QStringList{} << "" << "";
}

void TestItemViewTabWidget::writeColumnWidths()
{
    QFETCH(QStringList, widths);
    QFETCH(QString, first);
    QFETCH(QString, second);
    WidgetHost fixture;
    // Both trees begin with a value no row writes, so a tree that was cleared can be told from one
    // that was skipped.
    fixture.firstTree->setProperty("columnWidths", QStringLiteral("old"));
    fixture.secondTree->setProperty("columnWidths", QStringLiteral("old"));
    fixture.plain->setProperty("columnWidths", QStringLiteral("untouched"));
    QVERIFY(fixture.tabs->setProperty("treeColumnWidths", widths));
    QCOMPARE(fixture.firstTree->property("columnWidths").toString(), first);
    QCOMPARE(fixture.secondTree->property("columnWidths").toString(), second);
    // The plain page lies between the two trees and must neither change nor use up an entry of the
    // list.
    QCOMPARE(fixture.plain->property("columnWidths").toString(), QStringLiteral("untouched"));
}

QUORVEL_TEST_MAIN(TestItemViewTabWidget)
#include "tst_itemviewtabwidget.moc"
