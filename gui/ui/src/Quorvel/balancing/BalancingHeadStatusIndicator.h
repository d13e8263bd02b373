#pragma once

#include "gui/ui/src/Quorvel/balancing/GroupStatusIndicator.h"

namespace tovren::Quorvel::balancing {

// The balancing head: one icon for the most telling of its conditions.
class BalancingHeadStatusIndicator : public GroupStatusIndicator
{
    Q_OBJECT

public:
    // The pictures, in the order of pictureFiles().
    enum Picture { Ok, Error, NoCommunicationToSenderPic, TransmitterShorted };

    explicit BalancingHeadStatusIndicator(QWidget* parent = nullptr);
    ~BalancingHeadStatusIndicator() override;

    static QStringList pictureFiles();

protected:
    QPixmap icon() const override;
};

} // namespace tovren::Quorvel::balancing
