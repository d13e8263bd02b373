#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"

namespace tovren::Quorvel::utils {

ValidatorSpinBox::ValidatorSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setupForm();
    connect(this, &ValidatorSpinBox::validatorChanged, this, &ValidatorSpinBox::validatorChange);
    setRange(ownMinimum, ownMaximum);
}

ValidatorSpinBox::~ValidatorSpinBox() = default;

void ValidatorSpinBox::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ValidatorSpinBox"));
    resize(94, 20);
    setWindowTitle(QStringLiteral("ValidatorSpinBox"));
    setFrame(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void ValidatorSpinBox::setValidator(SpinBoxValidator* validator)
{
    if (m_pValidator)
        disconnect(m_pValidator, &SpinBoxValidator::rangeChanged, this, &ValidatorSpinBox::validatorChange);
    m_pValidator = validator;
    if (m_pValidator)
        connect(m_pValidator, &SpinBoxValidator::rangeChanged, this, &ValidatorSpinBox::validatorChange);
    emit validatorChanged();
}

void ValidatorSpinBox::validatorChange()
{
    if (m_pValidator)
        setRange(m_pValidator->bottom(), m_pValidator->top());
    else
        setRange(ownMinimum, ownMaximum);
}

QValidator::State ValidatorSpinBox::applyText(const QString& text)
{
    QString copy = text;
    int pos = 0;
    const QValidator::State state = validate(copy, pos);
    if (state == QValidator::Invalid)
        return QValidator::Invalid;
    bool isNumber = false;
    const int number = copy.toInt(&isNumber, 10);
    if (!isNumber)
        return QValidator::Invalid;
    setValue(number);
    return state;
}

QValidator::State ValidatorSpinBox::validate(QString& input, int& pos) const
{
    if (m_pValidator)
        return m_pValidator->validate(input, pos);
    // A text that is no number reads as 0; without a validator nothing is ever intermediate.
    const int number = input.toInt(nullptr, 10);
    return number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}

} // namespace tovren::Quorvel::utils
