#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingLineElement.h"

namespace tovren::Quorvel::prebalancing::element {

// A line that shows one text, wrapped in at most two lines; a text that would need more is drawn
// in a smaller font.
class PreBalancingInfoLineElement : public PreBalancingLineElement
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info WRITE setInfo)

public:
    explicit PreBalancingInfoLineElement(QWidget* parent = nullptr);
    ~PreBalancingInfoLineElement() override;

    QString info() const;
    // A new text fits the font anew; the text shown already changes nothing.
    void setInfo(const QString& text);

    double shrinkFactor() const { return m_shrinkFactor; }
    // The font scaled by factor: its point size, or for a font sized in pixels its pixel size.
    static QFont shrunkFont(QFont font, double factor);

    void adaptFont() override;

private:
    void limitTextHeight(const QFont& font);

    double m_shrinkFactor = 0.8;
};

} // namespace tovren::Quorvel::prebalancing::element
