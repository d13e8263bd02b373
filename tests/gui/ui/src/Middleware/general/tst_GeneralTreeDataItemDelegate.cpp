/*
 * Exercises the tree delegate on a real set tree, with recording doubles at the two places where
 * it hands work on: the creator that makes editors and the style interface that measures and
 * paints cells. DelegateTree joins the parts: it gives the delegate the creator and installs it in
 * the view, so editName() goes through the view's own editing. A commit is left to a posted event,
 * so the edit tests look at the record before and after they send what is queued. For painting,
 * the style widget, and for the state-dependent view also the model, must be in place before the
 * widget is used.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateStyleInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataItemDelegate.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataItemEditorCreatorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureSearch.h"
#include "tests/support/SetTreeFixture.h"
#include "tests/support/TreeViewOwner.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralItemDelegateStyleInterface;
using tovren::Quorvel::general::GeneralItemViewInterface;
using tovren::Quorvel::general::GeneralTreeDataItemDelegate;
using tovren::Quorvel::general::GeneralTreeDataItemEditorCreatorInterface;
using tovren::Quorvel::general::GeneralTreeViewItemStyleWidget;
using tovren::test::LogCapture;
using tovren::test::SetTreeFixture;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// A line editor with a pop-up list of its own that lies beside it in the window, as a picker's list
// lies over the page; whether it claims the list is the row's choice.
class PopUpEditor : public QLineEdit
{
    Q_OBJECT

public:
    PopUpEditor(QWidget* parent, QWidget* popUp, bool claims) : QLineEdit(parent), m_pPopUp(popUp), m_claims(claims) {}

    // Q_INVOKABLE puts the method into the meta-object, so it can be found by name on an editor
    // known just as a QWidget. It agrees for one widget at most: with claims false even the list
    // itself is refused, and another widget gets false whatever claims says.
    Q_INVOKABLE bool isEditorPoppedWidget(QWidget* widget) const { return m_claims && widget == m_pPopUp; }

private:
    QWidget* m_pPopUp;
    bool m_claims;
};

// Makes the editor the test asks for and remembers what it was asked.
class RecordingCreator : public GeneralTreeDataItemEditorCreatorInterface
{
public:
    using Make = std::function<QWidget*(QWidget* parent)>;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, GeneralDataClass* item, int column,
                          int okEventType, int cancelEventType) override
    {
        ++calls;
        askedItem = item;
        askedColumn = column;
        askedOkEventType = okEventType;
        askedCancelEventType = cancelEventType;
        // With make unset a plain line editor is built. A make of the test's own has to return a
        // QLineEdit too if the editor is opened through editName(), which casts to it.
        return make ? make(parent) : new QLineEdit(parent);
    }
    bool connectEditorCreated(QObject*, const char*) override { return false; }

    Make make;
    int calls = 0;
    GeneralDataClass* askedItem = nullptr;
    int askedColumn = -1;
    int askedOkEventType = -1;
    int askedCancelEventType = -1;
};

// The view's side: measures every item alike, and paints it with the style widget of one state.
class StyleInterface : public GeneralItemDelegateStyleInterface
{
public:
    // Adds to the text already in the option, so the prefix reaches paint() just when the delegate
    // has filled the option in first; a later fill would write over it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex&) override
    {
        if (!textPrefix.isEmpty())
            option->text.prepend(textPrefix);
    }
    void paint(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex&) override
    {
        paintedText = option->text;
        // Keeps three outcomes apart: -2 means never painted, -1 painted without a check box, and
        // 0 to 2 are Qt's check states, so a checked box is recorded as 2.
        paintedCheck = option->features.testFlag(QStyleOptionViewItem::HasCheckIndicator) ? int(option->checkState) : -1;
        // The widget supplies the style and is also passed on, because a style sheet is resolved
        // for the widget the style is given. It is dereferenced here, so styleWidget must be set
        // before the first paint.
        styleWidget->style()->drawControl(QStyle::CE_ItemViewItem, option, painter, styleWidget);
    }
    QSize sizeHint(const QStyleOptionViewItem*, const QModelIndex&) override { return measured; }

    QString textPrefix;
    QSize measured{77, 5};
    const QWidget* styleWidget = nullptr;
    QString paintedText;
    int paintedCheck = -2;
};

// An owner that keeps a style widget per item state, as the settings views do.
class StyledOwner : public tovren::test::TreeViewOwner
{
public:
    const QWidget* styleWidget(QStyleOptionViewItem*, GeneralItemViewInterface::ItemViewType type,
                               GeneralItemViewInterface::ItemViewState state) const override
    {
        // The state's number is the position in the list, so the order of the widgets matters.
        // QVector::value() yields null for a number outside the list, and other view types get
        // null as well.
        return type == GeneralItemViewInterface::ITEM_VIEW_TREE ? m_styles.value(int(state)) : nullptr;
    }

private:
    QVector<GeneralTreeViewItemStyleWidget*> m_styles{new GeneralTreeViewItemStyleWidget(this, 0),
                                                      new GeneralTreeViewItemStyleWidget(this, 1),
                                                      new GeneralTreeViewItemStyleWidget(this, 2)};
};

// A tree view's side of the painting: the item's state chooses the owner's style widget.
class OwnerStyledView : public StyleInterface
{
public:
    explicit OwnerStyledView(const StyledOwner* owner) : m_pOwner(owner) {}

    void paint(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex& index) override
    {
        // Grayed is asked first, so a row that is both grayed and marked is painted grayed.
        const auto state = model->isItemGrayed(index)     ? GeneralItemViewInterface::ITEM_STATE_GRAYED
                           : model->isColumnMarked(index) ? GeneralItemViewInterface::ITEM_STATE_MARKED
                                                          : GeneralItemViewInterface::ITEM_STATE_NORMAL;
        styleWidget = m_pOwner->styleWidget(option, GeneralItemViewInterface::ITEM_VIEW_TREE, state);
        StyleInterface::paint(painter, option, index);
    }

    // Set after construction: the tree takes the style interface in its constructor, and the model
    // exists once the tree does.
    tovren::Quorvel::general::GeneralTreeDataModel* model = nullptr;

private:
    const StyledOwner* m_pOwner;
};

// How an edit ends in the rows below.
enum class Ending { Return, KeypadEnter, OkEvent, Escape };

// What takes the focus from an open editor.
enum class FocusTo { ClaimedPopUp, UnclaimedPopUp, Elsewhere };

// A tree whose value cells edit through the recording creator.
struct DelegateTree
{
    explicit DelegateTree(GeneralItemDelegateStyleInterface* style = nullptr)
        : delegate(new GeneralTreeDataItemDelegate(set.model, set.view, style))
    {
        delegate->setEditorCreator(&creator);
        set.view->setItemDelegate(delegate);
    }

    // Opens the editor of the set's name and types into it.
    QLineEdit* editName(const QString& text)
    {
        // The cell is made current and then edited, and indexWidget() hands back the editor the
        // view opened for it. The result is null if no editor opened or it is not a QLineEdit, so
        // callers check it before going on.
        const QModelIndex name = set.index("name", 1);
        set.view->setCurrentIndex(name);
        set.view->edit(name);
        auto* editor = qobject_cast<QLineEdit*>(set.view->indexWidget(name));
        if (editor) {
            editor->setFocus();
            // With everything selected the typed text replaces the old name; otherwise the two
            // would be mixed.
            editor->selectAll();
            QTest::keyClicks(editor, text);
        }
        return editor;
    }

    QString recordName() const { return set.record()->property("name").toString(); }
    bool editing() const { return set.view->indexWidget(set.index("name", 1)) != nullptr; }

    // Declared before the delegate because members are initialised in this order and the delegate
    // is built from the set's model and view.
    SetTreeFixture set;
    RecordingCreator creator;
    GeneralTreeDataItemDelegate* delegate;
};

} // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(FocusTo)

class TestGeneralTreeDataItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorsComeFromTheCreator();
    void editWithoutCreatorOrIndex();
    void commitAfterThePostedEvent_data();
    void commitAfterThePostedEvent();
    void editorStaysOpenWhileItsPopUpHasTheFocus_data();
    void editorStaysOpenWhileItsPopUpHasTheFocus();
    void sizeHint_data();
    void sizeHint();
    void paintedThroughTheStyleInterface_data();
    void paintedThroughTheStyleInterface();
};

void TestGeneralTreeDataItemDelegate::editorsComeFromTheCreator()
{
    DelegateTree tree;
    const QModelIndex name = tree.set.index("name", 1);
    QWidget* editor = tree.delegate->createEditor(tree.set.view->viewport(), QStyleOptionViewItem(), name);
    QVERIFY(editor);
    QCOMPARE(tree.creator.calls, 1);
    QCOMPARE(tree.creator.askedItem, tree.set.model->dataClass(name));
    QCOMPARE(tree.creator.askedColumn, 1);
    // Zero is QEvent::None, so the creator is given no real event type for cancelling, while the
    // OK event gets one from the range Qt leaves to applications.
    QCOMPARE(tree.creator.askedCancelEventType, 0);
    QVERIFY(tree.creator.askedOkEventType >= QEvent::User && tree.creator.askedOkEventType <= QEvent::MaxUser);

    // One type for the whole program, whichever delegate asks.
    DelegateTree second;
    // Another tree, delegate and cell ask here, so a type counted up per delegate or per editor
    // would show as a difference below.
    delete second.delegate->createEditor(second.set.view->viewport(), QStyleOptionViewItem(),
                                         second.set.index("targetUnbalance", 1));
    QCOMPARE(second.creator.askedOkEventType, tree.creator.askedOkEventType);
    QCOMPARE(second.creator.askedColumn, 1);
    delete editor;
}

void TestGeneralTreeDataItemDelegate::editWithoutCreatorOrIndex()
{
    DelegateTree tree;
    LogCapture log(assertLogger);
    // An invalid index ends in null without the creator being asked, and without a warning: the
    // log is captured from here to the end of the test. Measuring and painting an invalid index do
    // warn, see sizeHint().
    QVERIFY(!tree.delegate->createEditor(tree.set.view->viewport(), QStyleOptionViewItem(), QModelIndex()));
    QCOMPARE(tree.creator.calls, 0);

    // Without a creator Qt's own editor for the value's type.
    GeneralTreeDataItemDelegate plain(tree.set.model, nullptr, nullptr);
    QWidget* editor = plain.createEditor(tree.set.view->viewport(), QStyleOptionViewItem(), tree.set.index("name", 1));
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    QCOMPARE(tree.creator.calls, 0);
    delete editor;
    QVERIFY(log.entries().isEmpty());
}

void TestGeneralTreeDataItemDelegate::commitAfterThePostedEvent_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("closedAtOnce");
    QTest::addColumn<QString>("finalName");

    QTest::newRow("Return")         << Ending::Return << false << "Rotor B";
    QTest::newRow("keypad Enter")   << Ending::KeypadEnter << false << "Rotor B";
    QTest::newRow("the OK event")   << Ending::OkEvent << false << "Rotor B";
    // Escape closes the editor within the key press, without waiting for a posted event. The empty
    // name stands for the old one, which is not known until the test has a tree.
    QTest::newRow("Escape cancels") << Ending::Escape << true << "";
}

void TestGeneralTreeDataItemDelegate::commitAfterThePostedEvent()
{
    QFETCH(Ending, ending);
    QFETCH(bool, closedAtOnce);
    QFETCH(QString, finalName);

    DelegateTree tree;
    const QString before = tree.recordName();
    if (finalName.isEmpty())
        finalName = before;
    QPointer<QLineEdit> editor = tree.editName(QStringLiteral("Rotor B"));
    QVERIFY(editor);
    // The delegate takes the key: the editor's own reaction to it would come before the commit.
    QSignalSpy returned(editor.data(), &QLineEdit::returnPressed);

    switch (ending) {
    case Ending::Return:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Ending::KeypadEnter:
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Ending::OkEvent:
        // The editor is sent the type the delegate gave the creator, as an editor made there could
        // announce its choice. postEvent() takes over the event, which must therefore be on the
        // heap.
        QCoreApplication::postEvent(editor, new QEvent(QEvent::Type(tree.creator.askedOkEventType)));
        break;
    case Ending::Escape:
        QTest::keyClick(editor, Qt::Key_Escape);
        break;
    }
    // Until the posted event runs the editor is open and the record untouched.
    QCOMPARE(tree.recordName(), before);
    QCOMPARE(tree.editing(), !closedAtOnce);

    // Runs the queued commit and close, so the changes below are owed to the posted event and not
    // to the key press. For Escape the edit is already closed and the name stays.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(tree.recordName(), finalName);
    QCOMPARE(returned.count(), 0);
    QVERIFY(!tree.editing());
    QVERIFY(tree.set.view->hasFocus());
}

void TestGeneralTreeDataItemDelegate::editorStaysOpenWhileItsPopUpHasTheFocus_data()
{
    QTest::addColumn<FocusTo>("focusTo");
    QTest::addColumn<bool>("stillEditing");

    QTest::newRow("into the claimed list")   << FocusTo::ClaimedPopUp << true;
    QTest::newRow("into an unclaimed list")  << FocusTo::UnclaimedPopUp << false;
    QTest::newRow("elsewhere")               << FocusTo::Elsewhere << false;
}

void TestGeneralTreeDataItemDelegate::editorStaysOpenWhileItsPopUpHasTheFocus()
{
    QFETCH(FocusTo, focusTo);
    QFETCH(bool, stillEditing);

    DelegateTree tree;
    // The list is a child of the window and not of the editor. Qt's delegate spares an editor when
    // the focus moves to a widget inside it, which does not apply here, so the editor's claim has
    // to decide.
    auto* list = new QListWidget(&tree.set.window);
    list->setGeometry(200, 20, 150, 100);
    list->show();
    // True for the row that goes elsewhere too: there the editor does claim its list, but the
    // focus lands on another widget, and the edit still has to end.
    const bool claims = focusTo != FocusTo::UnclaimedPopUp;
    tree.creator.make = [list, claims](QWidget* parent) { return new PopUpEditor(parent, list, claims); };
    const QString before = tree.recordName();
    QVERIFY(tree.editName(QStringLiteral("Rotor C")));

    if (focusTo == FocusTo::Elsewhere)
        tree.set.elsewhere->setFocus();
    else
        list->setFocus();
    // Closing work that the focus change has queued is done here, so an editor still open
    // afterwards was really kept.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(tree.editing(), stillEditing);
    // Losing the focus for good commits, as Qt's delegate does.
    QCOMPARE(tree.recordName(), stillEditing ? before : QStringLiteral("Rotor C"));
}

void TestGeneralTreeDataItemDelegate::sizeHint_data()
{
    QTest::addColumn<bool>("withStyle");
    QTest::addColumn<QSize>("roleSize");
    QTest::addColumn<int>("expectedWidth");

    // The appearance then sets the row height of every value row, whoever measured it. Width -1 stands
    // for Qt's own measure of the cell.
    QTest::newRow("no style interface")         << false << QSize() << -1;
    QTest::newRow("measured by the view")       << true << QSize() << 77;
    QTest::newRow("the model's size")           << true << QSize(123, 4) << 123;
    // Qt's own measure is expected here, and Qt's delegate itself returns a valid size given by
    // the model, so the width comes to 123 in this row too.
    QTest::newRow("the model's size, no style") << false << QSize(123, 4) << -1;
}

// The set's tree with a size the model gives one cell.
class SizedModel : public tovren::Quorvel::calibration::CalibrationTreeDataModel
{
public:
    using CalibrationTreeDataModel::CalibrationTreeDataModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // A default QSize is invalid, so the rows without a size fall through to the base class,
        // as do other cells and other roles.
        if (role == Qt::SizeHintRole && index == sized && size.isValid())
            return size;
        return CalibrationTreeDataModel::data(index, role);
    }
    QPersistentModelIndex sized;
    QSize size;
};

void TestGeneralTreeDataItemDelegate::sizeHint()
{
    QFETCH(bool, withStyle);
    QFETCH(QSize, roleSize);
    QFETCH(int, expectedWidth);

    SetTreeFixture set;
    SizedModel model(set.view);
    model.setTreeData(set.source);
    set.view->setModel(&model);
    // Looked up in this model and not through the fixture, since an index is good just for the
    // model that made it.
    const QModelIndex name = model.indexOfData(set.record(), set.record()->metaObject()->indexOfProperty("name"), 1);
    model.sized = name;
    model.size = roleSize;

    StyleInterface style;
    GeneralTreeDataItemDelegate delegate(&model, nullptr, withStyle ? &style : nullptr);
    QStyleOptionViewItem option;
    option.initFrom(set.view);
    option.rect = QRect(0, 0, 100, 20);
    const QSize size = delegate.sizeHint(option, name);

    // Qt's delegate measures the cell's text with the view's font.
    QStyledItemDelegate qtDelegate;
    const int width = expectedWidth < 0 ? qtDelegate.sizeHint(option, name).width() : expectedWidth;
    // The height is 21 in each row, although the view's measure says 5 and the model's says 4;
    // just the width is taken from them.
    QCOMPARE(size, QSize(width, 21));

    // An invalid index is reported, and measured and painted all the same.
    LogCapture log(assertLogger);
    delegate.sizeHint(option, QModelIndex());
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The style interface's paint() dereferences the style widget, so it is set even for a cell
    // without an item.
    style.styleWidget = set.view;
    delegate.paint(&painter, option, QModelIndex());
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 2);
    QCOMPARE(log.entries().first().file, QStringLiteral("GeneralTreeDataItemDelegate.cpp"));
}

void TestGeneralTreeDataItemDelegate::paintedThroughTheStyleInterface_data()
{
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QString>("checkImage");

    // The item's state picks the owner's style widget, whose sheet draws the check box.
    QTest::newRow("normal")            << 0u << QStringLiteral(":/checkbox/checkbox_checked.png");
    QTest::newRow("read-only: grayed") << unsigned(GeneralDataClass::READ_ONLY)
                                       << QStringLiteral(":/checkbox/checkbox_checked_readonly.png");
    QTest::newRow("modified: marked")  << unsigned(GeneralDataClass::MODIFIED)
                                       << QStringLiteral(":/checkbox/checkbox_checked_modified.png");
}

void TestGeneralTreeDataItemDelegate::paintedThroughTheStyleInterface()
{
    QFETCH(unsigned, flags);
    QFETCH(QString, checkImage);

    StyledOwner owner;
    OwnerStyledView style(&owner);
    style.textPrefix = QStringLiteral("> ");
    DelegateTree tree(&style);
    style.model = tree.set.model;
    tree.set.record()->setProperty("autoBalancingEnabled", true);
    const QModelIndex flag = tree.set.index("autoBalancingEnabled", 1);
    QVERIFY(flag.isValid());
    // Set before painting, since the flags decide the state the view asks the model for. The
    // normal row passes 0, which names no bit and leaves the item as it is.
    tree.set.model->dataClass(flag)->setFlag(flags, true);

    QImage image(200, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(tree.set.view);
    option.rect = image.rect();
    {
        // The painter ends with this block, so the picture is complete before its pixels are
        // searched.
        QPainter painter(&image);
        tree.delegate->paint(&painter, option, flag);
    }
    // The option reached the view filled in from the model, after the view's own adjustment.
    QCOMPARE(style.paintedText, QStringLiteral("> ") + flag.data().toString());
    QCOMPARE(style.paintedCheck, int(Qt::Checked));

    // The check-box picture of the chosen style is in the pixels.
    QVERIFY2(tovren::test::containsPicture(image, QImage(checkImage)), qPrintable(checkImage));
}

QUORVEL_TEST_MAIN(TestGeneralTreeDataItemDelegate)
#include "tst_GeneralTreeDataItemDelegate.moc"
