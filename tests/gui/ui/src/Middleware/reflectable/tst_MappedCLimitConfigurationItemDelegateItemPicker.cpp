/*
 * Fills item pickers from a limit record and checks the rows they offer, the index kept for one
 * extra restricted entry, and the notice shown when the list opens with no limit left. The general
 * picker is driven through fillFromRecord, the limit picker through setLimitConfiguration. Filling
 * hands over the entries, and emitting settingStartValue then turns them into rows, so a test that
 * reads rows fills first, emits second and reads last. The rows are flattened to short strings, so
 * that one list comparison covers text, value, restriction and order.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestViews.h"

#include <QSignalSpy>
#include <QtTest>

using common_messages::monitoring::CLimitConfiguration;
using common_messages::monitoring::MappedCLimitConfiguration;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::general::GeneralReflectableItemDelegateItemPicker;
using tovren::Quorvel::reflectable::MappedCLimitConfigurationItemDelegateItemPicker;
using tovren::test::LogCapture;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::TestViews;

namespace {

// The limits configured, by number 1 to 3.
void configure(MappedCLimitConfiguration& record, const QList<int>& configured)
{
    // All three flags are written on every call, so a limit missing from the list is set to
    // unconfigured and the record's defaults play no part. An empty list clears all three.
    record.limit1()->setIsConfigured(configured.contains(1));
    record.limit2()->setIsConfigured(configured.contains(2));
    record.limit3()->setIsConfigured(configured.contains(3));
}

// Each row as "text=value" with the value counted from the record's first own property, a
// restricted row with " r" after it.
QStringList rowsOf(const PopUpItemPicker& picker)
{
    // Property indices count inherited properties first, so the offset is taken away to keep the
    // expected numbers independent of the base classes. The limits then read 0 to 2, and an entry
    // whose value is propertyCount() reads 3.
    const int first = MappedCLimitConfiguration::staticMetaObject.propertyOffset();
    QStringList rows;
    for (int row = 0; row < picker.count(); ++row) {
        const QModelIndex index = picker.model()->index(row, 0);
        QString text = QStringLiteral("%1=%2").arg(index.data().toString()).arg(index.data(Qt::UserRole).toInt() - first);
        if (PopUpItemPicker::isRestricted(index))
            text += QStringLiteral(" r");
        rows << text;
    }
    return rows;
}

// A limit picker on a view of a page inside its frame inside a window, so that its list can open.
struct PickerPage
{
    PickerPage()
        : f(RightsManager::OPERATOR, PageFixture::Host::InFrame)
    {
        // The window now owns the frame as its child, besides the fixture that deletes it. This
        // works because members are destroyed in reverse order: the fixture deletes the frame,
        // which leaves the window's child list, and the window goes afterwards.
        f.frame->setParent(&window);
        window.resize(800, 600);
        f.frame->setGeometry(0, 0, 800, 600);
        f.start();
        // The cast is unchecked, so MENU_VIEW has to stay the identifier of a MenuTestView.
        auto* owner = static_cast<MenuTestView*>(f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW)));
        owner->setGeometry(10, 10, 200, 100);
        f.page->selectFirstSuitableWidget();
        picker = new MappedCLimitConfigurationItemDelegateItemPicker(owner);
        window.show();
    }

    // Declared first: the fixture deletes the frame before the window goes.
    QWidget window;
    PageFixture f;
    MappedCLimitConfigurationItemDelegateItemPicker* picker = nullptr;
};

} // namespace

// The pickers filled from a record: the entries offered by the record's availability answers, the
// limit picker's extra entry and its notice when no limit is left.
class TestMappedCLimitConfigurationItemDelegateItemPicker : public QObject
{
    Q_OBJECT

private slots:
    void fillFromRecord_data();
    void fillFromRecord();
    void fillWithoutRecord();
    void limitConfiguration_data();
    void limitConfiguration();
    void valueThatIsNoLimitConfiguration_data();
    void valueThatIsNoLimitConfiguration();
    void noticeWhenNoLimitIsLeft_data();
    void noticeWhenNoLimitIsLeft();
};

// listAvailable picks the side of the flags to offer: false lists the limits not configured, true
// those that are. With only limit 2 configured, false gives limit1=0 and limit3=2; the gap stays
// because the values are property positions and not row numbers.
void TestMappedCLimitConfigurationItemDelegateItemPicker::fillFromRecord_data()
{
    QTest::addColumn<QList<int>>("configured");
    QTest::addColumn<bool>("listAvailable");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("none available, offering the unavailable")
        << QList<int>() << false << QStringList{"limit1=0", "limit2=1", "limit3=2", "extra=3 r"};
    QTest::newRow("one available, offering the unavailable")
        << QList<int>{2} << false << QStringList{"limit1=0", "limit3=2", "extra=3 r"};
    QTest::newRow("all available, offering the unavailable") << QList<int>{1, 2, 3} << false << QStringList{"extra=3 r"};
    QTest::newRow("one available, offering the available") << QList<int>{3} << true
                                                             << QStringList{"limit3=2", "extra=3 r"};
    QTest::newRow("none available, offering the available") << QList<int>() << true << QStringList{"extra=3 r"};
}

void TestMappedCLimitConfigurationItemDelegateItemPicker::fillFromRecord()
{
    QFETCH(QList<int>, configured);
    QFETCH(bool, listAvailable);
    QFETCH(QStringList, rows);

    MappedCLimitConfiguration record;
    configure(record, configured);
    GeneralReflectableItemDelegateItemPicker picker;
    // A name set before the fill has to come through it unchanged; it is taken out again before
    // the rows are made.
    picker.setIndexedNames({"kept"});
    const int extra = picker.fillFromRecord(&record, QStringLiteral("extra"), listAvailable);
    // propertyCount() is one past the last property index, so the extra entry's value cannot
    // coincide with that of a real property.
    QCOMPARE(extra, MappedCLimitConfiguration::staticMetaObject.propertyCount());
    QCOMPARE(picker.restrictedList(), QVariantList{extra});
    QCOMPARE(picker.indexedNames(), QStringList{"kept"});

    // This picker's value load finds no row and makes none; the record editors announce the load.
    QSignalSpy loads(&picker, &GeneralReflectableItemDelegateItemPicker::startValueSet);
    picker.setProperty("userValue", extra);
    QCOMPARE(picker.count(), 0);
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.first().at(0).toInt(), -1);
    picker.setIndexedNames(QStringList());
    // Signals are public member functions, so the test can emit the picker's own signal and have
    // the rows made without opening the list.
    emit picker.settingStartValue();
    QCOMPARE(rowsOf(picker), rows);
}

// A null record has to end the fill before it touches the picker. The result is -1 instead of an
// index, the invalid list set beforehand is still there, and no sequence has been stored.
void TestMappedCLimitConfigurationItemDelegateItemPicker::fillWithoutRecord()
{
    GeneralReflectableItemDelegateItemPicker picker;
    picker.setInvalidList({"kept"});
    QCOMPARE(picker.fillFromRecord(nullptr, QStringLiteral("extra"), false), -1);
    QCOMPARE(picker.invalidList(), QStringList{"kept"});
    QVERIFY(picker.enumSequence().isEmpty());
}

// The limit picker offers what is still unconfigured. The extra entry keeps the value 3 in both
// rows, since it depends on the number of properties and not on how many limits are left.
void TestMappedCLimitConfigurationItemDelegateItemPicker::limitConfiguration_data()
{
    QTest::addColumn<QList<int>>("configured");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("two limits left") << QList<int>{1} << QStringList{"limit2=1", "limit3=2", "new limit=3 r"};
    QTest::newRow("no limit left") << QList<int>{1, 2, 3} << QStringList{"new limit=3 r"};
}

void TestMappedCLimitConfigurationItemDelegateItemPicker::limitConfiguration()
{
    QFETCH(QList<int>, configured);
    QFETCH(QStringList, rows);

    MappedCLimitConfiguration record;
    configure(record, configured);
    MappedCLimitConfigurationItemDelegateItemPicker picker;
    // Written under one property name and read back under another, the text has to be the same. It
    // is set before the record arrives and then appears as the text of the extra entry.
    picker.setProperty("restrictedPopupName", QStringLiteral("new limit"));
    QCOMPARE(picker.property("restrictedName"), QVariant(QStringLiteral("new limit")));

    picker.setLimitConfiguration(QVariant::fromValue(&record));
    QCOMPARE(picker.restrictedIndex(), MappedCLimitConfiguration::staticMetaObject.propertyCount());
    QCOMPARE(picker.translationContext(), QByteArray(MappedCLimitConfiguration::staticMetaObject.className()));
    emit picker.settingStartValue();
    QCOMPARE(rowsOf(picker), rows);
}

void TestMappedCLimitConfigurationItemDelegateItemPicker::valueThatIsNoLimitConfiguration_data()
{
    QTest::addColumn<QVariant>("value");

    // Static because the variant stores only the address: this function has returned by the time
    // the test uses the row, and a local record would be gone.
    static CLimitConfiguration otherRecord;
    QTest::newRow("another record") << QVariant::fromValue(&otherRecord);
    QTest::newRow("a number") << QVariant(4);
    QTest::newRow("no value") << QVariant();
}

// A refused value resets the restricted index to -1 but leaves the entries of the earlier fill in
// place. The valid record goes in first, as otherwise an index of -1 would prove nothing.
void TestMappedCLimitConfigurationItemDelegateItemPicker::valueThatIsNoLimitConfiguration()
{
    QFETCH(QVariant, value);

    MappedCLimitConfiguration record;
    MappedCLimitConfigurationItemDelegateItemPicker picker;
    picker.setLimitConfiguration(QVariant::fromValue(&record));
    const common_messages::ReflectableEnumSequence sequence = picker.enumSequence();
    QVERIFY(picker.restrictedIndex() >= 0);

    // Capturing starts after the valid record was set, so the one expected entry can only come
    // from the refused value.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    picker.setLimitConfiguration(value);
    QCOMPARE(picker.restrictedIndex(), -1);
    QCOMPARE(picker.enumSequence(), sequence);
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(assertions.entries().first().file, QStringLiteral("MappedCLimitConfigurationItemDelegateItemPicker.cpp"));
}

// An invalid variant means that the role must hold nothing. With limits 1 and 3 configured, limit
// 2 is still on offer, so the first row carries neither notice nor alignment.
void TestMappedCLimitConfigurationItemDelegateItemPicker::noticeWhenNoLimitIsLeft_data()
{
    QTest::addColumn<QList<int>>("configured");
    QTest::addColumn<QVariant>("notice");
    QTest::addColumn<QVariant>("alignment");

    QTest::newRow("no limit left") << QList<int>{1, 2, 3} << QVariant(QStringLiteral("no more limits available"))
                                   << QVariant(int(Qt::AlignCenter));
    QTest::newRow("one limit left") << QList<int>{1, 3} << QVariant() << QVariant();
}

void TestMappedCLimitConfigurationItemDelegateItemPicker::noticeWhenNoLimitIsLeft()
{
    QFETCH(QList<int>, configured);
    QFETCH(QVariant, notice);
    QFETCH(QVariant, alignment);

    // Declared ahead of the page, the record outlives the picker that is given its address.
    MappedCLimitConfiguration record;
    configure(record, configured);
    PickerPage page;
    page.picker->setLimitConfiguration(QVariant::fromValue(&record));
    emit page.picker->settingStartValue();
    // The spy and the capture are made after the rows, so they see only what opening the list
    // causes.
    QSignalSpy created(page.picker, &MappedCLimitConfigurationItemDelegateItemPicker::createdPopupWidget);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    page.picker->showPopupPopped(true);

    QVERIFY(page.picker->isOpen());
    QVERIFY(assertions.entries().isEmpty());
    QCOMPARE(created.count(), 0);
    // UserRole holds an entry's value; the next two roles hold the notice and its alignment. With
    // all limits configured, the first row is the extra entry itself.
    QCOMPARE(page.picker->itemData(0, Qt::UserRole + 1), notice);
    QCOMPARE(page.picker->itemData(0, Qt::UserRole + 2), alignment);
    page.picker->hidePopup();
}

QTEST_MAIN(TestMappedCLimitConfigurationItemDelegateItemPicker)
#include "tst_MappedCLimitConfigurationItemDelegateItemPicker.moc"
