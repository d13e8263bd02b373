#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphTimeBuffer.h"

namespace tovren::Quorvel::data {

class DataDisplayGraphAbstractDataProcessor;

// Owns the graph's data, the sample buffer and the per-block times, and walks them to collect
// the points the paint processor draws.
class DataDisplayGraphAbstractValueProcessor : public DataDisplayGraphProcessor
{
    Q_OBJECT

public:
    explicit DataDisplayGraphAbstractValueProcessor(DataDisplayGraphWidget* widget);
    ~DataDisplayGraphAbstractValueProcessor() override;

    // Rows are sample instants, columns channels; none before the widget's set-up. The value
    // processor deletes the buffer it holds when it goes; whoever replaces it deletes the old one.
    Fixed2DBlockBuffer<short>* sampleBuffer() const { return m_pSampleBuffer; }
    void setSampleBuffer(Fixed2DBlockBuffer<short>* buffer) { m_pSampleBuffer = buffer; }
    // One row per received block: its time relative to the first block.
    DataDisplayGraphTimeBuffer& timeBuffer() { return m_timeBuffer; }
    const DataDisplayGraphTimeBuffer& timeBuffer() const { return m_timeBuffer; }

    virtual quint32 blockSize() const = 0;
    virtual void setBlockSize(quint32 samples) = 0;
    virtual double samplePeriod() const = 0;
    virtual void setSamplePeriod(double milliseconds) = 0;
    virtual quint32 sampleOffset() const = 0;
    virtual void setSampleOffset(quint32 samples) = 0;
    virtual quint32 samplesPerPoint() const = 0;
    virtual void setSamplesPerPoint(quint32 samples) = 0;
    virtual double xScale() const = 0;
    virtual void setXScale(double pixelsPerSecond) = 0;
    virtual ValueDisplay valueDisplay() const = 0;
    virtual void setValueDisplay(ValueDisplay display) = 0;
    virtual qint32 firstBlock() const = 0;
    virtual void setFirstBlock(qint32 block) = 0;
    virtual double alignmentPeriod() const = 0;
    virtual void setAlignmentPeriod(double period) = 0;
    virtual void startPosition(quint32& offset, double& time) const = 0;
    virtual void setStartPosition(quint32 offset, double time) = 0;
    virtual void resetStartPosition() = 0;
    virtual double firstTime() const = 0;
    virtual double lastTime() const = 0;
    virtual bool setDataProcessor(DataDisplayGraphAbstractDataProcessor* processor) = 0;
    virtual void buildValuePoints(qint32 channel) = 0;
    virtual void buildGapPoints(qint32 mode) = 0;
    virtual qint32 findBlock(double time) const = 0;
    virtual double alignedStartTime() const = 0;

protected:
    Fixed2DBlockBuffer<short>* m_pSampleBuffer = nullptr;
    DataDisplayGraphTimeBuffer m_timeBuffer{4096};
};

} // namespace tovren::Quorvel::data
