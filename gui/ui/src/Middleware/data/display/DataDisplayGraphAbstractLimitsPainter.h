#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintDelegate.h"

#include <QHash>
#include <QVector>

class QPainter;

namespace tovren::Quorvel::data {

// Draws the limit lines of the shown channels with numbered labels.
class DataDisplayGraphAbstractLimitsPainter : public DataDisplayGraphPaintDelegate
{
    Q_OBJECT

public:
    using DataDisplayGraphPaintDelegate::DataDisplayGraphPaintDelegate;

    virtual bool isDrawEnabled() const = 0;
    virtual void setDrawEnabled(bool enabled) = 0;
    // Labels are numbered on from nextLabel; returns the next free label number. Null shown flags
    // count every channel as shown.
    virtual int paint(QPainter* painter, int nextLabel, const QVector<QHash<int, double>>& limits,
                      const QVector<bool>* channelShown) = 0;
    // The pixels paint would draw on the graph with these arguments; a live frame repaints them.
    // nextLabel moves on as paint's result does.
    virtual QRegion paintedRegion(int& nextLabel, const QVector<QHash<int, double>>& limits,
                                  const QVector<bool>* channelShown) const
    {
        Q_UNUSED(nextLabel)
        Q_UNUSED(limits)
        Q_UNUSED(channelShown)
        return wholeGraph();
    }
};

} // namespace tovren::Quorvel::data
