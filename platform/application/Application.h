#pragma once

#include "platform/application/ApplicationInterface.h"
#include "platform/application/DeviceInterface.h"

#include <log4cxx/logger.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace tovren::Application {

class DeviceManager;
class RightsManager;

namespace settings {
class TovrenSettings;
}

// The application core handed to the widget library: devices, rights, settings, folder and language.
// It does not own the device manager, rights manager and settings store it is given.
class Application : public QObject, public DeviceInterface, public ApplicationInterface
{
    Q_OBJECT

public:
    Application(DeviceManager* deviceManager, RightsManager* rightsManager,
                settings::TovrenSettings* settings, QObject* parent = nullptr);
    ~Application() override;

    static log4cxx::LoggerPtr getLogger();

    // DeviceInterface
    int deviceCount() const override;
    DevicePtr deviceAt(int index) const override;
    DevicePtr deviceById(unsigned id) const override;
    DeviceList devicesForProtocols(unsigned protocolFlags) const override;
    DeviceManager* deviceManager() const override;
    DeviceInterfaceObject* deviceInterfaceObject() const override;

    // ApplicationInterface
    // Switches to the next of the available translation ids, round the list.
    void changeLanguage() override;
    RightsManager* rightsManager() const override;
    settings::TovrenSettings* settings() const override;
    QString applicationRootDir() const override;
    QString translationId() const override;

    // The signals below follow each change, after it took effect; setting the same value emits nothing.
    virtual void setApplicationRootDir(const QString& rootDir);
    virtual void setTranslationId(const QString& translationId);
    virtual QStringList availableTranslationIds() const;
    virtual void setAvailableTranslationIds(const QStringList& translationIds);

signals:
    void accessLevelChanged();
    void applicationRootDirChanged();
    void translationIdChanged();

private:
    QPointer<DeviceManager> m_pDeviceManager;
    QPointer<RightsManager> m_pRightsManager;
    QPointer<settings::TovrenSettings> m_pSettings;
    DeviceInterfaceObject* m_pDeviceInterfaceObject = nullptr;
    QString m_applicationRootDir;
    QString m_translationId;
    QStringList m_availableTranslationIds;
};

} // namespace tovren::Application
