/*
 * Shows a picture file stretched over the view, or an inactive pattern while no picture is loaded.
 * The path arrives through the stored property or through the context menu, and both ways load the
 * image at once, so that painting works from memory and never reads the file. The path and the
 * image are separate state: a path may be set although its file did not load.
 */
#include "gui/ui/src/Quorvel/info/ImageViewerWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "core/ViewDialogRunner.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace tovren::Quorvel::info {

namespace {

const BaseWidgetFactory::Registrar<ImageViewerWidget> registrar(ViewHelpers::VIEW_IMAGE_VIEWER);

// Below 1: the menu keeps the font it inherits from the view.
constexpr int inheritedPointSize = 0;

} // namespace

ImageViewerWidget::ImageViewerWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    setBackground(true, backgroundMarkerColor());
}

ImageViewerWidget::~ImageViewerWidget() = default;

// With an empty path only the stored path changes; dropping the picture as well is left to the
// menu's clear entry.
void ImageViewerWidget::setFile(const QString& file)
{
    m_file = file;
    if (!m_file.isEmpty())
        loadImage();
    update();
}

int ImageViewerWidget::getTovrenViewType() const
{
    return ViewHelpers::VIEW_IMAGE_VIEWER;
}

int ImageViewerWidget::getTovrenViewProtocol() const
{
    return 0;
}

QSize ImageViewerWidget::sizeHint() const
{
    return QSize(200, 200);
}

void ImageViewerWidget::showContextMenu(const QPoint& globalPosition)
{
    ViewDialogRunner& runner = ViewDialogRunner::current();
    std::unique_ptr<QMenu> menu = runner.createContextMenu(this, inheritedPointSize);
    // Without the privilege both image entries stay in the menu but are disabled.
    const bool permitted = canChooseImage();
    QAction* choose = menu->addAction(QIcon(QStringLiteral(":/Menu/picture.png")), tr("background image ..."));
    choose->setData(int(CHOOSE_IMAGE_ENTRY));
    choose->setEnabled(permitted);
    QAction* clear = menu->addAction(QIcon(QStringLiteral(":/userimg/delete.ico")), tr("clear background"));
    clear->setData(int(CLEAR_IMAGE_ENTRY));
    clear->setEnabled(permitted);
    addEditMenuEntries(menu.get(), true, false);

    // The view can be destroyed while the menu is open; the guarded pointer turns null then, and
    // no member may be touched afterwards.
    const QPointer<ImageViewerWidget> alive(this);
    QAction* chosen = runner.runContextMenu(menu.get(), globalPosition);
    // Ownership has to be given up here, or the unique_ptr would delete the menu a second time.
    if (!alive) {
        // The menu went with the view.
        (void)menu.release();
        return;
    }
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case CHOOSE_IMAGE_ENTRY: {
        // The dialog works on a copy, so a cancelled choice leaves the stored path as it was.
        QString file = m_file;
        // The dialog may run inside the page, where the view can go while it waits.
        if (selectBackgroundImage(file, QString(), QIcon(), tr("choose background image")) && alive) {
            m_file = file;
            loadImage();
        }
        break;
    }
    case CLEAR_IMAGE_ENTRY:
        // Path and picture go together, so that the page does not bring the old picture back when
        // it is loaded again.
        m_file.clear();
        m_image = QImage();
        break;
    // Entries without one of the two codes come from the shared menu parts and are handled by the
    // base.
    default:
        handleBackgroundMenu(chosen);
        break;
    }
    if (alive)
        update();
}

void ImageViewerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton)
        emit selectRequired(this);
}

void ImageViewerWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    showContextMenu(event->globalPos());
}

void ImageViewerWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    {
        // The inner block ends this painter before drawFrame is called, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        if (m_image.isNull()) {
            drawInactivePattern(&painter);
        } else {
            const int w = frameWidth();
            // With a frame of 2 a 200 x 200 view leaves 196 x 196 for the picture, which is
            // stretched to fit without keeping its aspect ratio.
            const QRect inside = rect().adjusted(w, w, -w, -w);
            painter.drawImage(inside, m_image);
        }
    }
    drawFrame();
}

// A view without a controller permits nothing.
bool ImageViewerWidget::canChooseImage() const
{
    return guiController() && guiController()->can(privileges::ChooseImage);
}

void ImageViewerWidget::loadImage()
{
    // A file that does not load leaves no picture, and the view shows itself inactive.
    m_image.load(m_file);
}

} // namespace tovren::Quorvel::info
