/*
 * Chooses which painters a screw flange shows in each decoration. The constructor ties the two
 * screw roles to this class's painter pointers; decorate() then hands the table to the base class,
 * which also does the status tracking. Each row names a decoration, a status, a choice of words
 * and the roles that go with them.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeMassesDecorator.h"

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The decorator provider builds decorators by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeMassesDecorator> registrar;

using D = PreBalancingFlangeDecorator;

// The decorations of a screw flange; a screw flange has no weight to move by degrees.
const QVector<D::DecorationRow>& decorations()
{
    // Centre, spin, holes and screws appear in each row, so the rows differ in status, words and
    // unbalance: balancing lists the unbalance role outright, setting masses lists
    // PAINT_UNBALANCE_WHEN_ASKED instead. The table is built on the first call and then shared by
    // all decorators of this class.
    static const QVector<D::DecorationRow> table = {
        {D::DECORATION_NEUTRAL, D::STATUS_NEUTRAL, D::WORDS_NEUTRAL,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCREW_HOLES, D::ROLE_SCREWS}},
        {D::DECORATION_DISABLED, D::STATUS_DISABLED, D::WORDS_NONE,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCREW_HOLES, D::ROLE_SCREWS}},
        {D::DECORATION_BALANCING, D::STATUS_BALANCING, D::WORDS_SIDE_PLANE,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCREW_HOLES, D::ROLE_SCREWS, D::ROLE_UNBALANCE}},
        {D::DECORATION_SET_MASSES, D::STATUS_SET_MASSES, D::WORDS_SIDE_PLANE,
         {D::ROLE_CENTER, D::ROLE_SPIN, D::ROLE_SCREW_HOLES, D::ROLE_SCREWS, D::PAINT_UNBALANCE_WHEN_ASKED}},
    };
    return table;
}

} // namespace

PreBalancingFlangeMassesDecorator::PreBalancingFlangeMassesDecorator(QObject* parent)
    : PreBalancingFlangeDecorator(parent)
{
    // The address of each member is passed, not its value, which is still null here.
    addPainterMember(ROLE_SCREW_HOLES, &m_pScrewHolesPainter);
    addPainterMember(ROLE_SCREWS, &m_pScrewsPainter);
    setFlangeType(FLANGE_TYPE_MASSES);
}

PreBalancingFlangeMassesDecorator::~PreBalancingFlangeMassesDecorator() = default;

// The base class's decorate() runs before the table is applied.
void PreBalancingFlangeMassesDecorator::decorate()
{
    PreBalancingFlangeDecorator::decorate();
    applyDecoration(decorations());
}

// Reverse order to decorate(): the flange is reset first, then the base class undoes its part.
void PreBalancingFlangeMassesDecorator::undecorate()
{
    resetFlange();
    PreBalancingFlangeDecorator::undecorate();
}

bool PreBalancingFlangeMassesDecorator::updateStatus(const manual_balancing::ManualBalancingStatus& status)
{
    return trackStatus(status);
}

} // namespace tovren::Quorvel::prebalancing::flange
