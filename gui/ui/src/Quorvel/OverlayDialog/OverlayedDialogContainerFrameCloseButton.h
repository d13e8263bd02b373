#pragma once

#include <QPushButton>

namespace tovren::Quorvel::OverlayDialog {

// The "×" in the title bar of an overlay frame; the frame turns its click into a rejection.
class OverlayedDialogContainerFrameCloseButton : public QPushButton
{
    Q_OBJECT

public:
    explicit OverlayedDialogContainerFrameCloseButton(QWidget* parent = nullptr);
    ~OverlayedDialogContainerFrameCloseButton() override;

private:
    void setupUi();
};

} // namespace tovren::Quorvel::OverlayDialog
