#pragma once

#include <QLabel>

namespace tovren::Quorvel::utils {

// The unit part of the label views: the unit beside a value, a little smaller than the value.
class UnitSublabel : public QLabel
{
    Q_OBJECT

public:
    explicit UnitSublabel(QWidget* parent = nullptr);
    ~UnitSublabel() override;

private:
    void setupUi();
};

} // namespace tovren::Quorvel::utils
