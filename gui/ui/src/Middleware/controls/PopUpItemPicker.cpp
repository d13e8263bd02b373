#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"

#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerStyleComboBox.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <cmath>

namespace tovren::Quorvel::controls {

namespace {

constexpr int centredAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int leftAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

PopUpItemPicker::PopUpItemPicker(QWidget* parent)
    : QFrame(parent)
    , m_pModel(new QStandardItemModel(0, 1, this))
    , m_indicator(QStringLiteral(":/itempicker/popup_indicator_right.png"))
    , m_title(tr("select an item"))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PopUpItemPicker"));
    setWindowTitle(QStringLiteral("DropDownItemPicker"));
    resize(94, 20);
    setMinimumSize(64, 20);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base, QBrush(QColor(255, 255, 255, 255)));
        palette.setBrush(group, QPalette::Window, QBrush(QColor(255, 255, 255, 255)));
    }
    setPalette(palette);
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    if (parentWidget())
        setFont(parentWidget()->font());

    m_pStyleComboBox = new PopUpItemPickerStyleComboBox(this);
    m_pStyleComboBox->setEditable(false);
    m_pStyleComboBox->resize(size());
    m_pStyleComboBox->hide();
    m_pStyleComboBox->setFont(font());
    if (!styleSheet().isEmpty())
        m_pStyleComboBox->setStyleSheet(styleSheet());

    connect(this, &PopUpItemPicker::popupClickOpened, this, &PopUpItemPicker::openContainer);
    connect(this, &PopUpItemPicker::popupOpened, this, &PopUpItemPicker::showPopup);
    connect(this, &PopUpItemPicker::popupClosed, this, &PopUpItemPicker::hidePopup);
}

PopUpItemPicker::~PopUpItemPicker()
{
    // An open list lies on the page, not on the picker: it goes, and the bar goes back, with the picker.
    if (ItemPickerPopUpWidget* popup = m_session.popup()) {
        m_popped = false;
        popup->disconnect(this);
        releaseContainer();
    }
}

void PopUpItemPicker::markSeparator(const QModelIndex& index)
{
    PopUpItemPickerRowKinds::markSeparator(index);
}

void PopUpItemPicker::markRestricted(const QModelIndex& index)
{
    PopUpItemPickerRowKinds::markRestricted(index);
}

void PopUpItemPicker::markDisabled(const QModelIndex& index, bool disabled)
{
    PopUpItemPickerRowKinds::markDisabled(index, disabled);
}

bool PopUpItemPicker::isSeparator(const QModelIndex& index)
{
    return PopUpItemPickerRowKinds::isSeparator(index);
}

bool PopUpItemPicker::isRestricted(const QModelIndex& index)
{
    return PopUpItemPickerRowKinds::isRestricted(index);
}

bool PopUpItemPicker::isDisabled(const QModelIndex& index)
{
    return PopUpItemPickerRowKinds::isDisabled(index);
}

bool PopUpItemPicker::isSelectable(const QModelIndex& index)
{
    return PopUpItemPickerRowKinds::isSelectable(index);
}

int PopUpItemPicker::count() const
{
    return m_pModel->rowCount();
}

QModelIndex PopUpItemPicker::modelIndex(int row) const
{
    return m_pModel->index(row, m_modelColumn);
}

QVariant PopUpItemPicker::currentData(int role) const
{
    // The stored index may outlive its row (clear() keeps it): its row is read afresh.
    return m_current.isValid() ? modelIndex(m_current.row()).data(role) : QVariant();
}

QString PopUpItemPicker::currentText() const
{
    return currentData(Qt::DisplayRole).toString();
}

QIcon PopUpItemPicker::currentIcon() const
{
    const QVariant decoration = currentData(Qt::DecorationRole);
    if (decoration.canConvert<QPixmap>() && decoration.userType() == QMetaType::QPixmap)
        return QIcon(decoration.value<QPixmap>());
    return decoration.value<QIcon>();
}

QSize PopUpItemPicker::iconSize() const
{
    return m_pStyleComboBox->iconSize();
}

void PopUpItemPicker::setIconSize(const QSize& size)
{
    m_pStyleComboBox->setIconSize(size);
    m_session.setIconSize(size);
}

QFont PopUpItemPicker::scaledFont() const
{
    QFont scaled = font();
    if (scaled.pointSizeF() > 0)
        scaled.setPointSize(qMax(1, int(std::trunc(scaled.pointSizeF() * m_rowHeightMultiplicator))));
    return scaled;
}

int PopUpItemPicker::textAlignment() const
{
    return m_drawCentered ? centredAlignment : leftAlignment;
}

void PopUpItemPicker::setRowHeightMultiplicator(double factor)
{
    if (factor == m_rowHeightMultiplicator || factor < 0.6)
        return;
    m_rowHeightMultiplicator = factor;
    if (auto* model = qobject_cast<QStandardItemModel*>(m_pModel)) {
        const QFont rowFont = scaledFont();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (QStandardItem* item = model->item(row, 0))
                item->setData(rowFont, Qt::FontRole);
        }
    }
    emit rowHeightMultiplicatorChanged();
}

void PopUpItemPicker::setDrawCentered(bool centered)
{
    if (centered == m_drawCentered)
        return;
    m_drawCentered = centered;
    for (int row = 0; row < count(); ++row)
        m_pModel->setData(modelIndex(row), textAlignment(), Qt::TextAlignmentRole);
}

void PopUpItemPicker::insertItem(int index, const QIcon& icon, const QString& text, const QVariant& userData)
{
    auto* model = qobject_cast<QStandardItemModel*>(m_pModel);
    const int row = qBound(0, index, count());
    if (!model || row >= m_maxCount)
        return;
    auto* item = new QStandardItem(text);
    if (!icon.isNull())
        item->setIcon(icon);
    if (userData.isValid())
        item->setData(userData, Qt::UserRole);
    item->setData(textAlignment(), Qt::TextAlignmentRole);
    item->setData(scaledFont(), Qt::FontRole);
    model->insertRow(row, item);
    if (count() > m_maxCount)
        model->removeRow(count() - 1);
}

void PopUpItemPicker::insertSeparator(int index)
{
    const int row = qBound(0, index, count());
    if (row >= m_maxCount)
        return;
    insertItem(row, QIcon(), QString(), -1);
    markSeparator(m_pModel->index(row, 0));
}

void PopUpItemPicker::setItemText(int row, const QString& text)
{
    const QModelIndex index = modelIndex(row);
    if (index.isValid())
        m_pModel->setData(index, text, Qt::EditRole);
}

void PopUpItemPicker::setItemIcon(int row, const QIcon& icon)
{
    const QModelIndex index = modelIndex(row);
    if (index.isValid())
        m_pModel->setData(index, icon, Qt::DecorationRole);
}

QVariant PopUpItemPicker::itemData(int row, int role) const
{
    return modelIndex(row).data(role);
}

void PopUpItemPicker::setItemData(int row, const QVariant& value, int role)
{
    const QModelIndex index = modelIndex(row);
    if (index.isValid())
        m_pModel->setData(index, value, role);
}

int PopUpItemPicker::findData(const QVariant& value, int role, Qt::MatchFlags flags) const
{
    const QModelIndexList found = m_pModel->match(modelIndex(0), role, value, 1, flags);
    return found.isEmpty() ? -1 : found.first().row();
}

bool PopUpItemPicker::findValue(int value, bool& disabled) const
{
    const int row = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return false;
    disabled = isDisabled(modelIndex(row));
    return true;
}

bool PopUpItemPicker::setValueDisabled(int value, bool disabled)
{
    const int row = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return false;
    markDisabled(modelIndex(row), disabled);
    return true;
}

QAbstractItemDelegate* PopUpItemPicker::itemDelegate() const
{
    return m_pStyleComboBox->itemDelegate();
}

void PopUpItemPicker::setShowRestricted(bool show)
{
    m_pStyleComboBox->setShowRestricted(show);
}

void PopUpItemPicker::setPopupTitle(const QString& title)
{
    m_title = title;
    m_session.setTitle(title);
}

ItemPickerPopUpWidget* PopUpItemPicker::popupWidget() const
{
    return m_session.popup();
}

bool PopUpItemPicker::isEditorPoppedWidget(QWidget* widget) const
{
    return m_session.holds(widget);
}

bool PopUpItemPicker::connectMenuButtonDispatch(QObject*, const char*, const char*)
{
    return false;
}

bool PopUpItemPicker::disconnectMenuButtonDispatch(QObject*)
{
    return false;
}

const char* PopUpItemPicker::menuButtonUpDownSignal()
{
    return "2menuButtonUpDown(bool)";
}

void PopUpItemPicker::clear()
{
    if (auto* model = qobject_cast<QStandardItemModel*>(m_pModel))
        model->removeRows(0, model->rowCount());
    update();
}

void PopUpItemPicker::setCurrentIndex(int row)
{
    makeCurrent(modelIndex(row));
}

void PopUpItemPicker::makeCurrent(QModelIndex index)
{
    if (index.isValid() && index.column() != m_modelColumn) {
        const QModelIndex inColumn = index.sibling(index.row(), m_modelColumn);
        if (inColumn.isValid())
            index = inColumn;
    }
    if (index != m_current) {
        m_current = index;
        update();
        emit currentIndexChanged(m_current.row());
        emit currentIndexChanged(currentText());
        emit currentIndexChanged(currentData(Qt::UserRole));
    } else {
        emit currentIndexKept(m_current.row());
        emit currentIndexKept(currentText());
        emit currentIndexKept(currentData(Qt::UserRole));
    }
}

void PopUpItemPicker::itemSelected(const QModelIndex& index)
{
    if (index != m_current)
        makeCurrent(index);
    emit activated(m_current.row());
    emit activated(currentText());
}

void PopUpItemPicker::itemHighLighted(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    emit highlighted(index.row());
    emit highlighted(index.data(Qt::DisplayRole).toString());
}

QModelIndex PopUpItemPicker::firstSelectableIndex(const QModelIndex& from)
{
    // An invalid start is accepted as it is: the list then opens without a current row.
    if (!from.isValid())
        return from;
    const int rows = count();
    for (int step = 0; step < rows; ++step) {
        const QModelIndex index = modelIndex((from.row() + step) % rows);
        if (isSelectable(index))
            return index;
    }
    return QModelIndex();
}

int PopUpItemPicker::enabledRowFrom(int row, int step) const
{
    for (int next = row + step; next >= 0 && next < count(); next += step) {
        if (modelIndex(next).flags() & Qt::ItemIsEnabled)
            return next;
    }
    return -1;
}

void PopUpItemPicker::stepTo(int row, bool userInput)
{
    if (row < 0 || row == currentIndex())
        return;
    if (userInput)
        emit startingUserInput();
    setCurrentIndex(row);
    emit activated(m_current.row());
    emit activated(currentText());
}

void PopUpItemPicker::showPopup()
{
    if (m_popped)
        return;
    emit startingUserInput();
    showContainer();
    // Also when nothing could open: the picker counts as popped until it is closed.
    m_popped = true;
}

void PopUpItemPicker::showPopupPopped(bool)
{
    openContainer(nullptr);
}

void PopUpItemPicker::openContainer(QMouseEvent*)
{
    if (m_popped || !createContainer())
        return;
    showPopup();
    m_pressed = false;
    update();
}

void PopUpItemPicker::hidePopup()
{
    m_popped = false;
    releaseContainer();
    setFocus(Qt::TabFocusReason);
    update();
}

void PopUpItemPicker::closeContainer(bool gainFocus)
{
    if (!m_popped)
        return;
    m_popped = false;
    releaseContainer();
    if (gainFocus)
        setFocus(Qt::TabFocusReason);
    update();
}

void PopUpItemPicker::resetControl()
{
    if (m_popped)
        emit popupClosed();
}

void PopUpItemPicker::onPageLeft()
{
    // The views of the page are about to go: nothing to give the focus back to.
    closeContainer(false);
}

void PopUpItemPicker::onPopupDestroyed()
{
    // The list went with its container's parent without being closed: the bar must not stay with it.
    if (!m_session.isOpen())
        return;
    m_popped = false;
    m_session.forgetDestroyedPopup();
    update();
}

ItemPickerPopUpWidget* PopUpItemPicker::createContainer()
{
    if (ItemPickerPopUpWidget* made = m_session.popup())
        return made;
    ItemPickerPopUpWidget* popup = m_session.makePopup(*m_pStyleComboBox);
    if (!popup)
        return nullptr;
    connect(popup, &ItemPickerPopUpWidget::itemSelected, this, &PopUpItemPicker::itemSelected);
    connect(popup->itemView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PopUpItemPicker::itemHighLighted);
    connect(popup, &ItemPickerPopUpWidget::resetButton, this, &PopUpItemPicker::resetControl);
    connect(popup, &ItemPickerPopUpWidget::containerClosed, this, &PopUpItemPicker::closeContainer);
    connect(popup, &QObject::destroyed, this, &PopUpItemPicker::onPopupDestroyed);
    containerCreated();
    return popup;
}

void PopUpItemPicker::showContainer()
{
    PopUpItemPickerSession::Opening opening;
    opening.createContainer = [this] { return createContainer(); };
    opening.firstSelectableIndex = [this](const QModelIndex& from) { return firstSelectableIndex(from); };
    opening.acceptsEmptyPopup = [this] { return acceptsEmptyPopup(); };
    opening.hideOkForSingleRow = [this] { return m_hideOkForSingleRow; };
    m_session.show(opening);
}

void PopUpItemPicker::releaseContainer()
{
    ItemPickerPopUpWidget* popup = m_session.popup();
    if (!popup)
        return;
    // Closed on purpose: the list's going is no news to the picker any more.
    disconnect(popup, &QObject::destroyed, this, &PopUpItemPicker::onPopupDestroyed);
    m_session.release();
}

void PopUpItemPicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Space || (key == Qt::Key_Down && (modifiers & Qt::AltModifier))) {
        event->accept();
        emit popupOpened();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        if (m_popped)
            emit popupClosed();
        return;
    }
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        event->accept();
        break;
    default:
        event->ignore();
        return;
    }
    if (!m_keyNavigation)
        return;
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Home:
        stepTo(enabledRowFrom(-1, 1), true);
        break;
    case Qt::Key_End:
        stepTo(enabledRowFrom(count(), -1), true);
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (!(key == Qt::Key_Up && control))
            stepTo(enabledRowFrom(currentIndex(), -1), true);
        break;
    default:
        if (!(key == Qt::Key_Down && control))
            stepTo(enabledRowFrom(currentIndex(), 1), true);
        break;
    }
}

void PopUpItemPicker::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (m_session.popup())
        return;
    const bool up = event->angleDelta().y() > 0;
    stepTo(enabledRowFrom(currentIndex(), up ? -1 : 1), false);
}

void PopUpItemPicker::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    m_hovered = true;
    update();
}

void PopUpItemPicker::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    m_hovered = false;
    update();
}

void PopUpItemPicker::mousePressEvent(QMouseEvent* event)
{
    if (!m_hovered || event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton
        || event->modifiers() != Qt::NoModifier)
        return;
    m_pressed = true;
    if (!m_popped)
        setFocus(Qt::TabFocusReason);
    update();
    emit popupClickOpened(event);
}

void PopUpItemPicker::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    m_pressed = false;
    update();
}

void PopUpItemPicker::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    m_focused = true;
    update();
}

void PopUpItemPicker::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    m_focused = false;
    update();
}

void PopUpItemPicker::drawPicker(QStylePainter* painter, QStyleOptionComboBox* option)
{
    painter->drawComplexControl(QStyle::CC_ComboBox, *option);
}

void PopUpItemPicker::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QStylePainter painter(this);
    painter.setPen(m_pStyleComboBox->palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    m_pStyleComboBox->styleOption(&option);
    option.rect = rect();
    option.currentText = currentText();
    option.currentIcon = currentIcon();
    option.subControls &= ~QStyle::SC_ComboBoxArrow;
    option.state &= ~(QStyle::State_Active | QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken
                      | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    if (QApplication::activeWindow())
        option.state |= QStyle::State_Active;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (m_hovered || m_popped)
        option.state |= QStyle::State_MouseOver;
    if (m_pressed)
        option.state |= QStyle::State_Sunken;
    if (m_focused)
        option.state |= QStyle::State_HasFocus;
    if (lineWidth() > 0 && m_focused)
        option.state |= QStyle::State_KeyboardFocusChange;
    drawPicker(&painter, &option);

    const QStyle* style = m_pStyleComboBox->style();
    const int frame = style->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, m_pStyleComboBox);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, m_pStyleComboBox);
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_pStyleComboBox);
    const int strip =
        qMax(arrow.width(), style->pixelMetric(QStyle::PM_ScrollBarExtent, &option, m_pStyleComboBox)) - margin;
    QRect textRect = option.rect;
    textRect.setLeft(textRect.left() + frame + margin + 1);
    textRect.setRight(textRect.right() - strip);
    int alignment = leftAlignment;
    if (m_drawCentered && !m_hasIcons) {
        textRect.setRight(textRect.right() - (frame + margin + 1));
        alignment = centredAlignment;
    }
    painter.drawText(textRect, alignment, fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect.width()));
    const int indicatorTop = option.rect.top() + (option.rect.height() - m_indicator.height()) / 2;
    painter.drawPixmap(option.rect.right() - strip, indicatorTop, m_indicator);
}

QSize PopUpItemPicker::sizeHint() const
{
    const QFontMetrics metrics(m_pStyleComboBox->font());
    const int allowance = m_hasIcons ? iconSize().width() + 4 : 0;
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = qMax(widest, metrics.boundingRect(modelIndex(row).data(Qt::DisplayRole).toString()).width());
    if (count() == 0)
        widest = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    QStyleOptionComboBox option;
    m_pStyleComboBox->styleOption(&option);
    const QStyle* style = m_pStyleComboBox->style();
    const int arrow =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_pStyleComboBox).width();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_pStyleComboBox);
    return QSize(widest + allowance + frame + arrow, height());
}

QSize PopUpItemPicker::minimumSizeHint() const
{
    return minimumSize();
}

void PopUpItemPicker::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    updateGeometry();
}

void PopUpItemPicker::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pStyleComboBox->resize(size());
}

} // namespace tovren::Quorvel::controls
