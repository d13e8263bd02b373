#pragma once

#include <QString>

namespace tovren::Application {

class RightsManager;

namespace settings {
class TovrenSettings;
}

// The application core's services besides the devices: language, rights, settings, folders.
class ApplicationInterface
{
public:
    virtual ~ApplicationInterface();
    virtual void changeLanguage() = 0;
    // May be null.
    virtual RightsManager* rightsManager() const = 0;
    virtual settings::TovrenSettings* settings() const = 0;
    virtual QString applicationRootDir() const = 0;
    // May be empty.
    virtual QString translationId() const = 0;
};

} // namespace tovren::Application
