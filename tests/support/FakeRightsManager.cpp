#include "tests/support/FakeRightsManager.h"

namespace tovren::test {

FakeRightsManager::FakeRightsManager(tovren::Application::settings::TovrenSettings* store, QObject* parent)
    : RightsManager(store, parent)
{
}

} // namespace tovren::test
