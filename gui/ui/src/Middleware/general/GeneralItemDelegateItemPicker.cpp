#include "gui/ui/src/Middleware/general/GeneralItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/general/EditorFocusHandOver.h"

#include <QAction>

namespace tovren::Quorvel::general {

GeneralItemDelegateItemPicker::GeneralItemDelegateItemPicker(QWidget* owner, QWidget* parent)
    : controls::PopUpItemPicker(parent)
    , m_pOwner(owner)
{
    if (!owner || owner == this)
        return;
    m_pTabAction = new QAction(this);
    m_pTabAction->setShortcut(QKeySequence(Qt::Key_Tab));
    addAction(m_pTabAction);
    connect(m_pTabAction, &QAction::triggered, this, &GeneralItemDelegateItemPicker::tabPressed);
    m_pBackTabAction = new QAction(this);
    m_pBackTabAction->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_Tab));
    addAction(m_pBackTabAction);
    connect(m_pBackTabAction, &QAction::triggered, this, &GeneralItemDelegateItemPicker::backTabPressed);
}

GeneralItemDelegateItemPicker::~GeneralItemDelegateItemPicker() = default;

QVariant GeneralItemDelegateItemPicker::userValue() const
{
    return itemData(currentIndex(), Qt::UserRole);
}

void GeneralItemDelegateItemPicker::setUserValue(const QVariant& value)
{
    emit settingStartValue();
    setCurrentIndex(findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    emit startValueSet(currentIndex());
}

bool GeneralItemDelegateItemPicker::connectIncrement(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateItemPicker::connectDecrement(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateItemPicker::connectIncrementRelease(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalIncrementRelease(bool&)));
}

bool GeneralItemDelegateItemPicker::connectDecrementRelease(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalDecrementRelease(bool&)));
}

void GeneralItemDelegateItemPicker::externalIncrementRelease(bool& handled)
{
    handled = true;
    emit popupOpened();
}

void GeneralItemDelegateItemPicker::externalDecrementRelease(bool& handled)
{
    handled = true;
    emit popupOpened();
}

void GeneralItemDelegateItemPicker::focusOutEvent(QFocusEvent* event)
{
    controls::PopUpItemPicker::focusOutEvent(event);
    EditorFocusHandOver::handOn(this, m_pOwner, event);
}

void GeneralItemDelegateItemPicker::tabPressed()
{
    EditorFocusHandOver::sendKeyToOwner(m_pTabAction, m_pOwner, Qt::Key_Tab);
}

void GeneralItemDelegateItemPicker::backTabPressed()
{
    EditorFocusHandOver::sendKeyToOwner(m_pBackTabAction, m_pOwner, Qt::Key_Backtab);
}

} // namespace tovren::Quorvel::general
