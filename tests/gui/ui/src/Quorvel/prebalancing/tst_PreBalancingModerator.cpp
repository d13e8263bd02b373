#include "core/BaseWidgetFactory.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingMonitorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingScreenHandlerProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingKindReceiver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestViews.h"

#include <QHash>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QVBoxLayout>
#include <QtTest>

#include <list>
#include <memory>

// Small step classes that write what is done to them into one trace, registered under the names of
// the screens' classes while a rig lives, and a pre-balancing page with the recording bar around a
// moderator. The step classes keep only the contract of their bases; what they add is the trace.
namespace tovren::test::moderator {

using Quorvel::menu::CMenuActions;
using Action = CMenuActions::MenuAction;

// The trace of the rig alive now.
QStringList& trace();
// Order in the trace is the order of the calls. The recording overrides that pass a call on to
// their base mostly note it first, so lines caused by the base's work come after the line of the
// call itself.
void note(const QString& line);

// A screen that notes the input reaching it and answers enable queries from a table the test
// fills. It hooks itself to whatever sender it is given, so a line in the trace shows that the
// whole chain from the moderator to the screen was connected.
class RecordingScreen : public Quorvel::prebalancing::PreBalancingScreen
{
    Q_OBJECT

public:
    // With takesFrame set, showing the screen also fetches and activates the empty work frame and
    // hiding deactivates it. RecordingMonitor sets it for the name "workflow" alone.
    RecordingScreen(const QString& name, bool takesFrame)
        : m_name(name)
        , m_takesFrame(takesFrame)
    {
    }

    // The signal arrives as a string, so the connection is matched by the text of the signatures.
    // The action type is therefore spelled with its full namespace in the slot, as it is in the
    // signal; a shorter spelling would not match at run time.
    void setMenuButtonClickedSource(QObject* sender, const char* signal) override
    {
        connect(sender, signal, this, SLOT(onClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)));
    }
    void setMenuButtonPressedSource(QObject* sender, const char* signal) override
    {
        connect(sender, signal, this,
                SLOT(onPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, bool&)));
    }
    void setMenuActionDisabledSource(QObject* sender, const char* signal) override
    {
        connect(sender, signal, this,
                SLOT(onIsDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }
    // These three overrides note the call and do not pass it to the base class, so a focus, header
    // or message request leaves one line and has no further effect.
    void focusScreen() override { note(m_name + QStringLiteral(" screen focused")); }
    void updateHeader() override { note(m_name + QStringLiteral(" screen header")); }
    void updateMessage() override { note(m_name + QStringLiteral(" screen message")); }

    void setVisible(bool visible) override;

    // Per action: (disabled, handled) for the enable queries; actions not named stay unhandled.
    QHash<int, QPair<bool, bool>> enableAnswers;
    // Held from show to hide. The provider may destroy a frame independently of the screen, and
    // the QPointer then turns null instead of dangling.
    QPointer<Quorvel::prebalancing::PreBalancingWorkFrame> frame;

public slots:
    void onClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action)
    {
        note(m_name + QStringLiteral(" screen click %1").arg(int(action)));
    }
    void onPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action, bool&)
    {
        note(m_name + QStringLiteral(" screen press %1 %2").arg(int(action)).arg(down ? "down" : "up"));
    }
    // Both references are left as the caller set them when the action has no entry in the table.
    // The question is noted before the lookup, so unanswered queries show in the trace as well.
    void onIsDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled)
    {
        note(m_name + QStringLiteral(" screen asked %1").arg(int(action)));
        if (enableAnswers.contains(action)) {
            disabled = enableAnswers.value(action).first;
            handled = enableAnswers.value(action).second;
        }
    }

private:
    QString m_name;
    bool m_takesFrame = false;
    // The visibility last written to the trace, which can differ from Qt's own idea of a hidden
    // widget. It starts false, so hiding a screen that was never shown leaves no line.
    bool m_shown = false;
};

// A monitor that notes activation, dispatch and destruction and otherwise behaves as its base. It
// creates the screen it serves, so finding the monitor by name is also the way to the screen.
class RecordingMonitor : public Quorvel::prebalancing::PreBalancingMonitor
{
    Q_OBJECT

public:
    // The name is stored as the object name, which the rig's lookups use, and again as a member
    // for the trace lines. The screen is made without a parent; it gets one when it is shown in
    // the container, and the destructor relies on that difference.
    RecordingMonitor(const QString& name, QObject* parent)
        : PreBalancingMonitor(parent)
        , m_name(name)
    {
        setObjectName(name);
        m_pScreen = new RecordingScreen(name, name == QLatin1String("workflow"));
        setScreen(m_pScreen);
    }
    ~RecordingMonitor() override
    {
        note(m_name + QStringLiteral(" monitor destroyed"));
        // A screen once shown belongs to the container it was shown in.
        if (m_pScreen && !m_pScreen->parent())
            delete m_pScreen.data();
    }

    // The line is written before the base runs. If it were written afterwards, anything the base
    // sets off would appear ahead of the activation that caused it, and the expected order in the
    // tests would no longer hold.
    void activate(QObject* moderator, Quorvel::prebalancing::PreBalancingScreenHandler* handler) override
    {
        note(m_name + QStringLiteral(" monitor activated"));
        PreBalancingMonitor::activate(moderator, handler);
    }
    void deactivate() override
    {
        note(m_name + QStringLiteral(" monitor deactivated"));
        PreBalancingMonitor::deactivate();
    }
    // The dispatcher takes the monitor as its base receiver, or lets it go.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override
    {
        note(m_name + QStringLiteral(" monitor dispatched"));
        return PreBalancingMonitor::connectMenuButtonDispatch(sender, pressedSignal, disabledSignal);
    }
    bool disconnectMenuButtonDispatch(QObject* sender) override
    {
        note(m_name + QStringLiteral(" monitor undispatched"));
        return PreBalancingMonitor::disconnectMenuButtonDispatch(sender);
    }
    RecordingScreen* recordingScreen() const { return m_pScreen; }

private:
    QString m_name;
    QPointer<RecordingScreen> m_pScreen;
};

// A handler that notes its life and lets a test play the part of screen input through
// triggerStateChange.
class RecordingHandler : public Quorvel::prebalancing::PreBalancingScreenHandler
{
    Q_OBJECT

public:
    RecordingHandler(const QString& name, QObject* parent)
        : PreBalancingScreenHandler(parent)
        , m_name(name)
    {
        setObjectName(name);
    }
    ~RecordingHandler() override { note(m_name + QStringLiteral(" handler destroyed")); }

    void activate(QObject* monitor, Quorvel::prebalancing::PreBalancingScreen* screen) override
    {
        note(m_name + QStringLiteral(" handler activated"));
        PreBalancingScreenHandler::activate(monitor, screen);
        // Done after the base's activate, which has by then been handed the monitor and the
        // screen.
        connectScreenToMonitor(monitor);
    }
    void deactivate() override
    {
        note(m_name + QStringLiteral(" handler deactivated"));
        PreBalancingScreenHandler::deactivate();
    }
    // As a screen's input asks for another step.
    bool triggerStateChange(Action hint)
    {
        // Starts false and is passed by reference through the signal, so the result is false when
        // no receiver sets it. This relies on the receivers running before emit returns; a queued
        // receiver could not answer here.
        bool handled = false;
        emit stateChangeTriggered(hint, handled);
        return handled;
    }

private:
    QString m_name;
};

// Fills F1 to F3 with Up, Down and OK, the last one disabled.
class RecordingSequence : public Quorvel::prebalancing::PreBalancingButtonSequence
{
    Q_OBJECT

public:
    RecordingSequence(const QString& name, QObject* parent)
        : PreBalancingButtonSequence(parent)
        , m_name(name)
    {
        setObjectName(name);
    }
    ~RecordingSequence() override { note(m_name + QStringLiteral(" sequence destroyed")); }

    // Notes the state of the step's data before anything else, then puts the three keys on the
    // bar.
    void activate(QObject* moderator, Quorvel::menu::IButtonBar* bar) override;
    void deactivate() override
    {
        note(m_name + QStringLiteral(" sequence deactivated"));
        PreBalancingButtonSequence::deactivate();
    }
    // Neither call reaches the base class: adapting and updating leave their line in the trace and
    // change no key. The enable queries that follow in the traces therefore do not come from here.
    void adaptToState() override { note(m_name + QStringLiteral(" sequence adapted")); }
    void update() override { note(m_name + QStringLiteral(" sequence updated")); }

private:
    QString m_name;
};

// The work frame of the rig, registered as the empty one. Its lines carry no name, since a single
// frame kind is recorded.
class RecordingFrame : public Quorvel::prebalancing::PreBalancingWorkFrame
{
    Q_OBJECT

public:
    RecordingFrame() = default;
    ~RecordingFrame() override { note(QStringLiteral("frame destroyed")); }

    void activate() override
    {
        note(QStringLiteral("frame activated"));
        PreBalancingWorkFrame::activate();
    }
    void deactivate() override
    {
        note(QStringLiteral("frame deactivated"));
        PreBalancingWorkFrame::deactivate();
    }
};

// A flange provider that notes its sweeps.
template <class Provider>
class RecordingFlangeProvider : public Provider
{
public:
    // The template carries no Q_OBJECT, so its meta-object is that of Provider and className()
    // still reports the provider's own name. The test that lists the moderator's children by class
    // name depends on this.
    RecordingFlangeProvider(const QString& line, QObject* parent)
        : Provider(parent)
        , m_line(line)
    {
    }
    void release() override
    {
        // Noted before the base's release, so the line marks the start of the sweep of this
        // provider.
        note(m_line);
        Provider::release();
    }

private:
    QString m_line;
};

// A page with the recording bar, a pre-balancing container on it and the step classes registered;
// moderator() builds the moderator as the container will.
class ModeratorRig
{
public:
    // Leaves the page started, the container without a screen or moderator, and the trace empty.
    // The moderator is not built here, which gives a test time to change the registered classes
    // first.
    explicit ModeratorRig(PageFixture::Host host = PageFixture::Host::Alone);
    ~ModeratorRig();

    // The moderator, built on first use.
    Quorvel::prebalancing::PreBalancingModerator* moderator();
    // May be called when there is no moderator. A later call of moderator() builds a new one.
    void destroyModerator();

    // Enters the record and gives back what it left in the trace.
    QStringList enter(const Quorvel::FSMState2& record);
    // A record with these keys (the step and activity words 0 unless given).
    static Quorvel::FSMState2 record(int sequence, int monitor, int handler, int step = 0, int activity = 0,
                                     int error = 0);
    // The record of a step under the workflow monitor and handler, with neutral activity and no
    // flange angles, so tests vary the key sequence and the step alone.
    static Quorvel::FSMState2 workflowRecord(int sequence, int step = 0);
    static Quorvel::FSMState2 configurationRecord(int sequence);

    // Both lookups return null before the moderator is built or after it is gone, and also when no
    // such object has been created or it has been swept. The name is the short one from the tables
    // below.
    RecordingMonitor* monitorNamed(const QString& name) const;
    RecordingHandler* handlerNamed(const QString& name) const;
    // The button-sequence provider of the moderator.
    Quorvel::prebalancing::provider::PreBalancingButtonSequenceProvider* sequences() const;

    // Members are destroyed in reverse order: the registered creators go before the page does. The
    // moderator is already gone by then, as the destructor's body deletes it first.
    PageFixture f;
    // The container deletes itself after a permitted exit, so it is watched and not owned.
    QPointer<Quorvel::prebalancing::PreBalancingContainer> container;

private:
    void registerClasses();

    // Each entry keeps one class replaced for as long as it lives, so this list has to last as
    // long as the rig may still create step objects.
    std::list<std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingProvidedClassRegistry::ScopedCreator>>
        m_creators;
    // The moderator is a child of the container and dies with it. The QPointer is null after that,
    // so the rig does not delete it a second time.
    QPointer<Quorvel::prebalancing::PreBalancingModerator> m_pModerator;
};


using namespace Quorvel::prebalancing;
using provider::PreBalancingButtonSequenceProvider;
using provider::PreBalancingMonitorProvider;
using provider::PreBalancingProvidedClassRegistry;
using provider::PreBalancingScreenHandlerProvider;
using provider::PreBalancingWorkFrameProvider;
using Data = supplier::PreBalancingDataSupplier;
using Registry = PreBalancingProvidedClassRegistry;
using Quorvel::FSMState2;

QStringList& trace()
{
    // Built on first use and kept to the end of the program, so step objects destroyed late can
    // still write their lines.
    static QStringList lines;
    return lines;
}

void note(const QString& line)
{
    trace().append(line);
}

// Passes the call to the base every time, but writes a line only on a real change. For a new
// screen, setVisible(false) finds m_shown already false and leaves the trace alone;
// setVisible(true) notes "shown", and a second setVisible(true) adds nothing.
void RecordingScreen::setVisible(bool visible)
{
    // Noted as the screen is shown or hidden on purpose; a child starts out not hidden in Qt's sense.
    PreBalancingScreen::setVisible(visible);
    if (visible == m_shown)
        return;
    m_shown = visible;
    note(m_name + (visible ? QStringLiteral(" screen shown") : QStringLiteral(" screen hidden")));
    // As the workflow screen, which takes its work frame when it is shown.
    if (!m_takesFrame)
        return;
    if (visible) {
        // The frame comes from the static access of the provider, which answers null when no
        // provider exists, hence the check before it is activated.
        frame = PreBalancingWorkFrameProvider::frame(PreBalancingWorkFrameProvider::FRAME_EMPTY);
        if (frame)
            frame->activate();
    } else if (frame) {
        frame->deactivate();
        // Dropped after the deactivation, so a hidden screen no longer refers to a frame that a
        // sweep may destroy.
        frame = nullptr;
    }
}

void RecordingSequence::activate(QObject* moderator, Quorvel::menu::IButtonBar* bar)
{
    // What the step's data hold when its keys come: the record and the injected rpm text.
    note(m_name + QStringLiteral(" sequence activated (record %1, %2)")
                      .arg(Data::currentSequence())
                      .arg(Data::balancingRpmText()));
    // The base takes the bar here. The line above had to be written earlier, so that it shows the
    // record and rpm text as they stood when the moderator made the call, for example "record 13,
    // 900 r/min".
    PreBalancingButtonSequence::activate(moderator, bar);
    // If the base holds no bar after its activate, there are no keys to fill and the sequence ends
    // at its trace line.
    if (!this->bar())
        return;
    // Keys count from 0, so these are F1 to F3. The last argument is the disabled state: 1 on the
    // OK key makes it start disabled, which the test of the enables uses as its starting point.
    bar->setButtonText(0, CMenuActions::eMenuUp, QStringLiteral("Up"), 0);
    bar->setButtonText(1, CMenuActions::eMenuDown, QStringLiteral("Down"), 0);
    bar->setButtonText(2, CMenuActions::eMenuOK, QStringLiteral("OK"), 1);
}

namespace {

// Pairs of the registered class name and the short name used in the trace. The short name doubles
// as the object name, and "workflow" also decides that the monitor's screen takes a work frame.
const char* const monitorNames[][2] = {
    {"tovren::Quorvel::prebalancing::monitor::PreBalancingConfigurationMonitor", "configuration"},
    {"tovren::Quorvel::prebalancing::monitor::PreBalancingWorkflowMonitor", "workflow"},
};
// "workflow" is used here as well as in the monitor table. The two do not collide, as the lookups
// ask for the type together with the name.
const char* const handlerNames[][2] = {
    {"tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationSettingsScreenHandler", "settings"},
    {"tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationScrewMassesScreenHandler", "screw masses"},
    {"tovren::Quorvel::prebalancing::handler::PreBalancingConfigurationWeightDeltasScreenHandler", "weight deltas"},
    {"tovren::Quorvel::prebalancing::handler::PreBalancingWorkflowScreenHandler", "workflow"},
};
// The middle part of the class names; registerClasses adds the namespace in front and
// "ButtonSequence" behind. These words also open the lines of the sequences in the trace.
const char* const sequenceNames[] = {
    "ConfigurationTree", "ConfigurationEditorNumeral", "ConfigurationEditorLiteral", "ConfigurationEditorEnumeral",
    "ConfigurationPopupSelectal", "SetWeights", "MoveWeightDegrees", "WaitRpm", "Measurement", "Empty",
    "RpmStopOrConfirm", "SaveAndExit", "SelectPosition", "ChangeWeight",
};

} // namespace

ModeratorRig::ModeratorRig(PageFixture::Host host)
    : f(tovren::Application::RightsManager::OPERATOR, host)
{
    // The classes have to be replaced before the page starts, because the container will already
    // create step objects of its own while it is being set up.
    registerClasses();
    f.start();
    Quorvel::BaseWidget* owner = f.page->addBaseWidget(Quorvel::ViewHelpers::Views(TestViews::MENU_VIEW));
    f.page->selectFirstSuitableWidget();
    container = qobject_cast<PreBalancingContainer*>(
        f.page->addTemporaryPageWidget(Quorvel::ViewHelpers::VIEW_PRE_BALANCING_CONTAINER, owner));
    // The container builds its own workflow once it has the bar; these tests build the moderator
    // themselves, so the container's goes first.
    container->swapScreen(nullptr);
    delete container->stateInstructor();
    delete container->findChild<PreBalancingModerator*>();
    // Taking down the container's own workflow may have left lines behind. They are dropped so
    // that a test sees its own moderator's lines alone.
    trace().clear();
}

// The moderator goes while the creators and the page still exist. Its step objects note their
// destruction, so the trace is emptied afterwards and the next rig starts with none of it.
ModeratorRig::~ModeratorRig()
{
    destroyModerator();
    trace().clear();
}

void ModeratorRig::registerClasses()
{
    // Registers one creator and keeps the registration alive in the list. Dropping the returned
    // object at once would end the replacement before any step is entered.
    const auto replace = [this](const QByteArray& name, Registry::Creator creator) {
        m_creators.push_back(std::make_unique<Registry::ScopedCreator>(name, std::move(creator)));
    };
    for (const auto& names : monitorNames) {
        const QString name = QString::fromLatin1(names[1]);
        // The name is captured by value, since the creator runs long after this loop has ended.
        // The parent passed on places the monitor in the object tree under the moderator, where
        // monitorNamed searches.
        replace(names[0], [name](const Registry::Arguments& a) { return new RecordingMonitor(name, a.parent); });
    }
    for (const auto& names : handlerNames) {
        const QString name = QString::fromLatin1(names[1]);
        replace(names[0], [name](const Registry::Arguments& a) { return new RecordingHandler(name, a.parent); });
    }
    for (const char* shortName : sequenceNames) {
        const QString name = QString::fromLatin1(shortName);
        // For "WaitRpm" this gives
        // "tovren::Quorvel::prebalancing::sequence::PreBalancingWaitRpmButtonSequence". A sequence
        // whose name does not match exactly would not be replaced and would stay out of the trace.
        replace("tovren::Quorvel::prebalancing::sequence::PreBalancing" + QByteArray(shortName) + "ButtonSequence",
                [name](const Registry::Arguments& a) { return new RecordingSequence(name, a.parent); });
    }
    // The frame takes no parent from the arguments; the creator ignores them altogether.
    replace("tovren::Quorvel::prebalancing::component::PreBalancingEmptyWorkFrame",
            [](const Registry::Arguments&) { return new RecordingFrame; });
    // Registered under the name the provider's meta-object reports, so the recording version
    // stands in for the class itself when the moderator builds its providers.
    replace(provider::PreBalancingFlangeDecoratorProvider::staticMetaObject.className(),
            [](const Registry::Arguments& a) {
                return new RecordingFlangeProvider<provider::PreBalancingFlangeDecoratorProvider>(
                    QStringLiteral("decorators released"), a.parent);
            });
    replace(provider::PreBalancingFlangePainterProvider::staticMetaObject.className(),
            [](const Registry::Arguments& a) {
                return new RecordingFlangeProvider<provider::PreBalancingFlangePainterProvider>(
                    QStringLiteral("painters released"), a.parent);
            });
}

// Built on the first call and handed back after that. When the moderator has been destroyed the
// pointer is null and the next call builds another, with its enteredStateCount starting anew.
PreBalancingModerator* ModeratorRig::moderator()
{
    if (!m_pModerator) {
        m_pModerator = new PreBalancingModerator(nullptr, container);
        // Connected right after construction, so "state set" marks the place in the trace where
        // the step is complete. Lines behind it belong to the sweeps. The connection ends with the
        // moderator.
        QObject::connect(m_pModerator, &PreBalancingModerator::stateSet, [] { note(QStringLiteral("state set")); });
    }
    return m_pModerator;
}

void ModeratorRig::destroyModerator()
{
    // Deleting a null pointer does nothing, so a second call is harmless, and the QPointer clears
    // itself as the object goes.
    delete m_pModerator.data();
}

QStringList ModeratorRig::enter(const FSMState2& record)
{
    // Fetched before the trace is cleared, so that a moderator built by this very call adds
    // nothing to the result. The list is returned by value: later lines change the trace but not
    // what the caller holds.
    PreBalancingModerator* m = moderator();
    trace().clear();
    m->enterContainerState(record);
    return trace();
}

FSMState2 ModeratorRig::record(int sequence, int monitor, int handler, int step, int activity, int error)
{
    FSMState2 r;
    // All keys go in through one call. The error argument is an int for the callers' convenience,
    // and any value other than 0 sets the flag.
    PreBalancingStates::initState(r, sequence, monitor, handler, step, activity, false, error != 0);
    return r;
}

FSMState2 ModeratorRig::workflowRecord(int sequence, int step)
{
    return record(sequence, PreBalancingMonitorProvider::MONITOR_WORKFLOW, PreBalancingScreenHandlerProvider::HANDLER_WORKFLOW,
                  step, PreBalancingScreen::ACTIVITY_NEUTRAL | PreBalancingWorkFrame::FLANGES_ANGLE_NONE);
}

FSMState2 ModeratorRig::configurationRecord(int sequence)
{
    return record(sequence, PreBalancingMonitorProvider::MONITOR_CONFIGURATION,
                  PreBalancingScreenHandlerProvider::HANDLER_CONFIGURATION_SETTINGS);
}

RecordingMonitor* ModeratorRig::monitorNamed(const QString& name) const
{
    return m_pModerator ? m_pModerator->findChild<RecordingMonitor*>(name) : nullptr;
}

RecordingHandler* ModeratorRig::handlerNamed(const QString& name) const
{
    return m_pModerator ? m_pModerator->findChild<RecordingHandler*>(name) : nullptr;
}

PreBalancingButtonSequenceProvider* ModeratorRig::sequences() const
{
    return m_pModerator ? m_pModerator->findChild<PreBalancingButtonSequenceProvider*>() : nullptr;
}

} // namespace tovren::test::moderator

using namespace tovren::test;
using namespace tovren::test::moderator;
using namespace tovren::Quorvel::prebalancing;
using tovren::Quorvel::FSMState2;
using tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface;
using tovren::Quorvel::menu::CMenuActions;
using provider::PreBalancingButtonSequenceProvider;
using provider::PreBalancingProvidedClassRegistry;
using Data = supplier::PreBalancingDataSupplier;
using S = PreBalancingStateSelection;
using Sequence = PreBalancingButtonSequenceProvider::Sequence;
using Rig = ModeratorRig;

namespace {

// The logger name handed to the LogCapture objects that check for warnings.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// The warnings that name the moderator's source.
int moderatorWarnings(const LogCapture& log)
{
    int count = 0;
    for (const LogCapture::Entry& entry : log.entries()) {
        // Level and source file must both match, so warnings from other sources are not counted.
        // Tests that want complete silence look at log.entries() instead.
        if (entry.level == QLatin1String("WARN") && entry.file == QLatin1String("PreBalancingModerator.cpp"))
            ++count;
    }
    return count;
}

// A soft-key or tab source connected through the moderator's published slot signatures.
class KeySource : public QObject
{
    Q_OBJECT

signals:
    // The parameter type is written in full because the tests connect this signal by its text to
    // the slot signature the moderator hands out.
    void clicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void tabChanging(int index, int nextIndex, bool& handled);
};

using KindReceiver = tovren::test::PreBalancingKindReceiver;

QStringList repeatCalls(const RecordingButtonBar& bar)
{
    // Turns the calls that set key repetition into short strings in the order they were made:
    // button 0 with argument false becomes "0 false". Tests compare the tail of this list after
    // remembering its length.
    QStringList calls;
    for (const RecordingButtonBar::Call& call : bar.callsOf(QStringLiteral("allowButtonActionPressedRepeat")))
        calls << QStringLiteral("%1 %2").arg(call.button).arg(call.arguments);
    return calls;
}

} // namespace

// Each test builds its own rig, so no moderator, entry count or registered class carries over from
// one to the next.
class TestPreBalancingModerator : public QObject
{
    Q_OBJECT

private slots:
    void singletonsLiveAndDieWithTheModerator();
    void flangeProvidersComeFromTheRegistry_data();
    void flangeProvidersComeFromTheRegistry();
    void entryRunsInOrder();
    void newMonitorKindStopsRepetition();
    void entryStopsEarly_data();
    void entryStopsEarly();
    void clicksGoToTheInstructorFirst();
    void tabChangesGoToTheInstructor();
    void pressesSkipAnOpenList();
    void receiverKindsChooseSequences_data();
    void receiverKindsChooseSequences();
    void enablesArePassedPerButton();
    void collisionReentryKeepsTheSequence();
    void collisionGuardsChangeNothing();
    void languageReentry_data();
    void languageReentry();
    void sweepsFollowTheMonitorKind();
    void screenOfTheThirdStepTakesTheFocus();
    void entryAndExitThroughTheContainer();
    void exitMenuHandling();
    void refreshScreenReachesTheShownScreen();
};

// The static functions of the providers and suppliers work through instances the moderator owns.
// This checks that they answer while it lives and fall back to empty or null results once it is
// gone.
void TestPreBalancingModerator::singletonsLiveAndDieWithTheModerator()
{
    Rig rig;
    QVERIFY(rig.container);
    PreBalancingModerator* moderator = rig.moderator();
    QCOMPARE(moderator->parent(), static_cast<QObject*>(rig.container.data()));
    QCOMPARE(moderator->objectName(), QStringLiteral("moderator"));
    QCOMPARE(moderator->container(), rig.container.data());

    // children() lists in the order of creation, so the comparison fixes the order in which the
    // moderator builds its parts as well as which ones there are. Only the piece after the last
    // "::" is kept.
    QStringList classes;
    for (QObject* child : moderator->children())
        classes << QString::fromLatin1(child->metaObject()->className()).section(QStringLiteral("::"), -1);
    QCOMPARE(classes, (QStringList{QStringLiteral("PreBalancingButtonSequenceProvider"),
                                   QStringLiteral("PreBalancingMonitorProvider"),
                                   QStringLiteral("PreBalancingScreenHandlerProvider"),
                                   QStringLiteral("PreBalancingWorkFrameProvider"),
                                   QStringLiteral("PreBalancingFlangeDecoratorProvider"),
                                   QStringLiteral("PreBalancingFlangePainterProvider"),
                                   QStringLiteral("PreBalancingTextSupplier"),
                                   QStringLiteral("PreBalancingDataSupplier"),
                                   QStringLiteral("PreBalancingUpdateDispatcher"),
                                   QStringLiteral("PreBalancingMenuButtonDispatcher"),
                                   QStringLiteral("PreBalancingUserActionReviser"),
                                   QStringLiteral("PreBalancingStepOfSteps"),
                                   QStringLiteral("PreBalancingStateDataInjector"),
                                   QStringLiteral("PreBalancingStateRpmStringInjector")}));

    // Each static reaches its instance while the moderator lives.
    Data::setBalancingRpmText(QStringLiteral("set"));
    QCOMPARE(Data::balancingRpmText(), QStringLiteral("set"));
    QVERIFY(!supplier::PreBalancingTextSupplier::rpmText(5).isEmpty());
    QVERIFY(dispatcher::PreBalancingMenuButtonDispatcherInterface::instance());
    QVERIFY(PreBalancingWorkFrameProvider::frame(PreBalancingWorkFrameProvider::FRAME_EMPTY));
    PreBalancingButtonSequenceProvider* sequences = rig.sequences();
    QVERIFY(sequences->sequence(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY));
    // Activated directly, without entering a record: the active kind follows the sequence object
    // itself and not the state data.
    sequences->sequence(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY)->activate(moderator, rig.container->buttonBar());
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY);

    // Data entered through the injectors: the rpm text follows the entry.
    rig.enter(Rig::configurationRecord(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE));
    // The entry has replaced the text "set" from above. With no rotation speed given in this test,
    // the injected text is the placeholder of dashes.
    QCOMPARE(Data::balancingRpmText(), QStringLiteral("- - -"));

    rig.destroyModerator();
    // The moderator is the child, so deleting it leaves the container standing.
    QVERIFY(rig.container);
    // From here on the statics are called with no instance behind them. They have to return empty
    // texts, null pointers, NO_SEQUENCE or false, since widgets may ask after the moderator has
    // gone.
    QCOMPARE(Data::balancingRpmText(), QString());
    QVERIFY(supplier::PreBalancingTextSupplier::rpmText(5).isEmpty());
    QVERIFY(!dispatcher::PreBalancingMenuButtonDispatcherInterface::instance());
    QVERIFY(!PreBalancingWorkFrameProvider::frame(PreBalancingWorkFrameProvider::FRAME_EMPTY));
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    QVERIFY(!provider::PreBalancingFlangeDecoratorProvider::decorator(provider::PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1));
    QVERIFY(!provider::PreBalancingFlangePainterProvider::painter(provider::PreBalancingFlangePainterProvider::PAINTER_1_SPIN));
    QVERIFY(!moderation::PreBalancingUserActionReviser::reviseUserAction(
        moderation::PreBalancingUserActionReviser::PROCEED_CHANGE_ANGLE, 1, 1, 10, 0));
}

void TestPreBalancingModerator::flangeProvidersComeFromTheRegistry_data()
{
    // A moderator with all classes has six providers: sequences, monitors, handlers, work frames,
    // decorators and painters. Each missing class takes one provider away and adds one warning, so
    // "neither" gives 4 and 2.
    QTest::addColumn<bool>("withDecorators");
    QTest::addColumn<bool>("withPainters");
    QTest::addColumn<int>("providers");
    QTest::addColumn<int>("warnings");
    QTest::newRow("both") << true << true << 6 << 0;
    QTest::newRow("no decorators") << false << true << 5 << 1;
    QTest::newRow("no painters") << true << false << 5 << 1;
    QTest::newRow("neither") << false << false << 4 << 2;
}

// The providers of the drawings are the classes registered under their names; one that is missing
// is reported and left out of the sweep.
void TestPreBalancingModerator::flangeProvidersComeFromTheRegistry()
{
    QFETCH(bool, withDecorators);
    QFETCH(bool, withPainters);
    QFETCH(int, providers);
    QFETCH(int, warnings);
    Rig rig;
    // Null creators hide the rig's own for these names. They must be in place before
    // rig.moderator() is called, because the providers are created in its constructor. Declared
    // after the rig, they are also removed before it.
    std::list<std::unique_ptr<PreBalancingProvidedClassRegistry::ScopedCreator>> removed;
    if (!withDecorators)
        removed.push_back(std::make_unique<PreBalancingProvidedClassRegistry::ScopedCreator>(
            provider::PreBalancingFlangeDecoratorProvider::staticMetaObject.className(), nullptr));
    if (!withPainters)
        removed.push_back(std::make_unique<PreBalancingProvidedClassRegistry::ScopedCreator>(
            provider::PreBalancingFlangePainterProvider::staticMetaObject.className(), nullptr));
    LogCapture log(assertLogger);
    PreBalancingModerator* moderator = rig.moderator();
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    // Restricted to direct children of the provider base type, so suppliers, dispatchers and the
    // step objects below the providers are not counted.
    QCOMPARE(moderator->findChildren<PreBalancingProvider*>(QString(), Qt::FindDirectChildrenOnly).size(), providers);

    // The sweep runs over what is there.
    rig.enter(Rig::configurationRecord(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE));
    // A missing provider must not stop the sweep: the one that is left still notes its release.
    QCOMPARE(trace().contains(QStringLiteral("decorators released")), withDecorators);
    QCOMPARE(trace().contains(QStringLiteral("painters released")), withPainters);
}

// The trace of one entry after another step of the same kind, in the order the step's objects
// see it.
void TestPreBalancingModerator::entryRunsInOrder()
{
    Rig rig;
    // A first step is needed so that the second entry has something to tear down. Its own trace is
    // discarded.
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    manual_balancing::ManualBalancingStatus status;
    // Gives the data a speed to turn into text. The expected "900 r/min" in the sequence's line
    // shows that the injection ran before the keys were activated.
    status.setTargetRotationSpeed(900);
    Data::setManualBalancingStatus(status);
    LogCapture log(assertLogger);

    const QStringList entered = rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT, 1));
    // The numbers in the "asked" lines are action values in the order of the keys: 6 is Up on F1,
    // 7 is Down on F2 and 2 is OK on F3. They come after the sequence has adapted, when monitor,
    // handler and screen are all in place to answer.
    QCOMPARE(entered, (QStringList{
                          // The receivers go: the dispatcher's report of no receiver ends the keys.
                          QStringLiteral("workflow monitor undispatched"),
                          QStringLiteral("SetWeights sequence deactivated"),
                          QStringLiteral("workflow screen hidden"),
                          QStringLiteral("frame deactivated"),
                          // Then the step itself, once.
                          QStringLiteral("workflow monitor deactivated"),
                          QStringLiteral("workflow handler deactivated"),
                          // The record is stored and its data injected before its keys come, which
                          // come with the monitor as the dispatcher's receiver.
                          QStringLiteral("workflow monitor dispatched"),
                          QStringLiteral("Measurement sequence activated (record 13, 900 r/min)"),
                          // Activated before the monitor, the keys find nobody to ask yet.
                          QStringLiteral("workflow monitor activated"),
                          QStringLiteral("workflow handler activated"),
                          QStringLiteral("workflow screen shown"),
                          QStringLiteral("frame activated"),
                          QStringLiteral("Measurement sequence adapted"),
                          QStringLiteral("workflow screen asked 6"),
                          QStringLiteral("workflow screen asked 7"),
                          QStringLiteral("workflow screen asked 2"),
                          QStringLiteral("state set"),
                      }));
    // Nothing at all may be logged during an ordinary entry, whatever the level or source.
    QCOMPARE(log.entries().size(), 0);
    QCOMPARE(rig.moderator()->enteredStateCount(), 2);
    QCOMPARE(Data::currentSequence(), int(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    QCOMPARE(Data::currentStep(), 1);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT);
    RecordingMonitor* monitor = rig.monitorNamed(QStringLiteral("workflow"));
    QVERIFY(monitor);
    // Both steps use the workflow kind. The monitor was deactivated in between, but it must count
    // as in use again, otherwise a later sweep could destroy it under the shown screen.
    QVERIFY(!monitor->isReleased());
    QCOMPARE(rig.container->currentScreen(), static_cast<PreBalancingScreen*>(monitor->recordingScreen()));
    QVERIFY(!rig.handlerNamed(QStringLiteral("workflow"))->isReleased());
    // The sequence of the step left is released, yet kept: workflow objects stay in workflow steps.
    QVERIFY(rig.sequences()->findChild<RecordingSequence*>(QStringLiteral("SetWeights"))->isReleased());
}

// Key repetition is switched off for F1 and F2 when the monitor kind changes. From nothing to
// workflow adds "0 false" and "1 false", from workflow to workflow adds nothing, and from workflow
// to configuration adds the pair again.
void TestPreBalancingModerator::newMonitorKindStopsRepetition()
{
    Rig rig;
    const RecordingButtonBar& bar = rig.f.bar;
    // The container's own workflow, gone before the test's, stopped the keys once already.
    const int before = repeatCalls(bar).size();
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    const QStringList stopped{QStringLiteral("0 false"), QStringLiteral("1 false")};
    // mid(before) skips the calls made while the rig was set up, so the comparison starts at the
    // first entry of this test.
    QCOMPARE(repeatCalls(bar).mid(before), stopped);
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    QCOMPARE(repeatCalls(bar).mid(before), stopped);
    rig.enter(Rig::configurationRecord(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE));
    QCOMPARE(repeatCalls(bar).mid(before), stopped + stopped);
}

void TestPreBalancingModerator::entryStopsEarly_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("handler");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("stateSet");
    QTest::addColumn<bool>("screen");
    // In the rows below a 0 leaves that part out of the record. A missing monitor ends the entry
    // silently, a missing handler ends it with one warning, and a missing sequence gives a warning
    // but lets the step be completed.
    const int measurement = PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT;
    QTest::newRow("no monitor") << measurement << 0 << 4 << 0 << false << false;
    QTest::newRow("no handler") << measurement << 2 << 0 << 1 << false << false;
    // Without keys the step still shows.
    QTest::newRow("no sequence") << 0 << 2 << 4 << 1 << true << true;
}

// The old step is torn down in every case; what the record lacks ends the entry there.
void TestPreBalancingModerator::entryStopsEarly()
{
    QFETCH(int, sequence);
    QFETCH(int, monitor);
    QFETCH(int, handler);
    QFETCH(int, warnings);
    QFETCH(bool, stateSet);
    QFETCH(bool, screen);
    const FSMState2 record = Rig::record(sequence, monitor, handler);
    Rig rig;
    // Puts a full workflow step in place, whose keys and monitor must go even when the next record
    // cannot be shown.
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    LogCapture log(assertLogger);
    const QStringList entered = rig.enter(record);
    QCOMPARE(moderatorWarnings(log), warnings);
    QVERIFY(entered.contains(QStringLiteral("SetWeights sequence deactivated")));
    QVERIFY(entered.contains(QStringLiteral("workflow monitor deactivated")));
    QCOMPARE(entered.contains(QStringLiteral("state set")), stateSet);
    QCOMPARE(rig.container->currentScreen() != nullptr, screen);
    // No keys are active in any of them.
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    // An entry that stops early is still counted and its record still stored, so both happen
    // before the missing parts are noticed. Code that reads the current record cannot take it as a
    // sign that a screen is shown.
    QCOMPARE(rig.moderator()->enteredStateCount(), 2);
    QCOMPARE(Data::currentSequence(), sequence);
}

void TestPreBalancingModerator::clicksGoToTheInstructorFirst()
{
    Rig rig;
    PreBalancingModerator* moderator = rig.moderator();
    KeySource source;
    // The slot comes as a signature string, so a spelling that does not match would show up only
    // in the result of connect, which is why that is checked.
    QVERIFY(QObject::connect(&source, SIGNAL(clicked(tovren::Quorvel::menu::CMenuActions::MenuAction)), moderator,
                             PreBalancingModerator::menuButtonClickSlot()));
    QList<int> offered;
    // Plays the instructor: it is offered each action and claims OK alone by setting the
    // reference. What it leaves unclaimed goes on to the step.
    QObject::connect(moderator, &PreBalancingModerator::menuButtonClickSeized,
                     [&offered](CMenuActions::MenuAction action, bool& seized) {
                         offered << action;
                         if (action == CMenuActions::eMenuOK)
                             seized = true;
                     });
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    trace().clear();

    emit source.clicked(CMenuActions::eMenuOK);
    emit source.clicked(CMenuActions::eMenuUp);
    QCOMPARE(offered, (QList<int>{CMenuActions::eMenuOK, CMenuActions::eMenuUp}));
    // Only the unseized click reaches the step's screen.
    QCOMPARE(trace(), QStringList{QStringLiteral("workflow screen click 6")});

    // The screen's handler asks for a step change the same way.
    offered.clear();
    RecordingHandler* handler = rig.handlerNamed(QStringLiteral("workflow"));
    // The return value is the instructor's answer carried back through the signal: OK is seized,
    // Next is not.
    QVERIFY(handler->triggerStateChange(CMenuActions::eMenuOK));
    QVERIFY(!handler->triggerStateChange(CMenuActions::eMenuNext));
    QCOMPARE(offered, (QList<int>{CMenuActions::eMenuOK, CMenuActions::eMenuNext}));
    // Still the one line from the Up click. A request from the handler that nobody seizes ends
    // there and is not turned into a click on the screen.
    QCOMPARE(trace(), QStringList{QStringLiteral("workflow screen click 6")});
}

void TestPreBalancingModerator::tabChangesGoToTheInstructor()
{
    Rig rig;
    PreBalancingModerator* moderator = rig.moderator();
    KeySource source;
    QVERIFY(QObject::connect(&source, SIGNAL(tabChanging(int, int, bool&)), moderator,
                             PreBalancingModerator::seizeTabWidgetCurrentChangeSlot()));
    QList<int> asked;
    // Only the index of the tab to be opened is passed on. A change from 0 to 2 is offered as 2
    // and seized, so handled becomes true; the change from 2 to 1 is offered as 1 and let through.
    QObject::connect(moderator, &PreBalancingModerator::tabWidgetCurrentChangeSeized,
                     [&asked](int next, bool& seized) {
                         asked << next;
                         seized = next == 2;
                     });
    bool handled = false;
    emit source.tabChanging(0, 2, handled);
    QVERIFY(handled);
    // Reset so that the answer to the first change cannot pass for the answer to the second.
    handled = false;
    emit source.tabChanging(2, 1, handled);
    QVERIFY(!handled);
    QCOMPARE(asked, (QList<int>{2, 1}));
}

// A press while the focused picker's list is open belongs to the list.
void TestPreBalancingModerator::pressesSkipAnOpenList()
{
    // Declared before the rig and so destroyed after it. A real window is needed because the check
    // is about the focused widget.
    QWidget window;
    Rig rig(PageFixture::Host::InFrame);
    rig.f.frame->setParent(&window);
    window.resize(800, 600);
    rig.f.frame->setGeometry(0, 0, 800, 600);
    PreBalancingModerator* moderator = rig.moderator();
    auto* picker = new tovren::Quorvel::controls::PopUpItemPicker(rig.container);
    for (int row = 0; row < 3; ++row)
        picker->insertItem(row, QIcon(), QStringLiteral("row %1").arg(row), row);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() reports a widget of the active window, so the focus comparisons
    // below mean nothing until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<bool> pressed;
    QObject::connect(moderator, &PreBalancingModerator::menuButtonPressed,
                     [&pressed](bool down, CMenuActions::MenuAction) { pressed << down; });

    picker->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker));
    // Called by name through the meta-object, with the argument type spelled in full to match the
    // slot. The result is false if no such slot is found, which QVERIFY turns into a failure.
    QVERIFY(QMetaObject::invokeMethod(moderator, "menuButtonPress", Q_ARG(bool, true),
                                      Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, CMenuActions::eMenuDown)));
    QCOMPARE(pressed, QList<bool>{true});

    picker->showPopup();
    QVERIFY(picker->isOpen());
    // The focus is set on the picker again after the list opens, so the two presses differ in
    // nothing but the open list.
    picker->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker));
    QVERIFY(QMetaObject::invokeMethod(moderator, "menuButtonPress", Q_ARG(bool, true),
                                      Q_ARG(tovren::Quorvel::menu::CMenuActions::MenuAction, CMenuActions::eMenuDown)));
    // Still a single entry: the second press sent no menuButtonPressed signal.
    QCOMPARE(pressed, QList<bool>{true});
    picker->hidePopup();
    rig.destroyModerator();
    // Takes the frame out of the window again, so that the window no longer has it as a child when
    // the rig is taken down.
    rig.f.frame->setParent(nullptr);
}

void TestPreBalancingModerator::receiverKindsChooseSequences_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("warnings");
    // Kind 0 is a receiver that leaves the choice to the step's record, here Measurement; 1 to 4
    // bring the keys of the editor in front. The remaining rows are values without keys of their
    // own, of which 1000 is also reported.
    QTest::newRow("monitor: the step's") << 0 << int(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT) << 0;
    QTest::newRow("spin box") << 1 << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL) << 0;
    QTest::newRow("line edit") << 2 << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_LITERAL) << 0;
    QTest::newRow("picker") << 3 << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL) << 0;
    QTest::newRow("pop-up list") << 4 << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL) << 0;
    QTest::newRow("5") << 5 << int(PreBalancingButtonSequenceProvider::NO_SEQUENCE) << 0;
    QTest::newRow("-1") << -1 << int(PreBalancingButtonSequenceProvider::NO_SEQUENCE) << 0;
    QTest::newRow("1000") << 1000 << int(PreBalancingButtonSequenceProvider::NO_SEQUENCE) << 1;
}

// The receiver in front chooses the keys; the step's keys go first in every case.
void TestPreBalancingModerator::receiverKindsChooseSequences()
{
    QFETCH(int, kind);
    QFETCH(int, sequence);
    QFETCH(int, warnings);
    Rig rig;
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    // A local object the dispatcher is pointed at. It is taken back at the end of the test, before
    // it goes out of scope.
    KindReceiver receiver(kind);
    trace().clear();
    LogCapture log(assertLogger);
    auto* dispatcher = rig.moderator()->findChild<dispatcher::PreBalancingMenuButtonDispatcher*>();
    dispatcher->setEditorDispatchee(&receiver);
    QCOMPARE(moderatorWarnings(log), warnings);
    // The same number as above: whatever is logged comes from the moderator's own source.
    QCOMPARE(log.entries().size(), warnings);
    // value(0) gives an empty string when the trace is empty, so a missing line fails the
    // comparison instead of tripping an index check.
    QCOMPARE(trace().value(0), QStringLiteral("Measurement sequence deactivated"));
    QCOMPARE(int(PreBalancingButtonSequenceProvider::activeSequenceKind()), sequence);
    dispatcher->setEditorDispatchee(nullptr);
}

// Only the keys that carry an action are asked for, and only an answer changes a key.
void TestPreBalancingModerator::enablesArePassedPerButton()
{
    Rig rig;
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    RecordingScreen* screen = rig.monitorNamed(QStringLiteral("workflow"))->recordingScreen();
    // The pairs are (disabled, handled). OK is left out on purpose, so its query comes back
    // unhandled and its key must keep the disabled state it started with.
    screen->enableAnswers.insert(CMenuActions::eMenuUp, {true, true});
    screen->enableAnswers.insert(CMenuActions::eMenuDown, {false, true});
    const RecordingButtonBar& bar = rig.f.bar;
    QVERIFY(bar.button(2).disabled);
    const int callsBefore = bar.callsOf(QStringLiteral("setButtonDisabled")).size();
    trace().clear();

    rig.moderator()->updateMenuButtonEnables();
    QCOMPARE(trace(), (QStringList{QStringLiteral("workflow screen asked 6"), QStringLiteral("workflow screen asked 7"),
                                   QStringLiteral("workflow screen asked 2")}));
    QVERIFY(bar.button(0).disabled);
    QVERIFY(!bar.button(1).disabled);
    QVERIFY(bar.button(2).disabled);
    // Counts the calls on the bar as well as the resulting states. Two calls, for keys 0 and 1,
    // show that the unanswered third key was not written at all, not even with its old value.
    const QList<RecordingButtonBar::Call> calls = bar.callsOf(QStringLiteral("setButtonDisabled")).mid(callsBefore);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).button, 0);
    QCOMPARE(calls.at(1).button, 1);

    // The other way round, the same keys follow.
    screen->enableAnswers.insert(CMenuActions::eMenuUp, {false, true});
    screen->enableAnswers.insert(CMenuActions::eMenuDown, {true, true});
    rig.moderator()->updateMenuButtonEnables();
    QVERIFY(!bar.button(0).disabled);
    QVERIFY(bar.button(1).disabled);
    QVERIFY(bar.button(2).disabled);
}

// Only monitor, handler and screen go round; the soft keys, the count, the repetition and the
// released objects stay as they were.
void TestPreBalancingModerator::collisionReentryKeepsTheSequence()
{
    Rig rig;
    // selectionToAll turns a selection into a whole record, with sequence, monitor, handler,
    // activity and step filled in.
    const FSMState2 move = S::selectionToAll(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE);
    rig.enter(move);
    // Created but never activated, so it counts as released. A full entry into a workflow step
    // sweeps away released configuration sequences; its survival below shows that the collision
    // re-entry ran no sweep.
    PreBalancingButtonSequence* released =
        rig.sequences()->sequence(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    QPointer<PreBalancingButtonSequence> releasedSequence = released;
    const Sequence active = PreBalancingButtonSequenceProvider::activeSequenceKind();
    QVERIFY(active != PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    const int repeats = repeatCalls(rig.f.bar).size();
    QSignalSpy sequenceDeactivated(rig.moderator(), &PreBalancingModerator::sequenceDeactivated);
    auto* reviser = rig.moderator()->findChild<moderation::PreBalancingUserActionReviser*>();
    trace().clear();

    // Emitted from outside in place of the reviser finding a collision itself. The receivers run
    // at once, so the trace is complete when emit returns.
    emit reviser->enterCollisionState();
    const QString name = QStringLiteral("MoveWeightDegrees");
    // No line here belongs to the key sequence. The dispatcher's receiver goes and comes back, yet
    // the keys are neither ended nor activated anew; they are only asked again for their enabled
    // state.
    QCOMPARE(trace(), (QStringList{QStringLiteral("workflow monitor undispatched"),
                                   QStringLiteral("workflow screen hidden"), QStringLiteral("frame deactivated"),
                                   QStringLiteral("workflow monitor deactivated"),
                                   QStringLiteral("workflow handler deactivated"),
                                   QStringLiteral("workflow monitor dispatched"),
                                   QStringLiteral("workflow monitor activated"),
                                   QStringLiteral("workflow handler activated"),
                                   QStringLiteral("workflow screen shown"), QStringLiteral("frame activated"),
                                   QStringLiteral("workflow screen asked 6"), QStringLiteral("workflow screen asked 7"),
                                   QStringLiteral("workflow screen asked 2"), QStringLiteral("state set")}));
    QVERIFY(Data::isCollisionState());
    // The stored keys must still be those of the move. They are what the step is shown from again
    // when the collision is left.
    QCOMPARE(Data::currentSequence(), move.sequence);
    QCOMPARE(Data::currentMonitor(), move.monitor);
    QCOMPARE(Data::currentHandler(), move.handler);
    QCOMPARE(Data::currentActivity(), move.activity);
    QCOMPARE(Data::currentStep(), move.step);
    QCOMPARE(sequenceDeactivated.count(), 0);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), active);
    // The re-entry is not counted as a step. Counting it would shift the entry at which the screen
    // is given the focus.
    QCOMPARE(rig.moderator()->enteredStateCount(), 1);
    QCOMPARE(repeatCalls(rig.f.bar).size(), repeats);
    QVERIFY(releasedSequence);

    trace().clear();
    emit reviser->leaveCollisionState();
    QVERIFY(!Data::isCollisionState());
    QCOMPARE(Data::currentSelection(), int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE));
    QVERIFY(!trace().contains(name + QStringLiteral(" sequence deactivated")));
    QVERIFY(!trace().contains(name + QStringLiteral(" sequence adapted")));
    // "state set" is the last line, so nothing was swept after leaving the collision either.
    QCOMPARE(trace().last(), QStringLiteral("state set"));
    QCOMPARE(sequenceDeactivated.count(), 0);
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), active);
    QCOMPARE(rig.moderator()->enteredStateCount(), 1);
    QVERIFY(releasedSequence);
    // The keys still reach the moderator's sequence signal: the next step ends them.
    rig.enter(S::selectionToAll(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE));
    // A full entry to the next workflow step does run the sweep, and the unused configuration
    // sequence finally goes.
    QVERIFY(!releasedSequence);
}

// Reports that do not fit the current state are logged and otherwise ignored: the trace stays
// empty, no state is set and the step remains on show.
void TestPreBalancingModerator::collisionGuardsChangeNothing()
{
    Rig rig;
    rig.enter(S::selectionToAll(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE));
    auto* reviser = rig.moderator()->findChild<moderation::PreBalancingUserActionReviser*>();
    QSignalSpy stateSet(rig.moderator(), &PreBalancingModerator::stateSet);

    // Leaving a collision that is not there.
    trace().clear();
    {
        // Captured in its own block, so that the warning of this report is not added to the count
        // for the next one.
        LogCapture log(assertLogger);
        emit reviser->leaveCollisionState();
        QCOMPARE(moderatorWarnings(log), 1);
    }
    QCOMPARE(trace(), QStringList());
    QCOMPARE(Data::currentSelection(), int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE));

    // A second report of the same collision.
    emit reviser->enterCollisionState();
    QVERIFY(Data::isCollisionState());
    trace().clear();
    // The first, accepted report has set a state. It is removed from the spy so that the second
    // one can be checked against zero.
    stateSet.clear();
    {
        LogCapture log(assertLogger);
        emit reviser->enterCollisionState();
        QCOMPARE(moderatorWarnings(log), 1);
    }
    QCOMPARE(trace(), QStringList());
    QCOMPARE(stateSet.count(), 0);
    QVERIFY(Data::isCollisionState());
    QVERIFY(rig.container->currentScreen());
}

void TestPreBalancingModerator::languageReentry_data()
{
    // The rows differ in how the step comes back: the plain and failure rows go through a full
    // entry, while the collision row keeps its keys as the collision re-entry does.
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("collision");
    QTest::newRow("plain") << int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE) << false;
    QTest::newRow("collision") << int(S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE) << true;
    // The failure's error flag is part of the step.
    QTest::newRow("failure") << int(S::SELECTION_AM_BALANCING_FAILED) << false;
}

// The language change reaches the moderator from the event loop and shows the same step again.
void TestPreBalancingModerator::languageReentry()
{
    QFETCH(int, selection);
    QFETCH(bool, collision);
    Rig rig;
    rig.enter(S::selectionToAll(selection));
    if (collision)
        emit rig.moderator()->findChild<moderation::PreBalancingUserActionReviser*>()->enterCollisionState();
    const bool failure = Data::isErrorState();
    // Makes sure the failure selection really raises the error flag and the other does not.
    // Without this the comparison after the language change could hold with false on both sides.
    QCOMPARE(failure, selection == S::SELECTION_AM_BALANCING_FAILED);
    QSignalSpy stateSet(rig.moderator(), &PreBalancingModerator::stateSet);
    trace().clear();

    emit rig.container->translationChanged();
    // Nothing has happened yet when the signal returns, since the change is delivered through the
    // event loop. The widgets can finish handling it before the step is built again.
    QCOMPARE(stateSet.count(), 0);
    QCoreApplication::processEvents();
    QVERIFY(stateSet.count() >= 1);
    QCOMPARE(Data::isCollisionState(), collision);
    QCOMPARE(Data::isErrorState(), failure);
    if (!collision)
        QCOMPARE(Data::currentSelection(), selection);
    QVERIFY(rig.container->currentScreen());
    const QString name = QStringLiteral("MoveWeightDegrees");
    if (collision) {
        // The keys stay and only renew their texts.
        QCOMPARE(rig.moderator()->enteredStateCount(), 1);
        QCOMPARE(trace().last(), name + QStringLiteral(" sequence updated"));
        QVERIFY(!trace().contains(name + QStringLiteral(" sequence deactivated")));
    } else {
        // Counted as a second entry, unlike the collision row, because here the whole step
        // including its keys is entered again.
        QCOMPARE(rig.moderator()->enteredStateCount(), 2);
        QCOMPARE(trace().last(), QStringLiteral("state set"));
        QVERIFY(PreBalancingButtonSequenceProvider::activeSequenceKind() != PreBalancingButtonSequenceProvider::NO_SEQUENCE);
    }
}

// After a configuration step the released objects of every provider go, in the list's order;
// after a workflow step only the released configuration sequences.
void TestPreBalancingModerator::sweepsFollowTheMonitorKind()
{
    Rig rig;
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    const QStringList toConfiguration =
        rig.enter(Rig::configurationRecord(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE));
    // The line "state set" divides the trace: tearing down and building up come before it, the
    // sweeps after it. An index of -1 or 0 would mean that no complete entry was recorded.
    const int stateSetAt = toConfiguration.indexOf(QStringLiteral("state set"));
    QVERIFY(stateSetAt > 0);
    // The drawings' providers are swept first, then frames, handlers and monitors, and the key
    // sequences last, although the sequence provider was the first to be created.
    QCOMPARE(toConfiguration.mid(stateSetAt + 1),
             (QStringList{QStringLiteral("decorators released"), QStringLiteral("painters released"),
                          QStringLiteral("frame destroyed"), QStringLiteral("workflow handler destroyed"),
                          QStringLiteral("workflow monitor destroyed"), QStringLiteral("SetWeights sequence destroyed")}));
    // The configuration objects in use stay.
    QVERIFY(rig.monitorNamed(QStringLiteral("configuration")));
    QVERIFY(!rig.monitorNamed(QStringLiteral("workflow")));

    const QStringList toWorkflow = rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS));
    // One line only: leaving a configuration step for a workflow step sweeps neither the drawings'
    // providers nor the configuration monitor and handler.
    QCOMPARE(toWorkflow.mid(toWorkflow.indexOf(QStringLiteral("state set")) + 1),
             QStringList{QStringLiteral("ConfigurationTree sequence destroyed")});
    // The configuration monitor and handler live as long as their provider.
    QVERIFY(rig.monitorNamed(QStringLiteral("configuration")));
    QVERIFY(rig.handlerNamed(QStringLiteral("settings")));

    // Between two workflow steps nothing goes.
    const QStringList again = rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    // With nothing after "state set", the objects of the SetWeights step are still there for the
    // next time it is entered.
    QCOMPARE(again.last(), QStringLiteral("state set"));
}

void TestPreBalancingModerator::screenOfTheThirdStepTakesTheFocus()
{
    Rig rig;
    QList<int> focusedAt;
    // Odd rounds enter SetWeights and even ones Measurement, so no step repeats the one before.
    // The fourth round is there to show that the focus is given once and not from the third step
    // onwards.
    for (int count = 1; count <= 4; ++count) {
        const QStringList entered =
            rig.enter(Rig::workflowRecord(count % 2 ? PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS
                                                    : PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
        if (entered.contains(QStringLiteral("workflow screen focused")))
            focusedAt << count;
    }
    QCOMPARE(focusedAt, QList<int>{3});
}

void TestPreBalancingModerator::entryAndExitThroughTheContainer()
{
    Rig rig;
    PreBalancingModerator* moderator = rig.moderator();
    QSignalSpy entry(moderator, &PreBalancingModerator::preBalancingEntry);
    emit rig.container->enterPreBalancingAction(true);
    // Queued: the emitter's handler ends first.
    QCOMPARE(entry.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(entry.count(), 1);
    QCOMPARE(entry.at(0).at(0).toBool(), true);

    // Nobody allows the exit: nothing happens.
    QSignalSpy exit(moderator, &PreBalancingModerator::preBalancingExit);
    // Watches the container, so the test can tell the moderator's signal from the container
    // actually leaving the page.
    QSignalSpy left(rig.container.data(), &PreBalancingContainer::preBalancingLeft);
    const int repeats = repeatCalls(rig.f.bar).size();
    // The moderator asks through canExitPreBalancing with a reference. With no receiver connected
    // the answer stays negative, so neither the exit signal nor the stop of the key repetition may
    // follow.
    emit rig.container->leavePreBalancingAction();
    QCOMPARE(exit.count(), 0);
    QCOMPARE(repeatCalls(rig.f.bar).size(), repeats);

    QObject::connect(moderator, &PreBalancingModerator::canExitPreBalancing, [](bool& allowed) { allowed = true; });
    // Unlike the entry, the exit is finished when emit returns, and the counts are checked without
    // running the event loop.
    emit rig.container->leavePreBalancingAction();
    QCOMPARE(exit.count(), 1);
    QCOMPARE(repeatCalls(rig.f.bar).mid(repeats), (QStringList{QStringLiteral("0 false"), QStringLiteral("1 false")}));
    // The container leaves the page.
    QCOMPARE(left.count(), 1);
    // The container is removed by a deferred delete, so those events are delivered here
    // explicitly. The moderator goes with it as its child, and the rig's destructor then finds its
    // pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.container);
}

void TestPreBalancingModerator::exitMenuHandling()
{
    Rig rig;
    KeySource source;
    QVERIFY(QObject::connect(&source, SIGNAL(clicked(tovren::Quorvel::menu::CMenuActions::MenuAction)), rig.moderator(),
                             PreBalancingModerator::menuButtonClickSlot()));
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    trace().clear();

    // Keeping the keys: the clicks no longer reach the step, the keys stay.
    rig.moderator()->exitMenuHandling(true);
    emit source.clicked(CMenuActions::eMenuUp);
    QCOMPARE(trace(), QStringList());
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT);

    // A second call with false ends what the first one kept. The single trace line shows that the
    // screen, monitor and handler are not touched by it.
    rig.moderator()->exitMenuHandling(false);
    QCOMPARE(trace(), QStringList{QStringLiteral("Measurement sequence deactivated")});
    QCOMPARE(PreBalancingButtonSequenceProvider::activeSequenceKind(), PreBalancingButtonSequenceProvider::NO_SEQUENCE);
}

void TestPreBalancingModerator::refreshScreenReachesTheShownScreen()
{
    Rig rig;
    // The rig has left the container without a screen, so the call has nothing to reach and must
    // do nothing.
    rig.moderator()->refreshScreen();
    QCOMPARE(trace(), QStringList());
    rig.enter(Rig::workflowRecord(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT));
    trace().clear();
    rig.moderator()->refreshScreen();
    // Header first, then message, one call for each.
    QCOMPARE(trace(), (QStringList{QStringLiteral("workflow screen header"), QStringLiteral("workflow screen message")}));
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestPreBalancingModerator)
#include "tst_PreBalancingModerator.moc"
