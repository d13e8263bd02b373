/*
 * Implements a page label that shows one value chosen by the operator: an unbalance, a rotation
 * speed, the active set number or the page number. The connection manager's signals bind and
 * release the device's balancing object; its change signals lead to updateItem(), which reads the
 * cached value, and writeValueToLabel() formats it through the shared value table. The selected id
 * filters all of this, so signals for other values change nothing. Without a bound balancing
 * object the text is drawn in the marker colour. Layout, icon display and frame are delegated to
 * LabelParts, which is created in internalSetupUi() before other methods may use it.
 */
#include "gui/ui/src/Quorvel/info/DataLabel.h"

#include "ui_DataLabel.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "core/ViewDialogRunner.h"
#include "core/WidgetStatusOverlay.h"
#include "gui/ui/src/Middleware/utils/ImageHelpers.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "translation/DataLabelValues.h"
#include "translation/VisualDataFactory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace tovren::Quorvel::info {

using tovren::Application::BalancingApplication;
using translation::DataLabelValues;
using translation::ValueItemDescriptor;

namespace {

const BaseWidgetFactory::Registrar<DataLabel> registrar(ViewHelpers::VIEW_DATA_LABEL);

constexpr int contextMenuPointSize = 10;
// The protocol of the balancing views: the label reads the balancing block.
constexpr int balancingProtocol = 16;

} // namespace

DataLabel::DataLabel(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::DataLabel>())
{
    // Comes first, as the rest of the constructor uses the form's widgets and the parts created
    // there.
    internalSetupUi();
    connect(this, &DataLabel::labelTextChanged, this, &DataLabel::onLabelTextChanged);
    connect(this, &DataLabel::labelColorChanged, this, &DataLabel::onLabelColorChanged);
    connect(this, &DataLabel::labelIconChanged, this, &DataLabel::onLabelIconChanged);
    connect(this, &DataLabel::labelFontChanged, this, &DataLabel::onLabelFontChanged);

    // The table stays null without a controller or factory. The label can still be built then, but
    // rowId() accepts no id and no value can be formatted.
    if (controller && controller->visualDataFactory())
        m_pValues = controller->visualDataFactory()->dataLabelValues();
    if (m_pValues) {
        setItemMasks(m_pValues->prefixSizeMask(), m_pValues->suffixSizeMask());
        m_pUi->itemWidget->setUnitFontStep(m_pValues->suffixFontDiff());
    } else {
        QUORVEL_WARN_FAILED_CHECK_MSG("no data-label table");
    }

    DeviceConnectionManager* manager = DeviceConnectionManager::createForView(this);
    // The manager is set before the overlay is created from it, and its two signals drive
    // connectDevice() and disconnectDevice().
    setConnectionManager(manager);
    setStatusOverlay(new WidgetStatusOverlay(this, manager));
    connect(manager, &DeviceConnectionManager::deviceConnected, this, &DataLabel::connectDevice);
    connect(manager, &DeviceConnectionManager::deviceDisconnected, this, &DataLabel::disconnectDevice);

    setMinimumHeight(24);
    m_labelColor = Qt::black;
    // No balancing object is bound yet, so this shows the marker colour; the label colour appears
    // with the first connected device.
    applyTextColour();
}

DataLabel::~DataLabel() = default;

log4cxx::LoggerPtr DataLabel::getLogger()
{
    // Created at the first call and shared by all labels of this class.
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.info.DataLabel");
    return logger;
}

void DataLabel::internalSetupUi()
{
    // The starting text, image and font are read from the form, so setupUi() must come first.
    // LabelParts receives the item widget, which shows value and unit, as its text part.
    m_pUi->setupUi(this);
    m_labelText = m_pUi->itemWidget->valueText();
    m_image = *m_pUi->iconLabel->pixmapPointer();
    m_pParts = std::make_unique<LabelParts>(this, m_pUi->iconLabel, m_pUi->spaceLabel, m_pUi->itemWidget,
                                            LabelParts::TooNarrow::BeepAndWarn);
    m_labelFont = m_pUi->itemWidget->valueFont();
    setBackground(true, palette().color(QPalette::Active, QPalette::Window));
}

int DataLabel::getTovrenViewType() const
{
    return ViewHelpers::VIEW_DATA_LABEL;
}

int DataLabel::getTovrenViewProtocol() const
{
    return balancingProtocol;
}

quint64 DataLabel::getTovrenCommunication() const
{
    return m_pParts->deviceId();
}

void DataLabel::setTovrenCommunication(quint64 deviceId)
{
    m_pParts->setDeviceId(deviceId);
}

QSize DataLabel::sizeHint() const
{
    return LabelParts::sizeHint;
}

QSize DataLabel::minimumSizeHint() const
{
    return LabelParts::minimumSizeHint;
}

void DataLabel::setIconScaleable(bool scaleable)
{
    m_iconScaleable = scaleable;
    m_pParts->setIconScaled(scaleable);
}

void DataLabel::setIconSeparated(bool separated)
{
    m_iconSeparated = separated;
    m_pParts->setStripLineVisible(separated, m_image);
}

void DataLabel::setLabelFont(const QFont& font)
{
    m_labelFont = font;
    emit labelFontChanged();
}

void DataLabel::setLabelText(const QString& text)
{
    m_labelText = text;
    // Two signals with different purposes: the first updates the item widget through its slot, the
    // second announces that the id or the text has changed.
    emit labelTextChanged();
    emit changedValueItemIdOrLabelText();
}

QByteArray DataLabel::labelImage() const
{
    return LabelParts::imageBytes(m_image);
}

void DataLabel::setLabelImage(const QByteArray& bytes)
{
    m_image = LabelParts::imageFromBytes(bytes);
    emit labelIconChanged();
}

void DataLabel::setLabelColor(const QColor& colour)
{
    m_labelColor = colour;
    emit labelColorChanged();
}

QString DataLabel::suffixText() const
{
    return m_pUi->itemWidget->unitText();
}

void DataLabel::setSuffixText(const QString& text)
{
    // The unit has no member of its own; the item widget holds it, and the next formatted value
    // overwrites it.
    m_pUi->itemWidget->setUnitText(text);
}

// Turns a plain number into an id only if the number is a known id and the table has a row for it.
// defaultIcon() is called here just for its result, which tells whether the row exists; the path
// is dropped and may be empty.
std::optional<DataLabel::ValueItemId> DataLabel::rowId(int id) const
{
    const std::optional<ValueItemId> checked = ValueItemDescriptor::idOf(id);
    QString icon;
    if (!checked || !m_pValues || !m_pValues->defaultIcon(*checked, icon))
        return std::nullopt;
    return checked;
}

void DataLabel::setSelectedValueIndex(int id)
{
    const std::optional<ValueItemId> row = rowId(id);
    // An unknown id is ignored and the previous selection stays.
    if (!row)
        return;
    // Has to be stored before the call below, since updateItem() returns at once for an id that is
    // not selected. The icon is not touched here, unlike in switchSelectedValueItemSelector().
    m_selectedId = *row;
    updateItem(*row);
    emit changedValueItemIdOrLabelText();
}

void DataLabel::onLabelTextChanged()
{
    m_pUi->itemWidget->setValueText(m_labelText);
}

void DataLabel::onLabelColorChanged()
{
    applyTextColour();
}

void DataLabel::onLabelIconChanged()
{
    updateIcon();
}

void DataLabel::onLabelFontChanged()
{
    m_pUi->itemWidget->setFont(m_labelFont);
}

// The menu's way to set the colour: it does the same as setLabelColor() but emits no signal.
void DataLabel::setLabelItemColor(const QColor& colour)
{
    m_labelColor = colour;
    applyTextColour();
}

void DataLabel::applyTextColour()
{
    // Without a device the value is not live: the text says so in the marker colour.
    m_pUi->itemWidget->setTextColor(m_pBalancing ? m_labelColor : backgroundMarkerColor());
}

void DataLabel::setItemMasks(const QString& valueMask, const QString& unitMask)
{
    // Masks that are already set are not set again.
    if (valueMask != m_pUi->itemWidget->valueMask() || unitMask != m_pUi->itemWidget->unitMask())
        m_pUi->itemWidget->setMasks(valueMask, unitMask);
}

void DataLabel::writeValueToLabel(int value)
{
    if (!m_pValues) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QString text;
    QString unit;
    // The value first passes the sensor range filter of the base class, then the table turns it
    // into text and unit for the selected id.
    m_pValues->formatValue(m_selectedId, text, unit, filteredValueWithRespectToSensorRange(value));
    // The formatted value replaces the stored label text, so labelText() returns what was last
    // shown. No change signal is emitted, as the widget is written directly.
    m_labelText = text;
    m_pUi->itemWidget->setValueText(m_labelText);
    m_pUi->itemWidget->setUnitText(unit);
}

// Lays out the label first and then the item widget inside it, which depends on the space it was
// given.
void DataLabel::updateItem()
{
    doResize();
    m_pUi->itemWidget->layoutParts();
}

void DataLabel::updateItem(ValueItemId id)
{
    // Lets callers pass the id that changed without checking the selection: onSetChanged() does
    // nothing while a rotation speed is selected, for example.
    if (id != m_selectedId)
        return;
    // Stays in place when no balancing object is bound or the page is unknown, and the table then
    // formats it as a missing value.
    int value = DataLabelValues::NoValue;
    switch (id) {
    case ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1:
        if (m_pBalancing)
            value = m_pBalancing->getCachedUnbalanceValues().getUnbalancePlane1();
        break;
    case ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_2:
        if (m_pBalancing)
            value = m_pBalancing->getCachedUnbalanceValues().getUnbalancePlane2();
        break;
    case ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_1:
        if (m_pBalancing)
            value = int(m_pBalancing->getCachedRotationSpeedValues().getRotationSpeedPlane1());
        break;
    case ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_2:
        if (m_pBalancing)
            value = int(m_pBalancing->getCachedRotationSpeedValues().getRotationSpeedPlane2());
        break;
    case ValueItemDescriptor::VALUE_ITEM_CURRENT_SET_NUMBER:
        if (m_pBalancing)
            value = m_pBalancing->getCachedActiveSet().setNumber();
        break;
    case ValueItemDescriptor::VALUE_ITEM_CURRENT_PAGE:
        if (parentWidget()) {
            bool ok = false;
            // The page comes from a property of the parent widget and needs no device. The ok flag
            // is what tells a missing property from page 0, as toInt() returns 0 for both.
            const int page = parentWidget()->property("tovrenPage").toInt(&ok);
            if (ok)
                value = page;
        }
        break;
    default:
        break;
    }
    writeValueToLabel(value);
}

void DataLabel::onUnbalanceValueChanged()
{
    // One signal covers both planes, so the selected one is read again whichever of them changed.
    if (m_selectedId == ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1
        || m_selectedId == ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_2)
        updateItem(m_selectedId);
}

void DataLabel::onRotationSpeedValueChanged()
{
    if (m_selectedId == ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_1
        || m_selectedId == ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_2)
        updateItem(m_selectedId);
}

void DataLabel::onSetChanged()
{
    updateItem(ValueItemDescriptor::VALUE_ITEM_CURRENT_SET_NUMBER);
}

// Selects the value and, while default icons are in use, loads its icon. The shown value is not
// refreshed here; a caller that changes the id calls updateItem() afterwards.
void DataLabel::switchSelectedValueItemSelector(ValueItemId id)
{
    if (!rowId(id))
        return;
    m_selectedId = id;
    // An icon the operator picked, or cleared, stays when another value is selected.
    if (!m_defaultIcon)
        return;
    m_iconScaleable = true;
    // Cleared before loading, so a row with an empty path or an icon that fails to load shows no
    // icon instead of the previous value's.
    m_image = QPixmap();
    QString path;
    // The table is not null here, as rowId() above would have rejected the id otherwise.
    m_pValues->defaultIcon(id, path);
    QPixmap loaded;
    if (!path.isEmpty() && loaded.load(path))
        m_image = loaded;
    updateIcon();
}

void DataLabel::updateIcon()
{
    m_pParts->showIcon(m_image, m_iconScaleable, m_iconSeparated);
}

// Makes or breaks the connections to the object m_pBalancing points to now. It therefore has to
// run with false before the pointer changes and with true after. A null pointer is accepted and
// does nothing.
void DataLabel::connectBalancing(bool connecting)
{
    if (!m_pBalancing)
        return;
    if (connecting) {
        if (!connect(m_pBalancing, &BalancingApplication::setValueChanged, this, &DataLabel::onSetChanged))
            QUORVEL_WARN(getLogger(), "connect failed!");
        if (!connect(m_pBalancing, &BalancingApplication::rotationSpeedValueChanged, this,
                     &DataLabel::onRotationSpeedValueChanged))
            QUORVEL_WARN(getLogger(), "connect failed!");
        if (!connect(m_pBalancing, &BalancingApplication::unbalanceValueChanged, this,
                     &DataLabel::onUnbalanceValueChanged))
            QUORVEL_WARN(getLogger(), "connect failed!");
        return;
    }
    // disconnect() returns false when there was no such connection, which is logged but does not
    // stop the remaining ones.
    if (!disconnect(m_pBalancing, &BalancingApplication::setValueChanged, this, &DataLabel::onSetChanged))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
    if (!disconnect(m_pBalancing, &BalancingApplication::rotationSpeedValueChanged, this,
                    &DataLabel::onRotationSpeedValueChanged))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
    if (!disconnect(m_pBalancing, &BalancingApplication::unbalanceValueChanged, this,
                    &DataLabel::onUnbalanceValueChanged))
        QUORVEL_WARN(getLogger(), "disconnect failed!");
}

void DataLabel::connectDevice(tovren::Application::DevicePtr device)
{
    // The old object is released first. Otherwise it would go on sending to this label, and
    // connecting the same device twice would run the slots twice per signal.
    connectBalancing(false);
    // A null device is treated like having no balancing object.
    m_pBalancing = device ? device->balancing() : nullptr;
    connectBalancing(true);
    applyTextColour();
    // All three are called because the selection is not known here; each checks it, so at most one
    // of them writes a value.
    onUnbalanceValueChanged();
    onSetChanged();
    onRotationSpeedValueChanged();
    repaint();
}

void DataLabel::disconnectDevice(tovren::Application::DevicePtr)
{
    connectBalancing(false);
    // Cleared after disconnecting, as connectBalancing() needs the pointer. The value is not
    // rewritten: the last one stays visible, but in the marker colour.
    m_pBalancing = nullptr;
    applyTextColour();
    repaint();
}

void DataLabel::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton)
        emit selectRequired(this);
}

void DataLabel::resizeEvent(QResizeEvent* event)
{
    // Until loading is complete the parts are not laid out and only the base class sees the event.
    if (!isLoaded()) {
        BaseWidget::resizeEvent(event);
        return;
    }
    internalResizeEvent(event);
}

void DataLabel::doResize()
{
    m_pParts->layout();
}

void DataLabel::firstResize()
{
    // Uses the widget's current size and not the event's, so the first layout works without an
    // event.
    m_pParts->resized(size());
}

void DataLabel::liveResize(QResizeEvent* event)
{
    if (event && m_pParts->firstResizeDone())
        m_pParts->resized(event->size());
}

void DataLabel::internalResizeEvent(QResizeEvent* event)
{
    // The first resize sets up the layout from the current size, later ones follow the event; the
    // base class is called after either.
    if (!m_pParts->firstResizeDone())
        firstResize();
    else
        liveResize(event);
    BaseWidget::resizeEvent(event);
}

void DataLabel::onItemMinSizeChange()
{
    // The parts do not exist until internalSetupUi() has created them, so a call from the item
    // widget before that does nothing. The item is laid out again only if the label's minimum size
    // was applied with a change to report.
    if (m_pParts && m_pParts->applyMinimumSize())
        m_pUi->itemWidget->layoutParts();
}

void DataLabel::adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle)
{
    // Compared before the frame is adjusted, since frameWidth() would give the new width
    // afterwards. A mere change of colour or style needs no new layout of the item.
    const bool widthChanged = width != frameWidth();
    m_pParts->adjustFrame(width, colour, penStyle, capStyle, joinStyle);
    if (widthChanged && m_pParts->firstResizeDone())
        m_pUi->itemWidget->layoutParts();
}

void DataLabel::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    BaseWidget::finalizeLoad(mode, icon);
    // Default icons are scaled, so a loaded page that uses them turns scaling on, whatever was
    // stored.
    if (mode == FINALIZE_LOADED && m_defaultIcon)
        m_iconScaleable = true;
    // A preview starts unscaled, but scaling is turned on again below if the default icon has to
    // stand in. With no image and no preview icon, for example, the flag goes from false to true
    // once that icon has loaded.
    if (mode == FINALIZE_PREVIEW)
        m_iconScaleable = false;
    if (m_pParts->finalizeLook(mode, m_labelColor))
        emit labelColorChanged();
    m_pParts->sendResize();
    if (mode == FINALIZE_PREVIEW) {
        const QPixmap preview = m_pParts->previewIcon(icon);
        if (!preview.isNull()) {
            m_image = preview;
            updateIcon();
        }
    }
    if (mode == FINALIZE_PREVIEW || mode == FINALIZE_DROPPED) {
        QString path;
        QPixmap loaded;
        // The tests run from left to right: an existing image is never replaced, the table is
        // checked before it is used, and loading is tried only with a path.
        if (m_image.isNull() && m_pValues && m_pValues->defaultIcon(m_selectedId, path)
            && !path.isEmpty() && loaded.load(path)) {
            m_image = loaded;
            m_iconScaleable = true;
            updateIcon();
        }
        // Writes a first value at once; without a device this is the missing value, except for the
        // page number.
        updateItem(m_selectedId);
    }
}

void DataLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    GuiController* controller = guiController();
    const bool editable = controller && controller->can(privileges::EditAppearance);
    // Choosing the value has its own privilege, separate from changing the look.
    const bool choosable = controller && controller->can(privileges::ChooseDataLabelValue);
    const bool hasImage = !m_image.isNull();

    ViewDialogRunner& runner = ViewDialogRunner::current();
    std::unique_ptr<QMenu> menu = runner.createContextMenu(this, contextMenuPointSize);
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/letter.ico"), tr("font ..."), FONT_ENTRY, editable);
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/color.ico"), tr("color ..."), COLOR_ENTRY, editable);
    menu->addSeparator();
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/picture.ico"), tr("icon ..."), ICON_ENTRY, editable);
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/delete.ico"), tr("clear icon"), CLEAR_ICON_ENTRY,
                         editable && hasImage);
    QAction* defaults = menu->addAction(parentWidget() ? parentWidget()->windowIcon() : QIcon(),
                                        tr("use default icons"));
    defaults->setData(int(DEFAULT_ICONS_ENTRY));
    // Disabled while default icons are already in use, as choosing it would change nothing.
    defaults->setEnabled(editable && !m_defaultIcon);
    QAction* separate = LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/stripline.ico"),
                                             tr("separate icon"), SEPARATE_ICON_ENTRY, editable && hasImage);
    separate->setCheckable(true);
    separate->setChecked(m_iconSeparated && hasImage);
    addEditMenuEntries(menu.get(), true, true);
    // Goes through the ids by number, so the first and last enumerators must keep their places.
    // Numbers that are no id and rows without a menu entry are skipped.
    for (int id = ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1; id <= ValueItemDescriptor::VALUE_ITEM_CURRENT_PAGE;
         ++id) {
        QString text;
        QString path;
        const std::optional<ValueItemId> item = ValueItemDescriptor::idOf(id);
        if (!item || !m_pValues || !m_pValues->menuTextAndIcon(*item, text, path))
            continue;
        QAction* entry = menu->addAction(QIcon(scaledPixmapWithOpacity(QPixmap(path), 0, 0, 1.0)), text);
        // The id is packed together with a flag, which handleMenuEntry() tests and removes again.
        // The flag must share no bit with the ids or with the other menu codes.
        entry->setData(VALUE_ENTRY | id);
        entry->setEnabled(choosable);
        entry->setCheckable(true);
        entry->setChecked(id == m_selectedId);
    }

    // Guards against the label being destroyed while the menu is open: the menu is then gone as
    // well, and neither it nor the chosen action may be used.
    const QPointer<DataLabel> alive(this);
    QAction* chosen = runner.runContextMenu(menu.get(), event->globalPos());
    if (!alive) {
        // The menu went with the view.
        (void)menu.release();
        return;
    }
    handleMenuEntry(chosen);
}

void DataLabel::handleMenuEntry(QAction* chosen)
{
    if (!chosen)
        return;
    const int data = chosen->data().toInt();
    // Tested before the switch, which only knows the plain codes. Removing the flag gives back the
    // id, and rowId() checks it once more before it is used.
    if (data & VALUE_ENTRY) {
        const std::optional<ValueItemId> id = rowId(data & ~VALUE_ENTRY);
        if (id) {
            // The selection must change first, because updateItem() ignores an id that is not
            // selected.
            switchSelectedValueItemSelector(*id);
            updateItem(*id);
        }
        repaint();
        return;
    }
    switch (data) {
    case FONT_ENTRY: {
        QFont font = m_labelFont;
        if (selectFont(font, QIcon(), QString())) {
            m_labelFont = font;
            m_pUi->itemWidget->setFont(m_labelFont);
        }
        break;
    }
    case COLOR_ENTRY: {
        QColor colour = m_labelColor;
        if (selectColor(colour, QIcon(), tr("font color selection")))
            setLabelItemColor(colour);
        break;
    }
    case ICON_ENTRY: {
        // While a default icon is shown the dialog starts empty, so that icon is not offered as
        // the operator's own. The copies are written back only when the dialog is accepted.
        QPixmap image = m_defaultIcon ? QPixmap() : m_image;
        QString name = m_defaultIcon ? QString() : m_iconFileName;
        bool scaled = m_iconScaleable;
        if (selectIcon(image, name, scaled, QIcon(), QString())) {
            m_image = image;
            m_iconFileName = name;
            m_iconScaleable = scaled;
            // From now on selecting another value keeps this icon.
            m_defaultIcon = false;
            updateIcon();
        }
        break;
    }
    case CLEAR_ICON_ENTRY:
        m_image = QPixmap();
        // Without this the next selected value would bring its default icon back.
        m_defaultIcon = false;
        updateIcon();
        break;
    case DEFAULT_ICONS_ENTRY:
        // Set before the call below, which loads an icon only when this flag is on; the selected
        // id stays the same.
        m_defaultIcon = true;
        switchSelectedValueItemSelector(m_selectedId);
        break;
    case SEPARATE_ICON_ENTRY:
        setIconSeparated(!m_iconSeparated);
        break;
    default:
        handleBackgroundMenu(chosen);
        break;
    }
    repaint();
}

} // namespace tovren::Quorvel::info
