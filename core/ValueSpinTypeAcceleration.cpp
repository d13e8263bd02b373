/*
 * Builds and reads the table that makes a held key step faster. createSteps() takes the rows for
 * the span of the range and fits them to the base step; the lookups then turn a hit count into a
 * row and the row into its wait and step.
 */
#include "core/ValueSpinTypeAcceleration.h"

#include "core/ValueSpinRange.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tovren::Quorvel::core {

namespace {

// From a range of this size on, the table gains two rows of larger steps.
struct Threshold
{
    quint32 range;
    qint32 first;
    qint32 second;
};

constexpr Threshold thresholds[] = {
    {50u, 1, 5},
    {100u, 5, 10},
    {500u, 10, 50},
    {1000u, 50, 100},
    {5000u, 100, 500},
    {10000u, 500, 1000},
    {50000u, 1000, 5000},
    {100000u, 5000, 10000},
    {500000u, 10000, 50000},
    {1000000u, 50000, 100000},
    {5000000u, 100000, 500000},
    {10000000u, 500000, 1000000},
};

constexpr qint32 acceleratedHits = 5;
constexpr qint32 acceleratedInterval = 150;

} // namespace

ValueSpinTypeAcceleration::ValueSpinTypeAcceleration(const QVector<Step>& steps, QObject* parent)
    : AbstractSpinTypeAcceleration(parent)
    , m_steps(steps)
{
}

ValueSpinTypeAcceleration::~ValueSpinTypeAcceleration() = default;

// Adds up the rows' hits until the sum exceeds the count: with rows of 1, 4 and 5 hits, count 0
// gives row 0, counts 1 to 4 row 1 and 5 row 2. Past the end the last row stays in force; an empty
// table gives -1, for which intervalAt() and stepAt() answer 0.
int ValueSpinTypeAcceleration::stepIndexForHits(int hits) const
{
    const quint64 wanted = static_cast<quint32>(hits);
    quint64 sum = 0;
    for (int i = 0; i < m_steps.size(); ++i) {
        sum += static_cast<quint32>(m_steps.at(i).hits);
        if (sum > wanted)
            return i;
    }
    return m_steps.size() - 1;
}

int ValueSpinTypeAcceleration::intervalAt(int index) const
{
    return index >= 0 && index < m_steps.size() ? m_steps.at(index).interval : 0;
}

int ValueSpinTypeAcceleration::stepAt(int index) const
{
    return index >= 0 && index < m_steps.size() ? m_steps.at(index).step : 0;
}

QVector<ValueSpinTypeAcceleration::Step> ValueSpinTypeAcceleration::stepsForRange(quint32 rangeSize)
{
    QVector<Step> steps{{1, 350, 1}, {4, acceleratedInterval, 1}};
    for (const Threshold& threshold : thresholds) {
        // The thresholds must stay in ascending order for this break. A range of 100 yields the
        // steps 1, 1, 1, 5, 5, 10.
        if (rangeSize < threshold.range)
            break;
        steps.append({acceleratedHits, acceleratedInterval, threshold.first});
        steps.append({acceleratedHits, acceleratedInterval, threshold.second});
    }
    return steps;
}

QVector<ValueSpinTypeAcceleration::Step> ValueSpinTypeAcceleration::createSteps(const ValueSpinRange& range)
{
    // In 64 bits: the full int range (INT_MIN .. INT_MAX) spans 2^32 - 1, and |INT_MIN| has no int.
    const qint64 span = std::llabs(qint64(range.maximum) - qint64(range.minimum));
    const qint64 base = std::llabs(qint64(range.step));

    QVector<Step> steps = stepsForRange(static_cast<quint32>(span));
    if (base == 1)
        return steps;

    const qint32 firstStep = static_cast<qint32>(std::min<qint64>(base, std::numeric_limits<qint32>::max()));
    steps[0].step = firstStep;
    steps[1].step = firstStep;
    // Drops rows no faster than the base step, backwards so that removals do not shift unchecked
    // rows. Base 20 on a range of 1000 leaves 20, 20, 50, 50, 100.
    for (int i = steps.size() - 1; i >= 2; --i) {
        if (qint64(steps.at(i).step) <= base)
            steps.remove(i);
    }
    return steps;
}

} // namespace tovren::Quorvel::core
