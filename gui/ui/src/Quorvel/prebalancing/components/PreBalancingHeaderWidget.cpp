/*
 * Shows four texts in a single line element of the generated form. The element is their only
 * store: the getters read its texts 1 to 4 back and the setters replace the same numbers. A setter
 * emits its signal only when replaceText returns true. setTexts goes through those setters, so a
 * bulk update raises the same signals as single ones.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingHeaderWidget.h"

#include "ui_PreBalancingHeaderWidget.h"

namespace tovren::Quorvel::prebalancing::component {

PreBalancingHeaderWidget::PreBalancingHeaderWidget(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingHeaderWidget>())
{
    m_pUi->setupUi(this);
    // Has to follow setupUi, because the setters reach the texts through m_pUi->line.
    setTexts({});
}

PreBalancingHeaderWidget::~PreBalancingHeaderWidget() = default;

QString PreBalancingHeaderWidget::set() const
{
    return m_pUi->line->text1();
}

QString PreBalancingHeaderWidget::setName() const
{
    return m_pUi->line->text2();
}

QString PreBalancingHeaderWidget::step() const
{
    return m_pUi->line->text3();
}

QString PreBalancingHeaderWidget::ofSteps() const
{
    return m_pUi->line->text4();
}

void PreBalancingHeaderWidget::setSet(const QString& text)
{
    if (m_pUi->line->replaceText(1, text))
        emit setChanged();
}

void PreBalancingHeaderWidget::setSetName(const QString& text)
{
    if (m_pUi->line->replaceText(2, text))
        emit setNameChanged();
}

void PreBalancingHeaderWidget::setStep(const QString& text)
{
    if (m_pUi->line->replaceText(3, text))
        emit stepChanged();
}

void PreBalancingHeaderWidget::setOfSteps(const QString& text)
{
    if (m_pUi->line->replaceText(4, text))
        emit ofStepsChanged();
}

void PreBalancingHeaderWidget::setTexts(const QStringList& texts)
{
    // List position pairs text and setter: the first entry belongs to setSet, the fourth to
    // setOfSteps.
    m_pUi->line->applyTexts(texts, {[this](const QString& t) { setSet(t); }, [this](const QString& t) { setSetName(t); },
                                    [this](const QString& t) { setStep(t); },
                                    [this](const QString& t) { setOfSteps(t); }});
}

} // namespace tovren::Quorvel::prebalancing::component
