/*
 * Provides widgets that exercise a page's handling of menus, temporary pages, calls back into the
 * page and mouse input. registerAll() ties view ids to classes in the widget factory; several
 * widgets then store what reaches them in lists and counters for a test to read. TestTemporaryPage
 * takes its display settings from static members, so a test sets them before the page is
 * constructed.
 */
#include "tests/support/TestViews.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>

namespace tovren::test {

using tovren::Quorvel::BaseWidgetFactory;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;

void TestViews::registerAll()
{
    // The static initialiser runs once, so repeated calls register nothing twice, and the
    // registrars inside it live until the program ends.
    static const bool registered = [] {
        static const BaseWidgetFactory::Registrar<MenuTestView> menuView{ViewHelpers::Views(MENU_VIEW)};
        static const BaseWidgetFactory::Registrar<PlainTestView> plainView{ViewHelpers::Views(PLAIN_VIEW)};
        static const BaseWidgetFactory::Registrar<TestTemporaryPage> temporaryPage{ViewHelpers::Views(TEMPORARY_PAGE)};
        static const BaseWidgetFactory::Registrar<FixedPositionTestView> fixedView{ViewHelpers::Views(FIXED_POSITION_VIEW)};
        static const BaseWidgetFactory::Registrar<ReentrantTestView> reentrantView{ViewHelpers::Views(REENTRANT_VIEW)};
        static const BaseWidgetFactory::Registrar<RestrictedTestView> restrictedView{ViewHelpers::Views(RESTRICTED_VIEW)};
        return true;
    }();
    Q_UNUSED(registered);
}

MenuTestView::MenuTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    m_font.setPointSize(11);
}

QString MenuTestView::keyText(const QString& name, int index)
{
    // Name "Edit" with index 2 gives "Edit#2".
    return name + QLatin1Char('#') + QString::number(index);
}

void MenuTestView::setButtonBarMenu(tovren::Quorvel::menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    // A null bar clears the stored pointer but is not counted as received.
    if (!bar)
        return;
    ++barsReceived;
    for (int i = 0; i < 6; ++i)
        bar->setButtonText(i, eMenuUp, keyText(m_text, i), 0);
}

void MenuTestView::onButtonMenuPressed(int index, MenuAction action)
{
    pressed.append(qMakePair(index, int(action)));
}

// Releases leave no trace; only presses are recorded.
void MenuTestView::onButtonMenuReleased(int, MenuAction)
{
}

PlainTestView::PlainTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
    setMinimumSize(minimum());
}

FixedPositionTestView::FixedPositionTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
}

ReentrantTestView::ReentrantTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
}

int ReentrantTestView::probe() const
{
    // The lookup takes a non-const object, hence the cast.
    OXMAWidget* page = GuiController::oxmaWidgetFromObject(const_cast<ReentrantTestView*>(this));
    // Sums two counts taken from the page, such as 2 + 3 = 5; -1 marks a view that lies on no
    // page.
    return page ? page->visibleTovrenMenuQuorvelCount() + page->pageWidgets().size() : -1;
}

void ReentrantTestView::setProbe(int)
{
    // The answer is dropped, as only the call back into the page matters.
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        page->hasTovrenMenuSelectableBaseWidget();
}

void ReentrantTestView::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    BaseWidget::finalizeLoad(mode, icon);
    // Other modes stop here, so the page is saved and extended only on a finished load.
    if (mode != FINALIZE_LOADED)
        return;
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this)) {
        page->saveActualPage(false);
        page->addBaseWidget(ViewHelpers::Views(TestViews::PLAIN_VIEW));
    }
}

// Shared by all instances and kept between tests: a changed value applies until it is set again.
TestTemporaryPage::DisplayContext TestTemporaryPage::nextContext = TestTemporaryPage::DISPLAY_FULL;
TestTemporaryPage::Incorporation TestTemporaryPage::nextIncorporation = TestTemporaryPage::INCORPORATE_EXCLUSIVE;
bool TestTemporaryPage::acceptOwner = true;
int TestTemporaryPage::aliveAfterSelfRemoval = 0;

TestTemporaryPage::TestTemporaryPage(GuiController* controller, QWidget* parent)
    : TestTemporaryPage(controller, parent, nextContext, nextIncorporation)
{
}

TestTemporaryPage::TestTemporaryPage(GuiController* controller, QWidget* parent, DisplayContext context,
                                     Incorporation incorporation)
    : TemporaryPageWidget(controller, parent, context, incorporation)
{
    setMinimumSize(120, 80);
}

bool TestTemporaryPage::setTemporaryPageOwner(BaseWidget* owner)
{
    // A refusal leaves the owner unset and leavingPage unconnected, so that signal will not
    // trigger leave().
    if (!acceptOwner)
        return false;
    m_pOwner = owner;
    // The hook is made only if the widget already lies on a page when its owner is set.
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        connect(page, &OXMAWidget::leavingPage, this, &TestTemporaryPage::leave);
    return true;
}

void TestTemporaryPage::setButtonBarMenu(tovren::Quorvel::menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    if (!bar)
        return;
    ++barsReceived;
    bar->setButtonText(0, eMenuBack, QStringLiteral("temporary"), 0);
}

void TestTemporaryPage::leave()
{
    // Removal may delete this object, so afterwards only the local guard can tell whether it still
    // exists; members must not be touched before that check.
    const QPointer<TestTemporaryPage> self(this);
    if (OXMAWidget* page = GuiController::oxmaWidgetFromObject(this))
        page->removeTemporaryPageWidget(this, m_pOwner);
    // Counts the removals that the object outlived, across all instances.
    if (self)
        ++aliveAfterSelfRemoval;
}

EditTestView::EditTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
}

void EditTestView::mousePressEvent(QMouseEvent* event)
{
    // The position is in widget coordinates. The base handler is not called, so the event stays
    // accepted and is not passed on to the parent.
    presses.append(event->pos());
}

void EditTestView::contextMenuEvent(QContextMenuEvent* event)
{
    contextMenuRequests.append(event->pos());
}

ProportionalTestView::ProportionalTestView(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
{
}

} // namespace tovren::test
