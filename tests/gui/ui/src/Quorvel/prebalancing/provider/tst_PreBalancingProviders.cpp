/*
 * Tests the providers of button sequences, monitors, screen handlers and work frames together with
 * the class registry they create objects through. Probe classes are registered under the class
 * names the providers ask for, so a test can see which name and arguments a key led to and can set
 * whether the object counts as released. The expected tables near the top feed both the
 * registration of the probes and the test rows. Ownership differs by kind: sequences, monitors and
 * handlers are children of their provider, while frames come without a parent until a screen takes
 * them.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "tests/support/LogCapture.h"

#include <QMetaEnum>
#include <QPointer>
#include <QtTest>

#include <list>
#include <memory>

using namespace tovren::Quorvel::prebalancing;
using provider::PreBalancingButtonSequenceProvider;
using provider::PreBalancingMonitorProvider;
using provider::PreBalancingProvidedClassRegistry;
using provider::PreBalancingScreenHandlerProvider;
using provider::PreBalancingWorkFrameProvider;
using tovren::test::LogCapture;

using Registry = PreBalancingProvidedClassRegistry;
using Sequence = PreBalancingButtonSequenceProvider::Sequence;
using Frame = PreBalancingWorkFrameProvider::Frame;
using Monitor = PreBalancingMonitorProvider::Monitor;
using Handler = PreBalancingScreenHandlerProvider::Handler;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// What every probe keeps of its making: the name it was made under and the arguments it got; the
// test sets whether it is released.
struct Making
{
    // The probes of one kind share a single C++ class, so this name is the only trace of the class
    // the provider asked for.
    QByteArray createdAs;
    // The parent passed in the registry arguments, which is kept apart from the parent the object
    // really has. For frames both are expected to be null.
    QObject* madeWithParent = nullptr;
    PreBalancingWeightsUpdater* madeWithUpdater = nullptr;
    // True from the start, so a new probe can be fetched again without a warning and is open to a
    // sweep. Tests set it to false to play an object whose step is still on.
    bool released = true;
};

// Inherits the constructors of the real base and overrides only isReleased(), so the provider sees
// a genuine sequence whose state the test controls. Making is a second base beside the QObject
// one, which is what makingOf() relies on.
class ProbeSequence : public PreBalancingButtonSequence, public Making
{
    Q_OBJECT

public:
    using PreBalancingButtonSequence::PreBalancingButtonSequence;
    bool isReleased() const override { return released; }
};

class ProbeMonitor : public PreBalancingMonitor, public Making
{
    Q_OBJECT

public:
    using PreBalancingMonitor::PreBalancingMonitor;
    bool isReleased() const override { return released; }
};

class ProbeHandler : public PreBalancingScreenHandler, public Making
{
    Q_OBJECT

public:
    using PreBalancingScreenHandler::PreBalancingScreenHandler;
    bool isReleased() const override { return released; }
};

class ProbeFrame : public PreBalancingWorkFrame, public Making
{
    Q_OBJECT

public:
    using PreBalancingWorkFrame::PreBalancingWorkFrame;
    bool isReleased() const override { return released; }
};

// Registered while the library loads, as the screens' classes are.
class LoadedSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    using PreBalancingButtonSequence::PreBalancingButtonSequence;
};

// Stands for a frame that needs the weights updater: its constructor takes the updater first and
// the parent second. It keeps the pointer so that registrarRegistersAtLoad can check that the
// registry passed it on.
class LoadedUpdaterFrame : public PreBalancingWorkFrame
{
    Q_OBJECT

public:
    // In the initializer list the outer name is the member and the one in brackets is the
    // parameter, so the shared name is harmless there.
    explicit LoadedUpdaterFrame(PreBalancingWeightsUpdater* updater, QWidget* parent = nullptr)
        : PreBalancingWorkFrame(parent)
        , updater(updater)
    {
    }
    PreBalancingWeightsUpdater* updater = nullptr;
};

// Objects at namespace scope are constructed before the tests run, and that construction is the
// registration. They stay around as constants so that a test can ask later whether it succeeded.
const Registry::Registrar<LoadedSequence> loadedSequence;
const Registry::Registrar<LoadedUpdaterFrame> loadedUpdaterFrame;

// The parent is a parameter of its own because it need not be the one in the arguments. A frame is
// built with a null QWidget parent, while madeWithParent still records what the provider passed
// in.
template <class Probe, class Parent>
Probe* makeProbe(const QByteArray& name, const Registry::Arguments& arguments, Parent* parent)
{
    Probe* probe = new Probe(parent);
    probe->createdAs = name;
    probe->madeWithParent = arguments.parent;
    probe->madeWithUpdater = arguments.weightsUpdater;
    return probe;
}

// The probes registered under the class names of the providers' tables for the test's duration;
// counts the objects made.
struct ProbeClasses
{
    // Each creator captures this to count in made, so an instance has to outlive the demands that
    // go through it and must not be copied or moved. The tests declare it before the providers for
    // that reason.
    ProbeClasses()
    {
        for (const QByteArray& name : sequenceNames())
            replace(name, [this, name](const Registry::Arguments& a) {
                ++made;
                return makeProbe<ProbeSequence>(name, a, a.parent);
            });
        for (const QByteArray& name : monitorNames())
            replace(name, [this, name](const Registry::Arguments& a) {
                ++made;
                return makeProbe<ProbeMonitor>(name, a, a.parent);
            });
        for (const QByteArray& name : handlerNames())
            replace(name, [this, name](const Registry::Arguments& a) {
                ++made;
                return makeProbe<ProbeHandler>(name, a, a.parent);
            });
        // Frames are made without a parent whatever the arguments say, so a provider that passed
        // itself as parent would be noticed in madeWithParent and not hidden by the ownership.
        for (const QByteArray& name : frameNames())
            replace(name, [this, name](const Registry::Arguments& a) {
                ++made;
                return makeProbe<ProbeFrame>(name, a, static_cast<QWidget*>(nullptr));
            });
    }

    void replace(const QByteArray& name, Registry::Creator creator)
    {
        scopes.emplace_back(std::make_unique<Registry::ScopedCreator>(name, std::move(creator)));
    }

    // Only declared here, because the bodies read the row tables that are defined further down.
    static QList<QByteArray> sequenceNames();
    static QList<QByteArray> monitorNames();
    static QList<QByteArray> handlerNames();
    static QList<QByteArray> frameNames();

    // Separates a cached object from a new one: two demands for a key that leave it at 1 were
    // served by the same object.
    int made = 0;
    std::list<std::unique_ptr<Registry::ScopedCreator>> scopes;
};

// The classes are registered under their full names, namespaces included, and a name that differs
// in any character finds no creator. The four helpers add the namespace of their kind, which keeps
// the tables short.
QByteArray sequenceClass(const char* name)
{
    return QByteArray("tovren::Quorvel::prebalancing::sequence::") + name;
}

QByteArray frameClass(const char* name)
{
    return QByteArray("tovren::Quorvel::prebalancing::component::") + name;
}

QByteArray monitorClass(const char* name)
{
    return QByteArray("tovren::Quorvel::prebalancing::monitor::") + name;
}

QByteArray handlerClass(const char* name)
{
    return QByteArray("tovren::Quorvel::prebalancing::handler::") + name;
}

struct SequenceRow
{
    int key;
    const char* name;
    const char* className;
    // The numbers the sequence has to report, in order. For SEQUENCE_MOVE_WEIGHT_2_DEGREES_1 they
    // are {2, 1}, the weight and then the degrees entry; an empty list means that attribute 0 is
    // already negative.
    QList<int> attributes;
};

// The sequences as the workflow knows them.
const QList<SequenceRow>& sequenceRows()
{
    // Keys 1 and 2 lead to the same class and have no attributes, so the object made cannot tell
    // them apart. The enumerator name is therefore compared for each row as well.
    static const QList<SequenceRow> rows = {
        {1, "SEQUENCE_CONFIGURATION_TREE", "PreBalancingConfigurationTreeButtonSequence", {}},
        {2, "SEQUENCE_CONFIGURATION_TABLE", "PreBalancingConfigurationTreeButtonSequence", {}},
        {3, "SEQUENCE_CONFIGURATION_EDITOR_NUMERAL", "PreBalancingConfigurationEditorNumeralButtonSequence", {}},
        {4, "SEQUENCE_CONFIGURATION_EDITOR_LITERAL", "PreBalancingConfigurationEditorLiteralButtonSequence", {}},
        {5, "SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL", "PreBalancingConfigurationEditorEnumeralButtonSequence", {}},
        {6, "SEQUENCE_CONFIGURATION_POPUP_SELECTAL", "PreBalancingConfigurationPopupSelectalButtonSequence", {}},
        {7, "SEQUENCE_SET_WEIGHTS", "PreBalancingSetWeightsButtonSequence", {}},
        {8, "SEQUENCE_MOVE_WEIGHT_1_DEGREES_1", "PreBalancingMoveWeightDegreesButtonSequence", {1, 1}},
        {9, "SEQUENCE_MOVE_WEIGHT_2_DEGREES_1", "PreBalancingMoveWeightDegreesButtonSequence", {2, 1}},
        {10, "SEQUENCE_MOVE_WEIGHT_1_DEGREES_2", "PreBalancingMoveWeightDegreesButtonSequence", {1, 2}},
        {11, "SEQUENCE_MOVE_WEIGHT_2_DEGREES_2", "PreBalancingMoveWeightDegreesButtonSequence", {2, 2}},
        {12, "SEQUENCE_WAIT_RPM", "PreBalancingWaitRpmButtonSequence", {}},
        {13, "SEQUENCE_MEASUREMENT", "PreBalancingMeasurementButtonSequence", {}},
        {14, "SEQUENCE_EMPTY", "PreBalancingEmptyButtonSequence", {}},
        {15, "SEQUENCE_RPM_STOP_OR_CONFIRM", "PreBalancingRpmStopOrConfirmButtonSequence", {}},
        {16, "SEQUENCE_SAVE_AND_EXIT", "PreBalancingSaveAndExitButtonSequence", {}},
        {17, "SEQUENCE_SELECT_POSITION", "PreBalancingSelectPositionButtonSequence", {}},
        {18, "SEQUENCE_CHANGE_WEIGHT", "PreBalancingChangeWeightButtonSequence", {}},
    };
    return rows;
}

struct FrameRow
{
    int key;
    const char* name;
    const char* className;
    // Whether the provider has to pass its weights updater in the arguments. Where this is false
    // the argument has to be null, so an updater handed to a frame that does not use it counts as
    // an error too.
    bool updater;
};

// The work frames: (U) marks the frames that change weights and take the updater.
const QList<FrameRow>& frameRows()
{
    // The 41 keys run from 0x10000 to 0x290000 in steps of 0x10000. Several keys share a class and
    // differ only in their attributes: the four neutral frames for two planes, for example, are
    // one class with {1, 1}, {1, 2}, {2, 1} and {2, 2}.
    static const QList<FrameRow> rows = {
        {0x10000, "FRAME_EMPTY", "PreBalancingEmptyWorkFrame", false},
        {0x20000, "FRAME_ONE_PLANE_ANGLE_NEUTRAL", "PreBalancingOnePlaneNeutralWorkFrame", false},
        {0x30000, "FRAME_ONE_PLANE_MASSES_NEUTRAL", "PreBalancingOnePlaneNeutralWorkFrame", false},
        {0x40000, "FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES", "PreBalancingOnePlaneMoveWeightDegreesWorkFrame", true},
        {0x50000, "FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION",
         "PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame", true},
        {0x60000, "FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT", "PreBalancingOnePlaneChangeWeightWorkFrame", true},
        {0x70000, "FRAME_ONE_PLANE_MASSES_SELECT_POSITION", "PreBalancingOnePlaneSelectPositionWorkFrame", false},
        {0x80000, "FRAME_ONE_PLANE_ANGLE_BALANCING", "PreBalancingOnePlaneBalancingWorkFrame", false},
        {0x90000, "FRAME_ONE_PLANE_MASSES_BALANCING", "PreBalancingOnePlaneBalancingWorkFrame", false},
        {0xA0000, "FRAME_TWO_PLANES_ANGLE_ANGLE_NEUTRAL", "PreBalancingTwoPlanesNeutralWorkFrame", false},
        {0xB0000, "FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL", "PreBalancingTwoPlanesNeutralWorkFrame", false},
        {0xC0000, "FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL", "PreBalancingTwoPlanesNeutralWorkFrame", false},
        {0xD0000, "FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL", "PreBalancingTwoPlanesNeutralWorkFrame", false},
        {0xE0000, "FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES", "PreBalancingTwoPlanesMoveWeightDegreesWorkFrame",
         true},
        {0xF0000, "FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION",
         "PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", true},
        {0x100000, "FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES",
         "PreBalancingTwoPlanesMoveWeightDegreesWorkFrame", true},
        {0x110000, "FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES_COLLISION",
         "PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", true},
        {0x120000, "FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES",
         "PreBalancingTwoPlanesMoveWeightDegreesWorkFrame", true},
        {0x130000, "FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION",
         "PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", true},
        {0x140000, "FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT", "PreBalancingTwoPlanesChangeWeightWorkFrame", true},
        {0x150000, "FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT", "PreBalancingTwoPlanesChangeWeightWorkFrame", true},
        {0x160000, "FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT", "PreBalancingTwoPlanesChangeWeightWorkFrame", true},
        {0x170000, "FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION", "PreBalancingTwoPlanesSelectPositionWorkFrame",
         false},
        {0x180000, "FRAME_TWO_PLANES_MASSES_ANGLE_SELECT_POSITION", "PreBalancingTwoPlanesSelectPositionWorkFrame",
         false},
        {0x190000, "FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION", "PreBalancingTwoPlanesSelectPositionWorkFrame",
         false},
        {0x1A0000, "FRAME_TWO_PLANES_ANGLE_ANGLE_BALANCING", "PreBalancingTwoPlanesBalancingWorkFrame", false},
        {0x1B0000, "FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING", "PreBalancingTwoPlanesBalancingWorkFrame", false},
        {0x1C0000, "FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING", "PreBalancingTwoPlanesBalancingWorkFrame", false},
        {0x1D0000, "FRAME_TWO_PLANES_MASSES_MASSES_BALANCING", "PreBalancingTwoPlanesBalancingWorkFrame", false},
        {0x1E0000, "FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC", "PreBalancingTwoPlanesStaticWorkFrame", false},
        {0x1F0000, "FRAME_TWO_PLANES_ANGLE_MASSES_STATIC", "PreBalancingTwoPlanesStaticWorkFrame", false},
        {0x200000, "FRAME_TWO_PLANES_MASSES_ANGLE_STATIC", "PreBalancingTwoPlanesStaticWorkFrame", false},
        {0x210000, "FRAME_TWO_PLANES_MASSES_MASSES_STATIC", "PreBalancingTwoPlanesStaticWorkFrame", false},
        {0x220000, "FRAME_ONE_PLANE_ANGLE_STATIC", "PreBalancingOnePlaneStaticWorkFrame", false},
        {0x230000, "FRAME_ONE_PLANE_MASSES_STATIC", "PreBalancingOnePlaneStaticWorkFrame", false},
        {0x240000, "FRAME_ONE_PLANE_ANGLE_REBALANCING", "PreBalancingOnePlaneRebalancingWorkFrame", false},
        {0x250000, "FRAME_TWO_PLANES_ANGLE_ANGLE_REBALANCING", "PreBalancingTwoPlanesRebalancingWorkFrame", false},
        {0x260000, "FRAME_ONE_PLANE_MASSES_REBALANCING", "PreBalancingOnePlaneRebalancingWorkFrame", false},
        {0x270000, "FRAME_TWO_PLANES_MASSES_MASSES_REBALANCING", "PreBalancingTwoPlanesRebalancingWorkFrame", false},
        {0x280000, "FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING", "PreBalancingTwoPlanesRebalancingWorkFrame", false},
        {0x290000, "FRAME_TWO_PLANES_ANGLE_MASSES_REBALANCING", "PreBalancingTwoPlanesRebalancingWorkFrame", false},
    };
    return rows;
}

// The attributes a frame key's name spells: per flange kind named, left plane first, 1 for ANGLE
// and 2 for MASSES.
QList<int> attributesSpelledBy(const QString& name)
{
    QList<int> attributes;
    // Whole words between underscores are compared. FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT
    // gives {2, 1} in the order of the words, and FRAME_EMPTY gives an empty list.
    for (const QString& word : name.split(QLatin1Char('_'))) {
        if (word == QLatin1String("ANGLE"))
            attributes << 1;
        else if (word == QLatin1String("MASSES"))
            attributes << 2;
    }
    return attributes;
}

// Monitors and handlers are checked for class and parent only, so their rows carry no attributes.
struct NamedRow
{
    int key;
    const char* className;
};

const QList<NamedRow>& monitorRows()
{
    static const QList<NamedRow> rows = {
        {1, "PreBalancingConfigurationMonitor"},
        {2, "PreBalancingWorkflowMonitor"},
    };
    return rows;
}

const QList<NamedRow>& handlerRows()
{
    static const QList<NamedRow> rows = {
        {1, "PreBalancingConfigurationSettingsScreenHandler"},
        {2, "PreBalancingConfigurationScrewMassesScreenHandler"},
        {3, "PreBalancingConfigurationWeightDeltasScreenHandler"},
        {4, "PreBalancingWorkflowScreenHandler"},
    };
    return rows;
}

// The names are taken from the same rows the tests expect, so a row added to a table gets its
// probe without further work.
QList<QByteArray> ProbeClasses::sequenceNames()
{
    QList<QByteArray> names;
    for (const SequenceRow& row : sequenceRows())
        names << sequenceClass(row.className);
    return names;
}

QList<QByteArray> ProbeClasses::monitorNames()
{
    QList<QByteArray> names;
    for (const NamedRow& row : monitorRows())
        names << monitorClass(row.className);
    return names;
}

QList<QByteArray> ProbeClasses::handlerNames()
{
    QList<QByteArray> names;
    for (const NamedRow& row : handlerRows())
        names << handlerClass(row.className);
    return names;
}

QList<QByteArray> ProbeClasses::frameNames()
{
    QList<QByteArray> names;
    for (const FrameRow& row : frameRows())
        names << frameClass(row.className);
    return names;
}

// Collects values up to the first negative one, which ends the list and is not part of it. An
// object without attributes therefore gives an empty list, and one that never returned a negative
// number would keep the loop running.
QList<int> attributesOf(const PreBalancingWorkFrame* frame)
{
    QList<int> attributes;
    for (int n = 0; frame->identificationAttribute(n) >= 0; ++n)
        attributes << frame->identificationAttribute(n);
    return attributes;
}

QList<int> attributesOf(const PreBalancingProvidedObject* object)
{
    QList<int> attributes;
    for (int n = 0; object->identificationAttribute(n) >= 0; ++n)
        attributes << object->identificationAttribute(n);
    return attributes;
}

// The four providers as the moderator holds them, with the updater the frames get.
struct Providers
{
    // Parent of the four providers, which are made with plain new and deleted by this object's
    // destructor. The pointers below are for access only and must not be deleted by a test.
    QObject moderator;
    PreBalancingWeightsUpdater updater;
    PreBalancingButtonSequenceProvider* sequences = new PreBalancingButtonSequenceProvider(&moderator);
    PreBalancingMonitorProvider* monitors = new PreBalancingMonitorProvider(&moderator);
    PreBalancingScreenHandlerProvider* handlers = new PreBalancingScreenHandlerProvider(&moderator);
    PreBalancingWorkFrameProvider* frames = new PreBalancingWorkFrameProvider(&updater, &moderator);
};

// A kind of provided object, to run one table over all providers.
enum class Kind { Sequence, Monitor, Handler, Frame };

// What a provider hands out for key, through its getter.
QObject* demand(Providers& p, Kind kind, int key)
{
    // The keys arrive as plain numbers and are cast, so a table can also ask for values that have
    // no enumerator. Frames go through the static getter, which answers from the most recently
    // made frame provider, here the one in p.
    switch (kind) {
    case Kind::Sequence: return p.sequences->sequence(Sequence(key));
    case Kind::Monitor: return p.monitors->monitor(Monitor(key));
    case Kind::Handler: return p.handlers->handler(Handler(key));
    case Kind::Frame: return PreBalancingWorkFrameProvider::frame(Frame(key));
    }
    return nullptr;
}

Making* makingOf(QObject* object)
{
    // A cast across from one base class to another, which dynamic_cast can do for these probes.
    // qobject_cast cannot, since Making is not a QObject. A null pointer, or an object that is not
    // a probe, gives null.
    return dynamic_cast<Making*>(object);
}

// The class behind the first key of a kind, which lets a test replace exactly the creator that key
// 1, or FRAME_EMPTY for frames, will ask for.
QByteArray firstClassName(Kind kind)
{
    switch (kind) {
    case Kind::Sequence: return ProbeClasses::sequenceNames().first();
    case Kind::Monitor: return ProbeClasses::monitorNames().first();
    case Kind::Handler: return ProbeClasses::handlerNames().first();
    case Kind::Frame: return ProbeClasses::frameNames().first();
    }
    return QByteArray();
}

// Release runs release() on the four providers. The other value runs only the separate sweep for
// configuration sequences, which the sequence provider alone has.
enum class Sweep { Release, ReleaseConfigurationSequences };

} // namespace

// QTest passes column values through QVariant, which needs the two enums known as metatypes. The
// macro specializes a template and so has to stand outside the unnamed namespace, ahead of the
// first addColumn that uses them.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Sweep)

// The providers of the pre-balancing steps: which class and attributes each key gives, the class
// registry the classes come in through, the caches and their release sweeps, and the statics.
class TestPreBalancingProviders : public QObject
{
    Q_OBJECT

private slots:
    void registryInsertsOnlyWhenAbsent();
    void registrarRegistersAtLoad();
    void scopedCreatorRestoresThePrevious();
    void sequenceClasses_data();
    void sequenceClasses();
    void frameClasses_data();
    void frameClasses();
    void monitorAndHandlerClasses_data();
    void monitorAndHandlerClasses();
    void keysWithoutClass_data();
    void keysWithoutClass();
    void classWithoutCreatorOrOfAnotherBase_data();
    void classWithoutCreatorOrOfAnotherBase();
    void cachedObjectsAndActiveWarning_data();
    void cachedObjectsAndActiveWarning();
    void releaseSweeps_data();
    void releaseSweeps();
    void frameReleaseDeletesEveryReleasedFrame();
    void frameDestroyedElsewhereLeavesTheCache();
    void frameProviderEndDeletesUnparentedFrames_data();
    void frameProviderEndDeletesUnparentedFrames();
    void activeSequence();
    void sequenceName_data();
    void sequenceName();
    void secondInstanceTakesOver();
};

// Registers under one name three times. The empty creator is refused and leaves the name absent,
// the first real one is accepted, and the second is refused without replacing it, which the object
// name shows in the end.
void TestPreBalancingProviders::registryInsertsOnlyWhenAbsent()
{
    Registry& registry = Registry::instance();
    // The registry is one object for the whole test program, so this name must be one that no
    // other test registers; otherwise the first check fails.
    const QByteArray name("test::RegistryFirstWins");
    QVERIFY(!registry.contains(name));
    QVERIFY(!registry.registerCreator(name, Registry::Creator()));
    QVERIFY(!registry.contains(name));
    QVERIFY(registry.registerCreator(name, [](const Registry::Arguments& a) {
        auto* object = new QObject(a.parent);
        object->setObjectName(QStringLiteral("first"));
        return object;
    }));
    QVERIFY(!registry.registerCreator(name, [](const Registry::Arguments& a) {
        auto* object = new QObject(a.parent);
        object->setObjectName(QStringLiteral("second"));
        return object;
    }));
    QObject parent;
    // Declared after the parent and so destroyed before it. A QObject that is deleted takes itself
    // out of its parent's children, so the parent does not delete it a second time.
    std::unique_ptr<QObject> made(registry.creator(name)({&parent, nullptr}));
    QCOMPARE(made->objectName(), QStringLiteral("first"));
    QCOMPARE(made->parent(), &parent);
}

// Uses the two registrations made before the tests started and then creates one object of each
// through the typed create(), once with the parent and once with the updater passed on.
void TestPreBalancingProviders::registrarRegistersAtLoad()
{
    Registry& registry = Registry::instance();
    QVERIFY(loadedSequence.isRegistered());
    QVERIFY(loadedUpdaterFrame.isRegistered());
    const QByteArray sequenceName(LoadedSequence::staticMetaObject.className());
    // The meta-object leaves out the unnamed namespace, so the registered name is the bare class
    // name.
    QCOMPARE(sequenceName, QByteArray("LoadedSequence"));
    // The first registration of a class wins.
    const Registry::Registrar<LoadedSequence> again;
    QVERIFY(!again.isRegistered());

    QObject parent;
    PreBalancingButtonSequence* sequence = registry.create<PreBalancingButtonSequence>(sequenceName, {&parent, nullptr});
    QVERIFY(qobject_cast<LoadedSequence*>(sequence));
    QCOMPARE(sequence->parent(), &parent);

    // A frame that changes weights is built with the updater and without parent.
    PreBalancingWeightsUpdater updater;
    // The parent in the arguments is not used for a frame, so nobody but the caller owns the
    // result and it is held by a smart pointer.
    std::unique_ptr<PreBalancingWorkFrame> frame(registry.create<PreBalancingWorkFrame>(
        LoadedUpdaterFrame::staticMetaObject.className(), {&parent, &updater}));
    auto* updaterFrame = qobject_cast<LoadedUpdaterFrame*>(frame.get());
    QVERIFY(updaterFrame);
    QCOMPARE(updaterFrame->updater, &updater);
    QCOMPARE(updaterFrame->parent(), nullptr);
}

// Covers both effects of a scope: over a registered name it stands in for the creator and brings
// the earlier one back at the end, and for an absent name it adds an entry that disappears again.
void TestPreBalancingProviders::scopedCreatorRestoresThePrevious()
{
    Registry& registry = Registry::instance();
    const QByteArray name(LoadedSequence::staticMetaObject.className());
    const QByteArray absent("test::NoClassOfThisName");
    QObject parent;
    {
        const Registry::ScopedCreator replaced(
            name, [](const Registry::Arguments& a) { return new ProbeSequence(a.parent); });
        const Registry::ScopedCreator added(absent,
                                            [](const Registry::Arguments& a) { return new ProbeSequence(a.parent); });
        // The objects made in this test are children of the local parent and go with it, which is
        // why the results are not stored.
        QVERIFY(qobject_cast<ProbeSequence*>(registry.create<PreBalancingButtonSequence>(name, {&parent, nullptr})));
        QVERIFY(registry.contains(absent));
        // A second registration does not win over the scope's either.
        QVERIFY(!registry.registerCreator(absent, [](const Registry::Arguments&) { return nullptr; }));
    }
    QVERIFY(qobject_cast<LoadedSequence*>(registry.create<PreBalancingButtonSequence>(name, {&parent, nullptr})));
    QVERIFY(!registry.contains(absent));
    {
        // An empty creator takes the class away for the scope.
        const Registry::ScopedCreator removed(name, Registry::Creator());
        QVERIFY(!registry.contains(name));
    }
    QVERIFY(registry.contains(name));
}

void TestPreBalancingProviders::sequenceClasses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("enumerator");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QList<int>>("attributes");
    for (const SequenceRow& row : sequenceRows())
        QTest::newRow(row.name) << row.key << QString::fromLatin1(row.name) << sequenceClass(row.className)
                                << row.attributes;
}

// The pattern shared by the class tests: demand a key, read the probe's record, then demand the
// same key again. The second demand has to return the same pointer and leave the count at 1.
void TestPreBalancingProviders::sequenceClasses()
{
    QFETCH(int, key);
    QFETCH(QString, enumerator);
    QFETCH(QByteArray, className);
    QFETCH(QList<int>, attributes);

    // Declared ahead of the providers, so the probe creators stay registered until the providers
    // and the objects they own are gone.
    ProbeClasses probes;
    Providers p;
    // Ties the number in the table to the enumerator. If the enum were renumbered, the class check
    // alone could still pass for neighbours that share a class.
    QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<Sequence>().valueToKey(key)), enumerator);
    PreBalancingButtonSequence* sequence = p.sequences->sequence(Sequence(key));
    auto* probe = dynamic_cast<ProbeSequence*>(sequence);
    QVERIFY(probe);
    QCOMPARE(probe->createdAs, className);
    QCOMPARE(attributesOf(sequence), attributes);
    QCOMPARE(probe->madeWithParent, p.sequences);
    QCOMPARE(sequence->parent(), p.sequences);
    QCOMPARE(probe->madeWithUpdater, nullptr);
    QCOMPARE(p.sequences->sequence(Sequence(key)), sequence);
    QCOMPARE(probes.made, 1);
}

void TestPreBalancingProviders::frameClasses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("enumerator");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("takesUpdater");
    for (const FrameRow& row : frameRows())
        QTest::newRow(row.name) << row.key << QString::fromLatin1(row.name) << frameClass(row.className)
                                << row.updater;
}

void TestPreBalancingProviders::frameClasses()
{
    QFETCH(int, key);
    QFETCH(QString, enumerator);
    QFETCH(QByteArray, className);
    QFETCH(bool, takesUpdater);

    ProbeClasses probes;
    Providers p;
    const QMetaEnum keys = QMetaEnum::fromType<Frame>();
    // The 41 rows of the table and NO_FRAME. A frame added to the enum without a row here fails at
    // this count.
    QCOMPARE(keys.keyCount(), 42);
    QCOMPARE(QString::fromLatin1(keys.valueToKey(key)), enumerator);
    PreBalancingWorkFrame* frame = PreBalancingWorkFrameProvider::frame(Frame(key));
    auto* probe = dynamic_cast<ProbeFrame*>(frame);
    QVERIFY(probe);
    QCOMPARE(probe->createdAs, className);
    // The expected attributes are worked out from the enumerator's name and not listed in the
    // table, so a key whose name and attributes disagree is found.
    QCOMPARE(attributesOf(frame), attributesSpelledBy(enumerator));
    QCOMPARE(probe->madeWithUpdater, takesUpdater ? &p.updater : nullptr);
    QCOMPARE(probe->madeWithParent, nullptr);
    QCOMPARE(frame->parent(), nullptr);
    QCOMPARE(PreBalancingWorkFrameProvider::frame(Frame(key)), frame);
    QCOMPARE(probes.made, 1);
    // The frame has no parent, so the test deletes it. That also removes it from the provider's
    // cache, and the provider's own end will not touch it again.
    delete frame;
}

void TestPreBalancingProviders::monitorAndHandlerClasses_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("className");
    for (const NamedRow& row : monitorRows())
        QTest::addRow("monitor %d", row.key) << Kind::Monitor << row.key << monitorClass(row.className);
    for (const NamedRow& row : handlerRows())
        QTest::addRow("handler %d", row.key) << Kind::Handler << row.key << handlerClass(row.className);
}

void TestPreBalancingProviders::monitorAndHandlerClasses()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(QByteArray, className);

    ProbeClasses probes;
    Providers p;
    // The provider that has to be the parent. The cast on one branch is needed because the two
    // provider pointers have no common type the conditional operator would find by itself.
    QObject* const provider = kind == Kind::Monitor ? static_cast<QObject*>(p.monitors) : p.handlers;
    QObject* object = demand(p, kind, key);
    Making* making = makingOf(object);
    QVERIFY(making);
    QCOMPARE(making->createdAs, className);
    QCOMPARE(making->madeWithParent, provider);
    QCOMPARE(object->parent(), provider);
    QCOMPARE(demand(p, kind, key), object);
    QCOMPARE(probes.made, 1);
}

// The warnings column is per demand. NO_MONITOR is the only key here that is refused in silence;
// the zero keys of the other three kinds are reported like unknown ones.
void TestPreBalancingProviders::keysWithoutClass_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("warnings");

    QTest::newRow("NO_SEQUENCE") << Kind::Sequence << 0 << 1;
    QTest::newRow("sequence past the last") << Kind::Sequence << 19 << 1;
    QTest::newRow("negative sequence") << Kind::Sequence << -1 << 1;
    QTest::newRow("NO_MONITOR: silently") << Kind::Monitor << 0 << 0;
    QTest::newRow("monitor past the last") << Kind::Monitor << 3 << 1;
    QTest::newRow("NO_HANDLER") << Kind::Handler << 0 << 1;
    QTest::newRow("handler past the last") << Kind::Handler << 5 << 1;
    QTest::newRow("NO_FRAME") << Kind::Frame << 0 << 1;
    QTest::newRow("frame past the last") << Kind::Frame << 0x2A0000 << 1;
    // Lies between FRAME_EMPTY and the next key, so it shows that keys have to match exactly and
    // that the low bits are not ignored.
    QTest::newRow("frame between two keys") << Kind::Frame << 0x10001 << 1;
}

void TestPreBalancingProviders::keysWithoutClass()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(int, warnings);

    ProbeClasses probes;
    Providers p;
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    QCOMPARE(demand(p, kind, key), nullptr);
    // Asked twice to show that a failure is not remembered: each demand warns afresh, so a row
    // with one warning ends with two entries.
    QCOMPARE(demand(p, kind, key), nullptr);
    QCOMPARE(assertions.entries().size(), 2 * warnings);
    QCOMPARE(probes.made, 0);
}

// Runs two failures for each kind: the registry has no creator for the class, or the creator makes
// an object that is not of the type the provider hands out.
void TestPreBalancingProviders::classWithoutCreatorOrOfAnotherBase_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("anotherBase");
    const QList<QPair<Kind, const char*>> kinds = {
        {Kind::Sequence, "sequence"}, {Kind::Monitor, "monitor"}, {Kind::Handler, "handler"}, {Kind::Frame, "frame"}};
    for (const auto& kind : kinds) {
        QTest::addRow("%s: no creator", kind.second) << kind.first << false;
        QTest::addRow("%s: another base", kind.second) << kind.first << true;
    }
}

void TestPreBalancingProviders::classWithoutCreatorOrOfAnotherBase()
{
    QFETCH(Kind, kind);
    QFETCH(bool, anotherBase);

    ProbeClasses probes;
    Providers p;
    // Key 1 of each kind is the first row of its table.
    const int key = kind == Kind::Frame ? int(PreBalancingWorkFrameProvider::FRAME_EMPTY) : 1;
    // Guarded pointers, because the provider is expected to delete an object of the wrong type
    // itself. They turn null when that happens, whereas plain pointers would dangle.
    QList<QPointer<QObject>> made;
    // Left empty in the rows without a creator. An empty creator in a ScopedCreator takes the
    // class out of the registry while the scope lasts.
    Registry::Creator creator;
    if (anotherBase) {
        // Frames get a sequence, everything else a frame.
        creator = [&made, kind](const Registry::Arguments& a) -> QObject* {
            QObject* object = kind == Kind::Frame ? static_cast<QObject*>(new ProbeSequence(a.parent))
                                                  : static_cast<QObject*>(new ProbeFrame());
            made << object;
            return object;
        };
    }
    // Lies on top of the probe creators and is declared after them, so it ends first and puts the
    // probe creator back before the probes withdraw their own.
    const Registry::ScopedCreator scope(firstClassName(kind), creator);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    QCOMPARE(demand(p, kind, key), nullptr);
    QCOMPARE(demand(p, kind, key), nullptr);
    // Nothing was cached, so the second demand asked the registry again; what was made is gone.
    QCOMPARE(assertions.entries().size(), 2);
    QCOMPARE(made.size(), anotherBase ? 2 : 0);
    for (const QPointer<QObject>& object : made)
        QVERIFY(!object);
}

void TestPreBalancingProviders::cachedObjectsAndActiveWarning_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::newRow("sequence") << Kind::Sequence << int(PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM);
    QTest::newRow("monitor") << Kind::Monitor << int(PreBalancingMonitorProvider::MONITOR_CONFIGURATION);
    QTest::newRow("handler") << Kind::Handler << int(PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW);
    QTest::newRow("frame") << Kind::Frame << int(PreBalancingWorkFrameProvider::FRAME_ONE_PLANE_ANGLE_BALANCING);
}

// A first demand fills the cache, the second has to be silent, and the third, made while the
// object counts as active, has to warn once and still return the same object.
void TestPreBalancingProviders::cachedObjectsAndActiveWarning()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);

    ProbeClasses probes;
    Providers p;
    QObject* object = demand(p, kind, key);
    QVERIFY(object);
    // Takes ownership only of a frame, since the other kinds belong to their provider. It is
    // declared after the providers, so the frame is deleted while its provider still exists, also
    // when a check ends the test early.
    std::unique_ptr<QObject> unparentedFrame(kind == Kind::Frame ? object : nullptr);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    QCOMPARE(demand(p, kind, key), object);
    QCOMPARE(assertions.entries().size(), 0);
    // Still active in a step: reported, and handed out all the same.
    makingOf(object)->released = false;
    QCOMPARE(demand(p, kind, key), object);
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(probes.made, 1);
    // Puts the probe back to released, so that the object does not count as active during the
    // teardown.
    makingOf(object)->released = true;
}

// The rows follow one rule: an object is freed when it is released, belongs to the sweep that runs
// and has no screen as parent. Configuration monitors and handlers stay even when released, and
// configuration sequences go only in their own sweep.
void TestPreBalancingProviders::releaseSweeps_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("released");
    QTest::addColumn<bool>("parented");
    QTest::addColumn<Sweep>("sweep");
    QTest::addColumn<bool>("freed");

    const int workflowSequence = PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT;
    // The last workflow key and, two lines below, the last configuration key are used because a
    // range that ends one too early would miss just these. Keys 1 to 6 are the configuration
    // sequences here and the workflow ones follow.
    const int lastSequence = PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT;
    const int configurationSequence = PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE;
    const int lastConfigurationSequence = PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL;
    const int frame = PreBalancingWorkFrameProvider::FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT;
    QTest::newRow("released workflow sequence") << Kind::Sequence << workflowSequence << true << false
                                                << Sweep::Release << true;
    QTest::newRow("released last workflow sequence") << Kind::Sequence << lastSequence << true << false
                                                     << Sweep::Release << true;
    QTest::newRow("active workflow sequence") << Kind::Sequence << workflowSequence << false << false
                                              << Sweep::Release << false;
    QTest::newRow("workflow sequence, configuration sweep")
        << Kind::Sequence << workflowSequence << true << false << Sweep::ReleaseConfigurationSequences << false;
    QTest::newRow("configuration sequence, workflow sweep")
        << Kind::Sequence << configurationSequence << true << false << Sweep::Release << false;
    QTest::newRow("released configuration sequence")
        << Kind::Sequence << lastConfigurationSequence << true << false << Sweep::ReleaseConfigurationSequences << true;
    QTest::newRow("active configuration sequence")
        << Kind::Sequence << configurationSequence << false << false << Sweep::ReleaseConfigurationSequences << false;
    QTest::newRow("released workflow monitor") << Kind::Monitor << int(PreBalancingMonitorProvider::MONITOR_WORKFLOW)
                                               << true << false << Sweep::Release << true;
    QTest::newRow("active workflow monitor") << Kind::Monitor << int(PreBalancingMonitorProvider::MONITOR_WORKFLOW)
                                             << false << false << Sweep::Release << false;
    QTest::newRow("configuration monitor stays")
        << Kind::Monitor << int(PreBalancingMonitorProvider::MONITOR_CONFIGURATION) << true << false << Sweep::Release
        << false;
    QTest::newRow("released workflow handler")
        << Kind::Handler << int(PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW) << true << false << Sweep::Release
        << true;
    QTest::newRow("active workflow handler")
        << Kind::Handler << int(PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW) << false << false
        << Sweep::Release << false;
    QTest::newRow("configuration handler stays")
        << Kind::Handler << int(PreBalancingScreenHandlerProvider::HANDLER_CONFIGURATION_WEIGHT_DELTAS) << true
        << false << Sweep::Release << false;
    QTest::newRow("released frame") << Kind::Frame << frame << true << false << Sweep::Release << true;
    QTest::newRow("active frame") << Kind::Frame << frame << false << false << Sweep::Release << false;
    QTest::newRow("released frame in a screen") << Kind::Frame << frame << true << true << Sweep::Release << false;
}

// Makes one object, sets its state, runs the sweep over the providers and then demands the key
// again to see whether the cache still holds it.
void TestPreBalancingProviders::releaseSweeps()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(bool, released);
    QFETCH(bool, parented);
    QFETCH(Sweep, sweep);
    QFETCH(bool, freed);

    ProbeClasses probes;
    Providers p;
    QWidget screen;
    QPointer<QObject> object = demand(p, kind, key);
    QVERIFY(object);
    // Only a frame row sets parented, and a frame is a widget, so the static cast is valid.
    // Another kind with this flag would make the cast wrong.
    if (parented)
        static_cast<QWidget*>(object.data())->setParent(&screen);
    makingOf(object)->released = released;

    PreBalancingProvider* const providers[] = {p.sequences, p.monitors, p.handlers, p.frames};
    for (PreBalancingProvider* provider : providers) {
        // release() is called on every provider, not just the one under test, so the object also
        // has to survive the sweeps of the other three.
        if (sweep == Sweep::Release)
            provider->release();
        else if (provider == p.sequences)
            p.sequences->releaseConfigurationSequences();
    }
    QCOMPARE(object.isNull(), freed);
    // A freed object is made anew on the next demand; a kept one is handed out again.
    QObject* next = demand(p, kind, key);
    // After a deletion the guarded pointer is null and the new object is not, so they differ. A
    // kept object is the very same pointer, and the count stays at 1 instead of rising to 2.
    QCOMPARE(next == object.data(), !freed);
    QCOMPARE(probes.made, freed ? 2 : 1);
    // A frame without a screen is deleted here by the test; one in a screen is deleted by that
    // screen's destructor.
    if (kind == Kind::Frame && !parented) {
        makingOf(next)->released = true;
        delete next;
    }
}

void TestPreBalancingProviders::frameReleaseDeletesEveryReleasedFrame()
{
    ProbeClasses probes;
    // Held by a pointer so that the test can end the providers at a chosen point and look at the
    // frames afterwards.
    auto p = std::make_unique<Providers>();
    QWidget screen;
    // Several released frames side by side: each deletion takes its cache entry out while the sweep
    // is under way.
    QList<QPointer<PreBalancingWorkFrame>> released;
    for (const FrameRow& row : frameRows())
        released << PreBalancingWorkFrameProvider::frame(Frame(row.key));
    // Takes two of the 41 frames out of the expected losses: the last one is made active and the
    // one before it is put into a screen. The other 39 have to be gone after the sweep.
    QPointer<PreBalancingWorkFrame> active = released.takeLast();
    makingOf(active)->released = false;
    QPointer<PreBalancingWorkFrame> shown = released.takeLast();
    shown->setParent(&screen);

    p->frames->release();
    for (const QPointer<PreBalancingWorkFrame>& frame : released)
        QVERIFY(!frame);
    QVERIFY(active);
    QVERIFY(shown);
    // The sweep removed this frame, so the demand makes a new one. That brings the count to 42,
    // one more than the table has rows.
    QCOMPARE(PreBalancingWorkFrameProvider::frame(Frame(frameRows().first().key)) != nullptr, true);
    QCOMPARE(probes.made, frameRows().size() + 1);

    // The end of the provider sweeps once more: the released unparented frames go with it, the
    // shown one stays with its screen.
    QPointer<PreBalancingWorkFrame> again = PreBalancingWorkFrameProvider::frame(Frame(frameRows().first().key));
    // The formerly active frame is released now, so both unparented frames fall to the provider's
    // end. The shown one is released as well and is spared only because it has a parent.
    makingOf(active)->released = true;
    p.reset();
    QVERIFY(!again);
    QVERIFY(!active);
    QVERIFY(shown);
}

// Lets a screen delete a cached frame behind the provider's back. If the cache kept the old
// pointer, the next demand would hand out a frame that no longer exists.
void TestPreBalancingProviders::frameDestroyedElsewhereLeavesTheCache()
{
    ProbeClasses probes;
    Providers p;
    const Frame key = PreBalancingWorkFrameProvider::FRAME_ONE_PLANE_MASSES_STATIC;
    {
        // The inner scope ends the screen at a known point, and with it the frame that has become
        // its child.
        QWidget screen;
        PreBalancingWorkFrameProvider::frame(key)->setParent(&screen);
    }
    // The screen took its frame with it; the provider builds a new one.
    std::unique_ptr<PreBalancingWorkFrame> next(PreBalancingWorkFrameProvider::frame(key));
    QVERIFY(next);
    QCOMPARE(probes.made, 2);
    // The replacement is cached under the same key, so the second entry works like the first.
    QCOMPARE(PreBalancingWorkFrameProvider::frame(key), next.get());
}

// In these rows deleted is always the opposite of parented; the released column changes nothing.
// This differs from a sweep, which spares an active frame.
void TestPreBalancingProviders::frameProviderEndDeletesUnparentedFrames_data()
{
    QTest::addColumn<bool>("released");
    QTest::addColumn<bool>("parented");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("active, unparented") << false << false << true;
    QTest::newRow("released, unparented") << true << false << true;
    QTest::newRow("active, in a screen") << false << true << false;
    QTest::newRow("released, in a screen") << true << true << false;
}

// A frame no screen holds has no owner but the provider: the provider's end deletes it even while
// its step is still on. A frame in a screen is the screen's, and one deleted before is not touched
// again (run under the address sanitizer too).
void TestPreBalancingProviders::frameProviderEndDeletesUnparentedFrames()
{
    QFETCH(bool, released);
    QFETCH(bool, parented);
    QFETCH(bool, deleted);

    ProbeClasses probes;
    QWidget screen;
    auto p = std::make_unique<Providers>();
    PreBalancingWorkFrame* frame = PreBalancingWorkFrameProvider::frame(PreBalancingWorkFrameProvider::FRAME_EMPTY);
    QVERIFY(frame);
    makingOf(frame)->released = released;
    if (parented)
        frame->setParent(&screen);
    // Counts the destroyed signal, because the plain frame pointer may not be used once the frame
    // is gone. The count stays readable after that, and a 1 shows exactly one deletion.
    QSignalSpy destroyed(frame, &QObject::destroyed);
    // Makes a second frame and deletes it at once, so that the provider ends with a key whose
    // frame has already been destroyed elsewhere.
    delete PreBalancingWorkFrameProvider::frame(PreBalancingWorkFrameProvider::FRAME_ONE_PLANE_ANGLE_NEUTRAL);

    p.reset();
    QCOMPARE(destroyed.count(), deleted ? 1 : 0);
    // The frame is dereferenced only in the rows where it has to be alive still.
    if (!deleted)
        QCOMPARE(frame->parent(), &screen);
}

// Steps through the states the static getters have to tell apart: no provider at all, 18 cached
// sequences that are all released, and one that is active.
void TestPreBalancingProviders::activeSequence()
{
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequence(), nullptr);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    ProbeClasses probes;
    Providers p;
    for (const SequenceRow& row : sequenceRows())
        QVERIFY(p.sequences->sequence(Sequence(row.key)));
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequence(), nullptr);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);

    PreBalancingButtonSequence* moving = p.sequences->sequence(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1);
    // Nothing is announced to the provider. It finds the active sequence by asking the cached
    // objects, so changing this flag is enough to change the answer.
    makingOf(moving)->released = false;
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequence(), moving);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(),
             PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequence()->identificationAttribute(0), 2);
    makingOf(moving)->released = true;
}

// A key without an enumerator is named by its decimal number, so 19 gives "19" and -3 gives "-3".
// Zero does have a name and gives NO_SEQUENCE.
void TestPreBalancingProviders::sequenceName_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("set weights") << 7 << "SEQUENCE_SET_WEIGHTS";
    QTest::newRow("none") << 0 << "NO_SEQUENCE";
    QTest::newRow("last") << 18 << "SEQUENCE_CHANGE_WEIGHT";
    QTest::newRow("no name") << 19 << "19";
    QTest::newRow("negative") << -3 << "-3";
}

void TestPreBalancingProviders::sequenceName()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    // The function is static and is called here without any provider in existence.
    QCOMPARE(PreBalancingButtonSequenceProvider::sequenceName(key), name);
}

// Two providers of a kind exist side by side and the older ones end first. The static getters have
// to follow the newer ones from the moment they are made, which is reported with one warning for
// each kind.
void TestPreBalancingProviders::secondInstanceTakesOver()
{
    ProbeClasses probes;
    PreBalancingWeightsUpdater updater;
    auto firstSequences = std::make_unique<PreBalancingButtonSequenceProvider>();
    auto firstFrames = std::make_unique<PreBalancingWorkFrameProvider>(&updater);
    // Starts after the first pair, so that the two warnings counted below belong to the second
    // pair alone.
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    PreBalancingButtonSequenceProvider secondSequences;
    // Made without an updater, which marks its frames: a frame from the first provider would carry
    // a pointer to the updater, one from this provider carries null.
    PreBalancingWorkFrameProvider secondFrames(nullptr);
    QCOMPARE(assertions.entries().size(), 2);

    // Leaves an active sequence in the older provider. The static getter must not report it, so
    // NO_SEQUENCE below shows that the newer provider, which has no sequence yet, is the one
    // asked.
    makingOf(firstSequences->sequence(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY))->released = false;
    // The newer instances answer, and the end of the older ones leaves them in place.
    firstSequences.reset();
    firstFrames.reset();
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    makingOf(secondSequences.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY))->released = false;
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY);
    const Frame key = PreBalancingWorkFrameProvider::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES;
    // This key is one of those that take the updater, so the null found in its record comes from
    // the second provider and not from the table.
    std::unique_ptr<PreBalancingWorkFrame> frame(PreBalancingWorkFrameProvider::frame(key));
    QVERIFY(frame);
    QCOMPARE(makingOf(frame.get())->madeWithUpdater, nullptr);
    // Still the two warnings of the takeover: neither the end of the older providers nor the
    // demands after it added another.
    QCOMPARE(assertions.entries().size(), 2);
}

QTEST_MAIN(TestPreBalancingProviders)
#include "tst_PreBalancingProviders.moc"
