#pragma once

#include "core/AbstractSpinTypeAcceleration.h"

#include <QVector>

namespace tovren::Quorvel::core {

struct ValueSpinRange;

// The spin acceleration of value editing: a table of step rows chosen by the size of the value
// range, so that a held key on a wide range soon moves by large steps.
class ValueSpinTypeAcceleration : public AbstractSpinTypeAcceleration
{
    Q_OBJECT

public:
    // One row: how many consecutive advances it serves, the wait before each and the step of each.
    struct Step
    {
        qint32 hits = 0;
        qint32 interval = 0;
        qint32 step = 0;

        bool operator==(const Step& other) const
        {
            return hits == other.hits && interval == other.interval && step == other.step;
        }
    };

    explicit ValueSpinTypeAcceleration(const QVector<Step>& steps, QObject* parent = nullptr);
    ~ValueSpinTypeAcceleration() override;

    int stepIndexForHits(int hits) const override;
    int intervalAt(int index) const override;
    int stepAt(int index) const override;

    const QVector<Step>& steps() const { return m_steps; }

    // The table for a value range of that size.
    static QVector<Step> stepsForRange(quint32 rangeSize);
    // The table for the range and base step of an editable number.
    static QVector<Step> createSteps(const ValueSpinRange& range);

private:
    const QVector<Step> m_steps;
};

} // namespace tovren::Quorvel::core

Q_DECLARE_TYPEINFO(tovren::Quorvel::core::ValueSpinTypeAcceleration::Step, Q_PRIMITIVE_TYPE);
