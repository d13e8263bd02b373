#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::access {

class UserRightsOptionsDialogForm;

// Edits the rights manager's two start-up options: whether a password is asked for after program
// start, and for which access level. The caller fills it and writes it back after OK.
class UserRightsOptionsDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit UserRightsOptionsDialog(QWidget* parent = nullptr);
    ~UserRightsOptionsDialog() override;

    bool askForPasswordAfterStart() const;
    void setAskForPasswordAfterStart(bool ask);
    // Observer (0) to Administrator (3); service mode cannot be asked for at start.
    int startUpAccessLevel() const;
    // A level outside 0 to 3 leaves the choice as it is.
    void setStartUpAccessLevel(int level);

private:
    std::unique_ptr<UserRightsOptionsDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::access
