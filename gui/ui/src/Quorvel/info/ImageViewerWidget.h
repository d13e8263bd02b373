#pragma once

#include "core/BaseWidget.h"

#include <QImage>
#include <QString>

class QPoint;

namespace tovren::Quorvel::info {

// The image view: a picture file the operator chose, stretched over the view inside its frame. The
// file is stored with the page, so the picture comes back with it; the view binds no device.
class ImageViewerWidget : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString tovrenPropertyImageViewerFile READ getFile WRITE setFile)

public:
    // The action data of the view's own context-menu entries.
    enum MenuEntry { CHOOSE_IMAGE_ENTRY = 1000, CLEAR_IMAGE_ENTRY = 1001 };

    ImageViewerWidget(GuiController* controller, QWidget* parent);
    ~ImageViewerWidget() override;

    QString getFile() const { return m_file; }
    // An empty path keeps the picture shown; a file that does not load leaves none.
    void setFile(const QString& file);

    bool hasImage() const { return !m_image.isNull(); }

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    void setTovrenCommunication(quint64) override {}
    QSize sizeHint() const override;

    void showContextMenu(const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool canChooseImage() const;
    void loadImage();

    QString m_file;
    QImage m_image;
};

} // namespace tovren::Quorvel::info
