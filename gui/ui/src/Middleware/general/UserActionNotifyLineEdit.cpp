#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace tovren::Quorvel::general {

namespace {

QAbstractItemView* enclosingItemView(QWidget* from)
{
    for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
        if (QAbstractItemView* view = qobject_cast<QAbstractItemView*>(widget))
            return view;
    }
    return nullptr;
}

} // namespace

UserActionNotifyLineEdit::UserActionNotifyLineEdit(QWidget* owner, QWidget* parent)
    : QLineEdit(parent)
    , m_pOwner(owner)
{
    if (!m_pOwner)
        return;
    if (m_pOwner != this) {
        m_pTabAction = makeKeyAction(QKeySequence(Qt::Key_Tab), SLOT(tabPressed()));
        m_pBackTabAction = makeKeyAction(QKeySequence(Qt::SHIFT + Qt::Key_Tab), SLOT(backTabPressed()));
    }
    // Inside a tree the text matches the tree's rows, without the bold of a selected row.
    if (QAbstractItemView* view = enclosingItemView(m_pOwner->parentWidget())) {
        QFont font = view->font();
        font.setWeight(QFont::Normal);
        setFont(font);
    }
}

UserActionNotifyLineEdit::~UserActionNotifyLineEdit() = default;

QAction* UserActionNotifyLineEdit::makeKeyAction(const QKeySequence& keys, const char* slot)
{
    QAction* action = new QAction(this);
    action->setShortcut(keys);
    // Only while this line edit has the focus, so that several editors in one window do not make
    // the key ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, SIGNAL(triggered()), this, slot);
    addAction(action);
    return action;
}

void UserActionNotifyLineEdit::tabPressed()
{
    sendKeyToOwner(m_pTabAction, Qt::Key_Tab);
}

void UserActionNotifyLineEdit::backTabPressed()
{
    sendKeyToOwner(m_pBackTabAction, Qt::Key_Backtab);
}

// The owner, typically an editor its delegate closes on the key, handles it once: the action
// stays disabled, so a later key takes the line edit's own way.
void UserActionNotifyLineEdit::sendKeyToOwner(QAction* action, int key)
{
    action->setEnabled(false);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QApplication::sendEvent(m_pOwner, &event);
}

void UserActionNotifyLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit userInteracting();
    QLineEdit::mousePressEvent(event);
    emit userInteracted();
}

void UserActionNotifyLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::KeypadModifier
        && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus)) {
        bool handled = false;
        if (event->key() == Qt::Key_Plus)
            emit numpadPlus(handled);
        else
            emit numpadMinus(handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    emit userInteracting();
    QLineEdit::keyPressEvent(event);
    emit userInteracted();
}

void UserActionNotifyLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_pOwner)
        return;
    QWidget* const focus = QApplication::focusWidget();
    if (isSelfOrAncestorWidget(m_pOwner, focus))
        return;
    sendFocusOutOn(event, focus);
}

// A delegate watches its editor, the owner, for the loss of focus; a view that encloses the owner
// hears of it too unless the focus went to the view or somewhere between it and the owner.
void UserActionNotifyLineEdit::sendFocusOutOn(QFocusEvent* event, const QWidget* focus)
{
    QAbstractItemView* view = nullptr;
    for (QWidget* widget = m_pOwner->parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget == focus)
            break;
        if ((view = qobject_cast<QAbstractItemView*>(widget)))
            break;
    }
    QFocusEvent passOn(QEvent::FocusOut, event->reason());
    if (m_pOwner != this)
        QApplication::sendEvent(m_pOwner, &passOn);
    if (view) {
        QFocusEvent toView(QEvent::FocusOut, event->reason());
        QApplication::sendEvent(view, &toView);
    }
}

} // namespace tovren::Quorvel::general
