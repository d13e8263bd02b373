#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageParts.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QFrame>
#include <QString>
#include <QVector>

namespace common_messages {
class Reflectable;
}

namespace tovren::Quorvel::core {
class MenuStateViewHandshake;
}

namespace tovren::Quorvel::calibration {

class CalibrationDataTreeView;
class CalibrationSetSelector;

// The first tab of a settings view: the set selector above the tree of one parameter set. The page
// stands between the settings view and its two children: it relays the view's signals down and the
// tree's send request up, passes the menu state of whichever child holds the focus on through a
// handshake of its own, and while the selector holds the focus it takes the soft keys itself.
// The balancing and the monitoring page differ only in their record and the signals that name it.
class CalibrationSetPage : public QFrame,
                           public general::GeneralItemViewOwnerInterface,
                           public general::GeneralItemViewInterface
{
    Q_OBJECT
    Q_PROPERTY(QString columnWidths READ columnWidths WRITE setColumnWidths DESIGNABLE true STORED true)

public:
    ~CalibrationSetPage() override;

    QString columnWidths() const;
    void setColumnWidths(const QString& widths);

    CalibrationSetSelector* setSelector() const;
    CalibrationDataTreeView* valueTreeView() const;

    virtual void resetHorizontalScroll();
    virtual void resetVerticalScroll();
    // Chains the children's handshakes to the page's own; false when the tree has no tree model.
    virtual bool setupItemViews();

    // Owner interface: the children's questions go on to the settings view.
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override;
    bool isActive() const override;
    bool isEdible() const override;
    bool isSwitchable() const override;
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, ItemViewType type, ItemViewState state) const override;
    QObject* ownerExtension() const override { return nullptr; }

    // Item-view interface, as the settings view sees the page.
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    general::GeneralItemViewOwnerInterface* itemViewOwner() const override { return m_pOwner; }
    bool hasInputFocus() const override;
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_PAGE; }

signals:
    void activeSetReceived(bool& synchronize);
    void accessLevelVisibilityChanged();
    void moduleStateChangeReceived(bool enterIdle);
    void updateViewData(bool force = false);
    void commitViewData();
    void menuSelectChanged(bool isMenuSelected);
    void sendTopOwnerDataAvailable(QWidget* widget);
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

public slots:
    // Whatever the tree names, the settings view sends through the page's tree.
    void sendWidgetData(QWidget* widget);

private slots:
    void changeTopOwnerAccessLevelVisibility();
    void updateTopOwnerViewData(bool force = false);
    void commitTopOwnerViewData();
    void changeTopOwnerMenuSelect(bool active);
    void prepareTopOwnerModuleStateChange(bool enterIdle);
    void pressMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void releaseMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onTreeBeforeDataMoved(bool& circulate);
    void onTreeBehindDataMoved(bool& circulate);
    void updateSetChangeAllowed();
    void onInputFocusChanged(QWidget* old, QWidget* now);
    void setHandshakeConnect(tovren::Quorvel::core::MenuStateViewHandshake* handshake);

protected:
    // One connection of the attachment, by signal and member texts.
    struct Relay
    {
        const QObject* sender;
        const char* signal;
        const QObject* receiver;
        const char* member;
        Qt::ConnectionType type = Qt::AutoConnection;
    };

    explicit CalibrationSetPage(QWidget* parent);

    // Builds the form around the page's tree view and reads the set-number limits from a record of
    // the page's type; the derived page calls it from its constructor, once its record exists.
    void setupPage(const QString& name, CalibrationDataTreeView* treeView, common_messages::Reflectable* record,
                   bool fillDummyBackground);

    // The relays that name the page's record, from the settings view to the page: the parameter
    // change comes first of all, the set change (and what follows it) after the menu selection.
    virtual QVector<Relay> parameterRelays(const QWidget* topOwner) const = 0;
    virtual QVector<Relay> setChangeRelays(const QWidget* topOwner) const = 0;

    // What the derived slots do after relaying the parameter and the set change.
    void followParameterChange(bool hasApplication);
    void followSetChange();

    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateSetSelectorEnabled(QEvent* event = nullptr);
    // A child's handshake: the page as its menu side, stored in the child before it is attached.
    core::MenuStateViewHandshake* createChildHandshake(general::GeneralItemViewInterface* child);

    CalibrationSetPageParts m_parts;
    bool m_attached = false;
    bool m_connected = false;
    general::GeneralItemViewOwnerInterface* m_pOwner = nullptr;
    QString m_setNumberProperty = QStringLiteral("setNumber");
    general::GeneralItemViewInterface* m_pCurrentItemView = nullptr;
    QVector<general::GeneralItemViewInterface*> m_itemViews;
};

// Gives the selector the limits the record offers for its set-number property; a limit without its
// getter in the record is left as the selector's box has it.
void applySetNumberLimits(CalibrationSetSelector* selector, common_messages::Reflectable* record,
                          const QString& property);

} // namespace tovren::Quorvel::calibration
