#pragma once

#include "platform/devicefinder/StatefulDeviceFinderInterface.h"

#include <QAbstractTableModel>

namespace tovren::Quorvel::configuration {

// The devices the device search found, one row each in the finder's order: name, address, IP and
// family, for whichever item view the page editor's host puts it in. Holds no copy of the devices;
// every cell is read from the finder.
class DeviceListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnAddress = 1, ColumnIP = 2, ColumnFamily = 3, ColumnCount = 4 };

    // The finder must outlive the model. Starts a new search.
    DeviceListModel(tovren::DeviceFinder::StatefulDeviceFinderInterface& finder, QObject* parent = nullptr);
    ~DeviceListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private slots:
    void foundDevicesChanged(const tovren::DeviceFinder::DeviceInfoPtrList addedDevices,
                             const tovren::DeviceFinder::DeviceInfoPtrList removedDevices);

private:
    tovren::DeviceFinder::StatefulDeviceFinderInterface& m_finder;
    // The count the views were last told: the finder's may already differ when its report arrives.
    int m_rowCount = 0;
};

} // namespace tovren::Quorvel::configuration
