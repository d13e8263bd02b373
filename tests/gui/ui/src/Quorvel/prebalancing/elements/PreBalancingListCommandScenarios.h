#pragma once

#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "platform/application/ManualBalancingApplication.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRig.h"
#include "tests/support/LogCapture.h"

#include <QCoreApplication>
#include <QtTest>

namespace tovren::test {

// The list page's commands as both list pages carry them out, each scenario typed on the rig of
// one kind. The rig says what differs between the kinds: the list the scenarios work on (chosenId,
// its name, its content and rows, one edit of it, what clearing leaves of it and how the store
// names its deletion), the other list that a refused command must leave as it was, how a stored
// list's content is read, how another sender saves, requests or deletes a list, and the page's
// text context.
template <class Rig>
class PreBalancingListCommandScenarios
{
public:
    using Page = typename Rig::Page;
    using Level = typename Rig::Level;

    PreBalancingListCommandScenarios() = delete;

    // The columns of a side's availability rows: what the operator changed, how many lists the
    // store holds, and which of save, reset, new, copy and sort the picker offers then.
    static void availabilityColumns()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("lists");
        QTest::addColumn<QString>("offers");
    }

    // Adds lists as another operator would until the store holds the given number.
    static void storeLists(Rig& rig, int lists)
    {
        for (int n = rig.storedCount(); n < lists; ++n)
            rig.addStored(QString("list %1").arg(n));
        QCOMPARE(rig.selector()->count(), lists);
    }

    // Lets the page's rule run and compares the commands the picker offers with the row's:
    // delete, clear and rename always are.
    static void compareOffers(Rig& rig, const QString& offers)
    {
        flush();
        const QList<QPair<QString, int>> commands = {{"save", Page::eSave},
                                                     {"reset", Page::eReset},
                                                     {"new", Page::eNew},
                                                     {"copy", Page::eCopy},
                                                     {"sort", Page::eSort}};
        const QStringList expected = offers.split(' ', Qt::SkipEmptyParts);
        for (const auto& command : commands)
            QVERIFY2(rig.offered(command.second) == expected.contains(command.first), qPrintable(command.first));
        for (int always : {Page::eDelete, Page::eClear, Page::eRename})
            QVERIFY(rig.offered(always));
    }

    // The columns of a side's new-list rows: the lists stored first, a list deleted first (0:
    // none), and the name and id the new list gets.
    static void newListColumns()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
    }

    static void newList(Rig& rig)
    {
        QFETCH(QStringList, existing);
        QFETCH(int, deleted);
        QFETCH(QString, name);
        QFETCH(int, id);
        for (const QString& other : existing)
            rig.addStored(other);
        if (deleted > 0)
            rig.deleteStored(deleted);
        rig.forget();
        rig.run("newList");
        rig.answer();
        QCOMPARE(rig.sent("add").size(), 1);
        QCOMPARE(rig.idOf(name), id);
        // A new list holds what a cleared one keeps.
        QCOMPARE(rig.contentOf(id), Rig::clearedContent());
        // The selector moves to the new list, which the page shows with its value cell open.
        QCOMPARE(rig.selector()->currentId(), id);
        QCOMPARE(rig.page->tableListId(), id);
        QCOMPARE(rig.rows(), Rig::clearedRows());
        QCOMPARE(rig.table()->currentIndex(), rig.table()->cellIndex(0, 1));
        QVERIFY(rig.editing());
    }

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

    static void patternWithoutNumberIsTriedOnce_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << QByteArray("newList") << "neue Liste";
        QTest::newRow("copy") << QByteArray("copyList") << Rig::chosenName() + " Kopie";
    }

    static void patternWithoutNumberIsTriedOnce(Rig& rig)
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, name);
        // The page's name patterns translated without their number, as a careless translation might.
        PageTextTranslator translator(Rig::textContext, [](const char* source) {
            if (qstrcmp(source, "new list %1") == 0)
                return QStringLiteral("neue Liste");
            return qstrcmp(source, "copy %1") == 0 ? QStringLiteral("Kopie") : QString();
        });
        QCoreApplication::installTranslator(&translator);
        rig.choose(Rig::chosenId);
        rig.run(command.constData());
        rig.answer();
        QVERIFY(rig.idOf(name) > Rig::storedLists);
        // The one name the pattern gives is taken now.
        rig.choose(Rig::chosenId);
        rig.forget();
        LogCapture asserts(QStringLiteral("tovren.QtAssert"));
        rig.run(command.constData());
        rig.answer();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(rig.sent(""), QStringList());
        QCOMPARE(rig.storedCount(), Rig::storedLists + 1);
        QCOMPARE(asserts.messages("WARN").size(), 1);
    }

    static void unaskedArrivalKeepsEdits_data()
    {
        QTest::addColumn<int>("arriving");
        QTest::newRow("the shown list, saved elsewhere") << Rig::chosenId;
        QTest::newRow("another list, loaded by the workflow") << Rig::otherId;
    }

    static void unaskedArrivalKeepsEdits(Rig& rig)
    {
        QFETCH(int, arriving);
        rig.choose(Rig::chosenId);
        rig.editOne();
        QCOMPARE(rig.page->modifiedState(), 1);
        LogCapture infos(QStringLiteral("tovren.Quorvel.prebalancing.element.PreBalancingListPage"));
        if (arriving == Rig::chosenId)
            rig.saveChosenElsewhere();
        else
            rig.requestStored(arriving);
        rig.answer();
        QCOMPARE(rig.selector()->currentId(), Rig::chosenId);
        QCOMPARE(rig.rows(), Rig::editedRows());
        QCOMPARE(rig.page->modifiedState(), 1);
        QCOMPARE(infos.messages("INFO").size(), 1);
        if (arriving == Rig::chosenId)
            QCOMPARE(rig.page->storedRows(), Rig::savedElsewhereRows());
        // The page's own save still replaces the rows with the stored list.
        rig.run("saveList");
        rig.answer();
        QCOMPARE(rig.rows(), Rig::editedRows());
        QCOMPARE(rig.page->modifiedState(), 0);
    }

    static void applicationGoneOrWithoutStore(Rig& rig)
    {
        rig.choose(Rig::chosenId);
        rig.editOne();
        rig.forget();
        // A block without a store, then gone altogether (as when its device is lost): no command
        // reaches anything.
        auto* bare = new tovren::Application::ManualBalancingApplication;
        emit rig.owner->parameterChanged(bare, false);
        QVERIFY(rig.page->isEnabled());
        for (int round = 0; round < 2; ++round) {
            for (const char* command : {"saveList", "resetList", "newList", "copyList", "deleteList", "clearList",
                                        "renameList"})
                rig.run(command);
            delete bare;
            bare = nullptr;
        }
        rig.answer();
        QCOMPARE(rig.sent(""), QStringList());
        QCOMPARE(rig.contentOf(Rig::chosenId), Rig::chosenContent());
        emit rig.owner->parameterChanged(static_cast<tovren::Application::ManualBalancingApplication*>(nullptr), false);
        QVERIFY(!rig.page->isEnabled());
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
