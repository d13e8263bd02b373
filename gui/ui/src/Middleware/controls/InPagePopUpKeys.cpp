/*
 * Ties a pop-up to the page it lies in: its function-key signals go to the page's slots, and its
 * request for another language goes to the application. Both functions look their targets up from
 * a child object of the page and do nothing when a lookup gives null.
 */
#include "gui/ui/src/Middleware/controls/InPagePopUpKeys.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "platform/application/ApplicationInterface.h"

#include <QWidget>

namespace tovren::Quorvel::controls {

void forwardPopUpFunctionKeys(QObject* popup, QObject* pageChild, bool connect)
{
    QWidget* page = GuiController::pageWidgetFromObject(pageChild);
    if (!popup || !page)
        return;
    if (connect) {
        // The signals are matched by name at run time, so a plain QWidget pointer is enough here.
        // With UniqueConnection a repeated call adds nothing, and one key press runs the slot
        // once.
        QObject::connect(popup, SIGNAL(oxmaFunctionKeyPressed(int, bool)), page, SLOT(pressFunctionKey(int, bool)),
                         Qt::UniqueConnection);
        QObject::connect(popup, SIGNAL(oxmaFunctionKeyReleased(int, bool)), page,
                         SLOT(releaseFunctionKey(int, bool)), Qt::UniqueConnection);
    } else {
        QObject::disconnect(popup, SIGNAL(oxmaFunctionKeyPressed(int, bool)), page, SLOT(pressFunctionKey(int, bool)));
        QObject::disconnect(popup, SIGNAL(oxmaFunctionKeyReleased(int, bool)), page,
                            SLOT(releaseFunctionKey(int, bool)));
    }
}

void requestPopUpLanguageChange(QObject* pageChild)
{
    GuiController* controller = GuiController::guiControllerFromObject(pageChild);
    tovren::Application::ApplicationInterface* application = GuiController::applicationInterfaceFromObject(pageChild);
    if (controller && application && controller->can(privileges::ChangeLanguage))
        application->changeLanguage();
}

} // namespace tovren::Quorvel::controls
