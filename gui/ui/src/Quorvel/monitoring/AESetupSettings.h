#pragma once

#include <QString>

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::monitoring {

// The options every AE setup page starts from and leaves behind, one group for the whole application
// in the application core's settings store. Values that are no valid choice are not taken.
class AESetupSettings
{
public:
    struct Values
    {
        int channel = 0;
        int layoutOrientation = 2;
        bool grid = true;
        bool timeT0 = true;
        bool timeT10 = true;
        int paintMode = 1;
        int valueDisplay = 1;
        bool useCollectorThread = true;
        bool useQueuedData = false;
        bool serviceOutput = false;
    };

    static const QString Group;

    // Fills the values from the store; a stored channel other than 0 or 1, a paint mode other than 0
    // or 1 and a value display outside 0 to 2 leave the value as it was. False, nothing changed and
    // a failed check logged, without a controller, its application interface or the store.
    static bool read(GuiController* controller, Values& values);
    // Replaces the group by the values; false, nothing written, as read() without a store.
    static bool write(GuiController* controller, const Values& values);
};

} // namespace tovren::Quorvel::monitoring
