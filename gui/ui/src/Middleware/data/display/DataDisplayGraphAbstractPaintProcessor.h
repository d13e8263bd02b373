/*
 * Holds the state that painting shares with the rest of the graph and leaves the painting itself
 * to a subclass. Flags, colours and point rings are handed out by reference, so other objects
 * change them in place, and these accessors neither take the lock nor announce a change. The value
 * processor and background painter are reached through virtual accessors; this class stores no
 * pointer to either.
 */
#pragma once

#include "gui/ui/src/Middleware/data/DataDisplayColorAdvice.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"

#include <QVector>

class QPaintEvent;

namespace tovren::Quorvel::data {

// Forward declarations suffice for classes used only through pointers; the ring and colour types
// are held by value and need their headers.
class DataDisplayGraphAbstractBackgroundPainter;
class StandardDataDisplayGraphValueProcessor;

// What the graph asks of its painting: the per-channel settings, the point rings the value processor
// fills, the lock guarding the data, and the two ways to paint.
class DataDisplayGraphAbstractPaintProcessor : public DataDisplayGraphProcessor
{
    Q_OBJECT

public:
    DataDisplayGraphAbstractPaintProcessor(DataDisplayGraphWidget* graph, ValueInput valueInput);
    ~DataDisplayGraphAbstractPaintProcessor() override;

    // Starts empty, as the colours do; whoever sets up the channels must size both, since neither
    // accessor checks or grows its vector.
    QVector<bool>& channelShown() { return m_channelShown; }
    const QVector<bool>& channelShown() const { return m_channelShown; }
    QVector<DataDisplayColorAdvice>& colours() { return m_colours; }
    const QVector<DataDisplayColorAdvice>& colours() const { return m_colours; }
    DataDisplayGraphPointRing& valueRing() { return m_valueRing; }
    DataDisplayGraphPointRing& gapRing() { return m_gapRing; }
    ValueInput valueInput() const { return m_valueInput; }

    virtual int paintStyle() const = 0;
    virtual void setPaintStyle(int style) = 0;
    virtual StandardDataDisplayGraphValueProcessor* valueProcessor() const = 0;
    virtual bool setValueProcessor(StandardDataDisplayGraphValueProcessor* processor) = 0;
    virtual DataDisplayGraphAbstractBackgroundPainter* backgroundPainter() const = 0;
    virtual bool setBackgroundPainter(DataDisplayGraphAbstractBackgroundPainter* painter) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual bool tryLock() = 0;
    virtual bool isFullRepaint() const = 0;
    virtual void setFullRepaint(bool full) = 0;
    virtual int visiblePointCount() const = 0;
    virtual void setVisiblePointCount(int count) = 0;
    virtual void resetScroll() = 0;
    virtual void prepare(bool withLock) = 0;
    virtual double millisecondsToPixels(double milliseconds) const = 0;
    virtual double pixelsToMilliseconds(double pixels) const = 0;
    virtual void paintScrolling(QPaintEvent* event, int step) = 0;
    virtual void paintStill(QPaintEvent* event) = 0;

private:
    QVector<bool> m_channelShown;
    QVector<DataDisplayColorAdvice> m_colours;
    DataDisplayGraphPointRing m_valueRing;
    DataDisplayGraphPointRing m_gapRing;
    // Set by the constructor and given no setter, so it stays the same for the object's life.
    ValueInput m_valueInput;
};

} // namespace tovren::Quorvel::data
