#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::access {

class SetUserPasswordsDialogForm;

// Lets service mode set new passwords of Operator, Expert and Administrator in one go, without
// the old ones. It keeps none: the caller hands each entered one to the rights manager.
class SetUserPasswordsDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit SetUserPasswordsDialog(QWidget* parent = nullptr);
    ~SetUserPasswordsDialog() override;

    // The password typed for the access level 1, 2 or 3, without blanks at either end; empty for
    // an untouched or blank field and for any other level, which the caller then leaves as it is.
    QString newPassword(int level) const;

private slots:
    void viewNewOperator();
    void viewNewExpert();
    void viewNewAdministrator();
    void hideNewOperator();
    void hideNewExpert();
    void hideNewAdministrator();
    // All three readable while on; the eye buttons are of no use then and are disabled.
    void viewAllToggle(bool on);

private:
    std::unique_ptr<SetUserPasswordsDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::access
