/*
 * Checks that a DummyFocusLabel consumes mouse events that a plain QLabel would let through to its
 * parent. Each row sends one event to a label lying on a page, and the page's list of received
 * types tells whether Qt passed the event on.
 */
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "tests/support/TestEnvironment.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

using tovren::Quorvel::controls::DummyFocusLabel;

namespace {

// The page beneath a label: it notes every mouse event that reaches it.
class Page : public QWidget
{
public:
    QList<QEvent::Type> received;

protected:
    void mousePressEvent(QMouseEvent* event) override { received.append(event->type()); }
    void mouseReleaseEvent(QMouseEvent* event) override { received.append(event->type()); }
    void mouseMoveEvent(QMouseEvent* event) override { received.append(event->type()); }
};

} // namespace

Q_DECLARE_METATYPE(QEvent::Type)

class TestDummyFocusLabel : public QObject
{
    Q_OBJECT

private slots:
    void mouseStopsAtTheLabel_data();
    void mouseStopsAtTheLabel();
};

void TestDummyFocusLabel::mouseStopsAtTheLabel_data()
{
    QTest::addColumn<bool>("dummy");
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("reachesPage");
    QTest::newRow("press") << true << QEvent::MouseButtonPress << false;
    QTest::newRow("release") << true << QEvent::MouseButtonRelease << false;
    QTest::newRow("move") << true << QEvent::MouseMove << false;
    // A plain label lets the same events through, so the rows above do show the difference.
    QTest::newRow("plain label, press") << false << QEvent::MouseButtonPress << true;
    QTest::newRow("plain label, move") << false << QEvent::MouseMove << true;
}

void TestDummyFocusLabel::mouseStopsAtTheLabel()
{
    QFETCH(bool, dummy);
    QFETCH(QEvent::Type, type);
    QFETCH(bool, reachesPage);
    Page page;
    // The page is the parent and deletes the label when it goes out of scope.
    QLabel* label = dummy ? new DummyFocusLabel(&page) : new QLabel(&page);
    label->setGeometry(10, 10, 96, 13);

    const QPoint at(5, 5);
    // The left button is given as held for moves as well: Qt does not deliver a move without
    // buttons to a widget that has no mouse tracking, so the plain label's move row would never
    // reach the page.
    QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &event);
    QCOMPARE(page.received, reachesPage ? QList<QEvent::Type>{type} : QList<QEvent::Type>{});
}

QUORVEL_TEST_MAIN(TestDummyFocusLabel)
#include "tst_dummyfocuslabel.moc"
