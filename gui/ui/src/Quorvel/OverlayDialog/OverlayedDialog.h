#pragma once

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QIcon>
#include <QVariant>
#include <QWidget>

namespace tovren::Quorvel {
class OXMAWidgetContainerFrame;
} // namespace tovren::Quorvel

namespace tovren::Quorvel::OverlayDialog {

class OverlayDialogWidget;
class OverlayedDialogContainer;

// A plain function that brings a dialog to the library's font size before it runs.
using FontAdjustFunction = tovren::Quorvel::FontAdjustFunction;

// The base of the library's in-page modal dialogs: a child widget that the page frame lends to an
// overlay for the time it runs, one above the other. It carries everything the overlay reads of a
// dialog: title, icon, the "numblockPos" and "frameSpec" properties, the Escape and Return keys,
// the first focus, the connection to its host and the result.
class OverlayedDialog : public QWidget
{
    Q_OBJECT

    friend class OverlayDialogWidget;
    friend class OverlayedDialogContainer;
    friend class tovren::Quorvel::OXMAWidgetContainerFrame;

public:
    explicit OverlayedDialog(QWidget* parent = nullptr);
    ~OverlayedDialog() override;

    // The overlay that shows the dialog at the moment; null while it does not run.
    OverlayDialogWidget* hostOverlay() const { return m_pHostOverlay; }
    int result() const { return m_result; }
    bool isTitleSet() const { return m_titleSet; }

    // The caller's title, which a subclass's own default title does not replace.
    void setDialogTitle(const QString& title);

    // The dialog's property of that name when it holds a value, else the default.
    virtual QVariant dialogProperty(const char* name, const QVariant& defaultValue) const;
    // With create, sets the property; without, changes only a property that already holds a value
    // and answers the toolkit setter's answer (false for a dynamic property, although it is set).
    virtual bool setDialogProperty(const char* name, const QVariant& value, bool create);
    virtual QString dialogTitle() const;
    virtual QIcon dialogIcon() const;
    // Told false while a nested overlay started by this dialog runs, true when it has ended.
    virtual void setDialogActive(bool active);
    // Wires Escape and Return and filters the keys of every child that is not a label (true), or
    // stops filtering (false); a dialog whose keys cannot be wired is not run.
    virtual bool installKeyFilter(bool install);
    // Escape to the slot rejectButton(), Return and Enter to the slot acceptButton().
    virtual bool connectKeys();
    // Connects the dialog's accepted() and rejected() to its host overlay (true) or undoes that.
    virtual bool doConnect(bool connect) = 0;
    // Rejects the dialog: stores the result it wants and emits rejected().
    virtual void rejectButton() = 0;
    // Focus on the dialog and a Tab sent to it, so that its first control takes the focus.
    virtual void activateDialog();
    // The same with the Tab posted, for a dialog that is shown again after a nested run.
    virtual void activateDialogLater();
    // Called before a run; false refuses it.
    virtual bool prepareOverlay();
    // Called after a run.
    virtual void finishOverlay();

signals:
    void escapeKey();
    void returnKey();

public slots:
    // Runs the dialog inside the page frame among its ancestors and answers its result; 0 when
    // there is no frame or the frame refuses the run.
    virtual int exec();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The usual doConnect of a dialog whose only signals for the host are accepted() and
    // rejected(): connects them to the host's accept() and reject(), undoing a half-made
    // connection.
    bool connectAcceptRejectToHost(bool connect);
    // Makes this dialog the key filter of every widget below root that is not a label (install
    // true), or stops it.
    void filterKeysBelow(QWidget* root, bool install);
    // A Tab press and release, sent at once or posted, so that the target's focus chain starts
    // at its first control.
    static void deliverTab(QWidget* target, bool post);

    OverlayDialogWidget* m_pHostOverlay = nullptr;
    bool m_connected = false;
    bool m_titleSet = false;
    int m_result = 0;
    FontAdjustFunction m_fontAdjust = nullptr;
    int m_fontPointSize = 0;
    bool m_shownOnce = false;

private slots:
    void rejectClose();
};

} // namespace tovren::Quorvel::OverlayDialog
