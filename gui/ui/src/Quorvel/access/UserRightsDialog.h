#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Application {
class ApplicationInterface;
} // namespace tovren::Application

namespace tovren::Quorvel::access {

class UserRightsDialogForm;

// Takes the service password and logs in through the rights manager itself; the caller reads the
// outcome from result(), because the dialog ends through close() rather than accept or reject.
class UserRightsDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    // The outcomes result() answers.
    enum ResultCode { NoLogin = 0, LoggedIn = 1, Cancelled = 3 };

    explicit UserRightsDialog(QWidget* parent = nullptr);
    ~UserRightsDialog() override;

    // The way to the rights manager; not owned.
    void setApplicationInterface(tovren::Application::ApplicationInterface* applicationInterface);
    // 0 no successful login, 1 service or developer mode active, 3 cancelled. It hides the
    // dialog's accepted or rejected code, which is always "rejected" here.
    int result() const { return m_result; }

public slots:
    // Escape and the window's close button cancel like the Cancel button, unless a login was just
    // tried: a cancel must not read as a refused password.
    void reject() override;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void showPassword();
    void hidePassword();

private:
    friend class UserRightsDialogOverlay;

    std::unique_ptr<UserRightsDialogForm> m_pForm;
    tovren::Application::ApplicationInterface* m_pApplicationInterface = nullptr;
    int m_result = NoLogin;
    bool m_loginTried = false;
};

} // namespace tovren::Quorvel::access
