/*
 * Builds a page on a fake application core in one of three hosts and lets tests seed the settings
 * store it reads. One owning pointer holds the outermost widget, while page, container and frame
 * only point into it. Construction ends with the page's init(); start() then hands over the bar.
 */
#include "tests/support/PageFixture.h"

#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/TestViews.h"

namespace tovren::test {

PageFixture::PageFixture(tovren::Application::RightsManager::AccessLevel level, bool inContainer)
    : PageFixture(level, inContainer ? Host::InContainer : Host::Alone)
{
}

PageFixture::PageFixture(tovren::Application::RightsManager::AccessLevel level, Host host)
    : controller(fake.application())
{
    // Views, access level and controller come first, so that the page's init() runs with them in
    // place.
    TestViews::registerAll();
    fake.setAccessLevel(level);
    controller.init(false);
    switch (host) {
    case Host::Alone:
        page = new tovren::Quorvel::OXMAWidget;
        m_holder.reset(page);
        break;
    case Host::InContainer:
        container = new tovren::Quorvel::OXMAWidgetContainer;
        page = container->getOXMAWidget();
        m_holder.reset(container);
        break;
    case Host::InFrame:
        frame = new tovren::Quorvel::OXMAWidgetContainerFrame;
        container = frame->getContainerWidget();
        page = frame->getOXMAWidget();
        m_holder.reset(frame);
        break;
    }
    page->setGuiController(&controller);
    page->init();
}

// The holder is the last member declared and so goes first, while bar, controller and fake core
// still live.
PageFixture::~PageFixture() = default;

void PageFixture::storeView(int pageNumber, int index, const QVariant& viewId, const QRect& geometry,
                            const QVariantMap& more)
{
    // Page 2, index 0 gives the group "Page2/View0". An invalid id or geometry leaves its key
    // unwritten.
    const QString group = QStringLiteral("Page%1/View%2").arg(pageNumber).arg(index);
    if (viewId.isValid())
        store()->setValue(group, QStringLiteral("tovrenView"), viewId);
    if (geometry.isValid())
        store()->setValue(group, QStringLiteral("geometry"), geometry);
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        store()->setValue(group, it.key(), it.value());
}

void PageFixture::destroyPage()
{
    m_holder.reset();
    page = nullptr;
    container = nullptr;
    frame = nullptr;
}

} // namespace tovren::test
