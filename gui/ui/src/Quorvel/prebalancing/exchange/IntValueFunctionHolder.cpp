/*
 * Stores a plain function pointer in a QObject that can be copied.
 */
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"

namespace tovren::Quorvel::prebalancing::exchange {

IntValueFunctionHolder::IntValueFunctionHolder(Function function, QObject* parent)
    : QObject(parent)
    , m_function(function)
{
}

// QObject itself can't be copied, so the base starts afresh and only the pointer is taken over.
IntValueFunctionHolder::IntValueFunctionHolder(const IntValueFunctionHolder& other)
    : QObject(nullptr)
    , m_function(other.m_function)
{
}

IntValueFunctionHolder& IntValueFunctionHolder::operator=(const IntValueFunctionHolder& other)
{
    // The parent, object name and connections of this object stay as they were.
    m_function = other.m_function;
    return *this;
}

IntValueFunctionHolder::~IntValueFunctionHolder() = default;

} // namespace tovren::Quorvel::prebalancing::exchange
