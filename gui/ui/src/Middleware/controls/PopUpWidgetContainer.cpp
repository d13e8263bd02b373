#include "gui/ui/src/Middleware/controls/PopUpWidgetContainer.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QColor>
#include <QLabel>
#include <QResizeEvent>

namespace tovren::Quorvel::controls {

PopUpWidgetContainer::PopUpWidgetContainer(const QMetaObject* content, QWidget* parent)
    : QWidget(parent)
{
    if (!content) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QObject* created = content->newInstance(Q_ARG(QWidget*, this));
    m_pContent = qobject_cast<QLabel*>(created);
    if (!m_pContent) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the pop-up content is no label");
        delete created;
        return;
    }
    m_pContent->setObjectName(QString::fromLatin1(content->className()));
    const QVariant background = m_pContent->property("containerBackground");
    if (background.canConvert<QColor>() && background.value<QColor>().isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, background.value<QColor>());
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

PopUpWidgetContainer::~PopUpWidgetContainer() = default;

void PopUpWidgetContainer::underlayResized(QResizeEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    resize(event->size());
}

void PopUpWidgetContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pContent) {
        const QSize size = m_pContent->sizeHint().expandedTo(m_pContent->minimumSize());
        m_pContent->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    }
}

} // namespace tovren::Quorvel::controls
