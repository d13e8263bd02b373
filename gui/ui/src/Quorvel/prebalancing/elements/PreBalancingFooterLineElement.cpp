/*
 * Lays out the footer line: the left labels get a smaller font, and the fixed unit is sized for
 * the widest speed text.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFooterLineElement.h"

#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

#include "ui_PreBalancingLineElement.h"

#include <QFontMetrics>

namespace tovren::Quorvel::prebalancing::element {

namespace {

const double smallestLeftPointSize = 9.5;
const double leftScale = 0.8;
// The widest rotation speed the devices report.
const int widestRotationSpeed = 99999;

} // namespace

PreBalancingFooterLineElement::PreBalancingFooterLineElement(QWidget* parent)
    : PreBalancingStaticLineElement(parent)
{
    // A starting value that holds until adaptFont measures the real width.
    setFixedUnit(100);
    form()->separator1->setText(QStringLiteral(": "));
    form()->separator2->setText(QStringLiteral(": "));
}

PreBalancingFooterLineElement::~PreBalancingFooterLineElement() = default;

void PreBalancingFooterLineElement::adaptFont()
{
    PreBalancingStaticLineElement::adaptFont();
    QFont left = font();
    // A font size of 20 gives 16 on the left; 10 would give 8 and is raised to 9.5.
    left.setPointSizeF(qMax(smallestLeftPointSize, leftScale * fontPointSize()));
    for (QLabel* label : {form()->text1, form()->text2, form()->separator1})
        label->setFont(left);
    const QString widest = supplier::PreBalancingTextSupplier::rpmText(widestRotationSpeed);
    // Measured in the current font of text4, so it has to follow the base adaptation.
    setFixedUnit(QFontMetrics(form()->text4->font()).horizontalAdvance(widest));
}

} // namespace tovren::Quorvel::prebalancing::element
