#pragma once

#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateWidgetInterface.h"

#include <QVariant>

class QAction;

namespace tovren::Quorvel::general {

// The item picker as an in-place editor of an item view: its value is the current row's value, a
// released increment or decrement soft key opens its list, and its loss of focus reaches the
// enclosing item view.
class GeneralItemDelegateItemPicker : public controls::PopUpItemPicker, public GeneralItemDelegateWidgetInterface
{
    Q_OBJECT
    Q_PROPERTY(QVariant userValue READ userValue WRITE setUserValue USER true)

public:
    // With an owner other than null or the picker itself, Tab and Shift+Tab are sent on to the owner.
    GeneralItemDelegateItemPicker(QWidget* owner, QWidget* parent = nullptr);
    ~GeneralItemDelegateItemPicker() override;

    // The current row's value; invalid without a current row.
    QVariant userValue() const;
    // The row carrying exactly this value becomes current (none when no row carries it).
    void setUserValue(const QVariant& value);

    bool connectIncrement(QObject* sender, const char* signal) override;
    bool connectDecrement(QObject* sender, const char* signal) override;
    bool connectIncrementRelease(QObject* sender, const char* signal) override;
    bool connectDecrementRelease(QObject* sender, const char* signal) override;

signals:
    void settingStartValue();
    void startValueSet(int row);

protected slots:
    virtual void externalIncrementRelease(bool& handled);
    virtual void externalDecrementRelease(bool& handled);

protected:
    void focusOutEvent(QFocusEvent* event) override;

    QWidget* owner() const { return m_pOwner; }

private slots:
    void tabPressed();
    void backTabPressed();

private:
    QWidget* m_pOwner = nullptr;
    QAction* m_pTabAction = nullptr;
    QAction* m_pBackTabAction = nullptr;
};

} // namespace tovren::Quorvel::general
