#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClassStepSizeAcceleratorInterface.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace tovren::Quorvel::reflectable {

// The step-size accelerator of the tree's soft keys and of the number editors: within a run of steps
// that follow each other inside the inactivity interval, the step grows with the distance from the
// run's start value, always within the attached item's limits.
class ReflectableDataStepSizeAccelerator : public QObject, public general::GeneralDataClassStepSizeAcceleratorInterface
{
    Q_OBJECT

public:
    // Steps of the soft keys or of an editor that come within this pause belong to one run and grow.
    static constexpr int stepRunPauseMs = 500;

    ReflectableDataStepSizeAccelerator(QObject* parent, bool respectLimits, int inactivityInterval);
    ~ReflectableDataStepSizeAccelerator() override;

    int inactivityInterval() const override { return m_inactivityInterval; }
    void reset() override;
    void setDataClass(general::GeneralDataClass* item) override;
    QVariant decrement(const QVariant& value) override;
    QVariant increment(const QVariant& value) override;

    // The timer that ends a run; tests fire it instead of waiting.
    QTimer* inactivityTimer() { return &m_inactivityTimer; }

private slots:
    void onInactivityTimerTimeout();

private:
    enum class NumberType { None, Int, UInt, Word, Double };

    QVariant step(const QVariant& value, int direction);
    QVariant stepAttached(const QVariant& value, int direction);
    QVariant stepDetached(const QVariant& value, int direction) const;
    void loadLimits(int propertyType);

    int m_inactivityInterval = 0;
    // Not owned. Guarded: a tree rebuild deletes rows, and a new row at a dead one's address must not
    // pass for the attached one and continue its run.
    QPointer<general::GeneralDataClass> m_pItem;
    bool m_respectLimits = true;
    const int m_defaultIntStep = 1;
    const double m_defaultDoubleStep = 1.0;
    qint32 m_intMin = 0;
    qint32 m_intMax = 0;
    // Set to their defaults at once, so a detached step never compares against an unset bound.
    quint32 m_uintMin = 0;
    quint32 m_uintMax = 0xFFFFFFFEu;
    double m_doubleMin = 0.0;
    double m_doubleMax = 0.0;
    QVariant m_startValue;
    QVariant m_singleStep;
    QVariant m_currentStep;
    bool m_restartPending = false;
    NumberType m_type = NumberType::None;
    QTimer m_inactivityTimer;
};

} // namespace tovren::Quorvel::reflectable
