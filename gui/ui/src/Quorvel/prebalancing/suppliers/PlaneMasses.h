#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tovren::Quorvel::prebalancing::supplier {

// The masses edit record of one screw plane: the working copy of the plane's screw settings, the
// screws its list offers, the masses placed, and where the operator's selection stands.
struct PlaneMasses
{
    int positionCount = 12;  // screw positions on the flange
    int placedCount = 0;     // size of placedMasses after the last setWeightPositions
    int secondParameter = 3; // second parameter of the screw settings
    int screwListId = 0;     // the screw list the plane uses
    QString listName;        // that list's name
    QList<QPair<double, QString>> availableMasses; // (mass, text) of that list's screws, in list order
    QList<QPair<int, double>> placedMasses;        // (position index 0 .. positionCount - 1, mass)
    bool selectPosition = false;                   // the position-selection step is active
    bool changeWeight = false;                     // the weight-change step is active
    bool changeWeightEnabled = false;              // a weight change is allowed
    int selectedPosition = -1;                     // selected position index, -1 for none
};

} // namespace tovren::Quorvel::prebalancing::supplier
