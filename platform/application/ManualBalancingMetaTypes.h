#pragma once

#include "manual_balancing/CompensationResults.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStateEvent.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "manual_balancing/RotationSpeed.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/SettingsId.h"
#include "manual_balancing/TestUnbalanceDeltaList.h"
#include "manual_balancing/Unbalance.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/WeightPositionsFromLastCycle.h"
#include "manual_balancing/XYValues.h"
#include "manual_balancing/storage/ScrewList.h"
#include "manual_balancing/storage/StorageListId.h"
#include "manual_balancing/storage/StorageListMetaData.h"

#include <QMetaType>

namespace tovren::Application {

// Registers the manual-balancing engine's value types, which the pre-balancing backends and stores
// (in process and on the device) carry by value in their signals, under their full names as the
// signals spell them ("manual_balancing::Settings", "manual_balancing::storage::ScrewList", ...).
// Safe to call often and from several threads.
void registerManualBalancingMetaTypes();

} // namespace tovren::Application

Q_DECLARE_METATYPE(manual_balancing::CompensationResults)
Q_DECLARE_METATYPE(manual_balancing::CycleResults)
Q_DECLARE_METATYPE(manual_balancing::ManualBalancingState)
Q_DECLARE_METATYPE(manual_balancing::ManualBalancingStateEvent)
Q_DECLARE_METATYPE(manual_balancing::ManualBalancingStatus)
Q_DECLARE_METATYPE(manual_balancing::RotationSpeed)
Q_DECLARE_METATYPE(manual_balancing::Settings)
Q_DECLARE_METATYPE(manual_balancing::SettingsId)
Q_DECLARE_METATYPE(manual_balancing::TestUnbalanceDeltaList)
Q_DECLARE_METATYPE(manual_balancing::Unbalance)
Q_DECLARE_METATYPE(manual_balancing::WeightPositions)
Q_DECLARE_METATYPE(manual_balancing::WeightPositionsFromLastCycle)
Q_DECLARE_METATYPE(manual_balancing::XYValues)
Q_DECLARE_METATYPE(manual_balancing::storage::ScrewList)
Q_DECLARE_METATYPE(manual_balancing::storage::StorageListId)
Q_DECLARE_METATYPE(manual_balancing::storage::StorageListMetaData)
