#pragma once

#include <QPointer>
#include <QWidget>

#include <log4cxx/logger.h>

class QLabel;
class QScrollBar;

namespace tovren::Quorvel::OverlayDialog {

class OverlayedDialog;

// The scrollable area of an overlay frame: holds the running dialog as its child, connected to
// its host, and scrolls it with its own bars when the page is too small for it.
class OverlayedDialogContainer : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayedDialogContainer(QWidget* parent = nullptr);
    ~OverlayedDialogContainer() override;

    static log4cxx::LoggerPtr getLogger();

    // Takes the dialog in and connects it to the overlay (insert true), or gives it back to its
    // former parent (false). frame must be the container's parent.
    bool setDialog(bool insert, OverlayedDialog* dialog, QWidget* frame, QWidget* overlay);
    void setDialogActive(bool active);
    OverlayedDialog* dialog() const { return m_pDialog; }
    // (0, 0) with the held dialog's size; null without a dialog.
    QRect dialogRect() const;

    void setVertScrollBarVisible(bool visible);
    void setHorzScrollBarVisible(bool visible);
    void setCornerVisible(bool visible);
    // The bars' thickness in the form, reserved beside the dialog when a bar shows.
    int vertScrollBarDesignWidth() const { return m_vertBarDesign.width(); }
    int horzScrollBarDesignHeight() const { return m_horzBarDesign.height(); }

    QScrollBar* vertScrollBar() const { return m_pVertScrollBar; }
    QScrollBar* horzScrollBar() const { return m_pHorzScrollBar; }
    QLabel* cornerLabel() const { return m_pCornerLabel; }

signals:
    void rejectClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void horzScrollChange(int value);
    void vertScrollChange(int value);
    void frameClose();

private:
    void setupUi();
    void setElementVisible(QWidget* element, bool visible);

    QScrollBar* m_pVertScrollBar = nullptr;
    QScrollBar* m_pHorzScrollBar = nullptr;
    QLabel* m_pCornerLabel = nullptr;
    // Guarded: the dialog's owner may delete it while it runs.
    QPointer<OverlayedDialog> m_pDialog;
    QPointer<QWidget> m_pSavedParent;
    QRect m_vertBarDesign;
    QRect m_horzBarDesign;
    bool m_vertBarShown = false;
    bool m_horzBarShown = false;
};

} // namespace tovren::Quorvel::OverlayDialog
