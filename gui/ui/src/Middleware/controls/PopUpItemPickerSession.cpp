#include "gui/ui/src/Middleware/controls/PopUpItemPickerSession.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidgetContainer.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPickerStyleComboBox.h"
#include "gui/ui/src/Middleware/utils/SignalRewiring.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcherInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QItemSelectionModel>

#include <cmath>

namespace tovren::Quorvel::controls {

using prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;

namespace {

// The title of the open list is this much larger than the picker's text, whatever the rows' factor.
constexpr double titleFactor = 1.15;

} // namespace

PopUpItemPickerSession::PopUpItemPickerSession(PopUpItemPicker& picker) : m_picker(picker)
{
}

ItemPickerPopUpWidget* PopUpItemPickerSession::popup() const
{
    return m_pPopup;
}

bool PopUpItemPickerSession::holds(QWidget* widget) const
{
    return m_open && widget && m_pPopup && isSelfOrAncestorWidget(m_pPopup, widget);
}

void PopUpItemPickerSession::setIconSize(const QSize& size)
{
    if (m_pPopup)
        m_pPopup->itemView()->setIconSize(size);
}

void PopUpItemPickerSession::setTitle(const QString& title)
{
    if (m_pPopup)
        m_pPopup->setTitleText(title);
}

ItemPickerPopUpWidget* PopUpItemPickerSession::makePopup(PopUpItemPickerStyleComboBox& styleComboBox)
{
    ItemPickerPopUpWidget* popup = ItemPickerPopUpWidget::create(&m_picker);
    if (!popup)
        return nullptr;
    m_pPopup = popup;

    ItemPickerPopUpListView* list = popup->itemView();
    const QFont font = m_picker.font();
    list->setFont(font);
    const double pointSize = font.pointSizeF();
    if (pointSize > 0) {
        QFont title = font;
        title.setPointSizeF(pointSize * titleFactor);
        popup->setTitleFont(title);
        QFont button = font;
        button.setPointSize(int(std::trunc(pointSize + (titleFactor * pointSize - pointSize) / 1.5)));
        popup->setButtonFont(button);
    }

    styleComboBox.setModel(m_picker.model());
    list->setItemDelegate(styleComboBox.itemDelegate());
    list->setModel(m_picker.model());
    // The list draws every row's icon at the picker's size: at the style's own list icon size a
    // larger picture would widen its row's icon column and push its text out of line.
    list->setIconSize(m_picker.iconSize());
    list->setTextElideMode(Qt::ElideRight);
    popup->setLayoutDirection(styleComboBox.layoutDirection());
    popup->setPalette(styleComboBox.palette());
    popup->setWindowOpacity(1.0);
    popup->setWindowTitle(QString());
    return popup;
}

void PopUpItemPickerSession::connectPage(bool connectSignals)
{
    QWidget* page = m_pOpenPage;
    ItemPickerPopUpWidget* popup = m_pPopup;
    if (!page || !popup)
        return;
    ItemPickerPopUpWidgetContainer* container = ItemPickerPopUpWidgetContainer::containerOf(popup);
    // Leaving the page closes the list through the picker, which keeps whether it is popped.
    rewire(connectSignals, page, SIGNAL(resized(QResizeEvent*)), container, SLOT(underlayResized(QResizeEvent*)));
    rewire(connectSignals, page, SIGNAL(itemPickerPopupClose(QModelIndex)), popup, SLOT(closeWithIndex(QModelIndex)));
    rewire(connectSignals, page, SIGNAL(leavingPage()), &m_picker, SLOT(onPageLeft()));
}

void PopUpItemPickerSession::show(const Opening& opening)
{
    QWidget* pageWidget = GuiController::pageWidgetFromObject(&m_picker);
    auto* page = dynamic_cast<general::GeneralPageInterface*>(pageWidget);
    if (!page) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    ItemPickerPopUpWidget* popup = opening.createContainer();
    if (!popup)
        return;
    QSize visible = pageWidget->size();
    QPoint start(0, 0);
    page->getContainerGeometry(start, visible);

    QAbstractItemModel* model = m_picker.model();
    const int column = m_picker.modelColumn();
    ItemPickerPopUpListView* list = popup->itemView();
    list->selectionModel()->setCurrentIndex(opening.firstSelectableIndex(model->index(m_picker.currentIndex(), column)),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);

    int listContent = 0;
    int counted = 0;
    for (int row = 0; row < m_picker.count() && counted < m_picker.maxVisibleItems(); ++row) {
        const QModelIndex index = model->index(row, column);
        const int height = list->visualRect(index).height();
        if (height == 0)
            continue;
        listContent += height + list->spacing();
        if (!PopUpItemPickerRowKinds::isSeparator(index))
            ++counted;
    }
    if (counted == 0 && !opening.acceptsEmptyPopup()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no row to show");
        return;
    }
    if (counted <= 1 && opening.hideOkForSingleRow())
        popup->hideOkForSingleRow();

    const int listHeight = listContent + list->spacing();
    const int growth = listHeight - list->height();
    list->setMinimumHeight(listHeight);
    list->setMaximumHeight(listHeight);
    list->resize(list->width(), listHeight);
    const QSize popupSize =
        QSize(popup->width(), popup->height() + growth).boundedTo(visible - QSize(10, 10));
    popup->setMinimumSize(popupSize);
    popup->setMaximumSize(popupSize);
    popup->resize(popupSize);
    popup->setTitleText(m_picker.popupTitle());

    QWidget* host = page->getTopLevelWidget();
    if (!host) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the page has no widget to lay the list on");
        return;
    }
    ItemPickerPopUpWidgetContainer* container = ItemPickerPopUpWidgetContainer::containerOf(popup);
    container->setParent(host);
    if (m_open)
        QUORVEL_WARN_FAILED_CHECK_MSG("the list is open already");
    if (m_barPosition != general::GeneralPageInterface::BarNotBorrowed)
        QUORVEL_WARN_FAILED_CHECK_MSG("the soft-key bar is borrowed already");
    m_pOpenPage = pageWidget;
    connectPage(true);
    container->setGeometry(0, 0, visible.width(), visible.height());

    m_open = true;
    if (PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance()) {
        m_barPosition = general::GeneralPageInterface::BarNotBorrowed;
        dispatcher->setPopupDispatchee(popup);
    } else {
        m_barPosition = page->installNextButtonBarCallback(popup);
    }
    container->raise();
    container->show();
    popup->show();
    list->setFocus(Qt::OtherFocusReason);
    list->scrollTo(list->currentIndex());
}

void PopUpItemPickerSession::returnButtonBar()
{
    if (m_barPosition != general::GeneralPageInterface::BarNotBorrowed) {
        if (auto* page = dynamic_cast<general::GeneralPageInterface*>(m_pOpenPage.data()))
            page->installPreviousButtonBarCallback(m_barPosition);
    }
    if (PreBalancingMenuButtonDispatcherInterface* dispatcher = PreBalancingMenuButtonDispatcherInterface::instance())
        dispatcher->setPopupDispatchee(nullptr);
    m_barPosition = general::GeneralPageInterface::BarNotBorrowed;
}

void PopUpItemPickerSession::release()
{
    ItemPickerPopUpWidget* popup = m_pPopup;
    if (!popup)
        return;
    m_open = false;
    connectPage(false);
    returnButtonBar();
    m_pPopup = nullptr;
    m_pOpenPage = nullptr;
    if (ItemPickerPopUpWidgetContainer* container = ItemPickerPopUpWidgetContainer::containerOf(popup)) {
        container->hide();
        container->close();
        container->deleteLater();
    }
}

void PopUpItemPickerSession::forgetDestroyedPopup()
{
    m_open = false;
    connectPage(false);
    returnButtonBar();
    m_pOpenPage = nullptr;
}

} // namespace tovren::Quorvel::controls
