#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/NestedDialogRequest.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

namespace tovren::Quorvel::utils {
class ChildWidgetSizer;
} // namespace tovren::Quorvel::utils

namespace tovren::Quorvel::OverlayDialog {

class OverlayedIconSelectDialogForm;

// The choice of the picture of an icon or image label, run inside the page: a preview with the
// picture's size and file name, a file dialog that the host runs on top of this one, and whether
// the picture scales with its label. The controls follow the dialog's size.
class OverlayedIconSelectDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    // Identifies the file request towards the host.
    static constexpr int fileRequestId = 815;

    explicit OverlayedIconSelectDialog(QWidget* parent = nullptr);
    ~OverlayedIconSelectDialog() override;

    // Shows the pixmap with its size; the name is what iconName() answers until a file is loaded.
    void setIcon(const QPixmap& pixmap, const QString& name);
    QPixmap* icon() const;
    // The name given with the picture, or the full path of the file loaded last.
    QString iconName() const;
    bool isIconScalable() const;
    void setIconScalable(bool scalable);

    bool doConnect(bool connect) override;
    void activateDialog() override;

signals:
    void accepted();
    void rejected();
    void needFile(tovren::Quorvel::OverlayDialog::OverlayedDialog* dialog, int id);

public slots:
    void pauseForRequest(int id, bool& paused);
    void dialogResult(int id);

private slots:
    void acceptButton();
    void rejectButton() override;
    void on_setScale(bool scaled);
    void on_openImageFile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPixmapSize();
    void loadImageFile(const QString& path);
    // The widget two levels above the dialog: while the dialog runs, the overlay frame around the
    // container it sits in, which stays disabled while the file dialog runs above it.
    QWidget* runningFrame() const;

    QString m_filterString;
    QString m_caption;
    QString m_sizeFormat;
    QStringList m_filters;
    std::unique_ptr<OverlayedIconSelectDialogForm> m_pForm;
    NestedDialogRequest m_fileRequest{fileRequestId};
    utils::ChildWidgetSizer* m_pSizer = nullptr;
};

} // namespace tovren::Quorvel::OverlayDialog
