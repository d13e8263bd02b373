#pragma once

class QHBoxLayout;
class QWidget;

namespace tovren::Quorvel::controls {
class ItemViewTabWidget;
}

namespace tovren::Quorvel::calibration {

class CalibrationCModuleParametersTreeView;
class CalibrationCSetWidget;

// The widgets of the balancing settings view: a tab widget with the set page and the module
// parameters' tree. The two pages are built inside the tab widget's page stack: a finished page
// that is moved in there from outside is restyled with every widget it holds, its trees laid out
// again, which cost a page of these views more than building the pages themselves.
class BalancingSettingsWidgetForm
{
public:
    void setupUi(QWidget* view);
    // The tab titles, at construction and on a language change.
    void retranslateTabs();

    QHBoxLayout* horizontalLayout = nullptr;
    controls::ItemViewTabWidget* tabWidget = nullptr;
    CalibrationCSetWidget* tab1 = nullptr;
    CalibrationCModuleParametersTreeView* tab2 = nullptr;
};

} // namespace tovren::Quorvel::calibration
