#pragma once

#include "core/BaseWidget.h"
#include "platform/devicefinder/DeviceInfo.h"

#include <QMap>
#include <QPair>
#include <QPoint>
#include <QRect>

#include <memory>

class QHBoxLayout;
class QResizeEvent;

namespace Ui {
class DeviceSelectionBar;
}

namespace tovren::Application {
class ApplicationInterface;
class DeviceInterface;
} // namespace tovren::Application

namespace tovren::Quorvel::management {
class DeviceSelectionManager;
}

namespace tovren::Quorvel::info {

class DeviceIndicatorWidget;

// The bar along the top of the page with one indicator box per device the application knows: the
// operator selects a box, connects or disconnects its device by hand, and starts a device search.
// The page docks it to its top edge and undocks it as the bar is moved in edit mode.
class DeviceSelectionBar : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QPoint leftTopPosition READ leftTopPosition WRITE setLeftTopPosition)
    Q_PROPERTY(QRect tovrenProperty_lastUndockedRect READ lastUndockedRect WRITE setLastUndockedRect)
    Q_PROPERTY(bool dockingWidget READ isDockingWidget)

public:
    // How far above the page's top edge, and how far below it, the band reaches in which a bar docks.
    static constexpr int DockingBandAbove = 10;
    static constexpr int DockingBandBelow = 9;
    // A docked bar undocks once it is reported moved further down than this.
    static constexpr int UndockBelow = 10;

    DeviceSelectionBar(GuiController* controller, QWidget* parent = nullptr);
    ~DeviceSelectionBar() override;

    static log4cxx::LoggerPtr getLogger();

    QPoint leftTopPosition() const { return m_leftTopPosition; }
    void setLeftTopPosition(const QPoint& position) { m_leftTopPosition = position; }
    QRect lastUndockedRect() const { return m_lastUndockedRect; }
    void setLastUndockedRect(const QRect& rect) { m_lastUndockedRect = rect; }
    bool isDockingWidget() const { return true; }

    // The indicators in the order they stand in the bar.
    QList<DeviceIndicatorWidget*> indicators() const;
    DeviceIndicatorWidget* selectedIndicator() const { return m_pSelected; }

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    void setTovrenCommunication(quint64) override {}
    bool hasFixPosition() const override { return true; }
    bool isDocked() const override { return m_docked; }
    void handleDocking(QPoint position, bool keepGeometry) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void initWidgets();
    void addDevices(tovren::DeviceFinder::DeviceInfoPtrList addedDevices);
    void removeDevices(tovren::DeviceFinder::DeviceInfoPtrList removedDevices);
    void updateWidgets();

protected slots:
    void onAccessLevelChanged() override;

protected:
    void initializeDevices();
    void updateChildWidgets();
    void removeWidgetFromLayout(DeviceIndicatorWidget* indicator);
    tovren::Application::DeviceInterface* deviceInterface() const;
    tovren::Application::ApplicationInterface* applicationInterface() const;

    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void findDevices();
    void onParentResized(QResizeEvent* event);
    void onItemSelectRequired(int key);
    void deviceConnectManually(quint64 deviceId);
    void deviceDisconnectManually(quint64 deviceId);

private:
    using Entry = QPair<tovren::DeviceFinder::DeviceInfoPtr, DeviceIndicatorWidget*>;

    // The selection manager, or null with a WARN: without it the bar shows and changes nothing.
    management::DeviceSelectionManager* selectionManager() const;
    // The indicator has told the device already; the selection manager remembers the choice.
    void recordManualConnection(quint64 deviceId, bool connected);
    void createIndicator(const tovren::DeviceFinder::DeviceInfoPtr& info);
    void disconnectIndicator(DeviceIndicatorWidget* indicator);
    void updateFindButton();

    std::unique_ptr<Ui::DeviceSelectionBar> m_pUi;
    QMap<quint32, Entry> m_indicators;
    QPoint m_leftTopPosition;
    bool m_docked = false;
    DeviceIndicatorWidget* m_pSelected = nullptr;
    QHBoxLayout* m_pIndicatorLayout = nullptr;
    QRect m_lastUndockedRect;
};

} // namespace tovren::Quorvel::info
