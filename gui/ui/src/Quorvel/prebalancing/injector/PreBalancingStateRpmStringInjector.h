#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::injector {

// Writes the text of the balancing rotation speed into the data supplier for the step just entered.
class PreBalancingStateRpmStringInjector : public QObject
{
    Q_OBJECT

public:
    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingStateRpmStringInjector(QObject* parent = nullptr);
    ~PreBalancingStateRpmStringInjector() override;

    // The text of the target rotation speed, "- - -" while there is none (also before a pre-balancing
    // cycle's initial measurement); nothing without an instance.
    static void injectRpmString();
};

} // namespace tovren::Quorvel::prebalancing::injector
