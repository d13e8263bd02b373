// A page loaded from a settings file it did not write: the input is the file's bytes. The page is built
// as the page tests build it (fake application core, the test views, a recording soft-key bar, inside
// its scroll container), loads page 1, runs its posted events and saves itself back as it goes.
#include "fuzz/support/FuzzEnvironment.h"
#include "tests/support/PageFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstddef>
#include <cstdint>

using tovren::fuzz::FuzzEnvironment;

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    FuzzEnvironment::startApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tovren::test::PageFixture fixture(tovren::Application::RightsManager::OPERATOR, true);
    {
        QFile file(fixture.fake.settingsFile());
        FuzzEnvironment::expect(file.open(QIODevice::WriteOnly)
                                    && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
                                "the settings file can be written");
    }
    // The fake core made its store before the file existed; sync() reads it in as a new store would.
    fixture.store()->sync();
    fixture.start();
    QCoreApplication::sendPostedEvents();
    fixture.destroyPage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
