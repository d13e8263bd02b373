#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/info/ConnectorPinTable.h"
#include "platform/application/Device.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <array>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::info {

// The system diagnosis front panel: a picture of the device's front panel with the slots of the
// cards it lacks covered, its lamps drawn over it and, on a click on a connector, that connector's
// pin table over the darkened picture. The only fact it takes from the device is which balancing
// channels it has; the lamps and the static interfaces' signals are fixed.
class SystemDiagnosisWidget : public BaseWidget
{
    Q_OBJECT

public:
    static constexpr int lampCount = 16;
    // How long after construction the cards are first taken from the bound device.
    static constexpr int firstIndicationMs = 500;

    SystemDiagnosisWidget(GuiController* controller, QWidget* parent);
    ~SystemDiagnosisWidget() override;

    static log4cxx::LoggerPtr getLogger();

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    QSize sizeHint() const override;
    void applicationPathChanged() override;

    bool hasAECard() const { return m_aeCardPresent; }
    bool hasChannelA() const { return m_channelAPresent; }
    bool hasChannelB() const { return m_channelBPresent; }
    // 0 while the front panel shows, else the connector whose detail panel is open.
    int detailView() const { return m_detailView; }
    QRect pictureRect() const { return m_pictureRect; }
    QRect detailPanelRect() const { return m_detailPanelRect; }
    // The first indication; tests fire it.
    QTimer* indicationTimer() { return &m_indicationTimer; }

protected slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void onModuleParametersIndication();

private:
    void loadPicture();
    bool isOutsideDetailPanel(const QPoint& position) const;
    void drawLamps(QPainter& painter);
    void drawDetailPanel(QPainter& painter);
    void drawLED(QPainter& painter, double x, double y, int size, QColor colour);

    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    QMetaObject::Connection m_parametersConnection;
    bool m_aeCardPresent = true;
    bool m_channelAPresent = false;
    bool m_channelBPresent = false;
    std::array<bool, lampCount> m_lampStates{};
    int m_detailView = 0;
    QImage m_picture;
    QRect m_pictureRect{0, 0, 1, 1};
    QRect m_detailPanelRect{10, 10, 1, 1};
    QString m_imagesFolder;
    ConnectorPinTable::InterfaceStates m_interface1States{};
    ConnectorPinTable::InterfaceStates m_interface2States{};
    QTimer m_indicationTimer;
};

} // namespace tovren::Quorvel::info
