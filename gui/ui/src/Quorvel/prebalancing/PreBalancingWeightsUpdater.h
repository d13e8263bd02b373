#pragma once

#include <log4cxx/logger.h>

#include <QObject>
#include <QTimer>

namespace tovren::Quorvel::prebalancing {

class PreBalancingManualBalancingApplicationInterface;

// Hands the weight positions the operator edits on a pre-balancing screen to the backend once the
// edits pause, so that a held-down key does not flood the calculation with intermediate positions.
// The work-frame provider passes it to the frames that change weights; the changers call update()
// after each edit. Configured once at construction from the feature settings (the program's settings
// file) under "features/PreBalancingWeightsUpdater/". GUI thread only.
class PreBalancingWeightsUpdater : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingWeightsUpdater(QObject* parent = nullptr);
    ~PreBalancingWeightsUpdater() override;

    // The backend the edits go to (null allowed, not owned); the one already set is a caller's fault.
    void setApp(PreBalancingManualBalancingApplicationInterface* app);
    // Pushes an edit still waiting for the idle time at once, so that a command given right after an
    // edit lets the backend go on with the positions the screen shows; nothing when no edit waits.
    void pushPendingEdit();
    // True while an edit waits for the idle time: the screen's positions are then newer than the
    // backend's.
    bool hasPendingEdit() const { return m_timer.isActive(); }

    static log4cxx::LoggerPtr getLogger();

public slots:
    // An edit: the push waits for the idle time counted from now.
    void update();

private slots:
    void timeout();
    void doUpdateWeights();

private:
    PreBalancingManualBalancingApplicationInterface* m_pApp = nullptr;
    // The idle time, single shot; the object name "weightsUpdateIdleTimer" lets a test fire it.
    QTimer m_timer{this};
    bool m_enabled = true;
};

} // namespace tovren::Quorvel::prebalancing
