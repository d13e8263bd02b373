#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::menu::content::FixedMenuBarContent;
using tovren::test::LogCapture;
using tovren::test::PageFixture;

Q_DECLARE_METATYPE(RightsManager::AccessLevel)

namespace {

// Answers every message box that comes up modally with OK, noting "icon|title|text". It looks once
// per pass of whichever loop runs (a zero-delay timer), so no clock is involved.
class MessageAnswerer
{
public:
    MessageAnswerer()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_messages << QStringLiteral("%1|%2|%3").arg(iconName(box->icon()), box->windowTitle(), box->text());
            box->button(QMessageBox::Ok)->click();
        });
        m_timer.start();
    }

    const QStringList& messages() const { return m_messages; }

    static QString iconName(QMessageBox::Icon icon)
    {
        return icon == QMessageBox::Information ? QStringLiteral("information")
               : icon == QMessageBox::Warning   ? QStringLiteral("warning")
                                                : QStringLiteral("other");
    }

private:
    QTimer m_timer;
    QStringList m_messages;
};

QString levelName(RightsManager::AccessLevel level)
{
    return RightsManager(nullptr).accessLevelName(level);
}

} // namespace

class TestOXMAWidgetAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void switchUserAccess_data();
    void switchUserAccess();
    void withoutRightsManagerNothingShows();
    void requestsJudgedAtTheLevelHeldNow_data();
    void requestsJudgedAtTheLevelHeldNow();

private:
    bool m_overlaysBefore = true;
};

void TestOXMAWidgetAccess::initTestCase()
{
    // The boxes run modally, where the answerer finds them.
    m_overlaysBefore = tovren::Quorvel::useKTRXOverlayDialogs(false);
}

void TestOXMAWidgetAccess::cleanupTestCase()
{
    tovren::Quorvel::useKTRXOverlayDialogs(m_overlaysBefore);
}

void TestOXMAWidgetAccess::switchUserAccess_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("handledSignals");
    QTest::addColumn<RightsManager::AccessLevel>("levelAfter");

    const QString changed = QStringLiteral("information|Access Level Change|Current access level: %1");
    const QString failed = QStringLiteral("warning|Access Level Change|Failed to change access level to %1.");

    QTest::newRow("administrator down to observer, no password")
        << RightsManager::ADMINISTRATOR << 0 << QStringList{"setAccessLevel(0)"}
        << QStringList{changed.arg(levelName(RightsManager::OBSERVER))} << 1 << RightsManager::OBSERVER;
    QTest::newRow("expert down to operator")
        << RightsManager::EXPERT << 1 << QStringList{"setAccessLevel(1)"}
        << QStringList{changed.arg(levelName(RightsManager::OPERATOR))} << 1 << RightsManager::OPERATOR;
    QTest::newRow("the level already held")
        << RightsManager::EXPERT << 2 << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::EXPERT))} << 0 << RightsManager::EXPERT;
    QTest::newRow("negative level")
        << RightsManager::OPERATOR << -1 << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::ACCESS_LEVEL_UNKNOWN))} << 0 << RightsManager::OPERATOR;
    QTest::newRow("service is no raise of the menu")
        << RightsManager::OPERATOR << 4 << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::SERVICE))} << 0 << RightsManager::OPERATOR;
    QTest::newRow("developer neither")
        << RightsManager::OBSERVER << 5 << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::DEVELOPER))} << 0 << RightsManager::OBSERVER;
}

void TestOXMAWidgetAccess::switchUserAccess()
{
    QFETCH(RightsManager::AccessLevel, current);
    QFETCH(int, requested);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    QFETCH(int, handledSignals);
    QFETCH(RightsManager::AccessLevel, levelAfter);

    PageFixture f(current);
    f.start();
    QSignalSpy handled(f.page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    MessageAnswerer answerer;

    f.page->switchUserAccessTo(requested);

    QCOMPARE(f.fake.rightsManager()->calls(), calls);
    QCOMPARE(answerer.messages(), messages);
    QCOMPARE(handled.count(), handledSignals);
    QCOMPARE(f.fake.rightsManager()->accessLevel(), levelAfter);
}

void TestOXMAWidgetAccess::withoutRightsManagerNothingShows()
{
    OXMAWidget page;
    MessageAnswerer answerer;
    QSignalSpy handled(&page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    page.switchUserAccessTo(0);
    page.switchUserAccessTo(7);
    QCOMPARE(answerer.messages(), QStringList());
    QCOMPARE(handled.count(), 0);
}

// The page's own dispatch judges the level-bound requests at the level held when they arrive, not
// the one the menu was drawn at.
void TestOXMAWidgetAccess::requestsJudgedAtTheLevelHeldNow_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("drawnAt");
    QTest::addColumn<RightsManager::AccessLevel>("usedAt");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("carriedOut");

    QTest::newRow("language, level dropped to observer")
        << RightsManager::OPERATOR << RightsManager::OBSERVER << int(FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        << false;
    QTest::newRow("language at operator")
        << RightsManager::OPERATOR << RightsManager::OPERATOR << int(FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        << true;
    // The enabling table wants administrator for the options, expert is not enough.
    QTest::newRow("options, level dropped to expert")
        << RightsManager::ADMINISTRATOR << RightsManager::EXPERT << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS)
        << false;
    QTest::newRow("options at administrator")
        << RightsManager::ADMINISTRATOR << RightsManager::ADMINISTRATOR
        << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS) << true;
}

void TestOXMAWidgetAccess::requestsJudgedAtTheLevelHeldNow()
{
    QFETCH(RightsManager::AccessLevel, drawnAt);
    QFETCH(RightsManager::AccessLevel, usedAt);
    QFETCH(int, request);
    QFETCH(bool, carriedOut);

    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    PageFixture f(drawnAt);
    f.page->setMenuBar(&menuBar);
    f.page->appExitAction()->trigger(); // the root menu, drawn at the first level
    f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
    f.fake.application()->setTranslationId(QStringLiteral("en"));
    f.fake.setAccessLevel(usedAt);
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());

    f.page->fixedMenuRequestDispatch(request);

    const QString refusal = QStringLiteral("fixed menu request %1 refused at access level %2").arg(request).arg(int(usedAt));
    QCOMPARE(log.texts(QStringLiteral("WARN")).contains(refusal), !carriedOut);
    if (request == FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        QCOMPARE(f.fake.application()->translationId(), carriedOut ? QStringLiteral("de") : QStringLiteral("en"));
}

QUORVEL_TEST_MAIN(TestOXMAWidgetAccess)
#include "tst_OXMAWidgetAccess.moc"
