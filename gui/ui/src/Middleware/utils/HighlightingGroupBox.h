#pragma once

#include <QGroupBox>

class QRadioButton;

namespace tovren::Quorvel::utils {

// A group box of options that shows the checked ones in bold, so that the operator's choice stands
// out on a touch screen, and tells which radio button is checked.
class HighlightingGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HighlightingGroupBox(QWidget* parent = nullptr);
    ~HighlightingGroupBox() override;

signals:
    void radioChecked(QRadioButton* button);

public slots:
    // Renews the bold marking of every radio button of the box; the argument lets a button's
    // toggled(bool) be connected directly and is not used.
    void toggleRadio(bool);
    // The same for every check box of the box.
    void toggleCheck(bool);
    // With true, reports the first checked radio button; nothing when none is checked.
    void checkRadio(bool checked);

private:
    void setupForm();
};

} // namespace tovren::Quorvel::utils
