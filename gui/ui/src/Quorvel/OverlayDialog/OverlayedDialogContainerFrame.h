#pragma once

#include <QFrame>
#include <QMargins>

class QLabel;

namespace tovren::Quorvel::OverlayDialog {

class OverlayedDialog;
class OverlayedDialogContainer;
class OverlayedDialogContainerFrameCloseButton;
class OverlayedDialogContainerFrameTitleLabel;

// The visible frame of an overlay: a title bar with the dialog's icon, its title and a close
// button, coloured by the dialog's "frameSpec", around the container that holds the dialog.
class OverlayedDialogContainerFrame : public QFrame
{
    Q_OBJECT

public:
    explicit OverlayedDialogContainerFrame(QWidget* parent = nullptr);
    ~OverlayedDialogContainerFrame() override;

    // Places the dialog (insert true) or takes it out; overlay is the frame's parent.
    bool setDialog(bool insert, OverlayedDialog* dialog, QWidget* overlay);
    void setDialogActive(bool active);
    // The frame's border around the container: left, top (the title bar), right, bottom.
    QMargins containerMargins() const;

    OverlayedDialogContainer* containerWidget() const { return m_pContainerWidget; }
    QLabel* frameIcon() const { return m_pFrameIcon; }
    OverlayedDialogContainerFrameTitleLabel* frameTitle() const { return m_pFrameTitle; }
    OverlayedDialogContainerFrameCloseButton* closeButtonWidget() const { return m_pCloseButton; }

signals:
    void frameClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void closeButton();
    void closeButtonRelease();

private:
    void setupUi();

    OverlayedDialogContainer* m_pContainerWidget = nullptr;
    QLabel* m_pFrameIcon = nullptr;
    OverlayedDialogContainerFrameTitleLabel* m_pFrameTitle = nullptr;
    OverlayedDialogContainerFrameCloseButton* m_pCloseButton = nullptr;
    QRect m_designRect;
    QRect m_containerDesign;
    QRect m_titleDesign;
    QRect m_iconDesign;
    QRect m_closeButtonDesign;
};

} // namespace tovren::Quorvel::OverlayDialog
