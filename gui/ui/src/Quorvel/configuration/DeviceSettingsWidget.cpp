#include "gui/ui/src/Quorvel/configuration/DeviceSettingsWidget.h"

#include "core/GuiController.h"

#include "ui_DeviceSettingsWidget.h"

#include <QEvent>
#include <QLayout>

namespace tovren::Quorvel::configuration {

DeviceSettingsWidget::DeviceSettingsWidget(QWidget* parent, GuiController* controller)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::CDeviceSettingsWidget>())
    , m_pController(controller)
{
    m_pUi->setupUi(this);
    m_pUi->m_pToolBox->layout()->setSpacing(0);
    m_pUi->m_pToolBox->hide();
    m_pUi->m_pToolBox->removeItem(0);
    delete m_pUi->page;
    m_pUi->page = nullptr;
    m_timer.setInterval(LeaveReportIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DeviceSettingsWidget::selectionDone);
}

DeviceSettingsWidget::~DeviceSettingsWidget()
{
    for (int index = m_pUi->m_pToolBox->count() - 1; index >= 0; --index)
        m_pUi->m_pToolBox->removeItem(index);
}

tovren::Application::DeviceInterface* DeviceSettingsWidget::deviceInterface() const
{
    return m_pController ? m_pController->deviceInterface() : nullptr;
}

void DeviceSettingsWidget::enterEvent(QEvent* event)
{
    m_timer.stop();
    QWidget::enterEvent(event);
}

void DeviceSettingsWidget::leaveEvent(QEvent* event)
{
    m_timer.start();
    QWidget::leaveEvent(event);
}

void DeviceSettingsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hidden again when the owner put no pages in since the last hide: an empty tool box would show
    // a grey strip inside the frame.
    m_pUi->m_pToolBox->setVisible(m_pUi->m_pToolBox->count() > 0);
}

void DeviceSettingsWidget::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    // The pages stay children of the tool box; the owner puts them in again before the next show.
    while (m_pUi->m_pToolBox->count() > 0)
        m_pUi->m_pToolBox->removeItem(0);
}

} // namespace tovren::Quorvel::configuration
