#include "tests/support/SetTreeFixture.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "tests/support/FakeParameterTreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace tovren::test {

SetTreeFixture::SetTreeFixture()
    : sourceParent(new FakeParameterTreeView(page.page))
    , device(page.fake.addDevice(41, QStringLiteral("KTR410")))
    , source(new Quorvel::reflectable::ReflectableCSetParameters(sourceParent))
{
    page.frame->setParent(&window);
    window.resize(800, 600);
    page.frame->setGeometry(0, 0, 800, 600);
    page.start();
    view = new QTreeView(page.page);
    elsewhere = new QLineEdit(page.page);
    emit sourceParent->parameterChanged(device->balancing());
    model = new Quorvel::calibration::CalibrationTreeDataModel(view);
    model->setTreeData(source);
    view->setModel(model);
    view->setGeometry(0, 0, 400, 260);
    elsewhere->setGeometry(0, 270, 400, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
}

SetTreeFixture::~SetTreeFixture()
{
    // The view and its model go before the source: tearing the page down moves the focus, and a
    // view that gets it would ask the model about rows of a source already deleted.
    delete view;
}

QObject* SetTreeFixture::record() const
{
    return source->record();
}

QModelIndex SetTreeFixture::index(const char* property, int column) const
{
    return model->indexOfData(record(), record()->metaObject()->indexOfProperty(property), column);
}

} // namespace tovren::test
