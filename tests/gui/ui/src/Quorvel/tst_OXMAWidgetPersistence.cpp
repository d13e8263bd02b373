/*
 * Checks what a page writes to the settings store and what it builds again from it. Each test sets
 * up its own PageFixture; records put in with storeView() before start() are what the load inside
 * start() reads, while views added after start() reach the store by a save, a page switch or the
 * destruction of the page. A page is one group, and its views are the subgroups View0, View1 and
 * so on, numbered from the bottom of the stack upwards. Many checks therefore depend on which view
 * was raised last, and on the rule that a page which is not loaded is not written.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QSignalSpy>
#include <QtTest>

using tovren::Application::Enums;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Application::settings::TovrenSettings;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::TemporaryPageWidget;
using tovren::test::LogCapture;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::TestTemporaryPage;
using tovren::test::TestViews;

namespace {

// Passes on a null result when the page makes no view for the id. The geometry is set after the
// view exists, so it takes the direct route and not the corrections applied to stored geometry
// during a load.
BaseWidget* add(OXMAWidget* page, int id, const QRect& geometry)
{
    BaseWidget* view = page->addBaseWidget(ViewHelpers::Views(id));
    if (view)
        view->setGeometry(geometry);
    return view;
}

// Works on its own copy of the list, so the caller's list keeps its order. Key lists are compared
// sorted because only the set of keys matters, not the order in which the store returns them.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each name serves as settings key and as Qt property name. storedFormat() expects exactly these
// keys for a menu view beside the common ones, so a new stored option on that view has to be added
// here or that test fails.
const QStringList storedOptions = {
    QStringLiteral("tovrenPropertyText"),     QStringLiteral("tovrenPropertyFlag"),
    QStringLiteral("tovrenPropertyCount"),    QStringLiteral("tovrenPropertyBig"),
    QStringLiteral("tovrenPropertyRatio"),    QStringLiteral("tovrenPropertyPoint"),
    QStringLiteral("tovrenPropertyRect"),     QStringLiteral("tovrenPropertyColour"),
    QStringLiteral("tovrenPropertyFont"),     QStringLiteral("tovrenPropertyBytes"),
    QStringLiteral("tovrenPropertyList"),     QStringLiteral("tovrenPropertyPlane"),
    QStringLiteral("tovrenPropertyMonitoringModule"), QStringLiteral("tovrenProperty_frameStyle"),
    QStringLiteral("tovrenProperty_backgroundColor")};

} // namespace

// How a page is written to and read from the settings store, switched and copied.
class TestOXMAWidgetPersistence : public QObject
{
    Q_OBJECT

private slots:
    void storedFormat();
    // Qt Test runs private slots in the order of declaration. A slot ending in _data is not a test
    // of its own: it supplies the rows for the slot with the same name without the ending.
    void optionRoundTrip_data();
    void optionRoundTrip();
    void missingKeysKeepConstructorValues();
    void badEntriesAreWarnedAndSkipped();
    void geometryRaisedToMinimum_data();
    void geometryRaisedToMinimum();
    void geometryBeyondThePage_data();
    void geometryBeyondThePage();
    void stackingOrderBeyondTenViews();
    void traceLinesAreIndented();
    void switchKeepsMenuOwnerPerPage();
    void neverSavedPageIsEmpty();
    void clearingReleasesTheBar();
    void copyWritesTargetOnly();
    void invalidSwitchesChangeNothing();
    void viewUsingPageDuringSaveAndLoad();
    void unloadedPageIsNeverWritten();
    void recordTypesTravelInVariants();
};

void TestOXMAWidgetPersistence::storedFormat()
{
    PageFixture f;
    // The page has to be loaded before the save further down, as saveActualPage() writes nothing
    // for a page that is not loaded.
    f.start();
    // Left-overs of an earlier, larger save must not survive.
    f.storeView(1, 2, TestViews::MENU_VIEW, QRect(0, 0, 60, 30));
    // Three views are saved below and take View0 to View2. View2 would be overwritten in any case,
    // but nothing replaces View3, so the group list shows whether the save clears the old records
    // first.
    f.storeView(1, 3, TestViews::MENU_VIEW, QRect(0, 0, 60, 30));

    auto* owner = static_cast<MenuTestView*>(add(f.page, TestViews::MENU_VIEW, QRect(10, 20, 120, 60)));
    owner->setTovrenCommunication(0x1234);
    auto* temporary = new TestTemporaryPage(&f.controller, f.page, TemporaryPageWidget::DISPLAY_POPUP,
                                            TemporaryPageWidget::INCORPORATE_DEFAULT);
    // The temporary page is on the page during the save, yet only three view groups are expected
    // afterwards: it must not be stored as a view.
    f.page->implementTemporaryPageWidget(temporary);
    auto* remembered = add(f.page, TestViews::MENU_VIEW, QRect(300, 20, 120, 60));
    add(f.page, TestViews::PLAIN_VIEW, QRect(10, 200, 90, 40));
    // Raising the owner changes the stack from owner, remembered, plain to remembered, plain,
    // owner. The groups follow that order: View0 is the remembered view, View1 the plain one and
    // View2 the owner.
    f.page->setSelectedPageWidget(owner, false);
    // This view is marked as the page's remembered menu view without holding the bar. The two
    // states have separate keys: tovrenMenuPageSelected is expected in View0 only and
    // tovrenMenuSelected in View2 only.
    remembered->setTovrenMenuPageSelected(true);
    f.page->setScrollX(4);
    f.page->setScrollY(9);

    f.page->saveActualPage(true);

    TovrenSettings* store = f.store();
    QCOMPARE(store->childGroups(QStringLiteral("Page1")),
             QStringList({QStringLiteral("View0"), QStringLiteral("View1"), QStringLiteral("View2")}));
    // The keys name and background are expected although the test sets neither, so a save writes
    // them in any case. The two scroll values share one key, as the point (4, 9).
    QCOMPARE(sorted(store->childKeys(QStringLiteral("Page1"))),
             QStringList({QStringLiteral("background"), QStringLiteral("name"), QStringLiteral("scrollOffset")}));
    QCOMPARE(store->value(QStringLiteral("Page1"), QStringLiteral("scrollOffset")).toPoint(), QPoint(4, 9));

    const QStringList common = {QStringLiteral("tovrenView"), QStringLiteral("geometry"),
                                QStringLiteral("tovrenCommunication")};
    // Taking the bar raised the owner to the top of the stack.
    const QString ownerGroup = QStringLiteral("Page1/View2");
    QCOMPARE(store->value(ownerGroup, QStringLiteral("tovrenView")).toInt(), int(TestViews::MENU_VIEW));
    QCOMPARE(store->value(ownerGroup, QStringLiteral("geometry")).toRect(), QRect(10, 20, 120, 60));
    QCOMPARE(store->value(ownerGroup, QStringLiteral("tovrenCommunication")).toULongLong(), quint64(0x1234));
    // Compares the whole key set, so an additional key fails here just as a missing one does. The
    // same holds for the other two views.
    QCOMPARE(sorted(store->childKeys(ownerGroup)),
             sorted(common + storedOptions + QStringList{QStringLiteral("tovrenMenuSelected")}));

    QCOMPARE(sorted(store->childKeys(QStringLiteral("Page1/View0"))),
             sorted(common + storedOptions + QStringList{QStringLiteral("tovrenMenuPageSelected")}));
    QCOMPARE(store->value(QStringLiteral("Page1/View0"), QStringLiteral("tovrenMenuPageSelected")).toBool(), true);

    const QString plainGroup = QStringLiteral("Page1/View1");
    QCOMPARE(store->value(plainGroup, QStringLiteral("tovrenView")).toInt(), int(TestViews::PLAIN_VIEW));
    // Of the options, the plain view stores just its frame style and background colour, and it has
    // neither of the two menu keys.
    QCOMPARE(sorted(store->childKeys(plainGroup)),
             sorted(common + QStringList{QStringLiteral("tovrenProperty_frameStyle"),
                                         QStringLiteral("tovrenProperty_backgroundColor")}));
}

// Gives one row per value type that has to survive the text form of the settings file. Each value
// must differ from what the view's constructor sets, which the test checks before it uses the
// value.
void TestOXMAWidgetPersistence::optionRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QFont font(QStringLiteral("DejaVu Serif"), 15);
    font.setBold(true);
    // Holds characters outside ASCII together with a slash, an equals sign, a semicolon and a
    // comma, which can have a meaning of their own in a settings file.
    QTest::newRow("string") << "tovrenPropertyText" << QVariant(QStringLiteral("ä/ß=;,x"));
    QTest::newRow("bool") << "tovrenPropertyFlag" << QVariant(true);
    QTest::newRow("int") << "tovrenPropertyCount" << QVariant(-42);
    // Lies above the largest signed 64-bit number, so storing or reading it as a signed value
    // would change it.
    QTest::newRow("quint64") << "tovrenPropertyBig" << QVariant(quint64(0xFFFFFFFF12345678ull));
    QTest::newRow("double") << "tovrenPropertyRatio" << QVariant(2.25);
    QTest::newRow("point") << "tovrenPropertyPoint" << QVariant(QPoint(-3, 7));
    QTest::newRow("rect") << "tovrenPropertyRect" << QVariant(QRect(5, 6, 70, 80));
    QTest::newRow("colour") << "tovrenPropertyColour" << QVariant(QColor(10, 20, 30, 40));
    QTest::newRow("font") << "tovrenPropertyFont" << QVariant(font);
    // The explicit length is needed: without it the array would end at the first byte, which is
    // zero. The last byte is not valid text in UTF-8.
    QTest::newRow("bytes") << "tovrenPropertyBytes" << QVariant(QByteArray("\x00\x01\xff", 3));
    // The empty element and the comma within an element would be lost or split if the list were
    // simply joined with commas.
    QTest::newRow("string list") << "tovrenPropertyList"
                                 << QVariant(QStringList{QStringLiteral("a"), QString(), QStringLiteral("c,d")});
    QTest::newRow("plane") << "tovrenPropertyPlane" << QVariant::fromValue(Plane(Plane::Unknown));
    QTest::newRow("monitoring module") << "tovrenPropertyMonitoringModule"
                                       << QVariant::fromValue(Enums::MonitoringModule2);
    QTest::newRow("frame style") << "tovrenProperty_frameStyle" << QVariant(QStringLiteral("2|4294901760|1|16|64"));
    QTest::newRow("background") << "tovrenProperty_backgroundColor" << QVariant(QColor(Qt::red));
}

// Follows one option along two routes: into the file, read by an independent store object, and
// back into a newly made view through the page's own load.
void TestOXMAWidgetPersistence::optionRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    const QByteArray property = name.toLatin1();

    PageFixture f;
    f.start();
    BaseWidget* view = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    // If the value were already the default, the test would pass even with nothing stored.
    QVERIFY(view->property(property) != value);
    // QObject::setProperty() returns false for a name that is not a declared property, so a
    // misspelt row fails here and does not create a dynamic property.
    QVERIFY(view->setProperty(property, value));
    // Saved with sync set, because the next step opens the settings file through a second store
    // object.
    f.page->saveActualPage(true);

    // Through the file, as the next start of the program reads it.
    TovrenSettings reread(f.fake.settingsFile());
    QCOMPARE(reread.value(QStringLiteral("Page1/View0"), name), value);

    // Clearing removes the view, so the old pointer must not be used from here on. The load then
    // makes a new view with constructor values, and the option can only come from the store.
    f.page->clearActualPage();
    f.page->loadPage(1);
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    QCOMPARE(views.size(), 1);
    QCOMPARE(views.first()->property(property), value);
}

// Loads a record without any of the options and compares the view, option by option, with one that
// was just constructed. Absent keys must leave the constructor's values alone and not overwrite
// them with empty variants.
void TestOXMAWidgetPersistence::missingKeysKeepConstructorValues()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.start();
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    QCOMPARE(views.size(), 1);
    const MenuTestView reference(&f.controller, nullptr);
    for (const QString& name : storedOptions)
        QCOMPARE(views.first()->property(name.toLatin1()), reference.property(name.toLatin1()));
    // The view counts as loaded even though its record held no options.
    QCOMPARE(views.first()->isLoaded(), true);
    QCOMPARE(int(views.first()->finalizeMode()), int(BaseWidget::FINALIZE_LOADED));
}

// Seven records, of which only the first and the last are usable. A bad one must cost no more than
// itself: the load goes on, and View6 still appears after five entries that were skipped.
void TestOXMAWidgetPersistence::badEntriesAreWarnedAndSkipped()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.storeView(1, 1, 99, QRect(10, 10, 120, 60));
    f.storeView(1, 2, QStringLiteral("abc"), QRect(10, 10, 120, 60));
    f.storeView(1, 3, 29, QRect(10, 10, 120, 60));
    // An empty rectangle makes the entry unusable, and so does the absent view number in the next
    // one. Both are dropped without a warning.
    f.storeView(1, 4, TestViews::MENU_VIEW, QRect());
    f.storeView(1, 5, QVariant(), QRect(10, 10, 120, 60));
    f.storeView(1, 6, TestViews::PLAIN_VIEW, QRect(200, 10, 90, 40));
    // Has to exist before start(), since the load runs in there. The level keeps out the trace
    // lines of loadPage().
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    f.start();

    QCOMPARE(f.page->pageWidgets().size(), 2);
    QStringList warnings;
    // Messages carry the indentation of the block in which they were logged, hence the trimming.
    for (const QString& text : log.texts(QStringLiteral("WARN")))
        warnings << text.trimmed();
    // The lines come in record order: 99 is unknown, the text "abc" is reported as -1, and 29 is a
    // known number for which no widget is made.
    QCOMPARE(warnings, QStringList({QStringLiteral("unknown tovrenView #99 !!!"),
                                    QStringLiteral("unknown tovrenView #-1 !!!"),
                                    QStringLiteral("no widget for view 29 given")}));
    // Each captured entry must name its place in the source.
    for (const LogCapture::Entry& entry : log.entries())
        QVERIFY(!entry.file.isEmpty() && entry.line > 0);
}

// Width and height are raised separately and the position is kept, even a negative one. A menu
// view stored as 10 x 100 becomes 50 x 100, and a plain view stored as 60 x 10 becomes 80 x 30
// because its own minimum is larger than the general 50 x 24.
void TestOXMAWidgetPersistence::geometryRaisedToMinimum_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("below the smallest view") << int(TestViews::MENU_VIEW) << QRect(5, 7, 10, 10) << QRect(5, 7, 50, 24);
    QTest::newRow("narrow only") << int(TestViews::MENU_VIEW) << QRect(5, 7, 10, 100) << QRect(5, 7, 50, 100);
    QTest::newRow("below the view's own minimum") << int(TestViews::PLAIN_VIEW) << QRect(-5, 7, 60, 10)
                                                  << QRect(-5, 7, 80, 30);
    QTest::newRow("large enough") << int(TestViews::MENU_VIEW) << QRect(5, 7, 200, 100) << QRect(5, 7, 200, 100);
}

void TestOXMAWidgetPersistence::geometryRaisedToMinimum()
{
    QFETCH(int, id);
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    PageFixture f;
    f.storeView(1, 0, id, stored);
    f.start();
    QCOMPARE(f.page->pageWidgets().size(), 1);
    QCOMPARE(f.page->pageWidgets().first()->geometry(), expected);
}

// A damaged row loses its stored size for the view's size hint and is then moved just far enough
// to lie in sight. The rows that are not damaged must come back unchanged, however far out they
// lie.
void TestOXMAWidgetPersistence::geometryBeyondThePage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("damaged");
    // On a page of 800 x 600 in sight. With a view on it, the page may reach 32767 px past its origin
    // on each axis, counted from the view's edge where it lies at negative coordinates (the container
    // shifts the page's views to start there).
    const int menu = TestViews::MENU_VIEW; // size hint 120 x 60
    const int plain = TestViews::PLAIN_VIEW; // size hint 90 x 40
    QTest::newRow("a hundred million squared") << menu << QRect(0, 0, 100000000, 100000000) << QRect(0, 0, 120, 60)
                                               << true;
    QTest::newRow("what the clamp to the widget maximum saved")
        << menu << QRect(0, 0, 16777215, 16777215) << QRect(0, 0, 120, 60) << true;
    // The right edge goes to the page's edge: 800 - 90 = 710. The vertical position 30 was already
    // in sight and stays.
    QTest::newRow("far right, moved into sight") << plain << QRect(50000, 30, 90, 40) << QRect(710, 30, 90, 40)
                                                 << true;
    QTest::newRow("far up and left") << plain << QRect(-40000, -40000, 90, 40) << QRect(0, 0, 90, 40) << true;
    // 32648 + 120 and 32708 + 60 both give 32768, so the last pixel is number 32767, just within
    // the limit. One pixel further right, the next row is damaged and lands at 800 - 120 = 680.
    QTest::newRow("reaching the last pixel") << menu << QRect(32648, 32708, 120, 60) << QRect(32648, 32708, 120, 60)
                                             << false;
    QTest::newRow("one pixel beyond") << menu << QRect(32649, 0, 120, 60) << QRect(680, 0, 120, 60) << true;
    // Counted from the view's left edge at -100, a width of 32768 ends on pixel 32767. With one
    // more pixel the view falls back to 120 x 60 and moves to x = 0.
    QTest::newRow("across the origin, reaching the last pixel")
        << menu << QRect(-100, 0, 32768, 60) << QRect(-100, 0, 32768, 60) << false;
    QTest::newRow("across the origin, one pixel beyond") << menu << QRect(-100, 0, 32769, 60) << QRect(0, 0, 120, 60)
                                                         << true;
    // As stored, the view ends at 32750 + 9 = 32759, which is allowed. Raised to the minimum
    // height of 24 it ends at 32773, which is not, so the limit has to be checked after the
    // raising. The result sits at 600 - 60 = 540.
    QTest::newRow("beyond once raised to the minimum") << menu << QRect(5, 32750, 10, 10) << QRect(5, 540, 120, 60)
                                                       << true;
    // Every view type goes the same way: the library's own, at their size hints.
    QTest::newRow("linear bar view") << int(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING)
                                     << QRect(5, 7, 100000000, 80) << QRect(5, 7, 380, 80) << true;
    // The hint of 300 x 400 does not fit at (700, 300), so both coordinates move: 800 - 300 = 500
    // and 600 - 400 = 200.
    QTest::newRow("AE settings view") << int(ViewHelpers::VIEW_DATA_MONITORING_SETTINGS)
                                      << QRect(700, 300, 16777215, 16777215) << QRect(500, 200, 300, 400) << true;
}

void TestOXMAWidgetPersistence::geometryBeyondThePage()
{
    QFETCH(int, id);
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    QFETCH(bool, damaged);
    PageFixture f;
    // Must come before start(), because the expected positions depend on the size the page has
    // while it loads.
    f.page->resize(800, 600);
    f.storeView(1, 0, id, stored);
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    f.start();
    QCOMPARE(f.page->pageWidgets().size(), 1);
    QCOMPARE(f.page->pageWidgets().first()->geometry(), expected);
    // One warning per damaged view, not one per axis or per corrected value.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), damaged ? 1 : 0);
    // Saved as restored: the damage does not come back at the next start.
    f.page->saveActualPage(false);
    QCOMPARE(f.store()->value(QStringLiteral("Page1/View0"), QStringLiteral("geometry")).toRect(), expected);
}

// Twelve views, so that the order by number and the order by text differ: as text, View10 and
// View11 come before View2. Each view's x is ten times its number, which makes a wrong order
// visible both after the load and after the save.
void TestOXMAWidgetPersistence::stackingOrderBeyondTenViews()
{
    PageFixture f;
    const int count = 12;
    for (int k = 0; k < count; ++k)
        f.storeView(1, k, TestViews::PLAIN_VIEW, QRect(k * 10, k * 5, 90, 40));
    f.start();

    // Qt keeps the child widgets of a parent in stacking order, lowest first, and findChildren()
    // returns direct children in that order.
    const QList<BaseWidget*> stacked = f.page->findChildren<BaseWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(stacked.size(), count);
    for (int k = 0; k < count; ++k)
        QCOMPARE(stacked.at(k)->x(), k * 10);

    f.page->saveActualPage(false);
    for (int k = 0; k < count; ++k)
        QCOMPARE(f.store()->value(QStringLiteral("Page1/View%1").arg(k), QStringLiteral("geometry")).toRect().x(),
                 k * 10);
}

// Compares the complete log of one load and one save, text and indentation. Any new log line in
// these two paths has to be added to the expected list.
void TestOXMAWidgetPersistence::traceLinesAreIndented()
{
    PageFixture f;
    f.storeView(1, 0, 99, QRect(10, 10, 120, 60));
    // Taken before the page logs anything, so that the expected indentation, two spaces per level,
    // is right for any depth at which the test itself runs.
    const int depth = log4cxx::helpers::blockIndentation().depth();
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"));
    f.start();
    f.page->saveActualPage(true);

    const QStringList texts = log.texts();
    const QString outer = QString(depth * 2, QLatin1Char(' '));
    const QString inner = QString((depth + 1) * 2, QLatin1Char(' '));
    QCOMPARE(texts, QStringList({outer + "loadPage(1) - start", inner + "loading views - start",
                                 inner + "unknown tovrenView #99 !!!", inner + "loading views - end",
                                 outer + "loadPage() - end", outer + "savePage(page=1, sync=true) - start",
                                 outer + "savePage() - end"}));
    // Every block opened during load and save must have been closed again, or all later lines
    // would move to the right.
    QCOMPARE(log4cxx::helpers::blockIndentation().depth(), depth);

    // A page that is not loaded logs the start line only.
    log.clear();
    // Clearing leaves the page unloaded. It also logs nothing itself, since the start line of the
    // save is the only text expected.
    f.page->clearActualPage();
    f.page->saveActualPage(false);
    QCOMPARE(log.texts(), QStringList({outer + "savePage(page=1, sync=false) - start"}));
}

// Follows the menu owner through a switch to another page and back. The views are destroyed and
// built anew on the way, so the choice can survive only in the store.
void TestOXMAWidgetPersistence::switchKeepsMenuOwnerPerPage()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.storeView(1, 1, TestViews::MENU_VIEW, QRect(300, 10, 120, 60), {{QStringLiteral("tovrenPropertyText"), "second"}});
    f.start();
    BaseWidget* second = f.page->pageWidgets().at(1);
    // Chosen on purpose is the view that location order would not pick, as it lies to the right of
    // the other one. Being on top already, it keeps the number View1 when it is raised.
    QVERIFY(f.page->setSelectedPageWidget(second, false));
    QSignalSpy numberSpy(f.page, &OXMAWidget::pageNumberChanged);

    // Leaving page 1 saves it and removes its views, so the pointer to the second view is no
    // longer valid afterwards.
    f.page->switchPage(2);
    QCOMPARE(f.page->getPageNumber(), quint16(2));
    QCOMPARE(numberSpy.count(), 1);
    QVERIFY(f.page->pageWidgets().isEmpty());
    QVERIFY(!f.bar.owner());
    QVERIFY(f.bar.button(6).disabled);
    QCOMPARE(f.store()->value(QStringLiteral("Page1/View1"), QStringLiteral("tovrenMenuPageSelected")).toBool(), true);

    f.page->switchPage(1);
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    QCOMPARE(views.size(), 2);
    QCOMPARE(views.at(1)->property("tovrenPropertyText").toString(), QStringLiteral("second"));
    QVERIFY(views.at(1)->getTovrenMenuSelected());
    QVERIFY(!views.at(0)->getTovrenMenuSelected());
    // The cast brings both sides to the callback type. The callback is a base class of the view,
    // and its address may differ from that of the view object.
    QCOMPARE(f.bar.owner(), static_cast<tovren::Quorvel::menu::IButtonBarCallback*>(views.at(1)));
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), 1);
}

// Page 1 has a name, a background, a scroll offset and a menu owner, so anything carried over to
// the empty page 2 would show.
void TestOXMAWidgetPersistence::neverSavedPageIsEmpty()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.store()->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("one"));
    f.store()->setValue(QStringLiteral("Page1"), QStringLiteral("background"), QStringLiteral("/nonexistent/one.png"));
    f.start();
    QCOMPARE(f.page->getPageName(), QStringLiteral("one"));
    f.page->setScrollX(30);

    f.page->switchPage(2);
    // Delivers the events already posted to the page, so that the checks see the state after any
    // postponed work.
    QCoreApplication::sendPostedEvents(f.page);
    QVERIFY(f.page->getPageName().isEmpty());
    QVERIFY(f.page->backgroundPath().isEmpty());
    QCOMPARE(f.page->scrollOffset(), QPoint(0, 0));
    QVERIFY(f.page->pageWidgets().isEmpty());
    QVERIFY(!f.bar.owner());
    for (int i = 0; i < 6; ++i)
        QVERIFY(f.bar.button(i).text.isEmpty() && f.bar.button(i).disabled);
    QVERIFY(f.bar.button(6).disabled);
    // A background that cannot be read stays the page's background and is saved again.
    QCOMPARE(f.store()->value(QStringLiteral("Page1"), QStringLiteral("background")).toString(),
             QStringLiteral("/nonexistent/one.png"));
}

// After the clearing the bar must hold no callback: the key press below would otherwise reach a
// view that has been removed.
void TestOXMAWidgetPersistence::clearingReleasesTheBar()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.start();
    QVERIFY(f.bar.owner());

    // The bar must not call back a view that is gone.
    f.page->clearActualPage();
    QVERIFY(f.page->pageWidgets().isEmpty());
    QVERIFY(!f.bar.owner());
    for (int i = 0; i < 6; ++i)
        QVERIFY(f.bar.button(i).text.isEmpty());
    // Pressing a key with no owner must do nothing, and it must not select a view either.
    f.page->pressFunctionKey(Qt::Key_F1, false);
    f.page->releaseFunctionKey(Qt::Key_F1, false);
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), int(OXMAWidget::NOTHING_SELECTED));
}

// Covers a copy that stays on the source page, two refused copies and a copy that follows to the
// target.
void TestOXMAWidgetPersistence::copyWritesTargetOnly()
{
    PageFixture f;
    f.storeView(2, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.store()->setValue(QStringLiteral("Page2"), QStringLiteral("name"), QStringLiteral("two"));
    f.storeView(5, 0, TestViews::PLAIN_VIEW, QRect(0, 0, 90, 40));
    f.storeView(5, 1, TestViews::PLAIN_VIEW, QRect(0, 0, 90, 40));
    // Selects the page that start() will load; no switch takes place.
    f.page->setPage(2);
    f.start();
    QVERIFY(f.bar.owner());

    f.page->copyPageTo(5, false);
    QCOMPARE(f.page->getPageNumber(), quint16(2));
    QCOMPARE(f.page->pageWidgets().size(), 1);
    // Page 5 held two views before. Only the copied one may be left, so the target is replaced and
    // not merged.
    QCOMPARE(f.store()->childGroups(QStringLiteral("Page5")), QStringList{QStringLiteral("View0")});
    QCOMPARE(f.store()->value(QStringLiteral("Page5/View0"), QStringLiteral("tovrenView")).toInt(),
             int(TestViews::MENU_VIEW));
    QCOMPARE(f.store()->value(QStringLiteral("Page5"), QStringLiteral("name")).toString(), QStringLiteral("two"));
    // The page still shows its view, but the copy has made it give up the bar, and no view takes
    // it back.
    QVERIFY(!f.bar.owner());
    QVERIFY(f.bar.button(6).disabled);

    // To itself or out of range: nothing is written.
    f.store()->remove(QStringLiteral("Page2"), QString());
    // The records of page 2 were removed just above, so any write to them by these two calls would
    // bring the name key back.
    f.page->copyPageTo(2, false);
    f.page->copyPageTo(21, true);
    QVERIFY(!f.store()->contains(QStringLiteral("Page2"), QStringLiteral("name")));
    QCOMPARE(f.page->getPageNumber(), quint16(2));

    // With the flag set the page follows to the target. Leaving page 2 saves it, which restores
    // the records removed above.
    f.page->copyPageTo(7, true);
    QCOMPARE(f.page->getPageNumber(), quint16(7));
    QCOMPARE(f.page->pageWidgets().size(), 1);
    QVERIFY(f.store()->contains(QStringLiteral("Page2/View0"), QStringLiteral("tovrenView")));
}

// Page numbers run from 1 to 20. The calls with 0 and 21 are refused with a warning each, while
// switching to the current page is ignored silently, hence two warnings for three calls. The same
// view object must still be there, not one loaded again.
void TestOXMAWidgetPersistence::invalidSwitchesChangeNothing()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.start();
    BaseWidget* view = f.page->pageWidgets().first();
    QSignalSpy leaving(f.page, &OXMAWidget::leavingPage);
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    f.page->switchPage(0);
    f.page->switchPage(21);
    f.page->switchPage(1);
    QCOMPARE(leaving.count(), 0);
    QCOMPARE(f.page->pageWidgets(), QVector<BaseWidget*>{view});
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);
}

void TestOXMAWidgetPersistence::viewUsingPageDuringSaveAndLoad()
{
    // The view asks the page about its views while the page reads its options, and saves the page and
    // places another view while the load is still running.
    PageFixture f;
    f.storeView(1, 0, TestViews::REENTRANT_VIEW, QRect(10, 10, 60, 30), {{QStringLiteral("tovrenPropertyProbe"), 5}});
    f.start();
    // One view comes from the store and the other was placed by that view during the load.
    QCOMPARE(f.page->pageWidgets().size(), 2);
    QVERIFY(f.page->isPageLoaded());

    f.page->saveActualPage(false);
    // The stored 5 has been replaced by 2, the number of views on the page at that time, so the
    // option was read afresh from the view during the save.
    QCOMPARE(f.store()->value(QStringLiteral("Page1/View0"), QStringLiteral("tovrenPropertyProbe")).toInt(), 2);
    f.page->switchPage(3);
    f.page->switchPage(1);
    // Leaving saved both views. Coming back loads them, and the first one places another during
    // the load, which makes three.
    QCOMPARE(f.page->pageWidgets().size(), 3);
}

// Destroying a page saves it only when it was loaded. Otherwise a page closed before its load
// would replace the user's stored views with whatever it happened to hold.
void TestOXMAWidgetPersistence::unloadedPageIsNeverWritten()
{
    PageFixture f;
    f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW));
    f.destroyPage();
    QVERIFY(f.store()->childGroups(QStringLiteral("Page1")).isEmpty());
    QVERIFY(!f.store()->contains(QStringLiteral("Page1"), QStringLiteral("name")));

    // The same steps with a start in between: now the added view has to be in the store.
    PageFixture loaded;
    loaded.start();
    loaded.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW));
    loaded.destroyPage();
    QCOMPARE(loaded.store()->childGroups(QStringLiteral("Page1")), QStringList{QStringLiteral("View0")});
}

// Constructing a page is enough to make these type names known to QMetaType. Names for plain
// numbers must lead to Qt's built-in types, and a short name must give the same id as its
// qualified form.
void TestOXMAWidgetPersistence::recordTypesTravelInVariants()
{
    OXMAWidget page;
    QCOMPARE(QMetaType::type("Plane"), qMetaTypeId<Plane>());
    QCOMPARE(QMetaType::type("WORD"), int(QMetaType::UShort));
    QCOMPARE(QMetaType::type("BOOL"), int(QMetaType::Int));
    QCOMPARE(QMetaType::type("SDWORD"), int(QMetaType::Long));
    QCOMPARE(QMetaType::type("tovren::DeviceFinder::DeviceIdentification"), int(QMetaType::UInt));
    QCOMPARE(QMetaType::type("CPlaneSettings*"), QMetaType::type("manual_balancing::CPlaneSettings*"));
    QVERIFY(QMetaType::type("CTwoPlaneDeterministic*") != QMetaType::UnknownType);
    const int set = QMetaType::type("CSet*");
    const int sensors = QMetaType::type("ModuleSensorParameters*");
    // The two names must not share an id, or a variant holding one record type could be taken for
    // the other.
    QVERIFY(set != QMetaType::UnknownType && sensors != QMetaType::UnknownType && set != sensors);
    QVERIFY(QMetaType::type("common_messages::monitoring::MappedCLimitConfiguration*") != QMetaType::UnknownType);
    // A second page registers nothing new.
    OXMAWidget second;
    QCOMPARE(QMetaType::type("CSet*"), set);
}

// The test class is declared with Q_OBJECT in a source file, so the moc output has to be included
// below, after the class is complete.
QUORVEL_TEST_MAIN(TestOXMAWidgetPersistence)
#include "tst_OXMAWidgetPersistence.moc"
