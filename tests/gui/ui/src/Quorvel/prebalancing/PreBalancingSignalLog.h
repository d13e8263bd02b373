/*
 * Turns the signals of a QObject into a list of readable strings that a test can compare.
 * SignalLog finds the signals through the sender's meta-object and receives them all in one
 * qt_metacall override, which uses describeValue() to write each argument according to its
 * meta-type id. StorageEventLog appends storage events to the same list, so signals and events
 * keep their common order. passEventLoop() lets queued work run, so that its signals reach the log
 * before a test reads it.
 */
#pragma once

#include "manual_balancing/StorageObserver.h"
#include "platform/application/ManualBalancingMetaTypes.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVector>

namespace tovren::test {

// One pass of the event loop, as the GUI thread's loop makes between two events: what was
// scheduled with a zero delay runs now.
inline void passEventLoop()
{
    QCoreApplication::processEvents();
}

// A manual-balancing value as the logs write it: "settings 2 \"fast\"", "list 3 \"big\"",
// "1 default, 2 big", "results at 1700000000", "Idle", the status's fields, "w1=0, w2=180 | ...".
inline QString describeValue(int type, const void* value)
{
    using namespace manual_balancing;
    using namespace manual_balancing::storage;
    // The type id is compared before each cast, since the void pointer itself carries no type.
    // Strings are returned bare, without quotes.
    if (type == QMetaType::QString)
        return *static_cast<const QString*>(value);
    if (type == qMetaTypeId<Settings>()) {
        const Settings& settings = *static_cast<const Settings*>(value);
        // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
        return QString("settings %1 \"%2\"").arg(settings.getId().value()).arg(settings.getName().c_str());
    }
    if (type == qMetaTypeId<SettingsId>())
        return QString::number(static_cast<const SettingsId*>(value)->value());
    if (type == qMetaTypeId<StorageListId>())
        return QString::number(static_cast<const StorageListId*>(value)->value());
    if (type == qMetaTypeId<ScrewList>()) {
        const ScrewList& list = *static_cast<const ScrewList*>(value);
        return QString("list %1 \"%2\"").arg(list.getId().value()).arg(list.name().c_str());
    }
    if (type == qMetaTypeId<TestUnbalanceDeltaList>()) {
        const TestUnbalanceDeltaList& list = *static_cast<const TestUnbalanceDeltaList*>(value);
        return QString("list %1 \"%2\"").arg(list.getId().value()).arg(list.name().c_str());
    }
    if (type == qMetaTypeId<StorageListMetaData>()) {
        const StorageListMetaData& metaData = *static_cast<const StorageListMetaData*>(value);
        QStringList entries;
        for (unsigned i = 0; i < metaData.size(); ++i)
            entries << QString("%1 %2").arg(metaData.at(i).getId().value()).arg(metaData.at(i).name().c_str());
        // An empty list gives an empty string, so its signal is logged with nothing between the
        // brackets.
        return entries.join(", ");
    }
    if (type == qMetaTypeId<CycleResults>()) {
        const CycleResults& results = *static_cast<const CycleResults*>(value);
        return results.isPresent() ? QString("results at %1").arg(results.getTime()) : QString("no results");
    }
    if (type == qMetaTypeId<WeightPositionsFromLastCycle>()) {
        const WeightPositionsFromLastCycle& last = *static_cast<const WeightPositionsFromLastCycle*>(value);
        // Only plane 1 is written, so two values that differ on plane 2 alone read the same.
        return last.isValid() ? QString::fromStdString(last.getPositions().plane1().toString()) : QString("none");
    }
    if (type == qMetaTypeId<ManualBalancingState>())
        return stateName(*static_cast<const ManualBalancingState*>(value));
    if (type == qMetaTypeId<ManualBalancingStatus>())
        return QString::fromStdString(static_cast<const ManualBalancingStatus*>(value)->toString());
    if (type == qMetaTypeId<WeightPositions>()) {
        const WeightPositions& positions = *static_cast<const WeightPositions*>(value);
        return QString::fromStdString(positions.plane1().toString() + " | " + positions.plane2().toString());
    }
    if (type == qMetaTypeId<CompensationResults>()) {
        // Plane 1 only here as well; a change of the plane 2 compensation does not show in the
        // text.
        const PolarVector& vector = static_cast<const CompensationResults*>(value)->plane1().getCompensationVector();
        return QString("compensation %1 at %2").arg(vector.magnitude()).arg(vector.angle());
    }
    if (type == qMetaTypeId<RotationSpeed>())
        return QString::number(static_cast<const RotationSpeed*>(value)->rpm());
    if (type == qMetaTypeId<Unbalance>()) {
        const Unbalance& unbalance = *static_cast<const Unbalance*>(value);
        return QString("%1 at %2, %3 at %4")
            .arg(unbalance.plane1().magnitude())
            .arg(unbalance.plane1().angle())
            .arg(unbalance.plane2().magnitude())
            .arg(unbalance.plane2().angle());
    }
    // QString::arg writes a double with six significant digits, so 1.23456789 reads 1.23457 and
    // tiny differences vanish from the log.
    if (type == qMetaTypeId<XYValues>()) {
        const XYValues& values = *static_cast<const XYValues*>(value);
        return QString("(%1, %2), (%3, %4)")
            .arg(values.plane1().x())
            .arg(values.plane1().y())
            .arg(values.plane2().x())
            .arg(values.plane2().y());
    }
    // A parameter type without a branch above still leaves a trace: a signal carrying a bool is
    // logged as "name(?)".
    return QStringLiteral("?");
}

// Writes down every signal of an object in the order emitted, as "name(value, value)", by one direct
// connection per signal of its class; the storage events an engine would hear can join the same list.
class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject* sender)
    {
        const QMetaObject* meta = sender->metaObject();
        // Starting after QObject's own methods leaves out destroyed and objectNameChanged, but
        // keeps signals inherited from classes in between.
        for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
            const QMetaMethod method = meta->method(index);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The class declares no slots, so each signal gets a made-up method index just past
            // QObject's own. With M methods in QObject, the third signal is connected to M + 2.
            // The direct connection makes the entry during the emit, while the argument pointers
            // are valid.
            QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount() + m_signals.size(),
                                 Qt::DirectConnection);
            // Appended after connecting, because the size before the append is the signal's slot
            // number.
            m_signals << method;
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // QObject handles its own methods and subtracts their count, so M + 2 comes back as 2, the
        // position in m_signals. A negative id means the call is already dealt with.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        const QMetaMethod& method = m_signals.at(id);
        QStringList values;
        // arguments[0] is reserved for the return value, so parameter i sits at i + 1.
        for (int i = 0; i < method.parameterCount(); ++i)
            values << describeValue(method.parameterType(i), arguments[i + 1]);
        // The two-argument arg() fills both places in one pass, which leaves percent signs in the
        // values alone.
        entries << QString("%1(%2)").arg(QString::fromLatin1(method.name()), values.join(", "));
        // A negative result tells Qt's meta-call chain that the call was handled.
        return -1;
    }

    // The entries whose signal is one of these.
    QStringList of(const QStringList& names) const
    {
        QStringList result;
        for (const QString& entry : entries) {
            // Compares the whole text before the first bracket, so "unbalanceChanged" does not
            // pick up "smoothedUnbalanceChanged". Order and repeats are kept.
            if (names.contains(entry.section('(', 0, 0)))
                result << entry;
        }
        return result;
    }

    // Public because StorageEventLog writes here too.
    QStringList entries;

private:
    // Position equals slot number, so the order must not change once connected.
    QVector<QMetaMethod> m_signals;
};

// Writes the storage events it hears into a signal log, as "storageEvent(StorageEvent_...)".
class StorageEventLog : public manual_balancing::StorageObserver
{
public:
    explicit StorageEventLog(SignalLog& log) : m_log(log) {}
    void onStorageEvent(manual_balancing::StorageEvent event) override
    {
        m_log.entries << QString("storageEvent(%1)").arg(manual_balancing::storageEventName(event));
    }

private:
    // A reference, not a copy: the signal log has to outlive this observer.
    SignalLog& m_log;
};

} // namespace tovren::test
