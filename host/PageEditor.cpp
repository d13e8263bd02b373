/*
 * Lays three editing panels over a widget and shows them only while the access level allows
 * editing the page. The top band and the view panel appear together in open, the device panel only
 * when the band reports a selection. m_open is the shared state: while it is false, selections,
 * resizes and level changes have no effect here. placePanels puts all three in place, before they
 * are shown and again on each resize while open.
 */
#include "host/PageEditor.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/configuration/AreaWidget.h"
#include "gui/ui/src/Quorvel/configuration/DeviceListModel.h"
#include "gui/ui/src/Quorvel/configuration/DeviceSettingsWidget.h"
#include "gui/ui/src/Quorvel/configuration/ViewSelectionWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QToolBox>

namespace tovren::Oxma {

using Quorvel::configuration::AreaWidget;
using Quorvel::configuration::DeviceListModel;
using Quorvel::configuration::DeviceSettingsWidget;
using Quorvel::configuration::ViewSelectionWidget;

namespace {

constexpr int TopBandHeight = 36;
constexpr int PanelMargin = 8;

} // namespace

PageEditor::PageEditor(QWidget* area, Quorvel::GuiController* controller,
                       tovren::DeviceFinder::StatefulDeviceFinderInterface& finder, QObject* parent)
    : QObject(parent)
    , m_pArea(area)
    , m_pController(controller)
    , m_finder(finder)
{
    setObjectName(QStringLiteral("pageEditor"));
    m_pTopBand = new AreaWidget(area, AreaWidget::DockingArea0);
    m_pViewPanel = new ViewSelectionWidget(area, controller);
    m_pDevicePanel = new DeviceSettingsWidget(area, controller);
    // Hidden explicitly, since child widgets would otherwise appear together with their parent.
    for (QWidget* panel : {static_cast<QWidget*>(m_pTopBand), static_cast<QWidget*>(m_pViewPanel),
                           static_cast<QWidget*>(m_pDevicePanel)})
        panel->hide();
    connect(m_pTopBand, &AreaWidget::selected, this, &PageEditor::showDevices);
    // Finishing in the view panel closes the whole editor, while finishing in the device panel
    // hides just that panel.
    connect(m_pViewPanel, &ViewSelectionWidget::selectionDone, this, &PageEditor::close);
    connect(m_pDevicePanel, &DeviceSettingsWidget::selectionDone, m_pDevicePanel, &QWidget::hide);
    connect(controller, &Quorvel::GuiController::accessLevelChanged, this, &PageEditor::onAccessLevelChanged);
    area->installEventFilter(this);
}

PageEditor::~PageEditor() = default;

log4cxx::LoggerPtr PageEditor::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Oxma.PageEditor");
    return logger;
}

bool PageEditor::open()
{
    // A refusal returns before anything is changed, so the panels stay hidden and m_open stays
    // false.
    if (!m_pController->can(Quorvel::privileges::EditPage)) {
        QUORVEL_DEBUG(getLogger(), "page editor not opened: the access level does not allow editing the page");
        return false;
    }
    m_open = true;
    placePanels();
    m_pTopBand->show();
    m_pTopBand->raise();
    m_pViewPanel->show();
    m_pViewPanel->raise();
    return true;
}

void PageEditor::close()
{
    m_open = false;
    m_pViewPanel->hide();
    m_pDevicePanel->hide();
    m_pTopBand->hide();
}

void PageEditor::toggle()
{
    if (m_open)
        close();
    else
        open();
}

void PageEditor::showDevices()
{
    if (!m_open)
        return;
    // Model and table are built together on first use and then kept, so the model pointer answers
    // for both.
    if (!m_pDeviceModel) {
        m_pDeviceModel = new DeviceListModel(m_finder, this);
        m_pDeviceTable = new QTableView;
        m_pDeviceTable->setObjectName(QStringLiteral("deviceTable"));
        m_pDeviceTable->setModel(m_pDeviceModel);
        m_pDeviceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_pDeviceTable->verticalHeader()->hide();
        m_pDeviceTable->horizontalHeader()->setStretchLastSection(true);
    }
    // The panel gives its pages back on every hide; the table goes in again before each show.
    auto* box = m_pDevicePanel->findChild<QToolBox*>(QStringLiteral("m_pToolBox"));
    // The index check keeps the table from being added twice when the band is selected again while
    // the panel still shows.
    if (box && box->indexOf(m_pDeviceTable) < 0)
        box->addItem(m_pDeviceTable, tr("Devices"));
    m_pDeviceTable->resizeColumnsToContents();
    placePanels();
    m_pDevicePanel->show();
    m_pDevicePanel->raise();
}

bool PageEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes while closed can be ignored, because open places the panels anew.
    if (watched == m_pArea && event->type() == QEvent::Resize && m_open)
        placePanels();
    // The base class returns false, so the area still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void PageEditor::placePanels()
{
    const QRect area = m_pArea->rect();
    m_pTopBand->setGeometry(0, 0, area.width(), TopBandHeight);
    const QSize views = m_pViewPanel->size();
    // The panel keeps its size and sticks to the right edge: in an area 1000 wide, right() is 999,
    // so a panel 300 wide goes to x = 999 - 300 - 8 = 691 and y = 36 + 8 = 44.
    m_pViewPanel->move(area.right() - views.width() - PanelMargin, TopBandHeight + PanelMargin);
    m_pDevicePanel->move(PanelMargin, TopBandHeight + PanelMargin);
}

void PageEditor::onAccessLevelChanged()
{
    // Same test as in open, so losing the right closes an open editor; gaining it opens nothing.
    if (m_open && !m_pController->can(Quorvel::privileges::EditPage))
        close();
}

} // namespace tovren::Oxma
