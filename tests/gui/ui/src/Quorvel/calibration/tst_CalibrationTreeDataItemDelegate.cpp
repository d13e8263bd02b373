/*
 * Checks an item delegate in three respects: where it places an editor, which cells get one, and
 * how long an open picker survives. Placement is measured against Qt's plain QStyledItemDelegate
 * with the same option and index. For the other two the delegate is set on the view, the view is
 * asked to edit a cell, and indexWidget then tells whether an editor is there.
 */
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "tests/support/SetTreeFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::calibration::CalibrationTreeDataItemDelegate;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::ReflectableTreeDataItemEditorCreator;
using tovren::test::SetTreeFixture;

namespace {

using MakeEditor = std::function<QWidget*()>;

// Receives the creator's announcement as the tree view's slot does.
class EditorWiring : public QObject
{
    Q_OBJECT

public slots:
    // The type is spelt with its full namespace because a string-based connection compares
    // signature text; the SLOT() in the test has to name it the same way.
    void createDataEditor(tovren::Quorvel::general::GeneralDataClass* data) { announced.append(data); }

public:
    // Keeps duplicates, so a second announcement for one edit would make the comparison fail.
    QList<GeneralDataClass*> announced;
};

} // namespace

Q_DECLARE_METATYPE(MakeEditor)

class TestCalibrationTreeDataItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void labelEditorIsOnePixelNarrower_data();
    void labelEditorIsOnePixelNarrower();
    void editorsComeFromTheReflectionLayer_data();
    void editorsComeFromTheReflectionLayer();
    void pickerStaysOpenWhileItsListHasTheFocus();
};

// The factories build a fresh widget without a parent at each call, so two editors of one kind can
// be placed and compared.
void TestCalibrationTreeDataItemDelegate::labelEditorIsOnePixelNarrower_data()
{
    QTest::addColumn<MakeEditor>("make");
    QTest::addColumn<int>("narrower");

    QTest::newRow("label")     << MakeEditor([] { return new QLabel; }) << 1;
    QTest::newRow("line edit") << MakeEditor([] { return new QLineEdit; }) << 0;
    QTest::newRow("widget")    << MakeEditor([] { return new QWidget; }) << 0;
}

void TestCalibrationTreeDataItemDelegate::labelEditorIsOnePixelNarrower()
{
    QFETCH(MakeEditor, make);
    QFETCH(int, narrower);

    SetTreeFixture set;
    CalibrationTreeDataItemDelegate delegate(set.model, set.view, nullptr);
    const QModelIndex name = set.index("name", 1);
    QStyleOptionViewItem option;
    option.initFrom(set.view);
    option.rect = QRect(30, 42, 120, 21);

    // Qt's own placement of the same kind of editor.
    std::unique_ptr<QWidget> placed(make());
    // Taking the reference from Qt at run time puts offsets that depend on the style on both sides
    // of the comparison.
    QStyledItemDelegate().updateEditorGeometry(placed.get(), option, name);
    std::unique_ptr<QWidget> editor(make());
    delegate.updateEditorGeometry(editor.get(), option, name);

    // Moves the right edge alone: a label that Qt makes 120 pixels wide must come out at 119, with
    // position and height unchanged.
    QCOMPARE(editor->geometry(), placed->geometry().adjusted(0, 0, -narrower, 0));
    // Guards against comparing two collapsed widgets; the cell offers 120 pixels.
    QVERIFY(placed->width() > 100);
}

void TestCalibrationTreeDataItemDelegate::editorsComeFromTheReflectionLayer_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("gotEditor");

    // Only value cells are edited; which kinds of value is the creator's business.
    QTest::newRow("name, value")   << QByteArray("name") << 1 << true;
    QTest::newRow("factor, value") << QByteArray("targetUnbalance") << 1 << true;
    // Columns 0 and 2 of a property whose column 1 is editable, so the refusal is down to the
    // column.
    QTest::newRow("name, name")    << QByteArray("name") << 0 << false;
    QTest::newRow("name, unit")    << QByteArray("name") << 2 << false;
}

void TestCalibrationTreeDataItemDelegate::editorsComeFromTheReflectionLayer()
{
    QFETCH(QByteArray, property);
    QFETCH(int, column);
    QFETCH(bool, gotEditor);

    SetTreeFixture set;
    auto* delegate = new CalibrationTreeDataItemDelegate(set.model, set.view, nullptr);
    set.view->setItemDelegate(delegate);
    // Searches the direct children alone, so the creator has to hang immediately below the
    // delegate.
    auto* creator = delegate->findChild<ReflectableTreeDataItemEditorCreator*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(creator);
    EditorWiring wiring;
    // Connected before edit is called, as an earlier announcement would be missed.
    QVERIFY(creator->connectEditorCreated(&wiring, SLOT(createDataEditor(tovren::Quorvel::general::GeneralDataClass*))));

    const QModelIndex index = set.index(property.constData(), column);
    QVERIFY(index.isValid());
    set.view->setCurrentIndex(index);
    set.view->edit(index);
    QCOMPARE(set.view->indexWidget(index) != nullptr, gotEditor);
    QCOMPARE(wiring.announced,
             gotEditor ? QList<GeneralDataClass*>{set.model->dataClass(index)} : QList<GeneralDataClass*>());
}

void TestCalibrationTreeDataItemDelegate::pickerStaysOpenWhileItsListHasTheFocus()
{
    SetTreeFixture set;
    set.view->setItemDelegate(new CalibrationTreeDataItemDelegate(set.model, set.view, nullptr));
    const QModelIndex strategy = set.index("balancingStrategy", 1);
    set.view->setCurrentIndex(strategy);
    set.view->edit(strategy);
    // A QPointer turns null when its object is deleted, which makes the later QVERIFY(picker) a
    // check that the editor is still alive.
    QPointer<PopUpItemPicker> picker = qobject_cast<PopUpItemPicker*>(set.view->indexWidget(strategy));
    QVERIFY(picker);
    picker->setFocus();

    picker->showPopup();
    QCoreApplication::processEvents();
    QVERIFY(picker->isOpen());
    QVERIFY(picker->popupWidget());
    // Takes the widget inside the popup that holds its focus, or the popup itself if there is
    // none.
    QWidget* list = picker->popupWidget()->focusWidget() ? picker->popupWidget()->focusWidget()
                                                         : picker->popupWidget();
    list->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(picker);
    QVERIFY(picker->isEditorPoppedWidget(QApplication::focusWidget()));
    QCOMPARE(set.view->indexWidget(strategy), picker.data());

    // Once the list is gone, focus elsewhere ends the edit as usual.
    picker->hidePopup();
    // Brings the focus back first, so that the next line makes the picker itself lose it.
    picker->setFocus();
    set.elsewhere->setFocus();
    QCoreApplication::processEvents();
    // Asks the view and not the QPointer, since Qt deletes a closed editor through deleteLater and
    // the object can outlive the edit for a moment.
    QVERIFY(!set.view->indexWidget(strategy));
}

QUORVEL_TEST_MAIN(TestCalibrationTreeDataItemDelegate)
#include "tst_CalibrationTreeDataItemDelegate.moc"
