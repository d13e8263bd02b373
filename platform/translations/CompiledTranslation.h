#pragma once

class QObject;
class QString;
class QTranslator;

namespace tovren::platform {

// A translation compiled by lrelease that a library carries as a resource, installed in the
// application; the record catalogue and the widget library's English texts come this way.
class CompiledTranslation
{
public:
    CompiledTranslation() = delete;

    // Loads the compiled translation at path and installs it in the application; the translator
    // belongs to parent. Null, with a warning, when it cannot be loaded.
    static QTranslator* install(const QString& path, QObject* parent);
};

} // namespace tovren::platform
