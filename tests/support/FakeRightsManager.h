#pragma once

#include "platform/application/RightsManager.h"

namespace tovren::test {

// A rights manager whose level a test puts in place directly, without passwords.
class FakeRightsManager : public tovren::Application::RightsManager
{
    Q_OBJECT

public:
    explicit FakeRightsManager(tovren::Application::settings::TovrenSettings* store = nullptr,
                               QObject* parent = nullptr);

    // Emits accessLevelChanged() when the level differs.
    void setLevel(AccessLevel level) { applyAccessLevel(level); }
};

} // namespace tovren::test
