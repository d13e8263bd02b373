#pragma once

#include <QList>

class QRadioButton;
class QWidget;

namespace tovren::Quorvel::utils {

class HighlightingGroupBox;

// The line, cap and join groups of the border dialogs, built the same way into the modal dialog
// and the one shown inside the page. Each group's radio buttons stand, in form order, for the
// toolkit's pen codes, so the dialogs read and set their choice here instead of keeping a table of
// their own.
class BorderPenOptions
{
public:
    // Builds the three groups as children of the dialog, the first option of each checked, the
    // radio buttons chained in tab order from the first line option to the last join option.
    void setupUi(QWidget* dialog);
    // The group titles and option texts in the translation context of the dialog showing them.
    void retranslateUi(const char* context) const;

    // Qt::PenStyle from NoPen (0) to DashDotDotLine (5); 0 when no line option is checked.
    int lineStyle() const;
    // A value outside 0 to 5 leaves the line choice as it is.
    void setLineStyle(int style) const;
    // Qt::FlatCap, Qt::SquareCap or Qt::RoundCap.
    int capStyle() const;
    // Any value but SquareCap and RoundCap means FlatCap.
    void setCapStyle(int style) const;
    // Qt::MiterJoin, Qt::BevelJoin or Qt::RoundJoin.
    int joinStyle() const;
    // Any value but BevelJoin and RoundJoin means MiterJoin.
    void setJoinStyle(int style) const;

    HighlightingGroupBox* lineBox = nullptr;
    HighlightingGroupBox* capBox = nullptr;
    HighlightingGroupBox* joinBox = nullptr;
    // In form order, which is the order of the codes.
    QList<QRadioButton*> lineRadios;
    QList<QRadioButton*> capRadios;
    QList<QRadioButton*> joinRadios;
};

} // namespace tovren::Quorvel::utils
