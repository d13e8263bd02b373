/*
 * Checks that the graph's background painter can be created through its meta-object and that it
 * fills the rectangles it is given. The first test runs once per data row: it calls the invokable
 * constructor with or without a pen and a brush, then compares what the new object reports with
 * the row's colours. The second builds the painter directly, lets it draw into a small image and
 * reads single pixels back. Both tests set up their own graph, so neither depends on the other
 * having run.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"

#include <QMetaMethod>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel::data;

class TestStandardDataDisplayGraphBackgroundPainter : public QObject
{
    Q_OBJECT

private slots:
    void madeByName_data();
    void madeByName();
    void fillsWithItsBrush();
};

void TestStandardDataDisplayGraphBackgroundPainter::madeByName_data()
{
    QTest::addColumn<bool>("withPen");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<QColor>("penColour");
    QTest::addColumn<QColor>("brushColour");

    // A null pen is expected to become a transparent one and a null brush solid black,
    // independently of each other. The colours are wrapped in QColor because a test row must
    // stream exactly the column's type.
    QTest::newRow("defaults")      << false << false << QColor(Qt::transparent) << QColor(Qt::black);
    QTest::newRow("own pen")       << true << false << QColor(Qt::yellow) << QColor(Qt::black);
    QTest::newRow("own brush")     << false << true << QColor(Qt::transparent) << QColor(Qt::darkCyan);
    QTest::newRow("both given")    << true << true << QColor(Qt::yellow) << QColor(Qt::darkCyan);
}

void TestStandardDataDisplayGraphBackgroundPainter::madeByName()
{
    QFETCH(bool, withPen);
    QFETCH(bool, withBrush);
    QFETCH(QColor, penColour);
    QFETCH(QColor, brushColour);

    const QMetaObject& meta = StandardDataDisplayGraphBackgroundPainter::staticMetaObject;
    QCOMPARE(meta.constructorCount(), 1);
    const QMetaMethod constructor = meta.constructor(0);
    // The lookup behind newInstance goes by this signature, so the types in the Q_ARG calls below
    // carry the same full namespace.
    QCOMPARE(constructor.methodSignature(),
             QByteArray("StandardDataDisplayGraphBackgroundPainter(tovren::Quorvel::data::DataDisplayGraphWidget*,"
                        "QPen*,QBrush*)"));
    QCOMPARE(constructor.parameterNames(), (QList<QByteArray>{"parent", "textPen", "backgroundBrush"}));

    DataDisplayGraphWidget graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    QPen pen(Qt::yellow);
    QBrush brush(Qt::darkCyan, Qt::SolidPattern);
    QObject* made = meta.newInstance(Q_ARG(tovren::Quorvel::data::DataDisplayGraphWidget*, &graph),
                                     Q_ARG(QPen*, withPen ? &pen : nullptr),
                                     Q_ARG(QBrush*, withBrush ? &brush : nullptr));
    // newInstance returns null when no invokable constructor accepts the arguments.
    QVERIFY(made);
    auto* painter = qobject_cast<StandardDataDisplayGraphBackgroundPainter*>(made);
    QVERIFY(painter);
    QCOMPARE(painter->parent(), &graph);
    QCOMPARE(painter->graph(), &graph);
    QCOMPARE(painter->pen().color(), penColour);
    QCOMPARE(painter->brush().color(), brushColour);
    QCOMPARE(painter->brush().style(), Qt::SolidPattern);
    QCOMPARE(painter->firstLevel(), 0.0);
    QCOMPARE(painter->secondLevel(), 0.0);
}

void TestStandardDataDisplayGraphBackgroundPainter::fillsWithItsBrush()
{
    DataDisplayGraphWidget graph(nullptr, DataDisplayGraphProcessor::SHORT_VALUE);
    // This constructor takes the brush before the pen, the reverse of the invokable one.
    StandardDataDisplayGraphBackgroundPainter background(&graph, QBrush(Qt::darkCyan), QPen());
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        background.fillBackground(&painter, QRect(2, 1, 3, 2));
        background.fillBackground(&painter, QRectF(10.0, 5.0, 4.0, 3.0));
    }
    const QColor fill(Qt::darkCyan);
    // The QRect covers columns 2 to 4 and rows 1 to 2, so (4, 2) is its last filled pixel and (5,
    // 2) is just outside.
    QCOMPARE(QColor(image.pixel(2, 1)), fill);
    QCOMPARE(QColor(image.pixel(4, 2)), fill);
    QCOMPARE(QColor(image.pixel(5, 2)), QColor(Qt::white));
    // The QRectF covers columns 10 to 13 and rows 5 to 7; (14, 7) and (10, 4) lie one pixel beyond
    // its right and top edges.
    QCOMPARE(QColor(image.pixel(13, 7)), fill);
    QCOMPARE(QColor(image.pixel(14, 7)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(10, 4)), QColor(Qt::white));
}

QTEST_MAIN(TestStandardDataDisplayGraphBackgroundPainter)
#include "tst_StandardDataDisplayGraphBackgroundPainter.moc"
