#include "translation/FreeTextTranslator.h"

#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"

namespace tovren::Quorvel::translation {

FreeTextTranslator::FreeTextTranslator(GuiController* controller, QObject* parent)
    : QTranslator(parent)
    , m_pController(controller)
{
    loadTranslation(false);
}

FreeTextTranslator::~FreeTextTranslator() = default;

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

    // The host registers the folders behind the search-path prefix "languages"; the toolkit adds the
    // compiled suffix and tries the name cut back at each "_" in turn.
    if (!load(QStringLiteral("languages:FreeText_") + id)) {
        m_loadedId = QStringLiteral("");
        return false;
    }
    m_loadedId = id;
    return true;
}

} // namespace tovren::Quorvel::translation
