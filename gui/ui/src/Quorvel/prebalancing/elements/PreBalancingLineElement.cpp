/*
 * Keeps one row of labels in step with the size of its window and with one common colour. Each
 * resize runs adaptFont, which asks the virtual fontPointSize for the size and passes the font to
 * the line and its labels. The setters keep no fields of their own: colours are read back from
 * palettes and the fixed column from the width limits of fixedText4, so these widgets are the
 * state.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingLineElement.h"

#include "ui_PreBalancingLineElement.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QTextOption>

namespace tovren::Quorvel::prebalancing::element {

namespace {

// The first row whose width and height the window both reaches gives the point size.
struct FontStep
{
    QSize window;
    double pointSize;
};

// The rows must go from the largest window to the smallest, because the search stops at the first
// match and isLargeWindow reads row 0. A window of 1200 by 700 misses the first row by its height
// and gets 13 points.
const FontStep fontSteps[] = {
    {{1100, 800}, 15.0},
    {{900, 680}, 13.0},
    {{750, 550}, 11.0},
};
const double smallestPointSize = 10.0;

bool reaches(const QSize& window, const QSize& step)
{
    return window.width() >= step.width() && window.height() >= step.height();
}

void setSolidBrush(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    // All three groups are set, so that the colour stays the same when the window loses the focus
    // or the line is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, QBrush(colour, Qt::SolidPattern));
}

} // namespace

PreBalancingLineElement::PreBalancingLineElement(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Ui::PreBalancingLineElement>())
{
    m_pForm->setupUi(this);
    m_pForm->debugInfo->viewport()->setCursor(Qt::ArrowCursor);
    // Style sheets do not align a plain text edit's text.
    m_pForm->debugInfo->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    // Virtual calls do not reach derived classes during construction, so the line starts with the
    // base size; a derived fontPointSize takes effect at the next adaptFont.
    PreBalancingLineElement::adaptFont();
}

PreBalancingLineElement::~PreBalancingLineElement() = default;

double PreBalancingLineElement::basePointSize(const QSize& windowSize)
{
    for (const FontStep& step : fontSteps) {
        if (reaches(windowSize, step.window))
            return step.pointSize;
    }
    return smallestPointSize;
}

bool PreBalancingLineElement::isLargeWindow(const QSize& windowSize)
{
    return reaches(windowSize, fontSteps[0].window);
}

QColor PreBalancingLineElement::background() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void PreBalancingLineElement::setBackground(const QColor& colour)
{
    if (colour == background())
        return;
    QPalette changed = palette();
    setSolidBrush(changed, QPalette::Window, colour);
    // Base is the role that text edits fill their background with, so debugInfo can follow the
    // line's colour too.
    setSolidBrush(changed, QPalette::Base, colour);
    setPalette(changed);
}

bool PreBalancingLineElement::hasFixedUnit() const
{
    return m_pForm->fixedText4->maximumWidth() != 0;
}

int PreBalancingLineElement::fixedUnit() const
{
    return m_pForm->fixedText4->maximumWidth();
}

void PreBalancingLineElement::setFixedUnit(int width)
{
    // The fourth text has two labels, and one of them is squeezed to width 0. A maximum width of 0
    // on fixedText4 is what marks the column as free.
    QLabel* fixed = m_pForm->fixedText4;
    if (width > 0) {
        if (fixed->maximumWidth() == width)
            return;
        fixed->setMaximumWidth(width);
        fixed->setMinimumWidth(width);
        m_pForm->text4->setMaximumWidth(0);
        return;
    }
    if (fixed->maximumWidth() == 0)
        return;
    // QWIDGETSIZE_MAX is Qt's value for no limit, which undoes the 0 set for the fixed column.
    m_pForm->text4->setMaximumWidth(QWIDGETSIZE_MAX);
    fixed->setMinimumWidth(0);
    fixed->setMaximumWidth(0);
}

QColor PreBalancingLineElement::color() const
{
    return m_pForm->text1->palette().color(QPalette::Active, QPalette::WindowText);
}

void PreBalancingLineElement::setColor(const QColor& colour)
{
    if (colour == color())
        return;
    // The palette of text1 stands for all labels: color() reads it, and each label gets a full
    // copy of it, other roles included.
    QPalette changed = m_pForm->text1->palette();
    setSolidBrush(changed, QPalette::WindowText, colour);
    for (QWidget* label : textLabels())
        label->setPalette(changed);
}

QList<QWidget*> PreBalancingLineElement::textLabels() const
{
    return {m_pForm->text1, m_pForm->text2,      m_pForm->text3,     m_pForm->text4,
            m_pForm->fixedText4, m_pForm->separator1, m_pForm->separator2};
}

double PreBalancingLineElement::fontPointSize() const
{
    return basePointSize(window()->size());
}

void PreBalancingLineElement::adaptFont()
{
    QFont sized = font();
    sized.setPointSizeF(fontPointSize());
    setFont(sized);
    for (QWidget* label : textLabels())
        label->setFont(sized);
    const QMargins margins = m_pForm->horizontalLayout->contentsMargins();
    // Room for one text line and the margins: with a line spacing of 20 and margins of 4 above and
    // below, 28 pixels.
    setMinimumHeight(QFontMetrics(sized).lineSpacing() + margins.top() + margins.bottom());
}

void PreBalancingLineElement::resizeEvent(QResizeEvent*)
{
    adaptFont();
}

} // namespace tovren::Quorvel::prebalancing::element
