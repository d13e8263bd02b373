#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace tovren::Quorvel::utils {

class SpaceSublabel;
class TextSublabel;
class UnitSublabel;

// A value and its unit side by side, as the data label shows them: measures its texts with font
// metrics, keeps room for the widest text the masks stand for, so that a changing value does not
// make the view jump, and tells its owner whenever its minimum size changes.
class MeasueredTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MeasueredTextWidget(QWidget* parent = nullptr);
    ~MeasueredTextWidget() override;

    // The unit's point size for a value point size and a number of steps: each step goes through
    // the size in pixels at 96 dots per inch, one up or down, and back; never below 6.
    static int unitPointSize(int pointSize, int steps);

    bool setValueText(const QString& text);
    bool setUnitText(const QString& text);
    bool setMasks(const QString& valueMask, const QString& unitMask);

    QString valueText() const;
    QString unitText() const;
    QString valueMask() const { return m_valueMask; }
    QString unitMask() const { return m_unitMask; }
    QFont valueFont() const;

    // The parts get the font, the unit part at its stepped size; the widget's own font stays.
    void setFont(const QFont& font);
    // A step that leaves the unit's size at the value's size keeps the unit part's font.
    void setUnitFontStep(int steps);
    void setTextColor(const QColor& color);

    // The space parts and the unit part at their minimum widths, the value part takes the rest.
    void layoutParts();

signals:
    void minSizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void remeasure();

    int m_unitFontStep = 0;
    QString m_valueMask;
    QString m_unitMask;
    TextSublabel* m_pValueLabel = nullptr;
    SpaceSublabel* m_pSpaceLabel = nullptr;
    UnitSublabel* m_pUnitLabel = nullptr;
    SpaceSublabel* m_pStopLabel = nullptr;
    // The parts' minimum sizes as the form made them; no text or mask makes a part smaller.
    QSize m_valueFloor;
    QSize m_unitFloor;
    QSize m_spaceFloor;
    QSize m_stopFloor;
};

} // namespace tovren::Quorvel::utils
