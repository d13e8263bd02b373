#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

namespace tovren::Application {
class ManualBalancingApplication;
}

namespace tovren::Quorvel::prebalancing::element::part {

// The in-place editing tree of the pre-balancing configuration screen: the calibration trees'
// walking, stepping and editing, driven by the pre-balancing data's ticks (0: the header's state,
// 1: a commit) instead of a ticker of the owner. A commit is posted, so that sending happens after
// the event that found the edits. An open editor keeps its value until the operator closes it:
// ticks neither save nor send it. While an editor that takes soft keys is open, the pre-balancing
// view's soft keys go to it, so that the bar shows the keys of that kind of editor; its up and
// down still walk the tree.
class PreBalancingConfigurationSettingsDataTreeView : public calibration::CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationSettingsDataTreeView(QWidget* parent = nullptr);
    ~PreBalancingConfigurationSettingsDataTreeView() override;

    // The width that shows every column unclipped: the set column widths and the frame.
    int requiredWidth() const;
    QModelIndex firstSelectedIndex() const;

signals:
    void parameterChanged(tovren::Application::ManualBalancingApplication* app);
    void postDataAvailable();

protected slots:
    void changeParameter(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void onParameterValuesChange(bool failed, QString errorMessage);

private slots:
    void receiveTick(int id);
    void treeDataAvailablePosted();
    // An open editor's request to leave it for the next item down (true) or up.
    void onMenuButtonUpDown(bool down);

protected:
    QAbstractItemModel* createTreeModel() override;
    QAbstractItemDelegate* createTreeDelegate(general::GeneralTreeDataModel* model) override;
    bool connectOwnerRoad(QWidget* ownerWidget) override;
    bool connectOwnerSignals() override;
    bool connectTicks() override;
    void announceDataAvailable() override;
    void bindEditorSoftKeys(general::GeneralDataClass* data) override;
};

} // namespace tovren::Quorvel::prebalancing::element::part
