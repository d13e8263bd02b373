#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::access {

class ChangePasswordDialogForm;

// Asks for the current level's password, a new one and its confirmation. It only refuses a
// confirmation that differs from the new password; checking and storing are the rights manager's.
class ChangePasswordDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordDialog(QWidget* parent = nullptr);
    ~ChangePasswordDialog() override;

    // For a caller whose level needs no old password; ignored once the dialog is on screen.
    void disableOldPassword();
    // Both as typed, untrimmed.
    QString oldPassword() const;
    QString newPassword() const;

public slots:
    // Closes the dialog only when the confirmation equals the new password exactly; otherwise
    // warns and selects the confirmation for another try.
    void accept() override;

private slots:
    void showOldPassword();
    void hideOldPassword();
    void showNewPassword();
    void hideNewPassword();
    void showNewPasswordRepeat();
    void hideNewPasswordRepeat();

private:
    std::unique_ptr<ChangePasswordDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::access
