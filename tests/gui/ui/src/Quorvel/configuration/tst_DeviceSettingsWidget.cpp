/*
 * Drives a DeviceSettingsWidget from outside and checks its tool box and its leave timer. One test
 * replays short scripts of adding pages, showing and hiding, then looks at the page count and at
 * whether the tool box is shown. The other sends leave and enter events and fires the timer by
 * hand, counting selectionDone signals. Both share one fake application and one controller, while
 * the panel is built anew for each script.
 */
#include "gui/ui/src/Quorvel/configuration/DeviceSettingsWidget.h"

#include "core/GuiController.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QPointer>
#include <QSignalSpy>
#include <QToolBox>
#include <QtTest>

using tovren::Quorvel::GuiController;
using tovren::Quorvel::configuration::DeviceSettingsWidget;
using tovren::test::FakeApplication;
using tovren::test::TimerProbe;

namespace {

// The steps of a script; toolBoxFollowsThePages carries them out in the order listed in the table
// row.
enum class Act { AddPage, Show, Hide };
using Acts = QVector<Act>;

// Searches the panel's children by object name, so renaming the box breaks the lookup. The result
// is null if nothing matches, which the caller checks.
QToolBox* toolBoxOf(DeviceSettingsWidget& panel)
{
    return panel.findChild<QToolBox*>(QStringLiteral("m_pToolBox"));
}

// sendEvent delivers at once and does not take ownership. The event can therefore live on the
// stack, and its effect can be checked on the next line.
void send(QWidget& target, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&target, &event);
}

} // namespace

// Lets QVariant carry Act, and with it QVector<Act>, which the Acts column needs. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Act)

// The device settings panel: its owner's pages on show, none after a hide, and the repeated report
// while the pointer is outside.
class TestDeviceSettingsWidget : public QObject
{
    Q_OBJECT

private:
    // Declared before the controller, which is built from this object's application; members are
    // constructed in this order and destroyed in reverse.
    FakeApplication m_fake;
    GuiController m_controller{m_fake.application()};

private slots:
    void toolBoxFollowsThePages_data()
    {
        QTest::addColumn<Acts>("acts");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("toolBoxShown");
        QTest::newRow("built: hidden, empty") << Acts{} << 0 << false;
        QTest::newRow("shown without pages: frame only") << Acts{Act::Show} << 0 << false;
        QTest::newRow("a page before the show") << Acts{Act::AddPage, Act::Show} << 1 << true;
        QTest::newRow("two pages") << Acts{Act::AddPage, Act::AddPage, Act::Show} << 2 << true;
        // Hiding takes the pages out but leaves the box's own visibility as it was, hence 0 pages
        // and true. The next row shows the panel again without pages, and only then does the box
        // become hidden.
        QTest::newRow("hiding empties it") << Acts{Act::AddPage, Act::Show, Act::Hide} << 0 << true;
        QTest::newRow("shown again without new pages")
            << Acts{Act::AddPage, Act::Show, Act::Hide, Act::Show} << 0 << false;
        QTest::newRow("pages added again in between")
            << Acts{Act::AddPage, Act::Show, Act::Hide, Act::AddPage, Act::Show} << 1 << true;
        // The box's visibility is settled when the panel is shown. A page added afterwards is
        // counted but does not bring the box back: 1 page, still false.
        QTest::newRow("a page added while shown") << Acts{Act::Show, Act::AddPage} << 1 << false;
    }

    void toolBoxFollowsThePages()
    {
        QFETCH(Acts, acts);
        QFETCH(int, pages);
        QFETCH(bool, toolBoxShown);
        QWidget window;
        window.resize(500, 400);
        window.show();
        // The window is the parent and deletes the panel when it goes out of scope.
        auto* panel = new DeviceSettingsWidget(&window, &m_controller);
        panel->hide();
        QToolBox* box = toolBoxOf(*panel);
        QVERIFY(box);
        // QPointer turns null when its widget is deleted, which lets the final loop detect a page
        // destroyed by the panel.
        QList<QPointer<QWidget>> added;
        for (const Act act : acts) {
            switch (act) {
            case Act::AddPage:
                added.append(new QWidget);
                box->addItem(added.last(), QStringLiteral("Devices"));
                break;
            case Act::Show:
                panel->show();
                break;
            case Act::Hide:
                panel->hide();
                break;
            }
        }
        QCOMPARE(box->count(), pages);
        // isVisibleTo ignores whether the panel itself is on screen, so the answer is meaningful
        // for scripts that end with a hide.
        QCOMPARE(box->isVisibleTo(panel), toolBoxShown);
        // Removed pages are not deleted: the owner puts them in again.
        for (const QPointer<QWidget>& page : added)
            QVERIFY(page);
    }

    void reportsEverySecondWhileThePointerIsOutside()
    {
        DeviceSettingsWidget panel(nullptr, &m_controller);
        QSignalSpy reports(&panel, &DeviceSettingsWidget::selectionDone);
        QCOMPARE(TimerProbe::schedule(panel.leaveTimer()), QStringLiteral("stopped"));
        send(panel, QEvent::Leave);
        QCOMPARE(TimerProbe::schedule(panel.leaveTimer()), QStringLiteral("repeating 1000 ms"));
        QCOMPARE(reports.count(), 0);
        // Firing three times tells a repeating timer from a single shot: the report count has to
        // go 1, 2, 3. Leaving alone gave no report, and entering stops the timer without adding
        // one.
        for (int second = 1; second <= 3; ++second) {
            QVERIFY(TimerProbe::fire(panel.leaveTimer()));
            QCOMPARE(reports.count(), second);
        }
        send(panel, QEvent::Enter);
        QCOMPARE(TimerProbe::schedule(panel.leaveTimer()), QStringLiteral("stopped"));
        QCOMPARE(reports.count(), 3);
    }
};

QUORVEL_TEST_MAIN(TestDeviceSettingsWidget)
#include "tst_DeviceSettingsWidget.moc"
