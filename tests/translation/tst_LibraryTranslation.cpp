/*
 * Checks that texts on screen come out in English once the library's translation is installed.
 * initTestCase() installs it for the whole run, before a page or table is built, because the texts
 * are compared as the widgets and tables hand them out. The picker rows carry a function that
 * builds a page and reads its command picker; the pin rows carry the arguments of a table lookup
 * and the name expected there.
 */
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Quorvel/info/ConnectorPinTable.h"
#include "gui/ui/src/Quorvel/info/FrontPanelLayout.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"
#include "translation/LibraryTranslation.h"

#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::info::ConnectorPinTable;
using tovren::Quorvel::info::FrontPanelLayout;
using tovren::Quorvel::translation::LibraryTranslation;

namespace {

// The texts a list page's command picker offers, first to last, separators left out.
QStringList pickerTexts(const PopUpItemPicker* picker)
{
    QStringList texts;
    for (int row = 0; row < picker->count(); ++row) {
        const QModelIndex index = picker->model()->index(row, 0);
        if (!PopUpItemPicker::isSeparator(index))
            texts << index.data(Qt::DisplayRole).toString();
    }
    return texts;
}

// A page's command picker: its texts; resting and title take the text it rests on and its list's title.
using PickerOfPage = std::function<QStringList(QString& resting, QString& title)>;

// The rig is built when the function is called, not when the row is added, so a page lives just
// for its own row. The texts are copied out because the picker goes with the rig at the end of the
// call.
template <class Rig>
PickerOfPage pickerOf()
{
    return [](QString& resting, QString& title) {
        Rig rig;
        resting = rig.picker()->currentText();
        // The page names the list when the picker has made it.
        emit rig.picker()->createdPopupWidget();
        title = rig.picker()->popupTitle();
        return pickerTexts(rig.picker());
    };
}

} // namespace

// Lets a test column hold the function in a QVariant. The macro has to stand outside of namespaces
// and ahead of the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(PickerOfPage)

// The screens with the library's English translation installed as the operator program installs it:
// German source texts and key names read in English.
class TestLibraryTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandPicker_data();
    void commandPicker();
    void pinTable_data();
    void pinTable();

private:
    QTranslator* m_pTranslation = nullptr;
};

void TestLibraryTranslation::initTestCase()
{
    m_pTranslation = LibraryTranslation::install(this);
    QVERIFY(m_pTranslation);
}

void TestLibraryTranslation::commandPicker_data()
{
    QTest::addColumn<PickerOfPage>("picker");
    QTest::newRow("screw-mass lists") << pickerOf<tovren::test::PreBalancingMassesPageRig>();
    QTest::newRow("delta lists") << pickerOf<tovren::test::PreBalancingDeltasPageRig>();
}

void TestLibraryTranslation::commandPicker()
{
    QFETCH(PickerOfPage, picker);
    QString resting;
    QString title;
    const QStringList texts = picker(resting, title);
    QCOMPARE(resting, QString("choose a command"));
    QCOMPARE(title, QString("select a command"));
    // Looks for each command anywhere in the list, so further commands or another order do not
    // fail the row; the message lists what was offered.
    for (const char* command : {"save", "reset", "new", "copy", "delete", "clear", "sort", "rename"})
        QVERIFY2(texts.contains(QString::fromLatin1(command)), qPrintable(texts.join(", ")));
}

void TestLibraryTranslation::pinTable_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("channelB");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("function") << int(FrontPanelLayout::STATIC_INTERFACE_1) << false << 0 << "Balancing active";
    QTest::newRow("unused") << int(FrontPanelLayout::STATIC_INTERFACE_1) << false << 21 << "n/c";
    // The same row 21 as above: "n/c" without channel B, a spindle selection with it.
    QTest::newRow("with channel B") << int(FrontPanelLayout::STATIC_INTERFACE_1) << true << 21
                                    << "Spindle 1/spindle 2";
    QTest::newRow("beyond ASCII") << int(FrontPanelLayout::STATIC_INTERFACE_1) << true << 23 << "Selected spindle";
    QTest::newRow("signal names stay") << int(FrontPanelLayout::STATIC_INTERFACE_2) << true << 23 << "out 10";
    QTest::newRow("Profibus") << int(FrontPanelLayout::PROFIBUS) << false << 0 << "n/c";
}

void TestLibraryTranslation::pinTable()
{
    QFETCH(int, view);
    QFETCH(bool, channelB);
    QFETCH(int, row);
    QFETCH(QString, name);
    const QVector<ConnectorPinTable::Row> rows = ConnectorPinTable::rows(view, channelB, {});
    // Ends the test before at() is reached with an index the table does not have.
    QVERIFY(row < rows.size());
    QCOMPARE(rows.at(row).name, name);
}

QTEST_MAIN(TestLibraryTranslation)
#include "tst_LibraryTranslation.moc"
