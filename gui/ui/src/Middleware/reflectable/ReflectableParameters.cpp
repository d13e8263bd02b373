/*
 * Keeps an item tree in step with a record and tracks whether the device has confirmed what was
 * sent. rebuildTree creates the tree under a new header row, and refreshTree later updates it
 * through the populator; both store the access level they used. A wait begun by sendAndWait ends
 * through setWaitingSaveComplete(false), as when takeDeviceValues runs, or through the timer,
 * which marks the root as not confirmed. The wait state lives both in members and in the root's
 * flags, so the two must change together.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QVector>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;
using general::GeneralDataClassTreeCursor;

ReflectableParameters::ReflectableParameters(QObject* parent)
    : QObject(parent)
    , m_pCursor(new GeneralDataClassTreeCursor(this))
{
    m_accessLevel = readAccessLevel();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveTimeoutMs);

    requireConnection(connect(&m_saveTimer, &QTimer::timeout, this, &ReflectableParameters::resetWaitingSaveComplete));
    // These connections go by signature text, resolved at run time, so the parent's class need not
    // be known here. A parent that is null or lacks a signal or slot of exactly this signature
    // makes the source invalid instead of failing to compile.
    if (m_valid)
        requireConnection(parent && connect(this, SIGNAL(savingFlagsChanged()), parent, SLOT(changeSavingFlags())));
    connectParent(SIGNAL(accessLevelVisibilityChanged(QAbstractItemModel*, bool&)),
                  SLOT(changeAccessLevelVisibility(QAbstractItemModel*, bool&)));
    connectParent(SIGNAL(immediateDataChanged(QAbstractItemModel*, bool&)),
                  SLOT(changeImmediateData(QAbstractItemModel*, bool&)));
    if (!m_valid)
        QUORVEL_WARN_FAILED_CHECK();
}

ReflectableParameters::~ReflectableParameters() = default;

general::GeneralDataClassTreePopulatorInterface* ReflectableParameters::populator() const
{
    // Without a populator from a subclass, rebuildTree stops after clearing the children and
    // refreshTree does nothing.
    return nullptr;
}

void ReflectableParameters::connectParent(const char* signal, const char* slot)
{
    if (m_valid)
        requireConnection(parent() && connect(parent(), signal, this, slot));
}

void ReflectableParameters::requireConnection(bool connected)
{
    // Once false, the result stays false; a later connection that succeeds cannot make the source
    // valid again.
    m_valid = m_valid && connected;
}

int ReflectableParameters::readAccessLevel() const
{
    const Application::RightsManager* rights = GuiController::rightsManagerFromObject(parent());
    return rights ? rights->accessLevel() : 0;
}

void ReflectableParameters::rebuildTree()
{
    m_pCursor->clearChildren();
    m_waitingSaveComplete = false;
    general::GeneralDataClassTreePopulatorInterface* treePopulator = populator();
    // Without a record to show the old root row stays, now without children.
    if (!hasApplication() || !treePopulator)
        return;
    QObject* shown = record();
    auto* header = new ReflectableHeaderData(shown);
    connect(shown, &QObject::destroyed, header, &ReflectableHeaderData::objectDestroyed);
    // The item that setItem returns is deleted here, so no pointer to an earlier root item may be
    // kept across a rebuild.
    delete m_pCursor->setItem(header);
    m_accessLevel = readAccessLevel();
    treePopulator->populateTree(static_cast<Application::RightsManager::AccessLevel>(m_accessLevel), m_pCursor,
                                shown);
}

void ReflectableParameters::refreshTree(QAbstractItemModel* model, bool resetModified)
{
    general::GeneralDataClassTreePopulatorInterface* treePopulator = populator();
    if (!hasApplication() || !treePopulator)
        return;
    m_accessLevel = readAccessLevel();
    treePopulator->updateTree(static_cast<Application::RightsManager::AccessLevel>(m_accessLevel), 0, model,
                              m_pCursor, record(), resetModified);
}

void ReflectableParameters::takeDeviceValues(QAbstractItemModel* model, bool& updated)
{
    refreshTree(model, true);
    setWaitingSaveComplete(false);
    updated = true;
}

void ReflectableParameters::refreshKeepingOriginalValues(QAbstractItemModel* model, bool& updated)
{
    // The switch is static, not part of this tree's populator, so it is set just for this refresh
    // and put back to its previous value, which keeps nested calls correct.
    const bool previous = ReflectableDataTreePopulator::keepOriginalValues;
    ReflectableDataTreePopulator::keepOriginalValues = true;
    refreshTree(model, false);
    ReflectableDataTreePopulator::keepOriginalValues = previous;
    updated = true;
}

namespace {

QVariant itemValue(const GeneralDataClass* item)
{
    // Reads the property raw, without the placeholder text that the public itemValue gives for
    // uneditable types, so the value can be written back unchanged.
    const QObject* record = item->dataObject();
    return record ? record->metaObject()->property(item->dataIndex()).read(record) : QVariant();
}

void visitItems(const GeneralDataClassTreeCursor* node, const std::function<void(GeneralDataClass*)>& visit)
{
    // A node without an item is still descended into, and the starting node's own item is not
    // visited.
    for (const GeneralDataClassTreeCursor* child : node->childNodes()) {
        if (child->item())
            visit(child->item());
        visitItems(child, visit);
    }
}

} // namespace

void ReflectableParameters::forEachItem(const std::function<void(GeneralDataClass*)>& visit) const
{
    visitItems(m_pCursor, visit);
}

void ReflectableParameters::takeDeviceValuesKeepingEdits(QAbstractItemModel* model,
                                                         const std::function<void()>& reload, bool& updated)
{
    // The item pointers are used again after the reload and the refresh, so both must leave the
    // items alive. The record pointer is first compared with what the item reports and used only
    // if they match.
    struct Edit
    {
        GeneralDataClass* item;
        QObject* record;
        int propertyIndex;
        QVariant value;
    };
    QVector<Edit> edits;
    const GeneralDataClass* setItem = nullptr;
    QVariant deviceSet;
    // Edits and the device's set are collected before reload, which overwrites the record they are
    // read from.
    forEachItem([&](GeneralDataClass* item) {
        if (item->fixedAttribute(QStringLiteral("isSetChanging")).toBool()) {
            setItem = item;
            deviceSet = item->fixedAttribute(QStringLiteral("originalValue"));
        }
        if (item->isModified() && !item->isRecordHeader() && item->dataObject())
            edits.append({item, item->dataObject(), item->dataIndex(), itemValue(item)});
    });
    reload();
    // The comparison is with the set the device last reported, not one the operator picked. Loaded
    // with set 2, a reload that brings 3 drops the edits; if the operator chose 3 but the device
    // still reports 2, they are kept.
    if (setItem && itemValue(setItem) != deviceSet)
        edits.clear();
    // This has to precede the loop below: it makes the fresh values the original ones, against
    // which each edit is then judged.
    takeDeviceValues(model, updated);

    bool kept = false;
    for (const Edit& edit : edits) {
        // An item now bound elsewhere (a nested record that went) has no edit to keep.
        if (edit.item->dataObject() != edit.record || edit.item->dataIndex() != edit.propertyIndex)
            continue;
        if (!edit.record->metaObject()->property(edit.propertyIndex).write(edit.record, edit.value))
            continue;
        // Take an edit from 5 to 7. If the device now reports 6, the 7 is written back and stays
        // marked; if it reports 7 itself, the mark is cleared.
        const bool differs = edit.value != edit.item->fixedAttribute(QStringLiteral("originalValue"));
        edit.item->setFlag(GeneralDataClass::MODIFIED, differs);
        kept = kept || differs;
    }
    // The rows were refreshed before the edits went back in, so they need a second pass, one that
    // does not take the edited values as originals.
    if (kept)
        refreshKeepingOriginalValues(model, updated);
}

bool ReflectableParameters::sendAndWait(const std::function<bool()>& action)
{
    // The order matters: the action runs only if there is an application and no wait is open, and
    // the wait begins only if the action succeeded.
    if (!hasApplication() || m_waitingSaveComplete || !action())
        return false;
    setWaitingSaveComplete(true);
    return true;
}

// deviceNumber is written only on success: 255 passes, while 256, which the cast would turn into
// 0, is refused.
bool ReflectableParameters::deviceSetNumber(int setNumber, unsigned char& deviceNumber)
{
    // Narrowing a larger number would switch the device to some other set.
    if (setNumber < 0 || setNumber > 255) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    deviceNumber = static_cast<unsigned char>(setNumber);
    return true;
}

// The answer returns through the reference while the emitter is still in its call, so the
// connection must stay direct.
void ReflectableParameters::changeAccessLevelVisibility(QAbstractItemModel* model, bool& updated)
{
    updated = false;
    if (readAccessLevel() == m_accessLevel)
        return;
    refreshTree(model, false);
    updated = true;
}

void ReflectableParameters::changeImmediateData(QAbstractItemModel* model, bool& updated)
{
    refreshTree(model, false);
    updated = true;
}

void ReflectableParameters::setWaitingSaveComplete(bool waiting)
{
    GeneralDataClass* root = m_pCursor->item();
    // Without a root item there is nowhere to show a wait, so none is recorded, even when one was
    // asked for.
    if (!root) {
        QUORVEL_WARN_FAILED_CHECK();
        m_waitingSaveComplete = false;
        m_saveTimeouts = 0;
        return;
    }
    m_waitingSaveComplete = waiting;
    if (waiting) {
        // Every wait is bounded, however many ran out before: a device that stays silent must not
        // leave the record refused for sending until the tree is rebuilt.
        m_saveTimer.start();
        root->setFlag(GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION, true);
    } else {
        m_saveTimer.stop();
        m_saveTimeouts = 0;
        root->setFlag(GeneralDataClass::ROOT_WAIT_MASK, false);
    }
}

void ReflectableParameters::resetWaitingSaveComplete()
{
    if (GeneralDataClass* root = m_pCursor->item()) {
        root->setFlag(GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION, false);
        // rebuildTree drops a wait without stopping the timer, so the timeout may arrive when
        // nothing is pending; this test keeps the new root from being marked as not confirmed.
        if (m_waitingSaveComplete)
            root->setFlag(GeneralDataClass::ROOT_NOT_CONFIRMED, true);
    }
    // The root's flags are already updated here, so a slot run by this signal can read the outcome
    // from them.
    if (m_waitingSaveComplete)
        emit savingFlagsChanged();
    ++m_saveTimeouts;
    m_waitingSaveComplete = false;
}

} // namespace tovren::Quorvel::reflectable
