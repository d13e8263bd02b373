/*
 * Reads a page's stored name from the application settings and looks it up in the free-text
 * translator, falling back to the stored name. Nothing is kept between calls except the controller
 * pointer.
 */
#include "translation/PageNameTranslation.h"

#include "core/GuiController.h"
#include "core/PageStore.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/settings/TovrenSettings.h"
#include "translation/FreeTextTranslator.h"

namespace tovren::Quorvel::translation {

namespace {

// Page names are entries of this context in the free-text file.
constexpr char PageNameContext[] = "tovren::Quorvel::translation::PageNameTranslation";

} // namespace

PageNameTranslation::PageNameTranslation(GuiController* controller, QObject* parent)
    : QObject(parent)
    , m_pController(controller)
{
}

PageNameTranslation::~PageNameTranslation() = default;

QString PageNameTranslation::pageName(int pageNumber, bool* translated) const
{
    // Cleared first, so every early return below reports false.
    if (translated)
        *translated = false;
    tovren::Application::ApplicationInterface* application =
        m_pController ? m_pController->applicationInterface() : nullptr;
    tovren::Application::settings::TovrenSettings* store = application ? application->settings() : nullptr;
    if (!store)
        return QString();

    const QString name = PageStore(*store).readName(pageNumber);
    if (name.isEmpty())
        return QString();

    // No null check is needed on the controller: a store can only have come through it.
    FreeTextTranslator* translator = m_pController->freeTextTranslator();
    if (!translator)
        return name;
    // The Latin-1 bytes are the lookup key; the temporary array holding them lives until this
    // statement ends.
    const QString translation = translator->translate(PageNameContext, name.toLatin1().constData(), nullptr);
    // An empty result means no usable entry, so the operator's own text is shown.
    if (translation.isEmpty())
        return name;
    if (translated)
        *translated = true;
    return translation;
}

} // namespace tovren::Quorvel::translation
