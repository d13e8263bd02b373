/*
 * Runs a graph that records sample blocks delivered from a collector's thread and paints them live
 * or stopped. The recording mode and m_started steer it: receiveDataBlock() appends only while
 * RECORDING, the first block reserves the buffers and sets m_started, and paintEvent() picks the
 * idle, stopped or live path from the two. The paint processor's lock is where arriving blocks,
 * scale changes and live painting meet. Channels have to be set up before the first block, since
 * startRecording() refuses one without a sample buffer that has columns.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractScalePainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tovren::Quorvel::data {

namespace {

using SampleBuffer = Fixed2DBlockBuffer<short>;

// Limits and zoom values compare equal within the relative precision of a double, zero included.
bool fuzzyEqual(double a, double b)
{
    // qFuzzyCompare() scales its tolerance by the smaller operand, so a zero would match nothing
    // but zero. Shifted by 1, 0 and 1e-13 compare equal, while 0 and 1e-11 still differ.
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

// The paint processor's lock as a lockable for QMutexLocker-like scopes.
class PaintLock
{
public:
    // The lock is held until the object leaves its scope, so early returns such as those in
    // updateScale() and receiveDataBlock() release it too.
    explicit PaintLock(StandardDataDisplayGraphPaintProcessor* processor) : m_pProcessor(processor)
    {
        m_pProcessor->lock();
    }
    ~PaintLock() { m_pProcessor->unlock(); }
    // A copy would unlock the processor a second time.
    PaintLock(const PaintLock&) = delete;
    PaintLock& operator=(const PaintLock&) = delete;

private:
    StandardDataDisplayGraphPaintProcessor* m_pProcessor;
};

// The graph disposes of its painters: setting another one has the old one deleted when control is
// back in the event loop. The painter already set is left alone, as it would otherwise be deleted
// while still in use. Null just removes the painter.
template<typename Painter>
void replacePainter(Painter*& member, Painter* painter)
{
    if (member == painter)
        return;
    // The old painter may still be on the stack of a paint in progress.
    if (member)
        member->deleteLater();
    member = painter;
}

} // namespace

namespace {

// What the live overlays read of the graph, read from it whenever they ask.
class LiveOverlaysGraph final : public DataDisplayGraphLiveOverlays::Graph
{
public:
    // Holds a plain reference, so the graph has to outlive it. It is handed to the graph's own
    // member m_liveOverlays.
    explicit LiveOverlaysGraph(DataDisplayGraphWidget& graph) : m_graph(graph) {}

    bool isLayeringOverlays() const override { return m_graph.isLayeringOverlays(); }
    int recordingMode() const override { return m_graph.recordingMode(); }
    bool isRecording() const override { return m_graph.recordingMode() == DataDisplayGraphWidget::RECORDING; }
    bool isStopped() const override { return m_graph.recordingMode() == DataDisplayGraphWidget::STOPPED; }
    DataDisplayGraphAbstractGridPainter* gridPainter() const override { return m_graph.gridPainter(); }
    DataDisplayGraphAbstractScalePainter* scaleInXPainter() const override { return m_graph.scaleInXPainter(); }
    DataDisplayGraphAbstractTimeTipPainter* timeTipPainter() const override { return m_graph.timeTipPainter(); }
    DataDisplayGraphAbstractLimitsPainter* singleLimitsPainter() const override
    {
        return m_graph.singleLimitsPainter();
    }
    DataDisplayGraphAbstractLimitsPainter* crashLimitsPainter() const override
    {
        return m_graph.crashLimitsPainter();
    }
    const QVector<bool>& channelShown() const override { return m_graph.paintProcessor()->channelShown(); }
    const QVector<QHash<int, double>>& singleLimits() const override { return m_graph.singleLimits(); }
    const QVector<QHash<int, double>>& crashLimits() const override { return m_graph.crashLimits(); }
    int maxYValue() const override { return m_graph.maxYValue(); }
    int bottomMargin() const override { return m_graph.bottomMargin(); }
    double yScale() const override { return m_graph.yScale(); }
    double plotWidth() const override { return m_graph.plotWidth(); }
    double plotHeight() const override { return m_graph.plotHeight(); }
    bool hasTimeRange() override { return m_graph.hasTimeRange(); }
    double leftEdgeTime() override { return m_graph.leftEdgeTime(0); }
    double rightEdgeTime() override { return m_graph.rightEdgeTime(0); }
    bool isServiceOutShown() const override { return m_graph.isServiceOutShown(); }
    QString serviceOutFormat() const override { return m_graph.serviceOutFormat(); }
    const QStringList& serviceOutValues() const override { return m_graph.serviceOutValues(); }
    QRect serviceOutRect() const override { return m_graph.serviceOutRect(); }
    bool isQuickInfoOutput() const override { return m_graph.isQuickInfoOutput(); }
    QRect quickInfoRect() const override { return m_graph.quickInfoRect(); }
    QString quickInfoText() const override { return m_graph.quickInfoText(); }

private:
    DataDisplayGraphWidget& m_graph;
};

} // namespace

// m_liveOverlays is built in the initialiser list, before the paint processor is created below.
// The adapter only stores its reference at that point and must not read the graph yet.
DataDisplayGraphWidget::DataDisplayGraphWidget(QWidget* parent, DataDisplayGraphProcessor::ValueInput valueInput)
    : QWidget(parent), m_liveOverlays(*this, std::make_unique<LiveOverlaysGraph>(*this))
{
    m_pPaintProcessor = new StandardDataDisplayGraphPaintProcessor(this, valueInput);
    // A quick info box goes away 4 seconds after setQuickInfoRect() last placed it, because
    // starting a running timer restarts it.
    m_quickInfoTimer.setInterval(4000);
    m_quickInfoTimer.setSingleShot(true);
    connect(&m_quickInfoTimer, SIGNAL(timeout()), this, SLOT(clearQuickInfo()));
    setCursor(m_arrowCursor);
    // Qt does not erase the background before a paint event, so a live frame that returns early
    // because the lock is busy leaves the old pixels standing. In return, the paint paths have to
    // fill their region themselves.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DataDisplayGraphWidget::~DataDisplayGraphWidget() = default;

StandardDataDisplayGraphValueProcessor* DataDisplayGraphWidget::valueProcessor() const
{
    return m_pPaintProcessor->valueProcessor();
}

void DataDisplayGraphWidget::setupChannels(int channels, int blockRows, const QVector<DataDisplayColorAdvice>& colours,
                                           quint32 maxRecordingSize)
{
    // The growth step is 4096 values per channel, so 3 channels give 12288. A negative count is
    // taken as 0 here, as it would wrap to a huge unsigned number.
    setupChannels(channels, blockRows, colours, maxRecordingSize, 4096u * quint32(qMax(channels, 0)));
}

void DataDisplayGraphWidget::setupChannels(int blockRows, const DataDisplayColorAdvice& colour,
                                           quint32 maxRecordingSize)
{
    setupChannels(1, blockRows, QVector<DataDisplayColorAdvice>{colour}, maxRecordingSize, 4096u);
}

// Puts the settings back to their defaults first, then fits the sample buffer to the new shape. A
// channel or row count of zero or less leaves the graph without a sample buffer, limits or channel
// flags, and startRecording() then refuses the blocks.
void DataDisplayGraphWidget::setupChannels(int channels, int blockRows, const QVector<DataDisplayColorAdvice>& colours,
                                           quint32 maxRecordingSize, quint32 growthStep)
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    // Stays at the largest value unless the set-up runs to its end, so a graph without channels
    // carries no recording limit from an earlier set-up.
    m_maxRecordingSize = 0xFFFFFFFFu;
    m_looping = false;
    if (m_pTimeTipPainter)
        m_pTimeTipPainter->setLoopMarker(false);
    m_pPaintProcessor->setPaintStyle(0);
    values->setBlockSize(1);
    values->resetStartPosition();

    clearLimits(m_singleLimits, false);
    clearLimits(m_crashLimits, false);

    SampleBuffer* buffer = values->sampleBuffer();
    // A buffer of the same shape is emptied and used again. The growth step passed in has no
    // effect on it, but startRecording() sets a new one in either case.
    const bool keep = buffer && channels > 0 && blockRows > 0 && buffer->columnCount() == quint32(channels)
                      && buffer->blockRows() == quint32(blockRows);
    if (keep) {
        buffer->clear();
    } else if (buffer) {
        // Detached before it is deleted, so that the value processor does not keep a pointer to a
        // freed buffer.
        values->setSampleBuffer(nullptr);
        delete buffer;
        buffer = nullptr;
    }

    m_pPaintProcessor->colours() = colours;
    if (channels <= 0 || blockRows <= 0) {
        m_singleLimits.clear();
        m_crashLimits.clear();
        m_pPaintProcessor->channelShown().clear();
        return;
    }
    if (colours.isEmpty())
        QUORVEL_WARN_FAILED_CHECK();

    // clearLimits() above emptied the hashes but kept their number. There has to be one per
    // channel, because outside STAND_BY setLimit() refuses a channel beyond the end.
    m_singleLimits.resize(channels);
    m_crashLimits.resize(channels);
    if (!buffer) {
        buffer = new Fixed2DTypeBlockBuffer<short, -32768>(quint32(channels), growthStep);
        buffer->setBlockRows(quint32(blockRows));
        values->setSampleBuffer(buffer);
    }
    m_pPaintProcessor->channelShown().fill(true, channels);
    values->setBlockSize(quint32(blockRows));
    m_maxRecordingSize = maxRecordingSize;
}

void DataDisplayGraphWidget::resetRecording()
{
    {
        PaintLock lock(m_pPaintProcessor);
        dropRecording();
    }
    // Sent after the lock is released, so that directly connected slots do not run inside it.
    emit recordingSizeChanged();
}

// The caller holds the lock, as resetRecording() and shutDown() do. Samples, times and both rings
// go together, so nothing drawn later can pair rows of two recordings. With m_started false the
// next block goes through startRecording() again and takes its time as the new origin.
void DataDisplayGraphWidget::dropRecording()
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    m_started = false;
    if (SampleBuffer* buffer = values->sampleBuffer())
        buffer->release();
    values->timeBuffer().release();
    m_pPaintProcessor->valueRing().setCapacity(0, false);
    m_pPaintProcessor->gapRing().setCapacity(0, false);
    m_pPaintProcessor->resetScroll();
    values->setFirstBlock(0);
    m_pPaintProcessor->setFullRepaint(true);
    m_timeOrigin = 0;
    values->resetStartPosition();
}

bool DataDisplayGraphWidget::hasTimeRange()
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    const quint32 rows = values->timeBuffer().rowCount();
    // The sign is tested before the cast, since a negative first block would become a huge
    // unsigned number. With 5 rows, a first block of 4 gives a range and one of 5 does not.
    return rows >= 1 && values->firstBlock() >= 0 && quint32(values->firstBlock()) < rows;
}

double DataDisplayGraphWidget::leftEdgeTime(int)
{
    return valueProcessor()->alignedStartTime();
}

double DataDisplayGraphWidget::rightEdgeTime(int)
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    const auto& times = values->timeBuffer();
    const double last = times.rowCount() > 0 ? *times.at(times.rowCount() - 1, 0) : 0.0;
    const double newest = std::round(last + double(values->blockSize()));
    // Without a scale the edge is the newest data.
    if (!(values->xScale() > 0.0))
        return newest;
    // The scale is in pixels per second, hence the factor 1000 to milliseconds. A plot width of
    // 999, a scale of 100 and a start at 2000 put the edge at 12000. If the last row is at 15000,
    // that edge is the result; if the data ends earlier, its end is.
    return qMin(newest, (m_plotWidth + 1.0) / values->xScale() * 1000.0 + values->alignedStartTime());
}

bool DataDisplayGraphWidget::showQuickInfo(const QPoint&)
{
    // False goes back through event() to Qt, which then takes the tool tip event as not handled.
    return false;
}

void DataDisplayGraphWidget::setGridPainter(DataDisplayGraphAbstractGridPainter* painter)
{
    replacePainter(m_pGridPainter, painter);
}

void DataDisplayGraphWidget::setScaleInXPainter(DataDisplayGraphAbstractScalePainter* painter)
{
    replacePainter(m_pScaleInXPainter, painter);
}

void DataDisplayGraphWidget::setTimeTipPainter(DataDisplayGraphAbstractTimeTipPainter* painter)
{
    replacePainter(m_pTimeTipPainter, painter);
    // Another painter may reach further below the scale, and having none needs no room there at
    // all, so the margin follows at once.
    fitBottomMargin();
}

void DataDisplayGraphWidget::fitBottomMargin()
{
    // Tips drawn over the scale or the lowest values would hide them: the value range moves up.
    const int below = m_pTimeTipPainter ? std::max(0, m_pTimeTipPainter->heightBelowScale()) : 0;
    // A scale margin of 20 and tips reaching 12 pixels below the scale give 32; a negative height
    // counts as 0. An unchanged sum ends the method, so a font change that leaves the tips' height
    // alone causes no repaint and no signal.
    const int margin = scaleMargin() + below;
    if (margin == m_bottomMargin)
        return;
    m_bottomMargin = margin;
    update();
    refreshPaintDelegates(false);
    emit bottomMarginChanged();
}

void DataDisplayGraphWidget::setSingleLimitsPainter(DataDisplayGraphAbstractLimitsPainter* painter)
{
    replacePainter(m_pSingleLimitsPainter, painter);
}

void DataDisplayGraphWidget::setCrashLimitsPainter(DataDisplayGraphAbstractLimitsPainter* painter)
{
    replacePainter(m_pCrashLimitsPainter, painter);
}

void DataDisplayGraphWidget::setGraphCursor(const QCursor& cursor)
{
    m_graphCursor = cursor;
    // State 1 means the graph cursor is showing. Otherwise the new cursor is only stored, and
    // setCursorState() applies it at the next change.
    if (m_cursorState == 1)
        setCursor(m_graphCursor);
}

void DataDisplayGraphWidget::setBackgroundPainter(DataDisplayGraphAbstractBackgroundPainter* painter)
{
    m_pPaintProcessor->setBackgroundPainter(painter);
}

void DataDisplayGraphWidget::preparePainting(bool withLock)
{
    m_pPaintProcessor->prepare(withLock);
}

// Takes no lock itself, although receiveDataBlock() reads m_looping under it in the collector's
// thread, so the caller has to hold it. Once set, maxRecordingSizeReached() is not sent any more;
// setupChannels() ends the looping.
void DataDisplayGraphWidget::startLooping()
{
    m_looping = true;
    if (m_pTimeTipPainter)
        m_pTimeTipPainter->setLoopMarker(true);
}

void DataDisplayGraphWidget::shutDown()
{
    bool dropped = false;
    {
        PaintLock lock(m_pPaintProcessor);
        // Set under the lock, so a block being appended is finished first and a later one meets
        // the flag in the second test of receiveDataBlock(). From then on paintEvent() and
        // updateLiveFrame() return at once.
        m_shutDown = true;
        const RecordingMode mode = m_recordingMode;
        // A graph in STAND_BY has no recording to drop and only needs a full repaint. RECORDING
        // and STOPPED lose theirs, and the signal for that waits until the lock is released.
        if (mode == STAND_BY) {
            m_pPaintProcessor->setFullRepaint(true);
        } else if (mode != INACTIVE) {
            dropRecording();
            dropped = true;
        }
        m_recordingMode = INACTIVE;
    }
    if (dropped)
        emit recordingSizeChanged();
    setCursorState(false);
    setMouseTracking(false);
    emit recordingModeChanged();
}

// Both places are repainted, because a box that moves has to vanish from the old one. An invalid
// rectangle just wipes the old box.
void DataDisplayGraphWidget::setQuickInfoRect(const QRect& rect)
{
    const QRect old = m_quickInfoRect;
    m_quickInfoRect = rect;
    m_quickInfoTimer.start();
    if (old.isValid())
        update(old);
    if (rect.isValid())
        update(rect);
}

// Splits the template into lines, each with its own value slot, and measures the box once. The
// width sample fills the placeholder for measuring only, so the box keeps its size whatever the
// values are later. Empty text leaves the rectangle invalid, and updateServiceOut() then does
// nothing.
void DataDisplayGraphWidget::setServiceOutTemplate(const QString& text, const QString& widthSample)
{
    m_serviceOutFormat.clear();
    m_serviceOutValues.clear();
    m_serviceOutContentSize = QRect();
    m_serviceOutRect = QRect();
    if (text.isEmpty())
        return;

    const QFontMetrics metrics(font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    int height = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The blank belongs to the format and is measured with it, so it widens the box. The two
        // lines "U %1" and "I %1" become "U %1 " and "I %1 ", with two empty values.
        const QString line = lines.at(i) + QLatin1Char(' ');
        m_serviceOutFormat += line;
        if (i + 1 < lines.size())
            m_serviceOutFormat += QLatin1Char('\n');
        m_serviceOutValues.append(QString());
        const QSize size = metrics.size(Qt::TextSingleLine, measuredLine(line, widthSample));
        widest = qMax(widest, size.width());
        height += size.height();
    }
    m_serviceOutContentSize = QRect(0, 0, widest, height);
    placeServiceOutRect();
}

QString DataDisplayGraphWidget::measuredLine(const QString& line, const QString& widthSample)
{
    // QString::arg warns about a line without a placeholder; such a line is measured as it is.
    return line.contains(QLatin1Char('%')) ? line.arg(widthSample) : line;
}

void DataDisplayGraphWidget::placeServiceOutRect()
{
    // A null size means that no template is set; resizeEvent() calls this whether there is one or
    // not.
    if (m_serviceOutContentSize.isNull())
        return;
    const int width = m_serviceOutContentSize.width();
    const int height = m_serviceOutContentSize.height();
    // Centres the text with one pixel of border on either side. Text 100 wide in a plot of 400
    // gives left 149 and a width of 102.
    const int left = int((m_plotWidth - width) / 2.0 - 1.0);
    const int top = int((m_plotHeight - height) / 2.0 - 1.0);
    m_serviceOutRect = QRect(left, top, width + 2, height + 2);
}

double DataDisplayGraphWidget::zoomInX(bool* isOneToOne) const
{
    if (isOneToOne)
        *isOneToOne = fuzzyEqual(m_zoomInX, 1.0);
    return m_zoomInX;
}

// Stores the zoom and tells whether it changed. The scale stays as it was until updateScale()
// runs, so a caller that gets true has to see to that.
bool DataDisplayGraphWidget::storeZoomInX(double zoom)
{
    if (fuzzyEqual(zoom, m_zoomInX))
        return false;
    m_zoomInX = zoom;
    return true;
}

bool DataDisplayGraphWidget::storeViewTimeSpan(double seconds)
{
    if (fuzzyEqual(seconds, m_viewTimeSpan))
        return false;
    // A first block reserves the recording for the span, in the collector's thread.
    PaintLock lock(m_pPaintProcessor);
    // As with the zoom, the scale takes the new span only in updateScale(). A recording already
    // started keeps the capacity reserved for the old span.
    m_viewTimeSpan = seconds;
    return true;
}

int DataDisplayGraphWidget::singleLimitCount() const
{
    int count = 0;
    for (const auto& channel : m_singleLimits)
        count += channel.size();
    return count;
}

int DataDisplayGraphWidget::crashLimitCount() const
{
    int count = 0;
    for (const auto& channel : m_crashLimits)
        count += channel.size();
    return count;
}

void DataDisplayGraphWidget::refreshPaintDelegates(bool immediately)
{
    // The first block may arrive in the collector's thread; the rulers are painted in ours.
    if (QThread::currentThread() != thread()) {
        // The graph is the context object of the queued call, so Qt drops the call if the graph is
        // destroyed before it is delivered.
        QMetaObject::invokeMethod(
            this, [this, immediately] { refreshPaintDelegates(immediately); }, Qt::QueuedConnection);
        return;
    }
    for (controls::WidgetPaintDelegate* delegate : findChildren<controls::WidgetPaintDelegate*>())
        delegate->refresh(immediately);
}

void DataDisplayGraphWidget::updateScale()
{
    // A first block sizes the rings from the scale in the collector's thread: the scale changes
    // under the lock, so that a recording started before it is seen as started afterwards, and one
    // started after it sees the new scale.
    PaintLock lock(m_pPaintProcessor);
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    const double visible = std::ceil(m_viewTimeSpan * 1000.0 / m_zoomInX);
    // At least 1, as the point count below is divided by it.
    const quint32 samplesPerPoint = qMax(values->samplesPerPoint(), 1u);
    // A zoom of zero makes the span infinite or not a number, and a very long span exceeds an int.
    // Neither may reach the cast below, so the count becomes 0 and the scale is switched off.
    const bool countable = std::isfinite(visible) && visible > 0.0 && visible < 2147483647.0;
    m_pPaintProcessor->setVisiblePointCount(countable ? int(visible / samplesPerPoint) : 0);
    // A graph without width (before its first resize) has no scale; the processors draw nothing
    // until it gets one.
    if (!countable || !(m_plotWidth > 0.0)) {
        values->setXScale(0.0);
        return;
    }
    // A span of 10 seconds at zoom 2 shows 5000 ms. On a plot 1000 pixels wide that is 0.2 pixels
    // per ms: the scale becomes 200 pixels per second and the alignment period 5 ms, the time one
    // pixel covers.
    const double pixelsPerMillisecond = m_plotWidth / visible;
    values->setXScale(1000.0 * pixelsPerMillisecond);
    values->setAlignmentPeriod(1.0 / pixelsPerMillisecond);
}

// Gives the subscript digits for 0 to 9, then a diamond and the pointers to the left and right.
// Any other index gives the null character, which a caller can test with isNull().
QChar DataDisplayGraphWidget::graphSymbol(int index)
{
    if (index >= 0 && index <= 9)
        return QChar(0x2080 + index);
    switch (index) {
    case 10:
        return QChar(0x2666);
    case 11:
        return QChar(0x25C4);
    case 12:
        return QChar(0x25BA);
    default:
        return QChar(0);
    }
}

void DataDisplayGraphWidget::setLeftTimeOutput(bool output)
{
    // The graph keeps no copy of this setting, so a call without a tip painter is lost and the
    // painter has to be set first.
    if (!m_pTimeTipPainter || m_pTimeTipPainter->leftTimeOutput() == output)
        return;
    m_pTimeTipPainter->setLeftTimeOutput(output);
    if (m_started)
        update();
}

void DataDisplayGraphWidget::setRightTimeOutput(bool output)
{
    if (!m_pTimeTipPainter || m_pTimeTipPainter->rightTimeOutput() == output)
        return;
    m_pTimeTipPainter->setRightTimeOutput(output);
    if (m_started)
        update();
}

void DataDisplayGraphWidget::setValueDisplay(DataDisplayGraphProcessor::ValueDisplay display)
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    if (values->valueDisplay() == display)
        return;
    {
        // A first block sizes the rings for it in the collector's thread.
        PaintLock lock(m_pPaintProcessor);
        values->setValueDisplay(display);
    }
    if (m_started) {
        // Comes after the locked scope has ended, since prepare(true) asks for the lock itself.
        // startRecording() passes false because it already runs under it.
        m_pPaintProcessor->prepare(true);
        update();
    }
}

void DataDisplayGraphWidget::setShowChannel(int channel, bool show)
{
    QVector<bool>& shown = m_pPaintProcessor->channelShown();
    if (channel < 0 || channel >= shown.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (shown.at(channel) == show)
        return;
    shown[channel] = show;
    // Only a stopped picture needs a repaint asked for here; during a recording the frames come
    // through updateLiveFrame().
    if (m_started && m_recordingMode == STOPPED)
        update();
}

void DataDisplayGraphWidget::setDrawGrid(bool draw, bool doUpdate)
{
    if (!m_pGridPainter || m_pGridPainter->isDrawEnabled() == draw)
        return;
    m_pGridPainter->setDrawEnabled(draw);
    if (doUpdate)
        update();
}

void DataDisplayGraphWidget::setDrawGrid(bool draw)
{
    setDrawGrid(draw, true);
}

void DataDisplayGraphWidget::setDrawScaleInX(bool draw)
{
    if (!m_pScaleInXPainter || m_pScaleInXPainter->isDrawEnabled() == draw)
        return;
    m_pScaleInXPainter->setDrawEnabled(draw);
    if (m_started)
        update();
}

void DataDisplayGraphWidget::setPaintMode(PaintMode mode)
{
    // The mode picks the step handed to the live frames: m_progressiveStep for PROGRESSIVE and 1
    // otherwise.
    m_paintMode = mode;
    {
        // A first block sets the flag too, in the collector's thread.
        PaintLock lock(m_pPaintProcessor);
        m_pPaintProcessor->setFullRepaint(true);
    }
    if (m_started && m_recordingMode == STOPPED)
        update();
}

// Going from RECORDING to STOPPED is the one change that keeps recorded rows, so that they can be
// looked at. Other ways out of these two modes reset the recording, while INACTIVE and STAND_BY
// have none and just ask for a full repaint. Entering RECORDING does not set m_started; the first
// block does that.
void DataDisplayGraphWidget::setRecordingMode(RecordingMode mode)
{
    const RecordingMode from = m_recordingMode;
    if (mode == from)
        return;
    const bool known = mode >= INACTIVE && mode <= STOPPED;
    // An unknown mode is refused from the three modes that keep or build a recording; the stopped
    // recording is dropped whatever comes next.
    if (from == INACTIVE || from == STAND_BY) {
        if (known) {
            m_pPaintProcessor->setFullRepaint(true);
            m_recordingMode = mode;
            setCursorState(mode == STOPPED);
        }
    } else if (from == RECORDING) {
        if (mode == STOPPED) {
            m_pPaintProcessor->setFullRepaint(true);
            m_recordingMode = STOPPED;
            setCursorState(true);
            emit recordingSizeChanged();
        } else if (known) {
            resetRecording();
            m_recordingMode = mode;
            setCursorState(false);
        }
    } else {
        resetRecording();
        m_recordingMode = mode;
        setCursorState(false);
    }
    // Without tracking Qt reports moves only while a button is pressed. The stopped graph needs
    // them all, as mouseMoveEvent() changes the cursor by the value under it.
    setMouseTracking(m_recordingMode == STOPPED);
    emit recordingModeChanged();
}

void DataDisplayGraphWidget::setMaxYValue(qint32 value)
{
    if (value == m_maxYValue)
        return;
    m_maxYValue = value;
    emit maxValueInYChanged();
}

void DataDisplayGraphWidget::setZoomInY(qreal value)
{
    // The scale is value units per pixel and gets divided by, so zero and anything within 1e-12 of
    // it is refused. The negated comparison also refuses a value that is not a number. Negative
    // scales pass.
    if (fuzzyEqual(value, m_yScale) || !(std::abs(value) > 1e-12))
        return;
    m_yScale = value;
    if (m_started)
        update();
    refreshPaintDelegates(false);
}

void DataDisplayGraphWidget::setSingleLimit(qint32 channel, qint32 number, double value)
{
    setLimit(m_singleLimits, channel, number, value);
}

void DataDisplayGraphWidget::clearSingleLimits()
{
    clearLimits(m_singleLimits, true);
}

void DataDisplayGraphWidget::setCrashLimit(qint32 channel, qint32 number, double value)
{
    setLimit(m_crashLimits, channel, number, value);
}

void DataDisplayGraphWidget::clearCrashLimits()
{
    clearLimits(m_crashLimits, true);
}

void DataDisplayGraphWidget::setLimit(QVector<QHash<int, double>>& limits, qint32 channel, qint32 number,
                                      double value)
{
    if (channel < 0) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // In STAND_BY limits may come for channels not set up yet, so the list and the shown flags
    // grow to reach them: a limit for channel 3 with one channel present gives four entries. In
    // the other modes the channel has to exist.
    if (m_recordingMode == STAND_BY) {
        QVector<bool>& shown = m_pPaintProcessor->channelShown();
        if (limits.size() <= channel)
            limits.resize(channel + 1);
        while (shown.size() <= channel)
            shown.append(true);
    } else if (channel >= limits.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const auto found = limits.at(channel).constFind(number);
    // The same limit set again costs neither the lock nor a repaint.
    if (found != limits.at(channel).constEnd() && fuzzyEqual(*found, value))
        return;
    {
        PaintLock lock(m_pPaintProcessor);
        limits[channel].insert(number, value);
    }
    // In these two modes no live frame follows that would bring the new limit to the screen. An
    // inactive graph shows only its fill colour, so it needs no repaint.
    if (m_recordingMode == STAND_BY || m_recordingMode == STOPPED)
        update();
}

// Empties each channel's hash but keeps the hashes themselves, so that limits can be set again for
// the same channels. setupChannels() uses the variant without lock and update.
void DataDisplayGraphWidget::clearLimits(QVector<QHash<int, double>>& limits, bool withLockAndUpdate)
{
    if (!withLockAndUpdate) {
        for (auto& channel : limits)
            channel.clear();
        return;
    }
    {
        PaintLock lock(m_pPaintProcessor);
        for (auto& channel : limits)
            channel.clear();
    }
    if (m_started && m_recordingMode == STOPPED)
        update();
}

void DataDisplayGraphWidget::setQuickInfoOutput(bool output)
{
    if (output == m_quickInfoOutput)
        return;
    m_quickInfoOutput = output;
    if (m_started && m_recordingMode == STOPPED)
        update();
}

void DataDisplayGraphWidget::setShowServiceOut(bool set)
{
    m_serviceOutShown = set;
    if (isVisible() && m_serviceOutRect.isValid())
        update(m_serviceOutRect);
}

void DataDisplayGraphWidget::updateServiceOut()
{
    if (m_serviceOutRect.isValid())
        update(m_serviceOutRect);
}

void DataDisplayGraphWidget::goInactive()
{
    if (m_recordingMode == INACTIVE)
        return;
    leaveForIdle(INACTIVE);
}

void DataDisplayGraphWidget::goStandBy()
{
    if (m_recordingMode == STAND_BY)
        return;
    m_pPaintProcessor->setPaintStyle(0);
    leaveForIdle(STAND_BY);
}

// The order matters: repaint() paints at once, so the mode and m_started have to be set before it
// for paintEvent() to draw the idle picture. The delegates are refreshed after that, when the
// graph is already idle.
void DataDisplayGraphWidget::leaveForIdle(RecordingMode target)
{
    if (m_recordingMode == INACTIVE || m_recordingMode == STAND_BY)
        m_pPaintProcessor->setFullRepaint(true);
    else
        resetRecording();
    m_recordingMode = target;
    setCursorState(false);
    setMouseTracking(false);
    emit recordingModeChanged();
    m_started = false;
    repaint();
    refreshPaintDelegates(true);
    emit recordingSizeChanged();
}

void DataDisplayGraphWidget::receiveDataBlock(const Fixed2DConstantShortColumnsPointer& dataBlock, quint64 dataTime)
{
    // Spares the lock while nothing is recorded. The answer may be out of date a moment later, so
    // it does not replace the test below.
    if (m_recordingMode != RECORDING || m_shutDown)
        return;
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    double lastTime = 0.0;
    bool looping = false;
    {
        PaintLock lock(m_pPaintProcessor);
        // Checked again under the lock: the GUI thread may have stopped or shut down meanwhile.
        if (m_recordingMode != RECORDING || m_shutDown)
            return;
        if (!m_started) {
            if (!startRecording(dataBlock, dataTime))
                return;
        } else {
            // Samples and their time are appended under one lock, so a painter holding it finds a
            // time for each block.
            values->sampleBuffer()->appendBlock(&dataBlock);
            // Times count from the first block, which has 0 itself: an origin of 1000 and a block
            // at 1250 give 250. The cast keeps the lower 32 bits of the difference.
            const double time = double(quint32(dataTime - m_timeOrigin));
            const Fixed2DConstantColumnsPointer<double> timeBlock{&time};
            values->timeBuffer().appendBlock(&timeBlock);
        }
        lastTime = values->lastTime();
        // The GUI thread starts the looping under the lock.
        looping = m_looping;
    }
    emit recordingSizeChanged();
    // With a limit of 60000, a last time of 60000 already sends the signal. It is repeated with
    // each further block until looping starts or the recording ends.
    if (!looping && double(m_maxRecordingSize) <= lastTime)
        emit maxRecordingSizeReached();
}

// Runs under the lock taken by receiveDataBlock(). On false m_started stays unset and nothing is
// stored, so the next block tries to start the recording again.
bool DataDisplayGraphWidget::startRecording(const Fixed2DConstantShortColumnsPointer& dataBlock, quint64 dataTime)
{
    StandardDataDisplayGraphValueProcessor* values = valueProcessor();
    SampleBuffer* buffer = values->sampleBuffer();
    if (!buffer || buffer->columnCount() == 0) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    const double rows = m_viewTimeSpan * 1000.0;
    // A span that gives no usable row count reserves one growth step.
    const quint32 span = (std::isfinite(rows) && rows >= 1.0 && rows < 1.0e9) ? quint32(rows) : 1u;
    // Rounded up to a multiple of 4096: a span of 10 seconds asks for 10000 rows and reserves
    // 12288, and the fallback of 1 gives 4096. Both buffers get the same capacity, which is also
    // the step they grow by later.
    const quint32 capacity = (span + 4095u) / 4096u * 4096u;
    auto& times = values->timeBuffer();
    buffer->resize(0);
    buffer->setGrowthStep(capacity);
    buffer->reserve(capacity);
    times.resize(0);
    times.setGrowthStep(capacity);
    times.reserve(capacity);

    m_timeOrigin = dataTime;
    buffer->appendBlock(&dataBlock);
    const double zero = 0.0;
    const Fixed2DConstantColumnsPointer<double> timeBlock{&zero};
    times.appendBlock(&timeBlock);

    m_pPaintProcessor->prepare(false);
    // Set after the first rows are stored and prepared, because from here on paintEvent() takes
    // the path that draws the recording.
    m_started = true;
    emit recordingSizeChanged();
    refreshPaintDelegates(true);
    return true;
}

void DataDisplayGraphWidget::clearQuickInfo()
{
    m_quickInfoText.clear();
    const QRect old = m_quickInfoRect;
    // Cleared before the update, which still needs the old place to wipe the box there.
    m_quickInfoRect = QRect();
    if (old.isValid())
        update(old);
}

bool DataDisplayGraphWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        m_quickInfoTimer.stop();
        clearQuickInfo();
        QToolTip::hideText();
        event->ignore();
        if (m_quickInfoOutput && m_recordingMode == STOPPED)
            return showQuickInfo(static_cast<QHelpEvent*>(event)->pos());
        // True ends the handling here, so QWidget does not show a tool tip of its own over the
        // graph.
        return true;
    }
    case QEvent::FontChange:
        // The tips are drawn in the graph's font.
        fitBottomMargin();
        return QWidget::event(event);
    // Leaving the graph or pressing a button takes the box away without waiting for the timer. The
    // event then goes on to QWidget, so the usual mouse handlers still run.
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_quickInfoTimer.stop();
        clearQuickInfo();
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

void DataDisplayGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (m_recordingMode != STOPPED)
        return;
    // Turns the mouse row back into a value: with a height of 301, a margin of 20 and a scale of
    // 2, row 180 gives (300 - 20 - 180) * 2 = 200. Truncating makes values between -1 and 0 count
    // as 0, so the cursor does not change just below the zero line.
    const double value = std::trunc((height() - 1 - m_bottomMargin - event->pos().y()) * m_yScale);
    setCursorState(value >= 0.0 && value <= double(m_maxYValue));
}

void DataDisplayGraphWidget::hideEvent(QHideEvent* event)
{
    setCursorState(false);
    QWidget::hideEvent(event);
}

void DataDisplayGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_quickInfoRect = QRect();
    // The plot size comes first, since the service box and the scale are computed from it, and
    // prepare() then works with the new scale.
    m_plotWidth = width();
    m_plotHeight = height();
    placeServiceOutRect();
    updateScale();
    if (m_started) {
        m_pPaintProcessor->prepare(true);
        update();
    }
    emit recordingSizeChanged();
}

// State 1 is the graph cursor and -1 the arrow. Remembering it keeps setCursor() from being called
// for each mouse move that changes nothing.
void DataDisplayGraphWidget::setCursorState(bool graphCursor)
{
    if (graphCursor && m_cursorState != 1) {
        setCursor(m_graphCursor);
        m_cursorState = 1;
    } else if (!graphCursor && m_cursorState != -1) {
        setCursor(m_arrowCursor);
        m_cursorState = -1;
    }
}

void DataDisplayGraphWidget::paintEvent(QPaintEvent* event)
{
    if (!event || m_shutDown)
        return;
    if (!m_started) {
        m_liveOverlays.forgetShownLayer();
        QPainter painter(this);
        if (m_recordingMode == INACTIVE) {
            // An inactive graph shows this fill alone; the background painter and the overlays
            // come in only from STAND_BY on.
            painter.fillRect(event->rect(), DataDisplayGraphPaintResources::inactiveBrush());
            return;
        }
        m_pPaintProcessor->backgroundPainter()->fillBackground(&painter, event->rect());
        m_liveOverlays.paint(painter, false, event->region());
        return;
    }
    if (m_recordingMode == STOPPED) {
        m_liveOverlays.forgetShownLayer();
        m_pPaintProcessor->paintStill(event);
        QPainter painter(this);
        painter.setBrush(DataDisplayGraphPaintResources::transparentBrush());
        m_liveOverlays.paint(painter, true, event->region());
        return;
    }
    // Painting never waits for the writer: a busy frame keeps the last picture.
    if (!m_pPaintProcessor->tryLock())
        return;
    // A frame built ahead is only copied, and so is the picture the screen shows for a part of it
    // (a label, a box): building a frame there would move the picture away from the screen's.
    const bool part = !(QRegion(rect()) - event->region()).isEmpty();
    // A label of 50 by 20 in a larger graph makes this a partial paint, which copies the existing
    // picture. Only a paint of the whole widget without a frame built ahead moves the picture on.
    if (m_liveFrameBuilt || (part && m_pPaintProcessor->hasLivePicture()))
        m_pPaintProcessor->paintLiveFrame(event);
    else
        m_pPaintProcessor->paintScrolling(event, m_paintMode == PROGRESSIVE ? m_progressiveStep : 1);
    // The frame built ahead is used up by one paint, so the next whole paint builds its own unless
    // updateLiveFrame() has run again.
    m_liveFrameBuilt = false;
    {
        // The inner scope ends the painter while the lock is still held, so the overlays are
        // finished before the writer can go on.
        QPainter painter(this);
        painter.setBrush(DataDisplayGraphPaintResources::transparentBrush());
        m_liveOverlays.paint(painter, true, event->region());
    }
    m_liveOverlays.notePaintedFrame(event->region());
    m_pPaintProcessor->unlock();
}

// Builds the next live frame ahead of the paint event and asks for a repaint of just the region it
// changes. Where that is not possible, because nothing is being recorded, the lock is busy or no
// frame could be built, the whole widget is updated and paintEvent() does the work.
void DataDisplayGraphWidget::updateLiveFrame()
{
    if (m_shutDown || !isVisible())
        return;
    if (!m_started || m_recordingMode != RECORDING || !m_pPaintProcessor->tryLock()) {
        update();
        return;
    }
    if (!m_pPaintProcessor->buildLiveFrame(m_paintMode == PROGRESSIVE ? m_progressiveStep : 1)) {
        m_pPaintProcessor->unlock();
        update();
        return;
    }
    const int shift = m_pPaintProcessor->liveShift();
    const DataDisplayGraphLiveOverlays::Parts parts = m_liveOverlays.liveParts();
    // Tells paintEvent() to copy this frame. Without it a whole paint would scroll the picture a
    // second time.
    m_liveFrameBuilt = true;
    m_pPaintProcessor->unlock();
    update(m_liveOverlays.frameUpdate(shift, m_pPaintProcessor->redrawnColumns(), parts));
}

} // namespace tovren::Quorvel::data
