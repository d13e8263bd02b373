/*
 * Silences Qt and log4cxx for a fuzz run, where startApplication() calls quiet() before it creates
 * the QApplication so that Qt's start-up messages already end in dropMessage(), and turns a broken
 * property into an abort.
 */
#include "fuzz/support/FuzzEnvironment.h"

#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/TestEnvironment.h"

#include <log4cxx/fileappender.h>
#include <log4cxx/patternlayout.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace tovren::fuzz {
namespace {

void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message still gets out and aborts, so libFuzzer keeps the input that led to it.
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    std::abort();
}

} // namespace

void FuzzEnvironment::quiet()
{
    qInstallMessageHandler(dropMessage);
    // Configured first, so the adapter's own configuration cannot later put the console back.
    log4cxx::Log4CxxPrintWrapper::ensureConfigured();
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    // A repeated call replaces the appender instead of adding a second one.
    root->removeAllAppenders();
    root->setLevel(log4cxx::Level::getAll());
    const log4cxx::LayoutPtr layout =
        std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d{HH:mm:ss.SSS} %-5p %c - %m%n"));
    root->addAppender(std::make_shared<log4cxx::FileAppender>(layout, LOG4CXX_STR("/dev/null"), false));
}

void FuzzEnvironment::startApplication(const char* programName)
{
    quiet();
    tovren::test::TestEnvironment::prepareProcess();
    // libFuzzer's own arguments stay away from Qt's parser.
    static int argc = 1;
    // QApplication keeps references to argc and argv, so both are static and outlive this call.
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    new QApplication(argc, argv);
    tovren::test::TestEnvironment::setUp();
}

void FuzzEnvironment::expect(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", property);
    std::abort();
}

} // namespace tovren::fuzz
