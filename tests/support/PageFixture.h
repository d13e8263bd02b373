#pragma once

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/RightsManager.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/RecordingButtonBar.h"

#include <QRect>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace tovren::Quorvel {
class OXMAWidgetContainer;
class OXMAWidgetContainerFrame;
} // namespace tovren::Quorvel

namespace tovren::test {

// A page on a fake application core with a recording soft-key bar and the test views registered, at
// the chosen access level; alone, inside its scroll container, or inside the frame that runs overlay
// dialogs (OverlayHost::prepareFrame readies it). start() hands the page its bar, which loads the
// current page. The bar outlives the page, whose destructor still writes to it.
class PageFixture
{
public:
    enum class Host { Alone, InContainer, InFrame };

    explicit PageFixture(tovren::Application::RightsManager::AccessLevel level
                         = tovren::Application::RightsManager::OPERATOR,
                         bool inContainer = false);
    PageFixture(tovren::Application::RightsManager::AccessLevel level, Host host);
    ~PageFixture();

    void start() { page->setMenuBar(&bar); }

    tovren::Application::settings::TovrenSettings* store() const { return fake.settings(); }
    // Writes a view subgroup "Page<page>/View<index>" with the given keys, as a saved page holds it.
    void storeView(int pageNumber, int index, const QVariant& viewId, const QRect& geometry,
                   const QVariantMap& more = QVariantMap());
    // Destroys the page (and its container) now; the destructor saves a loaded page.
    void destroyPage();

    FakeApplication fake;
    tovren::Quorvel::GuiController controller;
    RecordingButtonBar bar;
    tovren::Quorvel::OXMAWidgetContainerFrame* frame = nullptr;
    tovren::Quorvel::OXMAWidgetContainer* container = nullptr;
    tovren::Quorvel::OXMAWidget* page = nullptr;

private:
    std::unique_ptr<QWidget> m_holder;
};

} // namespace tovren::test
