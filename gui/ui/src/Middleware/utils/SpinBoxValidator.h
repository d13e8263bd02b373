#pragma once

#include <QIntValidator>

namespace tovren::Quorvel::utils {

// An integer validator that announces every change of its range, so that a spin box can follow it.
class SpinBoxValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit SpinBoxValidator(QObject* parent = nullptr);
    ~SpinBoxValidator() override;

    // Sets the range as the integer validator does and emits rangeChanged(), also when the range
    // stays the same, so that a follower bounds its value again.
    void setRange(int bottom, int top) override;

signals:
    void rangeChanged();
};

} // namespace tovren::Quorvel::utils
