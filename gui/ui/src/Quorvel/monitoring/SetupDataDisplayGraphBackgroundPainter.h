#pragma once

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphBackgroundPainter.h"

namespace tovren::Quorvel::monitoring {

// The background of a band-pass graph: the plain background with the values above the upper band
// limit (first level) and below the lower one (second level) greyed, both as fractions of the
// value range. Levels of zero or below grey nothing.
class SetupDataDisplayGraphBackgroundPainter : public data::StandardDataDisplayGraphBackgroundPainter
{
    Q_OBJECT

public:
    // Made by name through the meta-object; a null pen is transparent, a null brush black.
    Q_INVOKABLE SetupDataDisplayGraphBackgroundPainter(tovren::Quorvel::data::DataDisplayGraphWidget* parent,
                                                       QPen* textPen, QBrush* backgroundBrush);
    ~SetupDataDisplayGraphBackgroundPainter() override;

    void fillBackground(QPainter* painter, const QRectF& rect) override;
    void fillBackground(QPainter* painter, const QRect& rect) override;
};

} // namespace tovren::Quorvel::monitoring
