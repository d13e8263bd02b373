#pragma once

#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

namespace tovren::test {

// The list page's commands as both list pages carry them out, each scenario typed on the rig of
// one kind. The rig says what differs between the kinds: the list the scenarios work on (chosenId,
// its name, its rows, what clearing leaves of it and how the store names its deletion), the other
// list that a refused command must leave as it was, and how a stored list's content is read.
template <class Rig>
class PreBalancingListCommandScenarios
{
public:
    using Page = typename Rig::Page;
    using Level = typename Rig::Level;

    PreBalancingListCommandScenarios() = delete;

    static void copyNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("copy");
        QTest::newRow("default") << "default" << QStringList() << "default copy 1";
        QTest::newRow("second copy") << "default" << QStringList{"default copy 1"} << "default copy 2";
        QTest::newRow("short") << "abc" << QStringList() << "abc copy 1";
        QTest::newRow("sixteen characters, shortened to fit") << "abcdefghijklmnop" << QStringList()
                                                              << "abcdefghij copy 1";
        // Two bytes a character: 18 bytes for the pattern leave the name five characters (10 bytes).
        QTest::newRow("two-byte characters") << QString::fromUtf8("äöüäöüäöü") << QStringList()
                                             << QString::fromUtf8("äöüäö copy 1");
        // Three bytes a character, at the byte limits: 18 bytes cut to nine.
        QTest::newRow("three-byte characters") << QString::fromUtf8("€€€€€€") << QStringList()
                                               << QString::fromUtf8("€€€ copy 1");
    }

    static void copyNames(Rig& rig)
    {
        QFETCH(QString, source);
        QFETCH(QStringList, existing);
        QFETCH(QString, copy);
        if (source != "default")
            rig.addStored(source, Rig::sampleContent());
        for (const QString& other : existing)
            rig.addStored(other);
        rig.choose(rig.idOf(source));
        QCOMPARE(rig.selector()->currentName(), source);
        rig.run("copyList");
        rig.answer();
        const int id = rig.idOf(copy);
        QVERIFY2(id > 1, qPrintable(copy));
        QVERIFY(Page::nameBytes(copy) <= 20);
        QCOMPARE(rig.contentOf(id), rig.contentOf(rig.idOf(source)));
        QCOMPARE(rig.selector()->currentId(), id);
    }

    static void deleteList(Rig& rig)
    {
        rig.choose(Rig::chosenId);
        rig.forget();
        rig.run("deleteList");
        rig.answer();
        QCOMPARE(rig.sent("delete"), QStringList{Rig::deleteRequest()});
        QCOMPARE(rig.idOf(Rig::chosenName()), -1);
        QCOMPARE(rig.selector()->count(), Rig::storedLists - 1);
    }

    static void clearThenSave(Rig& rig)
    {
        rig.choose(Rig::chosenId);
        rig.forget();
        rig.run("clearList");
        QCOMPARE(rig.rows(), Rig::clearedRows());
        QCOMPARE(rig.page->modifiedState(), 1);
        QCOMPARE(rig.table()->currentIndex(), rig.table()->cellIndex(0, 1));
        QVERIFY(rig.editing());
        QCOMPARE(rig.sent(""), QStringList());
        rig.run("saveList");
        rig.answer();
        QCOMPARE(rig.contentOf(Rig::chosenId), Rig::clearedContent());
        QCOMPARE(rig.page->modifiedState(), 0);
    }

    static void refusedWhileTheChosenListLoads_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("save") << QByteArray("saveList");
        QTest::newRow("copy") << QByteArray("copyList");
    }

    static void refusedWhileTheChosenListLoads(Rig& rig)
    {
        QFETCH(QByteArray, command);
        rig.choose(Rig::chosenId);
        // The other list is chosen but its answer has not come: the table still holds the chosen rows.
        rig.device.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::StaySilent);
        rig.selector()->selectId(Rig::otherId);
        rig.answer();
        QCOMPARE(rig.rows(), Rig::chosenRows());
        rig.selector()->setEditIsModified(true);
        rig.device.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::Accept);
        rig.forget();
        LogCapture asserts(QStringLiteral("tovren.QtAssert"));
        rig.run(command.constData());
        rig.answer();
        QCOMPARE(rig.sent(""), QStringList());
        QVERIFY(!asserts.messages("WARN").isEmpty());
        QCOMPARE(rig.otherContent(), Rig::otherAsStored());
        QCOMPARE(rig.storedCount(), Rig::storedLists);
    }

    static void changesBelowExpertRefused_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("operator") << int(Level::OPERATOR) << false;
        QTest::newRow("expert") << int(Level::EXPERT) << true;
    }

    static void changesBelowExpertRefused(Rig& rig)
    {
        QFETCH(int, level);
        QFETCH(bool, allowed);
        rig.choose(Rig::chosenId);
        rig.setLevel(Level(level));
        flush();
        // The table's cells follow the settings tree's rule.
        const QModelIndex value = rig.table()->cellIndex(1, 1);
        QCOMPARE(value.data(tovren::Quorvel::prebalancing::models::ReadOnlyRole).toBool(), !allowed);
        for (int command : {Page::eNew, Page::eCopy, Page::eDelete, Page::eClear, Page::eRename})
            QCOMPARE(rig.offered(command), allowed);
        QVERIFY(!rig.offered(Page::eReset));

        rig.selector()->setEditIsModified(true);
        flush();
        QCOMPARE(rig.offered(Page::eSave), allowed);
        QVERIFY(rig.offered(Page::eReset));
        rig.forget();
        LogCapture asserts(QStringLiteral("tovren.QtAssert"));
        for (const char* command : {"saveList", "deleteList", "renameList", "clearList"})
            rig.run(command);
        rig.selector()->setEditIsModified(false);
        flush();
        rig.run("newList");
        rig.answer();
        QCOMPARE(rig.sent("").isEmpty(), !allowed);
        QCOMPARE(asserts.messages("WARN").filter("PreBalancingListPage.cpp").size() >= 5, !allowed);

        // Raised again: the page follows the owner's signal.
        if (!allowed) {
            rig.setLevel(Level::EXPERT);
            flush();
            QVERIFY(!value.data(tovren::Quorvel::prebalancing::models::ReadOnlyRole).toBool());
            QVERIFY(rig.offered(Page::eNew));
        }
    }
};

} // namespace tovren::test
