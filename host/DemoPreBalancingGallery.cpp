/*
 * Displays pre-balancing graphics in two modes that replace each other. showPainters() fills two
 * flange elements with painters made here; showFrames() hides those flanges and shows the work
 * frames of one step from frameSteps(). Both first undo what was shown, through endFrameStep() and
 * clear(), and write the state of the new picture into the shared data supplier. Live unbalance
 * and speed reach the same supplier through onUnbalanceChanged(), which then notifies through the
 * update dispatcher. m_statusFromRotationSpeed decides whether the status flags follow that speed
 * or belong to the step.
 */
#include "host/DemoPreBalancingGallery.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAnglePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeCenterPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScalePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeSpinPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeUnbalancePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/PlaneSettings.h"
#include "manual_balancing/WeightPositions.h"
#include "platform/application/BalancingApplication.h"

#include <QHBoxLayout>

namespace tovren::Oxma {

using namespace Quorvel::prebalancing;
using supplier::PreBalancingDataSupplier;

namespace {

// A plane's compensation settings: angle weights 24 degrees wide, or twelve screw positions; the
// counting flag is the plane direction.
manual_balancing::PlaneSettings planeSettings(bool screws, int countingFlag)
{
    manual_balancing::PlaneSettings settings;
    // Creates the settings of the requested kind alone; the sweep applies to weights, so the screw
    // branch has none.
    if (screws) {
        settings.getOrCreateScrewCompensationSettings()->setPlaneDirection(countingFlag);
    } else {
        manual_balancing::WeightCompensationSettings* weights = settings.getOrCreateWeightCompensationSettings();
        weights->setPlaneDirection(countingFlag);
        weights->setWeightSweep(24);
    }
    return settings;
}

using Frame = provider::PreBalancingWorkFrameProvider;
using Sequences = provider::PreBalancingButtonSequenceProvider;
using Selection = PreBalancingStateSelection;

// The button sequence of a step until the workflow's sequences exist: the provider hands it out
// under the step's key with the key's attributes, and it counts as active while its step is shown.
class DemoButtonSequence : public PreBalancingButtonSequence
{
public:
    using PreBalancingButtonSequence::PreBalancingButtonSequence;
    // A sequence counts as released until showFrames() activates it, and again once endFrameStep()
    // has switched it off.
    bool isReleased() const override { return !m_active; }
    void setActive(bool active) { m_active = active; }

private:
    bool m_active = false;
};

// The sequence classes the frame steps of the gallery use.
const char* const kSequenceClasses[] = {
    "tovren::Quorvel::prebalancing::sequence::PreBalancingMoveWeightDegreesButtonSequence",
    "tovren::Quorvel::prebalancing::sequence::PreBalancingWaitRpmButtonSequence",
    "tovren::Quorvel::prebalancing::sequence::PreBalancingMeasurementButtonSequence",
    "tovren::Quorvel::prebalancing::sequence::PreBalancingSelectPositionButtonSequence",
    "tovren::Quorvel::prebalancing::sequence::PreBalancingChangeWeightButtonSequence",
};

// Three screws of a list of three on a plane of twelve holes.
void placeDemoScrews(supplier::PlaneMasses& masses)
{
    // A placed screw is a position with its mass. Each placed mass also occurs in the available
    // list, and position 5, which the gallery preselects, holds the 1.2 screw, so the selected
    // hole is an occupied one.
    masses.availableMasses = {{1.2, QStringLiteral("M6 x 8")}, {2.4, QStringLiteral("M6 x 16")}, {3.1, QString()}};
    masses.placedMasses = {{1, 2.4}, {5, 1.2}, {8, 3.1}};
}

} // namespace

DemoPreBalancingGallery::DemoPreBalancingGallery(tovren::Application::BalancingApplication* balancing, QWidget* parent)
    : QFrame(parent)
    , m_pBalancing(balancing)
    , m_pDataSupplier(std::make_unique<PreBalancingDataSupplier>())
    , m_pTextSupplier(std::make_unique<supplier::PreBalancingTextSupplier>())
    , m_pUpdateDispatcher(std::make_unique<dispatcher::PreBalancingUpdateDispatcher>())
{
    using Registry = provider::PreBalancingProvidedClassRegistry;
    // One creator serves all the listed class names, so a sequence made under them is a
    // DemoButtonSequence. The static casts in showFrames() and endFrameStep() rest on this: a new
    // step whose sequence has another class needs its name in the list too.
    for (const char* name : kSequenceClasses)
        m_sequenceCreators.push_back(std::make_unique<Registry::ScopedCreator>(
            name, [](const Registry::Arguments& arguments) -> QObject* {
                return new DemoButtonSequence(arguments.parent);
            }));
    m_pWeightsUpdater = std::make_unique<PreBalancingWeightsUpdater>();
    m_pSequences = std::make_unique<Sequences>();
    m_pPainterProvider = std::make_unique<provider::PreBalancingFlangePainterProvider>();
    m_pDecoratorProvider = std::make_unique<provider::PreBalancingFlangeDecoratorProvider>();
    // The frame provider takes a plain pointer, so the weights updater has to be created before
    // it.
    m_pFrameProvider = std::make_unique<Frame>(m_pWeightsUpdater.get());
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    // Index 0 is plane 1 and index 1 is plane 2; add() and the supplier's plane records use the
    // same numbering.
    for (int i = 0; i < 2; ++i) {
        m_pFlanges[i] = new element::PreBalancingFlangeElement(this);
        m_pFlanges[i]->setObjectName(QStringLiteral("flange_%1").arg(i + 1));
        m_pFlanges[i]->setPlane(i == 0 ? flange::PreBalancingFlange::PLANE_1 : flange::PreBalancingFlange::PLANE_2);
        layout->addWidget(m_pFlanges[i]);
    }
    if (m_pBalancing) {
        connect(m_pBalancing, &tovren::Application::BalancingApplication::unbalanceValueChanged, this,
                &DemoPreBalancingGallery::onUnbalanceChanged);
        // Takes over the cached values at once instead of waiting for the first change. Without a
        // balancing application the gallery still works, on the values the supplier holds.
        onUnbalanceChanged();
    }
}

DemoPreBalancingGallery::~DemoPreBalancingGallery()
{
    // Runs while the providers and flanges still exist. It also takes the frames off the gallery,
    // whose base destructor would otherwise delete them as its children.
    endFrameStep();
    clear();
}

void DemoPreBalancingGallery::clear()
{
    // The flanges let go of their painters before these are deleted, so that no flange is left
    // with a dangling pointer.
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->clearPainters();
    // Each painter is created with this object as its parent and is deleted with it. The null
    // afterwards lets clear() run again with nothing to do.
    delete m_pPainters;
    m_pPainters = nullptr;
}

void DemoPreBalancingGallery::add(int flange, flange::PreBalancingFlangePainter* painter)
{
    // The flange number, 0 or 1, is used as an index without a check. The painter is told its
    // plane before it is acquired and added.
    painter->setIsPlane2(flange == 1);
    painter->acquire();
    m_pFlanges[flange]->addPainter(painter);
}

// The live values go in through the suppliers' setters, and the painters hear of them through the
// update dispatcher, as in the pre-balancing view.
void DemoPreBalancingGallery::onUnbalanceChanged()
{
    if (!m_pBalancing)
        return;
    const common_messages::balancing::CUnbalance unbalance = m_pBalancing->getCachedUnbalanceValues();
    // The speed of plane 1 stands for the whole machine, and the cast drops the fraction: 0.8
    // becomes 0, which makes both flags below false.
    const int rpm = static_cast<int>(m_pBalancing->getCachedRotationSpeedValues().getRotationSpeedPlane1());
    PreBalancingDataSupplier::setActualRpm(rpm);
    // True in showPainters(), false in showFrames(), where a live value must not overwrite the
    // flags the step has set. Changing a copy of the current status keeps its other fields, such
    // as the active plane.
    if (m_statusFromRotationSpeed) {
        manual_balancing::ManualBalancingStatus status = PreBalancingDataSupplier::manualBalancingStatus();
        status.setRotationSpeedValid(rpm > 0);
        status.setUnbalanceMeasurementValid(rpm > 0);
        PreBalancingDataSupplier::setManualBalancingStatus(status);
    }
    const double magnitudes[2] = {double(unbalance.getUnbalancePlane1()), double(unbalance.getUnbalancePlane2())};
    for (int plane = 0; plane < 2; ++plane) {
        // Read, changed and written back, so that the other fields of the record survive. It is
        // stored before the notification, so that a listener reading the supplier finds the new
        // magnitude.
        supplier::UnbalanceRecord record = PreBalancingDataSupplier::unbalance(plane);
        record.magnitude = magnitudes[plane];
        PreBalancingDataSupplier::setUnbalance(record, plane);
        PreBalancingDataSupplier::setUnbalanceActive(plane);
        dispatcher::PreBalancingUpdateDispatcher::notifyUnbalance(plane);
    }
    dispatcher::PreBalancingUpdateDispatcher::notifyRpm();
}

void DemoPreBalancingGallery::showPainters(Show what)
{
    // Both calls also work when nothing is shown, so the two modes can follow each other in any
    // order.
    endFrameStep();
    clear();
    m_statusFromRotationSpeed = true;
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->show();
    m_pPainters = new QObject(this);
    // ANGLE_WEIGHTS and SCREWS leave the second flange inactive; without this reset UNBALANCE
    // would inherit that.
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->setStatus(QPalette::Active);

    switch (what) {
    case ANGLE_WEIGHTS: {
        // The same two weights on a plane counted clockwise and on one counted counter-clockwise.
        PreBalancingDataSupplier::setAppState(manual_balancing::TestUnbalance_SetWeights);
        // The last argument picks the plane: false for the first, true for the second.
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 1), true);
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_1);
        for (int i = 0; i < 2; ++i) {
            auto* scale = new flange::PreBalancingFlangeScalePainter(m_pPainters);
            scale->setMark30(true);
            add(i, scale);
            auto* spin = new flange::PreBalancingFlangeSpinPainter(m_pPainters);
            spin->setOpposite(i == 1);
            add(i, spin);
            // The weight at 60 degrees is the active one. Each weight gets a sector and a pointer
            // at the same angle, so a flange ends up with seven painters: scale, spin, two
            // sectors, two pointers and the centre.
            const int degrees[2] = {60, 200};
            for (int weight = 0; weight < 2; ++weight) {
                auto* sector = new flange::PreBalancingFlangeAngleWeightPainter(m_pPainters);
                sector->setDegree(degrees[weight]);
                sector->setAngleSweep(PreBalancingDataSupplier::angleWeightSweep(i == 0));
                sector->setActive(weight == 0);
                add(i, sector);
                auto* pointer = new flange::PreBalancingFlangeAnglePainter(m_pPainters);
                pointer->setDegree(degrees[weight]);
                add(i, pointer);
            }
            add(i, new flange::PreBalancingFlangeCenterPainter(m_pPainters));
        }
        m_pFlanges[1]->setStatus(QPalette::Inactive);
        break;
    }
    case UNBALANCE:
        PreBalancingDataSupplier::setAppState(manual_balancing::Compensation_Measurement);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(false, 0), true);
        for (int i = 0; i < 2; ++i) {
            add(i, new flange::PreBalancingFlangeScalePainter(m_pPainters));
            auto* unbalance = new flange::PreBalancingFlangeUnbalancePainter(m_pPainters);
            unbalance->setUnbalanceOfInterest(i);
            add(i, unbalance);
        }
        // The painters just added have missed earlier notifications; this stores the cached values
        // again and notifies once more.
        onUnbalanceChanged();
        break;
    case SCREWS: {
        PreBalancingDataSupplier::setAppState(manual_balancing::Idle);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(true, 0), false);
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(true, 1), true);
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::PLANE_1);
        // A reference, so the edits below change the supplier's own records. It must hold an entry
        // for each plane, as the loop indexes 0 and 1.
        QVector<supplier::PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
        for (int i = 0; i < 2; ++i) {
            supplier::PlaneMasses& masses = records[i];
            placeDemoScrews(masses);
            // The first plane is shown while a position is being selected, with 5 as the choice;
            // -1 on the second stands for no selection.
            masses.selectPosition = i == 0;
            masses.selectedPosition = i == 0 ? 5 : -1;
            auto* holes = new flange::PreBalancingFlangeScrewHolesPainter(m_pPainters);
            holes->setMassesOfInterest(i);
            add(i, holes);
            auto* screws = new flange::PreBalancingFlangeScrewsPainter(m_pPainters);
            screws->setMassesOfInterest(i);
            add(i, screws);
            // Called by hand because the flange may already have its size, and then no resize
            // would follow to tell a painter added later.
            screws->onFlangeResized(m_pFlanges[i]);
        }
        m_pFlanges[1]->setStatus(QPalette::Inactive);
        break;
    }
    }
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->update();
}

} // namespace tovren::Oxma

namespace tovren::Oxma {

QList<DemoPreBalancingGallery::FrameStep> DemoPreBalancingGallery::frameSteps()
{
    // An entry gives the name, frame keys, selection, application state and sequence, then
    // optionally the measurement validity and active plane; trailing values left out take the
    // defaults of FrameStep. For example, "one-plane-balancing-disabled" pairs waitRpm with false,
    // so showFrames() marks both speed and measurement as invalid, while
    // "one-plane-balancing-inactive" keeps the speed valid and drops the measurement alone.
    const int idle = manual_balancing::Idle;
    const int measuring = manual_balancing::Compensation_Measurement;
    const int none = Selection::NO_SELECTION;
    const int measurement = Sequences::SEQUENCE_MEASUREMENT, waitRpm = Sequences::SEQUENCE_WAIT_RPM;
    // The one-plane and left-hand steps that move a weight use this sequence, the right-hand ones
    // moveOther.
    const int move = Sequences::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2;
    const int moveOther = Sequences::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2;
    // One-plane steps show the angle and the screw flange of a class side by side; two-plane steps
    // show one flange of each kind.
    return {
        {"one-plane-neutral", {Frame::FRAME_ONE_PLANE_ANGLE_NEUTRAL, Frame::FRAME_ONE_PLANE_MASSES_NEUTRAL}, none,
         idle, measurement},
        {"one-plane-neutral-disabled", {Frame::FRAME_ONE_PLANE_ANGLE_NEUTRAL, Frame::FRAME_ONE_PLANE_MASSES_NEUTRAL},
         none, idle, waitRpm},
        {"one-plane-balancing", {Frame::FRAME_ONE_PLANE_ANGLE_BALANCING, Frame::FRAME_ONE_PLANE_MASSES_BALANCING}, none,
         measuring, measurement},
        {"one-plane-balancing-inactive",
         {Frame::FRAME_ONE_PLANE_ANGLE_BALANCING, Frame::FRAME_ONE_PLANE_MASSES_BALANCING}, none, measuring,
         measurement, false},
        {"one-plane-balancing-disabled",
         {Frame::FRAME_ONE_PLANE_ANGLE_BALANCING, Frame::FRAME_ONE_PLANE_MASSES_BALANCING}, none, measuring, waitRpm,
         false},
        {"one-plane-rebalancing",
         {Frame::FRAME_ONE_PLANE_ANGLE_REBALANCING, Frame::FRAME_ONE_PLANE_MASSES_REBALANCING}, none,
         manual_balancing::ReBalancing_Measurement, measurement},
        {"one-plane-move-weight", {Frame::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES}, none, idle, move},
        {"one-plane-move-weight-collision", {Frame::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION}, none, idle,
         move},
        {"one-plane-change-weight", {Frame::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT}, none, idle,
         Sequences::SEQUENCE_CHANGE_WEIGHT},
        {"one-plane-select-position", {Frame::FRAME_ONE_PLANE_MASSES_SELECT_POSITION}, none, idle,
         Sequences::SEQUENCE_SELECT_POSITION},
        {"one-plane-static", {Frame::FRAME_ONE_PLANE_ANGLE_STATIC, Frame::FRAME_ONE_PLANE_MASSES_STATIC}, none, idle,
         measurement},
        {"two-planes-neutral", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL}, none, idle, measurement},
        {"two-planes-neutral-disabled", {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL}, none, idle, waitRpm},
        {"two-planes-balancing", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING}, none, measuring, measurement},
        {"two-planes-balancing-inactive", {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING}, none, measuring,
         measurement, false},
        {"two-planes-balancing-disabled", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING}, none, measuring, waitRpm,
         false},
        {"two-planes-rebalancing", {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING}, none,
         manual_balancing::ReBalancing_Measurement, measurement},
        {"two-planes-move-weight-left", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES},
         Selection::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE, idle, move},
        {"two-planes-move-weight-right", {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES},
         Selection::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE, idle, moveOther},
        {"two-planes-move-weight-collision-left", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES_COLLISION},
         Selection::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE, idle, move},
        {"two-planes-move-weight-collision-right",
         {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION},
         Selection::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE, idle, moveOther},
        {"two-planes-change-weight", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT},
         Selection::SELECTION_AM_RIGHT_CHANGE_WEIGHT, idle, Sequences::SEQUENCE_CHANGE_WEIGHT},
        {"two-planes-select-position", {Frame::FRAME_TWO_PLANES_MASSES_ANGLE_SELECT_POSITION},
         Selection::SELECTION_MA_LEFT_SELECT_POSITION, idle, Sequences::SEQUENCE_SELECT_POSITION},
        {"two-planes-static", {Frame::FRAME_TWO_PLANES_ANGLE_MASSES_STATIC}, none,
         manual_balancing::TestUnbalance_SetWeights, measurement, true, 1},
    };
}

void DemoPreBalancingGallery::endFrameStep()
{
    for (PreBalancingWorkFrame* frame : qAsConst(m_frames)) {
        // Deactivated while it still has its place in the gallery. Clearing the parent then takes
        // the frame out of the layout and out of the gallery's children.
        frame->deactivate();
        frame->hide();
        frame->setParent(nullptr);
    }
    // Emptied before the providers release, so that no frame pointer is kept here past that point.
    m_frames.clear();
    // There may be no active sequence, as when painters were shown before. Switching it off makes
    // isReleased() true before its provider releases it.
    if (auto* active = static_cast<DemoButtonSequence*>(Sequences::activeSequence()))
        active->setActive(false);
    m_pFrameProvider->release();
    m_pDecoratorProvider->release();
    m_pPainterProvider->release();
    m_pSequences->release();
}

void DemoPreBalancingGallery::showFrames(const FrameStep& step)
{
    endFrameStep();
    clear();
    m_statusFromRotationSpeed = false;
    for (element::PreBalancingFlangeElement* flange : m_pFlanges)
        flange->hide();

    // The planes are set up for the flange kinds of the first frame; the frames of one step show the
    // same planes.
    PreBalancingWorkFrame* first = Frame::frame(static_cast<Frame::Frame>(step.frames.value(0)));
    for (int plane = 0; first && plane < 2; ++plane) {
        // Attribute value 2 means a screw flange, anything else angle weights. A step with two
        // frames is a one-plane step, so attribute 0 of its first frame decides for both planes;
        // with a single frame, plane 0 asks attribute 0 and plane 1 attribute 1. The plane number
        // also serves as the counting flag, so the two planes count in opposite directions.
        const bool screws = first->identificationAttribute(step.frames.size() > 1 ? 0 : plane) == 2;
        PreBalancingDataSupplier::setPlaneSettings(planeSettings(screws, plane), plane == 1);
    }
    PreBalancingDataSupplier::setWeightPositions(manual_balancing::WeightPositions(60, 200, 100, 290));
    QVector<supplier::PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
    // The step's fields are written in every record, so no selection from an earlier step stays
    // behind. A step that selects a position or changes a weight gets position 5, the others -1.
    for (supplier::PlaneMasses& masses : records) {
        placeDemoScrews(masses);
        masses.selectPosition = step.sequence == Sequences::SEQUENCE_SELECT_POSITION;
        masses.changeWeight = step.sequence == Sequences::SEQUENCE_CHANGE_WEIGHT;
        masses.changeWeightEnabled = masses.changeWeight;
        masses.selectedPosition = masses.selectPosition || masses.changeWeight ? 5 : -1;
    }
    PreBalancingDataSupplier::setContainerState(Selection::selectionToAll(step.selection));
    PreBalancingDataSupplier::setAppState(step.appState);
    // Starts from a new status, not the stored one, so that flags of an earlier step do not carry
    // over. The speed is invalid just for steps that wait for the rpm.
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(step.sequence != Sequences::SEQUENCE_WAIT_RPM);
    status.setUnbalanceMeasurementValid(step.measurementValid);
    status.setActivePlane(step.statusActivePlane);
    PreBalancingDataSupplier::setManualBalancingStatus(status);
    // The sequence may be null. Otherwise it is switched on before the frames are activated, so
    // that they find it active from the start.
    auto* sequence = static_cast<DemoButtonSequence*>(m_pSequences->sequence(static_cast<Sequences::Sequence>(step.sequence)));
    if (sequence)
        sequence->setActive(true);
    // Adds the live magnitudes and speed. The status set above survives because
    // m_statusFromRotationSpeed is already false.
    onUnbalanceChanged();

    for (int key : step.frames) {
        PreBalancingWorkFrame* frame = Frame::frame(static_cast<Frame::Frame>(key));
        // A key without a frame is skipped and the remaining frames are still shown.
        if (!frame)
            continue;
        // setParent() hides a widget, so show() has to come after it. The frame is recorded in
        // m_frames so that endFrameStep() can deactivate it and take it out again.
        frame->setParent(this);
        layout()->addWidget(frame);
        frame->show();
        frame->activate();
        m_frames.append(frame);
    }
    // The moderator's sweep at the end of entering the step.
    m_pDecoratorProvider->release();
    m_pPainterProvider->release();
}

} // namespace tovren::Oxma
