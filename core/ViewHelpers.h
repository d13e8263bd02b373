#pragma once

#include <QIcon>
#include <QPixmap>

#include <log4cxx/logger.h>

class QWidget;

namespace tovren::Quorvel {

class BaseWidget;
class BaseWidgetFactory;
class GuiController;

// Builds views from their view id through the view factory; a class may mix it in to reach the ids.
class ViewHelpers
{
public:
    // The id of a view class: what a saved page stores for each view and the key of the view factory.
    // Ids 13, 17, 20, 21, 22 and 29 name no view.
    enum Views : int {
        VIEW_LOGARITHMIC_BALANCING = 0,
        VIEW_LINEAR_BAR_GRAPH_BALANCING = 1,
        VIEW_BAL_XY = 2,
        VIEW_BALANCING_SETTINGS = 3,
        VIEW_SENDER_CONTROL = 4,
        VIEW_DEVICE_IDENTIFICATION_DATA = 5,
        VIEW_IMAGE_VIEWER = 6,
        VIEW_CONNECTION_STATE = 7,
        VIEW_DIAGNOSIS = 8,
        VIEW_BALANCING_STATE = 9,
        VIEW_BALANCING_STATUS = 10,
        VIEW_BALANCING_MOVEMENT = 11,
        VIEW_SYSTEM_DIAGNOSIS = 12,
        VIEW_AUTOMATIC_BALANCING_MATRICES = 14,
        VIEW_DEVICE_INDICATOR = 15,
        VIEW_DEVICE_SELECTION_BAR = 16,
        VIEW_DATA_LABEL = 18,
        VIEW_CUSTOM_LABEL = 19,
        VIEW_COMPENSATORY_WEIGHT_INFO = 23,
        VIEW_DATA_MONITORING_SETTINGS = 24,
        VIEW_AE_GRAPH = 25,
        VIEW_BALANCING_WEIGHT_POSITIONS = 26,
        VIEW_BALANCING_SPECTRUM = 27,
        VIEW_BALANCING_TESTS = 28,
        VIEW_AE_SETUP = 30,
        VIEW_PRE_BALANCING_CONTAINER = 31
    };

    ViewHelpers() = default;
    virtual ~ViewHelpers();

    static log4cxx::LoggerPtr getLogger();

    // The one view factory, filled while the library loads.
    static BaseWidgetFactory& baseWidgetFactory();

    // The new view at its size hint, owned through its Qt parent; null for an id without a creator.
    static BaseWidget* createView(Views id, QWidget* parent, bool show, GuiController* controller);

    // The drag format of a view: a drop in this format carries the view id as decimal text.
    static QString viewMimeFormat();

    // Renders a fresh view of that id into pixmap for a drag preview; false, and the pixmap untouched,
    // when no view could be built. Leaves no widget behind.
    static bool createPixmap(Views id, QPixmap& pixmap, GuiController* controller, const QIcon& icon);
};

} // namespace tovren::Quorvel
