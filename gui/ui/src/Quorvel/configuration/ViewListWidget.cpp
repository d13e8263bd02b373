/*
 * Fills a list with one category's views from a fixed catalogue and lets the operator drag them
 * out. Each item carries its view id under Qt::UserRole, and all later work starts from that id:
 * the name table gives the text, the controller decides whether the item shows, and startDrag
 * makes the preview and the drag data from it. The access level signal and language changes update
 * the existing items in place; the list is not rebuilt.
 */
#include "gui/ui/src/Quorvel/configuration/ViewListWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QDrag>
#include <QEvent>
#include <QMimeData>

namespace tovren::Quorvel::configuration {

namespace {

using V = ViewHelpers;

// Pairs a view id with its untranslated name. QT_TRANSLATE_NOOP only marks the text for the
// translation tools, and viewName translates it at run time, so the table stays the same in every
// language.
struct NamedView
{
    int viewId;
    const char* name;
};

// The one table of the names the operator sees for view ids. Ids not listed here name no view
// the operator places.
const NamedView s_viewNames[] = {
    {V::VIEW_LOGARITHMIC_BALANCING, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Unbalance Display (log.)")},
    {V::VIEW_LINEAR_BAR_GRAPH_BALANCING, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Unbalance Bar Graph")},
    {V::VIEW_BAL_XY, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "XY-Diagram")},
    {V::VIEW_BALANCING_SETTINGS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Balancing Settings")},
    {V::VIEW_SENDER_CONTROL, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Balancing Head Control")},
    {V::VIEW_DEVICE_IDENTIFICATION_DATA, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Device Identification Data")},
    {V::VIEW_IMAGE_VIEWER, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Image")},
    {V::VIEW_CONNECTION_STATE, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Connection State")},
    {V::VIEW_DIAGNOSIS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Diagnosis Data")},
    {V::VIEW_BALANCING_STATE, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "State")},
    {V::VIEW_BALANCING_STATUS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Status (Errors)")},
    {V::VIEW_BALANCING_MOVEMENT, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Balancing Head State")},
    {V::VIEW_SYSTEM_DIAGNOSIS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "System Diagnosis (Front Panel)")},
    {V::VIEW_AUTOMATIC_BALANCING_MATRICES, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Matrices")},
    {V::VIEW_DEVICE_SELECTION_BAR, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Device Selection Bar")},
    {V::VIEW_DATA_LABEL, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Data Label")},
    {V::VIEW_CUSTOM_LABEL, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Custom Label")},
    {V::VIEW_COMPENSATORY_WEIGHT_INFO, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Compensatory Weight Info")},
    {V::VIEW_DATA_MONITORING_SETTINGS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "AE Settings")},
    {V::VIEW_AE_GRAPH, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "AE Graph")},
    {V::VIEW_BALANCING_WEIGHT_POSITIONS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Balancing Head Weight Positions")},
    {V::VIEW_BALANCING_SPECTRUM, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Spectrum")},
    {V::VIEW_BALANCING_TESTS, QT_TRANSLATE_NOOP("tovren::Quorvel::configuration::ViewListWidget", "Balancing Tests")},
};

struct CatalogueEntry
{
    int category;
    int viewId;
    const char* icon;
};

const char* const MeasureIcon = ":/OXMA_view/measure.png";
const char* const XYIcon = ":/OXMA_view/xy.png";
const char* const SettingsIcon = ":/OXMA_view/settings.png";
const char* const PictureIcon = ":/OXMA_view/picture.png";

// The catalogue, each category in the order the operator finds it.
const CatalogueEntry s_catalogue[] = {
    {ViewListWidget::CategoryBalancing, V::VIEW_LINEAR_BAR_GRAPH_BALANCING, MeasureIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_LOGARITHMIC_BALANCING, MeasureIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_AUTOMATIC_BALANCING_MATRICES, MeasureIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BAL_XY, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_SETTINGS, SettingsIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_DIAGNOSIS, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_STATE, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_STATUS, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_SENDER_CONTROL, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_MOVEMENT, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_WEIGHT_POSITIONS, ":/OXMA_view/BalancingWeightPositionsWidget.png"},
    {ViewListWidget::CategoryBalancing, V::VIEW_COMPENSATORY_WEIGHT_INFO, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_SPECTRUM, XYIcon},
    {ViewListWidget::CategoryBalancing, V::VIEW_BALANCING_TESTS, XYIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_DEVICE_SELECTION_BAR, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_CONNECTION_STATE, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_DATA_LABEL, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_CUSTOM_LABEL, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_IMAGE_VIEWER, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_SYSTEM_DIAGNOSIS, PictureIcon},
    {ViewListWidget::CategoryGeneral, V::VIEW_DEVICE_IDENTIFICATION_DATA, ":/OXMA_view/Info.png"},
    {ViewListWidget::CategoryMonitoring, V::VIEW_AE_GRAPH, XYIcon},
    {ViewListWidget::CategoryMonitoring, V::VIEW_DATA_MONITORING_SETTINGS, SettingsIcon},
};

// Rendering a view into a drag image once failed on some old Windows versions; none of them runs
// this library, so the preview is always drawn.
const bool s_dragPreview = true;

// Reads back the id the constructor stored. An item without one would give 0, the result of toInt
// on an empty variant.
int viewIdOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toInt();
}

} // namespace

// Items keep the catalogue's order, so category 2 lists the AE graph first and the AE settings
// second. A category that matches no row leaves the list empty.
ViewListWidget::ViewListWidget(QWidget* parent, int category, GuiController* controller)
    : QListWidget(parent)
    , m_pController(controller)
{
    // With a null controller the list still fills, but no signal is connected and the visibility
    // pass at the end hides every item.
    if (!controller)
        QUORVEL_WARN_FAILED_CHECK();
    setDragEnabled(true);
    for (const CatalogueEntry& entry : s_catalogue) {
        if (entry.category != category)
            continue;
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(entry.icon)), viewName(entry.viewId));
        item->setData(Qt::UserRole, entry.viewId);
        addItem(item);
    }
    updateTranslations();
    if (controller)
        connect(controller, &GuiController::accessLevelChanged, this,
                &ViewListWidget::updateWidgetVisibiliyWithRegardToAccessLevel);
    // The signal tells only of later changes, so the level in force now has to be applied once by
    // hand.
    updateWidgetVisibiliyWithRegardToAccessLevel();
}

ViewListWidget::~ViewListWidget() = default;

log4cxx::LoggerPtr ViewListWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.configuration.ViewListWidget");
    return logger;
}

QString ViewListWidget::viewName(int viewId)
{
    for (const NamedView& named : s_viewNames) {
        // The context passed to translate must equal the one in the table. className() gives the
        // name with its namespaces, so renaming the class or a namespace means changing the table
        // as well; otherwise the lookup fails and the untranslated text is shown.
        if (named.viewId == viewId)
            return QCoreApplication::translate(staticMetaObject.className(), named.name);
    }
    return QStringLiteral("???");
}

// An id of 12 travels as the two characters "12". The caller owns the returned object until it
// hands it to a QDrag.
QMimeData* ViewListWidget::createMimeData(int viewId)
{
    auto* data = new QMimeData;
    data->setData(viewMimeFormat(), QByteArray::number(static_cast<uint>(viewId)));
    return data;
}

void ViewListWidget::updateWidgetVisibiliyWithRegardToAccessLevel()
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        // Hidden items stay in the list with their ids, so a later change of level can bring them
        // back.
        entry->setHidden(!m_pController || !m_pController->canCreateView(viewIdOf(entry)));
    }
}

void ViewListWidget::updateTranslations()
{
    // Looked up by id and not by the text shown, so the language can be switched any number of
    // times.
    for (int row = 0; row < count(); ++row)
        item(row)->setText(viewName(viewIdOf(item(row))));
}

void ViewListWidget::changeEvent(QEvent* event)
{
    // The names were copied into the items as plain text, so a new language does not reach them
    // until they are set again.
    if (event->type() == QEvent::LanguageChange)
        updateTranslations();
    QListWidget::changeEvent(event);
}

// Replaces the base class's drag, which would carry encoded model items and could remove them
// after a move. This one carries a single view id and offers only a copy, so the catalogue keeps
// its item wherever the drop lands.
void ViewListWidget::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions);
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* entry = selected.first();
    const int viewId = viewIdOf(entry);
    // A view can stand in the catalogue without being in the factory. Testing this before the
    // QDrag is created means the early return has nothing to clean up.
    if (!baseWidgetFactory().contains(static_cast<Views>(viewId))) {
        QUORVEL_DEBUG(getLogger(), "no drag: view %d has no creator", viewId);
        entry->setSelected(false);
        return;
    }

    // Qt deletes the drag object itself once the operation is over, so there is no delete here.
    auto* drag = new QDrag(this);
    if (s_dragPreview) {
        QPixmap preview;
        createPixmap(static_cast<Views>(viewId), preview, m_pController, entry->icon());
        // The pointer holds the preview by its top left corner, so the image hangs to the right of
        // it and below.
        drag->setHotSpot(QPoint(0, 0));
        drag->setPixmap(preview);
    }
    drag->setMimeData(createMimeData(viewId));
    // Returns only when the drag has ended, with events still handled meanwhile. The item is used
    // again afterwards, so it must outlive the drag; access level and language updates only hide
    // or rename items.
    drag->exec(Qt::CopyAction);
    // The drop has been handled, or refused, by now.
    entry->setSelected(false);
}

} // namespace tovren::Quorvel::configuration
