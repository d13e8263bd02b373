#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include <memory>

namespace tovren::Application {
class ApplicationInterface;
} // namespace tovren::Application

namespace tovren::Quorvel::access {

class UserRightsDialogOverlayForm;

// Shows the service-mode password dialog inside the page: hosts the ready-made dialog as a plain
// child, hands its keys and its close to the overlay, and lets the caller read its result.
class UserRightsDialogOverlay : public OverlayDialog::OverlayedDialog
{
    Q_OBJECT

public:
    explicit UserRightsDialogOverlay(QWidget* parent = nullptr);
    ~UserRightsDialogOverlay() override;

    void setApplicationInterface(tovren::Application::ApplicationInterface* applicationInterface);
    // The password dialog's result: 0 nothing yet or the login failed, 1 service or developer mode
    // active, 3 cancelled. exec() itself always answers 0 here.
    int dialogResult() const;

    QString dialogTitle() const override;
    QIcon dialogIcon() const override;
    bool installKeyFilter(bool install) override;
    bool connectKeys() override;
    bool doConnect(bool connect) override;
    void rejectButton() override;
    void activateDialog() override;

signals:
    void accepted();
    void rejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void reject();

private:
    std::unique_ptr<UserRightsDialogOverlayForm> m_pForm;
};

} // namespace tovren::Quorvel::access
