#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

using flange::PreBalancingFlangePainter;
using provider::PreBalancingButtonSequenceProvider;
using provider::PreBalancingFlangePainterProvider;
using supplier::PreBalancingDataSupplier;
using Painter = PreBalancingFlangePainterProvider::Painter;
using Sequence = PreBalancingButtonSequenceProvider::Sequence;

namespace {

// The flange a painter is set up for: right (the second plane), crossed (right exclusive-or the
// machine's direction, which swaps the plane of centre, spin and scale) and the active-weight word.
struct Side
{
    bool right = false;
    bool crossed = false;
    int weights = 0;
};

using Configure = void (*)(PreBalancingFlangePainter*, const Side&);

exchange::IntValueFunctionHolder firstWeightGetter(const Side& side)
{
    return exchange::IntValueFunctionHolder(side.right ? &PreBalancingDataSupplier::plane2FirstWeightAngle
                                                       : &PreBalancingDataSupplier::plane1FirstWeightAngle);
}

exchange::IntValueFunctionHolder secondWeightGetter(const Side& side)
{
    return exchange::IntValueFunctionHolder(side.right ? &PreBalancingDataSupplier::plane2SecondWeightAngle
                                                       : &PreBalancingDataSupplier::plane1SecondWeightAngle);
}

void configureNothing(PreBalancingFlangePainter*, const Side&) {}

void configureSpin(PreBalancingFlangePainter* painter, const Side& side)
{
    painter->setProperty("opposite", side.crossed);
}

void configureUnbalance(PreBalancingFlangePainter* painter, const Side& side)
{
    painter->setProperty("unbalanceOfInterest", side.right ? 1 : 0);
}

void configureMasses(PreBalancingFlangePainter* painter, const Side& side)
{
    painter->setProperty("massesOfInterest", side.right ? 1 : 0);
}

void configureAngle1(PreBalancingFlangePainter* painter, const Side& side)
{
    painter->setProperty("degree", PreBalancingDataSupplier::firstWeightAngle(!side.right));
    painter->setProperty("angleValueFunction", QVariant::fromValue(firstWeightGetter(side)));
}

void configureAngle2(PreBalancingFlangePainter* painter, const Side& side)
{
    painter->setProperty("degree", PreBalancingDataSupplier::secondWeightAngle(!side.right));
    painter->setProperty("angleValueFunction", QVariant::fromValue(secondWeightGetter(side)));
}

void configureWeight1(PreBalancingFlangePainter* painter, const Side& side)
{
    configureAngle1(painter, side);
    painter->setProperty("angleSweep", PreBalancingDataSupplier::angleWeightSweep(!side.right));
    painter->setProperty("active", (side.weights & 1) != 0);
}

void configureWeight2(PreBalancingFlangePainter* painter, const Side& side)
{
    configureAngle2(painter, side);
    painter->setProperty("angleSweep", PreBalancingDataSupplier::angleWeightSweep(!side.right));
    painter->setProperty("active", (side.weights & 2) != 0);
}

// One row per painter role: the plane-1 key (plane 2 is the key plus 10), whether the plane follows
// the crossed side instead of the flange's side, whether isPlane2 is set, whether the properties
// come before acquire() (the screw painters read their plane when acquired), and the properties.
struct RoleRow
{
    int role;
    Painter plane1Key;
    bool followsCrossedSide;
    bool setsIsPlane2;
    bool configuresBeforeAcquire;
    Configure configure;
};

const RoleRow* roleRow(int role)
{
    using P = PreBalancingFlangePainterProvider;
    using D = PreBalancingFlangeDecorator;
    static const RoleRow table[] = {
        {D::ROLE_CENTER, P::PAINTER_1_CENTER, true, true, false, &configureNothing},
        {D::ROLE_SPIN, P::PAINTER_1_SPIN, true, true, false, &configureSpin},
        {D::ROLE_UNBALANCE, P::PAINTER_1_UNBALANCE, false, false, false, &configureUnbalance},
        {D::ROLE_SCALE, P::PAINTER_1_SCALE, true, true, false, &configureNothing},
        {D::ROLE_ANGLE_1, P::PAINTER_1_ANGLE_1, false, true, false, &configureAngle1},
        {D::ROLE_ANGLE_2, P::PAINTER_1_ANGLE_2, false, true, false, &configureAngle2},
        {D::ROLE_ANGLE_1_WEIGHT, P::PAINTER_1_ANGLE_1_WEIGHT, false, true, false, &configureWeight1},
        {D::ROLE_ANGLE_2_WEIGHT, P::PAINTER_1_ANGLE_2_WEIGHT, false, true, false, &configureWeight2},
        {D::ROLE_SCREW_HOLES, P::PAINTER_1_SCREW_HOLES, false, true, true, &configureMasses},
        {D::ROLE_SCREWS, P::PAINTER_1_SCREWS, false, true, true, &configureMasses},
    };
    for (const RoleRow& row : table) {
        if (row.role == role)
            return &row;
    }
    return nullptr;
}

// Attribute n of the active button sequence; -1, as for a missing attribute, while none is active.
int sequenceAttribute(int n)
{
    const PreBalancingButtonSequence* sequence = PreBalancingButtonSequenceProvider::activeSequence();
    return sequence ? sequence->identificationAttribute(n) : -1;
}

// The steps in which the machine is not (yet) turning at balancing speed.
bool isWaitingKind(Sequence kind)
{
    return kind == PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY
           || kind == PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM;
}

int degreesPerPress()
{
    const int kind = sequenceAttribute(1);
    if (kind < 1)
        QUORVEL_WARN_FAILED_CHECK();
    return PreBalancingStaticData::degreesPerStep(kind);
}

} // namespace

PreBalancingFlangeDecorator::PreBalancingFlangeDecorator(QObject* parent)
    : PreBalancingProvidedObject(parent)
{
    addPainterMember(ROLE_CENTER, &m_pCenterPainter);
    addPainterMember(ROLE_SPIN, &m_pSpinPainter);
    addPainterMember(ROLE_UNBALANCE, &m_pUnbalancePainter);
}

PreBalancingFlangeDecorator::~PreBalancingFlangeDecorator()
{
    PreBalancingDataSupplier::disconnectManualBalancingStatusChanged(this);
}

void PreBalancingFlangeDecorator::setFlangeType(FlangeType type)
{
    if (m_flangeType == type)
        return;
    m_flangeType = type;
    emit flangeTypeChanged();
}

void PreBalancingFlangeDecorator::setLayout(Layout layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    emit layoutChanged();
}

void PreBalancingFlangeDecorator::setDecoration(Decoration decoration)
{
    if (m_decoration == decoration)
        return;
    m_decoration = decoration;
    emit decorationChanged();
}

void PreBalancingFlangeDecorator::setFlange(element::PreBalancingFlangeElement* flange)
{
    if (m_pFlange == flange)
        return;
    m_pFlange = flange;
    emit flangeChanged();
}

void PreBalancingFlangeDecorator::decorate()
{
    // The side is the key's, whatever the frame set before.
    setLayout(static_cast<Layout>(identificationAttribute(0)));
    m_released = false;
    QObject* sender = nullptr;
    const char* signal = nullptr;
    if (PreBalancingDataSupplier::manualBalancingStatusChangedSignal(sender, signal))
        connect(sender, signal, this, SLOT(changeManualBalancingStatus()));
}

void PreBalancingFlangeDecorator::undecorate()
{
    PreBalancingDataSupplier::disconnectManualBalancingStatusChanged(this);
    m_released = true;
    for (const PainterMember& member : qAsConst(m_painterMembers)) {
        if (PreBalancingFlangePainter* painter = *member.member) {
            painter->release();
            *member.member = nullptr;
        }
    }
    setLayout(NO_LAYOUT);
    setFlangeType(NO_FLANGE_TYPE);
}

bool PreBalancingFlangeDecorator::updateStatus(const manual_balancing::ManualBalancingStatus& /*status*/)
{
    return false;
}

void PreBalancingFlangeDecorator::changeManualBalancingStatus()
{
    const manual_balancing::ManualBalancingStatus status = PreBalancingDataSupplier::manualBalancingStatus();
    if (updateStatus(status)) {
        if (m_pFlange)
            m_pFlange->update();
    } else {
        // The flange looks as before; only the unbalance it shows may have changed.
        dispatcher::PreBalancingUpdateDispatcher::notifyUnbalance(
            dispatcher::PreBalancingUpdateDispatchInterface::eHintUnbalanceOfStatus);
    }
}

void PreBalancingFlangeDecorator::addPainterMember(Role role, PreBalancingFlangePainter** member)
{
    m_painterMembers.append({role, member});
}

PreBalancingFlangePainter** PreBalancingFlangeDecorator::memberOf(Role role) const
{
    for (const PainterMember& member : m_painterMembers) {
        if (member.role == role)
            return member.member;
    }
    return nullptr;
}

int PreBalancingFlangeDecorator::sidePlane() const
{
    return isRight() ? PreBalancingDataSupplier::PLANE_2 : PreBalancingDataSupplier::PLANE_1;
}

void PreBalancingFlangeDecorator::applyDecoration(const QVector<DecorationRow>& table)
{
    const DecorationRow* row = nullptr;
    for (const DecorationRow& candidate : table) {
        if (candidate.decoration == m_decoration)
            row = &candidate;
    }
    if (!row) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!m_pFlange) {
        // Nothing to dress; no painter is taken that no flange would give back.
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    applyStatus(row->status);
    applyWords(row->words);
    for (Role entry : row->paintOrder) {
        if (entry == PAINT_ANGLE_WEIGHTS) {
            takePainter(ROLE_ANGLE_1_WEIGHT, false);
            takePainter(ROLE_ANGLE_2_WEIGHT, false);
            // The later one is drawn on top: the weight being moved alone.
            const bool firstOnTop = PreBalancingDataSupplier::massesActive() == 1;
            PreBalancingFlangePainter* first = *memberOf(ROLE_ANGLE_1_WEIGHT);
            PreBalancingFlangePainter* second = *memberOf(ROLE_ANGLE_2_WEIGHT);
            m_pFlange->addPainter(firstOnTop ? second : first);
            m_pFlange->addPainter(firstOnTop ? first : second);
        } else if (entry == PAINT_UNBALANCE_WHEN_ASKED) {
            if (sequenceAttribute(2) > 0)
                takePainter(ROLE_UNBALANCE, true);
        } else {
            takePainter(entry, true);
        }
    }
    m_pFlange->update();
}

void PreBalancingFlangeDecorator::applyStatus(StatusRule rule)
{
    const Sequence kind = PreBalancingButtonSequenceProvider::activeSequenceKind();
    switch (rule) {
    case STATUS_UNCHANGED:
        return;
    case STATUS_NEUTRAL:
        setStatus(isWaitingKind(kind) || kind == PreBalancingButtonSequenceProvider::SEQUENCE_RPM_STOP_OR_CONFIRM
                      ? QPalette::Disabled
                      : QPalette::Active);
        return;
    case STATUS_DISABLED:
        setStatus(QPalette::Disabled);
        return;
    case STATUS_BALANCING:
        if (PreBalancingDataSupplier::manualBalancingStatus().isUnbalanceMeasurementValid())
            setStatus(QPalette::Active);
        else
            setStatus(isWaitingKind(kind) ? QPalette::Disabled : QPalette::Inactive);
        return;
    case STATUS_SET_MASSES:
        setStatus(sequenceAttribute(0) == 0 ? QPalette::Disabled : QPalette::Active);
        return;
    }
}

void PreBalancingFlangeDecorator::applyWords(WordsRule rule)
{
    switch (rule) {
    case WORDS_NONE:
        return;
    case WORDS_NEUTRAL:
        PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::NO_PLANE);
        PreBalancingDataSupplier::setMassesActive(0);
        return;
    case WORDS_SIDE_PLANE:
        PreBalancingDataSupplier::setActivePlane(sidePlane());
        return;
    case WORDS_MOVE_WEIGHT: {
        PreBalancingDataSupplier::setActivePlane(sidePlane());
        int weight = sequenceAttribute(0);
        if (weight != 1 && weight != 2) {
            QUORVEL_WARN_FAILED_CHECK();
            weight = 0;
        }
        PreBalancingDataSupplier::setMassesActive(weight);
        PreBalancingDataSupplier::setAngleActive(degreesPerPress());
        return;
    }
    case WORDS_MOVE_BOTH_WEIGHTS:
        PreBalancingDataSupplier::setAngleActive(degreesPerPress());
        PreBalancingDataSupplier::setActivePlane(sidePlane());
        PreBalancingDataSupplier::setMassesActive(PreBalancingDataSupplier::ANGLE_BOTH);
        return;
    case WORDS_BALANCING_WEIGHTS:
        PreBalancingDataSupplier::setActivePlane(sidePlane());
        PreBalancingDataSupplier::setMassesActive(
            m_pFlange->status() == QPalette::Disabled ? PreBalancingDataSupplier::ANGLE_BOTH : 0);
        return;
    }
}

void PreBalancingFlangeDecorator::takePainter(Role role, bool addToFlange)
{
    const RoleRow* row = roleRow(role);
    PreBalancingFlangePainter** member = memberOf(role);
    if (!row || !member) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    Side side;
    side.right = isRight();
    side.crossed = side.right != (PreBalancingDataSupplier::direction() == 1);
    side.weights = PreBalancingDataSupplier::massesActive();
    const bool plane2 = row->followsCrossedSide ? side.crossed : side.right;
    const int key = row->plane1Key + (plane2 ? PreBalancingFlangePainterProvider::plane2Offset() : 0);
    PreBalancingFlangePainter* painter = PreBalancingFlangePainterProvider::painter(static_cast<Painter>(key));
    *member = painter;
    if (!painter)
        return;
    if (row->configuresBeforeAcquire)
        row->configure(painter, side);
    painter->acquire();
    painter->setDoesPaint(true);
    if (row->setsIsPlane2)
        painter->setIsPlane2(side.right);
    if (!row->configuresBeforeAcquire)
        row->configure(painter, side);
    if (addToFlange)
        m_pFlange->addPainter(painter);
}

void PreBalancingFlangeDecorator::setStatus(QPalette::ColorGroup status)
{
    if (m_pFlange && m_pFlange->status() != status)
        m_pFlange->setStatus(status);
}

void PreBalancingFlangeDecorator::resetFlange()
{
    PreBalancingDataSupplier::setActivePlane(PreBalancingDataSupplier::NO_PLANE);
    if (!m_pFlange) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    setStatus(QPalette::Active);
    m_pFlange->clearPainters();
}

bool PreBalancingFlangeDecorator::trackStatus(const manual_balancing::ManualBalancingStatus& status)
{
    if (!m_pFlange)
        return false;
    const QPalette::ColorGroup current = m_pFlange->status();
    QPalette::ColorGroup next = current;
    switch (PreBalancingButtonSequenceProvider::activeSequenceKind()) {
    case PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM:
        next = QPalette::Disabled;
        break;
    case PreBalancingButtonSequenceProvider::SEQUENCE_RPM_STOP_OR_CONFIRM:
        next = status.isRotationSpeedValid() ? QPalette::Disabled : QPalette::Active;
        break;
    case PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT:
    case PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT:
        if (status.hasErrors() || !status.isRotationSpeedValid())
            next = QPalette::Disabled;
        else
            next = status.isUnbalanceMeasurementValid() ? QPalette::Active : QPalette::Inactive;
        if (next != current)
            PreBalancingDataSupplier::setMassesActive(next == QPalette::Disabled ? 0
                                                                                 : PreBalancingDataSupplier::ANGLE_BOTH);
        break;
    default:
        return false;
    }
    if (next == current)
        return false;
    m_pFlange->setStatus(next);
    return true;
}

} // namespace tovren::Quorvel::prebalancing
