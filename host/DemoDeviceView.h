#pragma once

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "platform/application/Device.h"

#include <log4cxx/logger.h>

#include <QPixmap>

namespace tovren::Quorvel {
class BaseWidgetDeviceConnectionFilter;
namespace controls {
class PopUpItemPicker;
}
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// A stand-in view of the operator program: shows the name of the bound device and, through the
// status overlay, whether it is there and connected.
class DemoDeviceView : public Quorvel::BaseWidget
{
    Q_OBJECT
    // What the view shows of its device: 0 the name, 1 the name and the address.
    Q_PROPERTY(int tovrenPropertyShows READ shows WRITE setShows)
    // The picture the operator chose, by its name, so that it comes back with the page.
    Q_PROPERTY(QString tovrenPropertyIcon READ iconName WRITE setIconName)

public:
    // Stands in for the connection-state view until the library brings its own: the library's
    // registration is made first, when it loads, and then wins the id.
    static constexpr int demoViewType = Quorvel::ViewHelpers::VIEW_CONNECTION_STATE;

    // Registers the view under its id unless the library has a view of that id; true when registered.
    static bool registerInFactory();

    DemoDeviceView(Quorvel::GuiController* controller, QWidget* parent = nullptr);
    ~DemoDeviceView() override;

    static log4cxx::LoggerPtr getLogger();

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;

    QSize sizeHint() const override;

    // The soft keys of the demo: dialogs an operator meets, shown inside the page.
    enum DemoKey { MessageKey = 0, BorderKey = 1, IconKey = 2, ChooseKey = 3 };
    bool getTovrenMenuAvailable() const override;
    void setButtonBarMenu(Quorvel::menu::IButtonBar* bar) override;
    void onButtonMenuReleased(int index, Quorvel::menu::CMenuActions::MenuAction action) override;

    int shows() const;
    void setShows(int shows);
    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name);

public slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDeviceMessage();
    void editBorder();
    void chooseIcon();

    Quorvel::BaseWidgetDeviceConnectionFilter* m_pFilter = nullptr;
    // The choice of what to show, whose list opens over the page.
    Quorvel::controls::PopUpItemPicker* m_pShowPicker = nullptr;
    QPixmap m_icon;
    QString m_iconName;
};

} // namespace tovren::Oxma
