/*
 * Fills a pre-balancing settings record through the installed feed, shows it as a tree, and sends
 * the operator's edits to the manual-balancing storage. send() either switches to the set whose
 * number is in the record or transmits the changed set. Before either, the edited rows are checked
 * again against the current access level, as it may have changed since the tree was built. A
 * switch is refused as a whole if its row is locked, whereas a changed set goes out with locked
 * rows at their original values.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableCSettingsParameters.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/CSettingsReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/SettingsId.h"
#include "platform/application/ManualBalancingStorage.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>
#include <QVector>

#include <exception>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;

namespace {

// The check for a living data object matters to the callers: propertyOf() and isGrayedNow()
// dereference it without asking again.
bool isEditedValue(const GeneralDataClass* item)
{
    return item->isModified() && !item->isRecordHeader() && item->dataObject();
}

QMetaProperty propertyOf(const GeneralDataClass* item)
{
    return item->dataObject()->metaObject()->property(item->dataIndex());
}

} // namespace

ReflectableCSettingsParameters::ReflectableCSettingsParameters(QObject* parent)
    : ReflectableParameters(parent)
    , m_pPopulator(new CSettingsReflectableDataTreePopulator(this))
{
    connectParent(SIGNAL(preBalancingCSettingsValueChange(QAbstractItemModel*, bool&)),
                  SLOT(preBalancingCSettingsChange(QAbstractItemModel*, bool&)));
    connectParent(SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*)),
                  SLOT(setPreBalancing(tovren::Application::ManualBalancingApplication*)));
    if (!isValid())
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableCSettingsParameters::~ReflectableCSettingsParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableCSettingsParameters::populator() const
{
    return m_pPopulator;
}

void ReflectableCSettingsParameters::refreshFromFeed()
{
    // Without a feed the record simply keeps its present values.
    if (m_feed)
        m_feed(m_settings);
}

void ReflectableCSettingsParameters::setPreBalancing(Application::ManualBalancingApplication* app)
{
    m_pApplication = app;
    if (app)
        refreshFromFeed();
    else
        m_settings = manual_balancing::CSettings();
    rebuildTree();
}

void ReflectableCSettingsParameters::preBalancingCSettingsChange(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (!hasApplication())
        return;
    // The refresh is passed as a callback, so the record is not overwritten before
    // takeDeviceValuesKeepingEdits() has control.
    takeDeviceValuesKeepingEdits(model, [this] { refreshFromFeed(); }, updated);
}

bool ReflectableCSettingsParameters::send(bool switchToSet)
{
    if (!hasApplication() || isWaitingSaveComplete())
        return false;
    Application::ManualBalancingStorage* storage = m_pApplication->storage();
    if (!storage) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // The engine's value types throw on values they refuse; nothing of that may reach the event loop.
    return sendAndWait([&] {
        try {
            return switchToSet ? switchSet(storage) : changeSettings(storage);
        } catch (const std::exception&) {
            QUORVEL_WARN_FAILED_CHECK();
            return false;
        }
    });
}

// Runs the populator's rules on a throwaway item for the same object and property and reads the
// READ_ONLY flag they leave. The probe starts with flags 0, so an earlier state has no say, and
// the real tree item keeps its flags.
bool ReflectableCSettingsParameters::isGrayedNow(const GeneralDataClass* item, int accessLevel)
{
    QObject* owner = item->dataObject();
    ReflectableData probe(owner, item->dataIndex(), 0);
    m_pPopulator->applyItemRules(static_cast<Application::RightsManager::AccessLevel>(accessLevel), owner->metaObject()->className(), &probe,
                                 propertyOf(item), &m_settings);
    return probe.flags() & GeneralDataClass::READ_ONLY;
}

bool ReflectableCSettingsParameters::switchSet(Application::ManualBalancingStorage* storage)
{
    const int number = m_settings.id();
    // Both limits are valid numbers. The check stands before the SettingsId is built from the
    // number further down.
    if (number < manual_balancing::SettingsId::minimum || number > manual_balancing::SettingsId::maximum) {
        QUORVEL_WARN_FAILED_CHECK_MSG("set number outside the engine's range");
        return false;
    }
    const int level = currentAccessLevel();
    bool grayed = false;
    forEachItem([&](GeneralDataClass* item) {
        // Just the edited rows marked isSetChanging count; other edits neither block the switch
        // nor go out with it.
        if (isEditedValue(item) && item->fixedAttribute(QStringLiteral("isSetChanging")).toBool())
            grayed = grayed || isGrayedNow(item, level);
    });
    if (grayed) {
        QUORVEL_WARN_FAILED_CHECK_MSG("the set number is no longer editable at this access level");
        return false;
    }
    storage->switchCurrentSettings(manual_balancing::SettingsId(number));
    return true;
}

bool ReflectableCSettingsParameters::changeSettings(Application::ManualBalancingStorage* storage)
{
    const int level = currentAccessLevel();
    QVector<GeneralDataClass*> grayed;
    bool outOfLimits = false;
    bool sendable = false;
    // This pass only sorts the edits and writes nothing, so a refusal below leaves the record as
    // it was. With three edits, one locked and two within limits, the locked one is set aside and
    // the set is sent with the other two. If the locked one is the only edit, sendable stays false
    // and nothing is sent.
    forEachItem([&](GeneralDataClass* item) {
        if (!isEditedValue(item))
            return;
        // Locked rows leave before the limit check, so a bad value in a row that is not sent
        // cannot block the others.
        if (isGrayedNow(item, level)) {
            grayed.append(item);
            return;
        }
        auto* owner = qobject_cast<common_messages::Reflectable*>(item->dataObject());
        // An owner that is no Reflectable cannot be asked for its limits and therefore counts as
        // out of limits.
        outOfLimits = outOfLimits || !owner || owner->isFieldOutOfLimits(item->dataIndex());
        sendable = true;
    });
    if (outOfLimits) {
        QUORVEL_WARN_FAILED_CHECK_MSG("an edited value lies outside its limits");
        return false;
    }
    if (!grayed.isEmpty())
        QUORVEL_WARN_FAILED_CHECK_MSG("edits the access level no longer allows stay unsent");
    if (!sendable)
        return false;

    // A row the operator may no longer edit goes with the device's value; his edit stays marked.
    QVector<QVariant> edits;
    // edits and grayed run in parallel: edits.at(i) is the operator's value for grayed.at(i), and
    // the restoring loop relies on that order.
    for (GeneralDataClass* item : grayed) {
        edits.append(propertyOf(item).read(item->dataObject()));
        propertyOf(item).write(item->dataObject(), item->fixedAttribute(QStringLiteral("originalValue")));
    }
    manual_balancing::Settings settings;
    // Has to run between the two loops, while the locked rows hold their original values.
    m_settings.fillImpl(settings);
    for (int i = 0; i < grayed.size(); ++i)
        propertyOf(grayed.at(i)).write(grayed.at(i)->dataObject(), edits.at(i));
    storage->changeCurrentSettings(settings);
    return true;
}

} // namespace tovren::Quorvel::reflectable
