/*
 * Checks under which conditions a mouse click on a child button makes the surrounding view emit
 * clickSelected. The fixture puts a new view on a new page for each test; the test then calls
 * finalizeLoad(), which hooks the children present at that moment and connects the view to the
 * page, sends mouse events and counts the emissions with a spy. The view subclass opens up the
 * hook calls and the receiver count and has a switch for canMenuSelect(), so that one condition
 * can be changed at a time. The conditions are the mouse button, modifiers, other held buttons,
 * the origin of the event, the load mode and the kind of parent.
 */
#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "tests/support/TestEnvironment.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ClickMenuSelectableBaseWidget;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::OXMAWidget;

namespace {

// A settings-like view with a button child that a click lands on.
class SettingsView : public ClickMenuSelectableBaseWidget
{
    Q_OBJECT

public:
    explicit SettingsView(QWidget* parent)
        : ClickMenuSelectableBaseWidget(nullptr, parent)
    {
        resize(200, 100);
        auto* layout = new QVBoxLayout(this);
        m_pButton = new QPushButton(QStringLiteral("child"), this);
        layout->addWidget(m_pButton);
    }

    int getTovrenViewType() const override { return 3; }
    int getTovrenViewProtocol() const override { return 0x10; }
    void setTovrenCommunication(quint64) override {}
    bool canMenuSelect() const override { return selectable; }

    QPushButton* button() const { return m_pButton; }
    // receivers() is protected in QObject, hence this wrapper. It looks the signal up by its text,
    // so the signature must match the declaration; one that does not match counts 0.
    int clickReceivers() const { return receivers(SIGNAL(clickSelected(BaseWidget*))); }
    using ClickMenuSelectableBaseWidget::hookMousePressEventWithChild;
    using ClickMenuSelectableBaseWidget::unhookMousePressEventWithChild;

    // canMenuSelect() reads this on each call, so a test can change the answer after loading.
    bool selectable = true;

protected:
    // The qualified call goes straight to BaseWidget's handler for presses that reach the view
    // itself.
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    QPushButton* m_pButton = nullptr;
};

} // namespace

class TestClickMenuSelectableBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each data row too.
    void init();
    void cleanup();

    void leftClickOnChildSelects();
    void clicksThatDoNotSelect_data();
    void clicksThatDoNotSelect();
    void leftPressWhileRightHeld();
    void syntheticPressDoesNotSelect();
    void notWhileCanMenuSelectIsFalse();
    void previewHooksNothing();
    void laterChildNeedsHook();
    void notOnAPage();

private:
    int pageConnections() const;

    // The page owns the view as its child, so deleting the page is enough for both.
    OXMAWidget* m_pPage = nullptr;
    SettingsView* m_pView = nullptr;
    std::unique_ptr<QSignalSpy> m_pSelections;
};

// The view is created before the page is shown, so it becomes visible together with it. The spy is
// connected before finalizeLoad() runs and counts as one receiver from then on.
void TestClickMenuSelectableBaseWidget::init()
{
    m_pPage = new OXMAWidget;
    m_pPage->resize(400, 300);
    m_pView = new SettingsView(m_pPage);
    m_pSelections = std::make_unique<QSignalSpy>(m_pView, &ClickMenuSelectableBaseWidget::clickSelected);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage));
}

void TestClickMenuSelectableBaseWidget::cleanup()
{
    // The spy goes before the view it watches.
    m_pSelections.reset();
    delete m_pPage;
    m_pPage = nullptr;
    m_pView = nullptr;
}

// After a normal load there are two receivers, the spy and the page, which gives 1; after a
// preview the spy is alone, which gives 0.
int TestClickMenuSelectableBaseWidget::pageConnections() const
{
    // Besides the test's own spy.
    return m_pView->clickReceivers() - 1;
}

void TestClickMenuSelectableBaseWidget::leftClickOnChildSelects()
{
    QVERIFY(m_pView->getTovrenMenuAvailable());
    m_pView->finalizeLoad(BaseWidget::FINALIZE_DROPPED);
    QSignalSpy clicked(m_pView->button(), &QPushButton::clicked);

    QCOMPARE(pageConnections(), 1);
    QTest::mouseClick(m_pView->button(), Qt::LeftButton);
    // A click is a press and a release, and the pair must select once.
    QCOMPARE(m_pSelections->count(), 1);
    // The signal carries the view, although the button was the widget clicked.
    QCOMPARE(m_pSelections->at(0).at(0).value<BaseWidget*>(), m_pView);
    QCOMPARE(clicked.count(), 1); // the child still gets its click
}

void TestClickMenuSelectableBaseWidget::clicksThatDoNotSelect_data()
{
    // Button and modifiers travel as int, so the Qt flag types need no registration as metatypes.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    QTest::newRow("control") << int(Qt::LeftButton) << int(Qt::ControlModifier);
    QTest::newRow("alt") << int(Qt::LeftButton) << int(Qt::AltModifier);
}

void TestClickMenuSelectableBaseWidget::clicksThatDoNotSelect()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    m_pView->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    QTest::mouseClick(m_pView->button(), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_pSelections->count(), 0);
}

void TestClickMenuSelectableBaseWidget::leftPressWhileRightHeld()
{
    m_pView->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    // Through the window, as the window system delivers presses, so that the held buttons add up.
    QWindow* window = m_pPage->windowHandle();
    QVERIFY(window);
    // Events sent to a window use its coordinates, so the button's centre is mapped to the page,
    // which is the top-level widget.
    const QPoint at = m_pView->button()->mapTo(m_pPage, m_pView->button()->rect().center());
    // The right press opens the view's context menu, which the operator leaves at once.
    tovren::Quorvel::menu::MenuRunner::setRun([](QMenu*, const QPoint&) { return nullptr; });
    // The right button stays down during the left press and release, so the left press arrives
    // with both buttons held.
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(m_pSelections->count(), 0);

    // The same point now selects once, which shows that the 0 above came from the held button and
    // not from a missed target.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    // setRun() is static, so its function would outlast this test; the empty one takes the lambda
    // out again.
    tovren::Quorvel::menu::MenuRunner::setRun({});
    QCOMPARE(m_pSelections->count(), 1);
}

void TestClickMenuSelectableBaseWidget::syntheticPressDoesNotSelect()
{
    m_pView->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // An event passed to sendEvent() is not marked spontaneous, whereas QTest's clicks are marked
    // as if the window system had sent them. Otherwise this is a plain left press.
    QCoreApplication::sendEvent(m_pView->button(), &press);
    QCOMPARE(m_pSelections->count(), 0);
}

void TestClickMenuSelectableBaseWidget::notWhileCanMenuSelectIsFalse()
{
    m_pView->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    // Cleared after loading, so the view has to ask at the time of the click.
    m_pView->selectable = false;
    QTest::mouseClick(m_pView->button(), Qt::LeftButton);
    QCOMPARE(m_pSelections->count(), 0);
}

void TestClickMenuSelectableBaseWidget::previewHooksNothing()
{
    m_pView->finalizeLoad(BaseWidget::FINALIZE_PREVIEW);
    QCOMPARE(pageConnections(), 0);
    QTest::mouseClick(m_pView->button(), Qt::LeftButton);
    QCOMPARE(m_pSelections->count(), 0);
}

void TestClickMenuSelectableBaseWidget::laterChildNeedsHook()
{
    m_pView->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    auto* later = new QPushButton(QStringLiteral("later"), m_pView);
    // The button is not in the view's layout and needs its own geometry. A child added to a
    // visible parent also stays hidden until show().
    later->setGeometry(0, 0, 80, 30);
    later->show();
    QTest::mouseClick(later, Qt::LeftButton);
    QCOMPARE(m_pSelections->count(), 0);

    m_pView->hookMousePressEventWithChild(later);
    // A null child must be accepted and leave the hook just set intact.
    m_pView->hookMousePressEventWithChild(nullptr);
    QTest::mouseClick(later, Qt::LeftButton);
    QCOMPARE(m_pSelections->count(), 1);

    m_pView->unhookMousePressEventWithChild(later);
    QTest::mouseClick(later, Qt::LeftButton);
    QCOMPARE(m_pSelections->count(), 1);
}

void TestClickMenuSelectableBaseWidget::notOnAPage()
{
    // plain is declared before view and so destroyed after it. The other way round it would delete
    // its child, an object on the stack.
    QWidget plain;
    SettingsView view(&plain);
    plain.show();
    QSignalSpy clickSelected(&view, &ClickMenuSelectableBaseWidget::clickSelected);
    view.finalizeLoad(BaseWidget::FINALIZE_LOADED);
    QCOMPARE(view.clickReceivers(), 1); // only the spy
    QTest::mouseClick(view.button(), Qt::LeftButton);
    QCOMPARE(clickSelected.count(), 0);
}

QUORVEL_TEST_MAIN(TestClickMenuSelectableBaseWidget)
#include "tst_clickmenuselectablebasewidget.moc"
