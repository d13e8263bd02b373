#pragma once

#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"

namespace tovren::Quorvel::general {

// The std::string editor of the pre-balancing forms: while it has the focus it takes the soft keys
// from the pre-balancing dispatcher, and the up and down keys ask to move the focus off.
class GeneralUiStdStringItemDelegateLineEdit : public GeneralStdStringItemDelegateLineEdit
{
    Q_OBJECT

public:
    explicit GeneralUiStdStringItemDelegateLineEdit(QWidget* parent = nullptr);
    ~GeneralUiStdStringItemDelegateLineEdit() override;

    // On the editor and on its line edit, which has the keys.
    void installEventFilters(QObject* filter);

signals:
    void moveFocusOff(bool down);

protected:
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void onMenuButtonUpDown(bool down);
    void onFocusLost();
};

} // namespace tovren::Quorvel::general
