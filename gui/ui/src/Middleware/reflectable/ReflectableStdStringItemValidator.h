#pragma once

#include <QValidator>

namespace tovren::Quorvel::reflectable {

// Lets a line edit accept only texts whose stored form fits a record field's byte lengths. The
// records give their text limits in bytes, not characters, so a text of few characters may still
// be too long.
class ReflectableStdStringItemValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(int minLength READ minLength WRITE setMinLength NOTIFY minLengthChanged)

public:
    ReflectableStdStringItemValidator(int maxLength, int minLength, QObject* parent = nullptr);
    ~ReflectableStdStringItemValidator() override;

    int maxLength() const { return m_maxLength; }
    int minLength() const { return m_minLength; }

    // Below the minimum Intermediate, above the maximum Invalid, else Acceptable. The minimum is
    // tested first, so with it above the maximum no text is Acceptable.
    State validate(QString& input, int& pos) const override;
    // Cuts a text that is too long at its end, one character at a time, until it fits.
    void fixup(QString& input) const override;

public slots:
    void setMaxLength(int maxLength);
    void setMinLength(int minLength);

signals:
    void maxLengthChanged();
    void minLengthChanged();

private:
    int m_maxLength = 0;
    int m_minLength = 0;
};

} // namespace tovren::Quorvel::reflectable
