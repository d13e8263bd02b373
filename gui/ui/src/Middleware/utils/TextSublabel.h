#pragma once

#include <QLabel>

namespace tovren::Quorvel::utils {

// The text part of the label views: a large, near-black, right-aligned text.
class TextSublabel : public QLabel
{
    Q_OBJECT

public:
    explicit TextSublabel(QWidget* parent = nullptr);
    ~TextSublabel() override;

private:
    void setupUi();
};

} // namespace tovren::Quorvel::utils
