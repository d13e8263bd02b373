/*
 * Shows the name of one bound device, on request with its address, plus an icon and a frame, and
 * offers dialogs on four soft keys. The connection manager holds the device id and the device; the
 * view asks it at each paint, so the connect and disconnect slots need little more than a repaint.
 * The view's own state is the picker's current row and the icon with its name, which the two
 * properties read and write. Changes to either end in update(), and paintEvent turns them into the
 * picture.
 */
#include "host/DemoDeviceView.h"

#include "core/BaseWidgetDeviceConnectionFilter.h"
#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/DeviceInterface.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QHostAddress>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>

namespace tovren::Oxma {

DemoDeviceView::DemoDeviceView(Quorvel::GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    m_pFilter = new Quorvel::BaseWidgetDeviceConnectionFilter(this);
    // Without a controller or device interface the connection manager is still created, with a
    // null device manager, because the other methods use connectionManager() without a null check.
    tovren::Application::DeviceManager* deviceManager = nullptr;
    if (controller && controller->deviceInterface())
        deviceManager = controller->deviceInterface()->deviceManager();
    auto* manager = new Quorvel::DeviceConnectionManager(this, deviceManager, m_pFilter);
    setConnectionManager(manager);
    connect(manager, &Quorvel::DeviceConnectionManager::deviceConnected, this, &DemoDeviceView::connectDevice);
    connect(manager, &Quorvel::DeviceConnectionManager::deviceDisconnected, this,
            &DemoDeviceView::disconnectDevice);
    setStatusOverlay(new Quorvel::WidgetStatusOverlay(this, manager));

    m_pShowPicker = new Quorvel::controls::PopUpItemPicker(this);
    m_pShowPicker->setPopupTitle(tr("Show"));
    // The last argument is the value shows() returns, not the row: the separator takes row 2, so
    // "Service data" sits in row 3 with the value 2.
    m_pShowPicker->insertItem(0, QIcon(), tr("Device name"), 0);
    m_pShowPicker->insertItem(1, QIcon(), tr("Name and address"), 1);
    m_pShowPicker->insertSeparator(2);
    // Offered, but not for the operator: the list shows it and skips it.
    m_pShowPicker->insertItem(3, QIcon(), tr("Service data"), 2);
    Quorvel::controls::PopUpItemPicker::markRestricted(m_pShowPicker->model()->index(3, 0));
    m_pShowPicker->setCurrentIndex(0);
    connect(m_pShowPicker, qOverload<int>(&Quorvel::controls::PopUpItemPicker::currentIndexChanged), this,
            [this] { update(); });

    setBackground(true, backgroundMarkerColor());
    update();
}

DemoDeviceView::~DemoDeviceView() = default;

log4cxx::LoggerPtr DemoDeviceView::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Oxma.DemoDeviceView");
    return logger;
}

bool DemoDeviceView::registerInFactory()
{
    return Quorvel::ViewHelpers::baseWidgetFactory().registerCreator(
        static_cast<Quorvel::ViewHelpers::Views>(demoViewType),
        [](QWidget* parent, Quorvel::GuiController* controller) -> Quorvel::BaseWidget* {
            // The factory passes the parent first, the constructor takes the controller first.
            return new DemoDeviceView(controller, parent);
        });
}

int DemoDeviceView::getTovrenViewType() const
{
    return demoViewType;
}

int DemoDeviceView::getTovrenViewProtocol() const
{
    return tovren::DeviceFinder::DeviceInfo::PROTOCOL_GENERAL;
}

quint64 DemoDeviceView::getTovrenCommunication() const
{
    return connectionManager()->deviceId();
}

void DemoDeviceView::setTovrenCommunication(quint64 deviceId)
{
    connectionManager()->setDeviceId(deviceId);
}

QSize DemoDeviceView::sizeHint() const
{
    return QSize(240, 120);
}

bool DemoDeviceView::getTovrenMenuAvailable() const
{
    return true;
}

void DemoDeviceView::setButtonBarMenu(Quorvel::menu::IButtonBar* bar)
{
    // Stored before the null check, so that a null bar clears the old pointer.
    m_pButtonBar = bar;
    if (!bar)
        return;
    bar->setButtonText(MessageKey, eMenuSelect, tr("Message"), 0);
    bar->setButtonText(BorderKey, eMenuSelect, tr("Border"), 0);
    bar->setButtonText(IconKey, eMenuSelect, tr("Icon"), 0);
    bar->setButtonText(ChooseKey, eMenuSelect, tr("Show"), 0);
}

void DemoDeviceView::onButtonMenuReleased(int index, Quorvel::menu::CMenuActions::MenuAction)
{
    // On release, so that the key is up again while the dialog runs its own loop.
    switch (index) {
    case MessageKey:
        showDeviceMessage();
        break;
    case BorderKey:
        editBorder();
        break;
    case IconKey:
        chooseIcon();
        break;
    case ChooseKey:
        m_pShowPicker->showPopup();
        break;
    default:
        break;
    }
}

void DemoDeviceView::showDeviceMessage()
{
    const tovren::Application::DevicePtr device = connectionManager()->device();
    const QString name = device ? device->deviceName() : tr("no device");
    QMessageBox box(QMessageBox::Information, tr("Device"),
                    connectionManager()->isDeviceConnected() ? tr("%1 is connected.").arg(name)
                                                             : tr("%1 is not connected.").arg(name),
                    QMessageBox::Ok, this);
    Quorvel::OverlayDialog::runDialog(&box);
}

void DemoDeviceView::editBorder()
{
    // The dialog edits these copies, so cancelling it leaves the frame as it was.
    int penStyle = framePenStyle();
    int capStyle = frameCapStyle();
    int joinStyle = frameJoinStyle();
    int width = frameWidth();
    QColor colour = frameColor();
    if (!selectBorder(penStyle, capStyle, joinStyle, width, colour, QIcon(), QString()))
        return;
    // Width and colour come first here but last in selectBorder; with four ints among the
    // arguments the compiler would not notice a mix-up.
    adjustFrame(width, colour, penStyle, capStyle, joinStyle);
    update();
}

void DemoDeviceView::chooseIcon()
{
    // The dialog works on copies and starts from the current picture, or from the default one
    // while no name is set. Cancelling keeps both members.
    QString name = m_iconName.isEmpty() ? QStringLiteral(":/DefaultIcons/BlueBalancing1.png") : m_iconName;
    QPixmap pixmap = m_icon.isNull() ? QPixmap(name) : m_icon;
    bool scalable = false;
    if (!selectIcon(pixmap, name, scalable, QIcon(), QString()))
        return;
    m_icon = pixmap;
    m_iconName = name;
    update();
}

void DemoDeviceView::setIconName(const QString& name)
{
    // The name is kept even if no picture loads from it: iconName() still returns it, while
    // paintEvent skips the null pixmap.
    m_iconName = name;
    m_icon = name.isEmpty() ? QPixmap() : QPixmap(name);
    update();
}

void DemoDeviceView::connectDevice(tovren::Application::DevicePtr device)
{
    if (device)
        QUORVEL_INFO(getLogger(), "device %u connected", device->deviceId());
    update();
}

void DemoDeviceView::disconnectDevice(tovren::Application::DevicePtr)
{
    update();
}

void DemoDeviceView::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before BaseWidget::paintEvent runs, since Qt allows
        // one active painter per widget at a time.
        QPainter painter(this);
        // Read the device afresh on every paint: the view never keeps a device that may vanish.
        const tovren::Application::DevicePtr device = connectionManager()->device();
        if (!connectionManager()->isDeviceConnected())
            drawInactivePattern(&painter);
        QString text = device ? device->deviceName() : tr("no device");
        const tovren::DeviceFinder::DeviceInfoPtr info = device ? device->deviceInfo() : nullptr;
        // The address needs a device that has its info and the value 1; with 0 or 2 the name
        // stands alone.
        if (info && shows() == 1)
            text += QLatin1Char('\n') + info->getDeviceIP().toString();
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
        if (!m_icon.isNull())
            painter.drawPixmap(8, 8, m_icon);
    }
    // The frame goes on top of the content.
    BaseWidget::paintEvent(event);
}

int DemoDeviceView::shows() const
{
    // With no current row the data is invalid and toInt() gives 0, so the view falls back to the
    // name.
    return m_pShowPicker->itemData(m_pShowPicker->currentIndex()).toInt();
}

void DemoDeviceView::setShows(int shows)
{
    // A value that no row carries gives -1 and is ignored. 1 finds row 1; 2 finds row 3, which the
    // constructor marked as restricted, hence the isSelectable test before the row is taken.
    const int row = m_pShowPicker->findData(shows);
    if (row >= 0 && Quorvel::controls::PopUpItemPicker::isSelectable(m_pShowPicker->model()->index(row, 0)))
        m_pShowPicker->setCurrentIndex(row);
}

void DemoDeviceView::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    const QSize hint = m_pShowPicker->sizeHint();
    // Keeps 8 pixels from the left and bottom edges. The width is the hint but at least 160,
    // capped at the view's width less 16: with a hint of 120, a view 240 wide gives 160 and one
    // 150 wide gives 134.
    m_pShowPicker->setGeometry(8, height() - hint.height() - 8, qMin(width() - 16, qMax(hint.width(), 160)),
                               hint.height());
}

void DemoDeviceView::mousePressEvent(QMouseEvent* event)
{
    BaseWidget::mousePressEvent(event);
}

} // namespace tovren::Oxma
