#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::access {

class ResetUserRightsDialogForm;

// Asks the operator to confirm leaving service or developer mode: accepted by the reset button,
// rejected by cancel. The caller does the reset.
class ResetUserRightsDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit ResetUserRightsDialog(QWidget* parent = nullptr);
    ~ResetUserRightsDialog() override;

    // The caller names the mode that ends, which the dialog does not know.
    void setResetButtonText(const QString& text);

private slots:
    void on_btnResetServiceMode_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<ResetUserRightsDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::access
