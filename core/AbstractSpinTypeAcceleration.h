#pragma once

#include <QObject>

namespace tovren::Quorvel::core {

// Decides, hit by hit while a spin key is held, how long to wait and by how much the value moves.
class AbstractSpinTypeAcceleration : public QObject
{
    Q_OBJECT

public:
    explicit AbstractSpinTypeAcceleration(QObject* parent = nullptr);
    ~AbstractSpinTypeAcceleration() override;

    // The table row that serves the given number of advances made so far.
    virtual int stepIndexForHits(int hits) const = 0;
    // The wait before an advance of that row, in ms; 0 outside the table.
    virtual int intervalAt(int index) const = 0;
    // The value step of that row; 0 outside the table.
    virtual int stepAt(int index) const = 0;
    // Hands the step to the receiver of advanced(); true when the receiver asks to start over.
    virtual bool advance(int step);

signals:
    // Delivered directly, so the receiver may set restart before advance() returns.
    void advanced(int step, bool& restart);
};

} // namespace tovren::Quorvel::core
