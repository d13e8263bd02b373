#include "gui/ui/src/Middleware/utils/LineEditValidation.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "tests/support/TestEnvironment.h"

#include <QFontMetrics>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tovren::Quorvel;

class TestWidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void setWidgetFontPointSize_data();
    void setWidgetFontPointSize();
    void setWidgetFontRecursiveReplacesEveryFont();
    void resetWidgetFontsRecursiveKeepsTheFonts();
    void shrinkFontToFit_data();
    void shrinkFontToFit();
    void ancestry_data();
    void ancestry();
    void validateIntLineEdit_data();
    void validateIntLineEdit();
};

void TestWidgetHelpers::setWidgetFontPointSize_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("pointSizeRecursive");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<int>("expectedGrandchild");

    // The grandchild starts with its own 20 pt font and the top with 11 pt.
    QTest::newRow("new size reaches the whole tree") << 9 << false << 9 << 9;
    QTest::newRow("recursive form, same result") << 9 << true << 9 << 9;
    QTest::newRow("below 6 is ignored") << 5 << false << 11 << 20;
    QTest::newRow("same size as the top changes nothing") << 11 << false << 11 << 20;
}

void TestWidgetHelpers::setWidgetFontPointSize()
{
    QFETCH(int, pointSize);
    QFETCH(bool, pointSizeRecursive);
    QFETCH(int, expectedTop);
    QFETCH(int, expectedGrandchild);

    QWidget top;
    QFont topFont = top.font();
    topFont.setPointSize(11);
    topFont.setBold(true);
    top.setFont(topFont);
    auto* child = new QWidget(&top);
    auto* grandchild = new QLabel(child);
    QFont own = grandchild->font();
    own.setPointSize(20);
    own.setItalic(true);
    grandchild->setFont(own);

    if (pointSizeRecursive)
        setWidgetPointSizeRecursive(&top, pointSize);
    else
        tovren::Quorvel::setWidgetFontPointSize(&top, pointSize);

    QCOMPARE(top.font().pointSize(), expectedTop);
    QCOMPARE(grandchild->font().pointSize(), expectedGrandchild);
    if (expectedGrandchild == expectedTop) {
        // The descendants take the top's whole font, not only its size.
        QVERIFY(grandchild->font().bold());
        QVERIFY(!grandchild->font().italic());
    }
}

void TestWidgetHelpers::setWidgetFontRecursiveReplacesEveryFont()
{
    QWidget top;
    auto* child = new QLabel(&top);
    QFont own = child->font();
    own.setPointSize(20);
    child->setFont(own);
    QFont font = top.font();
    font.setPointSize(13);
    font.setUnderline(true);
    setWidgetFontRecursive(&top, font);
    QCOMPARE(top.font(), font);
    QCOMPARE(child->font(), font);
}

void TestWidgetHelpers::resetWidgetFontsRecursiveKeepsTheFonts()
{
    QWidget top;
    QFont font = top.font();
    font.setPointSize(11);
    font.setItalic(true);
    top.setFont(font);
    auto* child = new QLabel(&top);
    QFont own = child->font();
    own.setPointSize(15);
    child->setFont(own);

    // The point size only gates the call; it is never applied.
    resetWidgetFontsRecursive(&top, 20);
    QCOMPARE(top.font(), font);
    QCOMPARE(child->font().pointSize(), 15);
    QVERIFY(child->font().italic());
}

void TestWidgetHelpers::shrinkFontToFit_data()
{
    QTest::addColumn<bool>("inPixels");
    // The room given, as a share of the text's width in the starting font.
    QTest::addColumn<double>("room");
    QTest::addColumn<bool>("fits");

    QTest::newRow("pixels, room enough") << true << 1.0 << true;
    QTest::newRow("pixels, a tenth too narrow") << true << 0.9 << true;
    QTest::newRow("pixels, not even the smallest") << true << 0.2 << false;
    QTest::newRow("points, a tenth too narrow") << false << 0.9 << true;
    QTest::newRow("points, not even the smallest") << false << 0.2 << false;
}

// The largest size that holds the text, never below the floor.
void TestWidgetHelpers::shrinkFontToFit()
{
    QFETCH(bool, inPixels);
    QFETCH(double, room);
    QFETCH(bool, fits);

    QFont font = QApplication::font();
    if (inPixels)
        font.setPixelSize(22);
    else
        font.setPointSize(16);
    const auto sizeOf = [inPixels](const QFont& f) { return inPixels ? f.pixelSize() : f.pointSize(); };
    const QString text = QStringLiteral("Automatic balancing start/stop");
    const int width = int(QFontMetrics(font).horizontalAdvance(text) * room);
    const int smallest = sizeOf(font) / 2;

    QFont fitting = font;
    const bool fitted = tovren::Quorvel::shrinkFontToFit(
        fitting, smallest, [&](const QFont& tried) { return QFontMetrics(tried).horizontalAdvance(text) <= width; });
    QCOMPARE(fitted, fits);
    QCOMPARE(fitting.family(), font.family());
    QCOMPARE(QFontMetrics(fitting).horizontalAdvance(text) <= width, fits);
    if (!fits) {
        QCOMPARE(sizeOf(fitting), smallest);
        return;
    }
    QVERIFY(sizeOf(fitting) <= sizeOf(font));
    if (sizeOf(fitting) < sizeOf(font)) {
        QFont larger = fitting;
        if (inPixels)
            larger.setPixelSize(fitting.pixelSize() + 1);
        else
            larger.setPointSize(fitting.pointSize() + 1);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > width);
    }
}

void TestWidgetHelpers::ancestry_data()
{
    QTest::addColumn<QString>("ancestor");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("expectedAncestor");
    QTest::addColumn<bool>("expectedSelfOrAncestor");

    QTest::newRow("grandparent") << "top" << "grandchild" << true << true;
    QTest::newRow("through a window boundary") << "top" << "popupChild" << true << true;
    QTest::newRow("same widget") << "child" << "child" << false << true;
    QTest::newRow("descendant is no ancestor") << "grandchild" << "top" << false << false;
    QTest::newRow("null ancestor") << "" << "child" << false << false;
    QTest::newRow("null widget") << "child" << "" << false << false;
}

void TestWidgetHelpers::ancestry()
{
    QFETCH(QString, ancestor);
    QFETCH(QString, widget);
    QFETCH(bool, expectedAncestor);
    QFETCH(bool, expectedSelfOrAncestor);

    QWidget top;
    top.setObjectName("top");
    auto* child = new QWidget(&top);
    child->setObjectName("child");
    auto* grandchild = new QWidget(child);
    grandchild->setObjectName("grandchild");
    auto* popup = new QWidget(child, Qt::Popup);
    auto* popupChild = new QWidget(popup);
    popupChild->setObjectName("popupChild");

    const auto find = [&top](const QString& name) -> QWidget* {
        if (name.isEmpty())
            return nullptr;
        return name == top.objectName() ? &top : top.findChild<QWidget*>(name);
    };
    QCOMPARE(isAncestorWidget(find(ancestor), find(widget)), expectedAncestor);
    QCOMPARE(isSelfOrAncestorWidget(find(ancestor), find(widget)), expectedSelfOrAncestor);
}

void TestWidgetHelpers::validateIntLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expectedValid");
    QTest::addColumn<int>("expectedValue");

    QTest::newRow("valid number") << "42" << true << 42;
    QTest::newRow("negative number") << "-7" << true << -7;
    QTest::newRow("out of range") << "500" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("no number") << "abc" << false << 0;
}

void TestWidgetHelpers::validateIntLineEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, expectedValid);
    QFETCH(int, expectedValue);

    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new QLineEdit(&window);
    QIntValidator validator(-100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    other->setFocus();
    edit->setText(text);

    int value = 0;
    QCOMPARE(tovren::Quorvel::validateIntLineEdit(edit, &validator, &value), expectedValid);
    QCOMPARE(value, expectedValue);
    if (!expectedValid) {
        QCOMPARE(edit->selectedText(), edit->text());
        QTRY_VERIFY(edit->hasFocus());
    }
}

QUORVEL_TEST_MAIN(TestWidgetHelpers)
#include "tst_widgethelpers.moc"
