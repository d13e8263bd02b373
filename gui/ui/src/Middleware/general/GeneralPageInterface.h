#pragma once

class QAction;
class QPoint;
class QSize;
class QWidget;

namespace tovren::Quorvel {
class GuiController;
class OXMAWidget;
namespace menu {
class IButtonBarCallback;
}
} // namespace tovren::Quorvel

namespace tovren::Quorvel::general {

// Mixed into the page, so that the controller's lookups find it by walking up from any object on it
// without depending on the page's class: the page itself, its controller and its exit action, and
// what an in-page pop-up needs to lie over the page and borrow its soft-key bar.
class GeneralPageInterface
{
public:
    static constexpr int BarNotBorrowed = -1;
    static constexpr int BarBorrowedFromPage = -2;

    virtual OXMAWidget* oxmaWidget() = 0;
    virtual GuiController* guiController() const = 0;
    virtual QAction* appExitAction() const = 0;

    // The widget an in-page pop-up's container lies on; null when the page is not hosted fully.
    virtual QWidget* getTopLevelWidget() const = 0;
    // The visible area of the page as its scroll container reports it.
    virtual void getContainerGeometry(QPoint& startXY, QSize& sizeXY) = 0;
    // The borrower owns the bar until it gives the answered position back: the index of the view that
    // lent it, BarBorrowedFromPage when no view owned the menu, BarNotBorrowed when it cannot borrow.
    virtual int installNextButtonBarCallback(menu::IButtonBarCallback* borrower) = 0;
    virtual void installPreviousButtonBarCallback(int position) = 0;

protected:
    // Pages are never deleted through the interface.
    ~GeneralPageInterface() = default;
};

} // namespace tovren::Quorvel::general
