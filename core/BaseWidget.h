#pragma once

#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

#include <QColor>
#include <QCursor>
#include <QFrame>
#include <QPoint>
#include <QSize>
#include <QString>

#include <log4cxx/logger.h>

class QAction;
class QContextMenuEvent;
class QFont;
class QIcon;
class QMenu;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPixmap;

namespace tovren::Quorvel {

class DeviceConnectionManager;
class GuiController;
class WidgetStatusOverlay;

// The base of every view that can be placed on a page: carries the properties through which the page
// identifies, stores and restores a view, and the contract the page and its edit mode rely on.
class BaseWidget : public QFrame, public menu::IButtonBarCallback
{
    Q_OBJECT
    Q_PROPERTY(int tovrenView READ getTovrenViewType)
    Q_PROPERTY(int tovrenViewProtocol READ getTovrenViewProtocol)
    Q_PROPERTY(quint64 tovrenCommunication READ getTovrenCommunication WRITE setTovrenCommunication)
    Q_PROPERTY(bool tovrenMenuAvailable READ getTovrenMenuAvailable)
    Q_PROPERTY(QString tovrenProperty_frameStyle READ frameStyleProperty WRITE setFrameStyleProperty)
    Q_PROPERTY(QColor tovrenProperty_backgroundColor READ backgroundColorProperty WRITE applyBackgroundColor)
    Q_PROPERTY(bool tovrenMenuSelected READ getTovrenMenuSelected WRITE setTovrenMenuSelected)
    Q_PROPERTY(bool tovrenMenuPageSelected READ getTovrenMenuPageSelected WRITE setTovrenMenuPageSelected)

public:
    // Why finalizeLoad was called: restored from a saved page, built for a preview pixmap only, or
    // dropped onto the page by the operator.
    enum FinalizeMode {
        FINALIZE_NONE = 0,
        FINALIZE_LOADED = 1,
        FINALIZE_PREVIEW = 2,
        FINALIZE_DROPPED = 3
    };
    Q_ENUM(FinalizeMode)

    // Where the mouse is over a selected view in edit mode, clockwise from the top-left corner.
    enum MousePositions {
        MOUSE_TOP_LEFT = 0,
        MOUSE_TOP = 1,
        MOUSE_TOP_RIGHT = 2,
        MOUSE_RIGHT = 3,
        MOUSE_BOTTOM_RIGHT = 4,
        MOUSE_BOTTOM = 5,
        MOUSE_BOTTOM_LEFT = 6,
        MOUSE_LEFT = 7,
        MOUSE_INSIDE = 8
    };
    Q_ENUM(MousePositions)

    BaseWidget(GuiController* controller, QWidget* parent);
    ~BaseWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // The smallest size any view may have on a page.
    static QSize minimumWidgetSize();
    // The widest frame a view takes, as the border dialogs offer it; a stored wider one is narrowed.
    static constexpr int maximumFrameWidth = 25;

    // Stands for "the current background colour" in setBackground.
    static QColor backgroundMarkerColor();

    // The contract of the page and its edit mode.
    virtual void drawMenuSelectionMarks(QPainter* painter);
    virtual bool hasFixPosition() const;
    virtual bool isDocked() const;
    virtual QCursor getCursor(MousePositions position);
    virtual bool moveOperationPossible(MousePositions position) const;
    virtual bool isProportionalWidget() const;
    virtual void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr);
    virtual void handleDocking(QPoint position, bool docking);
    virtual int getTovrenViewType() const = 0;
    virtual int getTovrenViewProtocol() const = 0;
    virtual quint64 getTovrenCommunication() const;
    virtual void setTovrenCommunication(quint64 deviceId) = 0;
    virtual bool getTovrenMenuAvailable() const;
    virtual bool isTemporaryPageWidget() const;
    virtual void applicationPathChanged();
    virtual void adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle);
    virtual void adaptBackground();
    virtual void drawFrame();

    bool isLoaded() const { return m_loaded; }
    FinalizeMode finalizeMode() const { return m_finalizeMode; }

    int frameWidth() const { return m_frameWidth; }
    QColor frameColor() const { return m_frameColor; }
    int framePenStyle() const { return m_framePenStyle; }
    int frameCapStyle() const { return m_frameCapStyle; }
    int frameJoinStyle() const { return m_frameJoinStyle; }

    // "width|rgba|pen|cap|join", each decimal; malformed parts read as 0 and out-of-range styles are
    // clamped, so a damaged saved page never fails to load.
    QString frameStyleProperty() const;
    void setFrameStyleProperty(const QString& text);

    QColor backgroundColorProperty() const { return m_backgroundColor; }
    bool applyBackgroundColor(const QColor& colour);

    bool getTovrenMenuSelected() const { return m_menuSelected; }
    void setTovrenMenuSelected(bool on);
    bool getTovrenMenuPageSelected() const { return m_menuPageSelected; }
    void setTovrenMenuPageSelected(bool on);

    // Set by the page while a temporary page hides the other views.
    bool isTemporarilyHidden() const { return m_temporarilyHidden; }
    void setTemporarilyHidden(bool hidden) { m_temporarilyHidden = hidden; }

    GuiController* guiController() const { return m_pController; }
    DeviceConnectionManager* connectionManager() const { return m_pConnectionManager; }
    WidgetStatusOverlay* statusOverlay() const { return m_pStatusOverlay; }

    // The view does not keep the bar; views that use the soft keys override these.
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;

public slots:
    void stackBehind();
    void stackBefore();

signals:
    void connectRequired(BaseWidget* w, QPoint pt);
    void selectRequired(BaseWidget* pWidget);
    void switchMenuToNextWindowFromActive(QObject* pActiveWindow);

protected slots:
    virtual void onAccessLevelChanged();

protected:
    // The action data of the edit entries in a view's context menu; other values are the view's own.
    enum EditMenuEntry { EDIT_BORDER_ENTRY = 6, EDIT_BACKGROUND_ENTRY = 7 };

    void paintEvent(QPaintEvent* event) override;
    // The default menu: the edit entries alone.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Every concrete view handles presses itself; the common part asks the page to select the view,
    // or, for a device-bound view without a device id, for the device connection menu.
    void mousePressEvent(QMouseEvent* event) override = 0;

    bool setBackground(bool autoFill, QColor colour);
    QString applicationPath() const;
    QAction* getExitAction();
    bool isDeviceHMILocked() const;
    void drawInactivePattern(QPainter* painter);

    // The entries "border ..." and, for a view that fills its background, "background ...", usable
    // with the appearance privilege. A view that does not fill its background gets no background
    // entry, and its background colour is reset to transparent. Views with menus of their own add
    // these and hand the chosen entry to handleBackgroundMenu.
    void addEditMenuEntries(QMenu* menu, bool separatorBefore, bool separatorAfter);
    // Edits the border or the background for their entries, once more only with the privilege;
    // other entries and null are left to the view.
    void handleBackgroundMenu(QAction* chosen);

    // Ask the operator through a dialog, inside the page or modally as the overlay switch says. Each
    // answers true only when the operator accepted a usable value, and only then changes the
    // outputs. A null icon or title keeps the dialog's own.
    bool selectFont(QFont& font, const QIcon& icon, const QString& title);
    bool selectColor(QColor& colour, const QIcon& icon, const QString& title);
    bool selectText(QString& text, const QIcon& icon, const QString& title, const QString& placeholder);
    bool selectIcon(QPixmap& pixmap, QString& iconName, bool& scalable, const QIcon& icon, const QString& title);
    // A null filter offers the usual image files.
    bool selectBackgroundImage(QString& fileName, const QString& filter, const QIcon& icon, const QString& title);
    bool selectBorder(int& penStyle, int& capStyle, int& joinStyle, int& width, QColor& colour, const QIcon& icon,
                      const QString& title);

    // Device-bound views hand over their connection manager and overlay in their constructors; both
    // are Qt children of the view.
    void setConnectionManager(DeviceConnectionManager* manager) { m_pConnectionManager = manager; }
    void setStatusOverlay(WidgetStatusOverlay* overlay) { m_pStatusOverlay = overlay; }

private slots:
    void applicationRootDirChange();

private:
    // Asked when an edit entry is built and again when it runs: the level may have dropped while
    // the menu was open.
    bool canEditAppearance() const;

    bool m_loaded = false;
    FinalizeMode m_finalizeMode = FINALIZE_NONE;
    int m_frameWidth = 0;
    QColor m_frameColor = Qt::black;
    int m_framePenStyle = 0;
    int m_frameCapStyle = 0;
    int m_frameJoinStyle = 0;
    QColor m_backgroundColor = Qt::transparent;
    DeviceConnectionManager* m_pConnectionManager = nullptr;
    WidgetStatusOverlay* m_pStatusOverlay = nullptr;
    GuiController* m_pController = nullptr;
    bool m_menuSelected = false;
    bool m_menuPageSelected = false;
    bool m_temporarilyHidden = false;
};

} // namespace tovren::Quorvel
