#include "gui/ui/src/Middleware/general/GeneralDataClassEditor.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/ValueKindsRecord.h"

#include <QKeyEvent>
#include <QTreeView>
#include <QtTest>

#include <memory>

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralDataClassEditor;
using tovren::Quorvel::general::GeneralDataConnectInterface;
using tovren::Quorvel::general::GeneralItemDelegateSpinBox;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;
using tovren::test::ValueKindsRecord;

namespace {

constexpr unsigned editMask = 0x200;

// The binding over a spin box with its protected parts in reach of the test.
class Binding : public GeneralDataClassEditor<GeneralItemDelegateSpinBox>
{
public:
    using GeneralDataClassEditor::GeneralDataClassEditor;
    using GeneralDataClassEditor::rememberSender;
    QAbstractItemView* itemView() const { return m_pItemView; }
    QTimer* shotTimer() const { return m_pShotTimer; }
    int shotDelay() const { return m_shotDelay; }
};

// Writes down the events that end an edit as they reach the editor, in order.
class EndingRecorder : public QObject
{
public:
    EndingRecorder(QObject* target, int okType, int cancelType)
        : m_okType(okType)
        , m_cancelType(cancelType)
    {
        target->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_okType && m_okType != 0) {
            seen << QStringLiteral("ok");
        } else if (event->type() == m_cancelType && m_cancelType != 0) {
            seen << QStringLiteral("cancel");
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString name = key->key() == Qt::Key_Return   ? QStringLiteral("Return")
                                 : key->key() == Qt::Key_Escape ? QStringLiteral("Escape")
                                                                : QString::number(key->key());
            const bool plain = key->modifiers() == Qt::NoModifier && key->text().isEmpty() && !key->isAutoRepeat();
            seen << QStringLiteral("%1 %2%3")
                        .arg(event->type() == QEvent::KeyPress ? "press" : "release", name,
                             plain ? QString() : QStringLiteral(" (not plain)"));
        }
        return false;
    }

private:
    int m_okType;
    int m_cancelType;
};

int okEventType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

int cancelEventType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

// What a test does to end the edit.
enum class Ending { Accept, Cancel, Drop, Hide, Destroy };

void end(std::unique_ptr<Binding>& binding, Ending ending)
{
    switch (ending) {
    case Ending::Accept:
        binding->acceptEditing();
        break;
    case Ending::Cancel:
        binding->cancelEditing();
        break;
    case Ending::Drop:
        binding->dropGeneralDataClass();
        break;
    case Ending::Hide:
        binding->hide();
        break;
    case Ending::Destroy:
        binding.reset();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestGeneralDataClassEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_record = std::make_unique<ValueKindsRecord>();
        m_item.reset(new ReflectableData(m_record.get(), m_record->metaObject()->indexOfProperty("count"), 0));
        m_view = std::make_unique<QTreeView>();
        m_view->resize(300, 200);
    }

    void cleanup()
    {
        m_view.reset();
        m_item.reset();
        m_record.reset();
    }

    void attributeCopy_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("editing");
        QTest::addColumn<QVariant>("fixed");
        // Invalid: the property keeps what a fresh spin box has.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("editing attribute") << QByteArray("singleStep") << QVariant(5) << QVariant() << QVariant(5);
        QTest::newRow("converted from text")
            << QByteArray("maximum") << QVariant(QStringLiteral("100")) << QVariant() << QVariant(100);
        QTest::newRow("fixed attribute alone") << QByteArray("maximum") << QVariant() << QVariant(70) << QVariant(70);
        QTest::newRow("editing before fixed") << QByteArray("maximum") << QVariant(50) << QVariant(70) << QVariant(50);
        QTest::newRow("failed conversion, fixed not tried")
            << QByteArray("maximum") << QVariant(QStringLiteral("many")) << QVariant(70) << QVariant();
        QTest::newRow("USER property left alone")
            << QByteArray("userValue") << QVariant(42) << QVariant(43) << QVariant();
        QTest::newRow("objectName left alone")
            << QByteArray("objectName") << QVariant(QStringLiteral("renamed")) << QVariant() << QVariant();
        QTest::newRow("read-only property left alone")
            << QByteArray("selectedText") << QVariant(QStringLiteral("x")) << QVariant() << QVariant();
    }

    void attributeCopy()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, editing);
        QFETCH(QVariant, fixed);
        QFETCH(QVariant, expected);
        const QString name = QString::fromLatin1(property);
        m_item->setAttribute(name, editing);
        m_item->setFixedAttribute(name, fixed);
        GeneralItemDelegateSpinBox fresh;

        Binding binding(m_view->viewport(), m_item.get(), editMask);

        const QVariant want = expected.isValid() ? expected : fresh.property(property);
        QCOMPARE(binding.property(property), want);
    }

    void shotDelayFromItem_data()
    {
        QTest::addColumn<QVariant>("attribute");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QVariant() << -1;
        QTest::newRow("given") << QVariant(120) << 120;
    }

    void shotDelayFromItem()
    {
        QFETCH(QVariant, attribute);
        QFETCH(int, expected);
        m_item->setAttribute(QStringLiteral("shotDelay"), attribute);
        Binding binding(m_view->viewport(), m_item.get(), editMask);
        QCOMPARE(binding.shotDelay(), expected);
        QCOMPARE(TimerProbe::schedule(binding.shotTimer()), QStringLiteral("stopped"));
    }

    void itemViewAtConstruction_data()
    {
        QTest::addColumn<bool>("insideView");
        QTest::addColumn<bool>("withItem");
        QTest::addColumn<int>("warnings");
        QTest::newRow("inside a view") << true << true << 0;
        QTest::newRow("outside, with item") << false << true << 1;
        QTest::newRow("outside, bound later") << false << false << 0;
    }

    void itemViewAtConstruction()
    {
        QFETCH(bool, insideView);
        QFETCH(bool, withItem);
        QFETCH(int, warnings);
        QWidget loose;
        LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

        std::unique_ptr<Binding> binding = withItem
            ? std::make_unique<Binding>(insideView ? m_view->viewport() : &loose, m_item.get(), editMask)
            : std::make_unique<Binding>(editMask, insideView ? m_view->viewport() : &loose);

        QCOMPARE(binding->itemView(), insideView ? static_cast<QAbstractItemView*>(m_view.get()) : nullptr);
        QCOMPARE(assertions.messages().size(), warnings);
    }

    void bindingRefusesItemWithoutRecord()
    {
        ReflectableData orphan(nullptr, -1, 0);
        Binding binding(editMask, m_view->viewport());
        binding.setGeneralDataClass(&orphan);
        QCOMPARE(binding.generalDataClass(), nullptr);
        QCOMPARE(orphan.linkedObject(), nullptr);
        QCOMPARE(orphan.flags() & editMask, 0u);

        binding.setGeneralDataClass(m_item.get());
        binding.setGeneralDataClass(&orphan);
        QCOMPARE(binding.generalDataClass(), m_item.get());
    }

    // Every ending cuts the remembered senders; all but a drop clear the edit mask; only the
    // destructor unlinks the item, and a dropped item is not touched at all.
    void endings_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("maskAfter");
        QTest::addColumn<bool>("boundAfter");
        QTest::addColumn<bool>("linkedAfterDestruction");
        QTest::newRow("accept") << Ending::Accept << false << true << false;
        QTest::newRow("cancel") << Ending::Cancel << false << true << false;
        QTest::newRow("drop") << Ending::Drop << true << false << true;
        QTest::newRow("hide") << Ending::Hide << false << true << false;
        QTest::newRow("destroy") << Ending::Destroy << false << false << false;
    }

    void endings()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, maskAfter);
        QFETCH(bool, boundAfter);
        QFETCH(bool, linkedAfterDestruction);
        m_item->setFlag(0x1000, true);
        m_view->show();
        auto binding = std::make_unique<Binding>(m_view->viewport(), m_item.get(), editMask);
        binding->show();
        GeneralDataConnectInterface* link = binding.get();
        m_item->setDispatchReceiver(binding.get());
        QCOMPARE(m_item->flags(), 0x1000u | editMask);
        QCOMPARE(m_item->linkedObject(), link);

        QObject remembered;
        QObject bystander;
        auto dead = std::make_unique<QObject>();
        int reachedBinding = 0;
        int reachedBystander = 0;
        connect(&remembered, &QObject::objectNameChanged, binding.get(), [&] { ++reachedBinding; });
        connect(&remembered, &QObject::objectNameChanged, &bystander, [&] { ++reachedBystander; });
        binding->rememberSender(dead.get());
        binding->rememberSender(&remembered);
        dead.reset();

        end(binding, ending);

        QCOMPARE(bool(m_item->flags() & editMask), maskAfter);
        QCOMPARE(m_item->flags() & 0x1000u, 0x1000u);
        QCOMPARE(binding && binding->generalDataClass() == m_item.get(), boundAfter);
        remembered.setObjectName(QStringLiteral("after the end"));
        QCOMPARE(reachedBinding, 0);
        QCOMPARE(reachedBystander, 1);

        binding.reset();
        QCOMPARE(m_item->linkedObject() == link, linkedAfterDestruction);
        if (!linkedAfterDestruction)
            QCOMPARE(m_item->dispatchReceiver(), nullptr);
    }

    void endingEvents_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("withEventTypes");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QStringList>("expected");
        const QStringList returnKey{"press Return", "release Return"};
        const QStringList escapeKey{"press Escape"};
        QTest::newRow("accept, OK event") << Ending::Accept << true << true << true << QStringList{"ok"};
        QTest::newRow("accept, keys") << Ending::Accept << false << true << true << returnKey;
        QTest::newRow("accept, keys, hidden") << Ending::Accept << false << false << true << returnKey;
        QTest::newRow("accept unbound is a cancel") << Ending::Accept << true << true << false << QStringList{"cancel"};
        QTest::newRow("accept unbound, keys") << Ending::Accept << false << true << false << escapeKey;
        QTest::newRow("cancel, cancel event") << Ending::Cancel << true << true << true << QStringList{"cancel"};
        QTest::newRow("cancel, cancel event, hidden") << Ending::Cancel << true << false << true << QStringList{"cancel"};
        QTest::newRow("cancel, keys") << Ending::Cancel << false << true << true << escapeKey;
        QTest::newRow("cancel, keys, hidden") << Ending::Cancel << false << false << true << QStringList{};
        QTest::newRow("drop, event types unused") << Ending::Drop << true << true << true << escapeKey;
        QTest::newRow("drop, hidden") << Ending::Drop << false << false << true << QStringList{};
    }

    void endingEvents()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, withEventTypes);
        QFETCH(bool, visible);
        QFETCH(bool, bound);
        QFETCH(QStringList, expected);
        m_view->show();
        auto binding = bound ? std::make_unique<Binding>(m_view->viewport(), m_item.get(), editMask)
                             : std::make_unique<Binding>(editMask, m_view->viewport());
        if (withEventTypes)
            binding->setEventTypes(okEventType(), cancelEventType());
        binding->setVisible(visible);
        EndingRecorder recorder(binding.get(), okEventType(), cancelEventType());

        end(binding, ending);

        QCOMPARE(recorder.seen, expected);
    }

    // The tree may delete an item under an open editor; the editor lets it go and closes, and
    // destroying the editor later writes nothing into the dead item.
    void itemDyingWhileEdited()
    {
        m_item->setAttribute(QStringLiteral("shotDelay"), 50);
        m_view->show();
        auto binding = std::make_unique<Binding>(m_view->viewport(), m_item.get(), editMask);
        binding->show();
        binding->shotTimer()->start(50);
        EndingRecorder recorder(binding.get(), 0, 0);

        m_item.reset();

        QCOMPARE(binding->generalDataClass(), nullptr);
        QCOMPARE(recorder.seen, QStringList{"press Escape"});
        QCOMPARE(TimerProbe::schedule(binding->shotTimer()), QStringLiteral("stopped"));
        binding->hide();
        binding.reset();
    }

    // Once bound to another item, the editor no longer cares when the first one dies.
    void rebindingMovesTheLink()
    {
        ReflectableData other(m_record.get(), m_record->metaObject()->indexOfProperty("factor"), 0);
        auto binding = std::make_unique<Binding>(m_view->viewport(), m_item.get(), editMask);
        binding->setGeneralDataClass(&other);
        m_item.reset();
        QCOMPARE(binding->generalDataClass(), &other);
    }

private:
    std::unique_ptr<ValueKindsRecord> m_record;
    std::unique_ptr<ReflectableData> m_item;
    std::unique_ptr<QTreeView> m_view;
};

QUORVEL_TEST_MAIN(TestGeneralDataClassEditor)
#include "tst_GeneralDataClassEditor.moc"
