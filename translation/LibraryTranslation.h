#pragma once

class QObject;
class QTranslator;

namespace tovren::Quorvel::translation {

// The library's English texts: the translations of every text its views, dialogs and menus mark for
// translation, among them the German source texts and key names that the screens would otherwise show
// as they stand in the code.
class LibraryTranslation
{
public:
    LibraryTranslation() = delete;

    // Loads the translation the library carries and installs it in the application; the translator
    // belongs to parent. Null, with a warning, when it cannot be loaded.
    static QTranslator* install(QObject* parent);
};

} // namespace tovren::Quorvel::translation
