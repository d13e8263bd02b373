/*
 * Checks the view catalogue in three respects: its contents, its visibility by access level, and
 * the drag it starts. Rig supplies a controller at a chosen access level, and the helpers reduce a
 * list to strings, ids or pixels that can be compared. The contents tests build one list per
 * category; the access level test changes the level while the lists are alive. The drag tests
 * check the payload by itself, then its arrival on a page, then the start of a drag with and
 * without a view to create. View ids link these parts: they are stored in each item under
 * Qt::UserRole and travel as the payload.
 */
#include "gui/ui/src/Quorvel/configuration/ViewListWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "tests/support/CapitalsTranslator.h"
#include "core/BaseWidget.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidgetFactory;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::configuration::ViewListWidget;
using tovren::test::FakeApplication;

namespace {

// The translation context under which the view names are looked up. The translators below take
// effect only if this text matches the one the widget uses, character for character.
const char* const Context = "tovren::Quorvel::configuration::ViewListWidget";

// A view id between the library's ids that names no view and that no test view takes.
constexpr int UncreatableViewId = 29;

// The catalogue with its drag start reachable, as a press-and-move would start it.
class Catalogue : public ViewListWidget
{
public:
    using ViewListWidget::ViewListWidget;
    using ViewListWidget::startDrag;
};

// Bundles a fake application with an initialised controller. The member order matters: the
// controller is constructed from the fake's application, so the fake must come first and be
// destroyed last.
struct Rig
{
    explicit Rig(RightsManager::AccessLevel level)
    {
        // The level is set before init, so the controller starts up with it. By default a failing
        // QVERIFY leaves only this constructor; the test is marked failed but goes on with the
        // rig.
        fake.setAccessLevel(level);
        QVERIFY(controller.init(false));
    }

    FakeApplication fake;
    GuiController controller{fake.application()};
};

// QIcon has no comparison of its own, so icons are rendered at one size and in one pixel format,
// and the images are compared. An icon without a picture gives a null image, and two null images
// are equal; callers that rely on a match must rule that out.
QImage pictureOf(const QIcon& icon)
{
    return icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each item as "id name", in list order.
QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row) {
        const QVariant id = list.item(row)->data(Qt::UserRole);
        // An id not stored as int shows up as "?", so "25 AE Graph" proves type, value and text
        // together. Passing both arguments in one call keeps a "%" sequence in a view name from
        // being replaced again.
        items.append(QStringLiteral("%1 %2").arg(id.userType() == QMetaType::Int ? id.toString() : QStringLiteral("?"),
                                                  list.item(row)->text()));
    }
    return items;
}

QList<int> hiddenIdsOf(const QListWidget& list)
{
    // The ids come in list order, not sorted, so expected lists must follow the order of the
    // catalogue.
    QList<int> hidden;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isHidden())
            hidden.append(list.item(row)->data(Qt::UserRole).toInt());
    }
    return hidden;
}

QListWidgetItem* itemOf(const QListWidget& list, int viewId)
{
    // An item without an id converts to 0 and would match view 0, which is a real view. The first
    // match wins, and null means that no item has the id.
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Qt::UserRole).toInt() == viewId)
            return list.item(row);
    }
    return nullptr;
}

} // namespace

// The page editor's catalogue: what each category lists, what the access level hides, the names
// and the drag.
class TestViewListWidget : public QObject
{
    Q_OBJECT

private slots:
    void items_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("icons");
        const QString measure = ":/OXMA_view/measure.png";
        const QString xy = ":/OXMA_view/xy.png";
        const QString settings = ":/OXMA_view/settings.png";
        const QString picture = ":/OXMA_view/picture.png";
        // Items are expected in exactly this order, which does not follow the ids: the list begins
        // with 1 and 0, then 14. Icons are given by position, so a new entry needs its icon at the
        // same place in the second list.
        QTest::newRow("0 Balancing")
            << 0
            << QStringList{"1 Unbalance Bar Graph", "0 Unbalance Display (log.)", "14 Matrices", "2 XY-Diagram",
                           "3 Balancing Settings", "8 Diagnosis Data", "9 State", "10 Status (Errors)",
                           "4 Balancing Head Control", "11 Balancing Head State",
                           "26 Balancing Head Weight Positions", "23 Compensatory Weight Info", "27 Spectrum",
                           "28 Balancing Tests"}
            << QStringList{measure, measure, measure, xy, settings, xy, xy, xy, xy, xy,
                           ":/OXMA_view/BalancingWeightPositionsWidget.png", xy, xy, xy};
        QTest::newRow("1 General")
            << 1
            << QStringList{"16 Device Selection Bar", "7 Connection State", "18 Data Label", "19 Custom Label",
                           "6 Image", "12 System Diagnosis (Front Panel)", "5 Device Identification Data"}
            << QStringList{picture, picture, picture, picture, picture, picture, ":/OXMA_view/Info.png"};
        QTest::newRow("2 Monitoring") << 2 << QStringList{"25 AE Graph", "24 AE Settings"} << QStringList{xy, settings};
        // Category numbers outside 0 to 2 must give an empty list, on either side of the range.
        QTest::newRow("3 is no category") << 3 << QStringList() << QStringList();
        QTest::newRow("-1 is no category") << -1 << QStringList() << QStringList();
    }

    void items()
    {
        QFETCH(int, category);
        QFETCH(QStringList, items);
        QFETCH(QStringList, icons);
        Rig rig(RightsManager::DEVELOPER);
        const ViewListWidget list(nullptr, category, &rig.controller);
        // A failed comparison ends the test here. That protects the loop below, which uses the
        // positions of the icon list to access items.
        QCOMPARE(itemsOf(list), items);
        QVERIFY(list.dragEnabled());
        for (int row = 0; row < icons.size(); ++row) {
            const QImage expected = pictureOf(QIcon(icons.at(row)));
            // Without this check a missing resource would give a null image on both sides, and the
            // comparison would pass.
            QVERIFY2(!expected.isNull(), qPrintable(icons.at(row)));
            QVERIFY2(pictureOf(list.item(row)->icon()) == expected, qPrintable(list.item(row)->text()));
        }
    }

    void iconsTellTheKindsApart()
    {
        // items() can detect a wrong icon only if the pictures differ from one another. The loops
        // compare each pair once: 6 pictures make 15 pairs.
        const QStringList paths{":/OXMA_view/measure.png", ":/OXMA_view/xy.png", ":/OXMA_view/settings.png",
                                ":/OXMA_view/picture.png", ":/OXMA_view/Info.png",
                                ":/OXMA_view/BalancingWeightPositionsWidget.png"};
        for (int a = 0; a < paths.size(); ++a) {
            for (int b = a + 1; b < paths.size(); ++b)
                QVERIFY2(pictureOf(QIcon(paths.at(a))) != pictureOf(QIcon(paths.at(b))), qPrintable(paths.at(a)));
        }
    }

    void accessLevelHidesWithoutRebuild_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("hiddenBalancing");
        QTest::addColumn<QList<int>>("hiddenGeneral");
        QTest::addColumn<QList<int>>("hiddenMonitoring");
        // Written in catalogue order because hiddenIdsOf reports the ids that way. An observer
        // sees nothing of the three categories.
        const QList<int> allBalancing{1, 0, 14, 2, 3, 8, 9, 10, 4, 11, 26, 23, 27, 28};
        QTest::newRow("Observer") << int(RightsManager::OBSERVER) << allBalancing << QList<int>{16, 7, 18, 19, 6, 12, 5}
                                  << QList<int>{25, 24};
        // The hidden sets shrink as the level rises. In Balancing the operator misses five views;
        // the service level regains 14 and 27 and still misses 8, 4 and 28; the developer sees the
        // whole list.
        QTest::newRow("Operator") << int(RightsManager::OPERATOR) << QList<int>{14, 8, 4, 27, 28} << QList<int>{12}
                                  << QList<int>();
        QTest::newRow("Service") << int(RightsManager::SERVICE) << QList<int>{8, 4, 28} << QList<int>{12}
                                 << QList<int>();
        QTest::newRow("Developer") << int(RightsManager::DEVELOPER) << QList<int>() << QList<int>() << QList<int>();
    }

    void accessLevelHidesWithoutRebuild()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, hiddenBalancing);
        QFETCH(QList<int>, hiddenGeneral);
        QFETCH(QList<int>, hiddenMonitoring);
        // The lists are built at observer level whatever the table row says, so the result can
        // come only from reacting to a later change of level.
        Rig rig(RightsManager::OBSERVER);
        const ViewListWidget balancing(nullptr, 0, &rig.controller);
        const ViewListWidget general(nullptr, 1, &rig.controller);
        const ViewListWidget monitoring(nullptr, 2, &rig.controller);
        QCOMPARE(hiddenIdsOf(monitoring), (QList<int>{25, 24}));
        // Keeping the pointer to the first item lets the test see that a change of level hides and
        // shows existing items instead of filling the list again.
        const QListWidgetItem* first = balancing.item(0);

        rig.fake.setAccessLevel(static_cast<RightsManager::AccessLevel>(level));
        QCOMPARE(hiddenIdsOf(balancing), hiddenBalancing);
        QCOMPARE(hiddenIdsOf(general), hiddenGeneral);
        QCOMPARE(hiddenIdsOf(monitoring), hiddenMonitoring);
        QCOMPARE(balancing.item(0), first);

        // And back down: everything goes again.
        rig.fake.setAccessLevel(RightsManager::OBSERVER);
        // Counting is enough here: if the number of hidden items equals the number of items,
        // nothing is left visible.
        QCOMPARE(hiddenIdsOf(general).size(), general.count());
    }

    void names_data()
    {
        QTest::addColumn<int>("viewId");
        QTest::addColumn<QString>("name");
        for (const int unnamed : {13, 15, 17, 20, 21, 22, 29, 30, 31, 32, -1, 1000})
            QTest::newRow(qPrintable(QString::number(unnamed))) << unnamed << "???";
        QTest::newRow("25") << 25 << "AE Graph";
        QTest::newRow("7") << 7 << "Connection State";
        // Id 0 is a real view and must not be taken for "no view".
        QTest::newRow("0") << 0 << "Unbalance Display (log.)";
    }

    void names()
    {
        QFETCH(int, viewId);
        QFETCH(QString, name);
        QCOMPARE(ViewListWidget::viewName(viewId), name);
    }

    void languageChangeRereadsTheNames()
    {
        Rig rig(RightsManager::DEVELOPER);
        ViewListWidget list(nullptr, 2, &rig.controller);
        // Taken before the switch, so the later comparison shows that new names leave the icon
        // alone.
        const QImage icon = pictureOf(list.item(0)->icon());
        tovren::test::CapitalsTranslator capitals(Context);
        // The names are compared right after this call, so the list must have reread them by the
        // time it returns. Switching back must restore the original texts, which fails if names
        // were derived from the ones already displayed.
        capitals.switchTo(true);
        QCOMPARE(itemsOf(list), (QStringList{"25 AE GRAPH", "24 AE SETTINGS"}));
        QVERIFY(pictureOf(list.item(0)->icon()) == icon);
        capitals.switchTo(false);
        QCOMPARE(itemsOf(list), (QStringList{"25 AE Graph", "24 AE Settings"}));
    }

    void unnamedIdIsNotTranslated()
    {
        tovren::test::TableTranslator table;
        table.add(Context, "???", QStringLiteral("unknown"));
        table.add(Context, "Image", QStringLiteral("Bild"));
        QCOMPARE(ViewListWidget::viewName(13), QStringLiteral("???"));
        QCOMPARE(ViewListWidget::viewName(6), QStringLiteral("Bild"));
    }

    void payloadIsTheIdAsDecimalText_data()
    {
        QTest::addColumn<int>("viewId");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("AE Graph") << 25 << QByteArray("25");
        QTest::newRow("0") << 0 << QByteArray("0");
        QTest::newRow("Device Identification Data") << 5 << QByteArray("5");
    }

    void payloadIsTheIdAsDecimalText()
    {
        QFETCH(int, viewId);
        QFETCH(QByteArray, payload);
        // The caller owns the returned object, so the test deletes it through the unique_ptr.
        const std::unique_ptr<QMimeData> data(ViewListWidget::createMimeData(viewId));
        QCOMPARE(data->formats(), QStringList{"Tovren/OXMA"});
        // The payload is the number written out in digits, not its binary form: view 25 travels as
        // the two characters "25", and view 0 as "0" rather than as empty data.
        QCOMPARE(data->data(QStringLiteral("Tovren/OXMA")), payload);
        // A target that does not know the format finds no text, image or address in it.
        QVERIFY(!data->hasText() && !data->hasImage() && !data->hasUrls() && !data->hasHtml());
    }

    void thePageCreatesTheDraggedView()
    {
        tovren::test::PageFixture f(RightsManager::OPERATOR);
        f.start();
        const std::unique_ptr<QMimeData> data(ViewListWidget::createMimeData(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING));
        // The event keeps only a pointer to the mime data, which therefore has to outlive it. The
        // page is then addressed as a QObject because event() is public there and protected in
        // QWidget; being virtual, the call still reaches the page's own handling.
        QDropEvent event(QPointF(120, 40), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Outside a real drag the application delivers no drop; hand it to the page's event handling.
        static_cast<QObject*>(f.page)->event(&event);
        QVERIFY(event.isAccepted());
        const QVector<tovren::Quorvel::BaseWidget*> views = f.page->pageWidgets();
        // Exactly one view appears, and its type is the id that was put into the payload, so
        // writing and reading the payload agree.
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.first()->getTovrenViewType(), int(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING));
    }

    void dragDeselects()
    {
        Rig rig(RightsManager::DEVELOPER);
        Catalogue list(nullptr, 0, &rig.controller);
        QListWidgetItem* bar = itemOf(list, ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING);
        // States the precondition: the factory must know a creator for this view, since startDrag
        // does not start a drag without one.
        QVERIFY(ViewHelpers::baseWidgetFactory().contains(ViewHelpers::VIEW_LINEAR_BAR_GRAPH_BALANCING));
        bar->setSelected(true);
        list.startDrag(Qt::CopyAction | Qt::MoveAction);
        QVERIFY(!bar->isSelected());
        // The drag object is a child of the list and is still there when startDrag returns, so its
        // pixmap, hot spot and payload can be examined afterwards.
        const QList<QDrag*> drags = list.findChildren<QDrag*>();
        QCOMPARE(drags.size(), 1);
        // The preview is on here: the view rendered, held at its top-left corner.
        QVERIFY(!drags.first()->pixmap().isNull());
        QCOMPARE(drags.first()->hotSpot(), QPoint(0, 0));
        QCOMPARE(drags.first()->mimeData()->data(QStringLiteral("Tovren/OXMA")), QByteArray("1"));
    }

    void noDragWithoutCreatorOrSelection()
    {
        Rig rig(RightsManager::DEVELOPER);
        Catalogue list(nullptr, ViewListWidget::CategoryGeneral, &rig.controller);
        // Nothing is selected yet, so there is no view to drag and no drag object may be created.
        list.startDrag(Qt::CopyAction);
        QCOMPARE(list.findChildren<QDrag*>().size(), 0);

        // Every view the catalogue lists has a creator by now: the category gets an entry whose id
        // lies among the view ids but is registered neither by the library nor by the test views.
        QVERIFY(!ViewHelpers::baseWidgetFactory().contains(static_cast<ViewHelpers::Views>(UncreatableViewId)));
        auto* uncreatable = new QListWidgetItem(QStringLiteral("Uncreatable"));
        uncreatable->setData(Qt::UserRole, UncreatableViewId);
        // The list takes ownership of the item, so the test does not delete it.
        list.addItem(uncreatable);
        uncreatable->setSelected(true);
        list.startDrag(Qt::CopyAction);
        // The selection is cleared even though no drag came about, just as after a successful one.
        QVERIFY(!uncreatable->isSelected());
        QCOMPARE(list.findChildren<QDrag*>().size(), 0);
    }
};

QUORVEL_TEST_MAIN(TestViewListWidget)
#include "tst_ViewListWidget.moc"
