#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

namespace tovren::Quorvel::utils {

class ChildWidgetSizer;
class IconSelectDialogForm;

// The modal choice of the picture of a label view: a preview with the picture's size and file
// name, a file dialog to load another picture, and whether the picture scales with its label. The
// controls follow the dialog's size, and a selection on a picture reopens where the operator last
// accepted one.
class IconSelectDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit IconSelectDialog(QWidget* parent = nullptr);
    ~IconSelectDialog() override;

    // Checks the scaling box and scales the preview alike.
    void setScaled(bool scaled);
    bool isScaled() const;
    // Shows the pixmap with its size; the name is what iconName() answers until a file is loaded.
    void setIcon(const QPixmap& pixmap, QString name);
    // Never null; the pixmap itself is null without picture.
    const QPixmap* pixmap() const;
    // The name given with the picture, or the full path of the file loaded last.
    QString iconName() const;

public slots:
    // Shows the file name of an existing picture and reopens at the last accepted place, then runs
    // the dialog modally; 1 when accepted.
    int exec() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_setScale(bool checked);
    void on_openImageFile();
    void accept() override;

private:
    void showPixmapSize();

    QString m_filter;
    QString m_caption;
    int m_fileDialogOptions = 0;
    QString m_sizePattern;
    QStringList m_filters;
    std::unique_ptr<IconSelectDialogForm> m_pForm;
    ChildWidgetSizer* m_pSizer = nullptr;
};

} // namespace tovren::Quorvel::utils
