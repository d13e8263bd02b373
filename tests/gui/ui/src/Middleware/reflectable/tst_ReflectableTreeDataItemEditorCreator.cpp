/*
 * Exercises the factory that opens a cell editor for a tree item: which cells get one, which
 * widget a value type leads to, and how an editor class named by the item itself is built. init()
 * makes a fresh record, creator and counter for each data row, and the tests call the creator
 * through create(), which adds the shared view's viewport, the OK event type and 0 as cancel type.
 * Results are read from the returned widget, from the announcements gathered in the counter, and
 * from lastCall, which the local editor classes fill in their constructors.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassEditor.h"
#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"
#include "tests/support/EventTypeCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

#include <memory>

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataClassEditor;
using tovren::Quorvel::general::GeneralDataConnectInterface;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableTreeDataItemEditorCreator;
using tovren::test::LogCapture;
using tovren::test::ValueKindsRecord;

namespace {

// Both bits together make a row editable in the value column even when its property is read-only;
// RECORD_HEADER alone does not.
constexpr unsigned channelGroup = GeneralDataClass::RECORD_HEADER | GeneralDataClass::CHANNEL_SETTINGS;

// The arguments a local editor class received. The -1 defaults tell "not constructed" apart from
// the cancel type 0 that create() passes.
struct ConstructorCall
{
    GeneralDataClass* data = nullptr;
    QWidget* parent = nullptr;
    int okEventType = -1;
    int cancelEventType = -1;
};

// Global because the objects are built through their meta-objects, and a rejected one is already
// destroyed when the test looks at its arguments.
ConstructorCall lastCall;

// An editor class the populator could name: made through its meta-object.
class NamedEditor : public QLineEdit
{
    Q_OBJECT

public:
    // Q_INVOKABLE lists the constructor in the meta-object. The item type is written with its full
    // namespace because moc keeps parameter types as text and a lookup compares those texts.
    Q_INVOKABLE NamedEditor(tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent, int okEventType,
                            int cancelEventType)
        : QLineEdit(parent)
    {
        lastCall = {data, parent, okEventType, cancelEventType};
    }
};

// The right constructor, but no widget to show.
class NamedNonWidget : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE NamedNonWidget(tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent, int okEventType,
                               int cancelEventType)
    {
        lastCall = {data, parent, okEventType, cancelEventType};
        // Goes up here and down in the destructor, so byName() can tell that an object rejected
        // for not being a widget was also deleted.
        ++alive;
    }
    ~NamedNonWidget() override { --alive; }

    static int alive;
};

int NamedNonWidget::alive = 0;

// A widget class whose constructor does not take an item.
class NamedWithoutItem : public QLineEdit
{
    Q_OBJECT

public:
    // One parameter only: a lookup with the four editor arguments finds no match, nothing is built
    // and lastCall keeps its defaults.
    Q_INVOKABLE explicit NamedWithoutItem(QWidget* parent) : QLineEdit(parent) {}
};

class CreatedCounter : public QObject
{
    Q_OBJECT

public:
    QList<GeneralDataClass*> items;

public slots:
    // The parameter is spelled as in the SLOT() text in init(); string-based connections do not
    // resolve a shortened namespace.
    void onCreated(tovren::Quorvel::general::GeneralDataClass* data) { items.append(data); }
};

int qtMessages = 0;

// A Qt message handler is a plain function pointer without context, so the count has to live at
// file scope.
void countMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++qtMessages;
}

int okEventType()
{
    // registerEventType() hands out a new number on each call; the static keeps the first, so the
    // type given to the creator equals the one compared later.
    static const int type = QEvent::registerEventType();
    return type;
}

} // namespace

Q_DECLARE_METATYPE(const QMetaObject*)

class TestReflectableTreeDataItemEditorCreator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_record = std::make_unique<ValueKindsRecord>();
        m_creator = std::make_unique<ReflectableTreeDataItemEditorCreator>();
        m_counter = std::make_unique<CreatedCounter>();
        QVERIFY(m_creator->connectEditorCreated(
            m_counter.get(), SLOT(onCreated(tovren::Quorvel::general::GeneralDataClass*))));
        // A row that constructs nothing must read the defaults and not the arguments of the row
        // before it.
        lastCall = {};
    }

    void cleanup()
    {
        m_counter.reset();
        m_creator.reset();
        m_record.reset();
    }

    // Column 1 is the only one that opens an editor. There the READ_ONLY bit refuses with either
    // set of flags, while a read-only property such as "fixedCount" refuses with flags 0 but not
    // with channelGroup.
    void editability_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editor");
        QTest::newRow("value, value column") << QByteArray("count") << 0u << 1 << true;
        QTest::newRow("value, name column") << QByteArray("count") << 0u << 0 << false;
        QTest::newRow("value, unit column") << QByteArray("count") << 0u << 2 << false;
        QTest::newRow("value, read-only bit") << QByteArray("count") << unsigned(GeneralDataClass::READ_ONLY) << 1
                                              << false;
        QTest::newRow("value, read-only property") << QByteArray("fixedCount") << 0u << 1 << false;
        QTest::newRow("channel group, read-only property") << QByteArray("fixedCount") << channelGroup << 1 << true;
        QTest::newRow("channel group, read-only bit")
            << QByteArray("count") << (channelGroup | GeneralDataClass::READ_ONLY) << 1 << false;
        QTest::newRow("channel group, name column") << QByteArray("count") << channelGroup << 0 << false;
        QTest::newRow("group") << QByteArray("count") << unsigned(GeneralDataClass::RECORD_HEADER) << 1 << false;
        QTest::newRow("no item") << QByteArray() << 0u << 1 << false;
    }

    void editability()
    {
        QFETCH(QByteArray, property);
        QFETCH(unsigned, flags);
        QFETCH(int, column);
        QFETCH(bool, editor);
        // Declared before the widget, so the widget is destroyed first and does not outlive the
        // item it edits. An empty property name leaves this null, which is the "no item" row.
        std::unique_ptr<ReflectableData> item;
        if (!property.isEmpty())
            item = std::make_unique<ReflectableData>(m_record.get(), indexOf(property), flags);
        LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

        std::unique_ptr<QWidget> made(create(item.get(), column));

        QCOMPARE(bool(made), editor);
        // The announcement carries exactly this item once, or does not come at all.
        QCOMPARE(m_counter->items, editor ? QList<GeneralDataClass*>{item.get()} : QList<GeneralDataClass*>{});
        QCOMPARE(assertions.messages(), QStringList{});
        if (editor) {
            // The item must know its open editor: bit 0x200 is set and the link leads back to the
            // returned widget. A receiver of the announcement gets only the item and reaches the
            // editor through this link.
            QCOMPARE(item->flags() & 0x200u, 0x200u);
            QVERIFY(item->linkedObject());
            QCOMPARE(item->linkedObject()->object(), made.get());
        }
    }

    // An empty class name means that the type gets no editor, as for flags, unsigned, WORD, bool
    // and list properties.
    void fallbackByType_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("widgetClass");
        QTest::newRow("int") << QByteArray("count")
                             << QByteArray(tovren::Quorvel::general::GeneralItemDelegateSpinBox::staticMetaObject.className());
        QTest::newRow("double") << QByteArray("factor")
                                << QByteArray(tovren::Quorvel::general::GeneralItemDelegateDoubleSpinBox::staticMetaObject
                                                  .className());
        QTest::newRow("text") << QByteArray("label")
                              << QByteArray(
                                     tovren::Quorvel::general::GeneralItemDelegateLineEdit::staticMetaObject.className());
        QTest::newRow("enum") << QByteArray("mode")
                              << QByteArray(tovren::Quorvel::general::GeneralEnumItemDelegateItemPicker::staticMetaObject
                                                .className());
        QTest::newRow("flags") << QByteArray("options") << QByteArray();
        QTest::newRow("unsigned") << QByteArray("unsignedCount") << QByteArray();
        QTest::newRow("WORD") << QByteArray("word") << QByteArray();
        QTest::newRow("bool") << QByteArray("enabled") << QByteArray();
        QTest::newRow("list") << QByteArray("names") << QByteArray();
    }

    void fallbackByType()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, widgetClass);
        ReflectableData item(m_record.get(), indexOf(property), 0);
        LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

        std::unique_ptr<QWidget> made(create(&item, 1));

        // The binding is a class template and cannot have a meta-object of its own, so className()
        // gives the name of the widget class it derives from.
        QCOMPARE(made ? QByteArray(made->metaObject()->className()) : QByteArray(), widgetClass);
        QCOMPARE(m_counter->items.size(), made ? 1 : 0);
        QCOMPARE(assertions.messages(), QStringList{});
        QCOMPARE(bool(item.flags() & 0x200u), bool(made));
    }

    // The plain binding ends through the delegate's OK event it was given.
    void fallbackTakesTheEventTypes()
    {
        ReflectableData item(m_record.get(), indexOf("count"), 0);
        std::unique_ptr<QWidget> made(create(&item, 1));
        // dynamic_cast, because the template has no meta-object that qobject_cast could tell apart
        // from its base.
        auto* binding = dynamic_cast<GeneralDataClassEditor<tovren::Quorvel::general::GeneralItemDelegateSpinBox>*>(
            made.get());
        QVERIFY(binding);
        tovren::test::EventTypeCounter okEvents(made.get(), QEvent::Type(okEventType()));
        binding->acceptEditing();
        QCOMPARE(okEvents.count, 1);
    }

    // A channel group row is editable without a property; the type fallback then needs one.
    void fallbackWithoutProperty()
    {
        // No record and index -1, yet channelGroup lets column 1 through the editability check.
        // The type lookup then logs one assertion, returns null and announces nothing.
        ReflectableData item(nullptr, -1, channelGroup);
        LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
        std::unique_ptr<QWidget> made(create(&item, 1));
        QCOMPARE(made.get(), nullptr);
        QCOMPARE(assertions.messages().size(), 1);
        QCOMPARE(m_counter->items.size(), 0);
    }

    // "constructed" is kept apart from "editor" because the class that is no widget does get built
    // and is then dropped.
    void byName_data()
    {
        QTest::addColumn<const QMetaObject*>("editorClass");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("constructed");
        QTest::newRow("matching constructor") << &NamedEditor::staticMetaObject << true << true;
        QTest::newRow("not a widget") << &NamedNonWidget::staticMetaObject << false << true;
        QTest::newRow("constructor without item") << &NamedWithoutItem::staticMetaObject << false << false;
    }

    // The item's own editor class wins over the type, even for a field the fallback would refuse.
    void byName()
    {
        QFETCH(const QMetaObject*, editorClass);
        QFETCH(bool, editor);
        QFETCH(bool, constructed);
        // "enabled" is a bool, for which fallbackByType() expects no editor, so a widget here can
        // come only from the named class.
        ReflectableData item(m_record.get(), indexOf("enabled"), 0);
        item.setEditorMetaObject(editorClass);
        LogCapture assertions(QStringLiteral("tovren"), log4cxx::Level::getTrace());
        qtMessages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countMessage);

        std::unique_ptr<QWidget> made(create(&item, 1));

        // Restored before the first check, since a failing QCOMPARE returns at once and would
        // leave the counting handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(bool(made), editor);
        if (editor)
            QCOMPARE(made->metaObject(), editorClass);
        QCOMPARE(lastCall.data, constructed ? &item : nullptr);
        QCOMPARE(lastCall.parent, constructed ? m_view.viewport() : nullptr);
        QCOMPARE(lastCall.okEventType, constructed ? okEventType() : -1);
        QCOMPARE(lastCall.cancelEventType, constructed ? 0 : -1);
        QCOMPARE(NamedNonWidget::alive, 0);
        QCOMPARE(m_counter->items.size(), editor ? 1 : 0);
        QCOMPARE(assertions.messages(), QStringList{});
        QCOMPARE(qtMessages, 0);
    }

private:
    int indexOf(const char* property) const { return m_record->metaObject()->indexOfProperty(property); }

    // The widget is a child of the viewport, but the caller owns the result: deleting it takes it
    // off its parent, so the view does not delete it again.
    QWidget* create(GeneralDataClass* item, int column)
    {
        return m_creator->createEditor(m_view.viewport(), QStyleOptionViewItem(), item, column, okEventType(), 0);
    }

    // Shared by the rows and not rebuilt in init(); the editors made on its viewport are gone when
    // each test function returns.
    QTreeView m_view;
    std::unique_ptr<ValueKindsRecord> m_record;
    std::unique_ptr<ReflectableTreeDataItemEditorCreator> m_creator;
    std::unique_ptr<CreatedCounter> m_counter;
};

QUORVEL_TEST_MAIN(TestReflectableTreeDataItemEditorCreator)
#include "tst_ReflectableTreeDataItemEditorCreator.moc"
