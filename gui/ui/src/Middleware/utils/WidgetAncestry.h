#pragma once

class QWidget;

namespace tovren::Quorvel {

// Whether ancestor lies on the parent chain of widget; false for null arguments or the same widget.
bool isAncestorWidget(const QWidget* ancestor, const QWidget* widget);

// As isAncestorWidget, but also true when both are the same non-null widget.
bool isSelfOrAncestorWidget(const QWidget* ancestor, const QWidget* widget);

} // namespace tovren::Quorvel
