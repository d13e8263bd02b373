#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::access {

class RaiseAccessLevelDialogForm;

// Asks for the password of a higher access level, showing the current and the requested level.
// It neither checks nor keeps the password: the caller hands password() to the rights manager.
class RaiseAccessLevelDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    // The level names come from the rights manager of the page the parent lies in; without one
    // both stay empty.
    RaiseAccessLevelDialog(int newLevel, QWidget* parent = nullptr);
    ~RaiseAccessLevelDialog() override;

    // As typed, untrimmed.
    QString password() const;

private slots:
    void showPassword();
    void hidePassword();

private:
    std::unique_ptr<RaiseAccessLevelDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::access
