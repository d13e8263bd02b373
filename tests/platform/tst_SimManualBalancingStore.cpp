/*
 * Checks that the manual balancing store of a simulated device outlives the program in its file,
 * and that a file which cannot be used is set aside while the device starts with its seeded store.
 * Each test runs the program on a temporary folder through ProgramDevice; the restart test does so
 * twice on the same folder. Changes go through the storage as requests and reach store and file
 * when the device's answers are given, so the tests call answerAll before they look. Stores are
 * compared as a readable line from describe and as the complete encoded bytes from everything.
 */
#include "platform/sim/SimManualBalancingStoreFile.h"

#include "manual_balancing/storage/MultipleSettingsStorage.h"
#include "platform/sim/SimApplication.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using manual_balancing::Settings;
using manual_balancing::SettingsId;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::storage::MultipleSettingsStorage;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageListId;
using manual_balancing::storage::StorageListMetaData;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimApplication;
using tovren::Application::sim::SimDevice;
using tovren::Application::sim::SimDevicePtr;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimManualBalancingStorage;
using tovren::Application::sim::SimManualBalancingStoreFile;
using tovren::test::LogCapture;

namespace {

// Fixed, because the name of the store file is derived from the folder and this identifier: a
// second ProgramDevice on the same folder finds the file of the first one only with the same
// identifier.
constexpr quint32 DeviceId = 0x0A410007;

// A simulated KTR410 as the program makes it, on the settings file oxma.ini in the folder; connected.
// Going, it takes the program's device network with it, as the end of the program does.
class ProgramDevice
{
public:
    explicit ProgramDevice(const QString& folder)
        : m_application(QDir(folder).filePath(QStringLiteral("oxma.ini")))
    {
        m_device = m_application.deviceManager()->addDevice(DeviceId, QStringLiteral("KTR410"),
                                                            SimDeviceManager::protocolsOfFamily("KTR410"));
        m_device->connectDevice();
    }

    const SimDevicePtr& device() const { return m_device; }
    SimManualBalancingStorage* storage() const { return m_device->simBalancing()->simManualBalancing()->simStorage(); }
    MultipleSettingsStorage& store() const { return storage()->store(); }

private:
    // The order of the two members matters. The application is built first because the constructor
    // takes the device from its device manager, and it is destroyed last, after this reference to
    // the device has been released.
    SimApplication m_application;
    SimDevicePtr m_device;
};

// Asks the device class for the path instead of building it here, so that a test can place a file
// before the program runs and find it afterwards under the same name.
QString storeFile(const QString& folder)
{
    return SimDevice::manualBalancingStoreFile(folder, DeviceId);
}

// A file that cannot be opened gives "(none)", which differs from the empty result of an empty
// file. The "empty" row of the damaged files relies on this: its kept file must exist with no
// bytes in it.
QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Replaces what the file held before. The result is false when the file cannot be opened or not
// all bytes were taken, so callers check it before they trust the setup.
bool write(const QString& fileName, const QByteArray& content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Goes through the same capture and encoding as the store file, so equal bytes mean equality also
// in the fields that describe leaves out, such as the planes of the records.
QByteArray everything(const MultipleSettingsStorage& store)
{
    return SimManualBalancingStoreFile::encode(SimManualBalancingStoreFile::capture(store));
}

// The two overloads give listsText the content of either kind of list. Masses are written with up
// to six significant digits and no trailing zeros, so 0.2, 0.4 and 0.8 become "0.2/0.4/0.8" and
// 1.0 becomes "1".
QString contentText(const ScrewList& list)
{
    QStringList masses;
    for (const double mass : list.getMasses())
        masses << QString::number(mass);
    return masses.join(QLatin1Char('/'));
}

// Each rule is written as threshold and delta: 30 from 0 and 45 from 1000 become "0:30/1000:45".
QString contentText(const TestUnbalanceDeltaList& list)
{
    QStringList rules;
    for (const TestUnbalanceDeltaList::Rule& rule : list.getRules())
        rules << QStringLiteral("%1:%2").arg(rule.first).arg(rule.second);
    return rules.join(QLatin1Char('/'));
}

// The lists of one kind in their order: identifier, name and content.
template<typename Read>
QString listsText(const StorageListMetaData& metaData, Read read)
{
    QStringList lists;
    for (unsigned i = 0; i < metaData.size(); ++i) {
        // The metadata supplies the identifiers and their order; the content has to be loaded list
        // by list through the reader passed in.
        const auto list = read(metaData.at(i).getId());
        // Name and content are filled in by one arg call with two strings, which replaces both
        // places at once. A name that itself contained a place marker would be taken as plain
        // text.
        lists << QStringLiteral("%1 %2 %3")
                     .arg(list.getId().value())
                     .arg(QString::fromStdString(list.name().str()), contentText(list));
    }
    return lists.join(QStringLiteral(", "));
}

// The store in a line: the current record and its measurement time, the lists with their content and
// the largest identifier of each kind given so far.
QString describe(const MultipleSettingsStorage& store)
{
    const Settings current = store.getCurrentSettings();
    const auto screwList = [&store](const StorageListId& id) { return store.getScrewListById(id); };
    const auto deltaList = [&store](const StorageListId& id) { return store.getTestUnbalanceDeltaListById(id); };
    // The largest identifiers come from the repository and not from the lists shown, since they
    // can be higher: with list 3 deleted the line still says "up to 3".
    return QStringLiteral("current %1 (%2 ms); screws %3 (up to %4); deltas %5 (up to %6)")
        .arg(current.getId().value())
        .arg(current.getMeasurementTime())
        .arg(listsText(store.getScrewListMetaData(), screwList))
        .arg(store.getEmbeddedRepository().getLargestScrewListId())
        .arg(listsText(store.getTestUnbalanceDeltaListMetaData(), deltaList))
        .arg(store.getEmbeddedRepository().getLargestTestUnbalanceDeltaListId());
}

// The rows of the restart test derive their expectations from this text by replacing parts of it.
// QString::replace changes each occurrence and does nothing when there is none, so a change of the
// seeded lists must keep the replaced parts present and unique.
const QString Seeded = QStringLiteral(
    "current 1 (1500 ms); screws 1 default 0.34/0.39/0.43/0.46/0.48/0.54/0.58/0.61/0.64/0.68/0.72/0.76/0.78/1, "
    "2 light 0.2/0.4/0.8, 3 heavy 1/2/4/8 (up to 3); deltas 1 default 0:30, 2 fast 0:30/1000:45 (up to 2)");

// Record 1 with a measurement time of 2500 ms, as the settings tree sends it.
void changeMeasurementTime(SimManualBalancingStorage* storage)
{
    // Works on a copy of the current record and sends it back whole. The caller must have the
    // answers given before the change can be seen in the store or the file.
    Settings settings = storage->store().getCurrentSettings();
    settings.setMeasurementTime(2500);
    storage->changeCurrentSettings(settings);
}

// The store the device is seeded with, as its file holds it.
QByteArray seededFile()
{
    const SimDevicePtr device = tovren::test::connectedSimDevice();
    return everything(device->simBalancing()->simManualBalancing()->simStorage()->store());
}

// Rebuilds the tree along the path: each level copies its node, replaces one child by the result
// of the next level and returns the copy, so the node passed in stays as it was. For
// "settings/0/id" it goes through the root object, the array and the record, and the empty path
// then returns the new value.
QJsonValue replaced(const QJsonValue& node, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        // An index may be at most the size of the array. "settings/0/planes/1" on a record with
        // one plane has index 1 at size 1, so an entry is appended first and then replaced.
        const int index = key.toInt();
        // One past the end appends.
        if (index == array.size())
            array.append(QJsonValue());
        array[index] = replaced(array.at(index), path, value);
        return array;
    }
    // A node that is not an object turns into an empty one, and an unknown key is added. That is
    // how the "comment" row gets its extra entry.
    QJsonObject object = node.toObject();
    // The path is empty here once its last key has been taken, so an undefined value removes just
    // the entry named last, such as "version".
    if (path.isEmpty() && value.isUndefined())
        object.remove(key);
    else
        object[key] = replaced(object.value(key), path, value);
    return object;
}

// The seeded file with the value at the path of keys and indexes ("settings/0/id") replaced, or taken
// out when undefined.
QByteArray withValue(const QString& path, const QJsonValue& value)
{
    // Everything outside the path keeps its seeded value, so a row differs from a valid file in
    // the one place it names.
    const QJsonValue root = QJsonDocument::fromJson(seededFile()).object();
    return QJsonDocument(replaced(root, path.split(QLatin1Char('/')), value).toObject()).toJson();
}

// Eleven screw lists, one more than the device stores.
QJsonArray elevenScrewLists()
{
    QJsonArray lists;
    for (int id = 1; id <= 11; ++id) {
        // Identifiers and names are all different, and the row that uses the lists sets the
        // largest identifier to 11, so it is their number that goes beyond the limit.
        lists.append(QJsonObject{{"id", id},
                                 {"name", QStringLiteral("list %1").arg(id)},
                                 {"screws", QJsonArray{QJsonObject{{"mass", 1.0}, {"name", ""}}}}});
    }
    return lists;
}

// count screws of ascending masses, as the device writes a list's screws.
QJsonArray screwsOf(int count)
{
    // Counting starts at 1 because a mass of 0 is refused in a row of its own, and the masses
    // ascend for the same reason: 0.01, 0.02, 0.03 and so on.
    QJsonArray screws;
    for (int i = 1; i <= count; ++i)
        screws.append(QJsonObject{{"mass", 0.01 * i}, {"name", ""}});
    return screws;
}

} // namespace

class TestSimManualBalancingStore : public QObject
{
    Q_OBJECT

private slots:
    void restartKeepsWhatTheDeviceAccepted_data();
    void restartKeepsWhatTheDeviceAccepted();
    void damagedFileIsKeptAndTheSeededStoreServes_data();
    void damagedFileIsKeptAndTheSeededStoreServes();
};

void TestSimManualBalancingStore::restartKeepsWhatTheDeviceAccepted_data()
{
    // The change names the branch taken in the test, written tells whether a store file must exist
    // afterwards, and the last column is the line describe must give after the restart.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("afterRestart");
    QTest::newRow("settings changed") << "settings" << true << QString(Seeded).replace("1 (1500 ms)", "1 (2500 ms)");
    // The measurement time in the line belongs to the current record, so this row also expects
    // 1500 ms of record 4.
    QTest::newRow("set switched") << "switch" << true << QString(Seeded).replace("current 1", "current 4");
    QTest::newRow("screw list added")
        << "add" << true << QString(Seeded).replace("1/2/4/8 (up to 3)", "1/2/4/8, 4 big 16 (up to 4)");
    // Saving under an existing identifier replaces the list: it stays number 2 with one more rule,
    // and the largest identifier stays 2.
    QTest::newRow("delta list saved")
        << "save" << true << QString(Seeded).replace("0:30/1000:45", "0:30/1000:45/2000:60");
    // The next list does not get the deleted one's identifier, also after the restart.
    QTest::newRow("newest screw list deleted")
        << "delete" << true << QString(Seeded).replace(", 3 heavy 1/2/4/8", "");
    // The seeded list 2 is already called "light". In this row and the next no file is written, so
    // the restarted program starts from the seeded store again.
    QTest::newRow("refused: name taken") << "refused" << false << Seeded;
    QTest::newRow("failed by the device") << "failed" << false << Seeded;
}

void TestSimManualBalancingStore::restartKeepsWhatTheDeviceAccepted()
{
    QFETCH(QString, change);
    QFETCH(bool, written);
    QFETCH(QString, afterRestart);
    QTemporaryDir folder;
    QByteArray before;
    {
        // The block ends the first program before the second one starts on the same folder. What
        // is needed later, the folder and the encoded store, is declared outside.
        const ProgramDevice program(folder.path());
        SimManualBalancingStorage* storage = program.storage();
        QCOMPARE(storage->fileName(), storeFile(folder.path()));
        QCOMPARE(describe(program.store()), Seeded);
        if (change == "settings" || change == "failed") {
            // Makes the same change as the "settings" row, but the script lets it fail, so the
            // difference between the two rows lies in the device's answer alone.
            if (change == "failed")
                program.device()->answerScript()->setAnswer(SimAnswerScript::Fail);
            changeMeasurementTime(storage);
        } else if (change == "switch") {
            storage->switchCurrentSettings(SettingsId(4));
        } else if (change == "add" || change == "refused") {
            ScrewList list;
            list.setName(manual_balancing::BoundedName(change == "add" ? "big" : "light", ScrewList::nameMaxLength));
            list.addScrew(16.0);
            storage->addScrewList(list);
        } else if (change == "save") {
            // The list is loaded first so that it carries its identifier 2 into the save.
            TestUnbalanceDeltaList fast = program.store().getTestUnbalanceDeltaListById(StorageListId(2));
            fast.addRule({2000, 60});
            storage->saveTestUnbalanceDeltaList(fast);
        } else if (change == "delete") {
            storage->deleteScrewList(StorageListId(3));
        }
        tovren::test::answerAll(program.device());
        // Holds for the refused rows as well: starting with the seeded store does not write a file
        // by itself, only an accepted change does.
        QCOMPARE(QFile::exists(storeFile(folder.path())), written);
        before = everything(program.store());
    }
    if (written) {
        // Like the settings file, for its owner's eyes only.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions permissions = QFile::permissions(storeFile(folder.path()));
        QVERIFY(permissions & QFile::ReadOwner);
        QCOMPARE(permissions & others, QFile::Permissions());
    }

    // Opened after the first program has ended, so that just the restart is listened to. It must
    // give no warning, whether it reads a file or finds none.
    LogCapture log(QString(), log4cxx::Level::getWarn());
    const ProgramDevice restarted(folder.path());
    QCOMPARE(describe(restarted.store()), afterRestart);
    QCOMPARE(everything(restarted.store()), before);
    QCOMPARE(log.messages(), QStringList());
    if (change == "delete") {
        ScrewList list;
        list.setName(manual_balancing::BoundedName("new", ScrewList::nameMaxLength));
        list.addScrew(3.0);
        restarted.storage()->addScrewList(list);
        tovren::test::answerAll(restarted.device());
        // The lists are now default, light and the new one, so the new one is at index 2. It gets
        // 4 and not the free 3, because the largest identifier given was stored in the file.
        QCOMPARE(restarted.store().getScrewListMetaData().at(2).getId().value(), 4);
    }
}

void TestSimManualBalancingStore::damagedFileIsKeptAndTheSeededStoreServes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("earlierKept");
    const QByteArray valid = seededFile();
    // The untouched file has to be accepted first. Otherwise the rows below could pass because
    // each file is refused for a reason other than the one they name.
    QVERIFY(SimManualBalancingStoreFile::decode(valid));
    const QJsonObject seeded = QJsonDocument::fromJson(valid).object();
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("foreign: an INI file") << QByteArray("[General]\nkey=value\n") << false;
    QTest::newRow("foreign: JSON of another kind")
        << QByteArray(R"({"format": "tovren.page-layout", "version": 1})") << false;
    QTest::newRow("foreign: a JSON list") << QByteArray("[1, 2, 3]") << false;
    QTest::newRow("wrong version") << withValue("version", 2) << false;
    QTest::newRow("no version") << withValue("version", QJsonValue::Undefined) << false;
    QTest::newRow("record id 16") << withValue("settings/0/id", 16) << false;
    QTest::newRow("record twice") << withValue("settings/1/id", 1) << false;
    QTest::newRow("current record 0") << withValue("currentSettingsId", 0) << false;
    QTest::newRow("measurement time 20000 ms") << withValue("settings/0/measurementTime", 20000) << false;
    QTest::newRow("tolerance not whole") << withValue("settings/0/rotationSpeedTolerance", 10.5) << false;
    QTest::newRow("name of 21 bytes") << withValue("settings/0/name", "twenty-one characters") << false;
    QTest::newRow("plane: weight sweep 91") << withValue("settings/0/planes/0/weightSweep", 91) << false;
    QTest::newRow("plane: 61 screw positions") << withValue("settings/1/planes/0/positions", 61) << false;
    QTest::newRow("plane: 4 screws") << withValue("settings/1/planes/0/screws", 4) << false;
    QTest::newRow("plane: unknown method") << withValue("settings/0/planes/0/compensation", "magnets") << false;
    // The second plane is a copy of the record's own first plane, so its values are in order and
    // only its presence is not.
    QTest::newRow("plane: two on a one-plane record")
        << withValue("settings/0/planes/1", seeded["settings"][0]["planes"][0])
        << false;
    QTest::newRow("mass 0") << withValue("screwLists/lists/1/screws/0/mass", 0) << false;
    // The list "light" holds 0.2, 0.4 and 0.8; with 0.5 in first place the second mass is smaller
    // than the first.
    QTest::newRow("masses out of order") << withValue("screwLists/lists/1/screws/0/mass", 0.5) << false;
    QTest::newRow("list without screws") << withValue("screwLists/lists/1/screws", QJsonArray()) << false;
    // The list "heavy" has identifier 3, which a largest identifier of 2 rules out.
    QTest::newRow("list id above the largest given") << withValue("screwLists/largestId", 2) << false;
    QTest::newRow("two lists of one name") << withValue("screwLists/lists/2/name", "light") << false;
    QTest::newRow("two lists of one id") << withValue("testUnbalanceDeltaLists/lists/1/id", 1) << false;
    QTest::newRow("eleven screw lists") << withValue("screwLists", QJsonObject{{"largestId", 11},
                                                                                 {"lists", elevenScrewLists()}})
                                        << false;
    QTest::newRow("a list of more screws than a list holds")
        << withValue("screwLists/lists/1/screws", screwsOf(int(ScrewList::maxScrews) + 1)) << false;
    QTest::newRow("delta of 360 degrees") << withValue("testUnbalanceDeltaLists/lists/1/rules/1/delta", 360) << false;
    // The first rule moves from 0 to 500, which leaves rules for 500 and 1000 and none that covers
    // standstill.
    QTest::newRow("delta list without its rule for 0 rpm")
        << withValue("testUnbalanceDeltaLists/lists/1/rules/0/threshold", 500) << false;
    QTest::newRow("an entry the device does not write") << withValue("comment", "edited") << false;
    // Done on the text, since a QJsonObject holds a key only once. The second entry has the proper
    // value, so a reader that keeps just the last one would not notice the first. The replaced
    // text must match the spacing of the written file.
    QTest::newRow("a key written twice")
        << QByteArray(valid).replace("\"currentSettingsId\": 1", "\"currentSettingsId\": [1], \"currentSettingsId\": 1")
        << false;
    QTest::newRow("an earlier damaged file is kept") << valid.left(valid.size() / 2) << true;
}

void TestSimManualBalancingStore::damagedFileIsKeptAndTheSeededStoreServes()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, earlierKept);
    QTemporaryDir folder;
    const QString file = storeFile(folder.path());
    // The file has to be in place before the program is made, because the store is read while the
    // device is set up.
    QVERIFY(write(file, content));
    if (earlierKept)
        QVERIFY(write(file + ".damaged", "earlier"));

    LogCapture log(QString(), log4cxx::Level::getWarn());
    const ProgramDevice program(folder.path());
    QCOMPARE(everything(program.store()), seededFile());
    const QStringList warnings = log.messages();
    // One warning must name both the file and the place it was moved to, so that its content can
    // be found again.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(file), qPrintable(warnings.first()));

    // The first free name is expected: ".damaged", or ".damaged-2" when an earlier file already
    // has that name and must keep its content.
    const QString kept = file + (earlierKept ? ".damaged-2" : ".damaged");
    QVERIFY2(warnings.first().contains(kept), qPrintable(warnings.first()));
    QCOMPARE(contentOf(kept), content);
    if (earlierKept)
        QCOMPARE(contentOf(file + ".damaged"), QByteArray("earlier"));
    // The unusable file is moved and not copied, which leaves its name free for the next accepted
    // change.
    QVERIFY(!QFile::exists(file));

    // The next change the device accepts is written again.
    changeMeasurementTime(program.storage());
    tovren::test::answerAll(program.device());
    const auto stored = SimManualBalancingStoreFile::decode(contentOf(file));
    QVERIFY(stored);
    // The first entry is record 1, the current one of the seeded store, so the file must show the
    // 2500 ms just set.
    QCOMPARE(stored->settings.front().getMeasurementTime(), 2500);
    // The log has been open since before the start, so a count still at 1 means that writing the
    // new file gave no further warning.
    QCOMPARE(log.messages().size(), 1);
}

QUORVEL_TEST_MAIN(TestSimManualBalancingStore)
#include "tst_SimManualBalancingStore.moc"
