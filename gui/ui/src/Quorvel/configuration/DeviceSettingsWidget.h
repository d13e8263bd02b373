#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QEvent;

namespace Ui {
class CDeviceSettingsWidget;
}

namespace tovren::Application {
class DeviceInterface;
}

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::configuration {

// The page editor's framed pop-up panel for devices: a tool box whose pages its owner puts in before
// each show (the child "m_pToolBox"), emptied again on hide. While the pointer is outside it keeps
// telling its owner, every second, that it may be closed.
class DeviceSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LeaveReportIntervalMs = 1000;

    DeviceSettingsWidget(QWidget* parent, GuiController* controller);
    ~DeviceSettingsWidget() override;

    // The report that repeats while the pointer is outside; tests fire it.
    QTimer* leaveTimer() { return &m_timer; }

signals:
    void selectionDone();

protected:
    tovren::Application::DeviceInterface* deviceInterface() const;

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::CDeviceSettingsWidget> m_pUi;
    QTimer m_timer;
    GuiController* m_pController = nullptr;
};

} // namespace tovren::Quorvel::configuration
