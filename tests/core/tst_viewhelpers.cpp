/*
 * Checks the creation of views by id through the process-wide factory, and the rendering of a view
 * into a pixmap. Small SizedView classes stand in for real views, and a few creator functions
 * cover the odd cases: no view at all, and a view without the parent it was handed. Registrations
 * stay in the factory from one test to the next, so each id has a fixed role and the order of the
 * test slots matters.
 */
#include "core/BaseWidget.h"
#include "core/BaseWidgetFactory.h"
#include "core/ViewHelpers.h"

#include <QApplication>
#include <QPointer>
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::BaseWidgetFactory;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::ViewHelpers;

namespace {

// Ids that name no view of the library, so the test's registrations meet no real one.
constexpr auto firstFreeId = static_cast<ViewHelpers::Views>(20);
constexpr auto secondFreeId = static_cast<ViewHelpers::Views>(21);
constexpr auto thirdFreeId = static_cast<ViewHelpers::Views>(22);
constexpr auto orphanId = static_cast<ViewHelpers::Views>(29);
// No registration here may use this id: idWithoutCreator relies on the factory not knowing it.
constexpr auto unregisteredId = static_cast<ViewHelpers::Views>(13);

// Remembers how the latest preview was finalised.
struct FinalizeRecord
{
    BaseWidget::FinalizeMode mode = BaseWidget::FINALIZE_NONE;
    bool hadIcon = false;
    QString styleSheet;
} g_lastFinalize;

// Each Kind makes a type of its own, so dynamic_cast can tell which creator ran. The size differs
// as well: 121 x 71 for Kind 1, 122 x 72 for Kind 2.
template <int Kind>
class SizedView : public BaseWidget
{
public:
    SizedView(GuiController* controller, QWidget* parent)
        : BaseWidget(controller, parent)
    {
    }

    int getTovrenViewType() const override { return 20 + Kind; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}
    QSize sizeHint() const override { return QSize(120 + Kind, 70 + Kind); }

    void finalizeLoad(FinalizeMode mode, const QIcon* icon) override
    {
        // The base class runs first, so the style sheet recorded below is the one in force after
        // its work.
        BaseWidget::finalizeLoad(mode, icon);
        g_lastFinalize = {mode, icon != nullptr, styleSheet()};
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
};

using FirstView = SizedView<1>;
using SecondView = SizedView<2>;

// Load-time registrations as the views make them; the second one for the same id must lose.
const BaseWidgetFactory::Registrar<FirstView> s_firstRegistration(secondFreeId);
// Objects in one source file are initialised in the order of their definition, so this one always
// comes after s_firstRegistration. Swapping the two would turn the result of loadTimeRegistration
// around.
const BaseWidgetFactory::Registrar<SecondView> s_secondRegistration(secondFreeId);

BaseWidget* createFirst(QWidget* parent, GuiController* controller)
{
    return new FirstView(controller, parent);
}

BaseWidget* createSecond(QWidget* parent, GuiController* controller)
{
    return new SecondView(controller, parent);
}

BaseWidget* createNothing(QWidget*, GuiController*)
{
    return nullptr;
}

// A creator that does not give the view the parent it was handed.
BaseWidget* createOrphan(QWidget*, GuiController* controller)
{
    return new FirstView(controller, nullptr);
}

} // namespace

// QtTest runs the slots in the order of their declaration. firstRegistrationWins expects
// thirdFreeId to be unknown, and creatorReturningNull registers it, so the former must stay ahead.
class TestViewHelpers : public QObject
{
    Q_OBJECT

private slots:
    void idWithoutCreator();
    void firstRegistrationWins();
    void loadTimeRegistration();
    void createViewHidden();
    void createViewShown();
    void creatorReturningNull();
    void pixmapLeavesNothingBehind_data();
    void pixmapLeavesNothingBehind();
};

void TestViewHelpers::idWithoutCreator()
{
    QWidget parent;
    QVERIFY(!ViewHelpers::baseWidgetFactory().contains(unregisteredId));
    QCOMPARE(ViewHelpers::createView(unregisteredId, &parent, true, nullptr), nullptr);
    // A failed creation must not leave a half-made child in the parent either.
    QVERIFY(parent.children().isEmpty());

    QPixmap pixmap(3, 3);
    pixmap.fill(Qt::red);
    // The cache key changes whenever a pixmap's content is altered, so an equal key afterwards
    // shows that the failed call left the caller's pixmap alone.
    const qint64 before = pixmap.cacheKey();
    QVERIFY(!ViewHelpers::createPixmap(unregisteredId, pixmap, nullptr, QIcon()));
    QCOMPARE(pixmap.cacheKey(), before);
}

void TestViewHelpers::firstRegistrationWins()
{
    BaseWidgetFactory& factory = ViewHelpers::baseWidgetFactory();
    QVERIFY(factory.registerCreator(firstFreeId, &createFirst));
    QVERIFY(!factory.registerCreator(firstFreeId, &createSecond));
    // A null creator is refused and must not occupy the id, which creatorReturningNull still
    // needs.
    QVERIFY(!factory.registerCreator(thirdFreeId, nullptr));
    QVERIFY(!factory.contains(thirdFreeId));

    QWidget parent;
    BaseWidget* view = ViewHelpers::createView(firstFreeId, &parent, false, nullptr);
    QVERIFY(dynamic_cast<FirstView*>(view));
}

void TestViewHelpers::loadTimeRegistration()
{
    QVERIFY(s_firstRegistration.isRegistered());
    QVERIFY(!s_secondRegistration.isRegistered());

    QWidget parent;
    BaseWidget* view = ViewHelpers::createView(secondFreeId, &parent, false, nullptr);
    QVERIFY(dynamic_cast<FirstView*>(view));
}

void TestViewHelpers::createViewHidden()
{
    QWidget parent;
    // With the parent on screen, a hidden view is hidden by its own state and not by its parent's.
    parent.show();
    BaseWidget* view = ViewHelpers::createView(secondFreeId, &parent, false, nullptr);
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), &parent);
    QCOMPARE(view->size(), view->sizeHint());
    QVERIFY(view->isHidden());
}

void TestViewHelpers::createViewShown()
{
    QWidget parent;
    BaseWidget* view = ViewHelpers::createView(secondFreeId, &parent, true, nullptr);
    QVERIFY(view);
    // The parent is never shown here, so isVisible() would be false in any case; isHidden() looks
    // at the view's own state.
    QVERIFY(!view->isHidden());
}

void TestViewHelpers::creatorReturningNull()
{
    // Unlike idWithoutCreator, the id is known here and it is the creator that yields nothing;
    // both calls must still fail cleanly.
    QVERIFY(ViewHelpers::baseWidgetFactory().registerCreator(thirdFreeId, &createNothing));
    QWidget parent;
    QCOMPARE(ViewHelpers::createView(thirdFreeId, &parent, true, nullptr), nullptr);
    QPixmap pixmap;
    QVERIFY(!ViewHelpers::createPixmap(thirdFreeId, pixmap, nullptr, QIcon()));
    QVERIFY(pixmap.isNull());
}

void TestViewHelpers::pixmapLeavesNothingBehind_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("view inside the holder") << int(secondFreeId);
    QTest::newRow("view outside the holder") << int(orphanId);
}

void TestViewHelpers::pixmapLeavesNothingBehind()
{
    QFETCH(int, id);
    // A second registration of the same id returns false and would fail the check, so the creator
    // is registered just once per process.
    if (id == orphanId && !ViewHelpers::baseWidgetFactory().contains(orphanId))
        QVERIFY(ViewHelpers::baseWidgetFactory().registerCreator(orphanId, &createOrphan));
    const int widgetsBefore = QApplication::allWidgets().size();
    // Cleared so that a record left by an earlier view cannot satisfy the checks below.
    g_lastFinalize = {};
    QPixmap pixmap;
    QVERIFY(ViewHelpers::createPixmap(ViewHelpers::Views(id), pixmap, nullptr, QIcon()));
    // The pixmap is measured in device pixels: at a ratio of 2 it would be 242 x 142, which
    // divides back to 121 x 71. Both ids create a FirstView, so one size hint serves both rows.
    // The temporary view is gone before the widgets are counted.
    QCOMPARE(pixmap.size() / pixmap.devicePixelRatio(), FirstView(nullptr, nullptr).sizeHint());
    QCOMPARE(g_lastFinalize.mode, BaseWidget::FINALIZE_PREVIEW);
    // An empty QIcon was passed, yet finalizeLoad must get a pointer to it and not null.
    QVERIFY(g_lastFinalize.hadIcon);
    QCOMPARE(g_lastFinalize.styleSheet, QStringLiteral("background-color: rgba(255, 255, 255, 10);"));

    // No event loop runs here, so widgets given to deleteLater() would still be counted unless
    // their deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

QUORVEL_TEST_MAIN(TestViewHelpers)
#include "tst_viewhelpers.moc"
