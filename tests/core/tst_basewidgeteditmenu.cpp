/*
 * Checks how an operator edits a view's look through its context menu and dialogs, and that the
 * result is stored with the page. A replaceable menu run stands in for the operator's click by
 * returning the entry with data 6 for the border or 7 for the background. The dialog that follows
 * is either answered by a scripted runner, or is the real one, modal or inside the page depending
 * on a global switch. Real dialogs block the call that opens them, so the steps that answer them
 * are queued beforehand and run while it waits. The menu run and the switch are global, and are
 * reset after each test.
 */
#include "core/BaseWidget.h"
#include "core/BaseWidgetFactory.h"
#include "core/ViewDialogRunner.h"
#include "gui/ui/src/Middleware/utils/BorderDialog.h"
#include "gui/ui/src/Middleware/utils/TextSelectionDialog.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayViewDialogRunner.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/ContextMenuSteps.h"
#include "tests/support/PageFixture.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::BaseWidgetFactory;
using tovren::Quorvel::BorderPen;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::ViewDialogRunner;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::menu::MenuRunner;
using tovren::test::OverlayHost;
using tovren::test::PageFixture;
using tovren::test::ScopedDialogRunner;
using tovren::test::describeEntries;
using tovren::test::entryWithData;
using tovren::test::openContextMenu;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// A view whose look the operator edits: it fills its background, and its font and text are stored
// with the page like a label's.
class EditedView : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont tovrenProperty_font MEMBER m_font)
    Q_PROPERTY(QString tovrenProperty_text MEMBER m_text)

public:
    static constexpr int viewId = 29;

    EditedView(GuiController* controller, QWidget* parent)
        : BaseWidget(controller, parent)
    {
        // The marker turns on filling without changing the colour. Filling matters to these tests,
        // because the background entry is offered only for a view that fills its background.
        setBackground(true, backgroundMarkerColor());
    }

    int getTovrenViewType() const override { return viewId; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}

    using BaseWidget::addEditMenuEntries;
    using BaseWidget::handleBackgroundMenu;
    using BaseWidget::selectBackgroundImage;
    using BaseWidget::selectBorder;
    using BaseWidget::selectColor;
    using BaseWidget::selectFont;
    using BaseWidget::selectIcon;
    using BaseWidget::selectText;

    // These members back the two properties above directly. The select methods do not write to
    // them; a caller stores an accepted answer through the property.
    QFont m_font;
    QString m_text;

protected:
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }
};

// Registers the view type before main runs, so that a page can create an EditedView from the id
// alone, both when a view is added and when a stored page is loaded.
const BaseWidgetFactory::Registrar<EditedView> registration{ViewHelpers::Views(EditedView::viewId)};

EditedView* addView(PageFixture& f)
{
    // The cast is unchecked and relies on the registration above, which ties this id to
    // EditedView. The page owns the view and deletes it when it is cleared or switched.
    auto* view = static_cast<EditedView*>(f.page->addBaseWidget(ViewHelpers::Views(EditedView::viewId)));
    if (view)
        view->setGeometry(10, 10, 120, 60);
    return view;
}

// Starts the page in its frame, ready to run overlays, with the switch as given and one view on it.
EditedView* startInFrame(PageFixture& f, bool overlays)
{
    f.start();
    if (!OverlayHost::prepareFrame(f.frame))
        return nullptr;
    // The switch is read each time a dialog is run, so it only has to be set before the first one
    // opens. Callers check for null, which means that the frame or the view could not be prepared.
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);
    return addView(f);
}


// Ends whatever a broken test leaves running, so that it can report its failure.
void endRunningDialogs(const PageFixture& f)
{
    // Both kinds of dialog are ended, since the caller does not say which one is open: the close
    // request goes to the frame, and a modal dialog is rejected.
    if (f.frame)
        f.frame->closeRequest();
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        modal->reject();
}

using MenuAction = std::function<void(EditedView&)>;

// One of the view's questions to the operator, asked with values of the caller's own; true when
// the view took an answer.
using ViewQuestion = std::function<bool(EditedView&)>;
// The operator's answer to the question while it is still open.
using DialogAnswer = std::function<void(const PageFixture&)>;

// The values asked about are locals of this function, here and in the functions below, and not
// members of the view. They stay valid while the call runs, even when the view is deleted in the
// middle of it.
bool askFont(EditedView& view)
{
    QFont font;
    return view.selectFont(font, QIcon(), QString());
}

bool askColour(EditedView& view)
{
    QColor colour(Qt::red);
    return view.selectColor(colour, QIcon(), QString());
}

bool askImage(EditedView& view)
{
    QString file;
    return view.selectBackgroundImage(file, QString(), QIcon(), QString());
}

bool askText(EditedView& view)
{
    QString text = QStringLiteral("Spindle 2");
    return view.selectText(text, QIcon(), QString(), QString());
}

bool askBorder(EditedView& view)
{
    // The values are a solid line with flat caps and mitred joins, 2 pixels wide and red, each
    // passed by reference as the dialog's start and as the place for its answer.
    int pen = Qt::SolidLine;
    int cap = Qt::FlatCap;
    int join = Qt::MiterJoin;
    int width = 2;
    QColor colour(Qt::red);
    return view.selectBorder(pen, cap, join, width, colour, QIcon(), QString());
}

bool askIcon(EditedView& view)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    QString name = QStringLiteral("red.png");
    bool scaled = false;
    return view.selectIcon(pixmap, name, scaled, QIcon(), QString());
}

// In a passing modal row this has not run by the time the results are checked: the step that calls
// it also sets goneWhileOpen, which must still be false there.
void acceptModal(const PageFixture&)
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->accept();
}

void acceptFontInThePage(const PageFixture& f)
{
    if (auto* dialog = usableWidget<QFontDialog>(f.frame))
        dialog->accept();
}

void acceptBorderInThePage(const PageFixture& f)
{
    // The slot is called by its name at run time, so renaming it would still compile but leave the
    // dialog open and unanswered.
    if (auto* dialog = usableWidget<tovren::Quorvel::OverlayDialog::OverlayedBorderDialog>(f.frame))
        QMetaObject::invokeMethod(dialog, "acceptButton");
}

// Each text is what describeEntries yields: label, whether the entry is enabled, and its data. The
// same data numbers are used to pick an entry from the menu.
const QString border = QStringLiteral("border ...|on|6");
const QString background = QStringLiteral("background ...|on|7");
const QString borderOff = QStringLiteral("border ...|off|6");
const QString backgroundOff = QStringLiteral("background ...|off|7");

} // namespace

// Test data columns travel through QVariant, which has to know these types. The macro must stand
// at global scope, outside the unnamed namespace, and before the first addColumn or QFETCH that
// uses the type.
Q_DECLARE_METATYPE(RightsManager::AccessLevel)
Q_DECLARE_METATYPE(MenuAction)
Q_DECLARE_METATYPE(ViewQuestion)
Q_DECLARE_METATYPE(DialogAnswer)

class TestBaseWidgetEditMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void editEntries_data();
    void editEntries();
    void defaultMenuHandsOnTheChoice();
    void entryAsksForThePrivilegeWhenItRuns_data();
    void entryAsksForThePrivilegeWhenItRuns();
    void backgroundDialog_data();
    void backgroundDialog();
    void borderDialog_data();
    void borderDialog();
    void editedLookSurvivesThePage();
    void runnerFollowsTheSwitch_data();
    void runnerFollowsTheSwitch();
    void viewDeletedWhileItsDialogRuns_data();
    void viewDeletedWhileItsDialogRuns();
};

// QtTest calls this after every data row, also after a failed one. The menu runs installed by the
// tests capture their locals by reference, so one left in place would refer to variables that are
// gone.
void TestBaseWidgetEditMenu::cleanup()
{
    MenuRunner::setRun({});
    tovren::Quorvel::useKTRXOverlayDialogs(true);
}

void TestBaseWidgetEditMenu::editEntries_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<bool>("withController");
    QTest::addColumn<MenuAction>("prepare");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QColor>("backgroundAfter");

    const MenuAction filled = [](EditedView&) {};
    // Applied after the background was set to yellow, so the row that uses it also shows that
    // building the menu resets the colour to transparent.
    const MenuAction transparentView = [](EditedView& v) { v.setAutoFillBackground(false); };
    QTest::newRow("operator") << RightsManager::OPERATOR << true << filled << false << false
                              << QStringList{border, background} << QColor(Qt::yellow);
    QTest::newRow("observer: shown, disabled") << RightsManager::OBSERVER << true << filled << false << false
                                               << QStringList{borderOff, backgroundOff} << QColor(Qt::yellow);
    // Without a controller there is nobody to grant the privilege, so the entries are shown but
    // disabled, as for the observer.
    QTest::newRow("no controller") << RightsManager::OPERATOR << false << filled << false << false
                                   << QStringList{borderOff, backgroundOff} << QColor(Qt::yellow);
    QTest::newRow("transparent view: no background, colour reset")
        << RightsManager::OPERATOR << true << transparentView << false << false << QStringList{border}
        << QColor(Qt::transparent);
    QTest::newRow("separators around") << RightsManager::OPERATOR << true << filled << true << true
                                       << QStringList{QStringLiteral("-"), border, background, QStringLiteral("-")}
                                       << QColor(Qt::yellow);
}

void TestBaseWidgetEditMenu::editEntries()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(bool, withController);
    QFETCH(MenuAction, prepare);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(QStringList, entries);
    QFETCH(QColor, backgroundAfter);

    PageFixture f(level);
    // The view has no parent and is declared after the fixture, so it is gone before the
    // controller it may point to.
    EditedView view(withController ? &f.controller : nullptr, nullptr);
    QVERIFY(view.applyBackgroundColor(Qt::yellow));
    prepare(view);
    QMenu menu;
    // The flags ask for a separator before and after the entries; with both set, two entries give
    // a menu of four lines.
    view.addEditMenuEntries(&menu, before, after);
    QCOMPARE(describeEntries(menu), entries);
    QCOMPARE(view.backgroundColorProperty(), backgroundAfter);
}

// The view's own menu at 10 points, with the edit entries; the chosen one is carried out.
void TestBaseWidgetEditMenu::defaultMenuHandsOnTheChoice()
{
    PageFixture f;
    ScopedDialogRunner runner;
    runner->colour = Qt::darkCyan;
    EditedView view(&f.controller, nullptr);
    QStringList seen;
    int pointSize = 0;
    // Called in place of showing the menu. It notes how the menu was built and returns the
    // background entry as the operator's choice, or null if the menu has none.
    MenuRunner::setRun([&](QMenu* menu, const QPoint&) {
        seen = describeEntries(*menu);
        pointSize = menu->font().pointSize();
        return entryWithData(*menu, 7);
    });
    openContextMenu(&view);
    QCOMPARE(seen, (QStringList{border, background}));
    QCOMPARE(pointSize, 10);
    // Exactly one dialog ran, and it was the colour dialog, so entry 7 did not lead to the border
    // as well.
    QCOMPARE(runner->runs, QStringList{QStringLiteral("colour")});
    QCOMPARE(view.backgroundColorProperty(), QColor(Qt::darkCyan));
}

void TestBaseWidgetEditMenu::entryAsksForThePrivilegeWhenItRuns_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<RightsManager::AccessLevel>("levelWhenChosen");
    QTest::addColumn<QStringList>("runs");
    // This row is the counterpart to the other two: the same steps with the level unchanged do
    // open the dialog, so an empty list below is due to the dropped level.
    QTest::newRow("background, level kept") << 7 << RightsManager::OPERATOR << QStringList{QStringLiteral("colour")};
    QTest::newRow("background, level dropped") << 7 << RightsManager::OBSERVER << QStringList{};
    QTest::newRow("border, level dropped") << 6 << RightsManager::OBSERVER << QStringList{};
}

// The level can drop while the menu is open: the entry was built enabled, but nothing is edited.
void TestBaseWidgetEditMenu::entryAsksForThePrivilegeWhenItRuns()
{
    QFETCH(int, entry);
    QFETCH(RightsManager::AccessLevel, levelWhenChosen);
    QFETCH(QStringList, runs);

    PageFixture f(RightsManager::OPERATOR);
    ScopedDialogRunner runner;
    runner->colour = Qt::darkCyan;
    EditedView view(&f.controller, nullptr);
    view.applyBackgroundColor(Qt::yellow);
    const QString frameBefore = view.frameStyleProperty();
    bool builtEnabled = false;
    MenuRunner::setRun([&](QMenu* menu, const QPoint&) {
        QAction* chosen = entryWithData(*menu, entry);
        builtEnabled = chosen && chosen->isEnabled();
        // The level changes after the enabled state was noted and before the choice is handed
        // back, which is the gap between building the menu and acting on it.
        f.fake.setAccessLevel(levelWhenChosen);
        return chosen;
    });
    openContextMenu(&view);
    QVERIFY(builtEnabled);
    QCOMPARE(runner->runs, runs);
    QCOMPARE(view.frameStyleProperty(), frameBefore);
    // Without a run the yellow from the start must remain; with one, the colour is the dark cyan
    // that the scripted runner answers.
    QCOMPARE(view.backgroundColorProperty(), runs.isEmpty() ? QColor(Qt::yellow) : QColor(Qt::darkCyan));
}

void TestBaseWidgetEditMenu::backgroundDialog_data()
{
    QTest::addColumn<bool>("overlays");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("expected");
    // The alpha of 40 is part of the choice, so an accepted row also fails if transparency gets
    // lost on the way back to the view.
    const QColor chosen(10, 20, 30, 40);
    QTest::newRow("modal, accepted") << false << true << chosen;
    QTest::newRow("modal, cancelled") << false << false << QColor(Qt::yellow);
    QTest::newRow("in the page, accepted") << true << true << chosen;
    QTest::newRow("in the page, cancelled") << true << false << QColor(Qt::yellow);
}

// The real colour dialog, inside the page or modal: it starts at the view's colour, with alpha, and
// only an accepted choice replaces it.
void TestBaseWidgetEditMenu::backgroundDialog()
{
    QFETCH(bool, overlays);
    QFETCH(bool, accept);
    QFETCH(QColor, expected);

    // The page has to sit in its frame, because that is where an in-page dialog is looked for and
    // where a stuck one is closed.
    PageFixture f(RightsManager::OPERATOR, PageFixture::Host::InFrame);
    EditedView* view = startInFrame(f, overlays);
    QVERIFY(view);
    view->applyBackgroundColor(Qt::yellow);

    QColor startColour;
    QString title;
    bool alpha = false;
    bool inPage = false;
    bool gaveUp = false;
    QObject scope;
    // The steps are queued before the menu is opened, because openContextMenu does not return
    // until the dialog has closed. The first function is the condition, the second acts on the
    // dialog, and the third runs if the condition is never met.
    whenReady(
        &scope, [&] { return usableWidget<QColorDialog>(f.frame) != nullptr; },
        [&] {
            auto* dialog = usableWidget<QColorDialog>(f.frame);
            startColour = dialog->currentColor();
            title = dialog->windowTitle();
            alpha = dialog->testOption(QColorDialog::ShowAlphaChannel);
            // A dialog inside the page is an ordinary child widget; only the modal one is a window
            // of its own.
            inPage = !dialog->isWindow();
            // The new colour is set in the cancelled rows too, so that cancelling has a change to
            // throw away.
            dialog->setCurrentColor(QColor(10, 20, 30, 40));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        },
        [&] {
            gaveUp = true;
            endRunningDialogs(f);
        });
    MenuRunner::setRun([](QMenu* menu, const QPoint&) { return entryWithData(*menu, 7); });
    openContextMenu(view);

    // Checked first: if the dialog never appeared, the values below were never filled in and would
    // give a misleading message.
    QVERIFY(!gaveUp);
    QCOMPARE(startColour, QColor(Qt::yellow));
    QCOMPARE(title, QStringLiteral("background color selection"));
    QVERIFY(alpha);
    QCOMPARE(inPage, overlays);
    QCOMPARE(view->backgroundColorProperty(), expected);
}

void TestBaseWidgetEditMenu::borderDialog_data()
{
    QTest::addColumn<bool>("overlays");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("frame");
    // The view's frame before: 2 pixels, solid, square caps, bevel joins, blue.
    const QString before = QStringLiteral("2|%1|1|16|64").arg(QColor(Qt::blue).rgba());
    // Only the first field differs: 2|4278190335|1|16|64 becomes 7|4278190335|1|16|64. The other
    // four values must pass through the dialog unchanged.
    const QString widened = QStringLiteral("7|%1|1|16|64").arg(QColor(Qt::blue).rgba());
    QTest::newRow("modal, accepted") << false << true << widened;
    QTest::newRow("modal, cancelled") << false << false << before;
    QTest::newRow("in the page, accepted") << true << true << widened;
    QTest::newRow("in the page, cancelled") << true << false << before;
}

// The border entry runs the plain border dialog modally, or its in-page form while the switch is
// on; both start from the view's pen, and cancelling leaves the frame as it was.
void TestBaseWidgetEditMenu::borderDialog()
{
    QFETCH(bool, overlays);
    QFETCH(bool, accept);
    QFETCH(QString, frame);

    PageFixture f(RightsManager::OPERATOR, PageFixture::Host::InFrame);
    EditedView* view = startInFrame(f, overlays);
    QVERIFY(view);
    // The frame is set to values that match the "before" text of the data rows, so a cancelled
    // dialog must give exactly that text back.
    view->adjustFrame(2, Qt::blue, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

    // Returns whichever form is open, or null while there is none. The steps below treat both
    // alike, and only the in-page flag tells them apart.
    const auto runningBorderDialog = [&f]() -> QWidget* {
        if (auto* inPage = usableWidget<tovren::Quorvel::OverlayDialog::OverlayedBorderDialog>(f.frame))
            return inPage;
        return usableWidget<tovren::Quorvel::utils::BorderDialog>(f.frame);
    };
    bool inPage = false;
    // No width can be -1, so a start value that was never read cannot be taken for a real one.
    int startWidth = -1;
    bool gaveUp = false;
    QObject scope;
    whenReady(
        &scope, [&] { return runningBorderDialog() != nullptr; },
        [&] {
            QWidget* dialog = runningBorderDialog();
            inPage = qobject_cast<tovren::Quorvel::OverlayDialog::OverlayedBorderDialog*>(dialog) != nullptr;
            // The children are found by object name, so both forms of the dialog must keep the
            // names widthSpin and buttonBox.
            auto* width = dialog->findChild<QSpinBox*>(QStringLiteral("widthSpin"));
            startWidth = width->value();
            // Changed from 2 to 7 before either button is pressed, so the cancelled rows show that
            // the edit is dropped.
            width->setValue(7);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        },
        [&] {
            gaveUp = true;
            endRunningDialogs(f);
        });
    MenuRunner::setRun([](QMenu* menu, const QPoint&) { return entryWithData(*menu, 6); });
    openContextMenu(view);

    QVERIFY(!gaveUp);
    QCOMPARE(inPage, overlays);
    QCOMPARE(startWidth, 2);
    QCOMPARE(view->frameStyleProperty(), frame);
}

// What the operator edits is stored with the page and comes back when it is loaded.
void TestBaseWidgetEditMenu::editedLookSurvivesThePage()
{
    PageFixture f;
    f.start();
    // The scripted runner answers each dialog with the value set on it beforehand and notes its
    // kind, so the four edits below run without any window.
    ScopedDialogRunner runner;
    EditedView* view = addView(f);
    QVERIFY(view);

    // The plain border dialog, which the scripted run fills in.
    tovren::Quorvel::useKTRXOverlayDialogs(false);
    // As a frame style this is width 4, DashLine 2, RoundCap 32 and BevelJoin 64, the numbers
    // expected again after loading.
    runner->pen = BorderPen{Qt::DashLine, Qt::RoundCap, Qt::BevelJoin, 4, QColor(200, 0, 0)};
    runner->colour = QColor(1, 2, 3, 200);
    QMenu menu;
    view->addEditMenuEntries(&menu, false, false);
    // The entries are handed straight to the handler, without showing the menu; the handler picks
    // the dialog from the entry it is given.
    view->handleBackgroundMenu(entryWithData(menu, 6));
    view->handleBackgroundMenu(entryWithData(menu, 7));
    runner->text = QStringLiteral("Spindle 2");
    // The view edits the caller's copy and returns whether it was accepted. Storing the text is a
    // separate step, done through the property so that it is saved with the page.
    QString text = view->m_text;
    QVERIFY(view->selectText(text, QIcon(), QString(), QStringLiteral("name")));
    view->setProperty("tovrenProperty_text", text);
    QFont font(tovren::test::TestEnvironment::sansFamily());
    font.setPointSize(17);
    font.setItalic(true);
    runner->font = font;
    QFont chosen = view->m_font;
    QVERIFY(view->selectFont(chosen, QIcon(), QString()));
    view->setProperty("tovrenProperty_font", chosen);
    // The list is in the order of the calls, and each edit must have asked exactly once.
    QCOMPARE(runner->runs, (QStringList{QStringLiteral("border"), QStringLiteral("colour"), QStringLiteral("text"),
                                        QStringLiteral("font")}));

    // The order matters: the page is saved while the view still exists, and then cleared, so that
    // what loadPage brings back can only come from storage. The old view pointer must not be used
    // from here on.
    f.page->saveActualPage(true);
    f.page->clearActualPage();
    f.page->loadPage(1);
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    // A single view shows that clearing removed the edited one and that loading created one in its
    // place.
    QCOMPARE(views.size(), 1);
    // Dash line, round cap, bevel join, 4 pixels, red.
    QCOMPARE(views.first()->frameStyleProperty(), QStringLiteral("4|%1|2|32|64").arg(QColor(200, 0, 0).rgba()));
    QCOMPARE(views.first()->backgroundColorProperty(), QColor(1, 2, 3, 200));
    QCOMPARE(views.first()->property("tovrenProperty_text").toString(), QStringLiteral("Spindle 2"));
    const QFont loaded = views.first()->property("tovrenProperty_font").value<QFont>();
    QCOMPARE(loaded.pointSize(), 17);
    QVERIFY(loaded.italic());
}

void TestBaseWidgetEditMenu::runnerFollowsTheSwitch_data()
{
    QTest::addColumn<bool>("overlays");
    QTest::newRow("switch on: inside the page") << true;
    QTest::newRow("switch off: modal") << false;
}

// The library installs its own runner when it loads; it reads the switch at every run.
void TestBaseWidgetEditMenu::runnerFollowsTheSwitch()
{
    QFETCH(bool, overlays);
    // Looks at the type of the runner in use without starting a dialog. No scripted runner may be
    // active here, since it would take the place of the one under test.
    QVERIFY(dynamic_cast<tovren::Quorvel::OverlayDialog::OverlayViewDialogRunner*>(&ViewDialogRunner::current()));

    PageFixture f(RightsManager::OPERATOR, PageFixture::Host::InFrame);
    EditedView* view = startInFrame(f, overlays);
    QVERIFY(view);

    bool inOverlay = false;
    bool modal = false;
    QString icon;
    int fontSize = 0;
    bool gaveUp = false;
    QObject scope;
    whenReady(
        &scope, [&] { return usableWidget<QFontDialog>(f.frame) != nullptr; },
        [&] {
            auto* dialog = usableWidget<QFontDialog>(f.frame);
            // A dialog lent to the page has the overlay as its direct parent; with any other
            // parent, or none, the cast gives null and the flag stays false.
            inOverlay = qobject_cast<tovren::Quorvel::OverlayDialog::DefaultDialogOverlay*>(dialog->parentWidget());
            // Both conditions are needed: a dialog can be a window without being the one that
            // blocks the application.
            modal = dialog->isWindow() && QApplication::activeModalWidget() == dialog;
            // The call below passes an empty icon, so "set" means that the dialog did not end up
            // with the empty one.
            icon = dialog->windowIcon().isNull() ? QStringLiteral("none") : QStringLiteral("set");
            // Read from the button box instead of the dialog, which shows that the font size has
            // reached the child widgets too.
            fontSize = dialog->findChild<QDialogButtonBox*>()->font().pointSize();
            dialog->reject();
        },
        [&] {
            gaveUp = true;
            endRunningDialogs(f);
        });
    QFont font = view->font();
    // The step above rejects the dialog, so the question must report that no answer was taken.
    QVERIFY(!view->selectFont(font, QIcon(), QStringLiteral("font")));
    QVERIFY(!gaveUp);
    QCOMPARE(inOverlay, overlays);
    QCOMPARE(modal, !overlays);
    QCOMPARE(icon, QStringLiteral("set"));
    QCOMPARE(fontSize, tovren::Quorvel::dialogFontPointSize);
}

void TestBaseWidgetEditMenu::viewDeletedWhileItsDialogRuns_data()
{
    QTest::addColumn<bool>("overlays");
    QTest::addColumn<ViewQuestion>("question");
    QTest::addColumn<DialogAnswer>("answer");
    // Modal, the dialog is the view's child and goes with it.
    QTest::newRow("font, modal") << false << ViewQuestion(askFont) << DialogAnswer(acceptModal);
    QTest::newRow("colour, modal") << false << ViewQuestion(askColour) << DialogAnswer(acceptModal);
    QTest::newRow("image, modal") << false << ViewQuestion(askImage) << DialogAnswer(acceptModal);
    QTest::newRow("text, modal") << false << ViewQuestion(askText) << DialogAnswer(acceptModal);
    QTest::newRow("border, modal") << false << ViewQuestion(askBorder) << DialogAnswer(acceptModal);
    QTest::newRow("icon, modal") << false << ViewQuestion(askIcon) << DialogAnswer(acceptModal);
    // Inside the page the dialog is lent to the page's overlay and stays open: its answer has no
    // view left to go to.
    QTest::newRow("font, in the page") << true << ViewQuestion(askFont) << DialogAnswer(acceptFontInThePage);
    // The in-page border dialog is a class of its own and needs its own way to accept, unlike the
    // font dialog, which is the same class in both forms.
    QTest::newRow("border, in the page") << true << ViewQuestion(askBorder) << DialogAnswer(acceptBorderInThePage);
}

// A page switch while one of the view's dialogs is open deletes the view under it.
void TestBaseWidgetEditMenu::viewDeletedWhileItsDialogRuns()
{
    QFETCH(bool, overlays);
    QFETCH(ViewQuestion, question);
    QFETCH(DialogAnswer, answer);
    PageFixture f(RightsManager::OPERATOR, PageFixture::Host::InFrame);
    EditedView* view = startInFrame(f, overlays);
    QVERIFY(view);
    // A QPointer becomes null by itself when its object is deleted. It is how the steps see that
    // the view is gone, as the plain pointer would go on holding the old address.
    const QPointer<EditedView> guard(view);

    // Tells whether the question is open, for either kind: an overlay on the frame, or a modal
    // widget of the application.
    auto running = [&] {
        return overlays ? OverlayHost::topOverlay(f.frame) != nullptr : QApplication::activeModalWidget() != nullptr;
    };
    bool gaveUp = false;
    bool goneWhileOpen = false;
    QObject steps;
    // Used for both waits, so a dialog that never opens and a view that is never deleted each end
    // the run and fail the test instead of hanging it.
    auto giveUp = [&] {
        gaveUp = true;
        endRunningDialogs(f);
    };
    whenReady(
        &steps, running,
        [&] {
            // Runs from within the open dialog's event loop, so the view's own select method is
            // still on the call stack when the view is deleted.
            f.page->switchPage(2);
            // The operator answers on the next pass, once the page has deleted its views.
            whenReady(
                &steps, [&] { return guard.isNull(); },
                [&] {
                    goneWhileOpen = true;
                    answer(f);
                },
                giveUp);
        },
        giveUp);
    // The view dies during this call, so select methods must not touch members after the dialog
    // returns, and report false even if the dialog was accepted. The view pointer is not to be
    // used after this line; only the guard is.
    QVERIFY(!question(*view));
    QVERIFY(!gaveUp);
    QVERIFY(guard.isNull());
    // Modal, the view's deletion ended the run at once; inside the page the answer came after it.
    QCOMPARE(goneWhileOpen, overlays);
}

QUORVEL_TEST_MAIN(TestBaseWidgetEditMenu)
#include "tst_basewidgeteditmenu.moc"
