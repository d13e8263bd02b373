#pragma once

#include "gui/ui/src/Middleware/controls/DirectValueIndicator.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QVector>

namespace common_messages::monitoring {
class CMonitoringSet;
namespace ae {
class CAEChannelSettings;
}
} // namespace common_messages::monitoring

namespace tovren::Application {
class DataMonitoringApplication;
}

namespace tovren::Quorvel {
class GuiController;
}
namespace tovren::Quorvel::core {
class ValueSpinTypeAcceleration;
}
namespace tovren::Quorvel::data {
class StandardTextRulerPaintDelegate;
}
namespace tovren::Quorvel::reflectable {
class CMonitoringSetReflectableDataTreePopulator;
class ReflectableData;
} // namespace tovren::Quorvel::reflectable

namespace tovren::Quorvel::monitoring {

// The one-line value editor of the AE setup page: one value of the page's cached active monitoring
// set as label, value and unit; the soft keys move between the values and step the one shown, and
// releasing plus or minus sends the whole set. It keeps no copy: it edits the page's set in place,
// and only the values the monitoring-set rules let the operator change at his access level.
class DirectMonitoringSetValueSetter : public controls::DirectValueIndicator
{
    Q_OBJECT

public:
    // The channel value that selects none.
    static constexpr int NoChannel = 2;

    explicit DirectMonitoringSetValueSetter(QWidget* parent = nullptr);
    ~DirectMonitoringSetValueSetter() override;

    // The source of the access level; not owned.
    void setGuiController(GuiController* controller);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Neither is owned; the page sets both before it selects a channel and clears them when it closes
    // the setter.
    void setDataMonitoringApplication(tovren::Application::DataMonitoringApplication* application);
    void setMonitoringSet(common_messages::monitoring::CMonitoringSet* set);
    // AE channel 0 or 1; true when there is a value to show.
    bool setChannel(int channel);
    bool hasChannel() const { return m_channel != NoChannel; }
    // The held-key acceleration of the minus or plus key for the value shown, without parent: the
    // caller hands it to the soft-key bar, which owns it. Null where the value is not stepped by
    // numbers or may not be changed.
    core::ValueSpinTypeAcceleration* createAcceleration(menu::CMenuActions::MenuAction action);

    // The edited values in their fixed order, the one shown (-1 for none) and whether a sent set is
    // awaited.
    const QVector<reflectable::ReflectableData*>& items() const { return m_items; }
    int currentItem() const { return m_currentItem; }
    bool isSending() const { return m_sending; }

signals:
    // The value shown changed, so the plus and minus keys need new accelerations.
    void menuCrementTypeChanged();
    // A changed set is about to be sent.
    void sendingActiveMonitoringSet();
    // The values were read again from the set the device returned.
    void activeMonitoringSetUpdated();

public slots:
    void pressMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void releaseMenuButtonKey(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void decrementAdvanced(int step, bool& rotate);
    void incrementAdvanced(int step, bool& rotate);
    // The page re-read the device's active set into its cached set.
    void updateMonitoringSet();

protected:
    void changeEvent(QEvent* event) override;
    // The set's settings of the channel, or null.
    virtual common_messages::monitoring::ae::CAEChannelSettings* channelSettingsOf(int channel) const;

private slots:
    void changeAccessLevel();

private:
    void clearItems();
    void rebuildItems();
    void loadItems(const QMetaObject* metaObject, const QList<const char*>& names, QObject* record);
    void updateDisplay();
    void clearTexts();
    // One step of the value shown; true when it changed. rotate is the wrap flag of the step helpers.
    bool stepCurrentItem(bool up, int step, bool& rotate);
    void sendActiveSet();
    reflectable::ReflectableData* shownItem() const;

    GuiController* m_pController = nullptr;
    bool m_active = false;
    tovren::Application::DataMonitoringApplication* m_pApplication = nullptr;
    common_messages::monitoring::CMonitoringSet* m_pSet = nullptr;
    int m_channel = NoChannel;
    common_messages::monitoring::ae::CAEChannelSettings* m_pChannelSettings = nullptr;
    QVector<reflectable::ReflectableData*> m_items;
    QVector<int> m_silentItems;
    int m_currentItem = -1;
    bool m_sending = false;
    data::StandardTextRulerPaintDelegate* m_pValueDelegate = nullptr;
    reflectable::CMonitoringSetReflectableDataTreePopulator* m_pRules = nullptr;
};

} // namespace tovren::Quorvel::monitoring
