// One view of a saved page with whatever its stored options hold. The input picks a view type of the
// library, its geometry, whether it is bound to a connected device of either family, and values of any
// type the store keeps for any of the view's stored properties (its "tovrenProperty" options and the
// page's own keys for a view), in that order. They are written into the store as a saved page holds
// them; the page, inside its scroll container, loads them, runs its posted events, draws itself and is
// destroyed, which saves it. Checked beyond "does not crash":
// - every restored view lies within the page's reach;
// - the geometry the page saved loads again and is saved the same: a damaged one is mended once, at
//   the first load. (The options themselves may follow what the view shows: a data label saves the
//   text it shows.)
// The input is read with libFuzzer's FuzzedDataProvider, numbers from its end and texts from its
// front. The seeds hold one view of each type with a few of its options, and the damaged options that
// once broke views: a plane of -9, a monitoring module of -5, a geometry of 100,000,000 squared.
#include "core/BaseWidget.h"
#include "core/BaseWidgetFactory.h"
#include "core/PageStore.h"
#include "core/ViewHelpers.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/PageFixture.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMetaProperty>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <memory>

using tovren::Application::Enums;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::PageStore;
using tovren::Quorvel::ViewHelpers;
using tovren::fuzz::FuzzEnvironment;
using tovren::test::PageFixture;

namespace {

const QString viewGroup = QStringLiteral("Page1/View0");
// The device a bound view is saved with, by family.
const quint32 deviceIds[] = {0x410, 0x520};
const char* const families[] = {"KTR410", "KTR520"};

// The views the library registers, in ascending order of their ids, so that an input names the same
// view in every run. Taken before any page registers the test views.
QVector<int>& libraryViews()
{
    static QVector<int> ids;
    return ids;
}

// The keys a view's subgroup holds besides the view id and the geometry: the page's own, then every
// stored option, found once per view type on a view made for that alone.
const QVector<QByteArray>& storedKeys(int id, PageFixture& fixture)
{
    static QHash<int, QVector<QByteArray>> keys;
    auto found = keys.find(id);
    if (found != keys.end())
        return *found;
    QVector<QByteArray> names{"tovrenCommunication", "tovrenMenuSelected", "tovrenMenuPageSelected"};
    const std::unique_ptr<BaseWidget> probe(
        ViewHelpers::createView(ViewHelpers::Views(id), fixture.page, false, &fixture.controller));
    FuzzEnvironment::expect(probe != nullptr, "a registered view can be made");
    const QMetaObject* meta = probe->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QByteArray name = meta->property(i).name();
        if (name.startsWith("tovrenProperty"))
            names << name;
    }
    return *keys.insert(id, names);
}

// The arguments of a call are read in no fixed order: each number is read in a statement of its own.
QPoint point(FuzzedDataProvider& input)
{
    const int x = input.ConsumeIntegral<int>();
    return QPoint(x, input.ConsumeIntegral<int>());
}

QRect corners(FuzzedDataProvider& input)
{
    const QPoint topLeft = point(input);
    return QRect(topLeft, point(input));
}

QString text(FuzzedDataProvider& input)
{
    return QString::fromUtf8(QByteArray::fromStdString(input.ConsumeRandomLengthString(48)));
}

// A value of any type the store keeps, whatever the property's own type.
QVariant anyValue(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 19)) {
    case 0:
        return input.ConsumeBool();
    case 1:
        return input.ConsumeIntegral<int>();
    case 2:
        // Small numbers, where the enumerations and indexes lie.
        return input.ConsumeIntegralInRange(-16, 16);
    case 3:
        return input.ConsumeIntegral<uint>();
    case 4:
        return input.ConsumeIntegral<qlonglong>();
    case 5:
        return input.ConsumeIntegral<qulonglong>();
    case 6:
        return input.ConsumeFloatingPoint<double>();
    case 7:
        return text(input);
    case 8:
        return QByteArray::fromStdString(input.ConsumeRandomLengthString(48));
    case 9: {
        QStringList list;
        for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i)
            list << text(input);
        return list;
    }
    case 10:
        return point(input);
    case 11: {
        const QPoint extent = point(input);
        return QSize(extent.x(), extent.y());
    }
    case 12:
        // Any rectangle, also one whose size an int cannot hold (which the store refuses).
        return corners(input);
    case 13:
        return input.ConsumeBool() ? QColor() : QColor::fromRgba(input.ConsumeIntegral<quint32>());
    case 14: {
        QFont font(text(input));
        const int size = input.ConsumeIntegralInRange(-8, 400);
        if (input.ConsumeBool())
            font.setPixelSize(size);
        else
            font.setPointSize(size);
        font.setBold(input.ConsumeBool());
        return font;
    }
    case 15:
        return QVariant::fromValue(Plane::fromInt(input.ConsumeIntegralInRange(-16, 16)));
    case 16:
        return QVariant::fromValue(static_cast<Enums::MonitoringModule>(input.ConsumeIntegralInRange(-16, 16)));
    case 17:
        return QVariant::fromValue(static_cast<Enums::Direction>(input.ConsumeIntegralInRange(0, 2)));
    case 18: {
        QVariantList list;
        for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i)
            list << input.ConsumeIntegralInRange(-16, 16);
        return list;
    }
    default:
        // No value: the key is left out.
        return QVariant();
    }
}

QRect anyGeometry(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        // Where views lie on pages the operator made.
        const int left = input.ConsumeIntegralInRange(-100, 1000);
        const int top = input.ConsumeIntegralInRange(-100, 1000);
        const int width = input.ConsumeIntegralInRange(-10, 1200);
        return QRect(left, top, width, input.ConsumeIntegralInRange(-10, 1200));
    }
    case 1: {
        // Near the edge of the page's reach.
        const auto near = [&input] { return input.ConsumeIntegralInRange(-200, 200) + PageStore::pageReach; };
        const int left = input.ConsumeBool() ? near() : -near();
        const int top = input.ConsumeIntegralInRange(-200, 200);
        const int right = near();
        return QRect(QPoint(left, top), QPoint(right, near()));
    }
    default:
        return corners(input);
    }
}

bool withinReach(const QPoint& point)
{
    return qAbs(qint64(point.x())) <= PageStore::pageReach && qAbs(qint64(point.y())) <= PageStore::pageReach;
}

QVariant savedGeometry(const PageFixture& fixture)
{
    return fixture.store()->value(viewGroup, QStringLiteral("geometry"));
}

QByteArray fileOf(const PageFixture& fixture)
{
    QFile file(fixture.fake.settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page with the device of the family (-1 for none) loads what its store holds, draws itself and is
// destroyed, which saves it. Answers the settings file then.
QByteArray loadDrawAndSave(PageFixture& fixture, int family)
{
    if (family >= 0)
        fixture.fake.addDevice(deviceIds[family], QString::fromLatin1(families[family]))->connectDevice();
    fixture.start();
    QCoreApplication::sendPostedEvents();
    for (const BaseWidget* view : fixture.page->pageWidgets()) {
        FuzzEnvironment::expect(withinReach(view->geometry().topLeft()) && withinReach(view->geometry().bottomRight()),
                                "a restored view lies within the page's reach");
    }
    QImage image(fixture.container->size(), QImage::Format_ARGB32_Premultiplied);
    fixture.container->render(&image);
    fixture.destroyPage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixture.store()->sync();
    return fileOf(fixture);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    FuzzEnvironment::startApplication((*argv)[0]);
    for (int id = 0; id <= ViewHelpers::VIEW_PRE_BALANCING_CONTAINER + 1; ++id) {
        if (ViewHelpers::baseWidgetFactory().contains(ViewHelpers::Views(id)))
            libraryViews() << id;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int id = libraryViews().at(input.ConsumeIntegralInRange(0, int(libraryViews().size()) - 1));
    const QRect geometry = anyGeometry(input);
    const int family = input.ConsumeIntegralInRange(-1, 1);

    QByteArray saved;
    QVariant geometrySaved;
    {
        PageFixture fixture(RightsManager::OPERATOR, true);
        const QVector<QByteArray>& keys = storedKeys(id, fixture);
        fixture.store()->setValue(viewGroup, QStringLiteral("tovrenView"), id);
        fixture.store()->setValue(viewGroup, QStringLiteral("geometry"), geometry);
        if (family >= 0)
            fixture.store()->setValue(viewGroup, QStringLiteral("tovrenCommunication"), quint64(deviceIds[family]));
        while (input.remaining_bytes() > 0) {
            const QByteArray& key = keys.at(input.ConsumeIntegralInRange(0, int(keys.size()) - 1));
            const QVariant value = anyValue(input);
            if (value.isValid())
                fixture.store()->setValue(viewGroup, QString::fromLatin1(key), value);
            else
                fixture.store()->remove(viewGroup, QString::fromLatin1(key));
        }
        saved = loadDrawAndSave(fixture, family);
        geometrySaved = savedGeometry(fixture);
    }
    PageFixture again(RightsManager::OPERATOR, true);
    {
        QFile file(again.fake.settingsFile());
        FuzzEnvironment::expect(file.open(QIODevice::WriteOnly) && file.write(saved) == saved.size(),
                                "the settings file can be written");
    }
    again.store()->sync();
    loadDrawAndSave(again, family);
    FuzzEnvironment::expect(savedGeometry(again) == geometrySaved,
                            "a geometry saved once loads again and is saved the same");
    return 0;
}
