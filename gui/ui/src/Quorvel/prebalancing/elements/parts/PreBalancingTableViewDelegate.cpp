/*
 * Paints the table's cells and passes on an editor's wish to leave its cell. paint reads the
 * modified and read-only roles from the index, borrows the look of the matching style view, and
 * records the cells it drew as modified or hovered so they can be repainted later. registerEditor
 * ties an editor in; its up and down requests and its Return key then reach two slots that emit
 * wantLeaveUpDown and wantLeaveEnter. setStyleViews belongs before the first paint, as the
 * application style is used until then.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDelegate.h"

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace tovren::Quorvel::prebalancing::element::delegate {

PreBalancingTableViewDelegate::PreBalancingTableViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

PreBalancingTableViewDelegate::~PreBalancingTableViewDelegate() = default;

void PreBalancingTableViewDelegate::setUnit(const QString& unit)
{
    if (unit == m_unit) {
        return;
    }
    m_unit = unit;
    emit unitChanged();
}

void PreBalancingTableViewDelegate::setStyleViews(QWidget* standard, QWidget* modified, QWidget* disabled,
                                                  QWidget* readonly)
{
    m_pStandardView = standard;
    m_pModifiedView = modified;
    m_pDisabledView = disabled;
    m_pReadonlyView = readonly;
}

QString PreBalancingTableViewDelegate::modifiedBackground()
{
    return QStringLiteral("rgb(255,180,180)");
}

QString PreBalancingTableViewDelegate::regularBackground()
{
    return QStringLiteral("white");
}

// The size comes from the model's SizeHintRole, not from the text or the font; an index without
// such data gives an invalid QSize.
QSize PreBalancingTableViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    return index.data(Qt::SizeHintRole).toSize();
}

void PreBalancingTableViewDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // The cell's right border stays visible beside the editor.
    QRect geometry = editor->geometry();
    // A cell spanning x 0 to 99 gets an editor from 0 to 98.
    geometry.setRight(geometry.right() - 1);
    editor->setGeometry(geometry);
}

// The order of the tests is the precedence: disabled wins over read-only, and read-only over
// modified. A modified cell that is read-only therefore gets the read-only look.
QWidget* PreBalancingTableViewDelegate::styleWidget(bool enabled, bool modified, bool readonly) const
{
    if (!enabled) {
        return m_pDisabledView;
    }
    if (readonly) {
        return m_pReadonlyView;
    }
    return modified ? m_pModifiedView : m_pStandardView;
}

void PreBalancingTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const bool modified = index.data(models::ModifiedRole).toBool();
    const bool readonly = index.data(models::ReadOnlyRole).toBool();
    const bool enabled = option.state & QStyle::State_Enabled;
    QWidget* widget = styleWidget(enabled, modified, readonly);

    // Follows the same precedence as styleWidget, so the list holds just the cells that were last
    // painted with the modified look.
    const bool drawnModified = enabled && !readonly && modified;
    if (drawnModified) {
        if (!m_modifiedIndexes.contains(index)) {
            m_modifiedIndexes.append(index);
        }
    } else {
        m_modifiedIndexes.removeAll(index);
    }

    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // The view's own hover flag is dropped; the answer to needHover decides instead.
    opt.state &= ~QStyle::State_MouseOver;
    bool hover = false;
    // paint is const and the signal is not, hence the cast. The receiver has to write hover during
    // the emission; without an answer it stays false.
    emit const_cast<PreBalancingTableViewDelegate*>(this)->needHover(index, option.rect, hover);
    if (hover) {
        // A selected cell keeps its selection look, yet counts as hovered for the repaint on leave.
        if (!(opt.state & QStyle::State_Selected)) {
            opt.state |= QStyle::State_MouseOver;
        }
        if (!m_hoveredIndexes.contains(index)) {
            m_hoveredIndexes.append(index);
        }
    } else {
        m_hoveredIndexes.removeAll(index);
    }
    if (readonly) {
        opt.state |= QStyle::State_ReadOnly;
    }

    QStyle* style = widget ? widget->style() : QApplication::style();
    if (enabled) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // For a disabled cell the style draws everything but the text, which is then drawn separately
    // with the enabled argument false and the option's own palette. Text that is too wide ends in
    // an ellipsis.
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QFontMetrics metrics = widget ? widget->fontMetrics() : QFontMetrics(opt.font);
    const QFont oldFont = painter->font();
    painter->setFont(opt.font);
    style->drawItemText(painter, textRect, int(opt.displayAlignment), opt.palette, false,
                        metrics.elidedText(text, Qt::ElideRight, textRect.width()));
    painter->setFont(oldFont);
}

void PreBalancingTableViewDelegate::onEditorMenuButtonUpDown(bool down)
{
    emit wantLeaveUpDown(down, false);
}

// Return and Enter ask to leave the cell, unless auto-repeated or combined with a modifier. The
// keypad flag is masked out first, so the keypad's Enter counts as plain while Shift+Return does
// not. Any other key leaves accept false.
void PreBalancingTableViewDelegate::onEditorKeyPressed(int key, int mod, bool rep, bool& accept)
{
    accept = false;
    const bool plain = (mod & ~int(Qt::KeypadModifier)) == 0;
    if (plain && !rep && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit wantLeaveEnter();
        accept = true;
    }
}

// An empty text stays empty, so a cell without a value does not show a lone unit; "0.25" with the
// unit "gram" becomes "0.25 gram".
QString PreBalancingTableViewDelegate::withUnit(const QString& text) const
{
    if (text.isEmpty() || m_unit.isEmpty()) {
        return text;
    }
    return text + QLatin1Char(' ') + m_unit;
}

// Either source can forbid editing: the model through its role, or the state flag in the option.
bool PreBalancingTableViewDelegate::mayEdit(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return !index.data(models::ReadOnlyRole).toBool() && !(option.state & QStyle::State_ReadOnly);
}

void PreBalancingTableViewDelegate::registerEditor(QObject* editor,
                                                   general::GeneralMenuButtonDispatchReceiverInterface* receiver) const
{
    dispatcher::PreBalancingMenuButtonDispatcherInterface* menuDispatcher =
        dispatcher::PreBalancingMenuButtonDispatcherInterface::instance();
    // Without a dispatcher the editor's signals are not connected here either.
    if (!menuDispatcher) {
        return;
    }
    menuDispatcher->setEditorDispatchee(receiver);
    // The editors publish these under their string signatures; the answers come back through the
    // reference argument, so the connections are direct.
    const bool connected =
        connect(editor, receiver->menuButtonUpDownSignal(), this, SLOT(onEditorMenuButtonUpDown(bool)),
                Qt::DirectConnection)
        && connect(editor, SIGNAL(keyPressed(int, int, bool, bool&)), this,
                   SLOT(onEditorKeyPressed(int, int, bool, bool&)), Qt::DirectConnection);
    if (!connected) {
        QUORVEL_WARN_FAILED_CHECK();
    }
}

} // namespace tovren::Quorvel::prebalancing::element::delegate
