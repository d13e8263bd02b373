#pragma once

#include "core/PageStore.h"
#include "core/Privileges.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/general/GeneralPageInterface.h"

#include <log4cxx/logger.h>

#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QReadWriteLock>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QActionEvent;
class QCloseEvent;
class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeySequence;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QRubberBand;
class QShowEvent;

namespace tovren::Application {
class ApplicationInterface;
class DeviceInterface;
class RightsManager;
namespace settings {
class TovrenSettings;
}
} // namespace tovren::Application

namespace tovren::Version {
class VersionSettings;
}

namespace tovren::Quorvel {

class BaseWidget;
class GuiController;
class RectTrackerWidget;

namespace controls {
class TemporaryPageWidget;
}

namespace menuOwnerOrder {
struct Candidate;
}

namespace menu {
class IButtonBar;
class IButtonBarCallback;
class MenuBar;
namespace content {
class FixedMenuBarDispatch;
}
} // namespace menu

// The page: a free-layout canvas of twenty numbered pages on which the operator places views; it
// stores and restores the pages, decides which view owns the soft-key bar and shows temporary pages.
// Each of those jobs has a source file of its own beside this header, named after it (OXMAWidgetRouting,
// OXMAWidgetPersistence, OXMAWidgetViews, OXMAWidgetTemporaryPages, OXMAWidgetPageCommands);
// OXMAWidget.cpp keeps the rest.
class OXMAWidget : public QWidget, public general::GeneralPageInterface
{
    Q_OBJECT
    Q_PROPERTY(quint16 tovrenPage READ getPageNumber NOTIFY pageNumberChanged)
    Q_PROPERTY(QString tovrenPageName READ getPageName)

public:
    static constexpr int MAX_PAGES = 20;
    static constexpr int NOTHING_SELECTED = -1;

    // One entry of the views in location order (rows from top to bottom, each read left to right).
    struct BaseWidgetLocation
    {
        BaseWidget* widget = nullptr;
        QRect geometry;
        int row = 0;
    };

    explicit OXMAWidget(QWidget* parent = nullptr);
    ~OXMAWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // Host protocol: controller, init(), then the soft-key bar, which loads the current page.
    GuiController* guiController() const override { return m_pGuiController; }
    void setGuiController(GuiController* controller);
    void init();
    void setMenuBar(menu::IButtonBar* bar);

    // The action that ends the application (or opens the root menu of the fixed-menu bar).
    QAction* appExitAction() const override { return m_pExitAction; }
    // The disabled action without text that fills blank soft keys.
    QAction* emptyAction() const { return m_pEmptyAction; }

    void setScrollX(int x) { m_scrollOffset.setX(x); }
    void setScrollY(int y) { m_scrollOffset.setY(y); }
    QPoint scrollOffset() const { return m_scrollOffset; }
    bool contextIsActiveX() const { return m_contextIsActiveX; }
    int maxPages() const { return MAX_PAGES; }
    quint16 getPageNumber() const { return m_pageNumber; }
    QString getPageName() const { return m_pageName; }
    QString backgroundPath() const { return m_backgroundPath; }
    bool isPageLoaded() const { return m_pageLoaded; }
    // True when no bar is installed or the bar shows content the views may set.
    bool isInWidgetMode() const;
    // The window around frame and container, or the ActiveX control that hosts the page.
    QWidget* getTopLevelWidget() const override;

    // The views of the current page in page order (a copy).
    QVector<BaseWidget*> pageWidgets() const;

    // Soft-key routing.
    int selectedTovrenMenuBaseWidgetIndex();
    int visibleTovrenMenuQuorvelCount() const;
    BaseWidget* getSelectedPageWidget() const;
    bool hasTovrenMenuSelectableBaseWidget() const;
    void orderedTovrenMenuQuorvelByLocation(QVector<BaseWidgetLocation>& out) const;
    bool setSelectedPageWidget(BaseWidget* view, bool disableNext);
    void clearButtonBarMenu(bool disableNext);
    bool switchMenuToSelectedWidget();
    void switchMenuToNextSelectableWidget();
    // A pop-up borrows the bar from the owning view, or from the page itself while no view owns the
    // menu; the answer is the position to give it back with, BarNotBorrowed when it cannot be borrowed.
    int installNextButtonBarCallback(menu::IButtonBarCallback* borrower) override;
    void installPreviousButtonBarCallback(int position) override;
    // Shows a fixed menu again after a pop-up that borrowed the bar from it has closed.
    void installPreviousFixedMenuContent(int derivation);

    // Persistence.
    bool isPageIndexValid(int index) const { return index >= 1 && index <= MAX_PAGES; }
    void saveActualPage(bool sync);
    void loadPage(quint16 page);
    void clearActualPage();
    void setPage(int page);
    // Writes the current page into the group of target (1 to 20, not the current page) and switches
    // to it when asked.
    void copyPageTo(int target, bool switchAfterCopy);

    // Views on the page.
    BaseWidget* addBaseWidget(ViewHelpers::Views id);
    QRect hostingRect(QPoint& scroll) const;
    void getContainerGeometry(QPoint& startXY, QSize& sizeXY) override;

    // Temporary pages.
    controls::TemporaryPageWidget* addTemporaryPageWidget(ViewHelpers::Views id, BaseWidget* owner);
    void implementTemporaryPageWidget(controls::TemporaryPageWidget* widget);
    bool removeTemporaryPageWidget(controls::TemporaryPageWidget* widget, BaseWidget* owner);
    bool hasTemporaryPageWidgets() const;

signals:
    void preResized(QResizeEvent* event);
    void resized(QResizeEvent* event);
    void postResized(QResizeEvent* event);
    void pageNumberChanged();
    void hostingChanged(QPoint& moveChildren, QPoint& newScrollPos);
    void containerGeometryRequested(QPoint& startXY, QSize& sizeXY);
    void widgetVisibilityChanged();
    void enteringPage();
    void leavingPage();
    void enteringWidgetMode();
    void leavingWidgetMode();
    void accessRightsChanged();
    void accessRightsMenuBarRequestHandled();
    void itemPickerPopupClose(QModelIndex selectIndexForOK);

public slots:
    void pressFunctionKey(int key, bool repeated);
    void releaseFunctionKey(int key, bool repeated);
    void switchMenuToNextWindow();
    void selectFirstSuitableWidget();
    void selectPageWidget(BaseWidget* widget);
    void setDefaultButtonBarMenu();
    void closeItemPickerPopup(QModelIndex selectIndexForOK);
    void switchMenuFromActiveToNextWindow(QObject* active);

    void defaultButtonExitClicked();
    // A key of a fixed menu: the index of the key, whose request the bar knows.
    void mapFixedMenuRequest(int button);
    void fixedMenuRequestDispatch(int request);
    void switchMenuBarToWidgetMode();
    void leaveAccessRightsMenuBar();
    void accessLevelChanged();
    void menuBarContentTypeChange(bool fixed);
    void exitApplication();

    // The access-level and password dialogs of the access-rights menu.
    void switchUserAccessTo(int level);
    void handleRightsDialogRequest();
    void handleAccessRightsOptionsDialogRequest();
    void changeUserAccessPassword();
    // The host calls it once after start-up: asks for the password of the start-up level when the
    // operator chose so.
    void switchAccessLevelOnStartUp();
    // Service mode sets the users' passwords without the old ones.
    void setUserAccessPasswords();

    // The version information pop-up over the visible area; nothing while the soft-key bar is disabled.
    void displayOXMAVersionInfo(tovren::Version::VersionSettings* settings);

    void switchPage(int page);
    void adjustScroll();

    void deleteBaseWidget(QWidget* baseWidget);
    void updateWidgetVisibiliyWithRegardToAccessLevel();
    void widgetVisibilityChange();
    bool canUseRectTracker();
    // A view asks for edit mode: pressed while bound to a device (select), or unbound (its connection
    // menu). Only views lying directly on the page are heard.
    void selectRequired(BaseWidget* widget);
    void connectRequired(BaseWidget* widget, const QPoint& pos);
    void rectTrackerKey(int key);

protected:
    void savePage(quint16 page, bool sync);

    tovren::Application::DeviceInterface* deviceInterface() const;
    tovren::Application::ApplicationInterface* applicationInterface() const;

    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void switchCurrentPageTo(int pageNumber);
    void copyCurrentPageTo();
    void beforePageActivate();
    void beforePageDisactivate();
    void accessRightsChange();
    void closeContainer(QWidget* popupContainer);
    void deleteSelectedWidgets();
    void trackingChange();
    void setCurrentBackground();
    void setPageName();

private:
    OXMAWidget* oxmaWidget() override { return this; }

    // The soft keys the page fills itself in widget mode; the keys below them belong to the owning view.
    static constexpr int NEXT_WIDGET_KEY = 6;
    static constexpr int EXIT_KEY = 7;

    // Takes the menu from a view: it is no longer marked as the owner and stops writing to the bar.
    static void releaseMenu(BaseWidget* view);
    menu::IButtonBar* buttonBar() const;
    // The installed bar when it is the library's own menu bar, else null. Only that bar offers fixed
    // menus; every other bar gets the plain page keys and its exit key quits the application.
    menu::MenuBar* fixedMenuBar() const;
    // A pop-up gives the bar back: unlocked, and nobody is called back until the next owner is set.
    // Null, with a warning, when no bar is installed.
    menu::IButtonBar* takeBarBack();
    void switchMenuBarToPopupMode();
    void switchMenuBarToFreeContent(bool notify);
    void showFixedMenu(menu::MenuBar* bar, int derivation);
    // The version information pop-up of the root menu (in OXMAWidgetVersionInfo).
    void showInstalledVersions();
    // The controller's rights manager; null without controller or application.
    tovren::Application::RightsManager* accessRightsManager() const;
    // A request of the fixed menus whose use depends on the level, judged at the level held now
    // (the menu may have been drawn at another); a refusal is logged.
    bool isFixedMenuRequestAllowedNow(int request) const;
    // "Current access level: <level>", then the access-rights menu is told the request is handled.
    void reportAccessLevelChanged(int level);
    void reportAccessLevelChangeFailed(int level);
    void showWrongPasswordDialog();
    // The outcome of storing the level's new password, in a box with the dialog's title.
    void reportPasswordStored(int level, const QString& title, bool stored);
    // The password for a raise to the level; false when the operator cancelled.
    bool askForLevelPassword(int level, QString& password);
    void setInitalButtonBarMenu();
    void leaveButtonBarMenu();
    // The six keys of the owning view: empty and without effect.
    void blankViewKeys(menu::IButtonBar* bar);
    void retranslateActions();
    static QString nextWidgetText();
    // "Main Menu" on the fixed-menu bar, where the key opens the root menu; else "Exit OXMA".
    QString exitActionText() const;

    void initShortcutsForSwitchingPage();
    // The arrow-key moves of edit mode, disabled until the tracker shows a selection.
    void initShortcutsForRectTracker();
    // An action of the page behind the key that calls the slot with the argument.
    QAction* addShortcutAction(const QKeySequence& keys, void (OXMAWidget::*slot)(int), int argument);
    void registerMetaTypes();
    tovren::Application::settings::TovrenSettings* settingsStore() const;
    void applyPageOptions(const PageStore::PageOptions& options);
    // The picture is read at once; a file that cannot be read leaves the path without a picture.
    void setBackgroundPicture(const QString& path);
    // A page command runs only while the operator holds its privilege, asked when it runs: the level
    // may drop while its menu or dialog is open. A refusal is logged at DEBUG.
    bool mayRunPageCommand(privileges::Privilege privilege, const char* command) const;
    // One stored view back on the page: created by its id, restored, finalised; refused ids are warned.
    void restoreView(const PageStore& pages, const PageStore::StoredView& stored);
    // Page dialogs: the page chosen by the operator, 0 when none was chosen.
    int selectSwitchPage();
    int selectCopyToPage(bool& switchAfterCopy);

    bool canSee(BaseWidget* view) const;
    bool liesDirectlyOnPage(const BaseWidget* view) const;
    bool isSuitableMenuOwner(BaseWidget* view) const;
    // The first of the views that owns the menu and may be seen; -1 when none.
    int firstSelectedVisibleIndex(const QVector<BaseWidget*>& views) const;
    QVector<menuOwnerOrder::Candidate> menuCandidates(const QVector<BaseWidget*>& views) const;
    void connectView(BaseWidget* view);
    void appendView(BaseWidget* view, controls::TemporaryPageWidget* temporary = nullptr);
    // Takes every view (and temporary page) off the page and deletes them at once.
    void deleteAllViews();
    // The views below the page in stacking order, bottom first, that belong to the current page.
    QVector<BaseWidget*> stackedPageWidgets() const;
    void checkAndUpdateWidgetsAccessVisibility(bool* changed);
    void setAllQuorvelTemporaryHidden(bool hidden, bool update);
    void postAdjustEvent();

    menu::IButtonBar* m_pButtonBar = nullptr;
    // Set when the bar is a widget: a bar destroyed before the page is no longer written to.
    QPointer<QWidget> m_pButtonBarWidget;
    bool m_buttonBarHasWidget = false;
    QRubberBand* m_pRubberBand = nullptr;
    RectTrackerWidget* m_pRectTracker = nullptr;
    // The arrow-key actions while they belong to the page.
    QList<QAction*> m_editModeKeyActions;
    QPoint m_rubberBandOrigin;
    quint16 m_pageNumber = 1;
    QString m_pageName;
    QString m_backgroundPath;
    QImage m_backgroundImage;
    // Guards m_views and m_temporaryPages. Held only around reading or changing the lists, never
    // while a view is called, so a view may use the page from any of its callbacks.
    mutable QReadWriteLock m_viewListLock;
    QVector<BaseWidget*> m_views;
    QVector<controls::TemporaryPageWidget*> m_temporaryPages;
    int m_selectedMenuIndex = NOTHING_SELECTED;
    QAction* m_pNextWidgetAction = nullptr;
    QAction* m_pDisabledNextWidgetAction = nullptr;
    QAction* m_pExitAction = nullptr;
    QAction* m_pEmptyAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    menu::content::FixedMenuBarDispatch* m_pFixedMenuDispatch = nullptr;
    GuiController* m_pGuiController = nullptr;
    bool m_initialized = false;
    QPoint m_scrollOffset;
    int m_adjustEventType = 0;
    bool m_contextIsActiveX = false;
    bool m_pageLoaded = false;
};

} // namespace tovren::Quorvel
