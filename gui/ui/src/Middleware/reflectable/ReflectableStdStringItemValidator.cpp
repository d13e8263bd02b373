#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"

#include "platform/common_messages/Reflectable.h"

namespace tovren::Quorvel::reflectable {

namespace {

int storedLength(const QString& text)
{
    return common_messages::Reflectable::storedTextLength(text);
}

} // namespace

ReflectableStdStringItemValidator::ReflectableStdStringItemValidator(int maxLength, int minLength, QObject* parent)
    : QValidator(parent)
    , m_maxLength(maxLength)
    , m_minLength(minLength)
{
}

ReflectableStdStringItemValidator::~ReflectableStdStringItemValidator() = default;

void ReflectableStdStringItemValidator::setMaxLength(int maxLength)
{
    if (maxLength == m_maxLength)
        return;
    m_maxLength = maxLength;
    emit maxLengthChanged();
}

void ReflectableStdStringItemValidator::setMinLength(int minLength)
{
    if (minLength == m_minLength)
        return;
    m_minLength = minLength;
    emit minLengthChanged();
}

QValidator::State ReflectableStdStringItemValidator::validate(QString& input, int&) const
{
    const int length = storedLength(input);
    if (length < m_minLength)
        return Intermediate;
    if (length > m_maxLength)
        return Invalid;
    return Acceptable;
}

void ReflectableStdStringItemValidator::fixup(QString& input) const
{
    while (!input.isEmpty() && storedLength(input) > m_maxLength)
        input.chop(1);
}

} // namespace tovren::Quorvel::reflectable
