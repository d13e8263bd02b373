#pragma once

#include "gui/ui/src/Quorvel/balancing/BalXYBackdrop.h"
#include "gui/ui/src/Quorvel/balancing/BalXYOverlayLayout.h"
#include "gui/ui/src/Quorvel/balancing/BalXYTraceLayer.h"
#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "platform/application/CBalXY.h"
#include "platform/common_messages/balancing/CXYValues.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QPixmap;
class QToolButton;

namespace tovren::Quorvel::balancing {

// The XY diagram: the X and Y components of the unbalance of both planes of a device as two traces
// around the centre of the view, with the latest values in polar form, a scale bar, the zoom level
// and the running time of the automatic balancing. Keeps up to 10000 points per plane.
class BalXYWidget : public BalancingBaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor penColorPlane1 READ getPenColorPlane1 WRITE setPenColorPlane1)
    Q_PROPERTY(QColor penColorPlane2 READ getPenColorPlane2 WRITE setPenColorPlane2)
    Q_PROPERTY(bool tovrenProperty_showFps READ isOptionShowFpsSet WRITE setOptionShowFps)
    Q_PROPERTY(bool tovrenProperty_showBufferInfo READ isOptionShowBufferInfoSet WRITE setOptionShowBufferInfo)
    Q_PROPERTY(bool tovrenProperty_drawPointsInsteadOfLines READ isOptionDrawPointsInsteadOfLinesSet WRITE
                   setOptionDrawPointsInsteadOfLines)
    Q_PROPERTY(bool tovrenProperty_drawValueHistoryWithGradient READ isOptionDrawValueHistoryWithGradientSet WRITE
                   setOptionDrawValueHistoryWithGradient)

public:
    static constexpr int HistoryCapacity = 10000;
    static constexpr int RefreshIntervalMs = 100;
    static constexpr double MaximumZoom = 16.0;
    static constexpr double MinimumZoom = 0.2;

    // Milliseconds on a clock that only moves forward.
    using Clock = std::function<qint64()>;

    BalXYWidget(GuiController* controller, QWidget* parent = nullptr);
    ~BalXYWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;

    QColor getPenColorPlane1() const { return m_penColorPlane1; }
    void setPenColorPlane1(const QColor& colour) { m_penColorPlane1 = colour; }
    QColor getPenColorPlane2() const { return m_penColorPlane2; }
    void setPenColorPlane2(const QColor& colour) { m_penColorPlane2 = colour; }
    bool isOptionShowFpsSet() const { return m_showFps; }
    bool isOptionShowBufferInfoSet() const { return m_showBufferInfo; }
    bool isOptionDrawPointsInsteadOfLinesSet() const { return m_drawPoints; }
    bool isOptionDrawValueHistoryWithGradientSet() const { return m_drawGradient; }

    // What the diagram shows, as its paint reads it.
    double zoom() const { return m_zoom; }
    double rangeFactorPlane1() const { return m_rangeFactorPlane1; }
    double rangeFactorPlane2() const { return m_rangeFactorPlane2; }
    // Zoom over the larger range factor: value units to pixels.
    double scale() const;
    int helpLineSpacing() const;
    QString scaleBarLabel() const;
    QString zoomText() const;
    // "I: 10.0 / 180.0°" of the plane's last point (0 plane I, 1 plane II); empty while it has none.
    QString latestValueText(int plane) const;
    // The running or last automatic balancing's time; empty while none is shown.
    QString automaticBalancingTimeText() const;
    // Points are shown to users without privilege 19 only in manual control.
    bool valuesShown() const;
    const tovren::Application::CBalXY& history(int plane) const { return plane == 0 ? m_history1 : m_history2; }
    QTimer* refreshTimer() { return &m_refreshTimer; }
    QToolButton* optionsButton() const { return m_pOptionsButton; }
    QList<QAction*> optionActions() const { return m_optionActions; }
    // The rendered diagram; null before the first resize.
    const QPixmap* pixmap() const { return m_pPixmap.get(); }

    // The clock of the automatic balancing's running time; the steady clock unless a test sets one.
    void setClock(Clock clock);

signals:
    void optionShowFpsChanged(bool on);
    void optionShowBufferInfoChanged(bool on);
    void optionDrawPointsInsteadOfLinesChanged(bool on);
    void optionDrawLinesWithGradientChanged(bool on);

public slots:
    void setOptionShowFps(bool on);
    void setOptionShowBufferInfo(bool on);
    void setOptionDrawPointsInsteadOfLines(bool on);
    void setOptionDrawValueHistoryWithGradient(bool on);
    void resetXYData();
    void zoomIn();
    void zoomOut();

protected slots:
    void fetchLatestXYValuesAndAddToBuffer();
    void addNewXYValueToBuffer(common_messages::balancing::CXYValues values);
    void triggerUpdate();
    void onAccessLevelChanged() override;

private slots:
    void updatePixmap();
    void updateFps();
    void moduleStateChanged();
    void setChanged();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addPoint(int plane, const tovren::Application::CXY& point);
    // A usable factor replaces the stored one; true when the stored one changed.
    bool takeRangeFactor(double& stored, double factor);
    void repaintIfRendered();
    // The latest values' texts and points over the traces.
    void paintValues(QPainter* painter, const BalXYOverlayLayout& layout);
    void paintAutomaticBalancingTime(QPainter* painter);
    void paintScaleBar(QPainter* painter, const BalXYOverlayLayout& layout) const;
    // Where the latest values and the scale bar go in the painter's font; laid out again only when a
    // text, the font or the size changed.
    const BalXYOverlayLayout& overlayLayout(const QPainter& painter);
    void paintZoomLevel(QPainter* painter) const;
    void paintFps(QPainter* painter) const;
    void paintBufferInfo(QPainter* painter) const;
    bool developerMode() const;
    int cachedModuleState() const;
    QColor planeColour(int plane) const { return plane == 0 ? m_penColorPlane1 : m_penColorPlane2; }
    BalXYTraceLayer::Style traceStyle(int plane) const;

    std::unique_ptr<QPixmap> m_pPixmap;
    double m_zoom = 1.0;
    QColor m_penColorPlane1{0, 255, 0};
    QColor m_penColorPlane2{255, 255, 0};
    tovren::Application::CBalXY m_history1{HistoryCapacity};
    tovren::Application::CBalXY m_history2{HistoryCapacity};
    BalXYTraceLayer m_traces[2];
    BalXYBackdrop m_backdrop;
    // The last frame's overlay layout and what it was made from.
    struct OverlayPlaces
    {
        QSize size;
        QFont font;
        QString texts[3];
        std::optional<BalXYOverlayLayout> layout;
    };
    OverlayPlaces m_overlayPlaces;
    // The device the histories' points came from; 0 while they hold none of a known device.
    quint64 m_historyDeviceId = 0;
    double m_rangeFactorPlane1 = 1.0;
    double m_rangeFactorPlane2 = 1.0;
    bool m_automaticBalancingRunning = false;
    qint64 m_lastDurationMs = 0;
    // When the running automatic balancing started on the clock; negative while none runs.
    qint64 m_automaticBalancingStart = -1;
    Clock m_clock;
    QTimer m_refreshTimer;
    QElapsedTimer m_fpsClock;
    int m_framesCounted = 0;
    double m_fps = 0.0;
    bool m_automaticHistory = false;
    bool m_showFps = false;
    bool m_showBufferInfo = false;
    bool m_drawPoints = false;
    bool m_drawGradient = false;
    QToolButton* m_pOptionsButton = nullptr;
    QList<QAction*> m_optionActions;
};

} // namespace tovren::Quorvel::balancing
