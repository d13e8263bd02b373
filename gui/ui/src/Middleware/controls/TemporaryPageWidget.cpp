#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"

namespace tovren::Quorvel::controls {

TemporaryPageWidget::TemporaryPageWidget(GuiController* controller, QWidget* parent, DisplayContext context,
                                         Incorporation incorporation)
    : BaseWidget(controller, parent)
    , m_displayContext(context)
    , m_incorporation(incorporation)
{
}

TemporaryPageWidget::~TemporaryPageWidget() = default;

void TemporaryPageWidget::temporaryPageImplemented()
{
}

void TemporaryPageWidget::releaseTemporaryPage()
{
    emit temporaryPageWidgetReleased();
}

bool TemporaryPageWidget::temporaryPageContext(DisplayContext& context, Incorporation& incorporation)
{
    context = m_displayContext;
    incorporation = m_incorporation;
    return true;
}

bool TemporaryPageWidget::isTemporaryPageWidget() const
{
    return true;
}

void TemporaryPageWidget::setSavedScrollPosition(const QPoint& position)
{
    m_savedScrollX = position.x();
    m_savedScrollY = position.y();
}

} // namespace tovren::Quorvel::controls
