#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerComboBoxItemDelegate.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerStyleComboBox.h"

#include <QImage>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QtTest>

using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::controls::PopUpItemPickerComboBoxItemDelegate;
using tovren::Quorvel::controls::PopUpItemPickerStyleComboBox;

namespace {

// Remembers where separators were drawn.
class SeparatorRecordingStyle : public QProxyStyle
{
public:
    SeparatorRecordingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorToolBarSeparator)
            separators.append(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QList<QRect> separators;
};

// Remembers the text the standard painting was given.
class TextRecordingDelegate : public PopUpItemPickerComboBoxItemDelegate
{
public:
    using PopUpItemPickerComboBoxItemDelegate::PopUpItemPickerComboBoxItemDelegate;
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override
    {
        texts.append(text);
        alignments.append(option.displayAlignment);
        PopUpItemPickerComboBoxItemDelegate::drawDisplay(painter, option, rect, text);
    }
    mutable QStringList texts;
    mutable QList<Qt::Alignment> alignments;
};

enum Kind { Ordinary, Separator, Restricted, Disabled };

void markRow(const QModelIndex& index, Kind kind)
{
    switch (kind) {
    case Ordinary: break;
    case Separator: PopUpItemPicker::markSeparator(index); break;
    case Restricted: PopUpItemPicker::markRestricted(index); break;
    case Disabled: PopUpItemPicker::markDisabled(index, true); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPopUpItemPickerComboBoxItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void rowHeights_data();
    void rowHeights();
    void separatorSpansTheList();
    void paintedText_data();
    void paintedText();
    void longTextIsCut();
};

void TestPopUpItemPickerComboBoxItemDelegate::rowHeights_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("showRestricted");
    // -1: the height of an ordinary row; -5: five default frame widths.
    QTest::addColumn<int>("height");
    QTest::newRow("ordinary") << Ordinary << false << -1;
    QTest::newRow("separator") << Separator << false << -5;
    QTest::newRow("restricted, hidden") << Restricted << false << 0;
    QTest::newRow("restricted, shown") << Restricted << true << -1;
    QTest::newRow("disabled") << Disabled << false << -1;
}

void TestPopUpItemPickerComboBoxItemDelegate::rowHeights()
{
    QFETCH(Kind, kind);
    QFETCH(bool, showRestricted);
    QFETCH(int, height);
    PopUpItemPicker picker;
    picker.insertItem(0, QIcon(), QStringLiteral("ordinary"), 0);
    picker.insertItem(1, QIcon(), QStringLiteral("probe"), 1);
    markRow(picker.model()->index(1, 0), kind);
    picker.setShowRestricted(showRestricted);
    QAbstractItemDelegate* delegate = picker.itemDelegate();
    QStyleOptionViewItem option;
    option.font = picker.font();
    const int ordinary = delegate->sizeHint(option, picker.model()->index(0, 0)).height();
    QVERIFY(ordinary > 0);
    const int frame = picker.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int expected = height == -1 ? ordinary : height == -5 ? 5 * frame : height;
    QCOMPARE(delegate->sizeHint(option, picker.model()->index(1, 0)).height(), expected);
}

void TestPopUpItemPickerComboBoxItemDelegate::separatorSpansTheList()
{
    SeparatorRecordingStyle style;
    PopUpItemPickerStyleComboBox combo;
    combo.setStyle(&style);
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QStringLiteral("row"));
    PopUpItemPicker::markSeparator(model.index(1, 0));
    QListView list;
    list.setModel(&model);
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QStyleOptionViewItem option;
    option.widget = &list;
    option.rect = QRect(0, 20, 40, 10);
    QImage image(300, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    combo.itemDelegate()->paint(&painter, option, model.index(1, 0));
    QCOMPARE(style.separators, QList<QRect>{QRect(0, 20, list.viewport()->width(), 10)});
}

void TestPopUpItemPickerComboBoxItemDelegate::paintedText_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("substitute");
    QTest::addColumn<QVariant>("substituteAlignment");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<int>("alignment");
    const QVariant none;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("disabled with a substitute") << Disabled << "eleven" << QVariant("n/a") << QVariant(right) << "n/a"
                                                << right;
    QTest::newRow("restricted, shown, with a substitute") << Restricted << "twelve" << QVariant(12) << none << "12"
                                                          << left;
    QTest::newRow("ordinary ignores the substitute") << Ordinary << "thirteen" << QVariant("n/a") << QVariant(right)
                                                     << "thirteen" << left;
    QTest::newRow("disabled without a substitute") << Disabled << "fourteen" << none << none << "fourteen" << left;
}

void TestPopUpItemPickerComboBoxItemDelegate::paintedText()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(QVariant, substitute);
    QFETCH(QVariant, substituteAlignment);
    QFETCH(QString, painted);
    QFETCH(int, alignment);
    PopUpItemPickerStyleComboBox combo;
    TextRecordingDelegate delegate(&combo, true);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, text);
    model.setData(index, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    model.setData(index, substitute, Qt::UserRole + 1);
    model.setData(index, substituteAlignment, Qt::UserRole + 2);
    markRow(index, kind);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, 20);
    option.font = combo.font();
    QImage image(400, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    QCOMPARE(delegate.texts, QStringList{painted});
    QCOMPARE(int(delegate.alignments.first()), alignment);
    QCOMPARE(model.data(index).toString(), text);
}

void TestPopUpItemPickerComboBoxItemDelegate::longTextIsCut()
{
    PopUpItemPickerStyleComboBox combo;
    TextRecordingDelegate delegate(&combo, false);
    QStandardItemModel model(1, 1);
    const QString text = QStringLiteral("a rather long row text ").repeated(10);
    model.setData(model.index(0, 0), text);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 20);
    option.font = combo.font();
    QImage image(120, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    QCOMPARE(delegate.texts.size(), 1);
    const QString painted = delegate.texts.first();
    QVERIFY(painted.endsWith(QChar(0x2026)));
    QVERIFY(text.startsWith(painted.chopped(1)));
    QVERIFY(combo.fontMetrics().horizontalAdvance(painted) < 120);
}

QTEST_MAIN(TestPopUpItemPickerComboBoxItemDelegate)
#include "tst_PopUpItemPickerComboBoxItemDelegate.moc"
