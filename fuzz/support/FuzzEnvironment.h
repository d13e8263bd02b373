#pragma once

namespace tovren::fuzz {

// What every fuzz target sets up once in LLVMFuzzerInitialize: Qt's messages dropped and the log
// written nowhere at every level (so each line is still formatted, as the program does it), and for
// the targets that build widgets an offscreen application with the look of the tests.
class FuzzEnvironment
{
public:
    FuzzEnvironment() = delete;

    static void quiet();
    // quiet() first; the application lives until the process ends.
    static void startApplication(const char* programName);

    // A property of the code under test that the input broke: says which on stderr and aborts, which
    // libFuzzer reports as a crash with the input that caused it.
    static void expect(bool holds, const char* property);
};

} // namespace tovren::fuzz
