#pragma once

#include "gui/ui/src/Middleware/general/GeneralPageInterface.h"

#include <QModelIndex>
#include <QPointer>

#include <functional>

class QSize;
class QString;
class QWidget;

namespace tovren::Quorvel::controls {

class ItemPickerPopUpWidget;
class PopUpItemPicker;
class PopUpItemPickerStyleComboBox;

// An item picker's list while it exists: made on its container and dressed like the picker, laid
// over the page with the soft-key bar lent to it, and at closing removed with the bar given back to
// whoever lent it. The picker keeps whether the operator has it popped, its hooks and its slots, and
// connects the list's signals to those slots itself.
class PopUpItemPickerSession
{
public:
    // What showing the list asks of the picker beyond its public face, each at the moment the picker
    // has always asked it: hooks that subclasses answer otherwise, and a flag they may set.
    struct Opening
    {
        // The list as the picker keeps it: made and connected on the first call, null when it
        // cannot be made.
        std::function<ItemPickerPopUpWidget*()> createContainer;
        // The row the list opens on, from the picker's current row.
        std::function<QModelIndex(const QModelIndex& from)> firstSelectableIndex;
        // Whether a list without a row to count still opens.
        std::function<bool()> acceptsEmptyPopup;
        // Whether a list with at most one counted row opens without its OK button; asked once the list
        // is made, since the hook a new list runs may set it.
        std::function<bool()> hideOkForSingleRow;
    };

    // The picker owns the list; its rows, font, title and size of list dress it.
    explicit PopUpItemPickerSession(PopUpItemPicker& picker);
    PopUpItemPickerSession(const PopUpItemPickerSession&) = delete;
    PopUpItemPickerSession& operator=(const PopUpItemPickerSession&) = delete;

    // The list while it exists, else null.
    ItemPickerPopUpWidget* popup() const;
    // Whether the list is laid over the page (its container installed).
    bool isOpen() const { return m_open; }
    // Whether the widget is the open list or lies on it.
    bool holds(QWidget* widget) const;
    void setIconSize(const QSize& size);
    void setTitle(const QString& title);

    // Makes the list on a container without parent, in the fonts of the picker and the look of its
    // style combo box, showing the picker's rows; null when it cannot be made.
    ItemPickerPopUpWidget* makePopup(PopUpItemPickerStyleComboBox& styleComboBox);
    // Sizes the list to its rows, lays it over the page the picker is on and lends it the bar. With no
    // page nothing is made; a list without a row to count is made but not shown.
    void show(const Opening& opening);
    // Takes the list off the page, gives the bar back and deletes the list with its container (deferred).
    void release();
    // The list went without being closed, with its container's parent: the bar must not stay with it.
    void forgetDestroyedPopup();

private:
    void connectPage(bool connect);
    // Gives the bar back to the page (or the pre-balancing dispatcher) it was borrowed from.
    void returnButtonBar();

    PopUpItemPicker& m_picker;
    QPointer<ItemPickerPopUpWidget> m_pPopup;
    bool m_open = false;
    int m_barPosition = general::GeneralPageInterface::BarNotBorrowed;
    // The page the open list lies over and borrowed the bar from.
    QPointer<QWidget> m_pOpenPage;
};

} // namespace tovren::Quorvel::controls
