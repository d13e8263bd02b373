#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::test::PageFixture;
using tovren::test::TestViews;

namespace {

// Stores pages 1 and 2 with count views each, every view with its options set away from their
// defaults, so that saving and loading write and read every key.
void storePages(PageFixture& f, int count)
{
    for (int page = 1; page <= 2; ++page) {
        for (int k = 0; k < count; ++k) {
            const QVariantMap options = {{QStringLiteral("tovrenPropertyText"), QStringLiteral("view %1").arg(k)},
                                         {QStringLiteral("tovrenPropertyFlag"), true},
                                         {QStringLiteral("tovrenPropertyCount"), k},
                                         {QStringLiteral("tovrenPropertyPoint"), QPoint(k, -k)},
                                         {QStringLiteral("tovrenPropertyRect"), QRect(k, k, 10, 10)},
                                         {QStringLiteral("tovrenPropertyColour"), QColor(k % 256, 10, 20)},
                                         {QStringLiteral("tovrenPropertyList"), QStringList{QString::number(k)}},
                                         {QStringLiteral("tovrenCommunication"), quint64(1000 + k)}};
            f.storeView(page, k, TestViews::MENU_VIEW, QRect((k % 10) * 130, (k / 10) * 70, 120, 60), options);
        }
    }
}

} // namespace

// Saving, loading and switching pages of 30 and of 120 views; the cost grows with the number of views.
class BenchPage : public QObject
{
    Q_OBJECT

private slots:
    void save_data() { views(); }
    void save();
    void load_data() { views(); }
    void load();
    void switchPage_data() { views(); }
    void switchPage();

private:
    static void views()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("30 views") << 30;
        QTest::newRow("120 views") << 120;
    }
};

void BenchPage::save()
{
    QFETCH(int, count);
    PageFixture f;
    storePages(f, count);
    f.start();
    QCOMPARE(f.page->pageWidgets().size(), count);
    QBENCHMARK {
        f.page->saveActualPage(false);
    }
}

void BenchPage::load()
{
    QFETCH(int, count);
    PageFixture f;
    storePages(f, count);
    f.start();
    QBENCHMARK {
        f.page->clearActualPage();
        f.page->loadPage(1);
    }
    QCOMPARE(f.page->pageWidgets().size(), count);
}

void BenchPage::switchPage()
{
    QFETCH(int, count);
    PageFixture f;
    storePages(f, count);
    f.start();
    QBENCHMARK {
        f.page->switchPage(f.page->getPageNumber() == 1 ? 2 : 1);
    }
    QCOMPARE(f.page->pageWidgets().size(), count);
}

QUORVEL_TEST_MAIN(BenchPage)
#include "bench_page.moc"
