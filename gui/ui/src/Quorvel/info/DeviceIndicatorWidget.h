#pragma once

#include "core/BaseWidget.h"
#include "platform/application/Device.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <QColor>
#include <QMetaObject>

namespace tovren::Quorvel::info {

class ManualConnectedMaster;

// One device box of the device selection bar: its colour tells the connection state, a padlock the
// locked operator panel, and its context menu connects or disconnects the device by hand.
class DeviceIndicatorWidget : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    // The action data of the context menu's entries.
    enum MenuEntry { CONNECT_ENTRY = 0, DISCONNECT_ENTRY = 1, REMOVE_AUTO_CONNECT_ENTRY = 2 };

    DeviceIndicatorWidget(GuiController* controller, QWidget* parent = nullptr);
    ~DeviceIndicatorWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    bool isDeviceConnected() const;
    DeviceFinder::DeviceInfoPtr deviceInfo() const { return m_pDeviceInfo; }
    void setDeviceInfo(DeviceFinder::DeviceInfoPtr info) { m_pDeviceInfo = info; }
    void setManualConnectedMaster(ManualConnectedMaster* master) { m_pMaster = master; }

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    QSize sizeHint() const override;

signals:
    void displayNameChanged();
    void selectedChanged();
    void itemSelectRequired(int id);
    void contextMenuRequired(QPoint point);
    void deviceConnectedManually(quint64 deviceId);
    void deviceDisconnectedManually(quint64 deviceId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The indicator shows no edit menu.
    void contextMenuEvent(QContextMenuEvent*) override {}

private slots:
    void onContextMenu(QPoint point);
    void onDevicePresenceChanged();

private:
    bool mayConnectByHand() const;
    bool isManualConnected(quint64 deviceId) const;
    QColor boxColour() const;
    bool isLocked() const;
    void drawPadlock(QPainter* painter) const;

    QString m_displayName;
    bool m_selected = false;
    DeviceFinder::DeviceInfoPtr m_pDeviceInfo;
    ManualConnectedMaster* m_pMaster = nullptr;
    // The one repaint link to the present device's panel lock.
    QMetaObject::Connection m_lockConnection;
};

} // namespace tovren::Quorvel::info
