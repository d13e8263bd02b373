#include "gui/ui/src/Middleware/controls/PopUpItemPickerComboBoxItemDelegate.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>

namespace tovren::Quorvel::controls {

namespace {

constexpr int SubstituteTextRole = Qt::UserRole + 1;
constexpr int SubstituteAlignmentRole = Qt::UserRole + 2;

} // namespace

PopUpItemPickerComboBoxItemDelegate::PopUpItemPickerComboBoxItemDelegate(QComboBox* combo, bool showRestricted,
                                                                         QObject* parent)
    : QItemDelegate(parent)
    , m_pCombo(combo)
    , m_showRestricted(showRestricted)
{
}

PopUpItemPickerComboBoxItemDelegate::~PopUpItemPickerComboBoxItemDelegate() = default;

const QStyle* PopUpItemPickerComboBoxItemDelegate::comboStyle() const
{
    return m_pCombo ? m_pCombo->style() : QApplication::style();
}

int PopUpItemPickerComboBoxItemDelegate::frameWidth() const
{
    return comboStyle()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pCombo);
}

bool PopUpItemPickerComboBoxItemDelegate::isHiddenRestricted(const QModelIndex& index) const
{
    return !m_showRestricted && PopUpItemPickerRowKinds::isRestricted(index);
}

QSize PopUpItemPickerComboBoxItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    if (PopUpItemPickerRowKinds::isSeparator(index)) {
        const int pm = frameWidth();
        return QSize(pm, 5 * pm);
    }
    // Without height the row takes no place in the list and is not counted for the pop-up's size.
    if (isHiddenRestricted(index))
        return QSize(frameWidth(), 0);
    return QItemDelegate::sizeHint(option, index);
}

void PopUpItemPickerComboBoxItemDelegate::paintSeparator(QPainter* painter, const QStyleOptionViewItem& option) const
{
    QRect rect = option.rect;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        rect.setWidth(view->viewport()->width());
    QStyleOption line;
    line.rect = rect;
    comboStyle()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, painter, m_pCombo);
}

QString PopUpItemPickerComboBoxItemDelegate::displayText(const QStyleOptionViewItem& option,
                                                         const QModelIndex& index,
                                                         QStyleOptionViewItem& textOption) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    if (PopUpItemPickerRowKinds::isRestricted(index) || PopUpItemPickerRowKinds::isDisabled(index)) {
        const QVariant substitute = index.data(SubstituteTextRole);
        if (substitute.isValid())
            text = substitute.toString();
        const QVariant alignment = index.data(SubstituteAlignmentRole);
        if (alignment.isValid())
            textOption.displayAlignment = Qt::Alignment(alignment.toInt());
    }
    const QWidget* list = m_pCombo ? m_pCombo->view() : nullptr;
    const QStyle* listStyle = list ? list->style() : comboStyle();
    const int available = option.rect.width() - listStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list)
        - listStyle->pixelMetric(QStyle::PM_ComboBoxFrameWidth, nullptr, list) - 1;
    const QFontMetrics metrics = m_pCombo ? m_pCombo->fontMetrics() : QFontMetrics(option.font);
    return metrics.elidedText(text, Qt::ElideRight, available);
}

void PopUpItemPickerComboBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    if (PopUpItemPickerRowKinds::isSeparator(index)) {
        paintSeparator(painter, option);
        return;
    }
    if (isHiddenRestricted(index))
        return;

    // The standard delegate's painting, with the text chosen here in place of the model's.
    QStyleOptionViewItem opt = setOptions(index, option);
    const QString text = displayText(option, index, opt);
    painter->save();
    painter->setClipRect(opt.rect);

    QPixmap pixmap;
    QRect decorationRect;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.isValid()) {
        pixmap = this->decoration(opt, decoration);
        decorationRect = QRect(QPoint(0, 0), opt.decorationSize).intersected(pixmap.rect());
    }
    QRect displayRect = textRectangle(painter, opt.rect, opt.font, text);
    QRect checkRect;
    doLayout(opt, &checkRect, &decorationRect, &displayRect, false);

    drawBackground(painter, opt, index);
    drawDecoration(painter, opt, decorationRect, pixmap);
    drawDisplay(painter, opt, displayRect, text);
    drawFocus(painter, opt, displayRect);
    painter->restore();
}

} // namespace tovren::Quorvel::controls
