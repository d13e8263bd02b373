// What a simulated KTR410 reports to an open pre-balancing page: the input is a sequence of reports,
// each one byte for its kind and then its fields, little-endian, read as far as the input goes:
//   0 settings record   flags (bit 0: switch to the record of the id, bit 1: and save over it; without
//                       bit 0 the record is saved over the current one), id, and to save the record:
//                       name, tolerance, averaging time, method, direction, then per plane a target
//                       unbalance, a kind (0 none, 1 angular weights, 2 screws) and its fields
//   1 screw list        how (0 added to the store, 1 saved over the list of that id, 2 the store's
//                       answer to a list request, 3 its change report), id, name, count (a byte, or
//                       when 255 a 16-bit count), then per screw a mass (a raw double) and a name
//   2 delta list        as the screw list, with (threshold, delta) pairs of 32-bit words as rules
//   3 cycle results     time, speed, the influence matrix (8 doubles), both correction vectors
//   4 last-cycle positions   both planes' positions (as 5) and the settings record they were for
//   5 weight positions in use   per plane a kind and a count, then (position, raw double) entries
//   6 engine state      a raw 32-bit state
//   7 status            flag bits, the active plane, the target speed
//   8 measurement       rotation speed, unbalance and smoothed unbalance (raw doubles)
//   9 tab shown         settings, screw-mass lists or delta lists
//   10 request          which (a screw list, a delta list, a settings switch, the current settings,
//                       cycle results, last-cycle positions, the lists' catalogues) and a raw id: the
//                       library asks the device through its storage adapter
//   11 answer script    how the device answers from now on (take, refuse, stay silent, fail; bit 4:
//                       from a worker thread) and the reason of a failure (a name)
// Names are a length byte and that many raw bytes of any value (up to 255: longer than the 20 bytes
// the store keeps). Each report goes the way the device's own news goes: into the device's store or
// its calculation's notifications, out through the device's answer delay, the core's storage and
// application objects and the library's device adapters, into the workflow and the data supplier,
// which the open pages show. After each report the device answers all it owes; at the end the page
// runs its posted events and paints once. The page is opened once per process (opening takes far
// longer than an input) and brought back before each input: the device taking every request, its
// calculation idle, its store holding its seeded records and lists, no screws placed, the settings
// tab shown. Checked beyond "does not crash":
// - nothing the device reports closes the page;
// - the screws the supplier places from the device's positions lie on holes of their plane (index
//   0 .. holes - 1);
// - a list the device's store refuses leaves the list the pages show as it was.
#include "fuzz/support/FuzzEnvironment.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingConfigurationWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PlaneMasses.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"
#include "manual_balancing/storage/StorageException.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "platform/sim/SimManualBalancingStoreFile.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using manual_balancing::BoundedName;
using manual_balancing::PlaneSettings;
using manual_balancing::PlaneWeightPositions;
using manual_balancing::Settings;
using manual_balancing::TestUnbalanceDeltaList;
using manual_balancing::WeightPosition;
using manual_balancing::WeightPositions;
using manual_balancing::storage::ScrewList;
using manual_balancing::storage::StorageException;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimManualBalancingApplication;
using tovren::Application::sim::SimManualBalancingStorage;
using tovren::Application::sim::SimManualBalancingStoreFile;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface;
using tovren::Quorvel::prebalancing::component::PreBalancingConfigurationWidget;
using tovren::Quorvel::prebalancing::supplier::PlaneMasses;
using tovren::fuzz::FuzzEnvironment;
using Supplier = tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;

// The fields of the reports, in input order; past the end every field reads as zero bytes.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_offset >= m_size; }

    template <typename T>
    T next()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T) && m_offset < m_size; ++i)
            bytes[i] = m_data[m_offset++];
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    std::string name()
    {
        const size_t length = next<uint8_t>();
        std::string text;
        while (text.size() < length && m_offset < m_size)
            text.push_back(char(m_data[m_offset++]));
        return text;
    }

    // A list's length: a byte, or a 16-bit word after the byte 255; never more than the input left
    // could fill, so that a short input cannot ask for a long loop.
    unsigned count(size_t bytesPerEntry)
    {
        unsigned value = next<uint8_t>();
        if (value == 255)
            value = next<uint16_t>();
        const size_t left = m_size - std::min(m_offset, m_size);
        return unsigned(std::min<size_t>(value, left / bytesPerEntry + 1));
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
};

PlaneSettings planeSettings(Reader& in)
{
    PlaneSettings plane;
    plane.setTargetUnbalance(in.next<uint32_t>());
    switch (in.next<uint8_t>() % 3) {
    case 1: {
        manual_balancing::WeightCompensationSettings* weights = plane.getOrCreateWeightCompensationSettings();
        weights->setPlaneDirection(in.next<int32_t>());
        weights->setWeightSweep(in.next<uint32_t>());
        weights->setListId(in.next<uint16_t>());
        break;
    }
    case 2: {
        manual_balancing::ScrewCompensationSettings* screws = plane.getOrCreateScrewCompensationSettings();
        screws->setPlaneDirection(in.next<int32_t>());
        screws->setParameter1(in.next<uint16_t>());
        screws->setParameter2(in.next<uint16_t>());
        screws->setListId(in.next<uint16_t>());
        break;
    }
    default:
        break;
    }
    return plane;
}

// Every field of the record except its id, which the caller reads.
Settings settingsRecord(Reader& in)
{
    Settings settings;
    settings.setName(BoundedName(in.name(), Settings::nameMaxLength));
    settings.setRotationSpeedTolerance(in.next<int32_t>());
    settings.setMeasurementTime(in.next<int32_t>());
    settings.setBalancingMethod(in.next<int32_t>());
    settings.setDirection(manual_balancing::Direction::fromValue(in.next<int32_t>()));
    settings.setPlane1(planeSettings(in));
    const PlaneSettings plane2 = planeSettings(in);
    settings.setPlane2(plane2);
    return settings;
}

PlaneWeightPositions planePositions(Reader& in)
{
    PlaneWeightPositions plane;
    const bool screws = in.next<uint8_t>() & 1;
    const unsigned count = in.count(12);
    for (unsigned i = 0; i < count; ++i) {
        const uint32_t position = in.next<uint32_t>();
        const double value = in.next<double>();
        plane.add(screws ? WeightPosition::setScrew(position, value) : WeightPosition::setAngular(position));
    }
    return plane;
}

WeightPositions weightPositions(Reader& in)
{
    const PlaneWeightPositions plane1 = planePositions(in);
    return WeightPositions(plane1, planePositions(in));
}

// The open page on a connected device, in its settings step. Opening it takes a few hundred
// milliseconds, so it is opened once per process and brought back between inputs.
class Rig
{
public:
    Rig()
    {
        m_container = m_opened.open();
        FuzzEnvironment::expect(m_container != nullptr, "the balancing view's key opens the pre-balancing page");
        m_opened.answer();
        FuzzEnvironment::expect(m_container->stateInstructor()
                                    && qobject_cast<tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter*>(
                                        m_container->stateInstructor()->application()),
                                "the page works through the device's adapter");
        m_failureReason = answerScript()->failureReason();
        m_seeded = SimManualBalancingStoreFile::capture(storage()->store());
        for (int id = manual_balancing::SettingsId::minimum; id <= manual_balancing::SettingsId::maximum; ++id)
            m_records.push_back(storage()->store().getSettingsById(manual_balancing::SettingsId(id)));
    }

    // Back to where the first input found the page: the device's calculation idle, its store holding
    // the seeded records and lists again (a list added since is deleted), the settings tab shown.
    void reset()
    {
        SimAnswerScript* script = answerScript();
        script->setAnswer(SimAnswerScript::Accept);
        script->setAnswerFromWorkerThread(false);
        script->setFailureReason(m_failureReason);
        if (auto* widget = m_container->findChild<PreBalancingConfigurationWidget*>())
            widget->setTabState(false, false, false);
        if (application()->state() != manual_balancing::Idle) {
            m_container->stateInstructor()->application()->cancel();
            application()->onStateChanged(manual_balancing::Idle);
        }
        if (application()->status() != manual_balancing::ManualBalancingStatus())
            application()->onStatusChanged(manual_balancing::ManualBalancingStatus());
        // Empty screw lists first: only a screw list takes the supplier's placed screws away.
        if (application()->weightPositions() != WeightPositions() || hasPlacedScrews()) {
            application()->onWeightPositionsChanged(
                WeightPositions(PlaneWeightPositions::emptyScrews(), PlaneWeightPositions::emptyScrews()));
            application()->onWeightPositionsChanged(WeightPositions());
        }
        manual_balancing::storage::MultipleSettingsStorage& store = storage()->store();
        const auto quietly = [](const std::function<void()>& work) {
            try {
                work();
            } catch (const StorageException&) {
            }
        };
        for (const Settings& seeded : m_records) {
            // Each record saved makes the page read it again: only the changed ones are.
            if (store.getSettingsById(seeded.getId()) == seeded)
                continue;
            quietly([&] {
                store.switchCurrentSettings(seeded.getId());
                store.saveCurrentSettings(seeded);
            });
        }
        quietly([&] { store.switchCurrentSettings(manual_balancing::SettingsId(m_seeded.currentSettingsId)); });
        resetLists(store.getScrewListMetaData(), m_seeded.screwLists,
                   [&](const manual_balancing::storage::StorageListId& id) { quietly([&] { store.deleteScrewList(id); }); },
                   [&](const ScrewList& list) { quietly([&] { store.saveScrewList(list); }); });
        resetLists(store.getTestUnbalanceDeltaListMetaData(), m_seeded.testUnbalanceDeltaLists,
                   [&](const manual_balancing::storage::StorageListId& id) {
                       quietly([&] { store.deleteTestUnbalanceDeltaList(id); });
                   },
                   [&](const TestUnbalanceDeltaList& list) { quietly([&] { store.saveTestUnbalanceDeltaList(list); }); });
        if (store.getCycleResults().isPresent())
            storage()->storeCycleResults(manual_balancing::CycleResults());
        if (store.getWeightPositionsFromLastCycle() != manual_balancing::WeightPositionsFromLastCycle())
            storage()->storeWeightPositionsFromLastCycle(manual_balancing::WeightPositionsFromLastCycle());
        answer();
    }

    SimManualBalancingApplication* application() const { return m_opened.page.balancing()->simManualBalancing(); }
    SimManualBalancingStorage* storage() const { return application()->simStorage(); }
    tovren::Quorvel::prebalancing::PreBalancingContainer* container() const { return m_container; }
    SimAnswerScript* answerScript() const { return m_opened.page.device->answerScript(); }

    // The device says what it still owes: its calculation's notifications go out with the next
    // simulation step, then every delayed answer and report arrives.
    void answer()
    {
        application()->step(1);
        m_opened.answer();
    }

    void finish()
    {
        QCoreApplication::sendPostedEvents();
        m_container->grab();
    }

private:
    static bool hasPlacedScrews()
    {
        const QVector<PlaneMasses>& records = Supplier::planeMassesRecords();
        return std::any_of(records.begin(), records.end(),
                           [](const PlaneMasses& masses) { return !masses.placedMasses.isEmpty(); });
    }

    template <typename List, typename Delete, typename Save>
    static void resetLists(const manual_balancing::storage::StorageListMetaData& stored, const std::vector<List>& seeded,
                           Delete deleteList, Save saveList)
    {
        for (unsigned i = 0; i < stored.size(); ++i) {
            const manual_balancing::storage::StorageListId id = stored.at(i).getId();
            if (std::none_of(seeded.begin(), seeded.end(), [&id](const List& list) { return list.getId() == id; }))
                deleteList(id);
        }
        for (const List& list : seeded)
            saveList(list);
    }

    tovren::test::OpenedContainer m_opened;
    QPointer<tovren::Quorvel::prebalancing::PreBalancingContainer> m_container;
    QString m_failureReason;
    SimManualBalancingStoreFile::Contents m_seeded;
    // Every record as the device started, those it stores and those it would make.
    std::vector<Settings> m_records;
};

void reportSettings(Reader& in, Rig& rig)
{
    const uint8_t flags = in.next<uint8_t>();
    const int id = in.next<int8_t>();
    const bool save = !(flags & 1) || (flags & 2);
    const Settings settings = save ? settingsRecord(in) : Settings();
    manual_balancing::storage::MultipleSettingsStorage& store = rig.storage()->store();
    try {
        if (flags & 1)
            store.switchCurrentSettings(manual_balancing::SettingsId(id));
        if (save)
            store.saveCurrentSettings(settings);
    } catch (const StorageException&) {
        // The device refused the record (an id outside its records, among others).
    }
}

template <typename List>
struct ListKind;

template <>
struct ListKind<ScrewList>
{
    static constexpr size_t bytesPerEntry = 9;
    static void read(Reader& in, ScrewList& list)
    {
        const double mass = in.next<double>();
        list.setScrew(manual_balancing::storage::Screw(
            mass, BoundedName(in.name(), manual_balancing::storage::Screw::nameMaxLength)));
    }
    static void add(manual_balancing::storage::MultipleSettingsStorage& store, ScrewList& list) { store.addScrewList(list); }
    static void save(manual_balancing::storage::MultipleSettingsStorage& store, const ScrewList& list)
    {
        store.saveScrewList(list);
    }
    static void answer(SimManualBalancingStorage& storage, const ScrewList& list) { emit storage.screwListReceived(list); }
    static void change(SimManualBalancingStorage& storage, const ScrewList& list) { emit storage.screwListChanged(list); }
    static int shownId() { return Supplier::loadedScrewListId(); }
    static QString shown()
    {
        QString text = QString::fromStdString(Supplier::loadedScrewListName().str());
        for (const auto& entry : Supplier::loadedScrewList())
            text += QStringLiteral("|%1 %2").arg(entry.first, 0, 'g', 17).arg(entry.second);
        return text;
    }
};

template <>
struct ListKind<TestUnbalanceDeltaList>
{
    static constexpr size_t bytesPerEntry = 8;
    static void read(Reader& in, TestUnbalanceDeltaList& list)
    {
        const uint32_t threshold = in.next<uint32_t>();
        list.addRule({threshold, in.next<uint32_t>()});
    }
    static void add(manual_balancing::storage::MultipleSettingsStorage& store, TestUnbalanceDeltaList& list)
    {
        store.addTestUnbalanceDeltaList(list);
    }
    static void save(manual_balancing::storage::MultipleSettingsStorage& store, const TestUnbalanceDeltaList& list)
    {
        store.saveTestUnbalanceDeltaList(list);
    }
    static void answer(SimManualBalancingStorage& storage, const TestUnbalanceDeltaList& list)
    {
        emit storage.testUnbalanceDeltaListReceived(list);
    }
    static void change(SimManualBalancingStorage& storage, const TestUnbalanceDeltaList& list)
    {
        emit storage.testUnbalanceDeltaListChanged(list);
    }
    static int shownId() { return Supplier::loadedDeltaListId(); }
    static QString shown()
    {
        QString text = QString::fromStdString(Supplier::loadedDeltaListName().str());
        for (const auto& rule : Supplier::loadedDeltaList())
            text += QStringLiteral("|%1 %2").arg(rule.first).arg(rule.second);
        return text;
    }
};

template <typename List>
void reportList(Reader& in, Rig& rig)
{
    using Kind = ListKind<List>;
    const uint8_t how = in.next<uint8_t>() % 4;
    List list;
    list.setId(in.next<int16_t>());
    list.setName(BoundedName(in.name(), List::nameMaxLength));
    const unsigned count = in.count(Kind::bytesPerEntry);
    for (unsigned i = 0; i < count; ++i)
        Kind::read(in, list);

    SimManualBalancingStorage& storage = *rig.storage();
    if (how >= 2) {
        // What a device whose store differs from the simulated one may answer.
        if (how == 2)
            Kind::answer(storage, list);
        else
            Kind::change(storage, list);
        return;
    }
    const int shownId = Kind::shownId();
    const QString shown = Kind::shown();
    try {
        if (how == 0)
            Kind::add(storage.store(), list);
        else
            Kind::save(storage.store(), list);
    } catch (const StorageException&) {
        rig.answer();
        FuzzEnvironment::expect(Kind::shownId() == shownId && Kind::shown() == shown,
                                "a list the device's store refuses leaves the list shown as it was");
    }
}

// A request the pages or the workflow send through the device adapter's storage; the device's answer,
// or its failure as the answer script says, comes back the same way.
void sendRequest(Reader& in, Rig& rig)
{
    PreBalancingManualBalancingStorageInterface* storage =
        rig.container()->stateInstructor()->application()->storageInterface();
    const uint8_t which = in.next<uint8_t>() % 7;
    const int id = in.next<int16_t>();
    try {
        switch (which) {
        case 0:
            storage->requestScrewList(manual_balancing::storage::StorageListId(id));
            break;
        case 1:
            storage->requestTestUnbalanceDeltaList(manual_balancing::storage::StorageListId(id));
            break;
        case 2:
            storage->switchCurrentSettings(manual_balancing::SettingsId(id));
            break;
        case 3:
            storage->requestCurrentSettings();
            break;
        case 4:
            storage->requestCurrentCycleResults();
            break;
        case 5:
            storage->requestWeightPositionsFromLastCycle();
            break;
        default:
            storage->requestScrewListMetaData();
            storage->requestTestUnbalanceDeltaListMetaData();
            break;
        }
    } catch (const StorageException&) {
        // No list or record can have that id; the pages never ask for it.
    }
}

// How the device answers from now on: taking, refusing or failing requests (with a reason of any
// bytes) or not answering at all, from the GUI thread or a worker thread.
void scriptAnswers(Reader& in, Rig& rig)
{
    SimAnswerScript* script = rig.answerScript();
    const uint8_t how = in.next<uint8_t>();
    script->setAnswer(SimAnswerScript::Answer(how % 4));
    script->setAnswerFromWorkerThread(how & 0x10);
    script->setFailureReason(QString::fromUtf8(QByteArray::fromStdString(in.name())));
}

void reportCycleResults(Reader& in, Rig& rig)
{
    manual_balancing::CycleResults results;
    results.setTime(in.next<int64_t>());
    results.setTargetRotationSpeed(in.next<int32_t>());
    manual_balancing::InfluenceMatrix matrix;
    for (int entry = 0; entry < 4; ++entry) {
        const double real = in.next<double>();
        matrix.setEntry(entry, std::complex<double>(real, in.next<double>()));
    }
    results.setInfluenceMatrix(matrix);
    const double x1 = in.next<double>();
    const double y1 = in.next<double>();
    results.setPlane1CorrectionVector(manual_balancing::Vector2D(x1, y1));
    const double x2 = in.next<double>();
    const double y2 = in.next<double>();
    results.setPlane2CorrectionVector(manual_balancing::Vector2D(x2, y2));
    rig.storage()->storeCycleResults(results);
}

void reportLastCyclePositions(Reader& in, Rig& rig)
{
    const WeightPositions positions = weightPositions(in);
    Settings settings = settingsRecord(in);
    rig.storage()->storeWeightPositionsFromLastCycle(manual_balancing::WeightPositionsFromLastCycle(positions, settings));
}

void reportStatus(Reader& in, Rig& rig)
{
    const uint16_t flags = in.next<uint16_t>();
    manual_balancing::ManualBalancingStatus status;
    status.setUnbalanceMeasurementValid(flags & 0x001);
    status.setOutOfLockActive(flags & 0x002);
    status.setRotationSpeedValid(flags & 0x004);
    status.setPlane1TestUnbalanceTooLight(flags & 0x008);
    status.setPlane2TestUnbalanceTooLight(flags & 0x010);
    status.setPlane1WeightsTooLight(flags & 0x020);
    status.setPlane2WeightsTooLight(flags & 0x040);
    status.setTargetUnbalanceReached(flags & 0x080);
    status.setCanReBalance(flags & 0x100);
    status.setCanApplyPositionsFromLastCycle(flags & 0x200);
    status.setActivePlane(in.next<int32_t>());
    status.setTargetRotationSpeed(in.next<int32_t>());
    rig.application()->onStatusChanged(status);
}

void reportMeasurement(Reader& in, Rig& rig)
{
    SimManualBalancingApplication* application = rig.application();
    application->onRotationSpeedChanged(manual_balancing::RotationSpeed(in.next<uint32_t>()));
    double values[8];
    for (double& value : values)
        value = in.next<double>();
    application->onUnbalanceChanged(manual_balancing::Unbalance(values[0], values[1], values[2], values[3]));
    application->onSmoothedUnbalanceChanged(manual_balancing::Unbalance(values[4], values[5], values[6], values[7]));
}

void showTab(Reader& in, Rig& rig)
{
    auto* widget = rig.container()->findChild<PreBalancingConfigurationWidget*>();
    if (!widget)
        return;
    const uint8_t tab = in.next<uint8_t>() % 3;
    widget->setTabState(tab != 0, tab == 1, tab == 2);
}

// The supplier's placed screws of both planes.
QVector<QList<QPair<int, double>>> placedScrews()
{
    QVector<QList<QPair<int, double>>> placed;
    for (const PlaneMasses& masses : Supplier::planeMassesRecords())
        placed << masses.placedMasses;
    return placed;
}

// Screws are placed anew only from weight positions, on the holes the plane has then; a later record
// with fewer holes may leave them off the flange, which the painters skip.
void checkPlacedScrews(const QVector<QList<QPair<int, double>>>& before)
{
    const QVector<PlaneMasses>& records = Supplier::planeMassesRecords();
    for (int plane = 0; plane < records.size(); ++plane) {
        const PlaneMasses& masses = records.at(plane);
        if (plane < before.size() && masses.placedMasses == before.at(plane))
            continue;
        for (const auto& placed : masses.placedMasses)
            FuzzEnvironment::expect(placed.first >= 0 && placed.first < masses.positionCount,
                                    "screws placed from the device's positions lie on holes of their plane");
    }
}

Rig* theRig = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    FuzzEnvironment::startApplication((*argv)[0]);
    // Lives until the process ends.
    theRig = new Rig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig& rig = *theRig;
    rig.reset();
    Reader in(data, size);
    while (!in.atEnd()) {
        const QVector<QList<QPair<int, double>>> placedBefore = placedScrews();
        switch (in.next<uint8_t>() % 12) {
        case 0:
            reportSettings(in, rig);
            break;
        case 1:
            reportList<ScrewList>(in, rig);
            break;
        case 2:
            reportList<TestUnbalanceDeltaList>(in, rig);
            break;
        case 3:
            reportCycleResults(in, rig);
            break;
        case 4:
            reportLastCyclePositions(in, rig);
            break;
        case 5:
            rig.application()->onWeightPositionsChanged(weightPositions(in));
            break;
        case 6:
            rig.application()->onStateChanged(manual_balancing::ManualBalancingState(in.next<int32_t>()));
            break;
        case 7:
            reportStatus(in, rig);
            break;
        case 8:
            reportMeasurement(in, rig);
            break;
        case 9:
            showTab(in, rig);
            break;
        case 10:
            sendRequest(in, rig);
            break;
        default:
            scriptAnswers(in, rig);
            break;
        }
        rig.answer();
        FuzzEnvironment::expect(rig.container() != nullptr && !rig.container()->isLeaving(),
                                "what the device reports does not close the page");
        checkPlacedScrews(placedBefore);
    }
    rig.finish();
    return 0;
}
