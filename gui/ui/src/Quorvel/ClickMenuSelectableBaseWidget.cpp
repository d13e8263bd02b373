#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QMouseEvent>

namespace tovren::Quorvel {

ClickMenuSelectableBaseWidget::ClickMenuSelectableBaseWidget(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
}

ClickMenuSelectableBaseWidget::~ClickMenuSelectableBaseWidget()
{
    disconnect(this, &ClickMenuSelectableBaseWidget::clickSelected, nullptr, nullptr);
}

log4cxx::LoggerPtr ClickMenuSelectableBaseWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.ClickMenuSelectableBaseWidget");
    return logger;
}

void ClickMenuSelectableBaseWidget::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    BaseWidget::finalizeLoad(mode, icon);
    // A preview pixmap never receives clicks.
    if (mode == FINALIZE_LOADED || mode == FINALIZE_DROPPED)
        initialHookMousePressEventWithAllChildren();
}

bool ClickMenuSelectableBaseWidget::getTovrenMenuAvailable() const
{
    return true;
}

void ClickMenuSelectableBaseWidget::initialHookMousePressEventWithAllChildren()
{
    OXMAWidget* page = GuiController::oxmaWidgetFromObject(this);
    if (!page)
        return;
    const Qt::ConnectionType type = m_useDirectConnection ? Qt::DirectConnection : Qt::QueuedConnection;
    if (!connect(this, &ClickMenuSelectableBaseWidget::clickSelected, page, &OXMAWidget::selectPageWidget, type)) {
        QUORVEL_WARN(getLogger(), "Connection clickSelected to OXMAWidget::selectPageWidget failed");
        return;
    }
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

void ClickMenuSelectableBaseWidget::hookMousePressEventWithChild(QWidget* child)
{
    if (child)
        child->installEventFilter(this);
}

void ClickMenuSelectableBaseWidget::unhookMousePressEventWithChild(QWidget* child)
{
    if (child)
        child->removeEventFilter(this);
}

bool ClickMenuSelectableBaseWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && canMenuSelect()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers held = QApplication::keyboardModifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton && held == Qt::NoModifier)
            emit clickSelected(this);
    }
    return BaseWidget::eventFilter(watched, event);
}

} // namespace tovren::Quorvel
