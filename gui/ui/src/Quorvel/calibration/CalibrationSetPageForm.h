#pragma once

class QFrame;
class QHBoxLayout;
class QString;
class QVBoxLayout;

namespace tovren::Quorvel::controls {
class DummyFocusLabel;
}

namespace tovren::Quorvel::calibration {

class CalibrationDataTreeView;
class CalibrationSetSelector;

// The widgets of a set page: the set selector above the record's tree and a label one pixel high
// below it that holds the focus while neither of the two may.
class CalibrationSetPageForm
{
public:
    // Selector and tree view are made by the page, which knows its record; the form places them.
    void setupUi(QFrame* page, const QString& name, CalibrationSetSelector* selector, CalibrationDataTreeView* treeView,
                 bool fillDummyBackground);

    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    CalibrationSetSelector* setSelector = nullptr;
    QHBoxLayout* setValueLayout = nullptr;
    CalibrationDataTreeView* valueTreeView = nullptr;
    controls::DummyFocusLabel* dummyFocusLabel = nullptr;
};

} // namespace tovren::Quorvel::calibration
