/*
 * Checks the data label against a simulated balancing device: which value it shows, in which unit,
 * colour and icon, and how its menu and stored properties change that. BalancingPage supplies a
 * label on a page with a connected device, while loadStoredLabel() and bare PageFixtures cover
 * labels without values. Tests push values with holdUnbalance() and holdSpeed(), then read the
 * text back from the label's child widgets. Menu choices go through chooseFromContextMenu(), with
 * dialogs answered by a scripted runner that has to be filled beforehand.
 */
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/utils/MeasueredTextWidget.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/DataLabel.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ContextMenuSteps.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/StateCheck.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <limits>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::DataLabel;
using tovren::test::BalancingPage;
using tovren::test::PageFixture;
using tovren::test::ScopedDialogRunner;

namespace {

using Step = std::function<void(BalancingPage&)>;
using Prepare = std::function<void(DataLabel&)>;
using Script = std::function<void(tovren::test::ScriptedDialogRunner&)>;

// Expected unit texts, compared as they stand with what the item widget shows.
const QString unbalanceUnit = QStringLiteral("micron_per_second");
const QString speedUnit = QStringLiteral("revolutions_per_minute");

// Null if the page holds no DataLabel, so each test checks the result before using it.
DataLabel* labelOf(const BalancingPage& page)
{
    return qobject_cast<DataLabel*>(page.view);
}

// Looked up by object name. The result is not checked here, so a renamed child would crash the
// helpers that read the text and unit.
tovren::Quorvel::utils::MeasueredTextWidget* item(DataLabel* label)
{
    return label->findChild<tovren::Quorvel::utils::MeasueredTextWidget*>(QStringLiteral("itemWidget"));
}

QString shownValue(DataLabel* label)
{
    return item(label)->valueText();
}

QString shownUnit(DataLabel* label)
{
    return item(label)->unitText();
}

// Reads the colour from the palette of the child that shows the value. It can differ from
// labelColor(), which is what the colour rule test relies on.
QColor textColour(DataLabel* label)
{
    return label->findChild<QLabel*>(QStringLiteral("valueLabel"))->palette().color(QPalette::WindowText);
}

// Both planes travel in one message, so a caller always states both. Different numbers per plane
// reveal a label that reads the wrong one.
void holdUnbalance(BalancingPage& page, int plane1, int plane2)
{
    common_messages::balancing::CUnbalance values;
    values.setUnbalancePlane1(plane1);
    values.setUnbalancePlane2(plane2);
    page.balancing()->holdUnbalance(values);
}

void holdSpeed(BalancingPage& page, uint plane1, uint plane2)
{
    common_messages::balancing::CRotationSpeed speed;
    speed.setRotationSpeedPlane1(plane1);
    speed.setRotationSpeedPlane2(plane2);
    page.balancing()->holdRotationSpeed(speed);
}

QByteArray pngBytes(const QColor& colour, QSize size)
{
    QPixmap picture(size);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A picture of the operator's own.
QByteArray userPicture()
{
    // Encoded anew on each call but with the same pixels, so imageName() can recognise it by
    // comparing pictures.
    return pngBytes(Qt::green, QSize(20, 12));
}

// Goes through the stored property name, as loading a page does. The default icon flag has to be
// cleared as well; while it is set, choosing a value from the menu replaces the picture with that
// item's icon.
void giveUserPicture(DataLabel& label)
{
    label.setProperty("tovrenProperty_labelImage", userPicture());
    label.setDefaultIcon(false);
}

// "none", "user" for the operator's picture, or the resource path of the default icon shown.
QString imageName(const DataLabel& label)
{
    // Null is tested first, since an icon that failed to load would also be null and could match
    // it.
    const QImage shown = label.image().toImage();
    if (shown.isNull())
        return QStringLiteral("none");
    // Both sides go through QPixmap, which brings them to the same pixel format. Images of
    // different formats do not compare equal.
    if (shown == QPixmap::fromImage(QImage::fromData(userPicture())).toImage())
        return QStringLiteral("user");
    for (const char* path : {":/DefaultIcons/BlueBalancing1.png", ":/DefaultIcons/BlueBalancing2.png",
                             ":/DefaultIcons/BlueRotation1.png", ":/DefaultIcons/BlueRotation2.png",
                             ":/DefaultIcons/GreenNumbr.png"}) {
        if (shown == QPixmap(QString::fromLatin1(path)).toImage())
            return QString::fromLatin1(path);
    }
    return QStringLiteral("other");
}


// The label a saved page holds with the stored value index, bound to a device that is known but not
// connected: no values to read.
DataLabel* loadStoredLabel(PageFixture& f, const QVariant& index)
{
    // The device is added but never connected, and the layout is stored before the page starts,
    // since the page takes its views from it.
    f.fake.addDevice(BalancingPage::DeviceId);
    f.storeView(1, 0, ViewHelpers::VIEW_DATA_LABEL, QRect(10, 10, 300, 60),
                {{QStringLiteral("tovrenCommunication"), quint64(BalancingPage::DeviceId)},
                 {QStringLiteral("tovrenProperty_selectedValueIndex"), index}});
    f.start();
    return qobject_cast<DataLabel*>(f.page->pageWidgets().value(0));
}

// Gives the six value entries at the end of the menu. An empty checked matches no key, so all of
// them come out unchecked.
QStringList valueEntries(const QString& checked, bool enabled)
{
    QStringList entries;
    const QStringList keys{"unbalance_plane_1", "unbalance_plane_2", "rotation_speed_plane_1",
                           "rotation_speed_plane_2", "current_set_number", "current_page"};
    // Ids start at 1 and list positions at 0. For id 3 the key is at position 2, and 0x8000 | 3
    // gives rotation_speed_plane_1|on|32771|checked. The high bit keeps value ids apart from the
    // fixed entries, where 3 is clear icon.
    for (int id = 1; id <= 6; ++id) {
        entries << QStringLiteral("%1|%2|%3|%4")
                       .arg(keys.at(id - 1), enabled ? QStringLiteral("on") : QStringLiteral("off"))
                       .arg(0x8000 | id)
                       .arg(keys.at(id - 1) == checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    return entries;
}

} // namespace

// Lets these types be used as data columns; the macros have to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

// The data label: each value item's text and unit, live and without a device, the page number, the
// colour rule, the context menu by privilege and picture with the effect of each entry, the stored
// properties, and the default icon a dropped label takes.
class TestDataLabel : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs run as plain dialogs, which the scripted run plays; the border dialog among them.
    void init() { tovren::Quorvel::useKTRXOverlayDialogs(false); }
    // Runs after every data row, failed ones included, because the switch applies to the whole
    // process.
    void cleanup() { tovren::Quorvel::useKTRXOverlayDialogs(true); }
    void followsItsValue_data();
    void followsItsValue();
    void withoutDevice_data();
    void withoutDevice();
    void storedIndexOutOfRange_data();
    void storedIndexOutOfRange();
    void pageNumberReadOnce();
    void colourRule();
    void menuEntries_data();
    void menuEntries();
    void menuEffects_data();
    void menuEffects();
    void storedProperties_data();
    void storedProperties();
    void droppedLabelTakesItsDefaultIcon_data();
    void droppedLabelTakesItsDefaultIcon();
};

void TestDataLabel::followsItsValue_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Step>("change");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("unit");
    // Each step changes both planes at once, to different numbers, so a row fails if its label
    // follows the other plane.
    const Step unbalance = [](BalancingPage& p) { holdUnbalance(p, 190, 30); };
    const Step speed = [](BalancingPage& p) { holdSpeed(p, 12450, 1250); };
    // Switching the set also calls answerAll() on the device, so the step is complete before the
    // label is read.
    const Step set = [](BalancingPage& p) {
        p.balancing()->switchActiveSet(3);
        tovren::test::answerAll(p.device);
    };
    QTest::newRow("unbalance plane 1") << 1 << unbalance << "181" << "190" << unbalanceUnit;
    QTest::newRow("unbalance plane 2") << 2 << unbalance << "27" << "30" << unbalanceUnit;
    // A plain integer: no thousands separator, no decimals.
    QTest::newRow("rotation speed plane 1") << 3 << speed << "2400" << "12450" << speedUnit;
    QTest::newRow("rotation speed plane 2") << 4 << speed << "1200" << "1250" << speedUnit;
    // The table's unit "." stands for none.
    QTest::newRow("set number") << 5 << set << "1" << "3" << QString();
}

void TestDataLabel::followsItsValue()
{
    QFETCH(int, id);
    QFETCH(Step, change);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, unit);
    BalancingPage page(ViewHelpers::VIEW_DATA_LABEL, RightsManager::OPERATOR);
    DataLabel* label = labelOf(page);
    QVERIFY(label);
    // The values are there before the item is chosen. The label therefore has to read the current
    // value on selection and cannot wait for the next change.
    holdUnbalance(page, 181, 27);
    holdSpeed(page, 2400, 1200);
    // Set by the property name used in stored layouts, which covers the same path as loading.
    label->setProperty("tovrenProperty_selectedValueIndex", id);
    QCOMPARE(shownValue(label), before);
    QCOMPARE(label->labelText(), before);
    QCOMPARE(shownUnit(label), unit);

    // The item is not chosen again, so the new text has to come from the label following the
    // device.
    change(page);
    QCOMPARE(shownValue(label), after);
    QCOMPARE(shownUnit(label), unit);

    // The device goes: the last value stays.
    page.device->dropConnection();
    // A label that fell back to its text for no value, such as 0 for an unbalance, would fail
    // here.
    change(page);
    QCOMPARE(shownValue(label), after);
}

void TestDataLabel::withoutDevice_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::newRow("none") << 0 << "- - -  " << QString();
    // The four measured values show 0 with their unit when nothing can be read, whereas the set
    // number shows no text.
    QTest::newRow("unbalance plane 1") << 1 << "0" << unbalanceUnit;
    QTest::newRow("unbalance plane 2") << 2 << "0" << unbalanceUnit;
    QTest::newRow("rotation speed plane 1") << 3 << "0" << speedUnit;
    QTest::newRow("rotation speed plane 2") << 4 << "0" << speedUnit;
    QTest::newRow("set number") << 5 << QString() << QString();
    // The page number needs no device: it comes from the page, here page 1.
    QTest::newRow("page number") << 6 << "1" << QString();
}

void TestDataLabel::withoutDevice()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    PageFixture f;
    DataLabel* label = loadStoredLabel(f, id);
    QVERIFY(label);
    QCOMPARE(shownValue(label), text);
    QCOMPARE(shownUnit(label), unit);
}

void TestDataLabel::storedIndexOutOfRange_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("negative") << QVariant(-1);
    // Valid items are 1 to 6, with 0 for none, so 7 is the first number past the end.
    QTest::newRow("just above the last item") << QVariant(7);
    QTest::newRow("the default row's id") << QVariant(8);
    QTest::newRow("beyond the enumeration's range") << QVariant(16);
    // Fits an unsigned int but lies above 2147483647, the largest int, so a plain conversion would
    // not keep the number.
    QTest::newRow("beyond an int") << QVariant(2232356865u);
    QTest::newRow("most negative") << QVariant(std::numeric_limits<int>::min());
}

// A stored index that names no value item is ignored: a loaded label selects none, and one that shows
// a value keeps it. (Under the sanitizer build the number never becomes a value item unchecked.)
void TestDataLabel::storedIndexOutOfRange()
{
    QFETCH(QVariant, stored);
    PageFixture f;
    DataLabel* label = loadStoredLabel(f, stored);
    QVERIFY(label);
    QCOMPARE(label->selectedValueIndex(), 0);
    QVERIFY(shownUnit(label).isEmpty());

    // Second half of the check: a label that already shows an item must keep it. The spy is
    // created after this selection so that it counts only what the bad index causes.
    label->setSelectedValueIndex(3);
    QSignalSpy changes(label, &DataLabel::changedValueItemIdOrLabelText);
    // The result is true although the index is ignored. It shows that the name is a declared
    // property, because setProperty() returns false when it merely adds a dynamic one.
    QVERIFY(label->setProperty("tovrenProperty_selectedValueIndex", stored));
    QCOMPARE(label->selectedValueIndex(), 3);
    QCOMPARE(shownUnit(label), speedUnit);
    QCOMPARE(changes.count(), 0);
}

void TestDataLabel::pageNumberReadOnce()
{
    // The fixture is declared before host. Locals are destroyed in reverse order, so host and its
    // child label go first, while the controller passed to the label still exists.
    PageFixture f;
    QWidget host;
    // A plain widget stands in for the page; the label reads the number from this property of its
    // parent.
    host.setProperty("tovrenPage", 4);
    auto* label = qobject_cast<DataLabel*>(
        ViewHelpers::createView(ViewHelpers::VIEW_DATA_LABEL, &host, false, &f.controller));
    QVERIFY(label);
    label->setSelectedValueIndex(6);
    QCOMPARE(shownValue(label), QStringLiteral("4"));
    // The label does not follow the page by itself ...
    host.setProperty("tovrenPage", 7);
    QCOMPARE(shownValue(label), QStringLiteral("4"));
    // ... but reads it again when the item is chosen, or the label finalised.
    label->setSelectedValueIndex(6);
    // Item 6 was already selected, so choosing the same item again must not be skipped as no
    // change.
    QCOMPARE(shownValue(label), QStringLiteral("7"));
    host.setProperty("tovrenPage", 9);
    // Finalising reads the number too, without another selection.
    label->finalizeLoad(BaseWidget::FINALIZE_DROPPED);
    QCOMPARE(shownValue(label), QStringLiteral("9"));
    // A parent without a page number gives the item's text for no value.
    host.setProperty("tovrenPage", QStringLiteral("nine"));
    // The text nine does not convert to a number, so this counts as no value and the 9 shown
    // before is not kept.
    label->setSelectedValueIndex(6);
    QCOMPARE(shownValue(label), QString());
}

void TestDataLabel::colourRule()
{
    // The colour expected while the device is disconnected. It differs from the black, red and
    // blue used here, so a match cannot be accidental.
    const QColor marker(2, 4, 6);
    BalancingPage page(ViewHelpers::VIEW_DATA_LABEL, RightsManager::OPERATOR);
    DataLabel* label = labelOf(page);
    QVERIFY(label);
    label->setSelectedValueIndex(3);
    holdSpeed(page, 2400, 0);
    QCOMPARE(textColour(label), QColor(Qt::black));
    label->setLabelColor(Qt::red);
    QCOMPARE(textColour(label), QColor(Qt::red));

    page.device->dropConnection();
    // Losing the connection changes only the colour; the last value stays readable.
    QCOMPARE(textColour(label), marker);
    QCOMPARE(shownValue(label), QStringLiteral("2400"));
    // A colour set while disconnected is remembered but not shown. It appears once the device is
    // back, as the last comparison checks.
    label->setLabelColor(Qt::blue);
    QCOMPARE(textColour(label), marker);

    page.device->connectDevice();
    QCOMPARE(textColour(label), QColor(Qt::blue));
}

void TestDataLabel::menuEntries_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QStringList>("entries");
    const Prepare fresh = [](DataLabel&) {};
    // Item 3 is selected so that one value entry is checked, and the own picture enables the three
    // icon entries that a fresh label has disabled.
    const Prepare userPictureOnSpeed = [](DataLabel& l) {
        l.setSelectedValueIndex(3);
        giveUserPicture(l);
    };
    const Prepare notSeparated = [](DataLabel& l) {
        giveUserPicture(l);
        l.setIconSeparated(false);
    };
    // With the default icon flag set the label's default icon is in place: nothing to clear.
    QTest::newRow("observer") << RightsManager::OBSERVER << fresh
                              << (QStringList{"font ...|off|0", "color ...|off|1", "-", "icon ...|off|2",
                                              "clear icon|off|3", "use default icons|off|4",
                                              "separate icon|off|5|unchecked", "-", "border ...|off|6",
                                              "background ...|off|7", "-"}
                                  + valueEntries(QString(), false));
    // A fresh label has item 0 selected. That item has no menu entry, so none of the six is
    // checked.
    QTest::newRow("operator, default icons") << RightsManager::OPERATOR << fresh
                                             << (QStringList{"font ...|on|0", "color ...|on|1", "-", "icon ...|on|2",
                                                             "clear icon|off|3", "use default icons|off|4",
                                                             "separate icon|off|5|unchecked", "-",
                                                             "border ...|on|6", "background ...|on|7", "-"}
                                                 + valueEntries(QString(), true));
    QTest::newRow("operator, own picture") << RightsManager::OPERATOR << userPictureOnSpeed
                                           << (QStringList{"font ...|on|0", "color ...|on|1", "-", "icon ...|on|2",
                                                           "clear icon|on|3", "use default icons|on|4",
                                                           "separate icon|on|5|checked", "-", "border ...|on|6",
                                                           "background ...|on|7", "-"}
                                               + valueEntries(QStringLiteral("rotation_speed_plane_1"), true));
    // No item is chosen here, so the value entries stay unchecked, while separate icon is enabled
    // but has lost its check mark.
    QTest::newRow("operator, not separated") << RightsManager::OPERATOR << notSeparated
                                             << (QStringList{"font ...|on|0", "color ...|on|1", "-", "icon ...|on|2",
                                                             "clear icon|on|3", "use default icons|on|4",
                                                             "separate icon|on|5|unchecked", "-",
                                                             "border ...|on|6", "background ...|on|7", "-"}
                                                 + valueEntries(QString(), true));
}

void TestDataLabel::menuEntries()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(Prepare, prepare);
    QFETCH(QStringList, entries);
    BalancingPage page(ViewHelpers::VIEW_DATA_LABEL, level);
    DataLabel* label = labelOf(page);
    QVERIFY(label);
    prepare(*label);
    // The id -1 belongs to none of the entries, so only the returned list matters.
    QCOMPARE(tovren::test::chooseFromContextMenu(label, -1), entries);
}

void TestDataLabel::menuEffects_data()
{
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<int>("entry");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QVariantMap>("expected");
    const Prepare nothing = [](DataLabel&) {};
    const Script noDialog = [](tovren::test::ScriptedDialogRunner&) {};
    const Script font20 = [](tovren::test::ScriptedDialogRunner& r) {
        r.font = QFont(tovren::test::TestEnvironment::sansFamily(), 20);
    };
    // font20 is captured by copy because the script runs after this function has returned. Filling
    // in the font before rejecting it shows that the label ignores the answer, not that there was
    // none.
    const Script rejectFont = [font20](tovren::test::ScriptedDialogRunner& r) {
        font20(r);
        r.accept = false;
    };
    const Script red = [](tovren::test::ScriptedDialogRunner& r) { r.colour = Qt::red; };
    const Script userIcon = [](tovren::test::ScriptedDialogRunner& r) {
        r.icon.pixmap = QPixmap::fromImage(QImage::fromData(userPicture()));
        r.icon.iconName = QStringLiteral("green.png");
        r.icon.scalable = false;
    };
    const Script dashedBorder = [](tovren::test::ScriptedDialogRunner& r) {
        r.pen = tovren::Quorvel::BorderPen{Qt::DashLine, Qt::FlatCap, Qt::MiterJoin, 3, Qt::blue};
    };
    const Prepare onSpeedWithUserPicture = [](DataLabel& l) {
        l.setSelectedValueIndex(3);
        giveUserPicture(l);
    };

    // The new size has to reach the item widget as well as the property. The menu path must not
    // emit labelFontChanged, hence the 0.
    QTest::newRow("font") << nothing << 0 << font20
                          << QVariantMap{{"fontSize", 20}, {"itemFontSize", 20}, {"fontSignals", 0}, {"runs", "font"}};
    // 14 is the size a new label starts with, so nothing has changed.
    QTest::newRow("font rejected") << nothing << 0 << rejectFont
                                   << QVariantMap{{"fontSize", 14}, {"itemFontSize", 14}, {"runs", "font"}};
    QTest::newRow("colour") << nothing << 1 << red
                            << QVariantMap{{"labelColor", QColor(Qt::red)}, {"textColour", QColor(Qt::red)},
                                           {"runs", "colour"}};
    // Taking an own icon switches the default icons off and adopts the scaling chosen in the
    // dialog.
    QTest::newRow("icon") << nothing << 2 << userIcon
                          << QVariantMap{{"image", "user"}, {"defaultIcon", false}, {"scaled", false},
                                         {"runs", "icon"}};
    // Clearing leaves the default icon flag off, so no default icon moves into the empty place.
    QTest::newRow("clear icon") << onSpeedWithUserPicture << 3 << noDialog
                                << QVariantMap{{"image", "none"}, {"defaultIcon", false}, {"runs", ""}};
    // The icon belongs to the selected item 3, and scaling is switched back on with it.
    QTest::newRow("use default icons")
        << onSpeedWithUserPicture << 4 << noDialog
        << QVariantMap{{"image", ":/DefaultIcons/BlueRotation1.png"}, {"defaultIcon", true}, {"scaled", true}};
    QTest::newRow("separate icon") << onSpeedWithUserPicture << 5 << noDialog
                                   << QVariantMap{{"separated", false}, {"stripLine", false}};
    QTest::newRow("border") << nothing << 6 << dashedBorder
                            << QVariantMap{{"frameWidth", 3}, {"runs", "border"}};
    // The entry id is 32771. With default icons on, the choice changes the picture along with the
    // value, and no change signal is emitted.
    QTest::newRow("value, default icons")
        << nothing << (0x8000 | 3) << noDialog
        << QVariantMap{{"selected", 3}, {"text", "2400"}, {"unit", speedUnit},
                       {"image", ":/DefaultIcons/BlueRotation1.png"}, {"changeSignals", 0}};
    // With the flag off the value changes from item 3 to item 1, but the operator's picture stays.
    QTest::newRow("value, own picture") << onSpeedWithUserPicture << (0x8000 | 1) << noDialog
                                        << QVariantMap{{"selected", 1}, {"text", "181"}, {"image", "user"}};
}

void TestDataLabel::menuEffects()
{
    QFETCH(Prepare, prepare);
    QFETCH(int, entry);
    QFETCH(Script, script);
    QFETCH(QVariantMap, expected);
    BalancingPage page(ViewHelpers::VIEW_DATA_LABEL, RightsManager::OPERATOR);
    DataLabel* label = labelOf(page);
    QVERIFY(label);
    // Held before the choice, so that a value row shows 181 or 2400 instead of the 0 for no value.
    holdUnbalance(page, 181, 27);
    holdSpeed(page, 2400, 1200);
    prepare(*label);
    ScopedDialogRunner runner;
    script(*runner);
    // Both spies start after prepare(), which may itself select a value, so they count only what
    // the menu entry emits.
    QSignalSpy fontSignals(label, &DataLabel::labelFontChanged);
    QSignalSpy changeSignals(label, &DataLabel::changedValueItemIdOrLabelText);
    tovren::test::chooseFromContextMenu(label, entry);

    const QVariantMap state{
        {"fontSize", label->labelFont().pointSize()},
        {"itemFontSize", item(label)->valueFont().pointSize()},
        {"fontSignals", fontSignals.count()},
        {"labelColor", label->labelColor()},
        {"textColour", textColour(label)},
        {"image", imageName(*label)},
        {"defaultIcon", label->defaultIcon()},
        {"scaled", label->iconScaleable()},
        {"separated", label->iconSeparated()},
        {"stripLine", !label->findChild<QWidget*>(QStringLiteral("stripLine"))->isHidden()},
        {"frameWidth", label->frameWidth()},
        {"selected", label->selectedValueIndex()},
        {"text", shownValue(label)},
        {"unit", shownUnit(label)},
        {"changeSignals", changeSignals.count()},
        {"runs", runner->runs.join(QLatin1Char(','))},
    };
    // A row lists just some of the keys. The differences come back as text, so a single failure
    // reports them together.
    const QString differences = tovren::test::stateDifferences(state, expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

void TestDataLabel::storedProperties_data()
{
    QTest::addColumn<bool>("defaultIcon");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<bool>("restoredScaled");
    QTest::newRow("own picture, scaled") << false << true << true;
    QTest::newRow("own picture, own size") << false << false << false;
    // A label with default icons always scales them after loading.
    QTest::newRow("default icons, own size") << true << false << true;
}

void TestDataLabel::storedProperties()
{
    QFETCH(bool, defaultIcon);
    QFETCH(bool, scaled);
    QFETCH(bool, restoredScaled);
    BalancingPage page(ViewHelpers::VIEW_DATA_LABEL, RightsManager::OPERATOR);
    DataLabel* label = labelOf(page);
    QVERIFY(label);
    QFont font(tovren::test::TestEnvironment::sansFamily(), 17);
    font.setItalic(true);
    const QByteArray picture = pngBytes(QColor(10, 200, 30), QSize(9, 5));
    // Set in every row, also with default icons on, to find out whether the stored picture
    // survives loading in that case.
    label->setLabelImage(picture);
    label->setDefaultIcon(defaultIcon);
    label->setIconScaleable(scaled);
    label->setIconSeparated(false);
    label->setLabelFont(font);
    label->setLabelColor(QColor(120, 0, 200));
    label->setSelectedValueIndex(4);
    label->setSuffixText(QStringLiteral("U/min"));

    // The round trip: save, clear, load page 1. The old label is not touched after the clear; the
    // restored one is taken from the page.
    page.f.page->saveActualPage(true);
    page.f.page->clearActualPage();
    page.f.page->loadPage(1);
    auto* loaded = qobject_cast<DataLabel*>(page.f.page->pageWidgets().value(0));
    QVERIFY(loaded);
    QCOMPARE(loaded->defaultIcon(), defaultIcon);
    // The only property here that may differ from what was set: with default icons on, false comes
    // back as true.
    QCOMPARE(loaded->iconScaleable(), restoredScaled);
    QCOMPARE(loaded->iconSeparated(), false);
    QCOMPARE(loaded->labelFont().pointSize(), 17);
    QVERIFY(loaded->labelFont().italic());
    QCOMPARE(loaded->labelColor(), QColor(120, 0, 200));
    QCOMPARE(loaded->selectedValueIndex(), 4);
    // Holds for the default icon row too. Neither setSelectedValueIndex() nor loading puts the
    // item's icon in place of the stored picture; that happens on a menu choice or when a dropped
    // label is finalised.
    QCOMPARE(loaded->image().toImage(), QPixmap::fromImage(QImage::fromData(picture)).toImage());
}

void TestDataLabel::droppedLabelTakesItsDefaultIcon_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("ownPicture");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    // Item 0's cross is no picture of the library: it does not load here, and leaves no image.
    QTest::newRow("item 0") << 0 << false << "none" << "- - -  ";
    // No device is bound to the dropped label, so the text is the item's text for no value, here
    // 0.
    QTest::newRow("rotation speed plane 1") << 3 << false << ":/DefaultIcons/BlueRotation1.png" << "0";
    QTest::newRow("set number") << 5 << false << ":/DefaultIcons/GreenNumbr.png" << QString();
    QTest::newRow("own picture stays") << 3 << true << "user" << "0";
}

void TestDataLabel::droppedLabelTakesItsDefaultIcon()
{
    QFETCH(int, id);
    QFETCH(bool, ownPicture);
    QFETCH(QString, image);
    QFETCH(QString, text);
    // The row for item 0 expects no image, which holds only as long as this resource cannot be
    // loaded. Checking it first makes the reason plain if that changes.
    QVERIFY(QPixmap(QStringLiteral(":/DefaultIcons/HollowCross.png")).isNull());
    PageFixture f;
    f.start();
    auto* label = qobject_cast<DataLabel*>(f.page->addBaseWidget(ViewHelpers::VIEW_DATA_LABEL));
    QVERIFY(label);
    // Item and picture are set before finalising, because finalizeLoad() with FINALIZE_DROPPED
    // decides on the icon from the selected item and the default icon flag.
    label->setSelectedValueIndex(id);
    if (ownPicture)
        giveUserPicture(*label);
    label->finalizeLoad(BaseWidget::FINALIZE_DROPPED);
    QCOMPARE(imageName(*label), image);
    // Scaling is expected to be on in every row, with the operator's own picture as well.
    QCOMPARE(label->iconScaleable(), true);
    QCOMPARE(shownValue(label), text);
}

QUORVEL_TEST_MAIN(TestDataLabel)
#include "tst_DataLabel.moc"
