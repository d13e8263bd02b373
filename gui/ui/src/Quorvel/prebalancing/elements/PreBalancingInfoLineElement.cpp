/*
 * Turns the shared row of labels into a single wrapped text by emptying and hiding all but text1.
 * A new text or a resize leads to adaptFont, which lets the base class size the font for the
 * window, shrinks it if the text is too wide, and then bounds the label's height by the font
 * chosen.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingInfoLineElement.h"

#include "ui_PreBalancingLineElement.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace tovren::Quorvel::prebalancing::element {

namespace {

// A text wider than this many lines of the available width is drawn in the smaller font.
const double linesBeforeShrinking = 1.9;

} // namespace

PreBalancingInfoLineElement::PreBalancingInfoLineElement(QWidget* parent)
    : PreBalancingLineElement(parent)
{
    Ui::PreBalancingLineElement* f = form();
    for (QLabel* label : {f->text1, f->text2, f->text3, f->text4, f->fixedText4, f->separator1, f->separator2})
        label->clear();
    f->debugInfo->clear();
    // Needed here because the base constructor sized the font but put no bounds on the height of
    // text1.
    limitTextHeight(font());
    f->text1->setWordWrap(true);
    for (QWidget* unused : {static_cast<QWidget*>(f->text2), static_cast<QWidget*>(f->text3),
                            static_cast<QWidget*>(f->text4), static_cast<QWidget*>(f->fixedText4),
                            static_cast<QWidget*>(f->separator1), static_cast<QWidget*>(f->separator2),
                            static_cast<QWidget*>(f->debugInfo)})
        unused->hide();
    // The spacers are not widgets and cannot be hidden with the labels, so they are reduced to
    // nothing to leave text1 the whole width.
    f->horizontalSpacer1->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    f->horizontalSpacer2->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    f->text1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PreBalancingInfoLineElement::~PreBalancingInfoLineElement() = default;

QString PreBalancingInfoLineElement::info() const
{
    return form()->text1->text();
}

void PreBalancingInfoLineElement::setInfo(const QString& text)
{
    if (text == info())
        return;
    form()->text1->setText(text);
    adaptFont();
}

QFont PreBalancingInfoLineElement::shrunkFont(QFont font, double factor)
{
    // Qt gives a point size of -1 for a font sized in pixels. The pixel branch cuts off the
    // fraction: 13 pixels by 0.8 gives 10.
    if (font.pointSizeF() >= 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(int(font.pixelSize() * factor));
    return font;
}

void PreBalancingInfoLineElement::adaptFont()
{
    // Must come first: it sets the unshrunk font for the window, so that a short text after a long
    // one gets its full size back.
    PreBalancingLineElement::adaptFont();
    const QHBoxLayout* layout = form()->horizontalLayout;
    const QMargins margins = layout->contentsMargins();
    const int available = width() - margins.left() - margins.right() - layout->spacing();
    QFont fitted = font();
    const double textWidth = QFontMetricsF(fitted).horizontalAdvance(info());
    // With 400 pixels available, a text of 800 counts as 421 a line and shrinks, while one of 700
    // counts as 368 and stays.
    if (textWidth / linesBeforeShrinking >= available)
        fitted = shrunkFont(fitted, m_shrinkFactor);
    form()->text1->setFont(fitted);
    limitTextHeight(fitted);
}

void PreBalancingInfoLineElement::limitTextHeight(const QFont& font)
{
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    form()->text1->setMinimumHeight(lineSpacing);
    form()->text1->setMaximumHeight(2 * lineSpacing);
}

} // namespace tovren::Quorvel::prebalancing::element
