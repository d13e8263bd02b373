#pragma once

#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/gui/ui/src/Quorvel/balancing/PreBalancingBoundDevice.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TreeViewOwner.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace tovren::test {

// Lets the page's queued calls run (the reselection, the new-entry rule).
inline void flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
}

// A translation of the texts of one context, given as a function of the source text; an empty
// answer leaves the source.
class PageTextTranslator : public QTranslator
{
public:
    PageTextTranslator(const char* context, std::function<QString(const char* source)> translation)
        : m_context(context)
        , m_translation(std::move(translation))
    {
    }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, m_context) == 0 ? m_translation(source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    std::function<QString(const char*)> m_translation;
};

// What a list page's sort leaves: the rows, their original values and the current row.
template <class Rows>
struct NormalisedRows
{
    Rows rows;
    Rows originals;
    int current = -1;
};

// A list page of an owner on a simulated KTR410, its supplier fed by the real instructor bound to
// the device: what the page sends reaches the device's store, and the store's answers come back
// through the instructor once the test lets the device answer. PageT is the page, ViewT its table.
template <class PageT, class ViewT>
struct PreBalancingListPageRig
{
    using Page = PageT;
    using View = ViewT;
    using Rows = decltype(std::declval<const View&>().listData());
    using Supplier = Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
    using Selector = Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector;
    using Level = Application::RightsManager::AccessLevel;

    // With a store folder the device's store writes its file there, as the program's devices do.
    explicit PreBalancingListPageRig(Level level = Level::DEVELOPER, const QString& storeFolder = QString())
        : workflow(level)
        , host(level)
        , device(storeFolder)
    {
        workflow.bind(device.adapter.data());
        // The store's start, whose catalogues the instructor passes on to the supplier.
        store()->init();
        answer();
        // The page reads the operator's access level from the page it is placed on.
        owner = new TreeViewOwner(host.page);
        page = new Page(owner);
        auto* layout = new QVBoxLayout(owner);
        layout->addWidget(page);
        owner->resize(420, 360);
        host.page->show();
        owner->show();
        page->setItemViewOwner(owner);
        application = device.manager.device(7)->balancing()->manualBalancing();
        emit owner->parameterChanged(application, false);
        answer();
    }

    // Lets the device answer everything it owes and the queued calls run.
    void answer()
    {
        for (int round = 0; round < 4; ++round) {
            device.answerAll();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    Selector* selector() const { return page->template findChild<Selector*>("setSelector"); }
    View* table() const { return page->template findChild<View*>("valueTableView"); }
    Quorvel::general::GeneralUiEnumItemDelegateItemPicker* picker() const
    {
        return page->template findChild<Quorvel::general::GeneralUiEnumItemDelegateItemPicker*>("actionPicker");
    }
    Application::sim::SimManualBalancingStorage* store() const { return device.store(); }
    Rows rows() const { return table()->listData(); }
    // A cell editor is open (the view's editing state, 3).
    bool editing() const { return int(table()->viewState()) == 3; }

    // Types a value into a cell as its editor commits it.
    void typeValue(int row, int column, const QVariant& value)
    {
        table()->model()->setData(table()->cellIndex(row, column), value, Qt::EditRole);
        QCoreApplication::sendPostedEvents();
    }
    // Chooses a list in the selector and lets it load.
    void choose(int id)
    {
        selector()->selectId(id);
        answer();
    }
    // The store's list requests of one kind since the last call. The workflow's own requests (the
    // engine's status, the settings) are not the page's.
    QStringList sent(const QString& prefix)
    {
        QStringList found;
        const QStringList all = store()->requests();
        for (int i = m_seen; i < all.size(); ++i) {
            if (all.at(i).startsWith(prefix) && all.at(i).contains(QLatin1String("List")))
                found << all.at(i);
        }
        m_seen = all.size();
        return found;
    }
    void forget() { m_seen = store()->requests().size(); }
    // Carries out a command of the page as the picker does, and lets its queued calls run.
    void run(const char* method)
    {
        QVERIFY(QMetaObject::invokeMethod(page, method));
        flush();
    }
    // Renames the shown list as the operator does: the command opens the name editor over the
    // selector's picker, the operator types the name and Return.
    void rename(const QString& name)
    {
        run("renameList");
        QLineEdit* edit = nullptr;
        for (QLineEdit* candidate : selector()->template findChildren<QLineEdit*>()) {
            if (!candidate->isHidden())
                edit = candidate;
        }
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        flush();
    }
    // Sorts the rows with the current cell on the given row and compares the rows, the original values
    // and the current cell the page keeps with what reference (rows, original values, current row)
    // makes of the same.
    template <class Reference>
    void compareSortWith(int current, Reference reference)
    {
        table()->setCurrentIndex(table()->cellIndex(current, 1));
        const NormalisedRows<Rows> expected = reference(rows(), page->originalRows(), current);
        run("sortList");
        QCOMPARE(rows(), expected.rows);
        QCOMPARE(page->originalRows(), expected.originals);
        QCOMPARE(table()->currentIndex(), table()->cellIndex(expected.current, 1));
    }
    // Whether the picker offers the command.
    bool offered(int command) const
    {
        bool disabled = true;
        if (!picker()->findValue(command, disabled))
            return false;
        return !disabled;
    }

    // The operator changes access level; the owner tells its pages.
    void setLevel(Level level)
    {
        host.fake.setAccessLevel(level);
        emit owner->accessLevelVisibilityChanged();
    }

    InstructorRig workflow;
    PageFixture host;
    BoundDevice device;
    TreeViewOwner* owner = nullptr;
    Page* page = nullptr;
    Application::ManualBalancingApplication* application = nullptr;

private:
    int m_seen = 0;
};

} // namespace tovren::test
