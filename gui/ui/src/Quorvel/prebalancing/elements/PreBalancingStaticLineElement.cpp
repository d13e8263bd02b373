/*
 * Shows four texts in labels of the base class's form. Reading and writing by position both go
 * through label(), which alone decides which widget stands for a position.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingStaticLineElement.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_PreBalancingLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

PreBalancingStaticLineElement::PreBalancingStaticLineElement(QWidget* parent)
    : PreBalancingLineElement(parent)
{
    for (QLabel* label : {form()->text1, form()->text2, form()->text3, form()->text4, form()->fixedText4})
        label->clear();
    setColor(Qt::black);
}

PreBalancingStaticLineElement::~PreBalancingStaticLineElement() = default;

QLabel* PreBalancingStaticLineElement::label(int position) const
{
    switch (position) {
    case 1:
        return form()->text1;
    case 2:
        return form()->text2;
    case 3:
        return form()->text3;
    case 4:
        // Position 4 has two widgets, and the choice is made anew on each call, so a text set
        // before hasFixedUnit() changes stays in the other label.
        return hasFixedUnit() ? form()->fixedText4 : form()->text4;
    default:
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
}

QString PreBalancingStaticLineElement::text(int position) const
{
    QLabel* shown = label(position);
    return shown ? shown->text() : QString();
}

void PreBalancingStaticLineElement::setText(int position, const QString& text)
{
    if (QLabel* shown = label(position))
        shown->setText(text);
}

bool PreBalancingStaticLineElement::replaceText(int position, const QString& text)
{
    if (text == this->text(position))
        return false;
    setText(position, text);
    return true;
}

void PreBalancingStaticLineElement::applyTexts(const QStringList& texts, const TextSetters& setters)
{
    // Clearing first leaves no old text behind when texts has fewer than four entries.
    for (int position = 1; position <= 4; ++position)
        setText(position, QString());
    // Two texts call the setters of positions 1 and 2; six texts call all four. Each setter called
    // must hold a function, as an empty std::function throws.
    const int count = qMin(texts.size(), int(setters.size()));
    for (int index = 0; index < count; ++index)
        setters[size_t(index)](texts.at(index));
}

} // namespace tovren::Quorvel::prebalancing::element
