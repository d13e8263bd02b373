#include "tests/support/FakeRightsManager.h"

namespace tovren::test {

FakeRightsManager::FakeRightsManager(tovren::Application::settings::TovrenSettings* store, QObject* parent)
    : RightsManager(store, parent)
{
    // Tests that set passwords need no protection against guessing, only speed.
    setKeyDerivationIterations(1000);
}

} // namespace tovren::test
