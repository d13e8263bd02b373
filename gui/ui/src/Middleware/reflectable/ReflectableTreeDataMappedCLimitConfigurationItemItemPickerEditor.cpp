/*
 * Runs one edit of the limit picker, from the loaded channel record to the write into the picked
 * limit. rowForUserValue fills the list and names the opening row, startIndexSet arms the change
 * detection, and selectedIndexActivate then passes real changes to reportChange, which may accept
 * the edit or start the shot. Saving does not write the item's own cell: it looks up the
 * signalSource cell of the picked limit and puts the channel's input there.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor.h"

#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>

namespace tovren::Quorvel::reflectable {

namespace {

constexpr int kNoSignalSource = CMonitoringSetReflectableDataTreePopulator::unassignedSignalSource;
constexpr int kAeChannelCount = 2;
constexpr int kVoltageChannelCount = 4;
constexpr int kFirstVoltageSignalSource = 4;

} // namespace

using ThisEditor = ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor;

ThisEditor::ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor(general::GeneralDataClass* data,
                                                                             QWidget* parent, int okEventType,
                                                                             int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    // Connected after the item is bound, so that copying its attributes reaches none of these.
    connect(this, SIGNAL(startValueSet(int)), this, SLOT(startIndexSet(int)));
    // A shot that runs out accepts the edit, just as Return does; it does not cancel it.
    connect(shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(selectedIndexActivate(int)));
    connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
    // The tree view's keys move between rows; the closed picker must not take them.
    m_keyNavigation = false;
}

ThisEditor::~ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor() = default;

bool ThisEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                            const char* signal)
{
    return connectEditorKey(KeypadKeys::Releases, key, modifiers, pressed, sender, signal);
}

void ThisEditor::retranslateEntries()
{
    // The titles come first because restrictedName() must already hold the new language when the
    // extra entry is relabelled below. That entry is found by its data, not its position, and is
    // left alone when the restricted list is empty.
    refreshTitles();
    MappedCLimitConfigurationItemDelegateItemPicker::retranslateEntries();
    const QVariant extraValue = restrictedList().value(0);
    if (!extraValue.isValid())
        return;
    const int row = findData(extraValue);
    if (row >= 0)
        setItemText(row, restrictedName());
}

// The voltage assignment is asked for first, so a record carrying both properties goes by that
// one. Voltage channel 2 gives 2 + 4 = 6, while voltage channel 4 or AE channel 2 is out of range
// and gives kNoSignalSource, still with a true result. On false, source is left untouched.
bool ThisEditor::signalSourceOf(const QObject* channel, int& source)
{
    if (!channel)
        return false;
    const QVariant voltage = channel->property("voltageChannelAssignment");
    if (voltage.isValid()) {
        const int v = voltage.toInt();
        source = v >= 0 && v < kVoltageChannelCount ? v + kFirstVoltageSignalSource : kNoSignalSource;
        return true;
    }
    const QVariant ae = channel->property("channelAssignment");
    if (ae.isValid()) {
        const int v = ae.toInt();
        source = v >= 0 && v < kAeChannelCount ? v : kNoSignalSource;
        return true;
    }
    return false;
}

void ThisEditor::bulletHit()
{
    acceptNow();
}

void ThisEditor::cancelAll()
{
    cancelNow();
}

void ThisEditor::externalDecrementRelease(bool& handled)
{
    handled = true;
    stopShot();
    cancelEditing();
}

// The value the delegate loads is the channel record; the picker lists the limits that record does
// not use yet and opens on the extra entry after them.
int ThisEditor::rowForUserValue(const QVariant& value)
{
    if (!model() || !generalDataClass())
        return -1;
    QObject* channel = value.value<QObject*>();
    if (!channel) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    setLimitConfiguration(channel->property("mappedLimits"));
    emit settingStartValue();
    // The list must be filled before this count: three free limits and the extra entry make 4, so
    // row 3 opens. An empty picker gives -1, which is no row.
    return count() - 1;
}

void ThisEditor::generalDataClassAttached()
{
    watchBoundItem();
    refreshTitles();
}

void ThisEditor::cancelEditing()
{
    // The popup is closed before the base ends the edit, here and in dropGeneralDataClass.
    hidePopup();
    ReflectableTreeDataItemEditor::cancelEditing();
}

void ThisEditor::dropGeneralDataClass()
{
    hidePopup();
    ReflectableTreeDataItemEditor::dropGeneralDataClass();
}

void ThisEditor::startIndexSet(int index)
{
    m_currentIndex = index;
    m_startValueSet = true;
}

void ThisEditor::selectedIndexActivate(int index)
{
    // Index changes made before the start row is known are part of loading and are not reported,
    // nor is a repeat of the current row. Starting on row 3, a move to row 1 is reported once.
    if (!m_startValueSet || index == m_currentIndex)
        return;
    m_currentIndex = index;
    reportChange();
}

void ThisEditor::startUserInput()
{
    stopShot();
}

// Saving writes the one field that ties the picked limit to the channel; the extra entry and any
// value outside the listed limits save nothing.
void ThisEditor::saveEditorData(bool& done)
{
    // Set first, so that every early return below reports that nothing was saved.
    done = false;
    if (!canSave())
        return;
    const QMetaProperty property = userProperty();
    const QVariant value = property.isValid() ? property.read(this) : QVariant();
    if (!value.isValid())
        return;
    // A value that does not convert to a number becomes 0 and is refused with the rest. If
    // restrictedIndex() is 5, only 1 to 4 go on.
    const int picked = value.toInt();
    if (picked < 1 || picked >= restrictedIndex())
        return;
    general::GeneralDataClass* item = generalDataClass();
    const general::GeneralDataLocation location =
        item->resolveDataLocation({QByteArrayLiteral("mappedLimits"), picked, QByteArrayLiteral("signalSource")});
    const QModelIndex index = model()->indexOfLocation(location, column());
    if (!index.isValid())
        return;
    int source = 0;
    if (!signalSourceOf(item->resolveDataLocation({0}).object, source))
        return;
    // An out-of-range assignment is written too, as kNoSignalSource; done tells whether the model
    // took the value.
    done = model()->setData(index, QVariant(source), Qt::EditRole);
}

void ThisEditor::editorStartClick()
{
    showPopupPopped(true);
}

void ThisEditor::destroyGeneralDataClass(QObject* object)
{
    dropIfBoundItem(object);
}

// The translated field name carries the title, the extra entry's name in braces and a remark in
// square brackets for the translators.
void ThisEditor::refreshTitles()
{
    general::GeneralDataClass* item = generalDataClass();
    if (!item)
        return;
    const QByteArray selector = item->fixedAttribute(QStringLiteral("selector")).toByteArray();
    const QByteArray context = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
    const QString text = QCoreApplication::translate(context.constData(), selector.constData());
    // "Limit {None} [remark]" is cut to "Limit {None} ", which gives the title "Limit" and the
    // name "None". Without a square bracket indexOf returns -1 and left(-1) keeps the whole text;
    // without a brace the name is empty.
    const QString shown = text.left(text.indexOf(QLatin1Char('[')));
    const QString title = shown.section(QLatin1Char('{'), 0, 0).trimmed();
    QString name = shown.section(QLatin1Char('{'), 1, 1).trimmed();
    name.remove(QLatin1Char('}'));
    setRestrictedName(name);
    setPopupTitle(title);
}

} // namespace tovren::Quorvel::reflectable
