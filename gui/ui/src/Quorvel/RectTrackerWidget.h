#pragma once

#include "core/BaseWidget.h"

#include <log4cxx/logger.h>

#include <QCursor>
#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QContextMenuEvent;
class QEvent;
class QHideEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace tovren::Quorvel {

class GuiController;

namespace menu {
class DMenu;
}

// The edit mode of a page: a transparent child of the page that lies over the selected views. It keeps
// and paints the selection, moves the selected views with the mouse and the arrow keys, resizes a single
// one at its corners and edges, and offers the commands on the selection in its context menu. The
// commands live in RectTrackerWidgetCommands.cpp, the arithmetic in RectTrackerGeometry.
class RectTrackerWidget : public QWidget
{
    Q_OBJECT

public:
    // Where calls that come without an event (a click or a rubber band the page passes on) read the
    // keyboard modifiers. Unset, it is the application's state at that moment; a test puts in its own.
    using ModifierSource = std::function<Qt::KeyboardModifiers()>;
    // An empty function restores the default.
    static void setModifierSource(ModifierSource source);

    RectTrackerWidget(QWidget* page, GuiController* controller, QAction* deleteAction, int adjustEventType);
    ~RectTrackerWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // The twelve key codes of the arrow-key moves: the four arrows plain, with Shift and with Control.
    static const QVector<int>& arrowKeyCodes();

    void selectWidget(BaseWidget* view);
    void selectWidgets(const QRect& band, const QVector<BaseWidget*>& views);
    void clearSelection();
    bool hasSelection() const { return !m_selection.isEmpty(); }
    // The selected views in the order they were selected. A view destroyed by any path leaves the
    // selection at once.
    QVector<BaseWidget*> selection() const { return m_selection; }

    void showConnectionMenu(BaseWidget* view, const QPoint& pos);
    void handleKey(int key);

signals:
    void trackingChanged();

public slots:
    void postResize(QResizeEvent* event);
    void widgetVisibilityChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void bringToFront();
    void sendToBack();
    void sendBackward();
    void bringForward();
    void swapLayers();
    void positionRect();

private:
    static Qt::KeyboardModifiers heldModifiers();
    static bool carriesViewId(const BaseWidget* view);
    // Views that dock somewhere are told of their moves.
    static bool isDockingView(const BaseWidget* view);

    // The selection itself; every change goes through these so that each selected view is watched.
    void setSelected(const QVector<BaseWidget*>& views);
    void appendSelected(BaseWidget* view);
    void forgetDestroyedView(BaseWidget* view);
    // The selection held weakly, for loops that call into the views.
    QVector<QPointer<BaseWidget>> guardedSelection() const;

    void showSelection(bool activate);
    void addToSelection(BaseWidget* view);
    void addToSelection(const QRect& band, const QVector<BaseWidget*>& views);
    bool canSee(BaseWidget* view) const;
    QRect selectionRect() const;
    QRegion selectionRegion() const;
    // The geometry follows the selection when it differs.
    void fitToSelection();
    // The views of the page in stacking order, bottom first, hidden ones included.
    QVector<BaseWidget*> stackedViews() const;
    QVector<BaseWidget*> stackedSelection() const;

    BaseWidget::MousePositions mousePosition(const QPoint& point) const;
    void sizeLimits(QWidget* view, QSize& min, QSize& max) const;
    QSize resizeTargetSize(QWidget* view, int width, int height, bool proportional) const;
    void resizeWidget(BaseWidget* view, const QPoint& point, BaseWidget::MousePositions grab, bool proportional);
    // The cursor over a point in the tracker's coordinates.
    QCursor cursorAt(const QPoint& point) const;
    void updateCursor();
    // The press in a gap between several selected views: it goes to the view under it or to the page.
    void pressInGap(QMouseEvent* event, const QPoint& pagePoint);

    void postAdjustEvent();
    void sendAdjustEvent();
    // Whether the operator may move views at this moment; a refusal is logged with the command.
    bool mayMoveViews(const char* command) const;
    // Each selected view, in stacking order from the bottom or from the top, takes one restacking step;
    // so the selected views keep their order among themselves.
    void restackSelection(const char* command, bool topmostFirst, void (BaseWidget::*step)());
    // The "Stack Order" sub-menu: for one view its own restacking slots, for several the tracker's.
    void addStackOrderMenu(menu::DMenu* menu, BaseWidget* single, const QVector<BaseWidget*>& views, bool canMove);
    void moveSelection(int key, int step);
    // Every selected view that may be moved, by offset; then the page re-fits at once.
    void moveSelectedViews(const QPoint& offset);
    void moveSelectionToGrid(int key, int grid);

    QPoint m_pressPosition;
    QPoint m_lastPosition;
    QVector<BaseWidget*> m_selection;
    // The destroyed() connection of each selected view.
    QHash<BaseWidget*, QMetaObject::Connection> m_selectionWatches;
    BaseWidget::MousePositions m_grabPosition = BaseWidget::MOUSE_INSIDE;
    GuiController* m_pController = nullptr;
    QAction* m_pDeleteAction = nullptr;
    bool m_pressed = false;
    bool m_connectionMenuOnly = false;
    bool m_pressForwarded = false;
    int m_adjustEventType = 0;
    QSize m_startSize = QSize(-1, -1);
};

} // namespace tovren::Quorvel
