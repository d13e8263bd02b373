/*
 * Checks how a SimpleRuler settles between its side, its paint delegate and its label text. Most
 * tests come as a table of rows and a body that builds a fresh ruler, applies the row and
 * compares. Who painted is judged from an off-screen rendering whose pixels are counted, and how
 * often from an event counter on a ruler that is on screen. The delegate's own counters tell how
 * often it painted or was asked for its text. Setup events are flushed or left uncounted first, so
 * the numbers belong to the tested action alone.
 */
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/FillingPaintDelegate.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QtTest>

using tovren::Quorvel::controls::SimpleRuler;
using tovren::test::EventTypeCounter;
using tovren::test::FillingPaintDelegate;

namespace {

// Pixels that are neither the delegate's colour nor dark, such as the white ground, are counted in
// no field.
struct Pixels
{
    int delegatePixels = 0;
    int darkPixels = 0;
};

// A label's black text on white shows as dark pixels; the delegate as its own colour.
Pixels renderedPixels(QWidget& widget)
{
    // A new QImage holds undefined pixels, so it is filled with white first; what the widget
    // leaves unpainted then counts as neither kind.
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Antialiased glyph edges blend towards white, so a pixel is dark only when all three
            // channels lie below 80: (79, 79, 79) counts, (80, 79, 79) does not.
            const QColor colour = image.pixelColor(x, y);
            if (colour == FillingPaintDelegate::colour())
                ++pixels.delegatePixels;
            else if (colour.red() < 80 && colour.green() < 80 && colour.blue() < 80)
                ++pixels.darkPixels;
        }
    }
    return pixels;
}

// A ruler that reads as a label: black text on white, sized to hold it.
void prepareTextRuler(SimpleRuler& ruler)
{
    QPalette palette = ruler.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    ruler.setPalette(palette);
    ruler.setAutoFillBackground(true);
    // The text is set before the size is worked out, since the width is measured from
    // ruler.text(); the 20 and 8 pixels added leave a margin round it.
    ruler.setText(QStringLiteral("MMMM"));
    const QFontMetrics metrics(ruler.font());
    ruler.resize(metrics.horizontalAdvance(ruler.text()) + 20, metrics.height() + 8);
}

// SetThenCleared is kept apart from None because clearing has to undo what setting did, including
// the opaque paint attribute.
enum class DelegateSetting { None, Set, SetThenCleared };

// A shown ruler with a delegate, its first paint done, and a count of the paints from then on.
struct ShownRuler
{
    ShownRuler()
    {
        // The side and first delegate set here are what the repaint rows start from: setting
        // AT_FOOTER_SIDE again is no change, AT_HEADER_SIDE is one.
        ruler.setSide(SimpleRuler::AT_FOOTER_SIDE);
        ruler.setPaintDelegate(&first);
        ruler.resize(60, 20);
        ruler.show();
        if (QTest::qWaitForWindowExposed(&ruler))
            QCoreApplication::processEvents();
        // Paints due from the setup were delivered by processing events after the exposure;
        // resetting the count only now keeps them from being charged to the action under test.
        paints.count = 0;
    }

    // Members are built in this order and destroyed in reverse. The delegates and the counter take
    // the addresses of the ruler and the owner, so they must stay below them in order to be built
    // later and destroyed earlier.
    SimpleRuler ruler;
    QObject owner;
    FillingPaintDelegate first{&ruler, &owner};
    FillingPaintDelegate second{&ruler, &owner};
    EventTypeCounter paints{&ruler, QEvent::Paint};
};

using RulerAction = void (*)(ShownRuler&);

} // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace; addColumn
// and QFETCH need it for these types.
Q_DECLARE_METATYPE(DelegateSetting)
Q_DECLARE_METATYPE(RulerAction)

class TestSimpleRuler : public QObject
{
    Q_OBJECT

private slots:
    void sideByStyleSheet_data();
    void sideByStyleSheet();
    void painting_data();
    void painting();
    void refreshToolTip_data();
    void refreshToolTip();
    void repaints_data();
    void repaints();
    void hiddenRulerPaintsNewStateWhenShown();
    void refreshLeavesMissingWidgetAlone();
};

void TestSimpleRuler::sideByStyleSheet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // The order of this list is the expectation: value counts up from 0, so AT_RIGHT_SIDE must be
    // 0, AT_FOOTER_SIDE 10 and DONT_PAINT 16. Inserting or moving a name shifts every number after
    // it.
    const char* const names[] = {"AT_RIGHT_SIDE", "AT_BOTTOM_SIDE", "AT_LEFT_SIDE", "AT_TOP_SIDE",
                                 "AT_HEADER_SIDE", "AT_HEADER_LEFT_SIDE", "AT_HEADER_LEFT_MIDDLE_SIDE",
                                 "AT_HEADER_MIDDLE_SIDE", "AT_HEADER_MIDDLE_RIGHT_SIDE", "AT_HEADER_RIGHT_SIDE",
                                 "AT_FOOTER_SIDE", "AT_FOOTER_LEFT_SIDE", "AT_FOOTER_LEFT_MIDDLE_SIDE",
                                 "AT_FOOTER_MIDDLE_SIDE", "AT_FOOTER_MIDDLE_RIGHT_SIDE", "AT_FOOTER_RIGHT_SIDE",
                                 "DONT_PAINT"};
    int value = 0;
    for (const char* name : names)
        QTest::newRow(name) << QString::fromLatin1(name) << value++;
}

// Style sheets name the sides; the numbers are what the painters and stored forms rely on.
void TestSimpleRuler::sideByStyleSheet()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    SimpleRuler ruler;
    // The ruler starts from a side other than the expected one, so the comparison can pass only if
    // the style sheet really changed it.
    ruler.setSide(expected == SimpleRuler::DONT_PAINT ? SimpleRuler::AT_RIGHT_SIDE : SimpleRuler::DONT_PAINT);
    ruler.setStyleSheet(QStringLiteral("QLabel { qproperty-side: %1; }").arg(name));
    // A qproperty- declaration takes effect when the widget is polished; this ruler is never
    // shown, so polishing is forced.
    ruler.ensurePolished();
    QCOMPARE(int(ruler.side()), expected);
}

void TestSimpleRuler::painting_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<DelegateSetting>("delegate");
    QTest::addColumn<bool>("delegatePaints");
    // The delegate paints only when it is set and the side is not DONT_PAINT; any other row must
    // show the label's text.
    QTest::newRow("born plain") << int(SimpleRuler::DONT_PAINT) << DelegateSetting::None << false;
    QTest::newRow("delegate, side DONT_PAINT") << int(SimpleRuler::DONT_PAINT) << DelegateSetting::Set << false;
    QTest::newRow("side, no delegate") << int(SimpleRuler::AT_FOOTER_LEFT_SIDE) << DelegateSetting::None << false;
    QTest::newRow("side and delegate") << int(SimpleRuler::AT_FOOTER_LEFT_SIDE) << DelegateSetting::Set << true;
    // AT_RIGHT_SIDE has the value 0, so this row fails if a side of zero is taken for no side.
    QTest::newRow("first side and delegate") << int(SimpleRuler::AT_RIGHT_SIDE) << DelegateSetting::Set << true;
    QTest::newRow("delegate cleared") << int(SimpleRuler::AT_FOOTER_LEFT_SIDE) << DelegateSetting::SetThenCleared
                                      << false;
}

void TestSimpleRuler::painting()
{
    QFETCH(int, side);
    QFETCH(DelegateSetting, delegate);
    QFETCH(bool, delegatePaints);
    SimpleRuler ruler;
    QObject owner;
    auto* painter = new FillingPaintDelegate(&ruler, &owner);
    prepareTextRuler(ruler);
    ruler.setSide(SimpleRuler::AtSide(side));
    if (delegate != DelegateSetting::None)
        ruler.setPaintDelegate(painter);
    if (delegate == DelegateSetting::SetThenCleared)
        ruler.setPaintDelegate(nullptr);

    const Pixels pixels = renderedPixels(ruler);
    if (delegatePaints) {
        // The delegate has to cover the whole widget, leaving no pixel of text or background.
        QCOMPARE(pixels.delegatePixels, ruler.width() * ruler.height());
    } else {
        QCOMPARE(pixels.delegatePixels, 0);
        QVERIFY(pixels.darkPixels > 0);
    }
    // A single render means a single paint, so a delegate that is in charge counts exactly 1.
    QCOMPARE(painter->paints, delegatePaints ? 1 : 0);
    // The attribute follows the delegate and not the side: the row with a delegate and DONT_PAINT
    // expects it set although the label draws itself.
    QCOMPARE(ruler.testAttribute(Qt::WA_OpaquePaintEvent), delegate == DelegateSetting::Set);
}

void TestSimpleRuler::refreshToolTip_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("withDelegate");
    QTest::addColumn<QString>("delegateText");
    QTest::addColumn<QString>("presentTip");
    QTest::addColumn<QString>("expectedTip");
    // Counts how often the delegate is asked for its text; without a side or a delegate it must
    // stay 0.
    QTest::addColumn<int>("expectedAsks");
    QTest::addColumn<int>("expectedTipChanges");
    const int footer = SimpleRuler::AT_FOOTER_LEFT_SIDE;
    QTest::newRow("side DONT_PAINT keeps its tip") << int(SimpleRuler::DONT_PAINT) << true << "new" << "old" << "old"
                                                   << 0 << 0;
    QTest::newRow("no delegate keeps the tip") << footer << false << "" << "old" << "old" << 0 << 0;
    QTest::newRow("new text") << footer << true << "new" << "old" << "new" << 1 << 1;
    QTest::newRow("first side paints too") << int(SimpleRuler::AT_RIGHT_SIDE) << true << "new" << "" << "new" << 1
                                           << 1;
    // The delegate is asked once, but its answer equals the present tip, so no change event may
    // follow.
    QTest::newRow("same text not set again") << footer << true << "old" << "old" << "old" << 1 << 0;
    QTest::newRow("empty text clears") << footer << true << "" << "old" << "" << 1 << 1;
}

void TestSimpleRuler::refreshToolTip()
{
    QFETCH(int, side);
    QFETCH(bool, withDelegate);
    QFETCH(QString, delegateText);
    QFETCH(QString, presentTip);
    QFETCH(QString, expectedTip);
    QFETCH(int, expectedAsks);
    QFETCH(int, expectedTipChanges);
    SimpleRuler ruler;
    QObject owner;
    FillingPaintDelegate delegate(&ruler, &owner);
    delegate.text = delegateText;
    ruler.setSide(SimpleRuler::AtSide(side));
    if (withDelegate)
        ruler.setPaintDelegate(&delegate);
    ruler.setToolTip(presentTip);
    // The counter is created after the present tip is set, so only changes made by the refresh
    // count. QWidget sends this event even when equal text is set, which is how a needless call
    // would show.
    EventTypeCounter tipChanges(&ruler, QEvent::ToolTipChange);

    ruler.refreshToolTip();
    QCOMPARE(ruler.toolTip(), expectedTip);
    QCOMPARE(delegate.asks, expectedAsks);
    QCOMPARE(tipChanges.count, expectedTipChanges);
}

void TestSimpleRuler::repaints_data()
{
    QTest::addColumn<RulerAction>("action");
    QTest::addColumn<int>("paintsAtOnce");
    // This number includes the paints made at once: 1 and 1 means that no second paint follows.
    QTest::addColumn<int>("paintsLater");
    // The cast turns the captureless lambda into the function pointer type of the column; the
    // lambda's own type would not match it.
    QTest::newRow("same side") << RulerAction([](ShownRuler& r) { r.ruler.setSide(SimpleRuler::AT_FOOTER_SIDE); })
                               << 0 << 0;
    QTest::newRow("other side") << RulerAction([](ShownRuler& r) { r.ruler.setSide(SimpleRuler::AT_HEADER_SIDE); })
                                << 0 << 1;
    QTest::newRow("delegate exchanged") << RulerAction([](ShownRuler& r) { r.ruler.setPaintDelegate(&r.second); })
                                        << 0 << 1;
    QTest::newRow("delegate cleared") << RulerAction([](ShownRuler& r) { r.ruler.setPaintDelegate(nullptr); })
                                      << 0 << 1;
    QTest::newRow("paint hint written") << RulerAction([](ShownRuler& r) { r.first.setPaintHint(7); }) << 0 << 0;
    QTest::newRow("refresh later") << RulerAction([](ShownRuler& r) { r.first.refresh(false); }) << 0 << 1;
    QTest::newRow("refresh at once") << RulerAction([](ShownRuler& r) { r.first.refresh(true); }) << 1 << 1;
}

void TestSimpleRuler::repaints()
{
    QFETCH(RulerAction, action);
    QFETCH(int, paintsAtOnce);
    QFETCH(int, paintsLater);
    ShownRuler shown;
    QVERIFY(shown.ruler.isVisible());
    action(shown);
    // Read before events are processed, so only a paint made inside the action itself can show
    // here; a scheduled one arrives below.
    QCOMPARE(shown.paints.count, paintsAtOnce);
    QCoreApplication::processEvents();
    QCOMPARE(shown.paints.count, paintsLater);
}

void TestSimpleRuler::hiddenRulerPaintsNewStateWhenShown()
{
    SimpleRuler ruler;
    QObject owner;
    FillingPaintDelegate delegate(&ruler, &owner);
    prepareTextRuler(ruler);
    ruler.setSide(SimpleRuler::AT_FOOTER_SIDE);
    ruler.setPaintDelegate(&delegate);
    delegate.refresh(true);
    delegate.refresh(false);
    // Gives a scheduled paint its chance to arrive, so the 0 below covers the deferred refresh as
    // well as the immediate one.
    QCoreApplication::processEvents();
    QCOMPARE(delegate.paints, 0);

    ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ruler));
    // The paint may come after the exposure and more than once, so the test waits for at least one
    // instead of an exact count.
    QTRY_VERIFY(delegate.paints > 0);
}

void TestSimpleRuler::refreshLeavesMissingWidgetAlone()
{
    QObject owner;
    auto* ruler = new SimpleRuler;
    FillingPaintDelegate delegate(ruler, &owner);
    // The delegate outlives its widget here: widget() must then read null, and both kinds of
    // refresh must return without painting.
    delete ruler;
    QCOMPARE(delegate.widget(), nullptr);
    delegate.refresh(true);
    delegate.refresh(false);
    QCOMPARE(delegate.paints, 0);
}

QUORVEL_TEST_MAIN(TestSimpleRuler)
#include "tst_simpleruler.moc"
