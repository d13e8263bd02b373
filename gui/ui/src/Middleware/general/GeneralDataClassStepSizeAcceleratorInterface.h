#pragma once

class QVariant;

namespace tovren::Quorvel::general {

class GeneralDataClass;

// Makes the step of a numeric value grow while steps follow each other quickly, within the limits of
// the item it is attached to.
class GeneralDataClassStepSizeAcceleratorInterface
{
public:
    // The pause in milliseconds after which the next step starts a new run.
    virtual int inactivityInterval() const = 0;
    // Forgets the attached item and the run.
    virtual void reset() = 0;
    // Attaching the item already attached lets the run go on; null detaches.
    virtual void setDataClass(GeneralDataClass* item) = 0;
    virtual QVariant decrement(const QVariant& value) = 0;
    virtual QVariant increment(const QVariant& value) = 0;

protected:
    ~GeneralDataClassStepSizeAcceleratorInterface() = default;
};

} // namespace tovren::Quorvel::general
