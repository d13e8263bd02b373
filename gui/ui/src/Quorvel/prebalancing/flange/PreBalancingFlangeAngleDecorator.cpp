/*
 * Chooses the painters, status and words an angle flange gets for each decoration, and registers
 * the class so that it can be built by name. The constructor tells the base class about five
 * painter members, and decorating hands it a fixed table to apply. Undecorating resets the masses
 * and the flange, and status updates go straight to the base class.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleDecorator.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The decorator provider builds decorators by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeAngleDecorator> registrar;

using D = PreBalancingFlangeDecorator;

// The decorations of an angle flange. While balancing the weights are drawn under the unbalance,
// which is what the operator follows.
const QVector<D::DecorationRow>& decorations()
{
    // Each row holds the decoration, flange status, words and painters, in that order. The rows
    // before balancing list the same six painter entries; the balancing row drops both angle
    // pointers and puts the unbalance last, on top. The table is built once, on the first call,
    // and shared by all decorators of this class.
    static const QVector<D::DecorationRow> table = {
        {D::DECORATION_NEUTRAL, D::STATUS_NEUTRAL, D::WORDS_NEUTRAL,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCALE, D::ROLE_ANGLE_1, D::ROLE_ANGLE_2, D::PAINT_ANGLE_WEIGHTS}},
        {D::DECORATION_DISABLED, D::STATUS_DISABLED, D::WORDS_NONE,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCALE, D::ROLE_ANGLE_1, D::ROLE_ANGLE_2, D::PAINT_ANGLE_WEIGHTS}},
        {D::DECORATION_MOVE_WEIGHT_DEGREES, D::STATUS_UNCHANGED, D::WORDS_MOVE_WEIGHT,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCALE, D::ROLE_ANGLE_1, D::ROLE_ANGLE_2, D::PAINT_ANGLE_WEIGHTS}},
        {D::DECORATION_MOVE_WEIGHT_DEGREES_COLLISION, D::STATUS_UNCHANGED, D::WORDS_MOVE_BOTH_WEIGHTS,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCALE, D::ROLE_ANGLE_1, D::ROLE_ANGLE_2, D::PAINT_ANGLE_WEIGHTS}},
        {D::DECORATION_BALANCING, D::STATUS_BALANCING, D::WORDS_BALANCING_WEIGHTS,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCALE, D::PAINT_ANGLE_WEIGHTS, D::ROLE_UNBALANCE}},
    };
    return table;
}

} // namespace

PreBalancingFlangeAngleDecorator::PreBalancingFlangeAngleDecorator(QObject* parent)
    : PreBalancingFlangeDecorator(parent)
{
    // The members are still null here, so their addresses are registered rather than their values.
    addPainterMember(ROLE_SCALE, &m_pScalePainter);
    addPainterMember(ROLE_ANGLE_1, &m_pAnglePointer1Painter);
    addPainterMember(ROLE_ANGLE_2, &m_pAnglePointer2Painter);
    addPainterMember(ROLE_ANGLE_1_WEIGHT, &m_pAngleWeight1Painter);
    addPainterMember(ROLE_ANGLE_2_WEIGHT, &m_pAngleWeight2Painter);
    setFlangeType(FLANGE_TYPE_ANGLE);
}

PreBalancingFlangeAngleDecorator::~PreBalancingFlangeAngleDecorator() = default;

void PreBalancingFlangeAngleDecorator::decorate()
{
    // The base class goes first here and last in undecorate().
    PreBalancingFlangeDecorator::decorate();
    applyDecoration(decorations());
}

void PreBalancingFlangeAngleDecorator::undecorate()
{
    // The active masses and the flange are reset before the base class undoes its own part.
    supplier::PreBalancingDataSupplier::setMassesActive(0);
    resetFlange();
    PreBalancingFlangeDecorator::undecorate();
}

bool PreBalancingFlangeAngleDecorator::updateStatus(const manual_balancing::ManualBalancingStatus& status)
{
    return trackStatus(status);
}

} // namespace tovren::Quorvel::prebalancing::flange
