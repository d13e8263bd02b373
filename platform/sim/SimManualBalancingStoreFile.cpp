/*
 * Keeps the settings records and lists of a simulated device's store in a JSON file and puts them
 * back at the next start. Saving captures the store into a plain Contents value, encodes it and
 * replaces the file in one step. Loading decodes the file into Contents and restores the store
 * from it only after every check has passed: size, repeated keys, JSON syntax, value ranges,
 * comparison with the re-encoded values and a trial fill. A refused file is moved aside; if that
 * fails, saving stays switched off so that the file is not overwritten.
 */
#include "platform/sim/SimManualBalancingStoreFile.h"

#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "platform/common_messages/manual_balancing/CPlaneSettings.h"
#include "platform/common_messages/manual_balancing/CScrewCompensationSettings.h"
#include "platform/common_messages/manual_balancing/CSettings.h"
#include "platform/common_messages/manual_balancing/CWeightCompensationSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <set>

namespace tovren::Application::sim {

using manual_balancing::BoundedName;
using manual_balancing::Direction;
using manual_balancing::PlaneSettings;
using manual_balancing::ScrewCompensationSettings;
using manual_balancing::Settings;
using manual_balancing::SettingsId;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::WeightCompensationSettings;
using manual_balancing::storage::InMemoryRepository;
using manual_balancing::storage::MultipleSettingsStorage;
using manual_balancing::storage::Screw;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageListMetaData;

// readStore() demands exactly this text, so changing it makes existing files count as damaged.
const char* const SimManualBalancingStoreFile::FormatTag = "tovren.sim.ktr410.manual-balancing-store";

namespace {

// Both ends are included. The fields have 64 bits so that the full unsigned 32-bit range of a
// threshold fits.
struct Bounds
{
    qint64 minimum;
    qint64 maximum;
};

// The bounds of the settings values: those of the operator's settings record, which sends the device
// nothing outside them.
struct SettingsBounds
{
    Bounds id;
    Bounds balancingMethod;
    Bounds rotationSpeedTolerance;
    Bounds measurementTime;
    Bounds direction;
    Bounds targetUnbalance;
    Bounds weightsPlaneDirection;
    Bounds weightSweep;
    Bounds deltaListId;
    Bounds screwsPlaneDirection;
    Bounds screwPositions;
    Bounds screwCount;
    Bounds screwListId;
};

const SettingsBounds& settingsBounds()
{
    // Built once, at the first call. The message objects are created only to be asked for their
    // limits, so the ranges are not repeated here and follow the messages when those change.
    static const SettingsBounds bounds = [] {
        const manual_balancing::CSettings settings;
        const manual_balancing::CPlaneSettings plane;
        const manual_balancing::CWeightCompensationSettings weights;
        const manual_balancing::CScrewCompensationSettings screws;
        SettingsBounds read;
        read.id = {settings.getMinValueId(), settings.getMaxValueId()};
        read.balancingMethod = {settings.getMinValueBalancingMethod(), settings.getMaxValueBalancingMethod()};
        read.rotationSpeedTolerance = {settings.getMinValueRotationSpeedTolerance(),
                                       settings.getMaxValueRotationSpeedTolerance()};
        read.measurementTime = {settings.getMinValueMeasurementTime(), settings.getMaxValueMeasurementTime()};
        read.direction = {settings.getMinValueDirection(), settings.getMaxValueDirection()};
        read.targetUnbalance = {plane.getMinValueTargetUnbalance(), plane.getMaxValueTargetUnbalance()};
        read.weightsPlaneDirection = {weights.getMinValuePlaneDirection(), weights.getMaxValuePlaneDirection()};
        read.weightSweep = {weights.getMinValueWeightSweep(), weights.getMaxValueWeightSweep()};
        read.deltaListId = {weights.getMinValueTestUnbalanceDeltaListId(),
                            weights.getMaxValueTestUnbalanceDeltaListId()};
        read.screwsPlaneDirection = {screws.getMinValuePlaneDirection(), screws.getMaxValuePlaneDirection()};
        read.screwPositions = {screws.getMinValueScrewPositions(), screws.getMaxValueScrewPositions()};
        read.screwCount = {screws.getMinValueScrewCount(), screws.getMaxValueScrewCount()};
        read.screwListId = {screws.getMinValueScrewListId(), screws.getMaxValueScrewListId()};
        return read;
    }();
    return bounds;
}

// The bounds of the list values: those of the engine's types, and for masses what the operator's list
// editor takes.
constexpr Bounds ListIdBounds = {1, INT_MAX};
// Starts at 0, unlike the identifier of a list itself: a store without lists has no identifier for
// the largest one to cover.
constexpr Bounds LargestListIdBounds = {0, INT_MAX};
// The whole range of the uint32_t to which readDeltaList() converts the value.
constexpr Bounds ThresholdBounds = {0, UINT32_MAX};
constexpr Bounds DeltaBounds = {0, 359};
constexpr double MaxScrewMass = 2147483647.0;

// These words are stored in the file and shared by planeObject() and readPlane(). Renaming one
// makes files that hold the old word unreadable.
constexpr const char* WeightsMethod = "weights";
constexpr const char* ScrewsMethod = "screws";
constexpr const char* NoMethod = "none";

// Whether an object of the document names a key twice, as far as the document is JSON. Qt's parser
// keeps the last value of a repeated key and loses the memory of the value it drops when that is a
// list or an object; the device never repeats a key, so such a file is refused before Qt reads it.
// Keys are compared as written: one with an escape in it counts as repeated, since the device writes
// none and "\u0061" names "a".
bool repeatsAKey(const QByteArray& bytes)
{
    // One open object or list. Keys are collected per object, so the same key may appear in two
    // different objects, as "id" does in each list.
    struct Scope
    {
        bool isObject;
        std::set<QByteArray> keys;
    };
    // The scopes open at the current byte, innermost last. This is no check of the syntax: a
    // closing bracket of the wrong kind also ends a scope, and a stray one is ignored. Such input
    // is left for Qt's parser to refuse.
    std::vector<Scope> scopes;
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c == '"') {
            // A string is passed over as a whole, so that a brace or bracket inside a name does
            // not count as structure.
            int end = i + 1;
            bool escaped = false;
            for (; end < size && bytes.at(end) != '"'; ++end) {
                if (bytes.at(end) == '\\') {
                    escaped = true;
                    // Steps over the byte after the backslash too, so that in "a\"b" the inner
                    // quote does not end the string. With a backslash as the last byte, end runs
                    // past size; the test of next below then fails and no key is taken.
                    ++end;
                }
            }
            int next = end + 1;
            while (next < size && (bytes.at(next) == ' ' || bytes.at(next) == '\t' || bytes.at(next) == '\n'
                                   || bytes.at(next) == '\r'))
                ++next;
            // A string is a key only when it stands directly in an object and a colon follows. In
            // {"name": "heavy"} the second string is followed by a brace and is passed over as a
            // value.
            const bool isKey = !scopes.empty() && scopes.back().isObject && next < size && bytes.at(next) == ':';
            // insert() answers false in second when the key is already there. For {"id":1,"id":2}
            // the first "id" is inserted and the second one ends the scan with true.
            if (isKey && (escaped || !scopes.back().keys.insert(bytes.mid(i + 1, end - i - 1)).second))
                return true;
            // Continues from the closing quote, which the loop then steps past; otherwise that
            // quote would be taken for the start of another string.
            i = end;
        } else if (c == '{' || c == '[') {
            scopes.push_back({c == '{', {}});
        } else if ((c == '}' || c == ']') && !scopes.empty()) {
            scopes.pop_back();
        }
    }
    return false;
}

// Names a value in a message: "settings[2]" and "id" give "settings[2].id", while an empty where
// gives the key alone, as for "currentSettingsId".
QString path(const QString& where, const char* key)
{
    return where.isEmpty() ? QString::fromLatin1(key) : where + QLatin1Char('.') + QLatin1String(key);
}

// Indexes count from 0 as in the JSON list, so "settings" and 2 name the third record.
QString element(const QString& where, int index)
{
    return QStringLiteral("%1[%2]").arg(where).arg(index);
}

// Reads the values of the document and keeps the first problem it meets. After a problem every read
// answers a value that is harmless to go on with, and the result is thrown away.
class Reader
{
public:
    // An empty text stands for success, so fail() must be given a text that is not empty.
    bool failed() const { return !m_problem.isEmpty(); }
    QString problem() const { return m_problem; }
    void fail(const QString& problem)
    {
        // The first problem is kept because later ones may merely follow from the substitute
        // values returned after it.
        if (m_problem.isEmpty())
            m_problem = problem;
    }

    qint64 integer(const QJsonObject& object, const char* key, Bounds bounds, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::floor(number) || number < double(bounds.minimum)
            || number > double(bounds.maximum)) {
            fail(QStringLiteral("%1 is not a whole number from %2 to %3")
                     .arg(path(where, key))
                     .arg(bounds.minimum)
                     .arg(bounds.maximum));
            // A value from within the range, so that the narrowing conversions in the callers hold
            // after a failure too.
            return bounds.minimum;
        }
        return qint64(number);
    }

    // A number above `above`, up to `maximum`.
    double number(const QJsonObject& object, const char* key, double above, double maximum, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const double number = value.toDouble();
        // The lower limit is excluded and the upper one included: a screw of mass 0 is refused,
        // one of exactly MaxScrewMass is accepted. The negated comparisons would refuse a value
        // that is not a number as well.
        if (!value.isDouble() || !(number > above) || !(number <= maximum)) {
            // The maximum is formatted with no decimals and without an exponent, so the message
            // shows 2147483647 in full.
            fail(QStringLiteral("%1 is not a number above %2 up to %3")
                     .arg(path(where, key))
                     .arg(above)
                     .arg(maximum, 0, 'f', 0));
            return maximum;
        }
        return number;
    }

    QString text(const QJsonObject& object, const char* key, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        // An empty text passes here; a caller that needs a particular word compares it itself.
        if (!value.isString())
            fail(QStringLiteral("%1 is not a text").arg(path(where, key)));
        return value.toString();
    }

    // A name as the engine keeps it: at most maxLength bytes of UTF-8.
    BoundedName name(const QJsonObject& object, const char* key, unsigned maxLength, const QString& where)
    {
        const std::string bytes = text(object, key, where).toStdString();
        // The limit counts bytes and not characters: a name of ten "ä" takes 20 bytes. A name that
        // is too long is refused and not shortened, as a shortened one would no longer be what the
        // file says.
        if (bytes.size() > maxLength) {
            fail(QStringLiteral("%1 is longer than %2 bytes").arg(path(where, key)).arg(maxLength));
            return BoundedName(maxLength);
        }
        return BoundedName(bytes, maxLength);
    }

    QJsonObject object(const QJsonValue& value, const QString& where)
    {
        // For another type toObject() gives an empty object, so the reads that follow find no keys
        // and fail as well; only this first message is kept.
        if (!value.isObject())
            fail(QStringLiteral("%1 is not an object").arg(where));
        return value.toObject();
    }

    QJsonArray array(const QJsonObject& object, const char* key, Bounds count, const QString& where)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const QJsonArray array = value.toArray();
        // Both ends of count are allowed. Equal ends demand an exact number, which readSettings()
        // uses for the planes.
        if (!value.isArray() || array.size() < count.minimum || array.size() > count.maximum) {
            // Words the expected size after the kind of range: {2, 2} gives "2", {1, INT_MAX}
            // gives "at least 1" and {0, 6} gives "0 to 6".
            const QString size = count.minimum == count.maximum ? QString::number(count.minimum)
                : count.maximum == INT_MAX ? QStringLiteral("at least %1").arg(count.minimum)
                                           : QStringLiteral("%1 to %2").arg(count.minimum).arg(count.maximum);
            fail(QStringLiteral("%1 is not a list of %2 entries").arg(path(where, key), size));
            return QJsonArray();
        }
        return array;
    }

private:
    QString m_problem;
};

// ---- writing

QJsonObject planeObject(const PlaneSettings& plane)
{
    // Widened to qint64 because an unsigned 32-bit value can be larger than an int.
    QJsonObject object{{"targetUnbalance", qint64(plane.getTargetUnbalance())}};
    // The getters answer null for a method the plane does not use. Only the keys of the method in
    // use are written, so a file with keys of the other method beside them fails the comparison in
    // decode().
    if (const WeightCompensationSettings* weights = plane.getWeightCompensationSettings()) {
        object.insert("compensation", WeightsMethod);
        object.insert("planeDirection", weights->getPlaneDirection().value());
        object.insert("weightSweep", qint64(weights->getWeightSweep()));
        object.insert("listId", int(weights->getListId()));
    } else if (const ScrewCompensationSettings* screws = plane.getScrewCompensationSettings()) {
        object.insert("compensation", ScrewsMethod);
        object.insert("planeDirection", screws->getPlaneDirection().value());
        // Parameter 1 goes under "positions" and parameter 2 under "screws". readPlane() must keep
        // this pairing, or the two values change places on a restart.
        object.insert("positions", int(screws->getParameter1()));
        object.insert("screws", int(screws->getParameter2()));
        object.insert("listId", int(screws->getListId()));
    } else {
        object.insert("compensation", NoMethod);
    }
    return object;
}

QString nameText(const BoundedName& name)
{
    return QString::fromStdString(name.str());
}

// A one-plane record keeps the values of its unused second plane too, but they take no part in its
// equality and nothing shows them; only the planes in use are written.
QJsonObject settingsObject(const Settings& settings)
{
    QJsonArray planes{planeObject(settings.getPlane1())};
    // Null when the record uses one plane, so the list has one or two entries; readSettings()
    // demands the number that belongs to the balancing method.
    if (const PlaneSettings* plane2 = settings.getPlane2())
        planes.append(planeObject(*plane2));
    return QJsonObject{{"id", settings.getId().value()},
                       {"name", nameText(settings.getName())},
                       {"balancingMethod", int(settings.getBalancingMethod())},
                       {"rotationSpeedTolerance", int(settings.getRotationSpeedTolerance())},
                       {"measurementTime", int(settings.getMeasurementTime())},
                       {"direction", settings.getDirection().value()},
                       {"planes", planes}};
}

QJsonObject listObject(const ScrewList& list)
{
    QJsonArray screws;
    for (unsigned i = 0; i < list.size(); ++i)
        screws.append(QJsonObject{{"mass", list.at(i).getMass()}, {"name", nameText(list.at(i).name())}});
    return QJsonObject{{"id", list.getId().value()}, {"name", nameText(list.name())}, {"screws", screws}};
}

QJsonObject listObject(const TestUnbalanceDeltaList& list)
{
    QJsonArray rules;
    // The rules keep the order in which the list holds them, and a file with another order is
    // refused when decode() compares it with this output.
    for (const TestUnbalanceDeltaList::Rule& rule : list.getRules())
        rules.append(QJsonObject{{"threshold", qint64(rule.first)}, {"delta", qint64(rule.second)}});
    return QJsonObject{{"id", list.getId().value()}, {"name", nameText(list.name())}, {"rules", rules}};
}

// The overload of listObject() is chosen by the type of the list. The largest identifier is stored
// beside the lists because they need not show it: lists 1 and 2 may stand with a largestId of 5.
template<typename List>
QJsonObject listsObject(const std::vector<List>& lists, int largestId)
{
    QJsonArray array;
    for (const List& list : lists)
        array.append(listObject(list));
    return QJsonObject{{"largestId", largestId}, {"lists", array}};
}

// Describes the file for both directions: encode() writes this object and decode() compares the
// document with it. A key added here makes existing files without it fail that comparison, so the
// keys, the reading functions and the format version have to be changed together.
QJsonObject storeObject(const SimManualBalancingStoreFile::Contents& contents)
{
    QJsonArray settings;
    for (const Settings& record : contents.settings)
        settings.append(settingsObject(record));
    return QJsonObject{
        {"format", SimManualBalancingStoreFile::FormatTag},
        {"version", SimManualBalancingStoreFile::FormatVersion},
        {"currentSettingsId", contents.currentSettingsId},
        {"settings", settings},
        {"screwLists", listsObject(contents.screwLists, contents.largestScrewListId)},
        {"testUnbalanceDeltaLists",
         listsObject(contents.testUnbalanceDeltaLists, contents.largestTestUnbalanceDeltaListId)}};
}

// ---- reading

PlaneSettings readPlane(Reader& reader, const QJsonObject& object, const QString& where)
{
    const SettingsBounds& bounds = settingsBounds();
    PlaneSettings plane;
    // The conversions here and below rely on integer(), which answers a value within the bounds
    // even after a failure.
    plane.setTargetUnbalance(uint32_t(reader.integer(object, "targetUnbalance", bounds.targetUnbalance, where)));
    const QString method = reader.text(object, "compensation", where);
    if (method == QLatin1String(WeightsMethod)) {
        WeightCompensationSettings* weights = plane.getOrCreateWeightCompensationSettings();
        weights->setPlaneDirection(int(reader.integer(object, "planeDirection", bounds.weightsPlaneDirection, where)));
        weights->setWeightSweep(uint32_t(reader.integer(object, "weightSweep", bounds.weightSweep, where)));
        weights->setListId(uint16_t(reader.integer(object, "listId", bounds.deltaListId, where)));
    } else if (method == QLatin1String(ScrewsMethod)) {
        ScrewCompensationSettings* screws = plane.getOrCreateScrewCompensationSettings();
        screws->setPlaneDirection(int(reader.integer(object, "planeDirection", bounds.screwsPlaneDirection, where)));
        screws->setParameter1(uint16_t(reader.integer(object, "positions", bounds.screwPositions, where)));
        screws->setParameter2(uint16_t(reader.integer(object, "screws", bounds.screwCount, where)));
        screws->setListId(uint16_t(reader.integer(object, "listId", bounds.screwListId, where)));
    } else if (method != QLatin1String(NoMethod)) {
        // The word "none" needs no further reading and leaves the plane without compensation
        // settings. When the key is missing, text() has already failed and its message is the one
        // that stays.
        reader.fail(QStringLiteral("%1 names no compensation method").arg(path(where, "compensation")));
    }
    return plane;
}

Settings readSettings(Reader& reader, const QJsonObject& object, const QString& where)
{
    const SettingsBounds& bounds = settingsBounds();
    Settings settings;
    settings.setId(SettingsId(int(reader.integer(object, "id", bounds.id, where))));
    settings.setName(reader.name(object, "name", Settings::nameMaxLength, where));
    settings.setBalancingMethod(int32_t(reader.integer(object, "balancingMethod", bounds.balancingMethod, where)));
    settings.setRotationSpeedTolerance(
        int32_t(reader.integer(object, "rotationSpeedTolerance", bounds.rotationSpeedTolerance, where)));
    settings.setMeasurementTime(int32_t(reader.integer(object, "measurementTime", bounds.measurementTime, where)));
    // fromValue() sees just values within the direction's bounds, since a failed read answers the
    // minimum.
    settings.setDirection(Direction::fromValue(int(reader.integer(object, "direction", bounds.direction, where))));
    // Has to follow setBalancingMethod(), on which the use of the second plane depends.
    const qint64 planeCount = settings.usesPlane2() ? 2 : 1;
    const QJsonArray planes = reader.array(object, "planes", {planeCount, planeCount}, where);
    // Stops at the first problem. After a failed array() the list is empty and the loop does not
    // run at all.
    for (int i = 0; i < planes.size() && !reader.failed(); ++i) {
        const QString at = element(path(where, "planes"), i);
        const PlaneSettings plane = readPlane(reader, reader.object(planes.at(i), at), at);
        if (i == 0)
            settings.setPlane1(plane);
        else
            settings.setPlane2(plane);
    }
    return settings;
}

ScrewList readScrewList(Reader& reader, const QJsonObject& object, const QString& where)
{
    ScrewList list;
    list.setId(int(reader.integer(object, "id", ListIdBounds, where)));
    list.setName(reader.name(object, "name", ScrewList::nameMaxLength, where));
    // At least one screw is demanded, and no more than a list can hold.
    const QJsonArray screws = reader.array(object, "screws", {1, int(ScrewList::maxScrews)}, where);
    for (int i = 0; i < screws.size() && !reader.failed(); ++i) {
        const QString at = element(path(where, "screws"), i);
        const QJsonObject screw = reader.object(screws.at(i), at);
        const double mass = reader.number(screw, "mass", 0.0, MaxScrewMass, at);
        const BoundedName name = reader.name(screw, "name", Screw::nameMaxLength, at);
        // Only a screw read without a problem goes into the list. If the list puts the screws in
        // another order than the file, the comparison in decode() notices it.
        if (!reader.failed())
            list.setScrew(Screw(mass, name));
    }
    return list;
}

// Every delta list holds a rule for threshold 0: a new one starts with it and no rule is ever taken
// out. A file without it reads back with the default rule added, unlike itself, and is refused.
TestUnbalanceDeltaList readDeltaList(Reader& reader, const QJsonObject& object, const QString& where)
{
    TestUnbalanceDeltaList list;
    list.setId(int(reader.integer(object, "id", ListIdBounds, where)));
    list.setName(reader.name(object, "name", TestUnbalanceDeltaList::nameMaxLength, where));
    const QJsonArray rules = reader.array(object, "rules", {1, INT_MAX}, where);
    for (int i = 0; i < rules.size() && !reader.failed(); ++i) {
        const QString at = element(path(where, "rules"), i);
        const QJsonObject rule = reader.object(rules.at(i), at);
        const auto threshold = uint32_t(reader.integer(rule, "threshold", ThresholdBounds, at));
        const auto delta = uint32_t(reader.integer(rule, "delta", DeltaBounds, at));
        // Runs after a failed read too, with 0 in place of the value that failed. The loop then
        // ends, and the list is thrown away with the rest.
        list.addRule({threshold, delta});
    }
    return list;
}

template<typename List>
std::vector<List> readLists(Reader& reader, const QJsonObject& root, const char* key, int& largestId,
                            List (*readList)(Reader&, const QJsonObject&, const QString&))
{
    const QString where = QString::fromLatin1(key);
    const QJsonObject object = reader.object(root.value(QLatin1String(key)), where);
    // Read before the lists because each of them is checked against it.
    largestId = int(reader.integer(object, "largestId", LargestListIdBounds, where));
    const QJsonArray array = reader.array(object, "lists", {0, INT_MAX}, where);
    std::vector<List> lists;
    for (int i = 0; i < array.size() && !reader.failed(); ++i) {
        const QString at = element(path(where, "lists"), i);
        lists.push_back(readList(reader, reader.object(array.at(i), at), at));
        // With a largestId of 2, a list with identifier 3 is refused: the recorded value must
        // cover every list in the file.
        if (lists.back().getId().value() > largestId)
            reader.fail(QStringLiteral("%1.id is above %2.largestId").arg(at, where));
    }
    return lists;
}

SimManualBalancingStoreFile::Contents readStore(Reader& reader, const QJsonObject& root)
{
    SimManualBalancingStoreFile::Contents contents;
    // Checked first and left at once, as is the version below: in a document of another kind or
    // version the remaining keys cannot be relied on, and a message about one of them would
    // mislead. A missing tag differs from the expected text and is refused too.
    if (root.value(QLatin1String("format")) != QLatin1String(SimManualBalancingStoreFile::FormatTag)) {
        reader.fail(QStringLiteral("not a manual-balancing store of a simulated device"));
        return contents;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    // Kept apart from an unknown version, because an undefined value put into the array below
    // would be shown as null.
    if (version.isUndefined()) {
        reader.fail(QStringLiteral("no format version"));
        return contents;
    }
    if (version != QJsonValue(SimManualBalancingStoreFile::FormatVersion)) {
        // The value as the file has it, whatever its type.
        const QString written = QString::fromUtf8(QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact));
        // A JSON document holds a list or an object, so the bare value is wrapped in a list and
        // the brackets are cut off again: [7] becomes 7, and a text keeps its quotes.
        reader.fail(QStringLiteral("format version %1 is not known").arg(written.mid(1, written.size() - 2)));
        return contents;
    }
    const SettingsBounds& bounds = settingsBounds();
    contents.currentSettingsId = int(reader.integer(root, "currentSettingsId", bounds.id, QString()));
    // The upper end is the largest identifier, which is enough because a record may not share its
    // identifier with another. An empty list is accepted.
    const QJsonArray settings = reader.array(root, "settings", {0, bounds.id.maximum}, QString());
    for (int i = 0; i < settings.size() && !reader.failed(); ++i) {
        const QString at = element(QStringLiteral("settings"), i);
        contents.settings.push_back(readSettings(reader, reader.object(settings.at(i), at), at));
        // In the order written: one record per identifier, ascending.
        if (i > 0 && contents.settings.back().getId().value() <= contents.settings.at(i - 1).getId().value())
            reader.fail(QStringLiteral("%1.id does not follow the identifier before it").arg(at));
    }
    // After a problem in the settings these calls still run, but their loops do not, and the first
    // message is kept.
    contents.screwLists = readLists(reader, root, "screwLists", contents.largestScrewListId, &readScrewList);
    contents.testUnbalanceDeltaLists = readLists(reader, root, "testUnbalanceDeltaLists",
                                                 contents.largestTestUnbalanceDeltaListId, &readDeltaList);
    return contents;
}

} // namespace

SimManualBalancingStoreFile::SimManualBalancingStoreFile(const QString& fileName)
    : m_fileName(fileName)
{
}

log4cxx::LoggerPtr SimManualBalancingStoreFile::getLogger()
{
    // Looked up at the first use and then kept, so it does not depend on the order in which static
    // objects are set up.
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Application.sim.SimManualBalancingStoreFile");
    return logger;
}

bool SimManualBalancingStoreFile::load(MultipleSettingsStorage& store)
{
    QFile file(m_fileName);
    // A missing file is the normal first start: no warning, and the file is created by the first
    // save().
    if (!file.exists())
        return false;
    QString reason;
    std::optional<Contents> contents;
    // One byte more than allowed is requested, so decode() can tell a file that is too large from
    // one that just fits, without the whole of it being read.
    if (file.open(QIODevice::ReadOnly))
        contents = decode(file.read(MaxFileSize + 1), &reason);
    else
        reason = QStringLiteral("it cannot be read: %1").arg(file.errorString());
    // Closed before the rename below, which some platforms refuse for an open file.
    file.close();
    if (contents) {
        restore(*contents, store);
        // Holds the bytes as encode() would write them and not as the file has them. A file that
        // differs only in white space is thus not rewritten until a value changes.
        m_written = encode(*contents);
        return true;
    }
    // Kept before anything is written over it: the operator's lists may still be read out of it.
    const QString kept = keptName(m_fileName);
    // A file that could not be opened takes this path like one that was refused. An empty kept
    // means that no free name was found, and it is treated like a failed rename.
    if (!kept.isEmpty() && QFile::rename(m_fileName, kept)) {
        QUORVEL_WARN(getLogger(),
                     "manual-balancing store \"%s\" is damaged (%s): kept as \"%s\", the device starts on its "
                     "seeded store",
                     qPrintable(m_fileName), qPrintable(reason), qPrintable(kept));
    } else {
        // From now on save() does nothing, so the seeded store cannot replace a file that is still
        // in its place.
        m_writable = false;
        QUORVEL_WARN(getLogger(),
                     "manual-balancing store \"%s\" is damaged (%s) and cannot be moved aside: the device starts on its "
                     "seeded store and leaves the file as it is",
                     qPrintable(m_fileName), qPrintable(reason));
    }
    return false;
}

bool SimManualBalancingStoreFile::save(const MultipleSettingsStorage& store)
{
    // Not logged again here, since load() has already warned when it switched saving off.
    if (!m_writable)
        return false;
    const QByteArray bytes = encode(capture(store));
    // The storage saves after each answer the store accepts, plain queries included, so unchanged
    // contents are common and should cost no write.
    if (bytes == m_written)
        return true;
    // The result is not looked at: if the directory is still missing, opening the file fails and
    // is logged below.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    // The new file takes the place of the old one only once it is whole; like the settings file, it
    // is its owner's alone.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(bytes) == bytes.size()
        && file.commit();
    // A failure in one of the steps ends the chain before commit(), and the previous file then
    // stays in place.
    if (!written) {
        QUORVEL_ERROR(getLogger(), "manual-balancing store \"%s\" could not be written: %s", qPrintable(m_fileName),
                      qPrintable(file.errorString()));
        return false;
    }
    // Set only after the commit, so that a failed write is tried again by the next save() even if
    // the store has not changed since.
    m_written = bytes;
    return true;
}

SimManualBalancingStoreFile::Contents SimManualBalancingStoreFile::capture(const MultipleSettingsStorage& store)
{
    // Takes the settings records, the lists and the identifiers that go with them. Cycle results
    // and weight positions are not captured and so do not outlast a restart.
    const InMemoryRepository& repository = store.getEmbeddedRepository();
    Contents contents;
    // Going through the identifiers in ascending order gives the order that readStore() demands.
    // Identifiers without a record are left out.
    for (int id = SettingsId::minimum; id <= SettingsId::maximum; ++id) {
        if (repository.hasSettings(SettingsId(id)))
            contents.settings.push_back(repository.getSettings(SettingsId(id)));
    }
    contents.currentSettingsId = store.getCurrentSettings().getId().value();
    // The metadata supplies just the identifiers; the complete lists are then fetched one by one.
    const StorageListMetaData screwLists = repository.getScrewListMetaData();
    for (unsigned i = 0; i < screwLists.size(); ++i)
        contents.screwLists.push_back(repository.getScrewListById(screwLists.at(i).getId()));
    contents.largestScrewListId = repository.getLargestScrewListId();
    const StorageListMetaData deltaLists = repository.getTestUnbalanceDeltaListMetaData();
    for (unsigned i = 0; i < deltaLists.size(); ++i)
        contents.testUnbalanceDeltaLists.push_back(repository.getTestUnbalanceDeltaListById(deltaLists.at(i).getId()));
    contents.largestTestUnbalanceDeltaListId = repository.getLargestTestUnbalanceDeltaListId();
    return contents;
}

void SimManualBalancingStoreFile::fill(const Contents& contents, InMemoryRepository& repository)
{
    // An insertion throws when the store refuses a list. decode() therefore runs this function on
    // a trial store first, so that restore() repeats a fill that has already succeeded. The
    // repository is expected to hold no lists yet.
    for (const ScrewList& list : contents.screwLists)
        repository.insertScrewList(list);
    for (const TestUnbalanceDeltaList& list : contents.testUnbalanceDeltaLists)
        repository.insertTestUnbalanceDeltaList(list);
    // The recorded largest identifiers can lie above those of the lists just inserted, so they are
    // raised separately.
    repository.raiseLargestListIds(contents.largestScrewListId, contents.largestTestUnbalanceDeltaListId);
    for (const Settings& settings : contents.settings)
        repository.saveSettings(settings);
}

void SimManualBalancingStoreFile::restore(const Contents& contents, MultipleSettingsStorage& store)
{
    // Filled before init(), so that init() finds the records and lists of the file in place. The
    // switch comes last and makes the recorded settings current again.
    fill(contents, store.getEmbeddedRepository());
    store.init();
    store.switchCurrentSettings(SettingsId(contents.currentSettingsId));
}

QByteArray SimManualBalancingStoreFile::encode(const Contents& contents)
{
    // Equal contents have to give equal bytes here, because save() compares them to decide whether
    // to write.
    return QJsonDocument(storeObject(contents)).toJson(QJsonDocument::Indented);
}

std::optional<SimManualBalancingStoreFile::Contents> SimManualBalancingStoreFile::decode(const QByteArray& bytes,
                                                                                        QString* reason)
{
    // Lets each check below end the function in one statement. The caller may pass a null reason
    // when it does not want the text.
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return std::optional<Contents>();
    };
    // Tested before anything goes through the bytes, so the scan and the parser work on input of
    // limited size.
    if (bytes.size() > MaxFileSize)
        return refuse(QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    if (repeatsAKey(bytes))
        return refuse(QStringLiteral("an object names a key twice or with an escape"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refuse(QStringLiteral("not a manual-balancing store of a simulated device"));
    Reader reader;
    const Contents contents = readStore(reader, document.object());
    if (reader.failed())
        return refuse(reader.problem());
    // What the values above do not cover: entries the device does not write, screws or rules out of
    // their order or twice, a delta list without its rule for threshold 0.
    if (storeObject(contents) != document.object())
        return refuse(QStringLiteral("it differs from what the device writes for the values it holds"));
    // The engine's own rules on lists: unique identifiers and names, none empty, the capacities.
    try {
        // A store used only for this test: when a list is refused halfway through, the partly
        // filled store is dropped and the caller's own store has not been touched.
        MultipleSettingsStorage trial;
        fill(contents, trial.getEmbeddedRepository());
    } catch (const std::exception& exception) {
        return refuse(QStringLiteral("the store refuses it: %1").arg(QString::fromUtf8(exception.what())));
    }
    return contents;
}

QString SimManualBalancingStoreFile::keptName(const QString& fileName)
{
    // Limits the search. The names tried are the file name with ".damaged", then ".damaged-2" and
    // so on up to ".damaged-100".
    constexpr int MaxKept = 100;
    for (int number = 1; number <= MaxKept; ++number) {
        const QString candidate =
            fileName + (number == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(number));
        const QFileInfo info(candidate);
        // exists() follows a symbolic link and answers false when its target is missing, yet the
        // name is taken. Such links are therefore tested separately.
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
    // All the names are taken; load() then leaves the damaged file where it is and stops saving.
    return QString();
}

} // namespace tovren::Application::sim
