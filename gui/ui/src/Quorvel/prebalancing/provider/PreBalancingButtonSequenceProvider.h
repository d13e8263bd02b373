#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the soft-key sequences of the pre-balancing steps by key. The step records name their
// sequence by these keys: 1 to 6 serve the configuration pages, 7 to 18 the workflow.
class PreBalancingButtonSequenceProvider
{
    Q_GADGET

public:
    enum Sequence {
        NO_SEQUENCE = 0,
        SEQUENCE_CONFIGURATION_TREE = 1,
        SEQUENCE_CONFIGURATION_TABLE = 2,
        SEQUENCE_CONFIGURATION_EDITOR_NUMERAL = 3,
        SEQUENCE_CONFIGURATION_EDITOR_LITERAL = 4,
        SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL = 5,
        SEQUENCE_CONFIGURATION_POPUP_SELECTAL = 6,
        SEQUENCE_SET_WEIGHTS = 7,
        SEQUENCE_MOVE_WEIGHT_1_DEGREES_1 = 8,
        SEQUENCE_MOVE_WEIGHT_2_DEGREES_1 = 9,
        SEQUENCE_MOVE_WEIGHT_1_DEGREES_2 = 10,
        SEQUENCE_MOVE_WEIGHT_2_DEGREES_2 = 11,
        SEQUENCE_WAIT_RPM = 12,
        SEQUENCE_MEASUREMENT = 13,
        SEQUENCE_EMPTY = 14,
        SEQUENCE_RPM_STOP_OR_CONFIRM = 15,
        SEQUENCE_SAVE_AND_EXIT = 16,
        SEQUENCE_SELECT_POSITION = 17,
        SEQUENCE_CHANGE_WEIGHT = 18
    };
    Q_ENUM(Sequence)
};

} // namespace tovren::Quorvel::prebalancing::provider
