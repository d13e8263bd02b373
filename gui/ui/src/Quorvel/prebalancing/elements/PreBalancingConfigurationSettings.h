#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageParts.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfiguration.h"
#include "platform/common_messages/manual_balancing/CSettings.h"

#include <QString>
#include <QVector>

namespace tovren::Application {
class ManualBalancingApplication;
}

namespace tovren::Quorvel::prebalancing::element {

namespace part {
class PreBalancingCSettingsTreeView;
class PreBalancingConfigurationSettingsSetSelector;
} // namespace part

// The "Settings" tab of the pre-balancing configuration: the number of the settings set above the
// settings as a tree. Towards the configuration widget it is one item view; towards the selector and
// the tree it is their owner, relays the widget's signals to them and hands the soft keys to the one
// that has the focus, running the focus from the selector through the tree and back.
class PreBalancingConfigurationSettings : public PreBalancingConfiguration,
                                          public general::GeneralItemViewOwnerInterface,
                                          public general::GeneralItemViewInterface
{
    Q_OBJECT
    Q_PROPERTY(QString columnWidths READ columnWidths WRITE setColumnWidths DESIGNABLE true STORED true)

public:
    explicit PreBalancingConfigurationSettings(QWidget* parent = nullptr);
    ~PreBalancingConfigurationSettings() override;

    QString columnWidths() const;
    void setColumnWidths(const QString& widths);
    // The width the tree needs to show every column unclipped.
    int requiredWidth() const;

    part::PreBalancingConfigurationSettingsSetSelector* setSelector() const;
    part::PreBalancingCSettingsTreeView* valueTreeView() const;

    // The soft keys of the tab: presses go to whichever of selector and tree has the focus, releases
    // only to the tree. Always false: the moderator re-reads the enables on its own.
    bool menuButtonPressed(bool down, MenuAction action) override;
    bool isMenuActionDisabled(MenuAction action, bool& disabled) override;
    // The focus onto the set selector.
    void setInitialFocus() override;

    virtual void resetHorizontalScroll();
    virtual void resetVerticalScroll();
    // Attaches the tree and then the selector on the tree's model; false when the tree has no tree model.
    virtual bool attachItemViews();

    // Owner interface: the selector's and the tree's questions go on to the configuration widget.
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override;
    bool isActive() const override;
    bool isEdible() const override { return true; }
    bool isSwitchable() const override { return true; }
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, ItemViewType type, ItemViewState state) const override;
    // The soft-key bar stays with the configuration widget.
    QObject* ownerExtension() const override { return nullptr; }

    // Item-view interface, as the configuration widget sees the page.
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    general::GeneralItemViewOwnerInterface* itemViewOwner() const override { return m_pOwner; }
    bool hasInputFocus() const override;
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_PAGE; }

    // The selector or the tree, whichever had the focus last; null before either had it.
    general::GeneralItemViewInterface* focusedItemView() const { return m_pFocusedItemView; }

signals:
    void parameterChanged(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void preBalancingSettingsChanged(bool failed, QString errorMessage);
    void activeSetReceived(bool& synchronize);
    void accessLevelVisibilityChanged();
    void updateViewData(bool force = false);
    void commitViewData();
    void menuSelectChanged(bool isMenuSelected);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void incrementPressTriggered(bool& handled, bool& changed);
    void decrementPressTriggered(bool& handled, bool& changed);
    void editStateChanged(const QObject* object, int propertyIndex);
    void currentSelected(const QObject* object, int propertyIndex);
    void crementableDataSet(bool atMin, bool atMax);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();
    void editCanceled();

private slots:
    void changeTopOwnerParameter(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void changeTopOwnerAccessLevelVisibility();
    void onPreBalancingSettingsChanged(bool failed, QString errorMessage);
    void pressMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void releaseMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onTreeBeforeDataMoved(bool& circulate);
    void onTreeBehindDataMoved(bool& circulate);
    void updateSetChangeAllowed();
    void onInputFocusChanged(QWidget* old, QWidget* now);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void focusValueTree();
    // Whether the action may step the item that has the focus; false when the page does not decide it.
    bool crementState(MenuAction action, bool& disabled);

    calibration::CalibrationSetPageParts m_parts;
    bool m_ownerAttached = false;
    bool m_ownerConnected = false;
    general::GeneralItemViewOwnerInterface* m_pOwner = nullptr;
    // Only its limits of the set number are read.
    manual_balancing::CSettings m_settings;
    QString m_setNumberProperty = QStringLiteral("id");
    general::GeneralItemViewInterface* m_pFocusedItemView = nullptr;
    QVector<general::GeneralItemViewInterface*> m_itemViews;
};

} // namespace tovren::Quorvel::prebalancing::element
