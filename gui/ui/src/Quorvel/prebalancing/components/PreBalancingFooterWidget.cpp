/*
 * Shows the balancing and actual rotation speeds, each with its label, in one line widget with
 * four text positions. The dispatcher, with which the footer registers when shown, or a direct
 * update() fetches the texts from the text supplier. They pass through setTexts() and the single
 * setters, so each property announces its own change.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingFooterWidget.h"

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

#include "ui_PreBalancingFooterWidget.h"

namespace tovren::Quorvel::prebalancing::component {

PreBalancingFooterWidget::PreBalancingFooterWidget(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingFooterWidget>())
{
    m_pUi->setupUi(this);
    setTexts({});
}

PreBalancingFooterWidget::~PreBalancingFooterWidget() = default;

QString PreBalancingFooterWidget::balancingRotationSpeedLabel() const
{
    return m_pUi->line->text1();
}

QString PreBalancingFooterWidget::balancingRotationSpeed() const
{
    return m_pUi->line->text2();
}

QString PreBalancingFooterWidget::actualRotationSpeedLabel() const
{
    return m_pUi->line->text3();
}

QString PreBalancingFooterWidget::actualRotationSpeed() const
{
    return m_pUi->line->text4();
}

void PreBalancingFooterWidget::setBalancingRotationSpeedLabel(const QString& text)
{
    // Positions count from 1 and match text1() to text4() of the getters. The change signal
    // follows only when replaceText() returns true.
    if (m_pUi->line->replaceText(1, text))
        emit balancingRotationSpeedLabelChanged();
}

void PreBalancingFooterWidget::setBalancingRotationSpeed(const QString& text)
{
    if (m_pUi->line->replaceText(2, text))
        emit balancingRotationSpeedChanged();
}

void PreBalancingFooterWidget::setActualRotationSpeedLabel(const QString& text)
{
    if (m_pUi->line->replaceText(3, text))
        emit actualRotationSpeedLabelChanged();
}

void PreBalancingFooterWidget::setActualRotationSpeed(const QString& text)
{
    if (m_pUi->line->replaceText(4, text))
        emit actualRotationSpeedChanged();
}

void PreBalancingFooterWidget::setTexts(const QStringList& texts)
{
    // The setters stand in the order of positions 1 to 4. Going through them instead of writing to
    // the line directly keeps the change signals working.
    m_pUi->line->applyTexts(texts, {[this](const QString& t) { setBalancingRotationSpeedLabel(t); },
                                    [this](const QString& t) { setBalancingRotationSpeed(t); },
                                    [this](const QString& t) { setActualRotationSpeedLabel(t); },
                                    [this](const QString& t) { setActualRotationSpeed(t); }});
}

void PreBalancingFooterWidget::update(int)
{
    // The number is ignored, and a hidden footer skips the refresh and keeps its old texts.
    if (isVisible())
        update();
}

// Hides QWidget::update(), so calling this on a footer fetches the texts instead of merely
// scheduling a repaint. It works on a hidden footer too.
void PreBalancingFooterWidget::update()
{
    setTexts(supplier::PreBalancingTextSupplier::rpmTexts());
}

void PreBalancingFooterWidget::showEvent(QShowEvent* event)
{
    // Never unregistered: the dispatcher drops the footer when it is destroyed.
    dispatcher::PreBalancingUpdateDispatcher::registerRpmDispatchee(this);
    QFrame::showEvent(event);
}

} // namespace tovren::Quorvel::prebalancing::component
