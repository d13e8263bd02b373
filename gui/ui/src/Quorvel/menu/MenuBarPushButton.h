#pragma once

#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/menu/MenuButtonText.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QVector>

#include <functional>

class QFont;
class QPainter;

namespace tovren::Quorvel::menu {

// One soft key of the menu bar: shows a long or a short text (with line-breaking escapes), an icon
// or a text image, and tries a fixed list of layouts until one fits the button.
class MenuBarPushButton : public controls::FunctionKeyPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString frameGauge READ frameGaugeText WRITE setFrameGaugeText)
    Q_PROPERTY(QString paddingGauge READ paddingGaugeText WRITE setPaddingGaugeText)
    Q_PROPERTY(QColor colorEnabled READ colorEnabled WRITE setColorEnabled)
    Q_PROPERTY(QColor colorDisabled READ colorDisabled WRITE setColorDisabled)
    Q_PROPERTY(qreal opacityDisabledIcon READ opacityDisabledIcon WRITE setOpacityDisabledIcon)

public:
    // What the button holds, as bits.
    enum ContentKind {
        CONTENT_LONG_TEXT = 1,
        CONTENT_ICON = 2,
        CONTENT_SHORT_TEXT = 4,
        CONTENT_TEXT_IMAGE = 8
    };

    // Paint strategy codes: what is drawn | which text | font step | layout.
    enum Strategy {
        DRAW_TEXT_WITH_ICON = 0x1000,
        DRAW_ICON = 0x2000,
        DRAW_TEXT = 0x3000,
        DRAW_TEXT_IMAGE = 0x4000,
        DRAW_MASK = 0x7000,
        TEXT_LONG = 0x100,
        TEXT_SHORT = 0x200,
        TEXT_MASK = 0x0F00,
        FONT_SMALLER = 0x10,
        FONT_BASE = 0x20,
        FONT_MASK = 0x00F0,
        LAYOUT_TALL_AREA = 5,
        // The whole text in the tall area, the font made smaller until it breaks only at its
        // break points and fits; at the smallest size cut at its end.
        LAYOUT_LAST_RESORT = 6,
        LAYOUT_MASK = 0x000F
    };

    // The width of a text drawn in a font; replaceable so the layout can be checked without fonts.
    using TextWidthMeasure = std::function<int(const QFont&, const QString&)>;

    static constexpr int iconBoxSide = 40;
    // The last resort goes below the smallest fitting size down to this one before it cuts a text.
    static constexpr int lastResortPointSize = smallestFittingPointSize;

    explicit MenuBarPushButton(QWidget* parent = nullptr);
    ~MenuBarPushButton() override;

    // A soft-key text: long text "|" short text ["|" image path].
    void setContentText(const QString& text);
    // A null icon removes it.
    void setContentIcon(const QIcon& icon);
    QIcon contentIcon() const;
    // Sets the widget font; a new point size rebuilds the layout list.
    void setButtonFont(const QFont& font);

    int contentKind() const { return m_contentKind; }
    const QString& longText() const { return m_longText.text(); }
    const QString& shortText() const { return m_shortText.text(); }
    const MenuButtonText& longButtonText() const { return m_longText; }
    const MenuButtonText& shortButtonText() const { return m_shortText; }
    const QImage& iconImage() const { return m_iconImage; }
    const QImage& textImage() const { return m_textImage; }
    const QVector<int>& paintStrategies() const { return m_strategies; }
    int smallestFontPointSize() const { return m_smallestPointSize; }
    int baseFontPointSize() const { return m_basePointSize; }

    // The layouts tried, in order, for a content kind and the font sizes.
    static QVector<int> buildPaintStrategies(int contentKind, int basePointSize, int smallestPointSize);

    // The layout the button paints with: the strategy code (0 for none), and for text the lines
    // and the point size used.
    int plannedStrategy(QStringList* lines = nullptr, int* pointSize = nullptr) const;
    void setTextWidthMeasure(const TextWidthMeasure& measure);

    // The box an icon or text image is drawn in.
    QSize imageDrawSize(const QImage& image) const;

    QString frameGaugeText() const { return QString::number(m_frameGauge); }
    void setFrameGaugeText(const QString& text);
    QString paddingGaugeText() const { return QString::number(m_paddingGauge); }
    void setPaddingGaugeText(const QString& text);
    int frameGauge() const { return m_frameGauge; }
    int paddingGauge() const { return m_paddingGauge; }
    QColor colorEnabled() const { return m_colorEnabled; }
    void setColorEnabled(const QColor& colour);
    QColor colorDisabled() const { return m_colorDisabled; }
    void setColorDisabled(const QColor& colour);
    qreal opacityDisabledIcon() const { return m_opacityDisabledIcon; }
    void setOpacityDisabledIcon(qreal opacity);

signals:
    void contentChanged();
    void fontReplaced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void contentChange();
    void fontReplace();

private:
    // Applies the strategy with the font (changed by its font step); paints with a painter, or only
    // decides whether it would draw without one.
    bool runStrategy(int code, QFont& font, QPainter* painter, QStringList* lines) const;
    // The lines of the last resort in the area; makes the font smaller as far as that needs.
    QStringList lastResortLines(const MenuButtonText& text, const QRect& area, QFont& font) const;
    MenuButtonText::WidthMeasure widthMeasure(const QFont& font) const;
    static int lineHeightOf(const QFont& font);
    void drawImage(QPainter* painter, const QImage& image, const QPoint& topLeft, const QSize& size) const;
    void repaintWhenVisible();
    // Finds the strategy that draws, starting from the widget font; -1 when none does.
    int chooseStrategy(int* pointSizeBefore, QStringList* lines) const;
    void invalidateChoice() { m_choiceValid = false; }
    void ensureChoice() const;
    QFont chosenStartFont() const;

    int m_contentKind = 0;
    // What the content was last set from. The bar's owners set their keys again on every refresh,
    // mostly to what they already show (a live view after each of its paints); content equal to what
    // is shown keeps the laid-out text and paints nothing.
    QString m_contentText;
    qint64 m_contentIconKey = 0;
    bool m_contentUnchanged = false;
    MenuButtonText m_longText;
    MenuButtonText m_shortText;
    int m_frameGauge = 1;
    int m_paddingGauge = 5;
    QColor m_colorEnabled = Qt::white;
    QColor m_colorDisabled = Qt::gray;
    qreal m_opacityDisabledIcon = 1.0;
    QImage m_iconImage;
    QImage m_textImage;
    int m_smallestPointSize = 7;
    int m_basePointSize = 0;
    QVector<int> m_strategies;
    TextWidthMeasure m_measure;
    // The strategy chosen for the current size, font and content, and the point size it starts
    // from, so a repaint lays the text out once instead of trying every strategy again.
    mutable bool m_choiceValid = false;
    mutable int m_chosenIndex = -1;
    mutable int m_chosenPointSize = 0;
    mutable QSize m_choiceSize;
};

} // namespace tovren::Quorvel::menu
