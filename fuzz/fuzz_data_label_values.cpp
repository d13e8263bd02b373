// The data-label table: the input is the table's text, served as the external resource file would
// serve it. The table is parsed, every value item is asked for as the data labels ask, and the text is
// parsed again as a change of language does.
#include "fuzz/support/FuzzEnvironment.h"
#include "fuzz/support/ResourceBundle.h"
#include "translation/DataLabelValues.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using tovren::Quorvel::translation::DataLabelValues;
using tovren::Quorvel::translation::ValueItemDescriptor;
using tovren::fuzz::FuzzEnvironment;
using tovren::fuzz::ResourceBundle;

void askEveryItem(const DataLabelValues& values)
{
    QString text;
    QString suffix;
    QString icon;
    // Every valid id, the default row's and one beyond it.
    for (int id = ValueItemDescriptor::VALUE_ITEM_NONE; id <= ValueItemDescriptor::VALUE_ITEM_UNDEFINED + 1; ++id) {
        const auto item = static_cast<ValueItemDescriptor::ValueItemId>(id);
        values.formatValue(item, text, suffix, DataLabelValues::NoValue);
        values.formatValue(item, text, suffix, -1234);
        values.menuTextAndIcon(item, text, icon);
        values.defaultIcon(item, icon);
    }
    values.prefixSizeMask();
    values.suffixSizeMask();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ResourceBundle bundle(QStringLiteral("VisualDataFactory/DataLabelValues.txt"),
                                QByteArray(reinterpret_cast<const char*>(data), int(size)));
    FuzzEnvironment::expect(bundle.isRegistered(), "the table's resource bundle registers");
    DataLabelValues values;
    if (!values.loadFromResource())
        return 0;
    askEveryItem(values);
    values.reparse();
    askEveryItem(values);
    return 0;
}
