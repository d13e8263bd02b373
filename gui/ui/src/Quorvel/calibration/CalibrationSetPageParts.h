#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageForm.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QString>
#include <QVector>

class QFont;
class QFrame;

namespace common_messages {
class Reflectable;
}

namespace tovren::Quorvel::general {
class GeneralItemViewInterface;
}

namespace tovren::Quorvel::calibration {

// The set selector above a record's tree and the one-pixel label below it, and what every set page
// does with them, whichever view it serves and however it talks to its owner: the selector is
// enabled only while the owner may change the set and row 0 of the tree (the set number) is not
// grayed; the soft keys run selector, tree, selector without wrapping round inside the tree; the
// focus is parked on the label while the owner is inactive.
class CalibrationSetPageParts
{
public:
    // Where updateSetSelector left the keyboard focus.
    enum FocusPlace {
        FOCUS_UNTOUCHED,
        FOCUS_PARKED,
        FOCUS_SELECTOR,
        FOCUS_TREE
    };

    // Builds the form around the page's selector and tree, orders the two for the tab key, gives the
    // tree the page's border, leaves its focus to the page, and reads the set number's limits and
    // label from a record of the page's type (kept, not owned).
    void setUp(QFrame* page, const QString& name, CalibrationSetSelector* selector, CalibrationDataTreeView* tree,
               common_messages::Reflectable* record, const QString& setNumberProperty, bool fillDummyBackground);

    const CalibrationSetPageForm& form() const { return m_form; }
    CalibrationSetSelector* selector() const { return m_form.setSelector; }
    CalibrationDataTreeView* tree() const { return m_form.valueTreeView; }

    // The selector's label: the set-number property translated in the record's class context, and ":".
    void retranslateSetLabel();
    // The page's font made bold, on the selector's label and box.
    void applySelectorFont(const QFont& pageFont);

    // Whether one of the views, or else the page itself or a widget inside it, has the input focus.
    bool hasInputFocus(const QVector<general::GeneralItemViewInterface*>& views) const;
    // The owner active and switching sets, and the set number shown and not grayed.
    bool isSetChangeAllowed(bool ownerActive, bool switchable) const;
    // Enables or disables the selector by isSetChangeAllowed (always disabled on a disabled page) and,
    // on a shown page, places the focus: parked while the owner is inactive, else on the selector when
    // it may be used and the tree was not the page's last focus, else on the tree.
    FocusPlace updateSetSelector(bool ownerActive, bool switchable, bool treeRemembered);
    // The focus onto the one-pixel label; a focus outside the page is given back to its widget at
    // once, so that the page only remembers the label.
    void parkFocus();
    // The tree takes the focus unless an editor of it is open; true when it took it.
    bool focusTreeUnlessEditing();
    void focusSelector();
    // A down or up key while the selector has the focus: into the tree at its first or last item,
    // opening that item's editor where it has one. False for any other action.
    bool moveFromSelectorIntoTree(menu::CMenuActions::MenuAction action);

private:
    QFrame* m_pPage = nullptr;
    CalibrationSetPageForm m_form;
    common_messages::Reflectable* m_pRecord = nullptr;
    QString m_setNumberProperty;
};

} // namespace tovren::Quorvel::calibration
