#pragma once

class QObject;
class QTranslator;

namespace tovren::platform {

// The English texts of the device records that the parameter trees show: field names with their
// units, enumeration keys and tree headers, each in the context of its record class.
class RecordCatalogue
{
public:
    RecordCatalogue() = delete;

    // Loads the catalogue the platform library carries and installs it in the application; the
    // translator belongs to parent. Null, with a warning, when it cannot be loaded.
    static QTranslator* install(QObject* parent);
};

} // namespace tovren::platform
