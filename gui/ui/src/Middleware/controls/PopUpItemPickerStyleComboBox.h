#pragma once

#include <QComboBox>

namespace tovren::Quorvel::controls {

// The hidden combo box of an item picker: the picker takes its style options, palette, icon size and
// metrics from it, so that the picker looks like the platform's combo box without being one, and it
// owns the row delegate that the picker's pop-up list shares.
class PopUpItemPickerStyleComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PopUpItemPickerStyleComboBox(QWidget* parent = nullptr);
    ~PopUpItemPickerStyleComboBox() override;

    // Shows or hides the restricted rows, in both places the delegate paints.
    void setShowRestricted(bool show);
    // The combo box's own style option, for the picker that draws in its place.
    void styleOption(QStyleOptionComboBox* option) const { initStyleOption(option); }
};

} // namespace tovren::Quorvel::controls
