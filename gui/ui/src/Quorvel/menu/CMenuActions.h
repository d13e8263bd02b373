#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace tovren::Quorvel::menu {

// The vocabulary of soft-key actions shared by the bar and everything that fills it; registered with
// the meta-object system so that an action can be logged by its key name.
class CMenuActions
{
    Q_GADGET

public:
    enum MenuAction {
        eNoAction = 0,
        eMenuCancel = 1,
        eMenuOK = 2,
        eMenuBack = 3,
        eMenuNext = 4,
        eMenuSelect = 5,
        eMenuUp = 6,
        eMenuDown = 7,
        eMenuInc = 8,
        eMenuDec = 9,
        eMenuBalancing_SwitchTo_Idle = 10,
        eMenuBalancing_SwitchTo_Auto = 11,
        eMenuBalancing_AbortAutoBalancing = 12,
        eMenuBalancing_SwitchTo_Manual = 13,
        eMenuBalancing_QWL1 = 14,
        eMenuBalancing_QWL2 = 15,
        eMenuBalancing_QWL3 = 16,
        eMenuBalancing_QWL4 = 17,
        eMenuBalancing_NPOS = 18,
        eMenuBalancing_SwitchTo_NeutralPosition = 19,
        eMenuBalancing_AbortNeutralPosition = 20,
        eMenuBalancing_SwitchTo_Test = 21,
        eMenuBalancing_SwitchTo_Diagnosis = 22,
        eMenuStart = 23,
        eMenuStop = 24,
        eMenuScrollLeft = 25,
        eMenuScrollRight = 26,
        eMenuBalancing_SwitchTo_PreBalancing = 27,
        eMenuPreBalancing_NextTab = 28,
        eMenuPreBalancing_Enter_PreBalancing = 29,
        eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle = 30,
        eMenuPreBalancing_Enter_Next_Weight = 31,
        eMenuPreBalancing_Enter_Next_Degrees = 32,
        eMenuPreBalancing_Enter_Next_Plane = 33,
        eMenuPreBalancing_Enter_Extras = 34,
        eMenuPreBalancing_Next_With_Weight = 35,
        eMenuPreBalancing_Safe_And_Back = 36,
        eMenuPreBalancing_Safe_And_Exit = 37,
        eMenuPreBalancing_Rebalancing = 38,
        eMenuPreBalancing_Enter_Rebalancing = 39,
        eMenuActionCount = 40
    };
    Q_ENUM(MenuAction)

    // The key name of an action ("eMenuUp" for 6); empty for a value that is no action.
    static QString menuActionKey(MenuAction action)
    {
        return QString::fromLatin1(QMetaEnum::fromType<MenuAction>().valueToKey(action));
    }
};

} // namespace tovren::Quorvel::menu
