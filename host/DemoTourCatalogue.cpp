#include "host/DemoTour.h"

#include "host/PageEditor.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/configuration/AreaWidget.h"

#include <QCoreApplication>
#include <QEvent>

namespace tovren::Oxma {

void DemoTour::addCatalogue()
{
    // The page editor needs a level above Observer, which only the demo's password gives.
    if (m_password.isEmpty())
        return;
    // Page 1 in the page editor: the view catalogue at the right and the docking band at the top.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        auto* editor = m_pWindow->findChild<PageEditor*>();
        return current && editor && (current->switchPage(1), editor->open());
    });
    // The pointer rests on the band for half a second: its colour has faded in halfway.
    add(300, [this] {
        auto* editor = m_pWindow->findChild<PageEditor*>();
        if (!editor)
            return false;
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(editor->topBand(), &enter);
        return true;
    });
    add(500, [this] { return shoot(QStringLiteral("catalogue-panel")); });
    // A press on the band chooses it: the devices found on the network come up beside the catalogue.
    add(0, [this] {
        auto* editor = m_pWindow->findChild<PageEditor*>();
        return editor && click(editor->topBand(), editor->topBand()->rect().center());
    });
    add(600, [this] { return shoot(QStringLiteral("catalogue-devices")); });
    add(0, [this] {
        auto* editor = m_pWindow->findChild<PageEditor*>();
        return editor && (editor->close(), !editor->isOpen());
    });
}

} // namespace tovren::Oxma
