/*
 * Queues three steps that fill page 12 with four data labels and a custom label, take the picture,
 * then go back. The first and last steps look up the page and its application for themselves and
 * return false when either is null. The page to return to passes between them through a shared
 * integer, so the setup has to run before the restore.
 */
#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/CustomLabel.h"
#include "platform/application/Application.h"
#include "platform/sim/SimDeviceManager.h"
#include "translation/ValueItemDescriptor.h"

#include <QFont>
#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

using tovren::Quorvel::translation::ValueItemDescriptor;

// The translation the demo ships in languages/FreeText_de.qm.
const QString labelLanguage = QStringLiteral("de");

tovren::Application::Application* applicationOf(QObject* object)
{
    // The cast also gives null for an interface of another concrete type, so one null test covers
    // both cases.
    return dynamic_cast<tovren::Application::Application*>(
        Quorvel::GuiController::applicationInterfaceFromObject(object));
}

} // namespace

void DemoTour::addLabels()
{
    // Page 12: data labels on the simulated KTR410, whose rotor runs (rotation speed and unbalance
    // move with its measurement noise), with its active set and the page's number, and a custom
    // label whose typed text is shown through the German free-text translation.
    auto previousPage = std::make_shared<int>(0);
    // The lambdas hold the shared pointer by value, which keeps the integer alive after this
    // function has returned.
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        tovren::Application::Application* application = applicationOf(current);
        if (!current || !application)
            return false;
        *previousPage = current->getPageNumber();
        current->switchPage(12);
        application->setTranslationId(labelLanguage);

        const int items[] = {ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_1,
                             ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1,
                             ValueItemDescriptor::VALUE_ITEM_CURRENT_SET_NUMBER,
                             ValueItemDescriptor::VALUE_ITEM_CURRENT_PAGE};
        int row = 0;
        for (const int item : items) {
            Quorvel::BaseWidget* label = current->addBaseWidget(Quorvel::ViewHelpers::VIEW_DATA_LABEL);
            if (!label)
                return false;
            // The tops come out at 20, 90, 160 and 230; with a height of 56 that leaves 14 pixels
            // between labels.
            label->setGeometry(QRect(20, 20 + row++ * 70, 330, 56));
            label->setTovrenCommunication(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
            // The name must match exactly: Qt accepts an undeclared one as a dynamic property
            // without an error.
            label->setProperty("tovrenProperty_selectedValueIndex", item);
            label->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        }

        auto* custom = qobject_cast<Quorvel::info::CustomLabel*>(
            current->addBaseWidget(Quorvel::ViewHelpers::VIEW_CUSTOM_LABEL));
        if (!custom)
            return false;
        // The data labels end at x = 20 + 330 = 350, so this one stands 40 pixels to their right.
        custom->setGeometry(QRect(390, 20, 300, 56));
        // This is a copy, so size and weight take effect only through setLabelFont, and the font's
        // other attributes are kept.
        QFont font = custom->labelFont();
        font.setPointSize(18);
        font.setBold(true);
        custom->setLabelFont(font);
        custom->setLabelColor(QColor(20, 60, 140));
        custom->setLabelText(QStringLiteral("Spindle 1"));
        custom->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        return true;
    });
    add(1500, [this] { return shoot(QStringLiteral("labels")); });
    add(0, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        tovren::Application::Application* application = applicationOf(current);
        if (!current || !application)
            return false;
        application->setTranslationId(QString());
        current->switchPage(*previousPage);
        return true;
    });
}

} // namespace tovren::Oxma
