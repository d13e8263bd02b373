#include "tests/support/OverlayDialogRun.h"

#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "tests/support/OverlayHost.h"

namespace tovren::test {

OverlayDialogRun::OverlayDialogRun(const QSize& frameSize)
    : m_pFrame(std::make_unique<Quorvel::OXMAWidgetContainerFrame>())
{
    if (frameSize.isValid())
        m_pFrame->resize(frameSize);
}

OverlayDialogRun::~OverlayDialogRun() = default;

bool OverlayDialogRun::start()
{
    return OverlayHost::prepareFrame(m_pFrame.get());
}

QWidget* OverlayDialogRun::page() const
{
    return m_pFrame->getOXMAWidget();
}

QWidget* OverlayDialogRun::frameWidget() const
{
    return m_pFrame.get();
}

void OverlayDialogRun::whenUsable(QWidget* dialog, std::function<void()> action)
{
    whenReady(
        dialog, [dialog]() { return dialog->isVisible() && dialog->isEnabled(); },
        [this, action]() {
            if (m_focusAtStart.isEmpty() && m_pFrame->focusWidget())
                m_focusAtStart = m_pFrame->focusWidget()->objectName();
            action();
        },
        [this]() { giveUp(); });
}

void OverlayDialogRun::giveUp()
{
    m_gaveUp = true;
    m_pFrame->closeRequest();
}

} // namespace tovren::test
