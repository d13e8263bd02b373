// Cost of the function-key buttons: how fast the application dispatches events while 24 buttons are
// bound to function keys, against none, and how long the twelve soft keys of a bar take to paint.
#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QtTest>

#include <memory>
#include <vector>

using namespace tovren::Quorvel;

namespace {

// Both arrangements count up from F1 by this number, so 24 covers F1 to F24, within the run of
// consecutive key codes that Qt defines.
constexpr int boundButtons = 24;

// Sends a mix of the events a busy page sees: non-key events and keys that no button is bound to.
void dispatchEvents(QWidget* target, int count)
{
    // Both events live on the stack and are sent again and again: sendEvent delivers synchronously
    // and does not take ownership, so nothing is allocated inside the measured loop.
    QEvent plain(QEvent::User);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    for (int i = 0; i < count; ++i) {
        QCoreApplication::sendEvent(target, &plain);
        // True for i = 0, 8, 16 and so on, so a count of 1000 sends 1000 plain events and 125 key
        // presses.
        if (i % 8 == 0)
            QCoreApplication::sendEvent(target, &key);
    }
}

double eventsPerSecond(QWidget* target)
{
    constexpr int rounds = 200000;
    dispatchEvents(target, rounds / 10); // warm-up
    QElapsedTimer clock;
    clock.start();
    dispatchEvents(target, rounds);
    // At least 1 ns, so that the division below cannot be by zero.
    const qint64 ns = std::max<qint64>(1, clock.nsecsElapsed());
    // Must match the mix in dispatchEvents: 200000 plain events plus 25000 key presses make
    // 225000. The sum is exact only while rounds is a multiple of 8.
    return (rounds + rounds / 8) * 1e9 / double(ns);
}

// The former arrangement, for comparison: one application filter per bound button, each looking at
// every event that passes.
class PerButtonFilter : public QObject
{
public:
    // Needs an existing application object. The filter stays active until this object is
    // destroyed, when QObject drops it from the application.
    explicit PerButtonFilter(int key) : m_key(key) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is checked first because the cast below is valid only for key events.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        // Returning true would swallow the event and end the chain. The Key_A sent here matches no
        // function key, so it passes through every filter.
        return static_cast<QKeyEvent*>(event)->key() == m_key;
    }

private:
    const int m_key;
};

// The caller owns the buttons and must keep the vector alive while it measures. Keys are numbered
// from 1, and a count of 0 gives an empty vector, the baseline row.
std::vector<std::unique_ptr<controls::FunctionKeyPushButton>> makeBoundButtons(int count)
{
    std::vector<std::unique_ptr<controls::FunctionKeyPushButton>> buttons;
    for (int i = 0; i < count; ++i) {
        buttons.push_back(std::make_unique<controls::FunctionKeyPushButton>());
        buttons.back()->setFunctionKey(i + 1);
    }
    return buttons;
}

} // namespace

// Qt Test runs each private slot, once per row where a slot of the same name ending in _data
// supplies rows. dispatchRatio has none: it runs once and only logs its figures, with no limit to
// pass or fail.
class BenchFunctionKeys : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void dispatchRatio();
    void paintMenuBar_data();
    void paintMenuBar();
};

void BenchFunctionKeys::dispatch_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("no bound buttons") << 0;
    QTest::newRow("24 bound buttons") << boundButtons;
}

void BenchFunctionKeys::dispatch()
{
    QFETCH(int, buttons);
    QWidget target;
    const auto bound = makeBoundButtons(buttons);
    QBENCHMARK {
        dispatchEvents(&target, 1000);
    }
}

void BenchFunctionKeys::dispatchRatio()
{
    QWidget target;
    const double without = eventsPerSecond(&target);
    double with = 0.0;
    {
        // The inner scope destroys the buttons before the per-button filters are installed, so the
        // two arrangements are never measured together.
        const auto bound = makeBoundButtons(boundButtons);
        with = eventsPerSecond(&target);
    }
    double perButton = 0.0;
    {
        std::vector<std::unique_ptr<PerButtonFilter>> filters;
        for (int i = 0; i < boundButtons; ++i)
            filters.push_back(std::make_unique<PerButtonFilter>(Qt::Key_F1 + i));
        perButton = eventsPerSecond(&target);
    }
    // A ratio of 1 means no slowdown against the baseline; 0.5 would mean half as many events per
    // second.
    qInfo("events per second: %.0f without bound buttons, %.0f with %d bound (ratio %.3f); "
          "%.0f with one filter per button (ratio %.3f)",
          without, with, boundButtons, with / without, perButton, perButton / without);
}

void BenchFunctionKeys::paintMenuBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newText"); // every paint after a change of text chooses its layout anew
    const QString shortTexts = QStringLiteral("OK|OK");
    const QString fallback = QStringLiteral("Start automatic\\!balancing\\!cycle|Start");
    const QString hyphenation = QStringLiteral("Neutral\\-position\\!Balancing\\+head|Neutral");
    QTest::newRow("short texts that fit, repaint") << shortTexts << false;
    QTest::newRow("short texts that fit, new text") << shortTexts << true;
    QTest::newRow("long texts, short fallback, repaint") << fallback << false;
    QTest::newRow("long texts, short fallback, new text") << fallback << true;
    QTest::newRow("long texts, hyphenation, repaint") << hyphenation << false;
    QTest::newRow("long texts, hyphenation, new text") << hyphenation << true;
}

void BenchFunctionKeys::paintMenuBar()
{
    QFETCH(QString, text);
    QFETCH(bool, newText);
    menu::MenuBar bar;
    bar.init(menu::IButtonBar::MENU_BUTTONS_12);
    for (int i = 0; i < menu::MenuBar::buttonCount; ++i)
        bar.setButtonText(i, menu::CMenuActions::eMenuOK, text, 0);
    bar.resize(772, 57);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Created once outside the measured block and painted over on each pass, so its allocation is
    // not timed.
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        if (newText) {
            // Inside the measured block, so the new-text rows include the cost of setting the
            // texts as well as the painting.
            for (int i = 0; i < menu::MenuBar::buttonCount; ++i)
                bar.setButtonText(i, text);
        }
        QPainter painter(&image);
        bar.render(&painter);
    }
}

QUORVEL_TEST_MAIN(BenchFunctionKeys)
#include "bench_functionkeys.moc"
