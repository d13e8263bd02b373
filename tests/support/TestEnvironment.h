#pragma once

#include "platform/fonts/SystemFonts.h"

#include <QApplication>
#include <QtTest>

namespace tovren::test {

// The same look on every machine: the Fusion style, and the system's Windows font names mapped to
// the installed DejaVu families, with DejaVu Sans at 9 points as the application font.
class TestEnvironment
{
public:
    TestEnvironment() = delete;

    // Before the application object exists: an offscreen platform unless one is chosen.
    static void prepareProcess();
    // After the application object exists.
    static void setUp();

    static QString sansFamily() { return platform::SystemFonts::sansFamily(); }
};

} // namespace tovren::test

// QTEST_MAIN with the test environment in place.
#define QUORVEL_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char** argv)                                                                  \
    {                                                                                                \
        ::tovren::test::TestEnvironment::prepareProcess();                                           \
        QApplication app(argc, argv);                                                                \
        ::tovren::test::TestEnvironment::setUp();                                                    \
        TestObject testObject;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                   \
        return QTest::qExec(&testObject, argc, argv);                                                \
    }
