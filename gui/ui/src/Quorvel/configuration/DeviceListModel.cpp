/*
 * Presents the device finder's results as a table of four columns. Construction takes the finder's
 * current count, connects to its change signal and starts a search; each later report resets the
 * model and takes the new count. Cells are fetched from the finder by row number whenever a view
 * asks.
 */
#include "gui/ui/src/Quorvel/configuration/DeviceListModel.h"

#include <QHostAddress>

namespace tovren::Quorvel::configuration {

using tovren::DeviceFinder::DeviceInfo;
using tovren::DeviceFinder::DeviceInfoPtr;
using tovren::DeviceFinder::DeviceInfoPtrList;

namespace {

// How long the search started with the model looks for devices.
constexpr int SearchDurationMs = 2000;

} // namespace

DeviceListModel::DeviceListModel(tovren::DeviceFinder::StatefulDeviceFinderInterface& finder, QObject* parent)
    : QAbstractTableModel(parent)
    , m_finder(finder)
    , m_rowCount(finder.foundDeviceCount())
{
    connect(&m_finder, &tovren::DeviceFinder::StatefulDeviceFinderInterface::foundDevicesChanged, this,
            &DeviceListModel::foundDevicesChanged);
    // Comes after the connect, so that a change reported from within this call would still arrive.
    m_finder.requery(SearchDurationMs);
}

DeviceListModel::~DeviceListModel()
{
    disconnect(&m_finder, nullptr, this, nullptr);
}

int DeviceListModel::rowCount(const QModelIndex& parent) const
{
    // A table: the rows hang at the root and have no children of their own.
    return parent.isValid() ? 0 : m_rowCount;
}

int DeviceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DeviceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case ColumnName:
            return QStringLiteral("Name");
        case ColumnAddress:
            return QStringLiteral("Address");
        case ColumnIP:
            return QStringLiteral("IP");
        case ColumnFamily:
            return QStringLiteral("Family");
        default:
            break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant DeviceListModel::data(const QModelIndex& index, int role) const
{
    // Row numbers of a foreign index, such as one from a proxy model, mean nothing to the finder.
    if (!index.isValid() || index.model() != this || role != Qt::DisplayRole || index.column() >= ColumnCount)
        return QVariant();
    const DeviceInfoPtr info = m_finder.foundDevice(index.row());
    // The row dates from the last reset and the finder's list may differ by now, so a null or
    // invalid device simply gives an empty cell.
    if (!info || !info->valid())
        return QVariant();
    switch (index.column()) {
    case ColumnName:
        return info->getDeviceName();
    case ColumnAddress:
        return QVariant::fromValue<quint16>(info->getDeviceAddress());
    case ColumnIP:
        return info->getDeviceIP().toString();
    case ColumnFamily:
        return DeviceInfo::familyName(info->getDeviceFamily());
    default:
        return QVariant();
    }
}

void DeviceListModel::foundDevicesChanged(const DeviceInfoPtrList addedDevices, const DeviceInfoPtrList removedDevices)
{
    Q_UNUSED(addedDevices);
    Q_UNUSED(removedDevices);
    // Rows may have come and gone anywhere; a layout change cannot say that, a reset can.
    beginResetModel();
    // Changed between begin and end, so views see count and reset together: when 3 devices become
    // 5, they still read 3 in modelAboutToBeReset and 5 in modelReset.
    m_rowCount = m_finder.foundDeviceCount();
    endResetModel();
}

} // namespace tovren::Quorvel::configuration
