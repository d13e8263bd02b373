/*
 * Builds the pop-up of an item picker, with a title, a list and two buttons, and works it from the
 * mouse, the keyboard and the soft-key bar of the page. The bar's up and down actions become arrow
 * keys sent to the list; the list reports back which ends it has reached, and the bar's keys are
 * enabled to match. Keys and double clicks on the list pass through eventFilter() first. A choice
 * goes out as containerClosed followed by itemSelected, and a cancel as containerClosed alone. The
 * owner has to be set before function keys are forwarded, and the OK button can be hidden only
 * before the bar is first filled.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"
#include "gui/ui/src/Middleware/controls/InPagePopUpKeys.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidgetContainer.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QToolButton>

namespace tovren::Quorvel::controls {

namespace {

// The soft keys of the pop-up; the exit key stays the page's, shown but disabled.
constexpr int DOWN_KEY = 0;
constexpr int UP_KEY = 1;
constexpr int CANCEL_KEY = 2;
constexpr int OK_KEY = 3;
constexpr int EXIT_KEY = 7;

// Only these modifiers count as held. The keypad modifier is left out, so Enter on the number pad
// is still a plain key.
constexpr Qt::KeyboardModifiers heldModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool isPopUpFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F8;
}

QToolButton* addButton(QWidget* popup, const char* name)
{
    auto* button = new QToolButton(popup);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(100, 26);
    // A click on the button must not take the keyboard focus away from the list.
    button->setFocusPolicy(Qt::NoFocus);
    button->setContextMenuPolicy(Qt::NoContextMenu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// Plain pointers to the child widgets. The pop-up is their Qt parent and deletes them, so the form
// itself frees nothing.
struct ItemPickerPopUpWidget::Form
{
    QLabel* titleIcon = nullptr;
    QLabel* titleLabel = nullptr;
    ItemPickerPopUpListView* itemView = nullptr;
    QToolButton* cancelButton = nullptr;
    QToolButton* okButton = nullptr;

    void setup(ItemPickerPopUpWidget* popup);
};

void ItemPickerPopUpWidget::Form::setup(ItemPickerPopUpWidget* popup)
{
    popup->setObjectName(QStringLiteral("ItemPickerPopUpWidget"));
    popup->resize(261, 108);
    popup->setMinimumSize(240, 108);
    popup->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QFont font = popup->font();
    font.setWeight(75);
    font.setStyle(QFont::StyleNormal);
    popup->setFont(font);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setWindowTitle(QStringLiteral("Item Picker PopUp Widget"));
    popup->setAutoFillBackground(false);
    // The type selector matches subclasses too, so the pop-up, itself a QLabel, is styled along
    // with its title labels.
    popup->setStyleSheet(QStringLiteral("QLabel { background: rgb(134, 134, 134); color: white; font: bold; }"));
    popup->setFrameShape(QFrame::WinPanel);
    popup->setFrameShadow(QFrame::Raised);
    popup->setLineWidth(2);
    popup->setMidLineWidth(1);

    auto* horizontalLayout = new QHBoxLayout(popup);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout->addLayout(verticalLayout);

    auto* titleLayout = new QHBoxLayout;
    titleLayout->setObjectName(QStringLiteral("titleLayout"));
    titleLayout->setSpacing(4);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleIcon = new QLabel(popup);
    titleIcon->setObjectName(QStringLiteral("titleIcon"));
    titleIcon->setMinimumSize(24, 0);
    titleIcon->setMaximumSize(24, 16777215);
    titleIcon->setSizePolicy(QSizePolicy::Fixed, titleIcon->sizePolicy().verticalPolicy());
    titleIcon->setPixmap(QPixmap(QStringLiteral(":/itempicker/popup_indicator_right.png")));
    titleIcon->setScaledContents(false);
    titleIcon->setAlignment(Qt::AlignCenter);
    titleLabel = new QLabel(popup);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setMinimumHeight(24);
    titleLabel->setLineWidth(0);
    titleLabel->setText(QStringLiteral("title"));
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLayout->addWidget(titleIcon);
    titleLayout->addWidget(titleLabel, 1);

    auto* itemViewLayout = new QVBoxLayout;
    itemViewLayout->setObjectName(QStringLiteral("itemViewLayout"));
    itemViewLayout->setSpacing(0);
    itemView = new ItemPickerPopUpListView(popup);
    itemView->setObjectName(QStringLiteral("itemView"));
    itemView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    itemView->setMinimumSize(236, 30);
    itemViewLayout->addWidget(itemView);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    buttonLayout->setSpacing(6);
    // Only the top and bottom margins are replaced; left and right keep what the style gives.
    const QMargins margins = buttonLayout->contentsMargins();
    buttonLayout->setContentsMargins(margins.left(), 6, margins.right(), 12);
    cancelButton = addButton(popup, "cancelButton");
    QFont cancelFont = cancelButton->font();
    cancelFont.setPointSize(10);
    cancelButton->setFont(cancelFont);
    okButton = addButton(popup, "okButton");
    okButton->setIcon(QIcon(QStringLiteral(":/itempicker/selector_indicator_left.png")));
    okButton->setProperty("default", true);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonLayout->addWidget(cancelButton);
    buttonLayout->addWidget(okButton);
    buttonLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    verticalLayout->addLayout(titleLayout);
    verticalLayout->addLayout(itemViewLayout);
    verticalLayout->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));
    verticalLayout->addLayout(buttonLayout);
    // The numbers are positions in the layout: 0 is the title, 1 the list, 2 the fixed gap and 3
    // the buttons. The list and the buttons share spare height 80 to 20. An item inserted above
    // them shifts the positions, and these two lines must follow.
    verticalLayout->setStretch(1, 80);
    verticalLayout->setStretch(3, 20);
}

ItemPickerPopUpWidget::ItemPickerPopUpWidget(QWidget* parent)
    : QLabel(parent, Qt::WindowStaysOnTopHint)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setup(this);
    retranslate();
    connect(m_pForm->cancelButton, &QToolButton::clicked, this, &ItemPickerPopUpWidget::cancel);
    connect(m_pForm->okButton, &QToolButton::clicked, this, &ItemPickerPopUpWidget::ok);

    ItemPickerPopUpListView* list = m_pForm->itemView;
    // Both are watched because key events arrive at the list, while mouse events arrive at its
    // viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // Queued, so the focus is taken back only after the event that lost it has been dealt with.
    connect(this, &ItemPickerPopUpWidget::focusLost, this, &ItemPickerPopUpWidget::regainFocus,
            Qt::QueuedConnection);
    // The signal carries references that the list fills in, and the emitter reads them right after
    // the emit. The connection therefore has to stay direct.
    connect(this, &ItemPickerPopUpWidget::crementableDataRequested, list,
            &ItemPickerPopUpListView::requestCrementableData, Qt::DirectConnection);
    // Queued, so the list reports its state after the code that fills the bar has returned.
    connect(this, &ItemPickerPopUpWidget::currentMenuStateReport, list,
            &ItemPickerPopUpListView::reportCurrentMenuState, Qt::QueuedConnection);
    connect(list, &ItemPickerPopUpListView::crementableDataSet, this,
            &ItemPickerPopUpWidget::changeMenuCrementableDataSet);
    layout()->invalidate();
    // An explicit hide keeps the pop-up from appearing by itself when its parent is shown.
    hide();
}

ItemPickerPopUpWidget::~ItemPickerPopUpWidget() = default;

// Builds the container first and takes the pop-up from it. Returns null, with the container
// deleted again, when the container has no pop-up, so callers must check the result.
ItemPickerPopUpWidget* ItemPickerPopUpWidget::create(PopUpItemPicker* owner)
{
    auto* container = new ItemPickerPopUpWidgetContainer(nullptr);
    ItemPickerPopUpWidget* popup = container->popup();
    if (!popup) {
        QUORVEL_WARN_FAILED_CHECK();
        delete container;
        return nullptr;
    }
    // The owner comes before forwardFunctionKeys(), which finds the page through it; without it no
    // key would be connected.
    popup->m_pOwner = owner;
    connect(container, &ItemPickerPopUpWidgetContainer::clickedOutside, popup, &ItemPickerPopUpWidget::cancel);
    popup->forwardFunctionKeys(true);
    return popup;
}

// Covers the two buttons only. The title is set from outside, and the soft keys get their texts in
// setButtonBarMenu().
void ItemPickerPopUpWidget::retranslate()
{
    m_pForm->cancelButton->setText(QCoreApplication::translate("ItemPickerPopUpWidget", "Cancel"));
    m_pForm->okButton->setText(QCoreApplication::translate("ItemPickerPopUpWidget", "OK"));
}

ItemPickerPopUpListView* ItemPickerPopUpWidget::itemView() const
{
    return m_pForm->itemView;
}

QString ItemPickerPopUpWidget::titleText() const
{
    return m_pForm->titleLabel->text();
}

void ItemPickerPopUpWidget::setTitleText(const QString& text)
{
    m_pForm->titleLabel->setText(text);
}

QFont ItemPickerPopUpWidget::titleFont() const
{
    return m_pForm->titleLabel->font();
}

void ItemPickerPopUpWidget::setTitleFont(const QFont& font)
{
    m_pForm->titleLabel->setFont(font);
}

QFont ItemPickerPopUpWidget::buttonFont() const
{
    return m_pForm->okButton->font();
}

void ItemPickerPopUpWidget::setButtonFont(const QFont& font)
{
    m_pForm->okButton->setFont(font);
    m_pForm->cancelButton->setFont(font);
}

// Returns whether the OK button is hidden by this call or an earlier one. Once the bar has been
// filled it refuses and changes nothing, whatever the button's state is.
bool ItemPickerPopUpWidget::hideOkForSingleRow()
{
    // The OK key was written with the first filling of the bar: the button must stay as the key is.
    if (m_barFilled)
        return false;
    if (!m_okHidden) {
        m_okHidden = true;
        m_pForm->okButton->hide();
    }
    return true;
}

void ItemPickerPopUpWidget::forwardFunctionKeys(bool connectKeys)
{
    forwardPopUpFunctionKeys(this, m_pOwner, connectKeys);
}

// Writes the pop-up's actions to the soft keys. It runs once when the pop-up takes the bar and
// again after a language change, and m_barFilled tells the two apart.
void ItemPickerPopUpWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The first time the page holds the bar unlocked for us; later fillings follow a language change.
    if (m_barFilled)
        bar->lockChange(false);
    bar->clearButton(DOWN_KEY, true);
    bar->setButtonIcon(DOWN_KEY, eMenuDown, QIcon(QStringLiteral(":/settings/down2.png")), 0);
    // Holding the key down repeats the press, and each press moves the list by one step.
    bar->allowButtonActionPressedRepeat(DOWN_KEY, true);
    bar->clearButton(UP_KEY, true);
    bar->setButtonIcon(UP_KEY, eMenuUp, QIcon(QStringLiteral(":/settings/up2.png")), 0);
    bar->allowButtonActionPressedRepeat(UP_KEY, true);
    bar->clearButton(CANCEL_KEY, true);
    bar->setButtonText(CANCEL_KEY, eMenuCancel, tr("Cancel"), 0);
    bar->clearButton(OK_KEY, true);
    bar->setButtonText(OK_KEY, eMenuOK, tr("OK"), 0);
    // The key follows the button: with the OK button hidden, the key shows its text but cannot be
    // pressed.
    bar->setButtonDisabled(OK_KEY, m_okHidden ? 1 : 0);
    // Keys 4 to 6 have no use in the pop-up. They are emptied and disabled so that nothing the
    // page left on them can be pressed.
    for (int button = OK_KEY + 1; button < EXIT_KEY; ++button) {
        bar->clearButton(button, true);
        bar->setButtonDisabled(button, 1);
    }
    if (QAction* exit = GuiController::exitActionFromObject(m_pOwner)) {
        bar->setButtonActionClicked(EXIT_KEY, exit);
        bar->setButtonDisabled(EXIT_KEY, 1);
    }
    // Only a refill puts the lock back on, because only a refill took it off above.
    if (m_barFilled)
        bar->lockChange(true);
    m_barFilled = true;
    // The up and down keys were just rewritten without regard to the current row. The list's
    // answer, which arrives later through changeMenuCrementableDataSet(), sets them to match it.
    emit currentMenuStateReport();
}

// Sends a full key stroke to the list and returns when it has been handled. The events can live on
// the stack because sendEvent() does not take them over. They pass eventFilter() like real keys,
// and plain arrows are let through there.
void ItemPickerPopUpWidget::sendListKey(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pForm->itemView, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pForm->itemView, &release);
}

// Moves act on the press, so a repeating key keeps moving. Cancel and OK wait for the release in
// onButtonMenuReleased(). The button number is not used; the action alone decides.
void ItemPickerPopUpWidget::onButtonMenuPressed(int, MenuAction action)
{
    if (action == eMenuUp)
        sendListKey(Qt::Key_Up);
    else if (action == eMenuDown)
        sendListKey(Qt::Key_Down);
}

void ItemPickerPopUpWidget::onButtonMenuReleased(int, MenuAction action)
{
    if (action == eMenuCancel)
        emit containerClosed(true);
    else if (action == eMenuOK)
        ok();
}

// Once an up or down key is let go, the list is asked again where it stands and the two keys are
// brought into line. Other actions do not move the list and need no update.
void ItemPickerPopUpWidget::onPressButtonMenuReleased(int, MenuAction action)
{
    if (action != eMenuUp && action != eMenuDown)
        return;
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    // The list has filled the three variables by the time the emit returns.
    emit crementableDataRequested(isCrementable, atMin, atMax);
    updateUpDownKeys(isCrementable, atMin, atMax);
}

// Enables or disables the two keys by the ends reached. With the last row current and no wrapping,
// atMin is false and atMax true: up stays enabled and repeats, down is disabled and stops
// repeating. Does nothing without a bar.
void ItemPickerPopUpWidget::updateUpDownKeys(bool isCrementable, bool atMin, bool atMax)
{
    menu::IButtonBar* bar = m_pButtonBar;
    if (!bar)
        return;
    // The bar is opened for the change, and the earlier lock state is restored at the end, so this
    // works whether or not the bar was locked before.
    const bool previousLock = bar->lockChange(false);
    if (isCrementable) {
        bar->setButtonDisabled(UP_KEY, atMin ? 1 : 0);
        bar->allowButtonActionPressedRepeat(UP_KEY, !atMin);
        bar->setButtonDisabled(DOWN_KEY, atMax ? 1 : 0);
        bar->allowButtonActionPressedRepeat(DOWN_KEY, !atMax);
    } else {
        bar->setButtonDisabled(UP_KEY, 0);
        bar->allowButtonActionPressedRepeat(UP_KEY, false);
        bar->setButtonDisabled(DOWN_KEY, 0);
        bar->allowButtonActionPressedRepeat(DOWN_KEY, false);
    }
    bar->lockChange(previousLock);
}

void ItemPickerPopUpWidget::changeMenuCrementableDataSet(bool atMin, bool atMax)
{
    updateUpDownKeys(true, atMin, atMax);
}

// Takes the signals as SIGNAL() strings, so a name or signature that does not fit shows only at
// run time, as a false result.
bool ItemPickerPopUpWidget::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                      const char* disabledSignal)
{
    if (!sender || !pressedSignal || !disabledSignal)
        return false;
    // Slots given as strings are matched by their text. The action type is spelled with its full
    // namespace and must stay the same as in the slot's declaration and in the disconnect below.
    if (!connect(sender, pressedSignal, this,
                 SLOT(onDispatchedMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction))))
        return false;
    return connect(sender, disabledSignal, this,
                   SLOT(onDispatchedMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&,
                                                       bool&)));
}

bool ItemPickerPopUpWidget::disconnectMenuButtonDispatch(QObject* sender)
{
    if (!sender)
        return false;
    // A null signal name stands for any signal of the sender, so the names used to connect need
    // not be remembered. The result is true only if both slots were connected.
    const bool pressed = disconnect(
        sender, nullptr, this,
        SLOT(onDispatchedMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)));
    const bool disabled = disconnect(
        sender, nullptr, this,
        SLOT(onDispatchedMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    return pressed && disabled;
}

void ItemPickerPopUpWidget::onDispatchedMenuButtonPressed(bool down, MenuAction action)
{
    // The dispatched signal names no button, so -1 is passed; both handlers ignore it.
    if (down)
        onButtonMenuPressed(-1, action);
    else
        onButtonMenuReleased(-1, action);
}

void ItemPickerPopUpWidget::onDispatchedMenuButtonDisabled(MenuAction action, bool& disabled, bool& handled)
{
    // Every question is answered here, so handled is always set. Only OK can come back as
    // disabled, and only while its button is hidden.
    handled = true;
    disabled = action == eMenuOK && m_okHidden;
}

// Does nothing, and leaves the pop-up open, when no row is current or the current one is disabled.
// The index is read before the close is announced, and receivers hear of the close before they
// hear of the choice.
void ItemPickerPopUpWidget::ok()
{
    const QModelIndex current = m_pForm->itemView->currentIndex();
    if (!current.isValid() || !(current.flags() & Qt::ItemIsEnabled))
        return;
    emit containerClosed(true);
    emit itemSelected(current);
}

void ItemPickerPopUpWidget::cancel()
{
    emit containerClosed(true);
}

// Closes the pop-up as if the given row had been chosen, but reports a choice only if the current
// row really changes. With row 2 current, asking for row 2 just closes, while asking for an
// enabled row 5 selects it and closes.
void ItemPickerPopUpWidget::closeWithIndex(QModelIndex selectIndexForOK)
{
    if (!selectIndexForOK.isValid()) {
        emit containerClosed(true);
        return;
    }
    ItemPickerPopUpListView* list = m_pForm->itemView;
    const QModelIndex before = list->currentIndex();
    list->setCurrentIndex(selectIndexForOK);
    // Read back rather than assumed: the view ignores a disabled index, and a hidden list moves
    // off a row that cannot be chosen.
    const QModelIndex after = list->currentIndex();
    if (after.isValid() && after != before)
        ok();
    else
        emit containerClosed(true);
}

// Handles the stage at which Qt asks whether the focused widget wants a key before shortcuts see
// it. Keys without a held modifier are left to the list's own event().
bool ItemPickerPopUpWidget::filterListShortcut(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & heldModifiers;
    if (modifiers == Qt::NoModifier)
        return false;
    // Ctrl+L and Ctrl+Shift+L both count. Ctrl+Alt+L does not, but is claimed below like any other
    // held combination.
    if (event->key() == Qt::Key_L
        && (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        requestPopUpLanguageChange(m_pOwner);
    // Held modifiers never reach the page's shortcuts while the list is open.
    event->accept();
    return true;
}

// A true result means the list never sees the key. Keys with a held modifier are passed on to it.
bool ItemPickerPopUpWidget::filterListKey(QKeyEvent* event)
{
    if ((event->modifiers() & heldModifiers) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        emit containerClosed(true);
        return true;
    case Qt::Key_Tab:
    // Tab would move the focus out of the list, so it is swallowed in both directions.
    case Qt::Key_Backtab:
        event->accept();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        const QModelIndex current = m_pForm->itemView->currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsEnabled))
            ok();
        // Enter is used up even when the current row cannot be taken, so it does not travel on to
        // a parent.
        return true;
    }
    default:
        // The list refuses the function key as well, so it climbs to the pop-up, whose
        // keyPressEvent() sends it to the page.
        if (isPopUpFunctionKey(event->key()))
            event->ignore();
        return false;
    }
}

// Takes the row under the mouse rather than the current one. A double click on empty space or on a
// row that cannot be chosen is left to the list.
bool ItemPickerPopUpWidget::filterListDoubleClick(QMouseEvent* event)
{
    ItemPickerPopUpListView* list = m_pForm->itemView;
    if (!list->viewport()->rect().contains(event->pos()))
        return false;
    const QModelIndex index = list->indexAt(event->pos());
    const Qt::ItemFlags flags = index.flags();
    if (!index.isValid() || !(flags & Qt::ItemIsEnabled) || !(flags & Qt::ItemIsSelectable))
        return false;
    emit containerClosed(true);
    emit itemSelected(index);
    return true;
}

bool ItemPickerPopUpWidget::eventFilter(QObject* watched, QEvent* event)
{
    ItemPickerPopUpListView* list = m_pForm->itemView;
    if (watched != list && watched != list->viewport())
        return QLabel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return filterListShortcut(static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
        return filterListKey(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonDblClick:
        // The position in the event is relative to the widget that received it, so only a double
        // click on the viewport fits indexAt().
        return watched == list->viewport() && filterListDoubleClick(static_cast<QMouseEvent*>(event));
    default:
        return QLabel::eventFilter(watched, event);
    }
}

// Leaves F1 to F8 unclaimed at the shortcut stage, as the list does.
bool ItemPickerPopUpWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isPopUpFunctionKey(static_cast<QKeyEvent*>(event)->key())) {
        event->ignore();
        return false;
    }
    return QLabel::event(event);
}

void ItemPickerPopUpWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isPopUpFunctionKey(key)) {
        // Only a single, unmodified press is forwarded. Shift+F1, or a press that stands for
        // several compressed repeats, is ignored here and goes on to the parent.
        const bool plain = (event->modifiers() & heldModifiers) == Qt::NoModifier && event->text().isEmpty()
            && event->count() == 1;
        if (!plain) {
            event->ignore();
            return;
        }
        event->accept();
        emit oxmaFunctionKeyPressed(key, false);
        return;
    }
    // All other keys end here, so nothing typed in the pop-up reaches the widgets behind it.
    event->accept();
}

void ItemPickerPopUpWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Unlike the press, the release is forwarded whatever modifiers are held, so a key pressed
    // plain and let go with Shift down is still released on the page.
    if (isPopUpFunctionKey(event->key())) {
        event->accept();
        emit oxmaFunctionKeyReleased(event->key(), false);
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void ItemPickerPopUpWidget::repaintOwner()
{
    if (m_pOwner)
        m_pOwner->update();
}

void ItemPickerPopUpWidget::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    repaintOwner();
}

void ItemPickerPopUpWidget::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // Undoes the connection made in create(), so a hidden pop-up no longer works the page's keys.
    forwardFunctionKeys(false);
    emit resetButton();
    repaintOwner();
}

void ItemPickerPopUpWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // A pop-up that gave the bar back waits hidden for its deletion and must not write to it.
    if (m_pButtonBar && isVisible())
        setButtonBarMenu(m_pButtonBar);
}

void ItemPickerPopUpWidget::resizeEvent(QResizeEvent* event)
{
    clearMask();
    QLabel::resizeEvent(event);
}

// The number is a QAbstractSlider::SliderAction; 1, for example, is a single step down the list.
void ItemPickerPopUpWidget::scrollItemView(int action)
{
    if (QScrollBar* bar = m_pForm->itemView->verticalScrollBar())
        bar->triggerAction(QAbstractSlider::SliderAction(action));
}

void ItemPickerPopUpWidget::regainFocus()
{
    raise();
    setFocus(Qt::ActiveWindowFocusReason);
    // The list takes the focus last, so key presses arrive there and pass eventFilter() again.
    m_pForm->itemView->setFocus(Qt::OtherFocusReason);
    update();
}

} // namespace tovren::Quorvel::controls
