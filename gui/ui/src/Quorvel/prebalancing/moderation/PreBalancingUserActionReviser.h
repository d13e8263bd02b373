#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::moderation {

// Reviews every weight move the operator asks for on an angle-weight flange before it is applied:
// the two weights of a plane must stay at least twice a weight's sweep apart. A move into the other
// weight is stopped at that limit or refused, and a further move in the collision state carries the
// weight past the other one. Entering and leaving the collision state is signalled directly, so the
// moderator re-enters the step before the caller applies its change. GUI thread only.
class PreBalancingUserActionReviser : public QObject
{
    Q_OBJECT

public:
    enum Proceed { NO_PROCEED = 0, PROCEED_CHANGE_ANGLE = 1, PROCEED_CHANGE_MASS = 2 };
    Q_ENUM(Proceed)

    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingUserActionReviser(QObject* parent = nullptr);
    ~PreBalancingUserActionReviser() override;

    // True when the caller may apply its change: it then steps the weight named in weightToStep from
    // its stored angle, which the review may have corrected. The weights of a plane are kept sorted
    // by angle, so a weight carried past the other one is stepped as the other entry; weightToStep
    // (when given) says which, and is the moved weight itself otherwise. Plane and weight are 1 or 2;
    // the supplier still holds the old angles. False without an instance.
    static bool reviseUserAction(Proceed proceed, int plane, int weight, int newAngle, int oldAngle,
                                 int* weightToStep = nullptr);

signals:
    void leaveCollisionState();
    void enterCollisionState();

private:
    bool checkAngleChange(int plane, int weight, int newAngle, int oldAngle, int* weightToStep);
};

} // namespace tovren::Quorvel::prebalancing::moderation
