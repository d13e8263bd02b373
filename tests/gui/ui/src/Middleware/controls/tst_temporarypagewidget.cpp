/*
 * Checks what TemporaryPageWidget itself provides, through a small subclass that fills in the
 * overrides. The context and incorporation given to the constructor must come back unchanged, each
 * release must emit its signal, and the scroll position must be kept as set. Each test builds its
 * own page, so no state passes between them.
 */
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::controls::TemporaryPageWidget;

namespace {

// The least temporary page: it takes any owner that is not null.
class Page : public TemporaryPageWidget
{
    Q_OBJECT

public:
    Page(DisplayContext context, Incorporation incorporation)
        : TemporaryPageWidget(nullptr, nullptr, context, incorporation)
    {
    }

    int getTovrenViewType() const override { return 30; }
    int getTovrenViewProtocol() const override { return 0x100; }
    void setTovrenCommunication(quint64) override {}
    BaseWidget* temporaryPageOwner() override { return m_pOwner; }
    // The owner is stored before the answer is given, so a null owner clears the stored one and
    // still returns false.
    bool setTemporaryPageOwner(BaseWidget* owner) override
    {
        m_pOwner = owner;
        return owner != nullptr;
    }

protected:
    // The qualified call goes straight to BaseWidget's handler, past any that TemporaryPageWidget
    // may have.
    void mousePressEvent(QMouseEvent* event) override { BaseWidget::mousePressEvent(event); }

private:
    BaseWidget* m_pOwner = nullptr;
};

} // namespace

class TestTemporaryPageWidget : public QObject
{
    Q_OBJECT

private slots:
    void contextIsTheOneGiven_data();
    void contextIsTheOneGiven();
    void releaseEmitsOncePerCall();
    void savedScrollPosition();
};

void TestTemporaryPageWidget::contextIsTheOneGiven_data()
{
    // The enums travel as int, which needs no metatype declaration, and are cast back in the test.
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("incorporation");
    QTest::newRow("minimum, default") << int(TemporaryPageWidget::DISPLAY_MINIMUM)
                                      << int(TemporaryPageWidget::INCORPORATE_DEFAULT);
    QTest::newRow("full, exclusive") << int(TemporaryPageWidget::DISPLAY_FULL)
                                     << int(TemporaryPageWidget::INCORPORATE_EXCLUSIVE);
}

void TestTemporaryPageWidget::contextIsTheOneGiven()
{
    QFETCH(int, context);
    QFETCH(int, incorporation);
    Page page{TemporaryPageWidget::DisplayContext(context), TemporaryPageWidget::Incorporation(incorporation)};
    QVERIFY(page.isTemporaryPageWidget());

    // Both start values occur in no row, so an output that temporaryPageContext leaves unwritten
    // fails the comparison.
    auto gotContext = TemporaryPageWidget::DISPLAY_POPUP;
    auto gotIncorporation = TemporaryPageWidget::INCORPORATE_SELECTED;
    QVERIFY(page.temporaryPageContext(gotContext, gotIncorporation));
    QCOMPARE(int(gotContext), context);
    QCOMPARE(int(gotIncorporation), incorporation);
}

void TestTemporaryPageWidget::releaseEmitsOncePerCall()
{
    Page page(TemporaryPageWidget::DISPLAY_FULL, TemporaryPageWidget::INCORPORATE_EXCLUSIVE);
    QSignalSpy released(&page, &TemporaryPageWidget::temporaryPageWidgetReleased);
    // Reporting the page as implemented must not count as a release.
    page.temporaryPageImplemented();
    QCOMPARE(released.count(), 0);
    page.releaseTemporaryPage();
    QCOMPARE(released.count(), 1);
    // Releasing does not latch: a second call on the same page emits again, bringing the count to
    // 2.
    page.releaseTemporaryPage();
    QCOMPARE(released.count(), 2);
}

void TestTemporaryPageWidget::savedScrollPosition()
{
    Page page(TemporaryPageWidget::DISPLAY_FULL, TemporaryPageWidget::INCORPORATE_EXCLUSIVE);
    QCOMPARE(page.savedScrollPosition(), QPoint(0, 0));
    page.setSavedScrollPosition(QPoint(12, 340));
    QCOMPARE(page.savedScrollPosition(), QPoint(12, 340));
}

QUORVEL_TEST_MAIN(TestTemporaryPageWidget)
#include "tst_temporarypagewidget.moc"
