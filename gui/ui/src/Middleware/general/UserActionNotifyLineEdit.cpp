#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

#include "gui/ui/src/Middleware/general/EditorFocusHandOver.h"

#include <QAbstractItemView>
#include <QAction>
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
    EditorFocusHandOver::sendKeyToOwner(m_pTabAction, m_pOwner, Qt::Key_Tab);
}

void UserActionNotifyLineEdit::backTabPressed()
{
    EditorFocusHandOver::sendKeyToOwner(m_pBackTabAction, m_pOwner, Qt::Key_Backtab);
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

// A delegate watches its editor, the owner, for the loss of focus, not this line edit inside it.
void UserActionNotifyLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    EditorFocusHandOver::handOn(this, m_pOwner, event);
}

} // namespace tovren::Quorvel::general
