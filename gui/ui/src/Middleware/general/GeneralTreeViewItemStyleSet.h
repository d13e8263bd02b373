#pragma once

#include <QVector>

class QWidget;

namespace tovren::Quorvel::general {

class GeneralTreeViewItemStyleWidget;

// The item style widgets of a view that owns record trees, style ids 0 up to a count, each made
// (as a hidden child of the view) when a tree first asks for it: most item states never show on a
// page, and a view that was never shown has no item to style at all.
class GeneralTreeViewItemStyleSet
{
public:
    GeneralTreeViewItemStyleSet(QWidget* owner, int count);

    int count() const { return m_widgets.size(); }
    // Null for an id outside the set.
    GeneralTreeViewItemStyleWidget* widget(int styleId) const;

private:
    QWidget* m_pOwner = nullptr;
    // The owner's children; they die with it.
    mutable QVector<GeneralTreeViewItemStyleWidget*> m_widgets;
};

} // namespace tovren::Quorvel::general
