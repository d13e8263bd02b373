#pragma once

#include "gui/ui/src/Quorvel/balancing/StatusIndicator.h"

#include <QList>
#include <QTimer>

class QLabel;

namespace tovren::Quorvel::balancing {

// The conditions that belong to no group: a row of error icons, one per raised condition, in the
// order in which they were raised, each with its fixed tooltip. It places its icons itself.
class UngroupedStatusIndicator : public StatusIndicator
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 13;
    static constexpr int ResizeSettleMs = 100;

    explicit UngroupedStatusIndicator(QWidget* parent = nullptr);
    ~UngroupedStatusIndicator() override;

    static QString pictureFile(int slot);
    // The icon of a slot (0 to 12); null outside.
    QLabel* slotLabel(int slot) const { return m_allLabels.value(slot); }
    // The icons shown, left to right.
    QList<QLabel*> visibleLabels() const { return m_visibleLabels; }
    // Restarted by every resize; the icons are laid out again when it runs out.
    QTimer* resizeTimer() { return &m_resizeTimer; }

public slots:
    void updateStatusIndicator() override;

protected:
    bool concerns(const common_messages::balancing::CStatus::Status& old,
                  const common_messages::balancing::CStatus::Status& current) const override;
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isRaised(int slot) const;
    void layOut();

    QList<QLabel*> m_allLabels;
    QList<QLabel*> m_visibleLabels;
    QTimer m_resizeTimer;
};

} // namespace tovren::Quorvel::balancing
