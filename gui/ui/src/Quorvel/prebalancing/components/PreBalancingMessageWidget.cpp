/*
 * Shows an instruction and an error in two child elements, which are also the only store of the
 * texts; just the auto-hide flag is kept here. Both the flag's setter and the error's setter go
 * through updateErrorVisibility, the one place that decides whether the error element is shown.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingMessageWidget.h"

#include "ui_PreBalancingMessageWidget.h"

namespace tovren::Quorvel::prebalancing::component {

PreBalancingMessageWidget::PreBalancingMessageWidget(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingMessageWidget>())
{
    m_pUi->setupUi(this);
    // The setters apply the rule only on later calls, so the starting state needs it here.
    updateErrorVisibility();
}

PreBalancingMessageWidget::~PreBalancingMessageWidget() = default;

QString PreBalancingMessageWidget::instruction() const
{
    return m_pUi->instruction->info();
}

QString PreBalancingMessageWidget::error() const
{
    return m_pUi->error->info();
}

void PreBalancingMessageWidget::setAutoHideError(bool autoHide)
{
    if (autoHide == m_autoHideError)
        return;
    m_autoHideError = autoHide;
    updateErrorVisibility();
    emit autoHideErrorChanged();
}

void PreBalancingMessageWidget::setInstruction(const QString& text)
{
    if (text == instruction())
        return;
    m_pUi->instruction->setInfo(text);
    emit instructionChanged();
}

void PreBalancingMessageWidget::setError(const QString& text)
{
    // Compared before setInfo, since error() reads the very element that setInfo overwrites.
    const bool changed = text != error();
    m_pUi->error->setInfo(text);
    if (changed)
        emit errorChanged();
    // Runs after the signal, so a directly connected slot still sees the previous visibility.
    updateErrorVisibility();
}

void PreBalancingMessageWidget::updateErrorVisibility()
{
    // With auto-hide on, an empty error is hidden and "x" is shown; with auto-hide off, even an
    // empty error keeps its place.
    m_pUi->error->setVisible(!(m_autoHideError && error().isEmpty()));
}

} // namespace tovren::Quorvel::prebalancing::component
