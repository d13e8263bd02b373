/*
 * Writes known keys to a temporary settings file and checks what PageStore reads from them, and
 * the other way round for a page name. The functions ending in _data supply rows that the test of
 * the same name fetches by column name, so the two must agree on names and types. Each row runs
 * against a new, empty directory, in which open() creates the store.
 */
#include "core/PageStore.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/TestEnvironment.h"

#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tovren::Application::settings::TovrenSettings;
using tovren::Quorvel::PageStore;

namespace {

// One key of the store: group, key, value.
struct Entry
{
    // The rows fill the three fields by position, so their order must stay group, key, value.
    QString group;
    QString key;
    // A QVariant lets one row mix numbers, text and rectangles, including an id of the wrong type.
    QVariant value;
};

} // namespace

// addColumn and QFETCH pass the vector through the meta-type system, which needs this declaration
// at global scope and ahead of its first use.
Q_DECLARE_METATYPE(QVector<Entry>)

// The stored form of a page read and written on its own, without a page: the key names here are typed
// from the format, not taken from the code.
class TestPageStore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and each data row. Replacing the pointer deletes
    // the previous directory, so no row sees another's keys.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void storedViews_data();
    void storedViews();
    void storableViewIds_data();
    void storableViewIds();
    void pageOptions();
    void firstStartOnlyWithoutPages_data();
    void firstStartOnlyWithoutPages();

private:
    // Relies on init having set m_dir. The tests keep the store in a local variable, so it is
    // closed before the next init removes the directory.
    std::unique_ptr<TovrenSettings> open() const
    {
        return std::make_unique<TovrenSettings>(m_dir->filePath(QStringLiteral("settings.ini")));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// A view counts only if it has both an id and a geometry. An id that cannot be read does not drop
// the view: "abc" is listed with id -1, while the text "7" is read as 7.
void TestPageStore::storedViews_data()
{
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QVector<int>>("ids");
    const QRect rect(1, 2, 60, 30);
    QTest::newRow("id and geometry")
        << QVector<Entry>{{"Page3/View0", "tovrenView", 13}, {"Page3/View0", "geometry", rect}}
        << QStringList{"Page3/View0"} << QVector<int>{13};
    QTest::newRow("no geometry")
        << QVector<Entry>{{"Page3/View0", "tovrenView", 13}} << QStringList{} << QVector<int>{};
    QTest::newRow("no id") << QVector<Entry>{{"Page3/View0", "geometry", rect}} << QStringList{} << QVector<int>{};
    QTest::newRow("id that is no number")
        << QVector<Entry>{{"Page3/View0", "tovrenView", "abc"}, {"Page3/View0", "geometry", rect}}
        << QStringList{"Page3/View0"} << QVector<int>{-1};
    QTest::newRow("id written as digits")
        << QVector<Entry>{{"Page3/View0", "tovrenView", "7"}, {"Page3/View0", "geometry", rect}}
        << QStringList{"Page3/View0"} << QVector<int>{7};
    // "Page30" begins with "Page3", so this row fails if the page is matched by a bare prefix.
    QTest::newRow("another page's view")
        << QVector<Entry>{{"Page30/View0", "tovrenView", 13}, {"Page30/View0", "geometry", rect}}
        << QStringList{} << QVector<int>{};
    // View10 is written first and also sorts first as plain text, yet View2 is expected first: the
    // order follows the number, giving ids 13 and then 17.
    QTest::newRow("in the store's order")
        << QVector<Entry>{{"Page3/View10", "tovrenView", 17}, {"Page3/View10", "geometry", rect},
                          {"Page3/View2", "tovrenView", 13}, {"Page3/View2", "geometry", rect}}
        << QStringList{"Page3/View2", "Page3/View10"} << QVector<int>{13, 17};
}

void TestPageStore::storedViews()
{
    QFETCH(QVector<Entry>, entries);
    QFETCH(QStringList, groups);
    QFETCH(QVector<int>, ids);
    auto store = open();
    for (const Entry& entry : qAsConst(entries))
        store->setValue(entry.group, entry.key, entry.value);

    QStringList groupsFound;
    QVector<int> idsFound;
    // Before C++23 the temporary PageStore is already destroyed when the loop body runs, so the
    // result must not depend on it.
    for (const PageStore::StoredView& stored : PageStore(*store).storedViews(3)) {
        groupsFound << stored.group;
        idsFound << stored.id;
    }
    QCOMPARE(groupsFound, groups);
    QCOMPARE(idsFound, ids);
}

// The range is 0 to 32 with both ends included. It leaves out -1, the id that storedViews reports
// for an unreadable entry.
void TestPageStore::storableViewIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("storable");
    QTest::newRow("below the first") << -1 << false;
    QTest::newRow("the first") << 0 << true;
    QTest::newRow("the last view") << 31 << true;
    QTest::newRow("the highest read") << 32 << true;
    QTest::newRow("above it") << 33 << false;
}

void TestPageStore::storableViewIds()
{
    QFETCH(int, id);
    QFETCH(bool, storable);
    QCOMPARE(PageStore::isStorableViewId(id), storable);
}

void TestPageStore::pageOptions()
{
    auto store = open();
    PageStore pages(*store);
    const PageStore::PageOptions missing = pages.readOptions(4);
    // A page without keys gives null strings, not merely empty ones, and an offset of (0, 0).
    QVERIFY(missing.name.isNull() && missing.background.isNull());
    QCOMPARE(missing.scrollOffset, QPoint(0, 0));
    QVERIFY(pages.readName(4).isNull());

    store->setValue(QStringLiteral("Page4"), QStringLiteral("background"), QStringLiteral("/pictures/hall.png"));
    store->setValue(QStringLiteral("Page4"), QStringLiteral("scrollOffset"), QPoint(-3, 12));
    pages.writeName(4, QStringLiteral("Hall"));
    // Read straight from the store, which pins the group and key that writeName uses instead of
    // only its agreement with readName.
    QCOMPARE(store->value(QStringLiteral("Page4"), QStringLiteral("name")), QVariant(QStringLiteral("Hall")));
    // The same PageStore object that found nothing before now sees the new values, so it does not
    // keep its earlier answer.
    const PageStore::PageOptions stored = pages.readOptions(4);
    QCOMPARE(stored.name, QStringLiteral("Hall"));
    QCOMPARE(stored.background, QStringLiteral("/pictures/hall.png"));
    QCOMPARE(stored.scrollOffset, QPoint(-3, 12));
    QCOMPARE(pages.readName(4), QStringLiteral("Hall"));
    // Page 40 shares its leading text with page 4 but must not pick up that page's name.
    QVERIFY(pages.readName(40).isNull());
}

void TestPageStore::firstStartOnlyWithoutPages_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("empty store") << QStringList() << true;
    QTest::newRow("top-level keys only") << QStringList{QString()} << true;
    // Near misses: a page group needs "Page" at the very start, followed by a number.
    QTest::newRow("other groups") << QStringList{"Monitoring/Setup", "Pages", "PageX", "Page", "xPage1"} << true;
    QTest::newRow("page 1") << QStringList{"Page1"} << false;
    QTest::newRow("page 2 without page 1") << QStringList{"Page2"} << false;
    // A page with no keys of its own still counts as present when a group below it holds some.
    QTest::newRow("a page's view only") << QStringList{"Page12/View0"} << false;
}

void TestPageStore::firstStartOnlyWithoutPages()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, fresh);
    auto store = open();
    // Written for each row, "empty store" included, so holdsNoPage has to look for page groups and
    // not for an empty store.
    store->setValue(QString(), QStringLiteral("connected_devices"), QVariantList{QVariant(5u)});
    for (const QString& group : groups)
        store->setValue(group, QStringLiteral("name"), QStringLiteral("x"));
    QCOMPARE(PageStore::holdsNoPage(*store), fresh);
}

QUORVEL_TEST_MAIN(TestPageStore)
#include "tst_pagestore.moc"
