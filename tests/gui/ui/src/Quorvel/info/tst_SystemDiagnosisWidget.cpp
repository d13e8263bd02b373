#include "core/DeviceConnectionManager.h"
#include "gui/ui/src/Quorvel/info/ConnectorPinTable.h"
#include "gui/ui/src/Quorvel/info/SystemDiagnosisWidget.h"
#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/ImageProbe.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <functional>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::ConnectorPinTable;
using tovren::Quorvel::info::SystemDiagnosisWidget;
using tovren::test::ImageProbe;
using tovren::test::PageFixture;
using tovren::test::TimerProbe;

namespace {

constexpr quint32 deviceId = 0x410;
const QSize pictureSize(900, 600);
// What the view leaves unpainted in a rendering: neither the picture nor white.
const QColor unpainted(Qt::magenta);

// The device a row binds the view to.
enum class Binding { None, NoBalancing, OneChannel, TwoChannels };

// The front panel as a page restores it: made by the factory, bound to a connected simulated device
// by its own connection manager, over a root folder that holds the installation's pictures unless
// told otherwise. The first indication has run when the rig is ready.
struct Rig
{
    explicit Rig(Binding binding, bool withPictures = true, const QSize& size = pictureSize)
    {
        if (withPictures && !installPictures(f.fake.rootDir()))
            return;
        if (binding != Binding::None) {
            device = f.fake.addDevice(deviceId, binding == Binding::NoBalancing ? QStringLiteral("KTR520")
                                                                                : QStringLiteral("KTR410"));
            if (binding == Binding::TwoChannels)
                device->simBalancing()->setHasChannelB(true);
            device->connectDevice();
        }
        QVariantMap keys;
        if (binding != Binding::None)
            keys.insert(QStringLiteral("tovrenCommunication"), quint64(deviceId));
        f.storeView(1, 0, int(ViewHelpers::VIEW_SYSTEM_DIAGNOSIS), QRect(QPoint(0, 0), size), keys);
        f.start();
        // A hidden view gets its resize only when shown.
        f.page->resize(size + QSize(50, 50));
        f.page->show();
        if (!QTest::qWaitForWindowExposed(f.page))
            qWarning("the page was not exposed; the view may keep its first picture rect");
        view = qobject_cast<SystemDiagnosisWidget*>(f.page->pageWidgets().value(0));
        if (view)
            TimerProbe::fire(view->indicationTimer());
    }

    static bool installPictures(const QString& root)
    {
        const QDir source(QStringLiteral(QUORVEL_HOST_IMAGES_DIR));
        if (!QDir(root).mkpath(QStringLiteral("images")))
            return false;
        for (const char* name : {"Frontplatte.png", "dsub25.png", "dsub15.gif", "dsub9.gif"}) {
            const QString file = QString::fromLatin1(name);
            if (!QFile::copy(source.filePath(file), root + QStringLiteral("/images/") + file))
                return false;
        }
        return true;
    }

    // The view alone, without the status overlay above it, on an unpainted ground.
    QImage render() const
    {
        QImage image(view->size(), QImage::Format_RGB32);
        image.fill(unpainted);
        view->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }

    QPoint atFraction(double x, double y) const
    {
        return QPoint(int(x * view->pictureRect().width()), int(y * view->pictureRect().height()));
    }

    void press(const QPoint& position, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(view, button, {}, position);
    }

    void move(const QPoint& position) const
    {
        QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // The page shows the view to developers only.
    PageFixture f{tovren::Application::RightsManager::DEVELOPER};
    tovren::Application::sim::SimDevicePtr device;
    SystemDiagnosisWidget* view = nullptr;
};

// The colour a lamp centre shows: the lamp's colour lightened by its highlight. Named after the
// lamp colour it comes from, so that a row says which colour it expects.
QString lampColourAt(const QImage& image, const QPoint& centre)
{
    const QColor c(image.pixel(centre));
    if (c == Qt::white)
        return QStringLiteral("white");
    const bool bright = qMax(c.red(), c.green()) >= 230;
    if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
        return bright ? QStringLiteral("red") : QStringLiteral("dark red");
    if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
        return bright ? QStringLiteral("green") : QStringLiteral("dark green");
    return c.name();
}

struct LampPlace
{
    double x;
    double y;
    const char* card;
    const char* colour;
};

// Typed from the panel's description: where each lamp sits, on which card, and what it shows.
const LampPlace lampPlaces[16] = {
    {0.609, 0.69, "panel", "dark red"},  {0.609, 0.728, "panel", "red"},   {0.637, 0.69, "panel", "green"},
    {0.637, 0.728, "panel", "dark green"}, {0.463, 0.062, "A", "green"},    {0.463, 0.195, "A", "green"},
    {0.463, 0.619, "A", "green"},        {0.473, 0.74, "A", "red"},        {0.463, 0.847, "A", "green"},
    {0.213, 0.619, "B", "green"},        {0.207, 0.74, "B", "green"},      {0.223, 0.847, "B", "green"},
    {0.875, 0.318, "AE", "green"},       {0.875, 0.437, "AE", "green"},    {0.875, 0.572, "AE", "green"},
    {0.875, 0.69, "AE", "green"},
};

// The slot boxes on a 900 x 600 picture: x from 0.35 W, 0.1 W and W - 1 - 0.22 W, 0.2 W wide,
// from 0.06 H, 0.9 H high.
const QRect slotA(315, 36, 180, 540);
const QRect slotB(90, 36, 180, 540);
const QRect slotAE(701, 36, 180, 540);

bool allWhite(const QImage& image, const QRect& area)
{
    return ImageProbe::count(image, Qt::white, area) == area.width() * area.height();
}

// The colour of the status box of a pin row (1-based) in an open four-column table.
QColor statusBox(const QImage& image, int row)
{
    // Panel at (10, 10), table at (+20, +120), box 236..273 across and 1..12 down in its row.
    return QColor(image.pixel(30 + 254, 130 + 14 * row + 6));
}

// The ink of a name cell (67..232 across) of a pin row in an open four-column table.
QRect nameInk(const QImage& image, int row)
{
    const QRect cell(QPoint(30 + 67, 130 + 14 * row + 1), QPoint(30 + 232, 130 + 14 * row + 12));
    return ImageProbe::inkOf(image.copy(cell), Qt::white);
}

// Where the pixels that read against a ground lie within area, in area's coordinates: what a lamp's
// label leaves legible, without the faint shading around it.
QRect legibleInk(const QImage& image, const QRect& area, const QColor& ground)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ImageProbe::contrast(QColor(image.pixel(x, y)), ground) >= 4.5)
                ink |= QRect(x - area.left(), y - area.top(), 1, 1);
    return ink;
}

QFont tableFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    return font;
}

using Step = std::function<void(Rig&)>;

} // namespace

Q_DECLARE_METATYPE(Binding)
Q_DECLARE_METATYPE(Step)

// The system diagnosis front panel, made and bound by the page, rendered and clicked.
class TestSystemDiagnosisWidget : public QObject
{
    Q_OBJECT

private slots:
    void pageContract();
    void cardsAndLampsPerDevice_data();
    void cardsAndLampsPerDevice();
    void cardsFollowTheModuleParameters();
    void lampLabelsRead_data();
    void lampLabelsRead();
    void resizeKeepsThePicturesAspect_data();
    void resizeKeepsThePicturesAspect();
    void regionsAndTheWayBack_data();
    void regionsAndTheWayBack();
    void cursor_data();
    void cursor();
    void staticInterfaceTables_data();
    void staticInterfaceTables();
    void otherConnectorTables_data();
    void otherConnectorTables();
    void longNamesStayInTheirColumn_data();
    void longNamesStayInTheirColumn();
    void pinLabelsFollowTheSecondChannel_data();
    void pinLabelsFollowTheSecondChannel();
    void titles_data();
    void titles();
    void missingPictures();
    void panelCutOffAtThePicture();
};

void TestSystemDiagnosisWidget::pageContract()
{
    Rig rig(Binding::OneChannel);
    QVERIFY(rig.view);
    QCOMPARE(rig.view->getTovrenViewType(), 12);
    QCOMPARE(rig.view->getTovrenViewProtocol(), 1);
    QCOMPARE(rig.view->getTovrenCommunication(), quint64(deviceId));
    QCOMPARE(rig.view->sizeHint(), QSize(200, 200));
    QVERIFY(!rig.view->getTovrenMenuAvailable());
    QVERIFY(rig.view->hasMouseTracking());
    QVERIFY(rig.view->connectionManager() && rig.view->connectionManager()->isDeviceConnected());
    QVERIFY(rig.view->statusOverlay());

    // The first indication waits half a second after construction.
    SystemDiagnosisWidget fresh(&rig.f.controller, nullptr);
    QCOMPARE(TimerProbe::schedule(fresh.indicationTimer()), QStringLiteral("single shot 500 ms"));
    QCOMPARE(fresh.pictureRect(), QRect(0, 0, 1, 1));
    QCOMPARE(fresh.detailPanelRect(), QRect(10, 10, 1, 1));
}

void TestSystemDiagnosisWidget::cardsAndLampsPerDevice_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::addColumn<bool>("channelA");
    QTest::addColumn<bool>("channelB");
    QTest::newRow("no device") << Binding::None << false << false;
    QTest::newRow("no balancing block") << Binding::NoBalancing << false << false;
    QTest::newRow("one channel") << Binding::OneChannel << true << false;
    QTest::newRow("two channels") << Binding::TwoChannels << true << true;
}

// The slots of absent cards are white boxes without lamps; the panel's and the AE card's lamps
// always show, each in its colour.
void TestSystemDiagnosisWidget::cardsAndLampsPerDevice()
{
    QFETCH(Binding, binding);
    QFETCH(bool, channelA);
    QFETCH(bool, channelB);

    Rig rig(binding);
    QVERIFY(rig.view);
    QCOMPARE(rig.view->pictureRect(), QRect(QPoint(0, 0), pictureSize));
    QCOMPARE(rig.view->hasChannelA(), channelA);
    QCOMPARE(rig.view->hasChannelB(), channelB);
    QVERIFY(rig.view->hasAECard());

    const QImage image = rig.render();
    QCOMPARE(allWhite(image, slotA), !channelA);
    QCOMPARE(allWhite(image, slotB), !channelB);
    QVERIFY(!allWhite(image, slotAE));
    for (const LampPlace& lamp : lampPlaces) {
        const QString card = QString::fromLatin1(lamp.card);
        const bool shown = (card == "A" && channelA) || (card == "B" && channelB) || card == "AE" || card == "panel";
        const QString expected = shown ? QString::fromLatin1(lamp.colour) : QStringLiteral("white");
        QCOMPARE(lampColourAt(image, QPoint(int(lamp.x * 900), int(lamp.y * 600))), expected);
    }
}

void TestSystemDiagnosisWidget::lampLabelsRead_data()
{
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QColor>("ground");
    // Each band runs from the lamp's rim (or its socket's) to the card's edge, 10 px above and below
    // the lamp's centre, on a 900 x 600 picture.
    const QColor card(0xc9, 0xce, 0xd3);
    const QColor base(0xae, 0xb5, 0xbc);
    QTest::newRow("channel B 1") << QRect(QPoint(204, 361), QPoint(265, 381)) << card;
    QTest::newRow("channel B 2") << QRect(QPoint(199, 434), QPoint(265, 454)) << card;
    QTest::newRow("channel B 3") << QRect(QPoint(213, 498), QPoint(265, 518)) << card;
    QTest::newRow("channel A 2") << QRect(QPoint(429, 107), QPoint(490, 127)) << card;
    QTest::newRow("channel A 3") << QRect(QPoint(429, 361), QPoint(490, 381)) << card;
    QTest::newRow("channel A 4") << QRect(QPoint(438, 434), QPoint(490, 454)) << card;
    QTest::newRow("channel A 5") << QRect(QPoint(429, 498), QPoint(490, 518)) << card;
    QTest::newRow("AE card 1") << QRect(QPoint(800, 180), QPoint(876, 200)) << card;
    QTest::newRow("AE card 2") << QRect(QPoint(800, 252), QPoint(876, 272)) << card;
    QTest::newRow("AE card 3") << QRect(QPoint(800, 333), QPoint(876, 353)) << card;
    QTest::newRow("AE card 4") << QRect(QPoint(800, 404), QPoint(876, 424)) << card;
    QTest::newRow("panel 4") << QRect(QPoint(584, 426), QPoint(694, 446)) << base;
}

// Beside its lamp each label shows a text that reads against its card and stays clear of the lamp
// and of the card's edge.
void TestSystemDiagnosisWidget::lampLabelsRead()
{
    QFETCH(QRect, band);
    QFETCH(QColor, ground);

    Rig rig(Binding::TwoChannels);
    QVERIFY(rig.view);
    QCOMPARE(rig.view->pictureRect(), QRect(QPoint(0, 0), pictureSize));
    const QImage image = rig.render();
    QCOMPARE(QColor(image.pixel(band.bottomRight())), ground);

    const QRect ink = legibleInk(image, band, ground);
    QVERIFY2(ink.isValid(), "no legible text beside the lamp");
    QVERIFY2(ink.height() >= 5, "the text is too low to read");
    QVERIFY2(QRect(QPoint(1, 1), band.size() - QSize(2, 2)).contains(ink), "the text runs out of its place");
}

// After the first indication the cards follow the device's reports; unbound, they stay as they were.
void TestSystemDiagnosisWidget::cardsFollowTheModuleParameters()
{
    Rig rig(Binding::OneChannel);
    QVERIFY(rig.view);
    QVERIFY(!rig.view->hasChannelB());
    rig.device->simBalancing()->setHasChannelB(true);
    // Received queued.
    QVERIFY(!rig.view->hasChannelB());
    QTRY_VERIFY(rig.view->hasChannelB());
    QVERIFY(rig.view->hasChannelA());

    rig.device->disconnectDevice(true);
    QVERIFY(!rig.view->connectionManager()->isDeviceConnected());
    rig.device->simBalancing()->setHasChannelB(false);
    QCoreApplication::processEvents();
    QVERIFY(rig.view->hasChannelA());
    QVERIFY(rig.view->hasChannelB());

    // Bound again, the next report counts.
    rig.device->connectDevice();
    rig.device->simBalancing()->setHasChannelB(false);
    QTRY_VERIFY(!rig.view->hasChannelB());
}

void TestSystemDiagnosisWidget::resizeKeepsThePicturesAspect_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("picture");
    QTest::newRow("the picture's size") << true << QSize(900, 600) << QRect(0, 0, 900, 600);
    QTest::newRow("wider: anchored left") << true << QSize(1200, 600) << QRect(0, 0, 900, 600);
    QTest::newRow("taller: anchored top") << true << QSize(900, 900) << QRect(0, 0, 900, 600);
    QTest::newRow("smaller") << true << QSize(301, 300) << QRect(0, 0, 301, 201);
    QTest::newRow("rounded width") << true << QSize(500, 201) << QRect(0, 0, 302, 201);
    QTest::newRow("no picture: square") << false << QSize(400, 300) << QRect(0, 0, 300, 300);
}

void TestSystemDiagnosisWidget::resizeKeepsThePicturesAspect()
{
    QFETCH(bool, withPicture);
    QFETCH(QSize, size);
    QFETCH(QRect, picture);
    Rig rig(Binding::OneChannel, withPicture, size);
    QVERIFY(rig.view);
    QCOMPARE(rig.view->size(), size);
    QCOMPARE(rig.view->pictureRect(), picture);
}

void TestSystemDiagnosisWidget::regionsAndTheWayBack_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("panel");

    const QSize size = pictureSize;
    QTest::newRow("static interface 1") << size << QPointF(0.62, 0.4) << int(Qt::LeftButton) << 1 << QSize(315, 500);
    QTest::newRow("static interface 2") << size << QPointF(0.7, 0.3) << int(Qt::LeftButton) << 2 << QSize(315, 500);
    QTest::newRow("Profibus") << size << QPointF(0.62, 0.85) << int(Qt::LeftButton) << 3 << QSize(135, 275);
    QTest::newRow("balancing card I/O") << size << QPointF(0.42, 0.45) << int(Qt::LeftButton) << 4 << QSize(315, 360);
    QTest::newRow("AE card I/O") << size << QPointF(0.83, 0.2) << int(Qt::LeftButton) << 5 << QSize(315, 360);
    QTest::newRow("between the interfaces") << size << QPointF(0.67, 0.4) << int(Qt::LeftButton) << 0 << QSize();
    QTest::newRow("right button") << size << QPointF(0.62, 0.4) << int(Qt::RightButton) << 0 << QSize();
    // The picture rect is 900 wide in a 1500-wide view: 0.62 of the view lies beyond the picture.
    QTest::newRow("beyond a narrower picture") << QSize(1500, 600) << QPointF(0.62 * 1500 / 900, 0.4)
                                               << int(Qt::LeftButton) << 0 << QSize();
}

// A left click on a connector opens its panel; a click inside the panel keeps it, one outside
// goes back to the front panel.
void TestSystemDiagnosisWidget::regionsAndTheWayBack()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, click);
    QFETCH(int, button);
    QFETCH(int, view);
    QFETCH(QSize, panel);

    Rig rig(Binding::OneChannel, true, size);
    QVERIFY(rig.view);
    rig.press(rig.atFraction(click.x(), click.y()), Qt::MouseButton(button));
    QCOMPARE(rig.view->detailView(), view);
    if (view == 0) {
        // As constructed.
        QCOMPARE(rig.view->detailPanelRect(), QRect(10, 10, 1, 1));
        return;
    }
    QCOMPARE(rig.view->detailPanelRect(), QRect(QPoint(10, 10), panel));
    const QRect opened = rig.view->detailPanelRect();
    rig.press(opened.center());
    QCOMPARE(rig.view->detailView(), view);
    rig.press(opened.bottomRight() + QPoint(0, -1), Qt::RightButton);
    QCOMPARE(rig.view->detailView(), view);
    // The panel's edge counts as outside.
    rig.press(QPoint(opened.right(), opened.center().y()));
    QCOMPARE(rig.view->detailView(), 0);
    QCOMPARE(rig.view->detailPanelRect(), QRect(QPoint(10, 10), QPoint(9, 9)));
}

void TestSystemDiagnosisWidget::cursor_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("shape");

    const Step frontPanel = [](Rig&) {};
    const Step profibusOpen = [](Rig& rig) { rig.press(rig.atFraction(0.62, 0.85)); };
    QTest::newRow("over a connector") << frontPanel << QPointF(0.7, 0.3) << int(Qt::PointingHandCursor);
    QTest::newRow("over the panel") << frontPanel << QPointF(0.3, 0.3) << int(Qt::ArrowCursor);
    QTest::newRow("detail: outside the panel") << profibusOpen << QPointF(0.5, 0.5) << int(Qt::PointingHandCursor);
    QTest::newRow("detail: inside the panel") << profibusOpen << QPointF(0.1, 0.2) << int(Qt::ArrowCursor);
    QTest::newRow("back on the front panel") << Step([](Rig& rig) {
        rig.press(rig.atFraction(0.62, 0.85));
        rig.press(rig.atFraction(0.62, 0.85));
    }) << QPointF(0.62, 0.85) << int(Qt::PointingHandCursor);
}

void TestSystemDiagnosisWidget::cursor()
{
    QFETCH(Step, prepare);
    QFETCH(QPointF, at);
    QFETCH(int, shape);
    Rig rig(Binding::OneChannel);
    QVERIFY(rig.view);
    prepare(rig);
    rig.move(rig.atFraction(at.x(), at.y()));
    QCOMPARE(int(rig.view->cursor().shape()), shape);
}

void TestSystemDiagnosisWidget::staticInterfaceTables_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QList<int>>("setInputs");
    QTest::addColumn<QList<int>>("setOutputs");
    QTest::newRow("interface 1") << Binding::OneChannel << QPointF(0.62, 0.4) << QList<int>{} << QList<int>{};
    QTest::newRow("interface 1, two channels") << Binding::TwoChannels << QPointF(0.62, 0.4) << QList<int>{}
                                               << QList<int>{};
    QTest::newRow("interface 2") << Binding::OneChannel << QPointF(0.7, 0.4) << QList<int>{2, 5, 10}
                                 << QList<int>{3, 7, 9};
}

// Inputs red while set and dark red while not, outputs green or dark green, supplies white.
void TestSystemDiagnosisWidget::staticInterfaceTables()
{
    QFETCH(Binding, binding);
    QFETCH(QPointF, click);
    QFETCH(QList<int>, setInputs);
    QFETCH(QList<int>, setOutputs);

    // Pin by pin: 'o' output, 'i' input, 's' supply; numbered within their kind from 0.
    const QString kinds = QStringLiteral("oooooooosooiiiiiiiisiiioo");
    Rig rig(binding);
    QVERIFY(rig.view);
    rig.press(rig.atFraction(click.x(), click.y()));
    const QImage image = rig.render();
    int input = 0;
    int output = 0;
    for (int pin = 1; pin <= 25; ++pin) {
        QColor expected = Qt::white;
        if (kinds.at(pin - 1) == 'i')
            expected = setInputs.contains(input++) ? Qt::red : Qt::darkRed;
        else if (kinds.at(pin - 1) == 'o')
            expected = setOutputs.contains(output++) ? Qt::green : Qt::darkGreen;
        QCOMPARE(statusBox(image, pin), expected);
    }
    // The table ends below the last row.
    QCOMPARE(QColor(image.pixel(30 + 254, 130 + 14 * 26 + 6)), QColor(Qt::white));
}

void TestSystemDiagnosisWidget::otherConnectorTables_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("whiteBoxes");
    QTest::newRow("Profibus") << 3
                              << QStringList{"n.v.", "n.v.", "B", "n.v.", "GND", "+5V", "n.v.", "A", "n.v."}
                              << false;
    QTest::newRow("balancing card I/O") << 4 << QStringList(QVector<QString>(15).toList()) << true;
    QTest::newRow("AE card I/O") << 5 << QStringList(QVector<QString>(15).toList()) << true;
}

void TestSystemDiagnosisWidget::otherConnectorTables()
{
    QFETCH(int, view);
    QFETCH(QStringList, names);
    QFETCH(bool, whiteBoxes);
    const QVector<ConnectorPinTable::Row> rows = ConnectorPinTable::rows(view, true, {});
    QCOMPARE(rows.size(), names.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).pin, QString::number(i + 1));
        QCOMPARE(rows.at(i).type, QString());
        QCOMPARE(rows.at(i).name, names.at(i));
        QCOMPARE(rows.at(i).status, whiteBoxes ? QColor(Qt::white) : QColor());
    }
}

void TestSystemDiagnosisWidget::longNamesStayInTheirColumn_data()
{
    // The name's width in the table's font, as a share of the name column's room.
    QTest::addColumn<double>("share");
    QTest::newRow("a little too long: smaller") << 1.15;
    QTest::newRow("far too long: smaller and cut") << 3.0;
}

// A name wider than its column is drawn smaller, whole inside its cell, instead of being cut at the
// column's lines; it still fills most of its cell.
void TestSystemDiagnosisWidget::longNamesStayInTheirColumn()
{
    QFETCH(double, share);
    const QFont font = tableFont();
    const QFontMetrics metrics(font);
    const int room = 232 - 67 + 1;
    QString name = QStringLiteral("Automatic balancing start/stop");
    while (metrics.horizontalAdvance(name) < share * room)
        name += QStringLiteral(" and more");

    QImage image(300, 3 * ConnectorPinTable::rowHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    ConnectorPinTable::draw(painter, QPoint(0, 0), {{QStringLiteral("12"), QStringLiteral("in"), name, Qt::darkRed}});
    painter.end();

    // The pin row, between its horizontal lines and inside the outer vertical ones.
    const QRect row(QPoint(1, ConnectorPinTable::rowHeight + 1), QPoint(274, 2 * ConnectorPinTable::rowHeight - 1));
    // The name whole inside its cell (67..232 across), not cut at its edges.
    const QRect cell(QPoint(67, row.top()), QPoint(232, row.bottom()));
    const QRect nameInk = ImageProbe::inkOf(image.copy(cell), Qt::white);
    QVERIFY(!nameInk.isEmpty());
    QVERIFY2(nameInk.left() >= 1 && nameInk.right() <= cell.width() - 2,
             qPrintable(QStringLiteral("ink %1..%2 of %3").arg(nameInk.left()).arg(nameInk.right()).arg(cell.width())));
    QVERIFY(nameInk.width() >= room * 3 / 4);
    // The column lines run unbroken through the row.
    for (int x : {65, 235})
        for (int y = row.top(); y <= row.bottom(); ++y)
            QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::black));
}

void TestSystemDiagnosisWidget::pinLabelsFollowTheSecondChannel_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QStringList>("pins4_22_24_25");

    QTest::newRow("interface 1, one channel")
        << Binding::OneChannel << QPointF(0.62, 0.4)
        << QStringList{"Unwucht-Limit 1", "n.v.", "n.v.", "n.v."};
    QTest::newRow("interface 1, two channels")
        << Binding::TwoChannels << QPointF(0.62, 0.4)
        << QStringList{"Unwucht-Limit 1 (Eingang18)", "Spindel 1/Spindel 2", QString::fromUtf8("angewählte Spindel"),
                       "Unwucht-Limit 1 (Eingang28)"};
    QTest::newRow("interface 2, two channels: signal names")
        << Binding::TwoChannels << QPointF(0.7, 0.4) << QStringList{"out 3", "in 9", "out 10", "out 11"};
}

// The labels that differ between one and two channels, in the open table: the ink of each name cell
// is as wide as the label in the table's font.
void TestSystemDiagnosisWidget::pinLabelsFollowTheSecondChannel()
{
    QFETCH(Binding, binding);
    QFETCH(QPointF, click);
    QFETCH(QStringList, pins4_22_24_25);

    Rig rig(binding);
    QVERIFY(rig.view);
    rig.press(rig.atFraction(click.x(), click.y()));
    const QImage image = rig.render();
    const QFontMetrics metrics(tableFont());
    const int pins[] = {4, 22, 24, 25};
    for (int i = 0; i < 4; ++i) {
        const QRect ink = nameInk(image, pins[i]);
        const int advance = metrics.horizontalAdvance(pins4_22_24_25.at(i));
        QVERIFY2(qAbs(ink.width() - advance) <= 3,
                 qPrintable(QStringLiteral("pin %1: ink %2, \"%3\" %4")
                                .arg(pins[i])
                                .arg(ink.width())
                                .arg(pins4_22_24_25.at(i))
                                .arg(advance)));
    }
    // The same table states the types of every pin.
    const QVector<ConnectorPinTable::Row> rows =
        ConnectorPinTable::rows(rig.view->detailView(), binding == Binding::TwoChannels, {});
    QCOMPARE(rows.size(), 25);
    QCOMPARE(rows.at(8).type, QStringLiteral("supply"));
    QCOMPARE(rows.at(8).name, QStringLiteral("+24V"));
    QCOMPARE(rows.at(19).name, QStringLiteral("GND"));
    QCOMPARE(rows.at(11).type, QStringLiteral("in"));
    QCOMPARE(rows.at(0).type, QStringLiteral("out"));
}

void TestSystemDiagnosisWidget::titles_data()
{
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("translated");
    QTest::newRow("static interface 1") << QPointF(0.62, 0.4) << "Static Interface 1" << false;
    QTest::newRow("static interface 2, translated") << QPointF(0.7, 0.4) << "STATIC INTERFACE 2" << true;
    QTest::newRow("Profibus") << QPointF(0.62, 0.85) << "Profibus" << false;
    QTest::newRow("Profibus, translated") << QPointF(0.62, 0.85) << "PROFIBUS" << true;
    QTest::newRow("balancing card I/O") << QPointF(0.42, 0.45) << "Wucht-Karte IO" << false;
    QTest::newRow("AE card I/O, translated") << QPointF(0.83, 0.2) << "AE-KARTE IO" << true;
}

// The panel's title, in the current language, left in its first line at 17 pixels: its ink is as
// wide as the text in that font.
void TestSystemDiagnosisWidget::titles()
{
    QFETCH(QPointF, click);
    QFETCH(QString, title);
    QFETCH(bool, translated);

    tovren::test::CapitalsTranslator language("tovren::Quorvel::info::SystemDiagnosisWidget");
    language.switchTo(translated);
    Rig rig(Binding::OneChannel);
    QVERIFY(rig.view);
    rig.press(rig.atFraction(click.x(), click.y()));
    QVERIFY(rig.view->detailView() != 0);
    const QImage image = rig.render();
    // Between the panel's top and its connector picture, at (10, 10) + (20, 50).
    const QRect line(QPoint(30, 20), QPoint(rig.view->detailPanelRect().right() - 20, 58));
    const QRect ink = ImageProbe::inkOf(image.copy(line), Qt::white);
    QFont font = QGuiApplication::font();
    font.setPixelSize(17);
    const int advance = QFontMetrics(font).horizontalAdvance(title);
    QVERIFY2(ink.left() <= 2 && qAbs(ink.width() - advance) <= 3,
             qPrintable(QStringLiteral("ink %1..%2, \"%3\" %4").arg(ink.left()).arg(ink.right()).arg(title).arg(advance)));
    language.switchTo(false);
}

// Without the pictures the panel is drawn over a square without picture; the connector's place in
// an open panel stays white. A new root folder brings the pictures, the size waits for a resize.
void TestSystemDiagnosisWidget::missingPictures()
{
    Rig rig(Binding::None, false, QSize(600, 600));
    QVERIFY(rig.view);
    QCOMPARE(rig.view->pictureRect(), QRect(0, 0, 600, 600));
    QImage image = rig.render();
    // The absent channel cards, covered on a 600 x 600 square.
    QVERIFY(allWhite(image, QRect(210, 36, 120, 540)));
    QVERIFY(allWhite(image, QRect(60, 36, 120, 540)));
    QCOMPARE(lampColourAt(image, QPoint(int(0.609 * 600), int(0.728 * 600))), QStringLiteral("red"));

    rig.press(rig.atFraction(0.62, 0.85));
    QCOMPARE(rig.view->detailView(), 3);
    image = rig.render();
    QVERIFY(allWhite(image, QRect(30, 60, 95, 64)));

    QTemporaryDir other;
    QVERIFY(Rig::installPictures(other.path()));
    rig.f.fake.application()->setApplicationRootDir(other.path());
    QCOMPARE(rig.view->pictureRect(), QRect(0, 0, 600, 600));
    image = rig.render();
    QVERIFY(!allWhite(image, QRect(30, 60, 95, 64)));
    rig.view->resize(600, 601);
    QCOMPARE(rig.view->pictureRect(), QRect(0, 0, 600, 400));
}

// The picture rect bounds everything the view draws: a panel larger than it is cut off.
void TestSystemDiagnosisWidget::panelCutOffAtThePicture()
{
    Rig rig(Binding::OneChannel, true, QSize(450, 450));
    QVERIFY(rig.view);
    QCOMPARE(rig.view->pictureRect(), QRect(0, 0, 450, 300));
    rig.press(rig.atFraction(0.62, 0.4));
    QCOMPARE(rig.view->detailView(), 1);
    const QImage image = rig.render();
    // Panel from (10, 10), 315 x 500: white inside the picture, not below it.
    QCOMPARE(QColor(image.pixel(320, 290)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(320, 310)), unpainted);
    // Darkened picture beside the panel.
    const QColor beside(image.pixel(400, 100));
    QVERIFY2(beside.lightness() < 80, qPrintable(beside.name()));
}

QUORVEL_TEST_MAIN(TestSystemDiagnosisWidget)

#include "tst_SystemDiagnosisWidget.moc"
