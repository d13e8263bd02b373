#pragma once

#include "core/BaseWidget.h"

#include <QCursor>

namespace tovren::Quorvel {

// The edit-mode rules of a view that keeps its aspect ratio: it is moved, or resized at its corners,
// never at its edges. Such views take it as a private base and forward their overrides of getCursor,
// moveOperationPossible and isProportionalWidget to it.
class ProportionalResizePolicy
{
public:
    virtual ~ProportionalResizePolicy();

    virtual QCursor getCursor(BaseWidget::MousePositions position) const;
    virtual bool moveOperationPossible(BaseWidget::MousePositions position) const;
    virtual bool isProportionalWidget() const;
};

} // namespace tovren::Quorvel
