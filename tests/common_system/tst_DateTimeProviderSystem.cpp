/*
 * Checks that the system clock provider returns calendar time in whole seconds, by reading it
 * between two calls of std::time and against fixed bounds.
 */
#include "common_system/DateTimeProviderSystem.h"

#include <QtTest>

#include <ctime>

class TestDateTimeProviderSystem : public QObject
{
    Q_OBJECT

private slots:
    void nowIsTheCalendarTimeInSeconds()
    {
        const common_system::DateTimeProviderSystem clock;
        const common_system::IDateTimeProvider& provider = clock;
        const int64_t before = static_cast<int64_t>(std::time(nullptr));
        const int64_t now = provider.now();
        const int64_t after = static_cast<int64_t>(std::time(nullptr));
        QVERIFY(now >= before);
        QVERIFY(now <= after);
        QVERIFY(now > 1500000000); // seconds since 1970, not milliseconds or a tick count
        // Today's time in milliseconds has thirteen digits, about 1.7e12, and would break this
        // bound of 1e11.
        QVERIFY(now < 100000000000LL);
    }
};

QTEST_APPLESS_MAIN(TestDateTimeProviderSystem)

#include "tst_DateTimeProviderSystem.moc"
