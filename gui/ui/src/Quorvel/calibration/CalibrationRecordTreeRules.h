#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractItemModel;
class QObject;

namespace tovren::Quorvel::reflectable {
class ReflectableParameters;
}

namespace tovren::Quorvel::calibration {

class CalibrationDataTreeView;

// What the per-record tree views share: they differ only in the record and the signals they name.

// Connects owner signals to slots of the view by signature, in order; false at the first that fails,
// leaving the later ones unconnected.
bool connectOwnerRelays(CalibrationDataTreeView* view,
                        std::initializer_list<std::pair<const char*, const char*>> signalsToSlots);

// Lets the source copy the current record into the tree through emitChange. A device update that
// changes the first row's value text may leave an open item picker showing a stale list, so the
// page's picker is closed then.
void refreshTreeValues(CalibrationDataTreeView* view, QAbstractItemModel* model, bool& updated,
                       const std::function<void(bool&)>& emitChange);

// Whether a set the device reports should be taken over: also when the last record sent was never
// confirmed, or when nobody can tell.
void askSynchroniseActiveSet(QAbstractItemModel* model, bool& synchronize);

// An item inside the record changed what its sub-tree holds (sensors, limits). The open editor is
// cancelled when it holds a value the record no longer accepts; emitRebuild lets the source rebuild
// the sub-tree. refreshFirst says whether the item's marks are brought up to date before the editor
// is asked about, or only afterwards (modified bit alone).
void changeRecordItem(CalibrationDataTreeView* view, const QObject* dataObject, int dataInt,
                      QAbstractItemModel* model, bool& updated, bool refreshFirst,
                      const std::function<void(bool&)>& emitRebuild);

// Sends a set tree: a modified set number switches the device to that set, otherwise the set is
// sent. Both at once are refused (warning, nothing sent, the marks kept): the switch would drop the
// other edited values without a word.
bool sendSetTree(QAbstractItemModel* model, reflectable::ReflectableParameters* source);

} // namespace tovren::Quorvel::calibration
