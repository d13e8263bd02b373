/*
 * Checks the header, footer and message widgets of pre-balancing through their properties and
 * change signals. Header and footer share the data-driven tests: a kind string selects the widget,
 * its four property names and the matching setTexts() call. Two ways of writing are told apart:
 * setTexts() announces each non-empty entry every time, while a single property setter is silent
 * when the value is equal. The footer test adds the live path, in which a value is stored in the
 * data supplier, the dispatcher is notified, and the footer takes the new text only while it is
 * shown.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingFooterWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingHeaderWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingMessageWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel::prebalancing;
using component::PreBalancingFooterWidget;
using component::PreBalancingHeaderWidget;
using component::PreBalancingMessageWidget;
using supplier::PreBalancingDataSupplier;
using supplier::PreBalancingTextSupplier;
using tovren::test::PreBalancingFixture;

namespace {

// The order is that of the list given to setTexts(): entry i belongs to property i. Both arrays
// need exactly four names, since the tests index them from 0 to 3.
const char* const headerProperties[] = {"set", "setName", "step", "ofSteps"};
const char* const footerProperties[] = {"balancingRotationSpeedLabel", "balancingRotationSpeed",
                                        "actualRotationSpeedLabel", "actualRotationSpeed"};

// Any kind other than "header" yields a footer. The widgets get no parent, so the returned pointer
// is their only owner.
std::unique_ptr<QFrame> makeWidget(const QString& kind)
{
    if (kind == QLatin1String("header"))
        return std::make_unique<PreBalancingHeaderWidget>(nullptr);
    return std::make_unique<PreBalancingFooterWidget>(nullptr);
}

QStringList propertiesOf(const QString& kind)
{
    QStringList names;
    // The conditional can be looped over only because both arrays have the same type and length.
    // With different lengths it would decay to a pointer and no longer compile.
    for (const char* name : kind == QLatin1String("header") ? headerProperties : footerProperties)
        names << QString::fromLatin1(name);
    return names;
}

void applyTexts(QFrame* widget, const QStringList& texts)
{
    // setTexts() belongs to the two widget classes, not to QFrame. The unchecked cast in the other
    // branch relies on makeWidget() building no third kind.
    if (auto* header = qobject_cast<PreBalancingHeaderWidget*>(widget))
        header->setTexts(texts);
    else
        static_cast<PreBalancingFooterWidget*>(widget)->setTexts(texts);
}

// One spy per property's change signal, in property order.
std::vector<std::unique_ptr<QSignalSpy>> spiesOf(QObject* widget, const QStringList& properties)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString& name : properties) {
        const QMetaProperty property =
            widget->metaObject()->property(widget->metaObject()->indexOfProperty(name.toLatin1()));
        // The signal is looked up through the property, so the spy follows the NOTIFY signal
        // declared for that name. The spies sit behind pointers because a QSignalSpy is a QObject
        // and cannot be copied or moved into the vector.
        spies.push_back(std::make_unique<QSignalSpy>(widget, property.notifySignal()));
    }
    return spies;
}

} // namespace

class TestPreBalancingTextWidgets : public QObject
{
    Q_OBJECT

private slots:
    void setTexts_data();
    void setTexts();
    void equalTextIsSilent_data();
    void equalTextIsSilent();
    void errorLine();
    void footerFollowsDispatchWhileVisible();

private:
    // Built with the test object, so one fixture serves all test functions and rows; it is not
    // renewed between them.
    PreBalancingFixture m_fixture;
};

void TestPreBalancingTextWidgets::setTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");
    for (const char* kind : {"header", "footer"}) {
        // The rows vary the length of the list. Missing entries clear their property, so two texts
        // show as "set 1", "name" and two empty ones, and a fifth entry is dropped.
        QTest::addRow("%s, none", kind) << kind << QStringList() << QStringList{"", "", "", ""};
        QTest::addRow("%s, two", kind) << kind << QStringList{"set 1", "name"} << QStringList{"set 1", "name", "", ""};
        QTest::addRow("%s, an empty one", kind)
            << kind << QStringList{"a", "", "c", "d"} << QStringList{"a", "", "c", "d"};
        QTest::addRow("%s, five", kind) << kind << QStringList{"a", "b", "c", "d", "e"}
                                        << QStringList{"a", "b", "c", "d"};
    }
}

void TestPreBalancingTextWidgets::setTexts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);

    std::unique_ptr<QFrame> widget = makeWidget(kind);
    const QStringList properties = propertiesOf(kind);
    for (const QString& name : properties)
        QCOMPARE(widget->property(name.toLatin1()).toString(), QString());
    // Texts shown before, equal to the new ones where the list has entries.
    applyTexts(widget.get(), {"a", "b", "c", "d"});
    // Applied once before the spies exist, so the change from the texts "a" to "d" is not counted.
    // The two calls further down then repeat texts that are already shown: the row with two texts
    // gives the counts 2, 2, 0, 0.
    applyTexts(widget.get(), texts);
    auto spies = spiesOf(widget.get(), properties);

    applyTexts(widget.get(), texts);
    applyTexts(widget.get(), texts);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(widget->property(properties.at(i).toLatin1()).toString(), shown.at(i));
        // Every non-empty entry announces itself each time, even unchanged.
        QCOMPARE(spies[size_t(i)]->count(), shown.at(i).isEmpty() ? 0 : 2);
    }
}

void TestPreBalancingTextWidgets::equalTextIsSilent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    for (const char* kind : {"header", "footer"}) {
        for (int index = 0; index < 4; ++index)
            QTest::addRow("%s, %s", kind, qPrintable(propertiesOf(kind).at(index))) << kind << index;
    }
}

void TestPreBalancingTextWidgets::equalTextIsSilent()
{
    QFETCH(QString, kind);
    QFETCH(int, index);

    std::unique_ptr<QFrame> widget = makeWidget(kind);
    const QStringList properties = propertiesOf(kind);
    auto spies = spiesOf(widget.get(), properties);
    const QByteArray name = properties.at(index).toLatin1();
    // setProperty() returns false for a name the class does not declare, so a wrong name fails
    // here. The first write goes from empty to "12" and signals; the second finds "12" in place
    // and must not, unlike setTexts() with the same text. The other three counts stay at 0.
    QVERIFY(widget->setProperty(name, QStringLiteral("12")));
    QVERIFY(widget->setProperty(name, QStringLiteral("12")));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[size_t(i)]->count(), i == index ? 1 : 0);
    QCOMPARE(widget->property(name).toString(), QStringLiteral("12"));
}

void TestPreBalancingTextWidgets::errorLine()
{
    PreBalancingMessageWidget message(nullptr);
    QWidget* error = message.findChild<QWidget*>(QStringLiteral("error"));
    QVERIFY(error);
    // The message widget is never shown in this test, so isVisible() would be false throughout.
    // isHidden() reports the line's own state, whatever its parent does.
    QVERIFY(error->isHidden());
    QSignalSpy errorChanged(&message, &PreBalancingMessageWidget::errorChanged);
    QSignalSpy instructionChanged(&message, &PreBalancingMessageWidget::instructionChanged);
    QSignalSpy autoHideChanged(&message, &PreBalancingMessageWidget::autoHideErrorChanged);

    message.setError(QStringLiteral("out of lock"));
    message.setError(QStringLiteral("out of lock"));
    QCOMPARE(errorChanged.count(), 1);
    QVERIFY(!error->isHidden());
    message.setError(QString());
    QCOMPARE(errorChanged.count(), 2);
    QVERIFY(error->isHidden());

    // The error is empty at this point, so the line appears purely because hiding is switched off.
    // Switching it on again hides the line at once, without waiting for another setError().
    message.setAutoHideError(false);
    message.setAutoHideError(false);
    QCOMPARE(autoHideChanged.count(), 1);
    QVERIFY(!error->isHidden());
    message.setAutoHideError(true);
    QVERIFY(error->isHidden());

    message.setInstruction(QStringLiteral("start the spindle"));
    message.setInstruction(QStringLiteral("start the spindle"));
    QCOMPARE(instructionChanged.count(), 1);
    QCOMPARE(message.instruction(), QStringLiteral("start the spindle"));
    QCOMPARE(message.property("error").toString(), QString());
}

void TestPreBalancingTextWidgets::footerFollowsDispatchWhileVisible()
{
    // The speed is known before the footer is built, yet the text stays empty after show():
    // neither building nor showing reads the supplier.
    PreBalancingDataSupplier::setActualRpm(1000);
    PreBalancingFooterWidget footer(nullptr);
    footer.show();
    QCOMPARE(footer.actualRotationSpeed(), QString());

    PreBalancingDataSupplier::setActualRpm(1200);
    // Storing the speed and announcing it are separate steps; the text is checked only after the
    // notice.
    dispatcher::PreBalancingUpdateDispatcher::notifyRpm();
    QCOMPARE(footer.actualRotationSpeed(), PreBalancingTextSupplier::rpmText(1200));
    // Index 2 is the place of actualRotationSpeedLabel in the footer's property order.
    QCOMPARE(footer.actualRotationSpeedLabel(), PreBalancingTextSupplier::rpmTexts().at(2));

    footer.hide();
    // The supplier now holds 1500 while the hidden footer keeps the text for 1200, because the
    // notice does not reach it.
    PreBalancingDataSupplier::setActualRpm(1500);
    dispatcher::PreBalancingUpdateDispatcher::notifyRpm();
    QCOMPARE(footer.actualRotationSpeed(), PreBalancingTextSupplier::rpmText(1200));
    // A direct call refreshes the texts even while hidden. This is the footer's own refresh, not a
    // mere repaint request.
    footer.update();
    QCOMPARE(footer.actualRotationSpeed(), PreBalancingTextSupplier::rpmText(1500));

    // Shown again: registered once, refreshed by the next change.
    footer.show();
    PreBalancingDataSupplier::setActualRpm(1600);
    dispatcher::PreBalancingUpdateDispatcher::notifyRpm();
    QCOMPARE(footer.actualRotationSpeed(), PreBalancingTextSupplier::rpmText(1600));
}

QUORVEL_TEST_MAIN(TestPreBalancingTextWidgets)
#include "tst_PreBalancingTextWidgets.moc"
