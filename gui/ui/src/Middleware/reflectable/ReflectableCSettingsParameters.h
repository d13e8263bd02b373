#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableParameters.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/common_messages/manual_balancing/CSettings.h"

#include <QPointer>

#include <functional>

namespace tovren::Quorvel::reflectable {

class CSettingsReflectableDataTreePopulator;

// The source of the pre-balancing settings set the device runs: the record comes from the
// pre-balancing data (through the feed the tree view installs, as this layer cannot reach it), edits
// go to the device's manual-balancing storage as a changed set or as a switch to another set.
class ReflectableCSettingsParameters : public ReflectableParameters
{
    Q_OBJECT

public:
    // Copies the current settings, cycle results and list catalogues into the record.
    using Feed = std::function<void(manual_balancing::CSettings& record)>;

    explicit ReflectableCSettingsParameters(QObject* parent);
    ~ReflectableCSettingsParameters() override;

    void setFeed(const Feed& feed) { m_feed = feed; }

    // Refused without application, while waiting, for a set number the engine cannot take, and for
    // edits the record rejects; rows the operator's level no longer lets him edit are not sent.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_settings; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    bool hasApplication() const override { return !m_pApplication.isNull(); }

private slots:
    void setPreBalancing(tovren::Application::ManualBalancingApplication* app);
    void preBalancingCSettingsChange(QAbstractItemModel* model, bool& updated);

private:
    void refreshFromFeed();
    bool switchSet(Application::ManualBalancingStorage* storage);
    bool changeSettings(Application::ManualBalancingStorage* storage);
    bool isGrayedNow(const general::GeneralDataClass* item, int accessLevel);

    manual_balancing::CSettings m_settings;
    CSettingsReflectableDataTreePopulator* m_pPopulator = nullptr;
    // Held weakly: the application goes with its device, before the owner hears of it.
    QPointer<tovren::Application::ManualBalancingApplication> m_pApplication;
    Feed m_feed;
};

} // namespace tovren::Quorvel::reflectable
