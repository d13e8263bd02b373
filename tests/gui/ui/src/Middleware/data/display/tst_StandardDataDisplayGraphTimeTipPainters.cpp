/*
 * Exercises the painter that draws a left and a right time tip in a graph, and the proxy that
 * shows those times in two rulers instead. Slots ending in _data supply rows, and the slot of the
 * same name fetches one row per run. The text tests compare strings. The painting tests render
 * tips into images and compare their pixels with expected positions, or with a drawText reference
 * made by the helpers at the top. The proxy tests count the rulers' paint events, look at a
 * grabbed ruler, or count calls through an overriding subclass.
 */
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/ProxiedTimeTipRulerPaintDelegate.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphProxyTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/ImageProbe.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::data;
using Graph = DataDisplayGraphWidget;
using Ruler = controls::SimpleRuler;
using tovren::test::ImageProbe;

namespace {

// Both labels contain U+2080, the character familyWithoutSubscript() looks for, so with a family
// from there either tip has to mix glyphs of two fonts.
const QString kLeftLabel = QStringLiteral("T\u2080 =");
const QString kRightLabel = QStringLiteral("T\u2081\u2080 =");
// It follows a time text that already ends in a space, so a looping tip reads "0:59.999 ♦ " with a
// space on both sides of the marker.
const QString kMarker = QStringLiteral("\u2666 ");

// The process's time zone for one test, restored after it.
class ZoneScope
{
public:
    // Both members read the environment before the body changes it. The flag is needed because
    // qgetenv() returns an empty array for an unset variable as well as for an empty one.
    explicit ZoneScope(const QByteArray& zone) : m_previous(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has parsed; tzset() makes it read the changed variable.
        tzset();
    }
    ~ZoneScope()
    {
        // A variable that was set to nothing comes back as empty, and one that was not set is
        // removed again.
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_hadZone = false;
};

// A proxy that records which ruler its delegates asked it to paint.
class RoutingProxy : public StandardDataDisplayGraphProxyTimeTipPainter
{
public:
    RoutingProxy(Graph* graph, QWidget* left, QWidget* right)
        : StandardDataDisplayGraphProxyTimeTipPainter(graph, left, right, true, nullptr, nullptr)
    {
    }
    // Neither override calls the base class, so a routed call leaves the rulers alone and shows up
    // in the counters only.
    void paintLeftRuler() override { ++leftCalls; }
    void paintRightRuler() override { ++rightCalls; }

    int leftCalls = 0;
    int rightCalls = 0;
};

// Two rulers in a shown window, so that repaints reach them at once.
struct RulerPair
{
    // The rulers are children of the window, which deletes them; the two pointers do not own them.
    RulerPair()
    {
        auto* layout = new QVBoxLayout(&window);
        left = new Ruler(&window);
        right = new Ruler(&window);
        // The sides are set here because a proxy built on the pair later takes each ruler's side
        // when it makes its delegates.
        left->setSide(Ruler::AT_FOOTER_LEFT_SIDE);
        right->setSide(Ruler::AT_FOOTER_RIGHT_SIDE);
        for (Ruler* ruler : {left, right}) {
            ruler->setFixedSize(160, 24);
            ruler->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(ruler);
        }
    }

    // Qt sends no paint events to a window that is not exposed yet, so a test that counts them
    // must wait for a true result first.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QWidget window;
    Ruler* left = nullptr;
    Ruler* right = nullptr;
};

// NaN compares unequal to everything, itself included, so a plain "differs from the stored time"
// check would take it for a new time on each call.
constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();

// A family whose own glyphs cover the digits but not the subscript zero of the labels; empty when
// no installed font is like that.
QString familyWithoutSubscript()
{
    for (const QString& family : QFontDatabase().families()) {
        // A QRawFont is one physical font without the fallback fonts a QFont merges in, so
        // supportsCharacter() answers for the family's own glyphs.
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        // Asking for the digit as well leaves out symbol fonts, where the whole text and not just
        // the subscript would come from another font.
        if (raw.isValid() && raw.supportsCharacter(QLatin1Char('0')) && !raw.supportsCharacter(QChar(0x2080)))
            return family;
    }
    return QString();
}

// A tip's text as drawText draws it in the tips' colours at the place the tip starts.
void drawTipText(QPainter& painter, const Graph& graph, const QString& text, bool right, const QBrush& brush,
                 const QPen& pen)
{
    painter.setPen(pen);
    // In opaque mode drawText() fills the text's background with the background brush, which gives
    // the reference its coloured box.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(brush);
    const QFontMetrics metrics = painter.fontMetrics();
    // The left text starts at 2. The right one ends 4 pixels before the plot's right edge, with
    // its start cut to a whole pixel: a plot 400 wide and an advance of 97.5 give 298.5, so 298.
    const double start = right ? std::trunc(graph.plotWidth() - 4.0 - metrics.horizontalAdvance(text)) : 2.0;
    // The y given to drawText() is the baseline. Lifting it by the descent keeps the letters'
    // lower parts in the plot: with a height of 100 and a descent of 4 the baseline is 96.
    painter.drawText(QPointF(start, std::trunc(graph.plotHeight() - metrics.descent())), text);
}

// One tip as the painter draws it, or as drawText draws its text, on black.
QImage tipImage(const Graph& graph, StandardDataDisplayGraphTimeTipPainter* tips, const QString& text, bool right,
                double milliseconds)
{
    // The image has the graph's size, so positions derived from the plot's width and height fall
    // on the same pixels here.
    QImage image(graph.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // A painter on an image starts with the application's font, not the graph's, and the metrics
    // and the letters would then belong to the wrong font.
    painter.setFont(graph.font());
    // With tips given, the text argument goes unused, since the painter builds its own text from
    // the milliseconds. A null pointer selects the reference.
    if (tips) {
        if (right)
            tips->paintRightTime(&painter, milliseconds);
        else
            tips->paintLeftTime(&painter, milliseconds);
        return image;
    }
    // These colours have to match the brush and pen of the tips under comparison, and isLetter()
    // also counts on the blue background.
    drawTipText(painter, graph, text, right, QBrush(Qt::blue), QPen(Qt::white));
    return image;
}

// The letters' own pixels: neither the ground nor the background behind them.
bool isLetter(QRgb pixel)
{
    // The mask drops the alpha byte, which is 0xFF in an RGB32 image. Black gives 0 and the blue
    // box 0x0000FF; a smoothed edge pixel such as 0x8080FF is neither and counts as a letter.
    return (pixel & 0xFFFFFF) != 0 && (pixel & 0xFFFFFF) != 0x0000FF;
}

// The first letter pixel of one image with none of the other's in its row two pixels either side.
QPoint letterApart(const QImage& image, const QImage& other)
{
    // The search runs in one direction: letter pixels found only in the other image go unnoticed,
    // so callers run it both ways. A result of (-1, -1) means every letter pixel found a partner.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isLetter(image.pixel(x, y)))
                continue;
            bool near = false;
            // A letter pixel at x = 10 is matched by one at 12 but not by one at 13. The bounds
            // test keeps pixel() inside the other image at the left and right edges, where part of
            // the window falls outside.
            for (int dx = -2; dx <= 2 && !near; ++dx)
                near = x + dx >= 0 && x + dx < other.width() && isLetter(other.pixel(x + dx, y));
            if (!near)
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

// A child widget that paints one tip, as the painter draws it or as drawText draws its text, on
// black: a widget inside a window paints into the window's backing store at its own offset there.
class TipChild : public QWidget
{
public:
    // A painter opened on a widget starts with that widget's font, so copying the graph's font
    // here does what setFont() does in tipImage().
    TipChild(QWidget* window, const Graph& graph) : QWidget(window), m_graph(graph) { setFont(graph.font()); }

    // Null selects drawText(). With a painter set, text, brush and pen are not used, because the
    // painter brings its own. The fields must be filled before the window is shown.
    StandardDataDisplayGraphTimeTipPainter* tips = nullptr;
    QString text;
    bool right = false;
    double milliseconds = 0.0;
    QBrush brush;
    QPen pen;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (tips) {
            right ? tips->paintRightTime(&painter, milliseconds) : tips->paintLeftTime(&painter, milliseconds);
            return;
        }
        drawTipText(painter, m_graph, text, right, brush, pen);
    }

private:
    // Only a reference is kept, so the graph has to outlive the child.
    const Graph& m_graph;
};

} // namespace

// QTest keeps each cell of a data table in a variant, so the enum must be a known meta type before
// it can serve as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ruler::AtSide)

class TestStandardDataDisplayGraphTimeTipPainters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows by name: a test slot that is renamed needs its _data slot renamed
    // with it, or it runs without data.
    void timeText_data();
    void timeText();
    void timeOfDayText_data();
    void timeOfDayText();
    void rectsFollowTheFont();
    void tipTexts_data();
    void tipTexts();
    void paintedTips_data();
    void paintedTips();
    void tipsDrawnAsText_data();
    void tipsDrawnAsText();
    void tipsInAChildWidget_data();
    void tipsInAChildWidget();
    void tipsBelowTheScale_data();
    void tipsBelowTheScale();
    void proxyRefreshesOnChange_data();
    void proxyRefreshesOnChange();
    void proxyRuler_data();
    void proxyRuler();
    void rulerRouting_data();
    void rulerRouting();
};

void TestStandardDataDisplayGraphTimeTipPainters::timeText_data()
{
    // The columns must exist before the first row, and each row streams its values in the same
    // order and with exactly these types.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<double>("milliseconds");
    QTest::addColumn<QString>("expected");

    // India's zone is half an hour off the hour, so a local time would change minutes and hours.
    for (const QByteArray& zone : {QByteArray("UTC0"), QByteArray("IST-5:30")}) {
        const char* z = zone.constData();
        QTest::addRow("%s start", z)            << zone << 0.0 << QStringLiteral(" 0:00.000 ");
        // The fraction of a millisecond is cut off, not rounded: 1.9 gives 1.
        QTest::addRow("%s truncated", z)        << zone << 1.9 << QStringLiteral(" 0:00.001 ");
        // This row and the next stand on either side of the format change. Hours appear only from
        // 3,600,000 ms on, and minutes then take two digits.
        QTest::addRow("%s before the hour", z)  << zone << 3599999.0 << QStringLiteral(" 59:59.999 ");
        QTest::addRow("%s on the hour", z)      << zone << 3600000.0 << QStringLiteral(" 1:00:00.000 ");
        // 50,412,345 ms are 14 hours (50,400,000) and 12,345 ms, which leaves the minutes at 00
        // and the seconds at 12.345.
        QTest::addRow("%s afternoon", z)        << zone << 50412345.0 << QStringLiteral(" 14:00:12.345 ");
        // Less one day of 86,400,000 ms, 61,001 ms remain: 1 minute and 1.001 seconds. The hour is
        // 0 again and is dropped.
        QTest::addRow("%s next day wraps", z)   << zone << 86461001.0 << QStringLiteral(" 1:01.001 ");
        // Negative times count back from midnight: -1 plus one day is 86,399,999 ms, the last
        // millisecond of the day.
        QTest::addRow("%s before the epoch", z) << zone << -1.0 << QStringLiteral(" 23:59:59.999 ");
        QTest::addRow("%s ten hours", z)        << zone << 36000000.0 << QStringLiteral(" 10:00:00.000 ");
        // Converting NaN to an integer is undefined in C++, so this row pins a definite text for
        // it, that of time zero.
        QTest::addRow("%s not a number", z)     << zone << std::numeric_limits<double>::quiet_NaN()
                                                << QStringLiteral(" 0:00.000 ");
    }
}

void TestStandardDataDisplayGraphTimeTipPainters::timeText()
{
    QFETCH(QByteArray, zone);
    QFETCH(double, milliseconds);
    QFETCH(QString, expected);

    // The scope needs a name: a temporary would restore the old zone at the end of this statement,
    // before the text is made.
    const ZoneScope scope(zone);
    // The zone took: a local clock would show another time than UTC.
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(0).time().hour() == 0, zone == "UTC0");
    // A text made from local time would show the start as 5:30:00.000 in the second zone.
    QCOMPARE(StandardDataDisplayGraphTimeTipPainter::timeText(milliseconds), expected);
}

void TestStandardDataDisplayGraphTimeTipPainters::timeOfDayText_data()
{
    // The cast in each row gives the value the column's type; QTest stops the run when a plain int
    // is streamed into a qint64 column.
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // 61,005 ms are 1 minute, 1 second and 5 ms. A lone z gives "5" where zzz gives "005".
    QTest::newRow("lone z") << qint64(61005) << QStringLiteral(" m:ss.z ") << QStringLiteral(" 1:01.5 ");
    // 2,070 ms are 2 seconds and 70 ms. The z stands at both ends of the format, so a replacement
    // that needs a neighbour on each side, or stops after the first, would fail.
    QTest::newRow("lone z, first and last") << qint64(2070) << QStringLiteral("z s z") << QStringLiteral("70 2 70");
    QTest::newRow("zzz") << qint64(61005) << QStringLiteral(" m:ss.zzz ") << QStringLiteral(" 1:01.005 ");
    QTest::newRow("before the epoch") << qint64(-1) << QStringLiteral(" h:mm:ss.zzz ") << QStringLiteral(" 23:59:59.999 ");
    QTest::newRow("days later") << qint64(3) * 86400000 + 61001 << QStringLiteral(" m:ss.zzz ")
                                << QStringLiteral(" 1:01.001 ");
    // Five days and one hour before the epoch leave 23:00 as the time of day, and zero
    // milliseconds still print as one digit.
    QTest::newRow("far before the epoch") << qint64(-5) * 86400000 - 3600000 << QStringLiteral(" h:mm:ss.z ")
                                          << QStringLiteral(" 23:00:00.0 ");
}

// Whatever the time, its time of day in UTC; a lone z is the milliseconds without leading zeros.
void TestStandardDataDisplayGraphTimeTipPainters::timeOfDayText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    const ZoneScope scope("IST-5:30");
    // The same format goes in for both format arguments, so the expected text holds whichever of
    // them is used.
    QCOMPARE(StandardDataDisplayGraphTimeTipPainter::timeOfDayText(milliseconds, format, format), expected);
}

// A tip's rect is kept between two moves of its time, but not across a change of the graph's font.
void TestStandardDataDisplayGraphTimeTipPainters::rectsFollowTheFont()
{
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.resize(400, 100);
    StandardDataDisplayGraphTimeTipPainter tips(&graph, QBrush(Qt::blue), QPen(Qt::white));
    // These first calls make the painter work out its rects in the old font. The time stays at
    // 61005 throughout, so only the font can account for a different size later.
    const QRect left = tips.leftTipRect(61005.0);
    const QRect right = tips.rightTipRect(61005.0);
    QFont larger = graph.font();
    // QFontInfo reports the size in use. QFont::pixelSize() would be -1 for a font whose size is
    // set in points.
    larger.setPixelSize(3 * QFontInfo(graph.font()).pixelSize());
    graph.setFont(larger);
    QVERIFY(tips.leftTipRect(61005.0).width() > left.width());
    QVERIFY(tips.rightTipRect(61005.0).height() > right.height());
}

void TestStandardDataDisplayGraphTimeTipPainters::tipTexts_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("plain")   << false << kLeftLabel + " 0:59.999 " << kRightLabel + " 0:59.999 ";
    QTest::newRow("looping") << true << kLeftLabel + " 0:59.999 " + kMarker << kRightLabel + " 0:59.999 " + kMarker;
}

void TestStandardDataDisplayGraphTimeTipPainters::tipTexts()
{
    QFETCH(bool, marker);
    QFETCH(QString, left);
    QFETCH(QString, right);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    // An empty brush and pen will do, because only the texts are read and nothing is painted.
    StandardDataDisplayGraphTimeTipPainter tips(&graph, QBrush(), QPen());
    // The marker is off until it is set, so the plain row does not merely repeat the default
    // unseen.
    QVERIFY(!tips.hasLoopMarker());
    tips.setLoopMarker(marker);
    QCOMPARE(tips.leftTimeText(59999.0), left);
    QCOMPARE(tips.rightTimeText(59999.0), right);
}

void TestStandardDataDisplayGraphTimeTipPainters::paintedTips_data()
{
    QTest::addColumn<bool>("leftOutput");
    QTest::addColumn<bool>("rightOutput");

    QTest::newRow("both")       << true << true;
    QTest::newRow("left only")  << true << false;
    QTest::newRow("right only") << false << true;
    QTest::newRow("none")       << false << false;
}

void TestStandardDataDisplayGraphTimeTipPainters::paintedTips()
{
    QFETCH(bool, leftOutput);
    QFETCH(bool, rightOutput);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.show();
    graph.resize(400, 100);
    const QColor blue(Qt::blue);
    StandardDataDisplayGraphTimeTipPainter tips(&graph, QBrush(blue), QPen(Qt::white));
    // Both tips are on in a new painter. This has to be read before the setters below change it.
    QVERIFY(tips.leftTimeOutput() && tips.rightTimeOutput());
    tips.setLeftTimeOutput(leftOutput);
    tips.setRightTimeOutput(rightOutput);

    // Each half painted alone, so each tip's extent is measured without the other.
    for (int side = 0; side < 2; ++side) {
        QImage image(graph.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        int advance = 0;
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            painter.setFont(graph.font());
            if (side == 0) {
                tips.paintLeftTime(&painter, 1000.0);
                // The advance comes from the font the painter draws with, as the right tip's start
                // depends on it.
                advance = painter.fontMetrics().horizontalAdvance(tips.leftTimeText(1000.0));
            } else {
                tips.paintRightTime(&painter, 1000.0);
                advance = painter.fontMetrics().horizontalAdvance(tips.rightTimeText(1000.0));
            }
        }
        const bool shown = side == 0 ? leftOutput : rightOutput;
        const QRect ink = ImageProbe::inkOf(image, Qt::black);
        // A tip that is switched off must leave the image wholly black, its background included.
        QCOMPARE(ink.isValid(), shown);
        if (!shown)
            continue;
        // The opaque background runs under the text from its start to its advance (the toolkit's
        // background may take one pixel more on either side); the descent stays inside the plot.
        QVERIFY2(ink.bottom() <= 99 && ink.bottom() >= 90, qPrintable(QString::number(ink.bottom())));
        // With an advance of 90 the right text starts at 306 and its last column is 395; the left
        // one runs from 2 to 91.
        const int start = side == 0 ? 2 : 400 - 4 - advance;
        QVERIFY2(qAbs(ink.left() - start) <= 1, qPrintable(QStringLiteral("%1 %2").arg(ink.left()).arg(start)));
        QVERIFY2(qAbs(ink.right() - (start + advance - 1)) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(ink.right()).arg(start + advance - 1)));
        // One column in from the left edge and in the bottom row lies background rather than a
        // letter, so the colour there is the brush's own.
        QCOMPARE(QColor(image.pixel(ink.left() + 1, ink.bottom())), blue);
    }
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsDrawnAsText_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("fontChanged");
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("milliseconds");
    QTest::addColumn<bool>("marker");

    // The font column is a key the test compares. "own" matches no branch there and keeps the
    // graph's font.
    QTest::newRow("left, minutes")               << "own" << false << false << 23278.0 << false;
    QTest::newRow("right, minutes")              << "own" << false << true << 23278.0 << false;
    QTest::newRow("left, hours, looping")        << "own" << false << false << 50412345.0 << true;
    QTest::newRow("right, hours, looping")       << "own" << false << true << 50412345.0 << true;
    QTest::newRow("left, font changed")          << "large serif" << true << false << 3599999.0 << true;
    QTest::newRow("right, font changed")         << "large serif" << true << true << 3599999.0 << true;
    // Spacing widens the advance without changing the letters' shapes, so a right tip placed by
    // glyph widths alone would start too far right.
    QTest::newRow("right, spaced letters")       << "spaced" << false << true << 23278.0 << false;
    QTest::newRow("left, no subscript glyph")    << "no subscript" << true << false << 23278.0 << true;
    QTest::newRow("right, no subscript glyph")   << "no subscript" << false << true << 50412345.0 << false;
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsDrawnAsText()
{
    QFETCH(QString, font);
    QFETCH(bool, fontChanged);
    QFETCH(bool, right);
    QFETCH(double, milliseconds);
    QFETCH(bool, marker);

    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.show();
    graph.resize(400, 100);
    StandardDataDisplayGraphTimeTipPainter tips(&graph, QBrush(Qt::blue), QPen(Qt::white));
    tips.setLoopMarker(marker);
    // Drawn once in the graph's first font, so that the tip has to follow the change.
    if (fontChanged)
        tipImage(graph, &tips, QString(), right, milliseconds);

    // Starting from the graph's font keeps whatever attributes the chosen row does not change.
    QFont chosen = graph.font();
    if (font == "large serif") {
        chosen.setFamily(QStringLiteral("DejaVu Serif"));
        chosen.setPixelSize(19);
    } else if (font == "spaced") {
        // At 150 percent a letter that normally advances 8 pixels takes 12.
        chosen.setLetterSpacing(QFont::PercentageSpacing, 150.0);
    } else if (font == "no subscript") {
        const QString family = familyWithoutSubscript();
        // QSKIP leaves the slot at once, so on a system without such a font this row is reported
        // as skipped, not as passed.
        if (family.isEmpty())
            QSKIP("every installed font has the subscript digits");
        chosen.setFamily(family);
    }
    graph.setFont(chosen);

    const QString text = right ? tips.rightTimeText(milliseconds) : tips.leftTimeText(milliseconds);
    const QImage drawn = tipImage(graph, &tips, text, right, milliseconds);
    const QImage reference = tipImage(graph, nullptr, text, right, milliseconds);

    // Whatever the tip draws lies in the part of the graph its live frames repaint for it.
    const QRect ink = ImageProbe::inkOf(drawn, Qt::black);
    QVERIFY(ink.isValid());
    // The rect is asked for with the time just drawn, since it depends on the tip's text. Ink
    // beyond it would not be cleared by a repaint limited to the rect.
    const QRect tipRect = right ? tips.rightTipRect(milliseconds) : tips.leftTipRect(milliseconds);
    QVERIFY2(tipRect.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                                                   .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                                   .arg(tipRect.x()).arg(tipRect.y())
                                                   .arg(tipRect.width()).arg(tipRect.height())));
    // The background box and the letters in it are the text's, as far as the fonts' rounding allows.
    const QRect expected = ImageProbe::inkOf(reference, Qt::black);
    // Left and right edges may differ by 2 pixels, the same slack letterApart() gives the letters;
    // top and bottom may differ by 1.
    QVERIFY2(qAbs(ink.left() - expected.left()) <= 2 && qAbs(ink.right() - expected.right()) <= 2,
             qPrintable(QStringLiteral("%1..%2, text %3..%4").arg(ink.left()).arg(ink.right())
                            .arg(expected.left()).arg(expected.right())));
    QVERIFY(qAbs(ink.top() - expected.top()) <= 1 && qAbs(ink.bottom() - expected.bottom()) <= 1);
    // This direction finds letter pixels the tip has too many, and the next one those it lacks.
    QCOMPARE(letterApart(drawn, reference), QPoint(-1, -1));
    QCOMPARE(letterApart(reference, drawn), QPoint(-1, -1));
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsInAChildWidget_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QPoint>("offset");

    // A pixel size of 0 keeps the graph's own font.
    QTest::newRow("left tip, child inside")        << 0 << false << QPoint(37, 23);
    QTest::newRow("right tip, child inside")       << 0 << true << QPoint(37, 23);
    // Here the child's corner is the window's corner, so a mistake in the offset cannot show; the
    // other rows are there for that.
    QTest::newRow("left tip, child at the corner") << 0 << false << QPoint(0, 0);
    // At 64 pixels the text can be wider than the 400-pixel graph, which puts the right tip's
    // start left of the child's edge.
    QTest::newRow("right tip, large letters")      << 64 << true << QPoint(11, 5);
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsInAChildWidget()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, right);
    QFETCH(QPoint, offset);

    // The graph gives the tips its plot and font; the children paint them.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.show();
    graph.resize(400, 100);
    if (pixelSize > 0) {
        QFont large = graph.font();
        large.setPixelSize(pixelSize);
        graph.setFont(large);
    }
    // The AE graph's see-through colours: every pixel of the letters and the box blends.
    const QBrush brush(QColor(255, 255, 255, 223));
    // Blending reveals a pixel painted twice. White at alpha 223 over black gives 223, and a
    // second coat gives about 251, where drawText() lays the box once.
    const QPen pen(QColor(100, 45, 100, 223));
    StandardDataDisplayGraphTimeTipPainter tips(&graph, brush, pen);
    tips.setLoopMarker(true);
    const double milliseconds = 23278.0;
    const QString text = right ? tips.rightTimeText(milliseconds) : tips.leftTimeText(milliseconds);

    // The same tip, once from the painter and once from drawText, each in a child of a window.
    QImage shots[2];
    for (int way = 0; way < 2; ++way) {
        QWidget window;
        // The child is 400 by 100, so at the largest offset of (37, 23) it ends at 437 and 123,
        // well inside the window. Stray ink beside it stays visible.
        window.resize(500, 160);
        // The child is declared after its parent so that it is destroyed first and leaves the
        // parent's list. In the other order the window would delete an object on the stack.
        TipChild child(&window, graph);
        // The tip's start comes from the graph's plot size, so the child needs the same size for
        // the tip to land in it.
        child.setGeometry(QRect(offset, graph.size()));
        child.tips = way == 0 ? &tips : nullptr;
        child.text = text;
        child.right = right;
        child.milliseconds = milliseconds;
        child.brush = brush;
        child.pen = pen;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The whole window is grabbed, not the child, so text drawn outside the child is caught
        // too. The shared format makes the two images comparable.
        shots[way] = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const QRect childArea(offset, graph.size());
    // The ink is looked for in the reference, so two equally empty images cannot pass the
    // comparison.
    const QRect ink = ImageProbe::inkOf(shots[1].copy(childArea), Qt::black);
    QVERIFY(ink.isValid());
    // Where the tip is drawn, pixel for pixel: a text put in the window's corner instead of the
    // child's would leave the child's box empty and show up outside it.
    QCOMPARE(shots[0], shots[1]);
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsBelowTheScale_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("fontFirst");

    QTest::newRow("the application's font") << 0 << true;
    QTest::newRow("the AE graph's font")    << 9 << true;
    QTest::newRow("large")                  << 20 << true;
    // The graph gets its font after both painters are in place, so anything they or the graph
    // worked out from the first font has to be renewed.
    QTest::newRow("font after the tips")    << 20 << false;
}

void TestStandardDataDisplayGraphTimeTipPainters::tipsBelowTheScale()
{
    QFETCH(int, pointSize);
    QFETCH(bool, fontFirst);

    // A stopped recording whose samples all lie on the value 0, as a quiet crash channel's do,
    // under the X scale and both tips.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    graph.resize(400, 200);
    QFont font = graph.font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (fontFirst)
        graph.setFont(font);
    // The tips' ground, the tips' text, the scale and the curve each have their own colour, so a
    // count of one colour speaks for one of them.
    const QColor tipGround(Qt::blue);
    graph.setScaleInXPainter(
        new StandardDataDisplayGraphScaleInXPainter(&graph, QBrush(Qt::transparent), QPen(Qt::white)));
    graph.setTimeTipPainter(new StandardDataDisplayGraphTimeTipPainter(&graph, QBrush(tipGround), QPen(Qt::yellow)));
    if (!fontFirst)
        graph.setFont(font);
    DataDisplayColorAdvice red;
    red.setColor(Qt::red);
    graph.setupChannels(1, 4, {red}, 0xFFFFFFFFu);
    graph.setRecordingMode(Graph::RECORDING);
    // The graph is handed a bare pointer to these samples, so the vector has to live through the
    // call.
    const QVector<short> zeros(4, 0);
    graph.receiveDataBlock(Fixed2DConstantShortColumnsPointer{zeros.data()}, 1000);
    graph.setRecordingMode(Graph::STOPPED);
    // grab() renders the widget without a shown window. The mode is already STOPPED here, so the
    // image is that of the finished recording.
    const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The tips' ground lies below the scale's ticks, which end 7 rows under the value 0: it hides
    // neither the scale nor a curve.
    const int base = int(graph.plotHeight()) - graph.bottomMargin();
    // Tips that were not drawn at all would also pass the zero count that follows, so their
    // presence is checked first.
    QVERIFY(ImageProbe::count(image, tipGround) > 0);
    QCOMPARE(ImageProbe::count(image, tipGround, QRect(0, 0, image.width(), base + 8)), 0);
    // The scale's two base lines run unbroken under the whole plot.
    for (int row : {base + 1, base + 2})
        QCOMPARE(ImageProbe::count(image, Qt::white, QRect(0, row, image.width(), 1)), image.width());
}

void TestStandardDataDisplayGraphTimeTipPainters::proxyRefreshesOnChange_data()
{
    QTest::addColumn<QVector<double>>("times");
    QTest::addColumn<int>("leftPaints");
    QTest::addColumn<double>("stored");

    // -1 is also what the proxy holds before any time arrives, so it counts as no change and asks
    // for no repaint.
    QTest::newRow("no time is no change") << QVector<double>{-1.0} << 0 << -1.0;
    QTest::newRow("one new time")         << QVector<double>{1000.0} << 1 << 1000.0;
    QTest::newRow("same time again")      << QVector<double>{1000.0, 1000.0, 1000.0} << 1 << 1000.0;
    // Any difference counts, so the step back from 1025 to 950 repaints as well.
    QTest::newRow("each new time")        << QVector<double>{1000.0, 1025.0, 950.0} << 3 << 950.0;
    // The NaN neither repaints the ruler nor replaces the stored 1000.
    QTest::newRow("unordered")            << QVector<double>{1000.0, kNoTime} << 1 << 1000.0;
}

void TestStandardDataDisplayGraphTimeTipPainters::proxyRefreshesOnChange()
{
    QFETCH(QVector<double>, times);
    QFETCH(int, leftPaints);
    QFETCH(double, stored);

    RulerPair rulers;
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    StandardDataDisplayGraphProxyTimeTipPainter proxy(&graph, rulers.left, rulers.right, true, nullptr, nullptr);
    rulers.left->setPaintDelegate(proxy.leftRulerDelegate());
    rulers.right->setPaintDelegate(proxy.rightRulerDelegate());
    QVERIFY(rulers.show());
    // Paint events left over from showing the window are dealt with before the counters exist, or
    // they would be counted too.
    QCoreApplication::processEvents();

    tovren::test::EventTypeCounter left(rulers.left, QEvent::Paint);
    tovren::test::EventTypeCounter right(rulers.right, QEvent::Paint);
    // The proxy can take a null painter because it draws nothing in the graph; the text appears
    // when the ruler paints itself.
    for (double time : times)
        proxy.paintLeftTime(nullptr, time);
    // No events are processed between the calls and this check, so each repaint must happen inside
    // paintLeftTime(). Merely scheduled updates would not have arrived, and would be merged into
    // one.
    QCOMPARE(left.count, leftPaints);
    QCOMPARE(right.count, 0);
    QCOMPARE(proxy.leftTime(), stored);
    // The right side keeps its initial value, which shows that the two times are stored apart.
    QCOMPARE(proxy.rightTime(), -1.0);
}

void TestStandardDataDisplayGraphTimeTipPainters::proxyRuler_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("text");

    QTest::newRow("time shown")    << 1000.0 << true << false << true;
    QTest::newRow("output off")    << 1000.0 << false << false << false;
    QTest::newRow("times cleared") << 1000.0 << true << true << false;
    // A negative time stands for none, so the ruler shows its ground without text.
    QTest::newRow("before a time") << -1.0 << true << false << false;
}

void TestStandardDataDisplayGraphTimeTipPainters::proxyRuler()
{
    QFETCH(double, time);
    QFETCH(bool, output);
    QFETCH(bool, clear);
    QFETCH(bool, text);

    RulerPair rulers;
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    StandardDataDisplayGraphProxyTimeTipPainter proxy(&graph, rulers.left, rulers.right, false, nullptr, nullptr);
    rulers.left->setPaintDelegate(proxy.leftRulerDelegate());
    // The switch is set before the time arrives, so in the second row the ruler has a time but
    // must not show it.
    proxy.setLeftTimeOutput(output);
    proxy.paintLeftTime(nullptr, time);
    if (clear)
        proxy.clearTimes();

    // The defaults: grey ground, white text.
    const QImage image = rulers.left->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor grey(0x86, 0x86, 0x86);
    // The ground is expected in all four rows: a ruler without a tip is still filled.
    QCOMPARE(QColor(image.pixel(0, 0)), grey);
    QCOMPARE(ImageProbe::inkOf(image, grey).isValid(), text);
    if (text) {
        // Ink alone could be of any colour. A pure white pixel shows that the default pen is in
        // use and not just smoothed edges.
        QVERIFY(ImageProbe::count(image, Qt::white) > 0);
    }
}

void TestStandardDataDisplayGraphTimeTipPainters::rulerRouting_data()
{
    QTest::addColumn<Ruler::AtSide>("side");
    QTest::addColumn<int>("leftCalls");
    QTest::addColumn<int>("rightCalls");

    // Sides with left in their name go to the left ruler and those with right to the right one,
    // the header and footer variants included. Plain top, bottom, header, footer, both middles and
    // DONT_PAINT reach neither.
    QTest::newRow("right")               << Ruler::AT_RIGHT_SIDE << 0 << 1;
    QTest::newRow("bottom")              << Ruler::AT_BOTTOM_SIDE << 0 << 0;
    QTest::newRow("left")                << Ruler::AT_LEFT_SIDE << 1 << 0;
    QTest::newRow("top")                 << Ruler::AT_TOP_SIDE << 0 << 0;
    QTest::newRow("header")              << Ruler::AT_HEADER_SIDE << 0 << 0;
    QTest::newRow("header left")         << Ruler::AT_HEADER_LEFT_SIDE << 1 << 0;
    QTest::newRow("header left middle")  << Ruler::AT_HEADER_LEFT_MIDDLE_SIDE << 1 << 0;
    QTest::newRow("header middle")       << Ruler::AT_HEADER_MIDDLE_SIDE << 0 << 0;
    QTest::newRow("header middle right") << Ruler::AT_HEADER_MIDDLE_RIGHT_SIDE << 0 << 1;
    QTest::newRow("header right")        << Ruler::AT_HEADER_RIGHT_SIDE << 0 << 1;
    QTest::newRow("footer")              << Ruler::AT_FOOTER_SIDE << 0 << 0;
    QTest::newRow("footer left")         << Ruler::AT_FOOTER_LEFT_SIDE << 1 << 0;
    QTest::newRow("footer left middle")  << Ruler::AT_FOOTER_LEFT_MIDDLE_SIDE << 1 << 0;
    QTest::newRow("footer middle")       << Ruler::AT_FOOTER_MIDDLE_SIDE << 0 << 0;
    QTest::newRow("footer middle right") << Ruler::AT_FOOTER_MIDDLE_RIGHT_SIDE << 0 << 1;
    QTest::newRow("footer right")        << Ruler::AT_FOOTER_RIGHT_SIDE << 0 << 1;
    QTest::newRow("don't paint")         << Ruler::DONT_PAINT << 0 << 0;
}

void TestStandardDataDisplayGraphTimeTipPainters::rulerRouting()
{
    QFETCH(Ruler::AtSide, side);
    QFETCH(int, leftCalls);
    QFETCH(int, rightCalls);

    // The side at construction decides, whichever of the two rulers the delegate belongs to.
    Graph graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    Ruler left;
    Ruler right;
    // Both sides must be set before the proxy is built, as its delegates take them over then.
    left.setSide(side);
    // This side is one that routes nowhere, so the right ruler's delegate adds no calls of its
    // own.
    right.setSide(Ruler::AT_HEADER_MIDDLE_SIDE);
    RoutingProxy proxy(&graph, &left, &right);
    ProxiedTimeTipRulerPaintDelegate* delegate = proxy.leftRulerDelegate();
    QCOMPARE(delegate->paintHint(), int(side));
    QCOMPARE(delegate->widget(), &left);
    // The proxy is the delegate's QObject parent and deletes it, so the test must not.
    QCOMPARE(delegate->parent(), &proxy);
    QVERIFY(delegate->toolTipText().isEmpty());

    QPaintEvent event(QRect(0, 0, 10, 10));
    delegate->paint(&event);
    QCOMPARE(proxy.leftCalls, leftCalls);
    QCOMPARE(proxy.rightCalls, rightCalls);
    // The right delegate has a middle side and paints nothing. The unchanged sum shows that it did
    // not take over the left ruler's side.
    proxy.rightRulerDelegate()->paint(&event);
    QCOMPARE(proxy.leftCalls + proxy.rightCalls, leftCalls + rightCalls);
}

// The macro supplies main() with the QApplication that widgets and fonts need. The moc include
// after it is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestStandardDataDisplayGraphTimeTipPainters)
#include "tst_StandardDataDisplayGraphTimeTipPainters.moc"
