/*
 * Pins down what the style-lending widget gives: its name, its flags, the exact style sheet per
 * style id, and the pixels that come out when its style draws an item. The picture tests send a
 * bare QStyleOptionViewItem through renderItem and then search the image, either for its darkest
 * pixel or for a whole check box picture. expectedSheets is indexed by style id, so array position
 * and constructor argument have to agree. Ids outside 0 to 3 are expected to give an empty sheet
 * and a name that ends at the colon.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "tests/support/PictureSearch.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <array>

using tovren::Quorvel::general::GeneralTreeViewItemStyleWidget;

namespace {

// The item style sheets, rule by rule, as the record trees' owners must find them.
const std::array<const char*, 4> expectedSheets = {
    // 0
        "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }\n"
        "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7effd, stop: 1 #cbdaf1);  border: 1px solid #0fcde4; border-right: 0px; }\n"
        "QAbstractItemView::item:selected:active { color: white; border: 1px solid #567dbc; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }\n"
        "QAbstractItemView::item:selected:!active { color: black; }\n"
        "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
        "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked.png); }\n"
        "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked.png); }\n",
    // 1
        "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }\n"
        "QAbstractItemView::item:hover:active { color: gray; border: 1px solid silver; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7e7e7, stop: 1 #dbdbdb); border-right: 0px; }\n"
        "QAbstractItemView::item:selected:active { color: gray; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7e7e7, stop: 1 lightgray); }\n"
        "QAbstractItemView::item:selected:!active { color: darkGray; }\n"
        "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
        "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_readonly.png); }\n"
        "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_readonly.png); }\n",
    // 2
        "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; color: red; }\n"
        "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7effd, stop: 1 #cbdaf1); border: 1px solid #0fcde4; border-right: 0px; }\n"
        "QAbstractItemView::item:selected:active { border: 1px solid #567dbc; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }\n"
        "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
        "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_modified.png); }\n"
        "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_modified.png); }\n",
    // 3
        "QAbstractItemView::item { color: rgba(0, 0, 0, 66%); border-right: 1px solid silver; border-bottom: 1px solid silver; }\n"
        "QAbstractItemView::item:hover:active {  color: rgba(0, 0, 0, 66%); background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(231, 239, 253, 66%), stop: 1 rgba(203, 218, 241, 66%));  border: 1px solid rgba(15, 205, 228, 66%); border-right: 0px; }\n"
        "QAbstractItemView::item:selected:active { color: rgba(255, 255, 255, 66%); border: 1px solid rgba(86, 125, 188, 66%); background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(110, 161, 241, 66%), stop: 1 rgba(86, 125, 188, 66%)); }\n"
        "QAbstractItemView::item:selected:!active { color: rgba(0, 0, 0, 66%); }\n"
        "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
        "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_readonly.png); }\n"
        "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_readonly.png); }\n",
};

// What an item looks like when the widget's style draws it, on a white ground.
QImage renderItem(const GeneralTreeViewItemStyleWidget& widget, const QString& text, Qt::CheckState check)
{
    QImage image(160, 28, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    // initFrom fills in the state, rectangle and palette from the widget, so it has to come before
    // the lines that set the state and rectangle wanted here.
    option.initFrom(&widget);
    option.rect = image.rect();
    // Neither the active, selected nor hover state is set, so the :hover and :selected rules stay
    // out of play and the plain ::item rule decides the text colour. That is why style 1, whose
    // gray text appears in the hover and selected rules, is expected to draw black.
    option.state = QStyle::State_Enabled;
    option.font = QFont(tovren::test::TestEnvironment::sansFamily());
    option.font.setPixelSize(20);
    option.font.setBold(true);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    // PartiallyChecked stands for an item with no check box at all; the text test passes it so
    // that an indicator cannot disturb the search for the darkest pixel.
    if (check != Qt::PartiallyChecked) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = check;
        option.state |= check == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    }
    QPainter painter(&image);
    // The widget matters twice: its own style carries the sheet, and the last argument tells that
    // style whose rules to apply.
    widget.style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &widget);
    return image;
}

// The pixel that stands out most from the white ground, in the left part of the item.
QColor strongestInk(const QImage& image, int width)
{
    QRgb strongest = qRgb(255, 255, 255);
    // Four rows are skipped at top and bottom, which leaves rows 4 to 23 of the 28 and keeps out
    // the 1 pixel bottom border. The caller's width of 100 out of 160 keeps out the right border
    // likewise. Silver is darker than white, so in an item without visible text a border would
    // win.
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Darkness is the plain sum of the three channels: black is 0, pure red 255, silver
            // 576, white 765. The comparison is strict, so the first of equally dark pixels is
            // kept, and a blank area gives white.
            if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < qRed(strongest) + qGreen(strongest) + qBlue(strongest))
                strongest = pixel;
        }
    }
    return QColor(strongest);
}

bool near(const QColor& colour, const QColor& expected)
{
    // Leaves room for small differences in text rendering yet still tells the inks apart: black is
    // accepted up to 40 per channel, while the faded 87 starts at 47.
    const int tolerance = 40;
    return qAbs(colour.red() - expected.red()) <= tolerance && qAbs(colour.green() - expected.green()) <= tolerance
        && qAbs(colour.blue() - expected.blue()) <= tolerance;
}

} // namespace

class TestGeneralTreeViewItemStyleWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus _data, so the two names
    // must be changed together.
    void nameAndSheet_data();
    void nameAndSheet();
    void checkBoxImageLoads_data();
    void checkBoxImageLoads();
    void textDrawnInTheStyleColour_data();
    void textDrawnInTheStyleColour();
    void checkBoxDrawnFromTheStyleImages_data();
    void checkBoxDrawnFromTheStyleImages();
};

void TestGeneralTreeViewItemStyleWidget::nameAndSheet_data()
{
    QTest::addColumn<int>("styleId");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("styleSheet");

    const QString standard = QStringLiteral("GeneralTreeViewItemStyleWidget:STANDARD");
    QTest::newRow("0, standard") << 0 << standard << QString::fromLatin1(expectedSheets[0]);
    QTest::newRow("1, gray")     << 1 << standard << QString::fromLatin1(expectedSheets[1]);
    QTest::newRow("2, modified") << 2 << standard << QString::fromLatin1(expectedSheets[2]);
    QTest::newRow("3, faded")    << 3 << standard << QString::fromLatin1(expectedSheets[3]);
    // One id below the range, one just above it and one further out. A null QString compares equal
    // to an empty one, so the sheet has only to be empty.
    QTest::newRow("-1")          << -1 << QStringLiteral("GeneralTreeViewItemStyleWidget:") << QString();
    QTest::newRow("4")           << 4 << QStringLiteral("GeneralTreeViewItemStyleWidget:") << QString();
    QTest::newRow("7")           << 7 << QStringLiteral("GeneralTreeViewItemStyleWidget:") << QString();
}

void TestGeneralTreeViewItemStyleWidget::nameAndSheet()
{
    QFETCH(int, styleId);
    QFETCH(QString, objectName);
    QFETCH(QString, styleSheet);

    QWidget owner;
    // Shown first, so that a widget found invisible below is so by itself and not because its
    // parent is hidden.
    owner.show();
    // Declared after its parent, so it is destroyed first and leaves the owner's child list; in
    // the reverse order the owner would delete an object on the stack.
    const GeneralTreeViewItemStyleWidget widget(&owner, styleId);
    QCOMPARE(widget.objectName(), objectName);
    QCOMPARE(widget.styleObjectName(), objectName);
    QCOMPARE(widget.styleSheet(), styleSheet);
    QCOMPARE(widget.itemStyleSheet(), styleSheet);
    QCOMPARE(widget.parentWidget(), &owner);
    // It only lends its style: even beside a shown owner it is never seen.
    QVERIFY(widget.isHidden());
    QVERIFY(!widget.isVisible());
    QCOMPARE(widget.size(), QSize(50, 50));
    QCOMPARE(widget.editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    QVERIFY(widget.alternatingRowColors());
    QVERIFY(widget.allColumnsShowFocus());
}

void TestGeneralTreeViewItemStyleWidget::checkBoxImageLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("namedBy");

    // Every image the sheets name, and the sheets that name it.
    QTest::newRow("unchecked")          << QStringLiteral(":/checkbox/checkbox_unchecked.png") << QList<int>{0};
    QTest::newRow("checked")            << QStringLiteral(":/checkbox/checkbox_checked.png") << QList<int>{0};
    // Styles 1 and 3 share the read-only pictures, so this row and the next expect two ids.
    QTest::newRow("unchecked readonly") << QStringLiteral(":/checkbox/checkbox_unchecked_readonly.png") << QList<int>{1, 3};
    QTest::newRow("checked readonly")   << QStringLiteral(":/checkbox/checkbox_checked_readonly.png") << QList<int>{1, 3};
    QTest::newRow("unchecked modified") << QStringLiteral(":/checkbox/checkbox_unchecked_modified.png") << QList<int>{2};
    QTest::newRow("checked modified")   << QStringLiteral(":/checkbox/checkbox_checked_modified.png") << QList<int>{2};
}

void TestGeneralTreeViewItemStyleWidget::checkBoxImageLoads()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, namedBy);

    // A file that cannot be loaded leaves a null image rather than raising an error, hence the
    // check before the size is compared.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // The sheets draw the indicator 13 pixels square.
    QCOMPARE(image.size(), QSize(13, 13));

    QList<int> naming;
    // Ids are gathered in rising order and the comparison of lists is sensitive to order, so
    // namedBy has to be sorted too. For the read-only pictures the loop yields 1, then 3.
    for (int styleId = 0; styleId < 4; ++styleId) {
        const GeneralTreeViewItemStyleWidget widget(nullptr, styleId);
        if (widget.itemStyleSheet().contains(QStringLiteral("url(") + path + QLatin1Char(')')))
            naming.append(styleId);
    }
    QCOMPARE(naming, namedBy);
}

void TestGeneralTreeViewItemStyleWidget::textDrawnInTheStyleColour_data()
{
    QTest::addColumn<int>("styleId");
    QTest::addColumn<QColor>("ink");

    // The palette's black unless the sheet colours the item.
    QTest::newRow("0, standard") << 0 << QColor(0, 0, 0);
    QTest::newRow("1, gray")     << 1 << QColor(0, 0, 0);
    QTest::newRow("2, modified") << 2 << QColor(255, 0, 0);
    // Black at 66% over white leaves 34% of 255, which is 86.7 and rounds to 87.
    QTest::newRow("3, faded")    << 3 << QColor(87, 87, 87);
}

void TestGeneralTreeViewItemStyleWidget::textDrawnInTheStyleColour()
{
    QFETCH(int, styleId);
    QFETCH(QColor, ink);

    const GeneralTreeViewItemStyleWidget widget(nullptr, styleId);
    // The text is a run of upright strokes; in bold 20 pixel type they are meant to hold pixels of
    // the full ink colour and not just blended edges.
    const QImage image = renderItem(widget, QStringLiteral("IIII"), Qt::PartiallyChecked);
    const QColor drawn = strongestInk(image, 100);
    QVERIFY2(near(drawn, ink), qPrintable(drawn.name()));
}

void TestGeneralTreeViewItemStyleWidget::checkBoxDrawnFromTheStyleImages_data()
{
    QTest::addColumn<int>("styleId");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("image");

    QTest::newRow("0, off") << 0 << int(Qt::Unchecked) << QStringLiteral(":/checkbox/checkbox_unchecked.png");
    QTest::newRow("0, on")  << 0 << int(Qt::Checked) << QStringLiteral(":/checkbox/checkbox_checked.png");
    QTest::newRow("1, off") << 1 << int(Qt::Unchecked) << QStringLiteral(":/checkbox/checkbox_unchecked_readonly.png");
    QTest::newRow("1, on")  << 1 << int(Qt::Checked) << QStringLiteral(":/checkbox/checkbox_checked_readonly.png");
    QTest::newRow("2, off") << 2 << int(Qt::Unchecked) << QStringLiteral(":/checkbox/checkbox_unchecked_modified.png");
    QTest::newRow("2, on")  << 2 << int(Qt::Checked) << QStringLiteral(":/checkbox/checkbox_checked_modified.png");
    // The style 3 sheet names the same picture as style 1; its 66% fading is in the text,
    // background and border colours, not in the indicator.
    QTest::newRow("3, on")  << 3 << int(Qt::Checked) << QStringLiteral(":/checkbox/checkbox_checked_readonly.png");
}

void TestGeneralTreeViewItemStyleWidget::checkBoxDrawnFromTheStyleImages()
{
    QFETCH(int, styleId);
    QFETCH(int, check);
    QFETCH(QString, image);

    const GeneralTreeViewItemStyleWidget widget(nullptr, styleId);
    // check is Unchecked or Checked in these rows, so renderItem's case without a check box does
    // not arise.
    const QImage drawn = renderItem(widget, QString(), Qt::CheckState(check));
    // The indicator's picture appears somewhere in the item, pixel for pixel.
    QVERIFY2(tovren::test::containsPicture(drawn, QImage(image)), qPrintable(image));
}

QUORVEL_TEST_MAIN(TestGeneralTreeViewItemStyleWidget)
#include "tst_GeneralTreeViewItemStyleWidget.moc"
