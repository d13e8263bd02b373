/*
 * Shows one value at a time, taken from a monitoring set or from one of its AE channels, and lets
 * the operator walk and step the values with the menu keys. setChannel builds an item for each
 * usable property; the up and down keys move m_currentItem, the increment and decrement keys or a
 * held-key acceleration step the shown item, and the release of the key sends a copy of the whole
 * set. From then on m_sending blocks steps until updateMonitoringSet rebuilds the items.
 * Application and set must be given before setChannel, which otherwise selects no channel.
 */
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"

#include "core/GuiController.h"
#include "core/ValueSpinRange.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/StandardTextRulerPaintDelegate.h"
#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDirectValueSetting.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueStepping.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QEvent>
#include <QMetaProperty>

#include <algorithm>
#include <cstdlib>

namespace tovren::Quorvel::monitoring {

namespace {

using general::GeneralDataClass;
using reflectable::ReflectableData;
using reflectable::ValueKind;

// loadItems notes the index of this item in m_silentItems, and sendActiveSet leaves out
// sendingActiveMonitoringSet while it is the shown one.
const char* const kSilentName = "viewTimeSpanInSeconds";
// Looked up on the set itself, while kChannelNames are looked up on the channel's settings. The
// order of both lists, set first, is the order in which the keys walk the values.
const QList<const char*> kSetNames = {kSilentName};
const QList<const char*> kChannelNames = {"aEBandPass", "aEOffset", "aeOffsetRange", "aEAmplification"};

// The setter's items stand alone, each the root of nothing, so the root's bit of a pending save is
// the one that tells a value waiting for the device.
constexpr unsigned kWaitingForSave = GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION;

// What the monitoring-set rules leave the operator to change at his level; the others are only shown.
bool isChangeable(const ReflectableData* item)
{
    return (item->flags() & (GeneralDataClass::READ_ONLY | GeneralDataClass::HIDDEN_BY_RULE)) == 0;
}

// The name of the property an item edits; empty without an item or once its record is gone.
QByteArray propertyName(const ReflectableData* item)
{
    // An item outlives neither list nor rebuild, but its record may go first; the null check
    // covers both a missing item and a missing record.
    const QObject* record = item ? item->dataObject() : nullptr;
    return record ? QByteArray(record->metaObject()->property(item->dataIndex()).name()) : QByteArray();
}

} // namespace

// Starts grayed and without texts; a value appears only once setChannel has found an item.
DirectMonitoringSetValueSetter::DirectMonitoringSetValueSetter(QWidget* parent)
    : DirectValueIndicator(parent), m_pRules(new reflectable::CMonitoringSetReflectableDataTreePopulator(this))
{
    m_pValueDelegate = new data::StandardTextRulerPaintDelegate(this, valueLabel);
    valueLabel->setPaintDelegate(m_pValueDelegate);
    m_pValueDelegate->setMarked(false, true);
    m_pValueDelegate->setGrayed(true, true);
    m_pValueDelegate->setGrayedBrush(QBrush(QColor(242, 242, 242), Qt::SolidPattern), false);
    clearTexts();
}

DirectMonitoringSetValueSetter::~DirectMonitoringSetValueSetter()
{
    clearItems();
}

void DirectMonitoringSetValueSetter::setGuiController(GuiController* controller)
{
    // The old connection is cut first, so that a replaced controller no longer triggers rebuilds
    // and the same controller set twice does not call changeAccessLevel twice per change.
    if (m_pController)
        disconnect(m_pController, &GuiController::accessLevelChanged, this,
                   &DirectMonitoringSetValueSetter::changeAccessLevel);
    m_pController = controller;
    if (m_pController)
        connect(m_pController, &GuiController::accessLevelChanged, this,
                &DirectMonitoringSetValueSetter::changeAccessLevel);
}

void DirectMonitoringSetValueSetter::setActive(bool active)
{
    // Deactivating forgets the channel, and activating does not bring it back: setChannel has to
    // be called again.
    m_active = active;
    if (!active)
        m_channel = NoChannel;
}

void DirectMonitoringSetValueSetter::setDataMonitoringApplication(
    tovren::Application::DataMonitoringApplication* application)
{
    m_pApplication = application;
}

void DirectMonitoringSetValueSetter::setMonitoringSet(common_messages::monitoring::CMonitoringSet* set)
{
    // Only the pointer is stored. Items already built stay bound to the records they were made
    // from until setChannel or updateMonitoringSet runs.
    m_pSet = set;
}

common_messages::monitoring::ae::CAEChannelSettings* DirectMonitoringSetValueSetter::channelSettingsOf(int channel) const
{
    return m_pSet ? m_pSet->internalGetAEChannel(channel) : nullptr;
}

// Returns true only when at least one value can be shown. On any failure the display is left empty
// and grayed.
bool DirectMonitoringSetValueSetter::setChannel(int channel)
{
    m_channel = channel;
    m_pChannelSettings = nullptr;
    // With the index at -1 rebuildItems finds no name to keep, so a newly chosen channel starts at
    // its first value.
    m_currentItem = -1;
    clearItems();
    m_pValueDelegate->setMarked(false, true);
    m_pValueDelegate->setGrayed(true, true);
    if (!m_pApplication || !m_pSet || !channelSettingsOf(channel))
        m_channel = NoChannel;
    if (m_channel != NoChannel) {
        rebuildItems();
        if (!m_items.isEmpty()) {
            m_currentItem = 0;
            // A new channel starts ready for steps, even if an answer to an earlier send is still
            // due.
            m_sending = false;
            updateDisplay();
            return true;
        }
        // rebuildItems may have set the settings before every name was refused; without them
        // shownItem returns null.
        m_pChannelSettings = nullptr;
    }
    clearTexts();
    update();
    return false;
}

void DirectMonitoringSetValueSetter::clearItems()
{
    // The list owns its items. The silent indices refer to positions in m_items and must be
    // emptied together with it.
    qDeleteAll(m_items);
    m_items.clear();
    m_silentItems.clear();
}

void DirectMonitoringSetValueSetter::rebuildItems()
{
    // The items are made anew from the set the page holds now; the operator stays on the value he
    // was on. Left without a value, every later step would be lost until the menu is opened again.
    const QByteArray shownName = propertyName(m_items.value(m_currentItem));
    // The name has to be read before this call, which deletes the item it comes from.
    clearItems();
    m_currentItem = -1;
    if (!m_pSet)
        return;
    m_pChannelSettings = channelSettingsOf(m_channel);
    if (!m_pChannelSettings) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no settings of the channel");
        return;
    }
    const QMetaObject* setMeta = m_pSet->metaObject();
    if (!setMeta) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    loadItems(setMeta, kSetNames, m_pSet);
    const QMetaObject* channelMeta = m_pChannelSettings->metaObject();
    if (!channelMeta) {
        QUORVEL_WARN_FAILED_CHECK();
        clearItems();
        return;
    }
    loadItems(channelMeta, kChannelNames, m_pChannelSettings);
    // The value is found again by name, as its index can shift: aEOffset is at 2 when all five
    // names load, but at 1 if one before it is refused. An empty name matches nothing, so an item
    // without a record cannot be picked by chance.
    const auto kept = std::find_if(m_items.cbegin(), m_items.cend(), [&shownName](const ReflectableData* item) {
        return !shownName.isEmpty() && propertyName(item) == shownName;
    });
    if (kept != m_items.cend())
        m_currentItem = int(kept - m_items.cbegin());
    else if (!m_items.isEmpty())
        m_currentItem = 0;
}

void DirectMonitoringSetValueSetter::loadItems(const QMetaObject* metaObject, const QList<const char*>& names,
                                               QObject* record)
{
    // Without a controller or a rights manager the rules are applied with access level 0.
    const tovren::Application::RightsManager* rights = m_pController ? m_pController->rightsManager() : nullptr;
    const auto level = rights ? rights->accessLevel() : tovren::Application::RightsManager::AccessLevel(0);
    const char* className = metaObject->className();
    for (const char* name : names) {
        const int index = metaObject->indexOfProperty(name);
        const QMetaProperty property = index >= 0 ? metaObject->property(index) : QMetaProperty();
        // A refused name is logged and skipped while the rest still load, so m_items may be
        // shorter than the name lists. The index is tested first because the later tests need a
        // real property.
        const char* refusal = nullptr;
        if (index < 0)
            refusal = "no such property";
        else if (!property.isReadable() || !property.isWritable())
            refusal = "property not readable and writable";
        else if (property.userType() == 0)
            refusal = "property without a type";
        else if (reflectable::isNestedRecordTypeName(property.typeName()))
            refusal = "property is a nested record";
        if (refusal) {
            QUORVEL_WARN_FAILED_CHECK_MSG(refusal);
            continue;
        }
        auto* item = new ReflectableData(record, index, 0);
        item->setFixedAttribute(QStringLiteral("translationContext"), QByteArray(className));
        item->setFixedAttribute(QStringLiteral("originalValue"), property.read(record));
        // Both flags are cleared before the rules run, so that the rules have the last word.
        // Cleared afterwards, every item would pass isChangeable.
        item->setFlag(GeneralDataClass::READ_ONLY | GeneralDataClass::HIDDEN_BY_RULE, false);
        // The rules start with the property's own attributes (limits, steps, enum sequence).
        m_pRules->applyItemRules(level, className, item, property, m_pSet);
        connect(record, &QObject::destroyed, item, &ReflectableData::objectDestroyed);
        // The size before the append is the index this item is about to get: 0 for the first one
        // loaded.
        if (qstrcmp(name, kSilentName) == 0)
            m_silentItems.append(m_items.size());
        m_items.append(item);
    }
}

ReflectableData* DirectMonitoringSetValueSetter::shownItem() const
{
    // Gives null rather than an index out of range; display, stepping and acceleration all rely on
    // this check.
    if (!m_pChannelSettings || m_currentItem < 0 || m_currentItem >= m_items.size())
        return nullptr;
    return m_items.at(m_currentItem);
}

void DirectMonitoringSetValueSetter::clearTexts()
{
    indicatorLabel->setText(QString());
    valueLabel->setText(QString());
    unitLabel->setText(QString());
}

void DirectMonitoringSetValueSetter::updateDisplay()
{
    ReflectableData* item = shownItem();
    // Without an item the labels keep their texts, so a caller that wants them empty calls
    // clearTexts itself, as setChannel does.
    if (!item)
        return;
    // The look of the value shown before is reset first; otherwise its mark would stay on an
    // unmodified value.
    m_pValueDelegate->setMarked(false, true);
    m_pValueDelegate->setGrayed(false, true);
    const QVariant label = reflectable::fieldNameText(item);
    const QVariant value = reflectable::itemDisplayText(item);
    const QVariant unit = reflectable::itemUnitText(item);
    // Label and value are required, the unit is not: an invalid unit simply gives an empty text.
    if (!label.isValid() || !value.isValid()) {
        m_pValueDelegate->setGrayed(true, true);
        clearTexts();
    } else {
        QString indicator = label.toString();
        // A changed value is marked and gets a star on its label, so "X" reads "X*".
        if (item->isModified()) {
            indicator += QLatin1Char('*');
            m_pValueDelegate->setMarked(true, true);
        }
        indicatorLabel->setText(indicator);
        valueLabel->setText(value.toString());
        unitLabel->setText(unit.toString());
    }
    update();
}

// Returns true only if the value really changed, which tells the callers to redraw. rotate comes
// back false for anything but numbers, and also when the item is missing or not changeable.
bool DirectMonitoringSetValueSetter::stepCurrentItem(bool up, int step, bool& rotate)
{
    rotate = false;
    bool changed = false;
    ReflectableData* item = shownItem();
    if (!item) {
        QUORVEL_WARN_FAILED_CHECK_MSG("no value to step");
        return false;
    }
    if (!isChangeable(item))
        return false;
    switch (reflectable::valueKind(item)) {
    case ValueKind::Enumerated:
        if (up)
            reflectable::enumIncrement(item, changed, false);
        else
            reflectable::enumDecrement(item, changed, false);
        break;
    case ValueKind::Numeric:
        // Numbers wrap from one limit to the other.
        rotate = true;
        if (up)
            reflectable::numericStepUp(item, step, changed, rotate);
        else
            reflectable::numericStepDown(item, step, changed, rotate);
        break;
    case ValueKind::Boolean:
        if (up)
            reflectable::boolIncrement(item, changed);
        else
            reflectable::boolDecrement(item, changed);
        break;
    case ValueKind::Text:
    case ValueKind::Other:
        break;
    }
    return changed;
}

void DirectMonitoringSetValueSetter::pressMenuButtonKey(int, menu::CMenuActions::MenuAction action)
{
    bool rotate = false;
    switch (action) {
    case menu::CMenuActions::eMenuUp:
        if (!shownItem())
            return;
        // Walking wraps at both ends: with five items up goes from 4 to 0, and down from 0 to 4.
        // It stays possible while a send is awaited; only steps are blocked.
        m_currentItem = m_currentItem + 1 < m_items.size() ? m_currentItem + 1 : 0;
        updateDisplay();
        break;
    case menu::CMenuActions::eMenuDown:
        if (!shownItem())
            return;
        m_currentItem = m_currentItem > 0 ? m_currentItem - 1 : m_items.size() - 1;
        updateDisplay();
        break;
    case menu::CMenuActions::eMenuInc:
    case menu::CMenuActions::eMenuDec:
        if (!m_sending && stepCurrentItem(action == menu::CMenuActions::eMenuInc, 1, rotate))
            updateDisplay();
        break;
    default:
        break;
    }
}

void DirectMonitoringSetValueSetter::releaseMenuButtonKey(int, menu::CMenuActions::MenuAction action)
{
    // Presses and held steps only change the item; the release sends. Three steps during one hold
    // therefore make one send.
    if (m_currentItem == -1)
        return;
    switch (action) {
    case menu::CMenuActions::eMenuUp:
    case menu::CMenuActions::eMenuDown:
        emit menuCrementTypeChanged();
        break;
    case menu::CMenuActions::eMenuInc:
    case menu::CMenuActions::eMenuDec:
        sendActiveSet();
        break;
    default:
        break;
    }
}

// A held key steps like its presses: never while a sent set is awaited, since the device's answer
// replaces the cached set and would drop the step without a trace.
void DirectMonitoringSetValueSetter::decrementAdvanced(int step, bool& rotate)
{
    // The slot gives the direction, not the sign: a step of -10 arrives as 10 with up false. While
    // a send is awaited, stepCurrentItem is not called and rotate keeps the caller's value.
    if (!m_sending && stepCurrentItem(false, std::abs(step), rotate))
        updateDisplay();
}

void DirectMonitoringSetValueSetter::incrementAdvanced(int step, bool& rotate)
{
    if (!m_sending && stepCurrentItem(true, std::abs(step), rotate))
        updateDisplay();
}

void DirectMonitoringSetValueSetter::sendActiveSet()
{
    if (!m_pApplication || !m_pSet || m_currentItem == -1 || m_sending)
        return;
    // All items are checked, not just the shown one, as the whole set is sent. A release without
    // any change sends nothing.
    const bool modified = std::any_of(m_items.cbegin(), m_items.cend(),
                                      [](const ReflectableData* item) { return item->isModified(); });
    if (!modified)
        return;
    // Set before the signal and the send: if updateMonitoringSet runs from within either call, it
    // clears the flag, and setting it afterwards would block all later steps.
    m_sending = true;
    if (!m_silentItems.contains(m_currentItem))
        emit sendingActiveMonitoringSet();
    m_pApplication->sendActiveSet(common_messages::monitoring::CMonitoringSet(*m_pSet));
}

void DirectMonitoringSetValueSetter::updateMonitoringSet()
{
    // The items must be renewed before the display reads them, and the signal comes last so that
    // its receivers meet the new values with steps allowed again.
    rebuildItems();
    m_sending = false;
    updateDisplay();
    emit activeMonitoringSetUpdated();
}

void DirectMonitoringSetValueSetter::changeAccessLevel()
{
    // The change is not lost: the rebuild in updateMonitoringSet reads the access level anew.
    if (m_sending)
        return;
    rebuildItems();
    updateDisplay();
}

core::ValueSpinTypeAcceleration* DirectMonitoringSetValueSetter::createAcceleration(
    menu::CMenuActions::MenuAction action)
{
    // Returns null when a held key should not accelerate: no shown item, a locked or non-numeric
    // one, one waiting for its save, no step range, or another action. Otherwise the new object
    // goes to the caller and is not kept here.
    ReflectableData* item = shownItem();
    if (!item || !isChangeable(item) || reflectable::valueKind(item) != ValueKind::Numeric
        || (item->flags() & kWaitingForSave))
        return nullptr;
    core::ValueSpinRange range;
    if (!reflectable::loadStepRange(item, range))
        return nullptr;
    if (action != menu::CMenuActions::eMenuDec && action != menu::CMenuActions::eMenuInc)
        return nullptr;
    auto* acceleration = new core::ValueSpinTypeAcceleration(core::ValueSpinTypeAcceleration::createSteps(range));
    if (action == menu::CMenuActions::eMenuDec)
        connect(acceleration, &core::AbstractSpinTypeAcceleration::advanced, this,
                &DirectMonitoringSetValueSetter::decrementAdvanced);
    else
        connect(acceleration, &core::AbstractSpinTypeAcceleration::advanced, this,
                &DirectMonitoringSetValueSetter::incrementAdvanced);
    return acceleration;
}

void DirectMonitoringSetValueSetter::changeEvent(QEvent* event)
{
    // The texts are fetched again on each display, so a redraw is enough to translate them; the
    // items stay as they are.
    if (event->type() == QEvent::LanguageChange)
        updateDisplay();
    DirectValueIndicator::changeEvent(event);
}

} // namespace tovren::Quorvel::monitoring
