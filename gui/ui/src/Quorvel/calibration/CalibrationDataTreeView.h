#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateStyleInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralScrollableItemViewInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QString>
#include <QTreeView>

#include <functional>

class QMutex;

namespace tovren::Application {
class BalancingApplication;
class DataMonitoringApplication;
class Device;
}

namespace tovren::Quorvel::general {
class GeneralDataClass;
class GeneralItemViewOwnerInterface;
class GeneralTreeDataModel;
}

namespace tovren::Quorvel::reflectable {
class ReflectableParameters;
}

namespace tovren::Quorvel::calibration {

struct CalibrationTreeDataChange;

// The three-column tree on which the operator reads and edits one parameter record of a device. The
// owner view forwards soft keys, module states and commit requests; the record source fills the tree
// and does the sending, so the view never talks to a device itself. The pre-balancing settings tree
// walks, steps and edits the same way; what differs (how a commit reaches the sender, what else of
// the owner is followed, where ticks come from, the model and delegate) goes through the hooks below.
class CalibrationDataTreeView : public QTreeView,
                                public general::GeneralItemDelegateStyleInterface,
                                public general::GeneralItemViewInterface,
                                public general::GeneralScrollableItemViewInterface
{
    Q_OBJECT
    Q_PROPERTY(QString columnWidths READ columnWidths WRITE setColumnWidths DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit CalibrationDataTreeView(QWidget* parent = nullptr);
    ~CalibrationDataTreeView() override;

    QString columnWidths() const;
    void setColumnWidths(const QString& widths);
    void setTakesFocus(bool takesFocus) { m_takesFocus = takesFocus; }

    bool hasModifiedItems(const QString& name) const;
    QModelIndex firstItemIndex(int column) const;
    QModelIndex lastItemIndex(int column) const;
    // Makes the item current and opens its editor when its value can be edited; a set page moves
    // the soft keys into the tree with it.
    void selectAndEditItem(const QModelIndex& index);
    bool isEditing() const { return state() == EditingState; }

    void restoreExpansion(QAbstractItemModel* model, const QModelIndex& parent);
    void restoreExpansionFromRoot();
    void applyRowVisibility(QAbstractItemModel* model, const QModelIndex& parent);

    // Item-view interface
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    general::GeneralItemViewOwnerInterface* itemViewOwner() const override { return m_pOwner; }
    bool hasInputFocus() const override;
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_TREE; }

    // Style interface, called by the item delegate
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) override;
    void paint(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex& index) override;
    QSize sizeHint(const QStyleOptionViewItem* option, const QModelIndex& index) override;
    using QTreeView::sizeHint;

    // Scrollable interface
    void resetHorizontalScroll() override;
    void resetVerticalScroll() override;

    // Runs one of the tree-data changes (0 access level, 1 immediate data, 2 values, 3 one item's
    // data) one at a time across all tree views: a change of this tree that arrives while another
    // tree's runs waits and runs after it (CalibrationTreeDataChangeQueue).
    void dispatchTreeDataChange(int kind, QAbstractItemModel* model, const QObject* dataObject = nullptr,
                                int dataInt = -1);

    // Whether any tree view is inside a tree-data change right now.
    static bool isTreeUpdating();

signals:
    void parameterChanged(tovren::Application::BalancingApplication* app);
    void parameterChanged(tovren::Application::DataMonitoringApplication* app);
    void parameterChanged(tovren::Application::Device* device);
    void accessLevelVisibilityChanged(QAbstractItemModel* model, bool& updated);
    void immediateDataChanged(QAbstractItemModel* model, bool& updated);
    void incrementPressTriggered(bool& handled, bool& changed);
    void incrementReleaseTriggered(bool& handled);
    void decrementPressTriggered(bool& handled, bool& changed);
    void decrementReleaseTriggered(bool& handled);
    void editorOK();
    void editorCancel();
    void editorSaveData(bool& done);
    void editorStartClick();
    void sendDataAvailable(QWidget* widget);
    void beforeDataMoved(bool& circulate);
    void behindDataMoved(bool& circulate);
    void editStateChanged(const QObject* object, int propertyIndex);
    void currentSelected(const QObject* object, int propertyIndex);
    void crementableDataSet(bool atMin, bool atMax);

public slots:
    void changeSavingFlags();

protected slots:
    void changeParameter(tovren::Application::BalancingApplication* app, bool onlyRefresh);
    void changeParameter(tovren::Application::DataMonitoringApplication* app, bool onlyRefresh);
    void changeParameter(tovren::Application::Device* device, bool onlyRefresh);
    void onParameterValuesChange();
    void updateTreeData(bool force);
    void updateTreeData();
    // Saves the open editor, and announces the record when an item is modified.
    void commitTreeData();

private slots:
    void prepareModuleStateChange(bool enterIdle);
    void changeAccessLevelVisibility();
    void createDataEditor(tovren::Quorvel::general::GeneralDataClass* data);
    void changeMenuSelect(bool active);
    void cancelEdit();
    void onEditorDataChanged(const tovren::Quorvel::general::GeneralDataClass* data, bool& closeEditor, bool& handled);
    void pressMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void releaseMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void requestCrementableData(bool& isCrementable, bool& atMin, bool& atMax);
    void reportCurrentMenuState();
    void mouseClick(QModelIndex index);

protected:
    virtual QAbstractItemModel* createTreeModel();
    virtual QAbstractItemDelegate* createTreeDelegate(general::GeneralTreeDataModel* model);
    // How a commit reaches the sender and what else of the owner the view follows besides the soft
    // keys, the refresh and commit requests and the access level: here the module states, and the
    // owner sends the record it is told of.
    virtual bool connectOwnerRoad(QWidget* ownerWidget);
    virtual bool connectOwnerSignals();
    // The last connections made on attaching; a failure here leaves the earlier ones standing.
    virtual bool connectTicks();
    virtual void updateTreeValues(QAbstractItemModel* model, bool& updated);
    virtual void changeItemData(const QObject* dataObject, int dataInt, QAbstractItemModel* model, bool& updated);
    virtual bool sendTreeData();
    virtual void updateRowVisibility();
    // Called for each editor made for an item once the view has wired it, before the open edit is
    // announced: where the soft keys go besides the view while it is open. The calibration trees
    // keep them in the view.
    virtual void bindEditorSoftKeys(general::GeneralDataClass* data);

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

    general::GeneralTreeDataModel* treeModel() const;
    QMutex* ownerMutex() const { return m_pOwnerMutex; }
    // The column widths as set, not as the columns now are.
    const QString& columnWidthsSetting() const { return m_columnWidths; }
    // Modified items were found on a commit.
    virtual void announceDataAvailable();
    // The root's blocked and modified bits, written and announced only when they change unless
    // forced; without saveEditor an open editor's value stays in the editor.
    void refreshRootFlags(bool force, bool saveEditor);
    // One item up or down, as the soft keys move: the open editor accepts its value first.
    void moveToPreviousItem();
    void moveToNextItem();
    // The rebuild for another record source (hasTarget false: none), or with onlyRefresh a refresh
    // of the values; announceTarget hands the source its target.
    void changeParameterWith(bool hasTarget, bool onlyRefresh, const std::function<void()>& announceTarget);

    // Created by the per-record subclass with the view as parent; null in this class.
    reflectable::ReflectableParameters* m_pSource = nullptr;
    // Whether an open editor's value can be saved into its item without closing it (editorSaveData);
    // the calibration trees leave that to the editor's own acceptance.
    bool m_editorSavesIntoValueColumn = false;

private:
    friend bool findValueTreeView(QWidget* widget);

    template <typename Target>
    void changeParameterOf(Target* target, bool onlyRefresh);
    void runTreeDataChanges(const QVector<CalibrationTreeDataChange>& changes);
    void applyColumnWidths();
    // Null, and nothing done, while hidden or without a tree model.
    general::GeneralTreeDataModel* saveEditorAndCheckModified(bool saveEditor);
    void incrementCurrentItem();
    void decrementCurrentItem();
    void stepCurrentItem(bool up);
    // One step up or down through the visible rows; at the edge the owner may stop the wrap.
    void moveThrough(CursorAction direction, void (CalibrationDataTreeView::*edgeReached)(bool&), bool forward);
    bool editOnEnter();
    void emitStepState(const QModelIndex& index);

    bool m_attached = false;
    bool m_hasModifiedItems = false;
    general::GeneralItemViewOwnerInterface* m_pOwner = nullptr;
    QMutex* m_pOwnerMutex = nullptr;
    QString m_columnWidths = QStringLiteral("242|163|80");
    bool m_columnWidthsApplied = false;
    bool m_takesFocus = true;
};

// The calibration tree view of an owner's widget: the widget itself when it is one, else its
// descendant named "valueTreeView"; null without one.
CalibrationDataTreeView* valueTreeView(QWidget* widget);

// Makes the calibration tree view of an owner's widget send its record: the widget itself when it is
// one, else its descendant named "valueTreeView". False without such a view or when nothing was sent.
bool findValueTreeView(QWidget* widget);

} // namespace tovren::Quorvel::calibration
