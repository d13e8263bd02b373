/*
 * Checks how a pop-up container creates its content from a QMetaObject, tints itself and keeps the
 * content centred. The small widget classes each vary one thing the container depends on: an
 * invokable constructor, a QLabel base, a size hint, a background property. Their meta-objects go
 * through the data tables into the container's constructor, and the checks read the result through
 * contentWidget(), palette and layout. The last test takes two concrete containers through show()
 * and underlayResized().
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidget.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidgetContainer.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidgetContainer.h"
#include "tests/support/LogCapture.h"

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QtTest>

using tovren::Quorvel::controls::ItemPickerPopUpWidget;
using tovren::Quorvel::controls::ItemPickerPopUpWidgetContainer;
using tovren::Quorvel::controls::PopUpWidgetContainer;
using tovren::test::LogCapture;

// Data columns carry their values through the meta-type system, so this pointer type has to be
// declared to it.
Q_DECLARE_METATYPE(const QMetaObject*)

// Pop-up classes of the kinds a container must cope with.
class FrameWithConstructor : public QFrame
{
    Q_OBJECT
public:
    // Q_INVOKABLE lists the constructor in the meta-object, so creating the frame that way can
    // succeed and only the missing QLabel base rules it out.
    Q_INVOKABLE explicit FrameWithConstructor(QWidget* parent = nullptr)
        : QFrame(parent)
    {
    }
};

class LabelWithoutInvokableConstructor : public QLabel
{
    Q_OBJECT
public:
    // Without Q_INVOKABLE, QMetaObject::newInstance() finds no constructor and returns null,
    // although the class is a proper QLabel.
    explicit LabelWithoutInvokableConstructor(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
};

class LabelWithoutSizeHint : public QLabel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit LabelWithoutSizeHint(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
};

class LabelWithBackground : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor containerBackground READ containerBackground)
public:
    Q_INVOKABLE explicit LabelWithBackground(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
    // The tint test expects this exact colour as the container's window colour. The alpha of 40
    // counts too, since comparing QColor values includes it.
    QColor containerBackground() const { return QColor(10, 20, 30, 40); }
};

namespace {

QPoint centre(const QRect& rect)
{
    // QRect::center() works from right(), which is left + width - 1: for 600 pixels starting at 0
    // it gives 299, while this gives 300.
    return QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
}

} // namespace

class TestPopUpWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void bareWithoutUsablePopup_data();
    void bareWithoutUsablePopup();
    void tint_data();
    void tint();
    void emptyMinimumSizeHint();
    void followsThePageAndCentres_data();
    void followsThePageAndCentres();
};

void TestPopUpWidgetContainer::bareWithoutUsablePopup_data()
{
    QTest::addColumn<const QMetaObject*>("metaObject");
    // The cast gives the entry the column's type; a bare nullptr would be deduced as a different
    // one.
    QTest::newRow("no meta-object") << static_cast<const QMetaObject*>(nullptr);
    QTest::newRow("no invokable constructor") << &LabelWithoutInvokableConstructor::staticMetaObject;
    QTest::newRow("not a label") << &FrameWithConstructor::staticMetaObject;
}

void TestPopUpWidgetContainer::bareWithoutUsablePopup()
{
    QFETCH(const QMetaObject*, metaObject);
    // Has to exist before the container, because the single entry counted below comes from
    // constructing it.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    QWidget page;
    PopUpWidgetContainer container(metaObject, &page);
    QVERIFY(!container.contentWidget());
    // An object of the wrong type, as in the frame row, must not stay behind as a child.
    QVERIFY(container.findChildren<QWidget*>().isEmpty());
    QVERIFY(!container.layout());
    QVERIFY(!container.isHidden());
    QCOMPARE(assertions.entries().size(), 1);
}

void TestPopUpWidgetContainer::tint_data()
{
    QTest::addColumn<const QMetaObject*>("metaObject");
    QTest::addColumn<QColor>("window");
    QTest::newRow("item picker") << &ItemPickerPopUpWidget::staticMetaObject << QColor(87, 141, 240, 60);
    QTest::newRow("own background") << &LabelWithBackground::staticMetaObject << QColor(10, 20, 30, 40);
}

void TestPopUpWidgetContainer::tint()
{
    QFETCH(const QMetaObject*, metaObject);
    QFETCH(QColor, window);
    QWidget page;
    PopUpWidgetContainer container(metaObject, &page);
    QVERIFY(container.contentWidget());
    QCOMPARE(container.contentWidget()->objectName(), QString::fromLatin1(metaObject->className()));
    // The page is never shown, but that alone does not make a child hidden: this holds only if the
    // container was hidden explicitly and waits for its owner's show().
    QVERIFY(container.isHidden());
    QVERIFY(container.autoFillBackground());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(container.palette().color(group, QPalette::Window), window);
        QCOMPARE(container.palette().color(group, QPalette::Base), QColor(255, 255, 255));
    }
}

void TestPopUpWidgetContainer::emptyMinimumSizeHint()
{
    PopUpWidgetContainer container(&LabelWithoutSizeHint::staticMetaObject);
    // The hint of 0 x 0 gives no usable minimum, so the container falls back to 240 x 100.
    QCOMPARE(container.contentWidget()->minimumSize(), QSize(240, 100));
}

void TestPopUpWidgetContainer::followsThePageAndCentres_data()
{
    QTest::addColumn<bool>("versionPopup");
    QTest::addColumn<QSize>("popupSize");
    // The item picker fixes its pop-up's size before showing it; the version pop-up has a fixed size.
    QTest::newRow("item picker") << false << QSize(261, 150);
    QTest::newRow("version information") << true << QSize(422, 284);
}

void TestPopUpWidgetContainer::followsThePageAndCentres()
{
    QFETCH(bool, versionPopup);
    QFETCH(QSize, popupSize);
    std::unique_ptr<PopUpWidgetContainer> container;
    if (versionPopup) {
        container = std::make_unique<tovren::Version::OXMAVersionInfoPopupWidgetContainer>();
    } else {
        container = std::make_unique<ItemPickerPopUpWidgetContainer>();
        container->contentWidget()->setFixedSize(popupSize);
    }
    QLabel* popup = container->contentWidget();
    container->setGeometry(0, 0, 600, 400);
    // As the owners show them: the item picker's pop-up is made hidden.
    container->show();
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(container.get()));
    QCOMPARE(popup->size(), popupSize);
    // The tolerance absorbs halved odd differences. For the item picker 600 - 261 = 339, so a left
    // edge of 169 gives the centre 169 + 130 = 299 against 300.
    QVERIFY((centre(popup->geometry()) - centre(container->rect())).manhattanLength() <= 2);

    QResizeEvent pageResized(QSize(900, 700), QSize(600, 400));
    container->underlayResized(&pageResized);
    QCOMPARE(container->size(), QSize(900, 700));
    // Applies any pending layout now instead of waiting for the event loop, so the geometry read
    // next belongs to the new size.
    container->layout()->activate();
    QCOMPARE(popup->size(), popupSize);
    QVERIFY((centre(popup->geometry()) - centre(container->rect())).manhattanLength() <= 2);
}

QTEST_MAIN(TestPopUpWidgetContainer)
#include "tst_PopUpWidgetContainer.moc"
