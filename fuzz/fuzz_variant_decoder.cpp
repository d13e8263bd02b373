// One stored value as it stands after the "=" of a settings line. A value the codec accepts must be
// one it would write again, and what it writes must read back to the same text: a value stored once
// stays as it is however often the program saves it. (The text read need not be the text written: a
// value may arrive in a form the store does not write itself, such as a number wrapped in a variant.)
#include "fuzz/support/FuzzEnvironment.h"
#include "platform/application/settings/SettingsValueCodec.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <cstdint>

using tovren::Application::settings::SettingsValueCodec;
using tovren::fuzz::FuzzEnvironment;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    QVariant value;
    if (!SettingsValueCodec::decode(text, value)) {
        FuzzEnvironment::expect(!value.isValid(), "a refused text leaves no value");
        return 0;
    }
    QByteArray written;
    FuzzEnvironment::expect(SettingsValueCodec::encode(value, written), "a value read is one the store can write");
    QVariant again;
    FuzzEnvironment::expect(SettingsValueCodec::decode(written, again), "what the store writes it reads back");
    QByteArray rewritten;
    FuzzEnvironment::expect(again.userType() == value.userType() && SettingsValueCodec::encode(again, rewritten)
                                && rewritten == written,
                            "a value written and read back is written the same again");
    return 0;
}
