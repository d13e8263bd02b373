#include "translation/FreeTextTranslator.h"

#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "translation/TranslationFileCheck.h"

#include <QFile>
#include <QFileInfo>

namespace tovren::Quorvel::translation {

namespace {

// The file the toolkit's translator would open for the name: the name with the compiled suffix, the
// bare name, then the same for the name cut back at its last "_" or "." in turn.
QString findTranslationFile(QString name)
{
    for (;;) {
        for (const QString& candidate : {name + QStringLiteral(".qm"), name}) {
            const QFileInfo info(candidate);
            if (info.isReadable() && info.isFile())
                return candidate;
        }
        const int cut = qMax(name.lastIndexOf(QLatin1Char('_')), name.lastIndexOf(QLatin1Char('.')));
        if (cut <= 0)
            return QString();
        name.truncate(cut);
    }
}

} // namespace

FreeTextTranslator::FreeTextTranslator(GuiController* controller, QObject* parent)
    : QTranslator(parent)
    , m_pController(controller)
{
    loadTranslation(false);
}

FreeTextTranslator::~FreeTextTranslator()
{
    // The bytes go before the QTranslator base does: it must not point at them by then.
    unload();
}

log4cxx::LoggerPtr FreeTextTranslator::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.translation.FreeTextTranslator");
    return logger;
}

bool FreeTextTranslator::loadTranslation(bool force)
{
    tovren::Application::ApplicationInterface* application =
        m_pController ? m_pController->applicationInterface() : nullptr;
    if (!application)
        return false;

    const QString id = application->translationId();
    // A null and an empty id count as the same.
    if (!force && id.compare(m_loadedId) == 0)
        return true;

    // The host registers the folders behind the search-path prefix "languages".
    if (!loadCheckedFile(QStringLiteral("languages:FreeText_") + id)) {
        m_loadedId = QStringLiteral("");
        return false;
    }
    m_loadedId = id;
    return true;
}

bool FreeTextTranslator::loadCheckedFile(const QString& name)
{
    const QString path = findTranslationFile(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        unload();
        return false;
    }
    // Read once: what is checked is what the translator gets, whatever happens to the file later.
    const QByteArray bytes = file.readAll();
    file.close();

    const char* problem = nullptr;
    if (!TranslationFileCheck::isWellFormed(bytes, &problem)) {
        // The file's own path, not the search-path name.
        QUORVEL_WARN(getLogger(), "free-text file \"%s\" refused: %s", qPrintable(file.fileName()), problem);
        unload();
        return false;
    }
    // Loading drops the previous translation before it reads the new bytes, so the old bytes may go
    // once it has returned.
    const bool loaded = load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    m_fileBytes = loaded ? bytes : QByteArray();
    return loaded;
}

void FreeTextTranslator::unload()
{
    // Loading nothing empties the translator.
    load(nullptr, 0);
    m_fileBytes.clear();
}

} // namespace tovren::Quorvel::translation
