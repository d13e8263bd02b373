#pragma once

#include <QObject>

#include <log4cxx/logger.h>

class QTableView;
class QWidget;

namespace tovren::DeviceFinder {
class StatefulDeviceFinderInterface;
}

namespace tovren::Quorvel {
class GuiController;
namespace configuration {
class AreaWidget;
class DeviceListModel;
class DeviceSettingsWidget;
class ViewSelectionWidget;
} // namespace configuration
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// The host's page editor: while it is open the view selection panel lies at the right of the page,
// ready for views to be dragged from it, and a docking area marks the top band; choosing the band
// shows the device settings panel with the table of the devices found on the network. Opens only
// while the access level allows editing the page.
class PageEditor : public QObject
{
    Q_OBJECT

public:
    // The panels lie over the area widget, a frame that holds the page.
    PageEditor(QWidget* area, Quorvel::GuiController* controller,
               tovren::DeviceFinder::StatefulDeviceFinderInterface& finder, QObject* parent = nullptr);
    ~PageEditor() override;

    static log4cxx::LoggerPtr getLogger();

    bool isOpen() const { return m_open; }
    Quorvel::configuration::ViewSelectionWidget* viewPanel() const { return m_pViewPanel; }
    Quorvel::configuration::DeviceSettingsWidget* devicePanel() const { return m_pDevicePanel; }
    Quorvel::configuration::AreaWidget* topBand() const { return m_pTopBand; }

public slots:
    // False when the access level does not allow editing the page.
    bool open();
    void close();
    void toggle();
    void showDevices();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanels();
    void onAccessLevelChanged();

    QWidget* m_pArea = nullptr;
    Quorvel::GuiController* m_pController = nullptr;
    tovren::DeviceFinder::StatefulDeviceFinderInterface& m_finder;
    Quorvel::configuration::ViewSelectionWidget* m_pViewPanel = nullptr;
    Quorvel::configuration::DeviceSettingsWidget* m_pDevicePanel = nullptr;
    Quorvel::configuration::AreaWidget* m_pTopBand = nullptr;
    // Made on the first look at the devices, which searches the network again.
    Quorvel::configuration::DeviceListModel* m_pDeviceModel = nullptr;
    QTableView* m_pDeviceTable = nullptr;
    bool m_open = false;
};

} // namespace tovren::Oxma
