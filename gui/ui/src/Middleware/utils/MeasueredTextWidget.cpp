/*
 * Shows a value and its unit side by side, with a gap between them and another at the end, and
 * works out the minimum size the four parts need. Changes of text, mask or font end in
 * remeasure(), which sets the minimum sizes of the parts and of the whole and emits
 * minSizeChanged(). On a resize layoutParts() places the parts from those minimum widths, so both
 * methods have to count the same parts.
 */
#include "gui/ui/src/Middleware/utils/MeasueredTextWidget.h"

#include "gui/ui/src/Middleware/utils/SpaceSublabel.h"
#include "gui/ui/src/Middleware/utils/TextSublabel.h"
#include "gui/ui/src/Middleware/utils/UnitSublabel.h"

#include <QFontMetrics>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>

namespace tovren::Quorvel::utils {

namespace {

constexpr int smallestUnitPointSize = 6;

// Points to pixels at 96 dots per inch, one pixel more or less, and back, truncating both ways.
int stepPointSize(int pointSize, int direction)
{
    // 12 goes to 9, with +1 to 10 and back to 13, with -1 to 8 and back to 10; the truncation
    // makes the two directions unequal.
    const int pixels = static_cast<int>(pointSize * 72.0 / 96.0) + direction;
    return static_cast<int>(pixels * 96.0 / 72.0);
}

// The room a part needs for its text and for the text its mask stands for.
QSize partExtent(const QLabel* part, const QString& text, const QString& mask, QSize floor)
{
    const QFontMetrics metrics(part->font());
    const QRect maskBounds = metrics.boundingRect(mask);
    // The widest of three measures counts, since glyphs can reach beyond their advance and the
    // average width helps masks of narrow characters. An empty mask adds no width.
    const int maskWidth = std::max({maskBounds.width(), metrics.horizontalAdvance(mask),
                                    metrics.averageCharWidth() * static_cast<int>(mask.length())});
    const int textWidth = std::max(metrics.boundingRect(text).width(), metrics.horizontalAdvance(text));
    const int width = std::max(part->indent() + std::max(maskWidth, textWidth), floor.width());
    // The font's own height is included, so that a part without mask still gets a full line.
    const int height = std::max(std::max(maskBounds.height(), metrics.height()), floor.height());
    return QSize(width, height);
}

} // namespace

MeasueredTextWidget::MeasueredTextWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    // Taken before the first remeasure(), which overwrites the minimum sizes; read later, they
    // would be earlier results, and the parts could grow but not shrink again.
    m_valueFloor = m_pValueLabel->minimumSize();
    m_unitFloor = m_pUnitLabel->minimumSize();
    m_spaceFloor = m_pSpaceLabel->minimumSize();
    m_stopFloor = m_pStopLabel->minimumSize();
}

MeasueredTextWidget::~MeasueredTextWidget() = default;

void MeasueredTextWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MeasueredTextWidget"));
    resize(96, 24);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(QSize(96, 24));

    m_pValueLabel = new TextSublabel(this);
    m_pValueLabel->setObjectName(QStringLiteral("valueLabel"));
    m_pValueLabel->setGeometry(QRect(0, 0, 48, 24));
    m_pValueLabel->setText(QString());
    m_pSpaceLabel = new SpaceSublabel(this);
    m_pSpaceLabel->setObjectName(QStringLiteral("spaceLabel"));
    m_pSpaceLabel->setGeometry(QRect(48, 0, 4, 24));
    m_pUnitLabel = new UnitSublabel(this);
    m_pUnitLabel->setObjectName(QStringLiteral("unitLabel"));
    m_pUnitLabel->setGeometry(QRect(52, 0, 24, 24));
    m_pStopLabel = new SpaceSublabel(this);
    m_pStopLabel->setObjectName(QStringLiteral("stopLabel"));
    m_pStopLabel->setGeometry(QRect(76, 0, 4, 24));
}

int MeasueredTextWidget::unitPointSize(int pointSize, int steps)
{
    int size = pointSize;
    for (int i = 0; i < steps; ++i)
        size = stepPointSize(size, +1);
    // From 12, -2 steps go over 10 to 8. With -4 the size reaches 4 and the last line lifts it to
    // 6; further steps return 6 at once.
    for (int i = 0; i < -steps; ++i) {
        if (size < smallestUnitPointSize)
            return smallestUnitPointSize;
        size = stepPointSize(size, -1);
    }
    return std::max(size, smallestUnitPointSize);
}

bool MeasueredTextWidget::setValueText(const QString& text)
{
    m_pValueLabel->setText(text);
    remeasure();
    return true;
}

bool MeasueredTextWidget::setUnitText(const QString& text)
{
    m_pUnitLabel->setText(text);
    remeasure();
    return true;
}

bool MeasueredTextWidget::setMasks(const QString& valueMask, const QString& unitMask)
{
    // A value no wider than its mask leaves the minimum width as it is, so the display stays
    // steady while values change.
    m_valueMask = valueMask;
    m_unitMask = unitMask;
    remeasure();
    return true;
}

QString MeasueredTextWidget::valueText() const
{
    return m_pValueLabel->text();
}

QString MeasueredTextWidget::unitText() const
{
    return m_pUnitLabel->text();
}

QFont MeasueredTextWidget::valueFont() const
{
    return m_pValueLabel->font();
}

// Hides QWidget::setFont(), which is not virtual, so a call through a QWidget pointer does not
// come through here.
void MeasueredTextWidget::setFont(const QFont& font)
{
    m_pValueLabel->setFont(font);
    QFont unitFont(font);
    unitFont.setPointSize(unitPointSize(font.pointSize(), m_unitFontStep));
    m_pUnitLabel->setFont(unitFont);
    remeasure();
}

void MeasueredTextWidget::setUnitFontStep(int steps)
{
    // Kept for setFont(), which derives the unit's font from it anew.
    m_unitFontStep = steps;
    const QFont valueFont = m_pValueLabel->font();
    const int size = unitPointSize(valueFont.pointSize(), steps);
    if (size == valueFont.pointSize())
        return;
    QFont unitFont(valueFont);
    unitFont.setPointSize(size);
    m_pUnitLabel->setFont(unitFont);
    remeasure();
}

void MeasueredTextWidget::setTextColor(const QColor& color)
{
    const QBrush brush(color, Qt::SolidPattern);
    // The value label stands for both parts, since this method colours them together.
    if (brush == m_pValueLabel->palette().windowText())
        return;
    for (QLabel* part : {static_cast<QLabel*>(m_pValueLabel), static_cast<QLabel*>(m_pUnitLabel)}) {
        QPalette palette = part->palette();
        palette.setBrush(QPalette::WindowText, brush);
        part->setPalette(palette);
    }
}

void MeasueredTextWidget::remeasure()
{
    const QSize value = partExtent(m_pValueLabel, m_pValueLabel->text(), m_valueMask, m_valueFloor);
    const QSize unit = partExtent(m_pUnitLabel, m_pUnitLabel->text(), m_unitMask, m_unitFloor);
    const int height = std::max(value.height(), unit.height());
    m_pValueLabel->setMinimumSize(value.width(), height);
    m_pUnitLabel->setMinimumSize(unit.width(), height);
    m_pSpaceLabel->setMinimumSize(m_spaceFloor.width(), height);
    m_pStopLabel->setMinimumSize(m_stopFloor.width(), height);
    // layoutParts() gives the value label what the others leave, so the extra 4 go to it: with
    // value 50, unit 20 and gaps of 4 each the minimum is 82, and the value gets 54.
    setMinimumSize(m_stopFloor.width() + m_spaceFloor.width() + unit.width() + value.width() + 4, height);
    emit minSizeChanged();
}

void MeasueredTextWidget::layoutParts()
{
    const int h = height();
    const int stopWidth = m_pStopLabel->minimumWidth();
    const int unitWidth = m_pUnitLabel->minimumWidth();
    const int spaceWidth = m_pSpaceLabel->minimumWidth();
    // Spare width goes to the value alone: at width 100 with unit 20 and gaps of 4 each it takes
    // 72, and the parts start at 0, 72, 76 and 96.
    const int valueWidth = width() - (stopWidth + spaceWidth + unitWidth);
    int x = 0;
    m_pValueLabel->setGeometry(x, 0, valueWidth, h);
    x += valueWidth;
    m_pSpaceLabel->setGeometry(x, 0, spaceWidth, h);
    x += spaceWidth;
    m_pUnitLabel->setGeometry(x, 0, unitWidth, h);
    x += unitWidth;
    m_pStopLabel->setGeometry(x, 0, stopWidth, h);
}

void MeasueredTextWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

} // namespace tovren::Quorvel::utils
