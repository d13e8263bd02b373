#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightChanger.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PlaneMasses.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QtGlobal>

#include <algorithm>

namespace tovren::Quorvel::prebalancing {

using supplier::PreBalancingAnnouncedWrites;

PreBalancingWeightChanger::PreBalancingWeightChanger(supplier::PlaneMasses* record,
                                                     PreBalancingWeightsUpdater* updater)
    : m_pRecord(record)
    , m_pUpdater(updater)
{
}

int PreBalancingWeightChanger::placedEntry() const
{
    if (!m_pRecord)
        return -1;
    for (int i = 0; i < m_pRecord->placedMasses.size(); ++i) {
        if (m_pRecord->placedMasses.at(i).first == m_pRecord->selectedPosition)
            return i;
    }
    return -1;
}

int PreBalancingWeightChanger::currentMassIndex() const
{
    const int entry = placedEntry();
    if (entry < 0)
        return -1;
    const double placed = m_pRecord->placedMasses.at(entry).second;
    for (int i = 0; i < m_pRecord->availableMasses.size(); ++i) {
        if (qFuzzyCompare(m_pRecord->availableMasses.at(i).first, placed))
            return i;
    }
    return -1;
}

// A position off the flange (-1 for no selection, or beyond the last hole) has no hole to take a
// mass, and an empty list no mass to step to.
bool PreBalancingWeightChanger::canStepAt() const
{
    return m_pRecord && m_pRecord->selectedPosition >= 0
        && m_pRecord->selectedPosition < m_pRecord->positionCount && !m_pRecord->availableMasses.isEmpty();
}

bool PreBalancingWeightChanger::weightChangeAllowed() const
{
    return m_pRecord && (m_pRecord->changeWeight || m_pRecord->changeWeightEnabled);
}

bool PreBalancingWeightChanger::canMoveForward() const
{
    return weightChangeAllowed() && canStepAt() && currentMassIndex() < m_pRecord->availableMasses.size() - 1;
}

bool PreBalancingWeightChanger::canMoveBackward() const
{
    return weightChangeAllowed() && canStepAt() && currentMassIndex() >= 0;
}

void PreBalancingWeightChanger::moveForward()
{
    step(true);
}

void PreBalancingWeightChanger::moveBackward()
{
    step(false);
}

void PreBalancingWeightChanger::step(bool forward)
{
    // The callers check too, but a step must never put a mass on a hole that does not exist.
    if (!canStepAt()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (m_pRecord->changeWeight && !m_pRecord->changeWeightEnabled) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int size = m_pRecord->availableMasses.size();
    QList<QPair<int, double>> placed = m_pRecord->placedMasses;
    if (placedEntry() >= 0) {
        const int current = currentMassIndex();
        placeMass(placed, forward ? std::min(current + 1, size - 1) : std::max(current - 1, -1));
    } else if (forward) {
        placed.append(qMakePair(m_pRecord->selectedPosition, m_pRecord->availableMasses.first().first));
    }
    PreBalancingAnnouncedWrites::setPlacedMasses(*m_pRecord, placed);
    if (m_pUpdater)
        m_pUpdater->update();
}

// The mass of the list entry at the selected position, below the first entry none.
void PreBalancingWeightChanger::placeMass(QList<QPair<int, double>>& placed, int massIndex) const
{
    const int entry = placedEntry();
    if (entry < 0) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (massIndex < 0)
        placed.removeAt(entry);
    else
        placed[entry].second = m_pRecord->availableMasses.at(massIndex).first;
}

} // namespace tovren::Quorvel::prebalancing
