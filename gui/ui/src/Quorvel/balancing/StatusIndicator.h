#pragma once

#include "platform/common_messages/balancing/CStatus.h"

#include <QFrame>

namespace tovren::Quorvel::balancing {

// What the status indicators of the balancing status view share: the one input (a plane's status
// record), the deferred refresh that draws a change in the next pass of the event loop instead of
// inside the call that delivered it, and the tooltips built again on a language change.
class StatusIndicator : public QFrame
{
    Q_OBJECT

public:
    ~StatusIndicator() override;

    // A record equal to the stored one changes nothing; otherwise a refresh is scheduled when the
    // change concerns this indicator.
    void setStatus(const common_messages::balancing::CStatus::Status& status);
    const common_messages::balancing::CStatus::Status& status() const { return m_status; }

public slots:
    virtual void reloadAssets();
    // The first call schedules the refresh for the next pass of the event loop; a call while one is
    // pending (the scheduled one among them) refreshes at once.
    void scheduleStatusIndicatorUpdate();
    virtual void updateStatusIndicator() = 0;

protected:
    explicit StatusIndicator(QWidget* parent);

    // Whether a change from old to current is one this indicator shows.
    virtual bool concerns(const common_messages::balancing::CStatus::Status& old,
                          const common_messages::balancing::CStatus::Status& current) const = 0;
    virtual void retranslate() = 0;
    // text translated in the context of the concrete indicator class.
    QString translated(const char* text) const;

    void changeEvent(QEvent* event) override;

private:
    bool m_updatePending = false;
    common_messages::balancing::CStatus::Status m_status;
};

} // namespace tovren::Quorvel::balancing
