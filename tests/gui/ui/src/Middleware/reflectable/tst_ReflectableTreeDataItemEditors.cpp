/*
 * Drives the value editors the way a tree view does: built through the meta-object, opened in a
 * cell, changed, reloaded, saved and closed. EditorTree puts a delegate on a tree over a CSet and
 * connects the delegate's editor creator to ViewSignals, so opening a cell ends in
 * createDataEditor(), which gives the editor its model, column, keys and save signal. The tests
 * then emit those signals or change the editor and read the outcome from the record, the model,
 * the cell's widget and the shot timer. MonitoringTree repeats that wiring for the limit picker in
 * a monitoring set.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassEditorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataDoubleItemEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataEnumItemPickerEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataIntItemEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataStringItemEditor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCMonitoringSetParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "tests/support/FakeParameterTreeView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/RecordingMenuButtonDispatcher.h"
#include "tests/support/SetTreeFixture.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using common_messages::balancing::CSet;
using common_messages::monitoring::AssignedCSingleLimitConfiguration;
using common_messages::monitoring::CMonitoringSet;
using AEChannel = common_messages::monitoring::ae::CAEChannelSettings;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Quorvel::calibration::CalibrationTreeDataModel;
using tovren::Quorvel::reflectable::ReflectableCMonitoringSetParameters;
using tovren::test::FakeParameterTreeView;
using tovren::test::LogCapture;
using tovren::test::PageFixture;
using tovren::test::RecordingMenuButtonDispatcher;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataConnectInterface;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::calibration::CalibrationTreeDataItemDelegate;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::reflectable::ReflectableTreeDataDoubleItemEditor;
using tovren::Quorvel::reflectable::ReflectableTreeDataEnumItemPickerEditor;
using tovren::Quorvel::reflectable::ReflectableTreeDataIntItemEditor;
using tovren::Quorvel::reflectable::ReflectableTreeDataItemEditorCreator;
using tovren::Quorvel::reflectable::ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor;
using tovren::Quorvel::reflectable::ReflectableTreeDataStringItemEditor;
using tovren::test::SetTreeFixture;
using tovren::test::TableTranslator;
using tovren::test::TimerProbe;

namespace {

using LimitEditor = ReflectableTreeDataMappedCLimitConfigurationItemItemPickerEditor;

// The calibration tree view's side of an open editor: the signals it gives the editor, the wiring
// it does when the editor creator announces an editor, and the receiver of the strategy selector's
// change report, which answers with the flags it is told to.
class ViewSignals : public QObject
{
    Q_OBJECT

public:
    // Set by the tree's constructor before an editor opens, because createDataEditor() passes it
    // on at that moment.
    GeneralTreeDataModel* model = nullptr;
    // Read only while an editor is being wired; changing it later does not affect an editor that
    // is already open.
    bool reportChanges = false;
    // This and the next flag are read anew at each report, so a test may set them at any time
    // before the change they should answer.
    bool closeEditor = true;
    bool handled = false;
    int reports = 0;

public slots:
    void createDataEditor(tovren::Quorvel::general::GeneralDataClass* data)
    {
        // The announcement carries the item, not the widget; the editor is reached through the
        // item's link. An item without a link is left unwired.
        GeneralDataConnectInterface* binding = data ? data->linkedObject() : nullptr;
        if (!binding)
            return;
        binding->setModel(model);
        binding->setColumn(1);
        // The signals take bool references, through which the editor's handler answers the
        // emitter. The third argument is true with the press signals and false with the release
        // signals, and the two kinds differ in their number of flags.
        binding->connectKey(Qt::Key_Plus, Qt::KeypadModifier, true, this,
                            SIGNAL(incrementPressTriggered(bool&, bool&)));
        binding->connectKey(Qt::Key_Minus, Qt::KeypadModifier, true, this,
                            SIGNAL(decrementPressTriggered(bool&, bool&)));
        binding->connectKey(Qt::Key_Plus, Qt::KeypadModifier, false, this, SIGNAL(incrementReleaseTriggered(bool&)));
        binding->connectKey(Qt::Key_Minus, Qt::KeypadModifier, false, this, SIGNAL(decrementReleaseTriggered(bool&)));
        binding->connectKey(Qt::Key_Enter, Qt::NoModifier, true, this, SIGNAL(editorOK()));
        binding->connectKey(Qt::Key_Escape, Qt::NoModifier, true, this, SIGNAL(editorCancel()));
        binding->connectEditorStartClick(this, SIGNAL(editorStartClick()));
        // The emitter reads the flag as soon as emit returns, so the answer must have been written
        // during the call.
        binding->connectSaveEditorData(this, SIGNAL(editorSaveData(bool&)));
        // Left out, the editor has nobody to ask about a change; that is the "no receiver" row of
        // changeReportByTheFlags().
        if (reportChanges)
            binding->connectDataChanged(
                this, SLOT(onEditorDataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)));
    }

    // Both flags are overwritten on each call, so what the editor put in them beforehand has no
    // influence on the tests.
    void onEditorDataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool& close, bool& done)
    {
        ++reports;
        close = closeEditor;
        done = handled;
    }

signals:
    void incrementPressTriggered(bool& handled, bool& changed);
    void decrementPressTriggered(bool& handled, bool& changed);
    void incrementReleaseTriggered(bool& handled);
    void decrementReleaseTriggered(bool& handled);
    void editorOK();
    void editorCancel();
    void editorStartClick();
    void editorSaveData(bool& done);
};

// The balancing set in a calibration tree whose delegate opens the populator's editors, wired as
// the tree view wires them; "shotDelay" is shortened on the rows a test opens.
struct EditorTree
{
    explicit EditorTree(bool reportChanges = false)
        : model(f.model)
        , delegate(f.model, f.view, nullptr)
    {
        viewSignals.model = f.model;
        viewSignals.reportChanges = reportChanges;
        auto* creator = delegate.findChild<ReflectableTreeDataItemEditorCreator*>();
        QVERIFY(creator);
        // The creator is a child of the delegate. It has to be connected before the first edit(),
        // since the wiring is done on the announcement of the new editor.
        QVERIFY(creator->connectEditorCreated(
            &viewSignals, SLOT(createDataEditor(tovren::Quorvel::general::GeneralDataClass*))));
        f.view->setItemDelegate(&delegate);
        f.view->expandAll();
    }

    // Unchecked cast: it holds only as long as the fixture's tree shows a CSet.
    CSet* record() const { return static_cast<CSet*>(f.record()); }
    QModelIndex cell(const char* property) const { return f.index(property, 1); }
    GeneralDataClass* item(const char* property) const { return model->dataClass(cell(property)); }

    QWidget* open(const char* property, int shotDelay = 50)
    {
        // The delay in milliseconds is stored on the item before the editor is made. Tests that
        // end or save the edit themselves pass -1. The property must have a row in the tree,
        // because the item is used without a null check.
        item(property)->setAttribute(QStringLiteral("shotDelay"), shotDelay);
        f.view->edit(cell(property));
        return editor(property);
    }

    // Null when no editor is open on the cell, which is how the tests recognise a closed editor.
    QWidget* editor(const char* property) const { return f.view->indexWidget(cell(property)); }

    // The cell's value changed behind the editor's back, as a device refresh does.
    void reload(const char* property, const QVariant& value)
    {
        // Written past the model, so the view learns of the new value only from the signal emitted
        // next.
        record()->setProperty(property, value);
        // A dataChanged() that covers a single cell makes the view call the delegate's
        // setEditorData() for the editor open on it.
        emit model->dataChanged(cell(property), cell(property));
    }

    // Comes first because the model pointer and the delegate are initialised from it. The delegate
    // stands last and is therefore destroyed before the view and model it was given.
    SetTreeFixture f;
    GeneralTreeDataModel* model;
    ViewSignals viewSignals;
    CalibrationTreeDataItemDelegate delegate;
};

// Tries one concrete class after the other. A null editor or a widget of another class passes
// through all the casts and gives null.
QTimer* shotTimerOf(QWidget* editor)
{
    if (auto* e = qobject_cast<ReflectableTreeDataStringItemEditor*>(editor))
        return e->shotTimer();
    if (auto* e = qobject_cast<ReflectableTreeDataIntItemEditor*>(editor))
        return e->shotTimer();
    if (auto* e = qobject_cast<ReflectableTreeDataDoubleItemEditor*>(editor))
        return e->shotTimer();
    if (auto* e = qobject_cast<ReflectableTreeDataEnumItemPickerEditor*>(editor))
        return e->shotTimer();
    if (auto* e = qobject_cast<LimitEditor*>(editor))
        return e->shotTimer();
    return nullptr;
}

// An operator's change of the open editor's value, and how the editor shows a value.
using Change = std::function<void(QWidget* editor)>;
using Shown = std::function<QVariant(QWidget* editor)>;

// Sends real key events to the inner line edit, so the change takes the operator's way and not
// that of a setter. The cast is unchecked: the editor has to be the text editor.
void typeText(QWidget* editor, const QString& text)
{
    auto* lineEdit = static_cast<ReflectableTreeDataStringItemEditor*>(editor)->lineEdit();
    lineEdit->setFocus();
    QTest::keyClicks(lineEdit, text);
}

Change typing(const QString& text)
{
    // The text is captured by value, because the action runs long after the data function that
    // built it has returned.
    return [text](QWidget* editor) { typeText(editor, text); };
}

Change settingValue(const QVariant& value)
{
    // setProperty() with an unknown name would only add a dynamic property and change nothing in
    // the editor; the tests notice that by the report or the stored value.
    return [value](QWidget* editor) { editor->setProperty("value", value); };
}

Change pickingRow(int row)
{
    return [row](QWidget* editor) { static_cast<ReflectableTreeDataEnumItemPickerEditor*>(editor)->setCurrentIndex(row); };
}

// The value as the record stores it, not as it is laid out on screen: for the enum picker it is
// the enum's number, and for the limit picker the index of a property of the mapped limits, not
// the row.
QVariant shownValue(QWidget* editor)
{
    return editor->property("userValue");
}

} // namespace

// Lets a test data column carry the function object itself, so a row can say what the operator
// does.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(const QMetaObject*)

// The five editors of record values, opened by name on a tree view over a record source.
class TestReflectableTreeDataItemEditors : public QObject
{
    Q_OBJECT

private slots:
    void madeByName_data();
    void madeByName();
    void populatorNamesTheEditors_data();
    void populatorNamesTheEditors();
    void typedValueSurvivesReload_data();
    void typedValueSurvivesReload();
    void pickerFollowsReload();
    void cursorIsRememberedPerItem();
    void changeReportByTheFlags_data();
    void changeReportByTheFlags();
    void acceptedAfterTheShotDelay_data();
    void acceptedAfterTheShotDelay();
    void saveEditorDataWritesThroughTheModel_data();
    void saveEditorDataWritesThroughTheModel();
    void keysAndSoftKeys_data();
    void keysAndSoftKeys();
    void popupTitles_data();
    void popupTitles();
    void limitSignalSources_data();
    void limitSignalSources();
    void limitSavesTheChannelAsSignalSource_data();
    void limitSavesTheChannelAsSignalSource();
};

void TestReflectableTreeDataItemEditors::madeByName_data()
{
    QTest::addColumn<const QMetaObject*>("editorClass");
    QTest::addColumn<const QMetaObject*>("widgetClass");
    QTest::newRow("text") << &ReflectableTreeDataStringItemEditor::staticMetaObject
                          << &tovren::Quorvel::general::GeneralItemDelegateLineEdit::staticMetaObject;
    QTest::newRow("int") << &ReflectableTreeDataIntItemEditor::staticMetaObject
                         << &tovren::Quorvel::general::GeneralItemDelegateSpinBox::staticMetaObject;
    QTest::newRow("double") << &ReflectableTreeDataDoubleItemEditor::staticMetaObject
                            << &tovren::Quorvel::general::GeneralItemDelegateDoubleSpinBox::staticMetaObject;
    QTest::newRow("enum") << &ReflectableTreeDataEnumItemPickerEditor::staticMetaObject
                          << &tovren::Quorvel::general::GeneralEnumItemDelegateItemPicker::staticMetaObject;
    QTest::newRow("limit") << &LimitEditor::staticMetaObject
                           << &tovren::Quorvel::reflectable::MappedCLimitConfigurationItemDelegateItemPicker::staticMetaObject;
}

// The editor creator knows the class only as a meta-object and the constructor by its signature.
void TestReflectableTreeDataItemEditors::madeByName()
{
    QFETCH(const QMetaObject*, editorClass);
    QFETCH(const QMetaObject*, widgetClass);
    // superClass() is the direct base, so a class put between the editor and its delegate widget
    // would fail here.
    QCOMPARE(editorClass->superClass(), widgetClass);
    // Only constructors marked Q_INVOKABLE are counted. With exactly one, index 0 below is the one
    // the editor creator has to find.
    QCOMPARE(editorClass->constructorCount(), 1);
    // className() has the namespace in front while a constructor's signature has the bare name.
    // The part after the last colon is taken; without a colon lastIndexOf() gives -1, plus 1 is 0,
    // and the whole name stays.
    const QByteArray className = editorClass->className();
    QCOMPARE(editorClass->constructor(0).methodSignature(),
             className.mid(className.lastIndexOf(':') + 1)
                 + "(tovren::Quorvel::general::GeneralDataClass*,QWidget*,int,int)");

    // Declared before the editor, so the editor is destroyed first and leaves its parent; the
    // other way round it would be deleted twice.
    QWidget parent;
    // The editors must also be constructible without an item; popupTitles() relies on that for the
    // enum picker.
    GeneralDataClass* noItem = nullptr;
    std::unique_ptr<QObject> editor(editorClass->newInstance(Q_ARG(tovren::Quorvel::general::GeneralDataClass*, noItem),
                                                             Q_ARG(QWidget*, &parent), Q_ARG(int, 0), Q_ARG(int, 0)));
    QVERIFY(editor);
    QCOMPARE(editor->metaObject(), editorClass);
    QCOMPARE(static_cast<QWidget*>(editor.get())->parentWidget(), &parent);
    // The pointer type must be registered under this full spelling, the same one that stands in
    // the constructor's signature.
    QVERIFY(QMetaType::type("tovren::Quorvel::general::GeneralDataClass*") != QMetaType::UnknownType);
}

void TestReflectableTreeDataItemEditors::populatorNamesTheEditors_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("editorClass");
    QTest::newRow("QString") << QByteArray("name") << QByteArray(ReflectableTreeDataStringItemEditor::staticMetaObject.className());
    QTest::newRow("int") << QByteArray("setNumber") << QByteArray(ReflectableTreeDataIntItemEditor::staticMetaObject.className());
    QTest::newRow("uint") << QByteArray("maxBalancingCycles") << QByteArray(ReflectableTreeDataIntItemEditor::staticMetaObject.className());
    QTest::newRow("double") << QByteArray("targetUnbalance") << QByteArray(ReflectableTreeDataDoubleItemEditor::staticMetaObject.className());
    QTest::newRow("enum") << QByteArray("independentPlanesMode") << QByteArray(ReflectableTreeDataEnumItemPickerEditor::staticMetaObject.className());
    // No editor is named for a bool, which the empty class name stands for.
    QTest::newRow("bool") << QByteArray("autoBalancingEnabled") << QByteArray();
}

void TestReflectableTreeDataItemEditors::populatorNamesTheEditors()
{
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, editorClass);
    EditorTree t;
    GeneralDataClass* item = t.item(property.constData());
    QVERIFY(item);
    // A null meta-object is turned into an empty name, so that both sides are compared, and
    // printed on failure, as text.
    const QMetaObject* named = item->editorMetaObject();
    QCOMPARE(named ? QByteArray(named->className()) : QByteArray(), editorClass);
}

void TestReflectableTreeDataItemEditors::typedValueSurvivesReload_data()
{
    // "kept" is left invalid where the resulting text depends on the name the fixture starts with;
    // then only the value staying the same across the reloads is checked.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVariant>("reloaded");
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<int>("validators");
    // A single letter, because the test expects exactly one report for the operator's change.
    QTest::newRow("text") << QByteArray("name") << typing(QStringLiteral("d")) << QVariant(QStringLiteral("other"))
                          << QVariant() << 1;
    QTest::newRow("int") << QByteArray("setNumber") << settingValue(7) << QVariant(3) << QVariant(7) << 0;
    QTest::newRow("double") << QByteArray("targetUnbalance") << settingValue(2.5) << QVariant(0.75)
                            << QVariant(2.5) << 0;
}

// A refresh of the cell while the operator edits keeps what the operator set, and reports nothing;
// the next change of the operator is reported once.
void TestReflectableTreeDataItemEditors::typedValueSurvivesReload()
{
    QFETCH(QByteArray, property);
    QFETCH(Change, change);
    QFETCH(QVariant, reloaded);
    QFETCH(QVariant, kept);
    EditorTree t(true);
    // With "handled" still false this is the "keep, not handled" answer, which leaves the shot
    // timer stopped. The editor therefore stays open during the reloads and is not committed by a
    // timeout.
    t.viewSignals.closeEditor = false;
    QWidget* editor = t.open(property.constData());
    QVERIFY(editor);
    change(editor);
    QCOMPARE(t.viewSignals.reports, 1);
    const QVariant typed = shownValue(editor);
    QVERIFY(!kept.isValid() || typed == kept);

    t.reload(property.constData(), reloaded);
    // For the int row: the operator set 7 and the record now holds 3, yet the editor shows 7 and
    // the count of reports stays at 1.
    QCOMPARE(shownValue(editor), typed);
    QCOMPARE(t.viewSignals.reports, 1);

    // Reloading what the editor shows changes nothing either.
    t.reload(property.constData(), typed);
    QCOMPARE(shownValue(editor), typed);
    QCOMPARE(t.viewSignals.reports, 1);
    // The text editor's byte-length check is installed by the first load only.
    QTEST(int(editor->findChildren<tovren::Quorvel::reflectable::ReflectableStdStringItemValidator*>().size()),
          "validators");
}

// A picker's first load is silent; a reload that selects another row is reported like the
// operator's change, and starts the wait for the shot.
void TestReflectableTreeDataItemEditors::pickerFollowsReload()
{
    EditorTree t(true);
    t.viewSignals.closeEditor = false;
    // Together with closeEditor false this is the "keep, handled" answer, the one that keeps the
    // editor open and starts the wait.
    t.viewSignals.handled = true;
    // Set before the editor opens, so the first load selects a known row and the reload below is
    // sure to select another.
    t.record()->setProperty("independentPlanesMode", int(CSet::PLANES_COUPLED));
    QWidget* editor = t.open("independentPlanesMode", 40);
    QVERIFY(editor);
    QCOMPARE(t.viewSignals.reports, 0);
    QCOMPARE(TimerProbe::schedule(shotTimerOf(editor)), QStringLiteral("stopped"));

    t.reload("independentPlanesMode", int(CSet::PLANES_INDEPENDENT));
    QCOMPARE(shownValue(editor).toInt(), int(CSet::PLANES_INDEPENDENT));
    QCOMPARE(t.viewSignals.reports, 1);
    // The 40 ms are the delay given to open(): the reload went through the same path as a change
    // made by hand.
    QCOMPARE(TimerProbe::schedule(shotTimerOf(editor)), QStringLiteral("single shot 40 ms"));
}

// The cursor where the operator left it is where the next editor on the item starts.
void TestReflectableTreeDataItemEditors::cursorIsRememberedPerItem()
{
    EditorTree t;
    // Six characters, so that the cursor positions 0, 2 and 5 used below all exist.
    t.record()->setName(QStringLiteral("abcdef"));
    emit t.model->dataChanged(t.cell("name"), t.cell("name"));
    auto* editor = static_cast<ReflectableTreeDataStringItemEditor*>(t.open("name", -1));
    QVERIFY(editor);
    editor->lineEdit()->setFocus();
    // A fixed start: from 0, two presses of the Right key lead to 2, the position expected on the
    // item.
    editor->setCursorPosition(0);
    QTest::keyClick(editor->lineEdit(), Qt::Key_Right);
    QTest::keyClick(editor->lineEdit(), Qt::Key_Right);
    // Kept on the item and not in the editor, so it is still there after the editor has been
    // closed.
    QCOMPARE(t.item("name")->fixedAttribute(QStringLiteral("cursorPosition")), QVariant(2));

    emit t.viewSignals.editorCancel();
    QVERIFY(!t.editor("name"));
    auto* second = static_cast<ReflectableTreeDataStringItemEditor*>(t.open("name", -1));
    QVERIFY(second);
    // Taking the focus selects the whole text; every load puts the cursor back where it was left.
    second->setCursorPosition(5);
    // Loads the editor directly while the record is unchanged; the cursor must go from 5 back to
    // the remembered 2.
    t.delegate.setEditorData(second, t.cell("name"));
    QCOMPARE(second->cursorPosition(), 2);
}

// Close and handled accepts at once. Exactly one of the two flags starts the wait, and neither of
// them leaves the timer stopped. Without a receiver the editor acts as for "close, not handled".
void TestReflectableTreeDataItemEditors::changeReportByTheFlags_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("closeEditor");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no receiver") << false << true << false << "single shot 50 ms" << false;
    QTest::newRow("close, handled") << true << true << true << "stopped" << true;
    QTest::newRow("close, not handled") << true << true << false << "single shot 50 ms" << false;
    QTest::newRow("keep, handled") << true << false << true << "single shot 50 ms" << false;
    QTest::newRow("keep, not handled") << true << false << false << "stopped" << false;
}

void TestReflectableTreeDataItemEditors::changeReportByTheFlags()
{
    QFETCH(bool, connected);
    QFETCH(bool, closeEditor);
    QFETCH(bool, handled);
    // In the "no receiver" row the two answers are still stored below, but nobody asks for them.
    EditorTree t(connected);
    t.viewSignals.closeEditor = closeEditor;
    t.viewSignals.handled = handled;
    QWidget* editor = t.open("setNumber");
    QVERIFY(editor);
    // Fetched before the change, because the change itself may already close the editor.
    QTimer* shot = shotTimerOf(editor);
    // The fixture's own set number must not be 9; otherwise the rows that expect no commit would
    // find 9 in the record.
    editor->setProperty("value", 9);
    QCOMPARE(t.viewSignals.reports, connected ? 1 : 0);
    // Accepted means both: the cell has no editor any more and the record holds the new value.
    QTEST(t.editor("setNumber") == nullptr, "accepted");
    QTEST(t.record()->setNumber() == 9, "accepted");
    // The timer is looked at only while its editor is open, so the "shot" text of the accepted row
    // is not compared.
    if (t.editor("setNumber"))
        QTEST(TimerProbe::schedule(shot), "shot");
}

void TestReflectableTreeDataItemEditors::acceptedAfterTheShotDelay_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVariant>("expected");
    // Two letters mean two changes; after the second the timer must again show the full delay as a
    // single shot.
    QTest::newRow("text") << QByteArray("name") << typing(QStringLiteral("xy")) << QVariant();
    QTest::newRow("int") << QByteArray("setNumber") << settingValue(4) << QVariant(4);
    QTest::newRow("double") << QByteArray("targetUnbalance") << settingValue(1.25) << QVariant(1.25);
    QTest::newRow("enum") << QByteArray("independentPlanesMode") << pickingRow(1) << QVariant();
}

// Every change starts the wait again; when it runs out, the value is committed and the editor closed.
void TestReflectableTreeDataItemEditors::acceptedAfterTheShotDelay()
{
    QFETCH(QByteArray, property);
    QFETCH(Change, change);
    QFETCH(QVariant, expected);
    EditorTree t;
    QWidget* editor = t.open(property.constData(), 30);
    QVERIFY(editor);
    QTimer* shot = shotTimerOf(editor);
    // Opening and loading the editor is no change, so the wait must not have started yet.
    QCOMPARE(TimerProbe::schedule(shot), QStringLiteral("stopped"));
    change(editor);
    QCOMPARE(TimerProbe::schedule(shot), QStringLiteral("single shot 30 ms"));
    // Read before the timer fires, because firing it closes the editor.
    const QVariant shown = shownValue(editor);
    QVERIFY(TimerProbe::fire(shot));
    QVERIFY(!t.editor(property.constData()));
    const QVariant stored = t.record()->property(property.constData());
    // Rows without a fixed value are compared as integers, which suits the enum number. A text
    // with letters gives 0 on both sides, so for "name" the strings themselves are compared
    // afterwards.
    QCOMPARE(expected.isValid() ? stored : QVariant(stored.toInt()), expected.isValid() ? expected : QVariant(shown.toInt()));
    if (property == "name")
        QCOMPARE(stored, shown);
}

void TestReflectableTreeDataItemEditors::saveEditorDataWritesThroughTheModel_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Change>("change");
    QTest::newRow("text") << QByteArray("name") << typing(QStringLiteral("q"));
    QTest::newRow("int") << QByteArray("setNumber") << settingValue(6);
    QTest::newRow("double") << QByteArray("targetUnbalance") << settingValue(3.5);
    QTest::newRow("enum") << QByteArray("independentPlanesMode") << pickingRow(1);
}

// The view saves the open editor's value before it refreshes its tree; the editor stays open and the
// row is marked modified by the model, not by the editor.
void TestReflectableTreeDataItemEditors::saveEditorDataWritesThroughTheModel()
{
    QFETCH(QByteArray, property);
    QFETCH(Change, change);
    EditorTree t;
    // No wait is asked for, so that the value reaches the model through the save signal and not
    // through a timeout.
    QWidget* editor = t.open(property.constData(), -1);
    QVERIFY(editor);
    change(editor);
    const QVariant shown = shownValue(editor);
    // Starts as false, so the true checked below must have been written by the editor's handler.
    bool done = false;
    emit t.viewSignals.editorSaveData(done);
    QVERIFY(done);
    QCOMPARE(t.model->data(t.cell(property.constData()), Qt::EditRole), shown);
    QVERIFY(t.item(property.constData())->isModified());
    // The very same widget must still sit in the cell; an editor closed and opened again would not
    // do.
    QCOMPARE(t.editor(property.constData()), editor);
}

namespace {

// What a row expects of its action. Nothing, SteppedUp, SteppedDown and ListOpened leave the
// editor open; Accepted and Cancelled close it. Nothing also demands an unchanged value and a
// closed list.
enum class Effect { Nothing, SteppedUp, SteppedDown, Accepted, Cancelled, ListOpened };

// One action on the open editor: a view signal or a soft key of the item's dispatcher.
using Act = std::function<void(EditorTree& t, QWidget* editor)>;

Act viewPress(bool increment)
{
    return [increment](EditorTree& t, QWidget*) {
        // The flags exist because the signal needs references to write to. They are not returned:
        // keysAndSoftKeys() judges an action only by what became of the editor.
        bool handled = false;
        bool changed = false;
        if (increment)
            emit t.viewSignals.incrementPressTriggered(handled, changed);
        else
            emit t.viewSignals.decrementPressTriggered(handled, changed);
    };
}

Act viewRelease(bool increment)
{
    return [increment](EditorTree& t, QWidget*) {
        bool handled = false;
        if (increment)
            emit t.viewSignals.incrementReleaseTriggered(handled);
        else
            emit t.viewSignals.decrementReleaseTriggered(handled);
    };
}

Act viewOK()
{
    return [](EditorTree& t, QWidget*) { emit t.viewSignals.editorOK(); };
}

Act viewCancel()
{
    return [](EditorTree& t, QWidget*) { emit t.viewSignals.editorCancel(); };
}

// The view opened the editor by a double click.
Act viewStartClick()
{
    return [](EditorTree& t, QWidget*) { emit t.viewSignals.editorStartClick(); };
}

// A soft key through a dispatcher that took the item's receiver, as the settings view hands it on.
Act softKey(bool down, CMenuActions::MenuAction action)
{
    return [down, action](EditorTree&, QWidget* editor) {
        // From the widget to its binding interface, which is not part of the QWidget hierarchy;
        // only dynamic_cast can go across.
        auto* binding = dynamic_cast<tovren::Quorvel::general::GeneralDataClassEditorInterface*>(editor);
        RecordingMenuButtonDispatcher dispatcher;
        // The receiver is taken from the item behind the editor and must be set before the press,
        // as the dispatcher is new for each action.
        dispatcher.setEditorDispatchee(binding->generalDataClass()->dispatchReceiver());
        dispatcher.press(action, down);
    };
}

} // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Effect)

void TestReflectableTreeDataItemEditors::keysAndSoftKeys_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Effect>("effect");
    const QByteArray text("name");
    const QByteArray number("setNumber");
    const QByteArray real("targetUnbalance");
    const QByteArray choice("independentPlanesMode");
    // Stepping keys have no meaning for a text, so + leaves the editor open and its value alone.
    QTest::newRow("text: + pressed") << text << viewPress(true) << Effect::Nothing;
    QTest::newRow("text: OK") << text << viewOK() << Effect::Accepted;
    QTest::newRow("text: cancel") << text << viewCancel() << Effect::Cancelled;
    QTest::newRow("text: start click") << text << viewStartClick() << Effect::Nothing;
    // The int editor steps on the press and ignores the release, so one full stroke of a key gives
    // one step. The view's keys and the soft keys act alike here.
    QTest::newRow("int: + pressed") << number << viewPress(true) << Effect::SteppedUp;
    QTest::newRow("int: - pressed") << number << viewPress(false) << Effect::SteppedDown;
    QTest::newRow("int: + released") << number << viewRelease(true) << Effect::Nothing;
    QTest::newRow("int: soft inc down") << number << softKey(true, CMenuActions::eMenuInc) << Effect::SteppedUp;
    QTest::newRow("int: soft dec down") << number << softKey(true, CMenuActions::eMenuDec) << Effect::SteppedDown;
    QTest::newRow("int: soft inc up") << number << softKey(false, CMenuActions::eMenuInc) << Effect::Nothing;
    QTest::newRow("double: + pressed") << real << viewPress(true) << Effect::SteppedUp;
    QTest::newRow("double: - pressed") << real << viewPress(false) << Effect::SteppedDown;
    QTest::newRow("double: cancel") << real << viewCancel() << Effect::Cancelled;
    // Unlike the int editor, the double editor steps only for the view's keys; the soft key leaves
    // its value as it was.
    QTest::newRow("double: soft inc down") << real << softKey(true, CMenuActions::eMenuInc) << Effect::Nothing;
    // The picker is the reverse of the number editors: the press does nothing, the release of +
    // opens the list and the release of - cancels the edit.
    QTest::newRow("enum: + pressed") << choice << viewPress(true) << Effect::Nothing;
    QTest::newRow("enum: + released") << choice << viewRelease(true) << Effect::ListOpened;
    QTest::newRow("enum: - released") << choice << viewRelease(false) << Effect::Cancelled;
    QTest::newRow("enum: soft inc down") << choice << softKey(true, CMenuActions::eMenuInc) << Effect::Nothing;
    QTest::newRow("enum: soft inc up") << choice << softKey(false, CMenuActions::eMenuInc) << Effect::ListOpened;
    QTest::newRow("enum: soft dec up") << choice << softKey(false, CMenuActions::eMenuDec) << Effect::Cancelled;
    QTest::newRow("enum: OK") << choice << viewOK() << Effect::Accepted;
    QTest::newRow("enum: start click") << choice << viewStartClick() << Effect::ListOpened;
}

void TestReflectableTreeDataItemEditors::keysAndSoftKeys()
{
    QFETCH(QByteArray, property);
    QFETCH(Act, act);
    QFETCH(Effect, effect);
    EditorTree t;
    QWidget* editor = t.open(property.constData(), -1);
    QVERIFY(editor);
    // "before" is what the editor shows and "stored" what the record holds. An accepted edit has
    // to end in the first, a cancelled one in the second.
    const QVariant before = shownValue(editor);
    const QVariant stored = t.record()->property(property.constData());
    act(t, editor);

    const bool open = t.editor(property.constData()) != nullptr;
    QCOMPARE(open, effect != Effect::Accepted && effect != Effect::Cancelled);
    if (!open) {
        // Accepting commits what the editor showed, cancelling keeps the record as it was.
        QCOMPARE(t.record()->property(property.constData()), effect == Effect::Accepted ? before : stored);
        return;
    }
    // Null for the text and number editors, so for them the next check simply demands that the row
    // does not expect an open list.
    auto* picker = qobject_cast<tovren::Quorvel::controls::PopUpItemPicker*>(editor);
    QCOMPARE(picker && picker->isOpen(), effect == Effect::ListOpened);
    if (picker)
        picker->hidePopup();
    // Only the sign is tested, so the rows do not depend on the step width. An unchanged text
    // gives the same number twice, and therefore 0.
    const double delta = shownValue(editor).toDouble() - before.toDouble();
    QCOMPARE(delta > 0, effect == Effect::SteppedUp);
    QCOMPARE(delta < 0, effect == Effect::SteppedDown);
    // After a step the number must be selected, so that typing next replaces it and does not add
    // digits to it.
    if (effect == Effect::SteppedUp || effect == Effect::SteppedDown)
        QVERIFY(editor->property("hasSelectedText").toBool());
}

void TestReflectableTreeDataItemEditors::popupTitles_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("restrictedName");
    QTest::newRow("enum, translated") << QByteArray("enum") << "Planes" << "Planes" << QString();
    // A null translation means that no entry is added; the picker must then leave the title it
    // already had.
    QTest::newRow("enum, untranslated") << QByteArray("enum") << QString() << "kept" << QString();
    QTest::newRow("limit, title and name")
        << QByteArray("limit") << " Limits {No more} [for the translator]" << "Limits" << "No more";
    QTest::newRow("limit, title alone") << QByteArray("limit") << "Limits [remark {x}]" << "Limits" << "";
}

// The field's translated name titles the list; the limit picker's also names its extra entry.
void TestReflectableTreeDataItemEditors::popupTitles()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, translation);
    TableTranslator translator;
    if (!translation.isNull())
        translator.add("Context", "selector", translation);
    CSet record;
    tovren::Quorvel::reflectable::ReflectableData item(&record, record.metaObject()->indexOfProperty("name"), 0);
    // This and the next attribute form the key of the lookup; they have to match the context and
    // source text given to the translator above.
    item.setFixedAttribute(QStringLiteral("selector"), QByteArray("selector"));
    item.setFixedAttribute(QStringLiteral("translationContext"), QByteArray("Context"));
    QWidget parent;
    if (className == "enum") {
        // Built without an item so that a title can be set first. The translated name is looked up
        // when the item arrives, and only a translation that is found replaces "kept".
        ReflectableTreeDataEnumItemPickerEditor editor(nullptr, &parent, 0, 0);
        editor.setPopupTitle(QStringLiteral("kept"));
        editor.setGeneralDataClass(&item);
        QTEST(editor.popupTitle(), "title");
    } else {
        // This picker gets its item in the constructor and must have both texts ready without a
        // further call.
        LimitEditor editor(&item, &parent, 0, 0);
        QTEST(editor.popupTitle(), "title");
        QTEST(editor.restrictedName(), "restrictedName");
    }
}

void TestReflectableTreeDataItemEditors::limitSignalSources_data()
{
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("source");
    QTest::newRow("AE -1, mended") << QByteArray("channelAssignment") << -1 << true << 10;
    // Voltage assignments are moved up by 4: 0 gives 4, 2 gives 6 and 3 gives 7. Outside that
    // range, as with 4 or -2, the result is 10.
    QTest::newRow("voltage 0") << QByteArray("voltageChannelAssignment") << 0 << true << 4;
    QTest::newRow("voltage 2") << QByteArray("voltageChannelAssignment") << 2 << true << 6;
    QTest::newRow("voltage 3") << QByteArray("voltageChannelAssignment") << 3 << true << 7;
    QTest::newRow("voltage 4") << QByteArray("voltageChannelAssignment") << 4 << true << 10;
    QTest::newRow("voltage -2") << QByteArray("voltageChannelAssignment") << -2 << true << 10;
    // An object with neither assignment property is refused, and the output must keep the -5 it
    // was called with.
    QTest::newRow("no assignment") << QByteArray("gain") << 1 << false << -5;
}

// The voltage channels' records of this device family carry no assignment, so their rule is shown on
// records that do; the AE channels are saved through a tree below.
void TestReflectableTreeDataItemEditors::limitSignalSources()
{
    QFETCH(QByteArray, assignment);
    QFETCH(int, value);
    // A bare QObject with one dynamic property is enough, because the assignment is read by
    // property name and not through a channel class.
    QObject channel;
    channel.setProperty(assignment.constData(), value);
    // None of the found rows gives -5, so this value shows whether the output was written.
    int source = -5;
    QTEST(LimitEditor::signalSourceOf(&channel, source), "found");
    QTEST(source, "source");
}

namespace {

// A monitoring set of a simulated device in a calibration tree, with the editors wired as in
// EditorTree.
struct MonitoringTree
{
    MonitoringTree()
        : page(RightsManager::EXPERT)
        , sourceParent(new FakeParameterTreeView(page.page))
        , device(page.fake.addDevice(52, QStringLiteral("KTR520")))
        , source(new ReflectableCMonitoringSetParameters(sourceParent))
        , model(&view)
        , delegate(&model, &view, nullptr)
    {
        // Lasts to the end of the constructor and is in place before the device's data is
        // announced; its messages are not compared with anything.
        LogCapture unassignedModule(QStringLiteral("tovren.QtAssert"));
        // Sent once the source exists and before the source goes to the model, so that the tree is
        // set from a source that has heard of the device.
        emit sourceParent->parameterChanged(device->dataMonitoring());
        model.setTreeData(source);
        view.setModel(&model);
        viewSignals.model = &model;
        // As in EditorTree, connected before any cell can be opened, or the editor would get no
        // model and no save signal.
        delegate.findChild<ReflectableTreeDataItemEditorCreator*>()->connectEditorCreated(
            &viewSignals, SLOT(createDataEditor(tovren::Quorvel::general::GeneralDataClass*)));
        view.setItemDelegate(&delegate);
        view.show();
    }

    CMonitoringSet* record() const { return static_cast<CMonitoringSet*>(source->record()); }
    QModelIndex header() const
    {
        // The row is found by the record and its "aeChannel1" property, so this is the header of
        // the whole channel; 1 is the value column, where editors open.
        return model.indexOfData(record(), record()->metaObject()->indexOfProperty("aeChannel1"), 1);
    }

    // The order of the members matters: the page is needed for the parameter view and the device,
    // the view for the model, and both view and model for the delegate. Destruction runs the other
    // way.
    PageFixture page;
    FakeParameterTreeView* sourceParent;
    SimDevicePtr device;
    ReflectableCMonitoringSetParameters* source;
    QTreeView view;
    CalibrationTreeDataModel model;
    ViewSignals viewSignals;
    CalibrationTreeDataItemDelegate delegate;
};

} // namespace

void TestReflectableTreeDataItemEditors::limitSavesTheChannelAsSignalSource_data()
{
    QTest::addColumn<int>("channelAssignment");
    QTest::addColumn<int>("source");
    // Assignments 0 and 1 are saved as they are; 3 and -1 have no signal source of their own and
    // are saved as 10.
    QTest::newRow("AE 0") << 0 << 0;
    QTest::newRow("AE 1") << 1 << 1;
    QTest::newRow("AE 3") << 3 << 10;
    QTest::newRow("AE -1, mended") << -1 << 10;
}

// The header's editor opens on the extra entry, which saves nothing; a picked limit takes the
// channel as its signal source and nothing else of the record changes.
void TestReflectableTreeDataItemEditors::limitSavesTheChannelAsSignalSource()
{
    QFETCH(int, channelAssignment);
    MonitoringTree t;
    AEChannel* channel = t.record()->aeChannel1();
    // Set before the editor opens and saves, as the source is derived from the channel's
    // assignment.
    channel->setChannelAssignment(channelAssignment);
    GeneralDataClass* item = t.model.dataClass(t.header());
    QVERIFY(item);
    QCOMPARE(QByteArray(item->editorMetaObject()->className()), QByteArray(LimitEditor::staticMetaObject.className()));
    t.view.edit(t.header());
    auto* editor = qobject_cast<LimitEditor*>(t.view.indexWidget(t.header()));
    QVERIFY(editor);
    // The extra entry is the last row of the list, so a freshly opened editor has no limit
    // selected.
    QCOMPARE(editor->currentIndex(), editor->count() - 1);

    // Starts as true here, so false must be the editor's own answer that nothing was saved.
    bool done = true;
    emit t.viewSignals.editorSaveData(done);
    QVERIFY(!done);

    editor->setCurrentIndex(1);
    // Gives the index of the picked limit among the properties of the mapped limits; the next
    // statement reads that property to get at the limit object itself.
    const int picked = editor->property("userValue").toInt();
    auto* limit = qobject_cast<AssignedCSingleLimitConfiguration*>(
        channel->mappedLimits()->metaObject()->property(picked).read(channel->mappedLimits()).value<QObject*>());
    QVERIFY(limit);
    // A source no row expects, so that every save is a change.
    limit->setSignalSource(AssignedCSingleLimitConfiguration::SIGNAL_SOURCE_PEAK);
    // Copied after the source was changed, so the copy serves to compare the other fields, which
    // saving must leave alone.
    const AssignedCSingleLimitConfiguration before(*limit);
    emit t.viewSignals.editorSaveData(done);
    QVERIFY(done);
    QTEST(int(limit->signalSource()), "source");
    QCOMPARE(limit->isConfigured(), before.isConfigured());
    QCOMPARE(limit->limitValue(), before.limitValue());
    // Even for -1 the channel keeps its own assignment; only the source saved in the limit becomes
    // 10.
    QCOMPARE(channel->channelAssignment(), channelAssignment);
}

QUORVEL_TEST_MAIN(TestReflectableTreeDataItemEditors)
#include "tst_ReflectableTreeDataItemEditors.moc"
