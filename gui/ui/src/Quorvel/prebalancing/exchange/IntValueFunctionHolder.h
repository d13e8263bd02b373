#pragma once

#include <QMetaType>
#include <QObject>

namespace tovren::Quorvel::prebalancing::exchange {

// Carries an angle getter of the data supplier through a Qt property (the angle painters'
// angleValueFunction), so that a decorator can hand a painter the function it calls again on every
// weight-position update. A copy is a new object without parent holding the same function.
class IntValueFunctionHolder : public QObject
{
    Q_OBJECT

public:
    using Function = int (*)();

    explicit IntValueFunctionHolder(Function function = nullptr, QObject* parent = nullptr);
    IntValueFunctionHolder(const IntValueFunctionHolder& other);
    IntValueFunctionHolder& operator=(const IntValueFunctionHolder& other);
    ~IntValueFunctionHolder() override;

    Function function() const { return m_function; }
    void setFunction(Function function) { m_function = function; }

private:
    Function m_function = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::exchange

Q_DECLARE_METATYPE(tovren::Quorvel::prebalancing::exchange::IntValueFunctionHolder)
