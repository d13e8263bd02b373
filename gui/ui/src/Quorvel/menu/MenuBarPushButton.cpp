/*
 * Paints a button's text and icon in the first arrangement that fits its size. New content or a
 * new point size yields an ordered list of strategy codes, from the preferred look down to
 * fallbacks. Before painting, ensureChoice tries the codes in order without a painter and caches
 * the first that fits, together with the font size it started from; paintEvent then replays that
 * one code with a painter. Codes may depend on the size left by earlier ones, so their order
 * matters. Whatever alters the fit has to invalidate the cached choice.
 */
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"

#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "gui/ui/src/Middleware/utils/SortedSizeVector.h"
#include "gui/ui/src/Middleware/utils/TextHelpers.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>

namespace tovren::Quorvel::menu {

namespace {

// Icons whose sides differ by at most this ratio are drawn in the square icon box.
constexpr double squareRatioLow = 0.85;
constexpr double squareRatioHigh = 1.15;
constexpr int iconTextGap = 2;
// The most lines the tall area holds.
constexpr int tallLines = 4;
const QChar ellipsis(0x2026);

// The text cut at its end, with an ellipsis, to the width; empty when not even the ellipsis fits.
QString elideToWidth(const QString& text, int width, const MenuButtonText::WidthMeasure& measure)
{
    if (measure(text) <= width)
        return text;
    for (int count = text.size() - 1; count > 0; --count) {
        // Spaces before the cut are dropped, so the ellipsis follows the last visible character
        // directly.
        const QString cut = trimTrailingSpaces(text.left(count)) + ellipsis;
        if (measure(cut) <= width)
            return cut;
    }
    const QString alone(ellipsis);
    return measure(alone) <= width ? alone : QString();
}

} // namespace

// Both signals are handled by the button itself, so the strategies are already up to date when an
// emitting setter goes on.
MenuBarPushButton::MenuBarPushButton(QWidget* parent)
    : controls::FunctionKeyPushButton(parent)
{
    setIconSize(QSize(iconBoxSide, iconBoxSide));
    m_basePointSize = font().pointSize();
    connect(this, &MenuBarPushButton::contentChanged, this, &MenuBarPushButton::contentChange);
    connect(this, &MenuBarPushButton::fontReplaced, this, &MenuBarPushButton::fontReplace);
}

MenuBarPushButton::~MenuBarPushButton() = default;

void MenuBarPushButton::setContentText(const QString& text)
{
    // contentChange reads this flag and resets it. Setting the same text still emits the signal
    // for other listeners, but costs no new parsing, layout or repaint.
    m_contentUnchanged = text == m_contentText;
    if (m_contentUnchanged) {
        emit contentChanged();
        return;
    }
    m_contentText = text;
    m_textImage = QImage();
    m_shortText = MenuButtonText();
    QString imagePath;
    if (MenuButtonText::parseContentText(text, &m_longText, &m_shortText, &imagePath))
        m_textImage = QImage(imagePath);
    emit contentChanged();
}

void MenuBarPushButton::setContentIcon(const QIcon& icon)
{
    // The key names the icon's contents: an icon set again from the same action has the same key.
    const qint64 key = qint64(icon.cacheKey());
    m_contentUnchanged = key == m_contentIconKey;
    if (m_contentUnchanged) {
        emit contentChanged();
        return;
    }
    m_contentIconKey = key;
    m_iconImage = QImage();
    if (!icon.isNull()) {
        // The smallest size the icon offers; the painting scales it to its box.
        const SortedSizeVector sizes(icon.availableSizes(), SortedSizeVector::HEIGHT_ASC_WIDTH_ASC);
        // An icon that lists no sizes leaves the image null, and the button then counts as having
        // no icon. Only the normal look is taken; the disabled look comes from the opacity used in
        // drawImage.
        if (!sizes.isEmpty())
            m_iconImage = icon.pixmap(sizes.first(), QIcon::Normal).toImage();
    }
    emit contentChanged();
}

// The icon is rebuilt from the stored image and so has a new cache key: handing it back to
// setContentIcon counts as a change.
QIcon MenuBarPushButton::contentIcon() const
{
    if (m_iconImage.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(m_iconImage));
}

void MenuBarPushButton::setButtonFont(const QFont& newFont)
{
    const int previousPointSize = font().pointSize();
    setFont(newFont);
    // The strategy list depends on the point size only. A change of family or weight alone reaches
    // the cached choice through changeEvent.
    if (font().pointSize() != previousPointSize)
        emit fontReplaced();
    repaintWhenVisible();
}

void MenuBarPushButton::setFrameGaugeText(const QString& text)
{
    m_frameGauge = text.toInt();
    invalidateChoice();
}

void MenuBarPushButton::setPaddingGaugeText(const QString& text)
{
    m_paddingGauge = text.toInt();
    invalidateChoice();
}

// Colours and opacity have no influence on what fits, so these setters repaint without
// invalidating the choice.
void MenuBarPushButton::setColorEnabled(const QColor& colour)
{
    m_colorEnabled = colour;
    repaintWhenVisible();
}

void MenuBarPushButton::setColorDisabled(const QColor& colour)
{
    m_colorDisabled = colour;
    repaintWhenVisible();
}

void MenuBarPushButton::setOpacityDisabledIcon(qreal opacity)
{
    m_opacityDisabledIcon = opacity;
    repaintWhenVisible();
}

// An empty measure brings back the widths of the font's own metrics.
void MenuBarPushButton::setTextWidthMeasure(const TextWidthMeasure& measure)
{
    m_measure = measure;
    invalidateChoice();
    repaintWhenVisible();
}

void MenuBarPushButton::repaintWhenVisible()
{
    if (isVisible())
        update();
}

// Works out which kinds of content are present and rebuilds the strategies only when that set
// changes, since they do not depend on the words. The choice is dropped in either case, because
// another text of the same kind may need more lines.
void MenuBarPushButton::contentChange()
{
    if (m_contentUnchanged) {
        m_contentUnchanged = false;
        return;
    }
    int kind = 0;
    if (!m_longText.isEmpty())
        kind |= CONTENT_LONG_TEXT;
    if (!m_shortText.isEmpty())
        kind |= CONTENT_SHORT_TEXT;
    if (!m_iconImage.isNull())
        kind |= CONTENT_ICON;
    if (!m_textImage.isNull())
        kind |= CONTENT_TEXT_IMAGE;
    if (kind != m_contentKind) {
        m_contentKind = kind;
        m_strategies = buildPaintStrategies(m_contentKind, m_basePointSize, m_smallestPointSize);
    }
    invalidateChoice();
    repaintWhenVisible();
}

void MenuBarPushButton::fontReplace()
{
    m_basePointSize = font().pointSize();
    m_strategies = buildPaintStrategies(m_contentKind, m_basePointSize, m_smallestPointSize);
    invalidateChoice();
}

// Lists the codes in order of preference: long text at all sizes, then short text, then the tall
// area, then fallbacks. With base 10 and smallest 8, one text gives 3 + 2 * 4 = 11 codes before
// the tall ones. Without long text and icon the list is empty, even if a short text or text image
// exists.
QVector<int> MenuBarPushButton::buildPaintStrategies(int contentKind, int basePointSize, int smallestPointSize)
{
    const bool hasLong = contentKind & CONTENT_LONG_TEXT;
    const bool hasIcon = contentKind & CONTENT_ICON;
    const bool hasShort = contentKind & CONTENT_SHORT_TEXT;
    const bool hasTextImage = contentKind & CONTENT_TEXT_IMAGE;

    QVector<int> strategies;
    if (!hasLong && !hasIcon)
        return strategies;
    if (!hasLong) {
        strategies.append(DRAW_ICON);
        return strategies;
    }

    const int what = hasIcon ? DRAW_TEXT_WITH_ICON : DRAW_TEXT;
    const auto addTextSizes = [&](int which) {
        // One to three lines at the base size, then one to four lines at every smaller size.
        strategies << (what | which | FONT_BASE | 1) << (what | which | 2) << (what | which | 3);
        for (int size = basePointSize - 1; size >= smallestPointSize; --size)
            strategies << (what | which | FONT_SMALLER | 1) << (what | which | 2) << (what | which | 3)
                       << (what | which | 4);
    };
    addTextSizes(TEXT_LONG);
    if (hasShort)
        addTextSizes(TEXT_SHORT);
    // Carries no font flag, so it runs at the size the preceding codes ended with, normally the
    // smallest.
    strategies << (what | TEXT_LONG | LAYOUT_TALL_AREA);
    if (hasShort)
        strategies << (what | TEXT_SHORT | LAYOUT_TALL_AREA);

    // Drawing an image always succeeds, so the search never goes past such a code. The last resort
    // is thus reached only by text with neither icon nor text image.
    if (hasIcon) {
        strategies << DRAW_ICON;
    } else {
        if (hasTextImage)
            strategies << DRAW_TEXT_IMAGE;
        strategies << (DRAW_TEXT | (hasShort ? TEXT_SHORT : TEXT_LONG) | LAYOUT_LAST_RESORT);
    }
    return strategies;
}

// A nearly square image, or none, gets the icon box. Another one keeps the box height but takes
// the button's width: at width 62 with gauges adding up to 3, that is 62 - 3 - 4 = 55.
QSize MenuBarPushButton::imageDrawSize(const QImage& image) const
{
    const QSize box = iconSize();
    if (image.isNull() || image.height() <= 0)
        return box;
    const double ratio = double(image.width()) / image.height();
    if (ratio >= squareRatioLow && ratio <= squareRatioHigh)
        return box;
    const int gauge = m_frameGauge + m_paddingGauge;
    return QSize(rect().width() - gauge - (gauge + 1), box.height());
}

void MenuBarPushButton::drawImage(QPainter* painter, const QImage& image, const QPoint& topLeft,
                                  const QSize& size) const
{
    const double opacity = isEnabled() ? 1.0 : m_opacityDisabledIcon;
    drawImageScaledWithOpacity(painter, image, topLeft.x(), topLeft.y(), size, opacity);
}

int MenuBarPushButton::lineHeightOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.leading() + metrics.height();
}

// The returned function holds copies of the font and its metrics but refers to this button, so it
// must not outlive it.
MenuButtonText::WidthMeasure MenuBarPushButton::widthMeasure(const QFont& font) const
{
    return [this, font, metrics = QFontMetrics(font)](const QString& s) {
        return m_measure ? m_measure(font, s) : metrics.horizontalAdvance(s);
    };
}

// The font is passed by reference because the caller spaces and paints the lines with the size it
// ends up with.
QStringList MenuBarPushButton::lastResortLines(const MenuButtonText& text, const QRect& area, QFont& font) const
{
    // Smaller and smaller, as long as the text breaks only where it may and its lines fit the area.
    QStringList lines;
    const bool fits = shrinkFontToFit(font, lastResortPointSize, [&](const QFont& tried) {
        // An area 51 high with lines of 16 takes 3 lines; one lower than a single line still gets
        // 1.
        const int fitting = std::min(tallLines, std::max(1, area.height() / lineHeightOf(tried)));
        return text.layoutLines(area.width(), fitting, widthMeasure(tried), &lines) && lines.size() <= fitting;
    });
    if (fits)
        return lines;
    // Not even the smallest size holds it: one line, cut at its end.
    const QString cut = elideToWidth(text.text(), area.width(), widthMeasure(font));
    return cut.isEmpty() ? QStringList() : QStringList{cut};
}

// Tries one code and reports whether it fits; with a painter it also draws it. The font is changed
// even when the code fails, which is how a smaller size carries over to the codes that follow.
bool MenuBarPushButton::runStrategy(int code, QFont& font, QPainter* painter, QStringList* lines) const
{
    switch (code & FONT_MASK) {
    case FONT_BASE:
        if (m_basePointSize > 0)
            font.setPointSize(m_basePointSize);
        break;
    case FONT_SMALLER:
        if (font.pointSize() > m_smallestPointSize)
            font.setPointSize(font.pointSize() - 1);
        break;
    default:
        break;
    }

    const QRect r = rect();
    const int what = code & DRAW_MASK;
    if (what == DRAW_ICON || what == DRAW_TEXT_IMAGE) {
        const QImage& image = what == DRAW_ICON ? m_iconImage : m_textImage;
        const QSize size = imageDrawSize(m_iconImage);
        if (painter) {
            const QPoint topLeft(r.left() + (r.width() - size.width() + 1) / 2,
                                 r.top() + (r.height() - size.height() + 1) / 2);
            drawImage(painter, image, topLeft, size);
        }
        return true;
    }
    if (what != DRAW_TEXT_WITH_ICON && what != DRAW_TEXT)
        return false;

    const int gauge = m_frameGauge + m_paddingGauge;
    // The tall area ignores the vertical padding: with frame 1, padding 3 and a height of 57,
    // inner is 49 high and tall 53.
    const int frameInset = m_frameGauge + 1;
    QRect inner = r.adjusted(gauge, gauge, -gauge, -gauge);
    QRect tall(inner.left(), r.top() + frameInset, inner.width(), r.height() - 2 * frameInset);
    // Copied before the shift below, so the icon stays at the left edge while the text areas give
    // up width for it.
    const QRect iconArea = inner;
    QSize iconSize;
    if (what == DRAW_TEXT_WITH_ICON) {
        iconSize = imageDrawSize(m_iconImage);
        const int shift = iconSize.width() + iconTextGap;
        inner.setLeft(inner.left() + shift);
        tall.setLeft(tall.left() + shift);
    }

    const MenuButtonText& text = (code & TEXT_MASK) == TEXT_SHORT ? m_shortText : m_longText;
    const int layout = code & LAYOUT_MASK;
    QStringList laidOut;
    QRect block;
    int top = 0;
    if (layout >= 1 && layout <= 4) {
        const int lineHeight = lineHeightOf(font);
        // The block may exceed the inner height by 2 pixels: three lines of 17 make 51 and still
        // fit 49. Four lines of 13 make 52 and do not, but they fit a tall area of 53.
        if (!text.layoutLines(inner.width(), layout, widthMeasure(font), &laidOut) || laidOut.size() > layout
            || laidOut.size() * lineHeight - 2 > inner.height())
            return false;
        block = inner;
        top = inner.top() - 1 + (inner.height() - 2 - int(laidOut.size()) * lineHeight) / 2;
    } else if (layout == LAYOUT_TALL_AREA) {
        const int lineHeight = lineHeightOf(font);
        if (!text.layoutLines(tall.width(), tallLines, widthMeasure(font), &laidOut) || laidOut.size() > tallLines
            || laidOut.size() * lineHeight > tall.height())
            return false;
        block = tall;
        top = tall.top() + (tall.height() - 1 - int(laidOut.size()) * lineHeight) / 2;
    } else if (layout == LAYOUT_LAST_RESORT) {
        // Accepted whatever the outcome, even with no lines at all when not even an ellipsis fits.
        laidOut = lastResortLines(text, tall, font);
        block = tall;
        top = tall.top() + (tall.height() - 1 - int(laidOut.size()) * lineHeightOf(font)) / 2;
    } else {
        return false;
    }
    // Measured again here, since lastResortLines may have changed the font.
    const int lineHeight = lineHeightOf(font);

    // Filled in before the painter is looked at, so a dry run delivers the lines too.
    if (lines)
        *lines = laidOut;
    if (!painter)
        return true;
    painter->setFont(font);
    painter->setPen(isEnabled() ? m_colorEnabled : m_colorDisabled);
    for (const QString& line : qAsConst(laidOut)) {
        painter->drawText(QRect(block.left(), top, block.width(), lineHeight),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        top += lineHeight;
    }
    if (what == DRAW_TEXT_WITH_ICON) {
        const QPoint iconTopLeft(iconArea.left(), iconArea.top() + (iconArea.height() - iconSize.height()) / 2);
        drawImage(painter, m_iconImage, iconTopLeft, iconSize);
    }
    return true;
}

// One trial font runs through all codes, and the size before the successful one is kept so that it
// can be replayed alone. With base 10 and a text that first fits on two lines at 9, index 4 is
// returned with size 9. Had one line at 9 fitted, it would be index 3 with size 10, as the replay
// lowers the font itself. If nothing fits, the size is left untouched.
int MenuBarPushButton::chooseStrategy(int* pointSizeBefore, QStringList* lines) const
{
    QFont trial = font();
    for (int i = 0; i < m_strategies.size(); ++i) {
        const int before = trial.pointSize();
        if (runStrategy(m_strategies.at(i), trial, nullptr, lines)) {
            *pointSizeBefore = before;
            return i;
        }
    }
    return -1;
}

void MenuBarPushButton::ensureChoice() const
{
    // A hidden widget is resized without a resize event, so the size is part of the choice.
    if (m_choiceValid && m_choiceSize == size())
        return;
    // A result of -1 is cached as well, so a button where nothing fits does not search again at
    // each paint.
    m_chosenIndex = chooseStrategy(&m_chosenPointSize, nullptr);
    m_choiceSize = size();
    m_choiceValid = true;
}

QFont MenuBarPushButton::chosenStartFont() const
{
    QFont trial = font();
    // A font set in pixels reports a point size of -1 and is then used as it is.
    if (m_chosenPointSize > 0)
        trial.setPointSize(m_chosenPointSize);
    return trial;
}

// Replays the cached choice without painting. When nothing fits it returns 0 and leaves pointSize
// as it was.
int MenuBarPushButton::plannedStrategy(QStringList* lines, int* pointSize) const
{
    ensureChoice();
    if (lines)
        lines->clear();
    if (m_chosenIndex < 0)
        return 0;
    QFont trial = chosenStartFont();
    runStrategy(m_strategies.at(m_chosenIndex), trial, nullptr, lines);
    if (pointSize)
        *pointSize = trial.pointSize();
    return m_strategies.at(m_chosenIndex);
}

void MenuBarPushButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the content lies on top of the button's background.
    controls::FunctionKeyPushButton::paintEvent(event);
    if (m_strategies.isEmpty())
        return;
    ensureChoice();
    if (m_chosenIndex < 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont trial = chosenStartFont();
    runStrategy(m_strategies.at(m_chosenIndex), trial, &painter, nullptr);
}

void MenuBarPushButton::changeEvent(QEvent* event)
{
    // Also catches fonts that arrive without setButtonFont, for instance from the parent: the new
    // metrics can make the cached choice wrong.
    if (event->type() == QEvent::FontChange)
        invalidateChoice();
    controls::FunctionKeyPushButton::changeEvent(event);
}

void MenuBarPushButton::showEvent(QShowEvent* event)
{
    // Only the button's own painting shows content.
    if (!event->spontaneous()) {
        // A text or icon held by QPushButton would be painted by the base class beneath the
        // button's own content.
        QPushButton::setText(QString());
        QPushButton::setIcon(QIcon());
    }
    controls::FunctionKeyPushButton::showEvent(event);
}

} // namespace tovren::Quorvel::menu
