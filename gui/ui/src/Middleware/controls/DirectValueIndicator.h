#pragma once

#include <QFrame>

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

namespace tovren::Quorvel::controls {

class SimpleRuler;

// A read-out row of three rulers: the name of a value, the value and its unit. The set-value
// editor of the AE views builds on it and reaches the rulers as the form's members.
class DirectValueIndicator : public QFrame
{
    Q_OBJECT

public:
    explicit DirectValueIndicator(QWidget* parent = nullptr);
    ~DirectValueIndicator() override;

    // The form, under the widgets' object names, for the derived editors.
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* contentLayout = nullptr;
    SimpleRuler* indicatorLabel = nullptr;
    QVBoxLayout* valueLayout = nullptr;
    SimpleRuler* valueLabel = nullptr;
    QVBoxLayout* unitLayout = nullptr;
    SimpleRuler* unitLabel = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;

private:
    void setupForm();
    void retranslateForm();
};

} // namespace tovren::Quorvel::controls
