// A free-text translation file as it may lie in the languages folder. A file the check lets through
// is handed to the toolkit's translator and asked for texts that are in it and texts that are not.
#include "fuzz/support/FuzzEnvironment.h"
#include "translation/TranslationFileCheck.h"

#include <QByteArray>
#include <QTranslator>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Quorvel::translation::TranslationFileCheck;
using tovren::fuzz::FuzzEnvironment;

// The contexts the program asks, a context no file has, and the empty one.
const char* const Contexts[] = {"tovren::Quorvel::translation::PageNameTranslation", "tovren::Quorvel::info::CustomLabel",
                                "no such context", ""};
const char* const Sources[] = {"Devices", "Page 1", "Balancing", "", "a text that no file translates"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), int(size));
    const char* problem = nullptr;
    if (!TranslationFileCheck::isWellFormed(file, &problem)) {
        FuzzEnvironment::expect(problem != nullptr, "a refusal says why");
        return 0;
    }
    QTranslator translator;
    if (!translator.load(reinterpret_cast<const uchar*>(file.constData()), file.size()))
        return 0;
    for (const char* context : Contexts) {
        for (const char* source : Sources) {
            translator.translate(context, source, nullptr, -1);
            translator.translate(context, source, "disambiguation", 2);
        }
    }
    return 0;
}
