#pragma once

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"
#include "gui/ui/src/Middleware/data/DataDisplayColorAdvice.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphLiveOverlays.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"

#include <QCursor>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <atomic>

class QPainter;

namespace tovren::Quorvel::data {

class DataDisplayGraphAbstractBackgroundPainter;
class DataDisplayGraphAbstractGridPainter;
class DataDisplayGraphAbstractLimitsPainter;
class DataDisplayGraphAbstractScalePainter;
class DataDisplayGraphAbstractTimeTipPainter;
class StandardDataDisplayGraphPaintProcessor;
class StandardDataDisplayGraphValueProcessor;

// The scrolling real-time graph: stores blocks of 16-bit channel samples with their times and paints
// them as curves over a background, with grid, scale, limits, time tips and a service-output box.
class DataDisplayGraphWidget : public QWidget
{
    Q_OBJECT

public:
    enum PaintMode { PROGRESSIVE = 0, REGRESSIVE = 1 };
    Q_ENUM(PaintMode)

    enum RecordingMode { INACTIVE = 0, STAND_BY = 1, RECORDING = 2, STOPPED = 3 };

    DataDisplayGraphWidget(QWidget* parent, DataDisplayGraphProcessor::ValueInput valueInput);
    ~DataDisplayGraphWidget() override;

    virtual void setupChannels(int channels, int blockRows, const QVector<DataDisplayColorAdvice>& colours,
                               quint32 maxRecordingSize);
    virtual void setupChannels(int blockRows, const DataDisplayColorAdvice& colour, quint32 maxRecordingSize);
    virtual void resetRecording();
    virtual bool hasTimeRange();
    virtual double leftEdgeTime(int unused);
    virtual double rightEdgeTime(int unused);
    virtual bool showQuickInfo(const QPoint& position);

    void setGridPainter(DataDisplayGraphAbstractGridPainter* painter);
    void setScaleInXPainter(DataDisplayGraphAbstractScalePainter* painter);
    void setTimeTipPainter(DataDisplayGraphAbstractTimeTipPainter* painter);
    void setSingleLimitsPainter(DataDisplayGraphAbstractLimitsPainter* painter);
    void setCrashLimitsPainter(DataDisplayGraphAbstractLimitsPainter* painter);
    void setGraphCursor(const QCursor& cursor);
    void setBackgroundPainter(DataDisplayGraphAbstractBackgroundPainter* painter);
    void preparePainting(bool withLock);
    void startLooping();
    void shutDown();
    void setQuickInfoRect(const QRect& rect);
    void setServiceOutTemplate(const QString& text, const QString& widthSample);
    double zoomInX(bool* isOneToOne) const;
    bool storeZoomInX(double zoom);
    bool storeViewTimeSpan(double seconds);
    int singleLimitCount() const;
    int crashLimitCount() const;
    void refreshPaintDelegates(bool immediately);
    void updateScale();
    // False draws the fixed overlays of every live frame directly: the drawing the layer is held to.
    void setLayeringOverlays(bool layer) { m_layerOverlays = layer; }
    bool isLayeringOverlays() const { return m_layerOverlays; }

    // Geometry and state the processors and painters read while they paint.
    bool isShutDown() const { return m_shutDown; }
    bool isStarted() const { return m_started; }
    RecordingMode recordingMode() const { return m_recordingMode; }
    double plotWidth() const { return m_plotWidth; }
    double plotHeight() const { return m_plotHeight; }
    PaintMode paintMode() const { return m_paintMode; }
    // Pixels between the widget's bottom edge and the value 0: the X scale's room, and below it the
    // room of time tips that are drawn inside the graph.
    int bottomMargin() const { return m_bottomMargin; }
    // The X scale's room alone; the owners keep as much above the value range.
    static constexpr int scaleMargin() { return 8; }
    int maxYValue() const { return m_maxYValue; }
    // Value units per pixel of the value axis.
    double yScale() const { return m_yScale; }
    double viewTimeSpan() const { return m_viewTimeSpan; }
    quint64 timeOrigin() const { return m_timeOrigin; }
    quint32 maxRecordingSize() const { return m_maxRecordingSize; }
    bool isLooping() const { return m_looping; }
    int progressiveStep() const { return m_progressiveStep; }
    void setProgressiveStep(int step) { m_progressiveStep = step; }
    const QVector<QHash<int, double>>& singleLimits() const { return m_singleLimits; }
    const QVector<QHash<int, double>>& crashLimits() const { return m_crashLimits; }
    bool isQuickInfoOutput() const { return m_quickInfoOutput; }
    QRect quickInfoRect() const { return m_quickInfoRect; }
    QString quickInfoText() const { return m_quickInfoText; }
    void setQuickInfoText(const QString& text) { m_quickInfoText = text; }
    bool isServiceOutShown() const { return m_serviceOutShown; }
    QString serviceOutFormat() const { return m_serviceOutFormat; }
    QStringList& serviceOutValues() { return m_serviceOutValues; }
    QRect serviceOutContentSize() const { return m_serviceOutContentSize; }
    QRect serviceOutRect() const { return m_serviceOutRect; }
    StandardDataDisplayGraphPaintProcessor* paintProcessor() const { return m_pPaintProcessor; }
    DataDisplayGraphAbstractGridPainter* gridPainter() const { return m_pGridPainter; }
    DataDisplayGraphAbstractScalePainter* scaleInXPainter() const { return m_pScaleInXPainter; }
    DataDisplayGraphAbstractTimeTipPainter* timeTipPainter() const { return m_pTimeTipPainter; }
    DataDisplayGraphAbstractLimitsPainter* singleLimitsPainter() const { return m_pSingleLimitsPainter; }
    DataDisplayGraphAbstractLimitsPainter* crashLimitsPainter() const { return m_pCrashLimitsPainter; }
    QTimer* quickInfoTimer() { return &m_quickInfoTimer; }

    // A one-character symbol of the limit labels and time tips; QChar 0 for an unknown index.
    static QChar graphSymbol(int index);

signals:
    void maxRecordingSizeReached();
    void maxValueInYChanged();
    void recordingModeChanged();
    void recordingSizeChanged();
    // The value range's room changed with the bottom margin.
    void bottomMarginChanged();

public slots:
    void setLeftTimeOutput(bool output);
    void setRightTimeOutput(bool output);
    void setValueDisplay(tovren::Quorvel::data::DataDisplayGraphProcessor::ValueDisplay display);
    void setShowChannel(int channel, bool show);
    void setDrawGrid(bool draw, bool doUpdate);
    void setDrawGrid(bool draw);
    void setDrawScaleInX(bool draw);
    void setPaintMode(tovren::Quorvel::data::DataDisplayGraphWidget::PaintMode mode);
    void setRecordingMode(tovren::Quorvel::data::DataDisplayGraphWidget::RecordingMode mode);
    void setMaxYValue(qint32 value);
    void setZoomInY(qreal value);
    void setSingleLimit(qint32 channel, qint32 number, double value);
    void clearSingleLimits();
    void setCrashLimit(qint32 channel, qint32 number, double value);
    void clearCrashLimits();
    void setQuickInfoOutput(bool output);
    void setShowServiceOut(bool set);
    void updateServiceOut();
    void goInactive();
    void goStandBy();
    void receiveDataBlock(const Fixed2DConstantShortColumnsPointer& dataBlock,
                          quint64 dataTime);
    // Shows what arrived since the last frame. A recording graph builds its frame here, moves what
    // it already shows and repaints only the columns, labels and tips that changed; in every other
    // state, or when its data are being written, the graph is repainted whole.
    void updateLiveFrame();

private slots:
    void clearQuickInfo();

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    StandardDataDisplayGraphValueProcessor* valueProcessor() const;
    void setupChannels(int channels, int blockRows, const QVector<DataDisplayColorAdvice>& colours,
                       quint32 maxRecordingSize, quint32 growthStep);
    bool startRecording(const Fixed2DConstantShortColumnsPointer& dataBlock, quint64 dataTime);
    // resetRecording's work for callers that hold the paint processor's lock already.
    void dropRecording();
    void setLimit(QVector<QHash<int, double>>& limits, qint32 channel, qint32 number, double value);
    void clearLimits(QVector<QHash<int, double>>& limits, bool withLockAndUpdate);
    // goInactive and goStandBy: the recording goes, the graph is repainted empty at once.
    void leaveForIdle(RecordingMode target);
    void setCursorState(bool graphCursor);
    // The scale's room and the room the time-tip painter asks for below it.
    void fitBottomMargin();
    static QString measuredLine(const QString& line, const QString& widthSample);
    void placeServiceOutRect();

    // Read by the collector's thread before it takes the lock.
    std::atomic<bool> m_shutDown{false};
    std::atomic<bool> m_started{false};
    std::atomic<RecordingMode> m_recordingMode{INACTIVE};
    QCursor m_graphCursor = QCursor(Qt::ArrowCursor);
    QCursor m_arrowCursor = QCursor(Qt::ArrowCursor);
    qint32 m_cursorState = -1;
    double m_plotWidth = 0.0;
    double m_plotHeight = 0.0;
    PaintMode m_paintMode = REGRESSIVE;
    qint32 m_bottomMargin = scaleMargin();
    qint32 m_maxYValue = 6554;
    double m_yScale = 6.54321;
    double m_zoomInX = 1.0;
    double m_viewTimeSpan = 10.0;
    quint64 m_timeOrigin = 0;
    quint32 m_maxRecordingSize = 0xFFFFFFFFu;
    bool m_looping = false;
    qint32 m_progressiveStep = 80;
    QVector<QHash<int, double>> m_singleLimits;
    QVector<QHash<int, double>> m_crashLimits;
    DataDisplayGraphAbstractGridPainter* m_pGridPainter = nullptr;
    DataDisplayGraphAbstractScalePainter* m_pScaleInXPainter = nullptr;
    DataDisplayGraphAbstractTimeTipPainter* m_pTimeTipPainter = nullptr;
    DataDisplayGraphAbstractLimitsPainter* m_pSingleLimitsPainter = nullptr;
    DataDisplayGraphAbstractLimitsPainter* m_pCrashLimitsPainter = nullptr;
    StandardDataDisplayGraphPaintProcessor* m_pPaintProcessor = nullptr;
    bool m_quickInfoOutput = true;
    QRect m_quickInfoRect;
    QString m_quickInfoText;
    QTimer m_quickInfoTimer;
    bool m_serviceOutShown = false;
    QString m_serviceOutFormat;
    QStringList m_serviceOutValues;
    QRect m_serviceOutContentSize;
    QRect m_serviceOutRect;
    // A live frame built ahead of its paint, which then only copies it.
    bool m_liveFrameBuilt = false;
    bool m_layerOverlays = true;
    DataDisplayGraphLiveOverlays m_liveOverlays;
};

} // namespace tovren::Quorvel::data
