/*
 * Builds the state of a monitoring set's rows: what is shown, what is locked, which choices are
 * offered and which headers act as pickers. Value rows are reset and locked by level before a
 * table of handlers makes the exceptions, so a handler has the last word. Signal sources differ
 * from the other fields in that their choices come from the record behind the row. Headers of
 * channel settings get an editor of their own in prepareHeader.
 */
#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableFieldRules.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::reflectable {

namespace {

using Rights = tovren::Application::RightsManager;

constexpr int kMarkedSignalSource = CMonitoringSetReflectableDataTreePopulator::unassignedSignalSource;
constexpr int kEditorShotDelayMs = 4500;

void hide(ReflectableData* item, const QMetaProperty&, int)
{
    item->setFlag(rules::kHidden, true);
}

void lock(ReflectableData* item, const QMetaProperty&, int)
{
    item->setFlag(rules::kReadOnly, true);
}

// The set number is chosen by switching sets, not by editing; it stays readable from Operator up.
void setNumber(ReflectableData* item, const QMetaProperty&, int level)
{
    item->setFlag(rules::kHidden, true);
    if (level >= Rights::OPERATOR)
        item->setFlag(rules::kReadOnly, false);
}

// Only ever adds the flags. Developer and up keep the cleared state that applyItemRules set before
// the table.
void belowDeveloperHideAndLock(ReflectableData* item, const QMetaProperty&, int level)
{
    if (level < Rights::DEVELOPER)
        item->setFlag(rules::kHiddenReadOnly, true);
}

// Writes the flags at every level, so from Developer up it also clears them and does not rely on
// the reset made earlier.
void fastLimit(ReflectableData* item, const QMetaProperty&, int level)
{
    item->setFlag(rules::kHiddenReadOnly, level < Rights::DEVELOPER);
}

// The numbers are enum values, so a property that is not an enum is left alone. Service and up get
// no restriction from here.
void restrictOffsetRange(ReflectableData* item, const QMetaProperty& property, int level)
{
    if (property.isEnumType() && level < Rights::SERVICE)
        rules::setRestricted(item, {5, 6});
}

// The choices of a signal source depend on what the record is connected to, so the record fills them.
bool fillSignalSource(ReflectableData* item, const QMetaProperty& property)
{
    // The record has to be a Reflectable to be asked for its choices. Without one the function
    // returns false and leaves the item's lists untouched, which tells signalSource to stop too.
    auto* record = qobject_cast<common_messages::Reflectable*>(item->dataObject());
    if (!record) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    common_messages::ReflectableEnumSequence sequence;
    QStringList invalidKeys;
    QVariantList restricted;
    bool filled = false;
    // The record reports through "filled" whether it supplied anything; the three lists are taken
    // over only when it did.
    record->enumFillerFunction(QString::fromLatin1(property.name()), sequence, invalidKeys, restricted, filled);
    if (filled) {
        item->setAttribute(QStringLiteral("enumSequence"), QVariant::fromValue(sequence));
        item->setAttribute(QStringLiteral("invalidList"), invalidKeys);
        rules::setRestricted(item, restricted);
    } else {
        // The record offered nothing, so no key is ruled out, while the sequence and the
        // restrictions the item already has stay in place. This still counts as success, and the
        // function returns true.
        item->setAttribute(QStringLiteral("invalidList"), QStringList());
    }
    return true;
}

void assignedSignalSource(ReflectableData* item, const QMetaProperty& property, int)
{
    fillSignalSource(item, property);
}

// Adds to the shared filling a mark for limits without a source: the value 10 is marked as a
// choice in the list, and the row itself is marked when the property currently reads 10. A row
// that reads 3 gets the mark list but no mark of its own.
void signalSource(ReflectableData* item, const QMetaProperty& property, int)
{
    if (!fillSignalSource(item, property))
        return;
    item->setAttribute(QStringLiteral("markList"), QVariantList{kMarkedSignalSource});
    if (property.read(item->dataObject()).toInt() == kMarkedSignalSource)
        item->setFlag(rules::kMarked, true);
}

// The same field can behave differently under the two limit classes: "signalSource" is marked
// under CSingleLimitConfiguration only, and "name" is locked there only. A new rule for both
// classes needs two entries.
constexpr rules::FieldRule kMonitoringSetRules[] = {
    {"CMonitoringSet", "setNumber", setNumber},
    {"CMonitoringSet", "assignedAEChannelCount", hide},
    {"CMonitoringSet", "assignedVoltageChannelCount", hide},
    {"CAEChannelSettings", "channelAssignment", hide},
    {"CAEChannelSettings", "keltoFrequencyRange", belowDeveloperHideAndLock},
    {"CAEChannelSettings", "crashLimitIsFastLimit", belowDeveloperHideAndLock},
    {"CAEChannelSettings", "analogOutputFrequencyRange", belowDeveloperHideAndLock},
    {"CAEChannelSettings", "aeOffsetRange", restrictOffsetRange},
    {"CSingleLimitConfiguration", "signalSource", signalSource},
    {"AssignedCSingleLimitConfiguration", "signalSource", assignedSignalSource},
    {"CSingleLimitConfiguration", "isConfigured", lock},
    {"AssignedCSingleLimitConfiguration", "isConfigured", lock},
    {"AssignedCSingleLimitConfiguration", "fastLimit", fastLimit},
    {"CSingleLimitConfiguration", "name", lock},
};

} // namespace

CMonitoringSetReflectableDataTreePopulator::CMonitoringSetReflectableDataTreePopulator(QObject* parent)
    : ReflectableDataTreePopulator(parent)
{
}

bool CMonitoringSetReflectableDataTreePopulator::applyHeaderRules(AccessLevel accessLevel, const char*,
                                                                  ReflectableData* item,
                                                                  const QMetaProperty& property, QObject*)
{
    if (!item || !property.isValid())
        return false;
    // Cleared first so that a header locked at a lower level becomes editable again once the level
    // reaches Expert.
    item->setFlag(rules::kHiddenReadOnly, false);
    if (accessLevel < Rights::EXPERT)
        item->setFlag(rules::kReadOnly, true);
    return rules::isShown(item);
}

bool CMonitoringSetReflectableDataTreePopulator::applyItemRules(AccessLevel accessLevel, const char* className,
                                                                ReflectableData* item, const QMetaProperty& property,
                                                                QObject*)
{
    if (!item || !property.isValid())
        return false;
    applyPropertyAttributes(item, property);
    // This order matters. The reset drops any hidden or read-only state left by the attributes or
    // an earlier pass, the lock below Expert follows it, and the table comes last. A reset after
    // the table would bring the hidden channel counts back into view.
    item->setFlag(rules::kHiddenReadOnly, false);
    if (accessLevel < Rights::EXPERT)
        item->setFlag(rules::kReadOnly, true);
    rules::applyFieldRules(kMonitoringSetRules, className, item, property, accessLevel);
    return rules::isShown(item);
}

void CMonitoringSetReflectableDataTreePopulator::initializeItem(const char* className, ReflectableData* item,
                                                                const QMetaProperty& property, QObject*)
{
    rules::markSetNumberItem(className, item, property);
}

// A channel's settings header is itself a value: the limit configuration the channel uses, picked
// in place.
void CMonitoringSetReflectableDataTreePopulator::prepareHeader(const char* className, ReflectableData* item,
                                                               const QMetaProperty& property, QObject*)
{
    // Zero means that the type is not one of the channel settings, and the header stays an
    // ordinary one. Any other result is itself the flag to set on the item.
    const unsigned channelFlag = channelSettingsFlag(property.typeName());
    if (!channelFlag)
        return;
    item->setFlag(channelFlag, true);
    // QByteArray copies the characters, so these attributes do not depend on how long the caller's
    // strings live.
    item->setFixedAttribute(QStringLiteral("translationContext"), QByteArray(className));
    item->setFixedAttribute(QStringLiteral("selector"), QByteArray(property.name()));
    item->setAttribute(QStringLiteral("shotDelay"), kEditorShotDelayMs);
    // Only the address of the static meta object is passed; it lives as long as the program, so
    // the item never holds a dangling pointer to it.
    item->setEditorMetaObject(&ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor::staticMetaObject);
    item->setAttribute(QStringLiteral("frame"), false);
}

} // namespace tovren::Quorvel::reflectable
