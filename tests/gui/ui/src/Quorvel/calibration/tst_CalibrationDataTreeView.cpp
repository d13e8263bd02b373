#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TreeViewOwner.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using tovren::Quorvel::calibration::CalibrationDataTreeView;
using tovren::Quorvel::calibration::findValueTreeView;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::LogCapture;
using tovren::test::PageFixture;
using tovren::test::TreeViewOwner;

namespace {

// The smallest record view: the balancing set of the device, refreshed and sent through its source.
class SetView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit SetView(QWidget* parent) : CalibrationDataTreeView(parent)
    {
        m_pSource = new tovren::Quorvel::reflectable::ReflectableCSetParameters(this);
    }

    using CalibrationDataTreeView::changeParameter;
    using CalibrationDataTreeView::dispatchTreeDataChange;
    using CalibrationDataTreeView::sendTreeData;

    bool sendResult = true;
    int sends = 0;

signals:
    void balancingCSetValueChange(QAbstractItemModel* model, bool& updated);

protected:
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override
    {
        emit balancingCSetValueChange(model, updated);
    }
    bool sendTreeData() override
    {
        ++sends;
        return sendResult;
    }
};

// Answers the view's edge signals as an owner would, and counts them.
class EdgeAnswer : public QObject
{
    Q_OBJECT

public:
    bool circulate = true;
    int asked = 0;

public slots:
    void answer(bool& value)
    {
        ++asked;
        value = circulate;
    }
};

// A set view with its owner on a shown page, the source filled from a simulated device.
struct Fixture
{
    explicit Fixture(bool attach = true)
    {
        page.frame->setParent(&window);
        window.resize(800, 600);
        page.frame->setGeometry(0, 0, 800, 600);
        page.start();
        owner = new TreeViewOwner(page.page);
        owner->setGeometry(0, 0, 600, 500);
        device = page.fake.addDevice(41, QStringLiteral("KTR410"));
        view = new SetView(owner);
        view->setGeometry(0, 0, 560, 480);
        handshake = new tovren::Quorvel::core::MenuStateViewHandshake(owner);
        view->setProperty("handshake", QVariant::fromValue(handshake));
        window.show();
        QApplication::setActiveWindow(&window);
        if (attach) {
            view->setItemViewOwner(owner);
            view->changeParameter(device->balancing(), false);
        }
    }

    GeneralTreeDataModel* model() const { return qobject_cast<GeneralTreeDataModel*>(view->model()); }
    QObject* record() const { return model()->dataClass(model()->index(0, 0))->dataObject(); }
    QModelIndex field(const char* property, int column = 0) const
    {
        return model()->indexOfData(record(), record()->metaObject()->indexOfProperty(property), column);
    }
    // The first top-level row that is a header of a nested record.
    QModelIndex headerRow() const
    {
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (model()->isVisible(index) && model()->rowCount(index) > 0)
                return index;
        }
        return {};
    }
    GeneralDataClass* currentItem() const { return model()->dataClass(view->currentIndex()); }
    void press(CMenuActions::MenuAction action) { emit owner->menuButtonKeyPressed(1, action); }

    QWidget window;
    PageFixture page{tovren::Application::RightsManager::EXPERT, PageFixture::Host::InFrame};
    TreeViewOwner* owner = nullptr;
    tovren::Application::sim::SimDevicePtr device;
    SetView* view = nullptr;
    tovren::Quorvel::core::MenuStateViewHandshake* handshake = nullptr;
};

using Attach = std::function<void(Fixture&, TreeViewOwner& other)>;
using Place = std::function<QModelIndex(Fixture&)>;

} // namespace

Q_DECLARE_METATYPE(Attach)
Q_DECLARE_METATYPE(Place)

class TestCalibrationDataTreeView : public QObject
{
    Q_OBJECT

private slots:
    void columnWidthsReadBack_data();
    void columnWidthsReadBack();
    void attachmentHappensOnce_data();
    void attachmentHappensOnce();
};

void TestCalibrationDataTreeView::columnWidthsReadBack_data()
{
    QTest::addColumn<bool>("attach");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no model yet")                 << false << QString() << QString();
    QTest::newRow("no model, written")            << false << "100|90|80" << QString();
    QTest::newRow("stored on attachment")         << true  << QString() << "242|163|80";
    QTest::newRow("empty and non-numeric parts")  << true  << "100||x|50" << "100|0|0";
    QTest::newRow("fewer parts than columns")     << true  << "120" << "120|163|80";
}

void TestCalibrationDataTreeView::columnWidthsReadBack()
{
    QFETCH(bool, attach);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    Fixture set(attach);
    // The last section would stretch over the rest of a shown view.
    set.view->header()->setStretchLastSection(false);
    if (!written.isNull())
        set.view->setColumnWidths(written);
    QCOMPARE(set.view->columnWidths(), expected);
}

void TestCalibrationDataTreeView::attachmentHappensOnce_data()
{
    QTest::addColumn<Attach>("attach");
    QTest::addColumn<bool>("attachedToOther");
    QTest::addColumn<int>("firstColumnWidth");

    QTest::newRow("twice: the first owner stays")
        << Attach([](Fixture& set, TreeViewOwner& other) {
               set.view->setItemViewOwner(set.owner);
               set.view->setItemViewOwner(&other);
           })
        << false << 242;
    QTest::newRow("null first: widths count as applied")
        << Attach([](Fixture& set, TreeViewOwner& other) {
               set.view->setItemViewOwner(nullptr);
               set.view->setItemViewOwner(&other);
           })
        << true << -1;
}

void TestCalibrationDataTreeView::attachmentHappensOnce()
{
    QFETCH(Attach, attach);
    QFETCH(bool, attachedToOther);
    QFETCH(int, firstColumnWidth);

    Fixture set(false);
    set.view->header()->setStretchLastSection(false);
    TreeViewOwner other;
    attach(set, other);

    QCOMPARE(set.view->findChildren<GeneralTreeDataModel*>().size(), 1);
    QCOMPARE(set.view->itemViewOwner(), attachedToOther ? &other : set.owner);
    // Only the first owner's signals reach the view.
    QSignalSpy cancels(set.view, SIGNAL(editorCancel()));
    emit set.owner->editCanceled();
    emit other.editCanceled();
    QCOMPARE(cancels.count(), 1);
    if (firstColumnWidth < 0)
        QVERIFY(set.view->columnWidth(0) != 242);
    else
        QCOMPARE(set.view->columnWidth(0), firstColumnWidth);
}

QUORVEL_TEST_MAIN(TestCalibrationDataTreeView)
#include "tst_CalibrationDataTreeView.moc"
