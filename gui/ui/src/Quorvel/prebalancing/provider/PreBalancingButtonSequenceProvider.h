#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tovren::Quorvel::prebalancing {
class PreBalancingButtonSequence;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the soft-key sequences of the pre-balancing steps by key. The step records name their
// sequence by these keys: 1 to 6 serve the configuration pages, 7 to 18 the workflow. The one
// provider is reachable through the statics, which the sequences, frames and texts ask which
// sequence is active.
class PreBalancingButtonSequenceProvider : public PreBalancingProvider
{
    Q_OBJECT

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

    explicit PreBalancingButtonSequenceProvider(QObject* parent = nullptr);
    ~PreBalancingButtonSequenceProvider() override;

    // The cached sequence of key, or a new one; null when none can be made.
    PreBalancingButtonSequence* sequence(Sequence key);
    // A new sequence of key, kept in the cache; null with a WARN for a key without a class.
    PreBalancingButtonSequence* createSequence(Sequence key);

    // The first cached sequence that is not released; null when none or without provider.
    static PreBalancingButtonSequence* activeSequence();
    // The key of activeSequence(); NO_SEQUENCE when none.
    static Sequence activeSequenceKind();
    // The enumerator name of key ("SEQUENCE_SET_WEIGHTS"), or key in decimal when it has none.
    static QString sequenceName(int key);

    // Frees the released workflow sequences.
    void release() override;
    // Frees the released configuration sequences.
    void releaseConfigurationSequences();

private:
    QHash<int, PreBalancingButtonSequence*> m_cache;
    const QList<int> m_configurationKeys;
    const QList<int> m_workflowKeys;
};

} // namespace tovren::Quorvel::prebalancing::provider
