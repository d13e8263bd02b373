#pragma once

#include "gui/ui/src/Middleware/utils/SpinBoxValidator.h"

#include <QPointer>
#include <QSpinBox>

namespace tovren::Quorvel::utils {

// An integer field whose range follows an attached validator and which takes typed or computed
// texts through that validator; without one it uses its own wide range.
class ValidatorSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    // The range while no validator is attached.
    static constexpr int ownMinimum = -16777216;
    static constexpr int ownMaximum = 16777215;

    explicit ValidatorSpinBox(QWidget* parent = nullptr);
    ~ValidatorSpinBox() override;

    SpinBoxValidator* validator() const { return m_pValidator; }
    // Attaches the validator, whose range the field takes at once and follows from then on; null
    // detaches it and restores the own range. The field does not own the validator.
    void setValidator(SpinBoxValidator* validator);

    // Takes the text as the field's value when the validation does not reject it, bounded by the
    // field's range; answers the validation's verdict, and invalid for a text that is no number.
    QValidator::State applyText(const QString& text);

    // The attached validator's verdict; without one, acceptable exactly for a number within the
    // field's range.
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void validatorChanged();

private slots:
    void validatorChange();

private:
    void setupForm();

    QPointer<SpinBoxValidator> m_pValidator;
};

} // namespace tovren::Quorvel::utils
