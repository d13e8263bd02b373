/*
 * Runs the same checks over the data label and the custom label, with the view id as a data
 * column, and reaches their inner parts by object name. newLabel() gives a view that has not been
 * finalised and loadedLabel() one that has; the difference matters because a label follows a frame
 * change with its size only after finalizeLoad(). The expected sizes rest on one sum: an icon at
 * least 24 wide, a gap of 4, the text part's minimum and the frame on both sides. The PageFixture
 * of each test holds the page the label was added to, so it has to outlive the label's use.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Middleware/utils/SpaceSublabel.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/CustomLabel.h"
#include "gui/ui/src/Quorvel/info/DataLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::CustomLabel;
using tovren::Quorvel::info::DataLabel;
using tovren::test::LogCapture;
using tovren::test::PageFixture;

namespace {

// Plain int copies of the enum values, so that they fit the int data columns and compare with
// getTovrenViewType().
constexpr int dataLabel = ViewHelpers::VIEW_DATA_LABEL;
constexpr int customLabel = ViewHelpers::VIEW_CUSTOM_LABEL;

// The label as the page makes it from the factory, on a page shown so that resizes reach it at once.
BaseWidget* newLabel(PageFixture& f, int viewId)
{
    f.start();
    f.page->window()->show();
    BaseWidget* view = f.page->addBaseWidget(ViewHelpers::Views(viewId));
    if (view)
        view->show();
    // Null when the page makes no view for the id; the tests check for it before using the label.
    return view;
}

// The same, finalised as after loading a page.
BaseWidget* loadedLabel(PageFixture& f, int viewId)
{
    BaseWidget* view = newLabel(f, viewId);
    if (view)
        view->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    return view;
}

QWidget* part(BaseWidget* view, const char* name)
{
    // Null when no child has that name. The callers use the result directly, so renaming a part in
    // a label breaks these tests.
    return view->findChild<QWidget*>(QString::fromLatin1(name));
}

QWidget* textPart(BaseWidget* view)
{
    // The part that takes the remaining width has a different object name in each label.
    return view->getTovrenViewType() == dataLabel ? part(view, "itemWidget") : part(view, "textLabel");
}

QColor labelColour(BaseWidget* view)
{
    return view->property("tovrenProperty_labelColor").value<QColor>();
}

QPixmap labelImage(BaseWidget* view)
{
    // The cast gives null for a custom label, which then takes the second return. A view of any
    // other class would end in a null pointer there.
    if (auto* data = qobject_cast<DataLabel*>(view))
        return data->image();
    return qobject_cast<CustomLabel*>(view)->image();
}

} // namespace

// What both labels do alike with their icon, gap and text parts: the layout, the minimum size, the
// frame that grows the view, the look of a preview and of a drop, and the strip line.
class TestLabelParts : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void tooNarrow_data();
    void tooNarrow();
    void minimumSize_data();
    void minimumSize();
    void frameGrowth_data();
    void frameGrowth();
    void finalisation_data();
    void finalisation();
    void stripLine_data();
    void stripLine();
};

void TestLabelParts::layout_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("space");
    QTest::addColumn<QRect>("text");
    // The icon a square of the inner height, the 4-pixel gap, the text part the rest.
    QTest::newRow("data, wide") << dataLabel << 0 << QSize(300, 40) << QRect(0, 0, 40, 40) << QRect(40, 0, 4, 40)
                                << QRect(44, 0, 256, 40);
    // The frame takes 6 from both directions: the icon shrinks from 40 to 34 and the text part
    // keeps 300 - 6 - 34 - 4 = 256.
    QTest::newRow("data, framed") << dataLabel << 3 << QSize(300, 40) << QRect(3, 3, 34, 34) << QRect(37, 3, 4, 34)
                                  << QRect(41, 3, 256, 34);
    QTest::newRow("custom, wide") << customLabel << 0 << QSize(200, 40) << QRect(0, 0, 40, 40)
                                  << QRect(40, 0, 4, 40) << QRect(44, 0, 156, 40);
    QTest::newRow("custom, framed") << customLabel << 2 << QSize(200, 40) << QRect(2, 2, 36, 36)
                                    << QRect(38, 2, 4, 36) << QRect(42, 2, 156, 36);
    // The text part's form minimum is 48: it keeps it, the icon gives way.
    QTest::newRow("custom, tall") << customLabel << 0 << QSize(100, 60) << QRect(0, 0, 48, 60)
                                  << QRect(48, 0, 4, 60) << QRect(52, 0, 48, 60);
}

// The icon is a square only while the text part's minimum leaves room. At 100 x 60 a 60-pixel icon
// would need 60 + 4 + 48 = 112, so the icon gets 100 - 4 - 48 = 48 in width and keeps the height
// of 60.
void TestLabelParts::layout()
{
    QFETCH(int, viewId);
    QFETCH(int, frame);
    QFETCH(QSize, size);
    QFETCH(QRect, icon);
    QFETCH(QRect, space);
    QFETCH(QRect, text);
    PageFixture f;
    BaseWidget* view = loadedLabel(f, viewId);
    QVERIFY(view);
    // The frame is set before the geometry, because changing it on a finalised label also changes
    // the label's size.
    view->adjustFrame(frame, Qt::black, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    view->setGeometry(QRect(QPoint(10, 10), size));
    // Qt raises a size below the widget's minimum; this makes sure that the row's size was taken
    // as it is.
    QCOMPARE(view->size(), size);
    QCOMPARE(part(view, "iconLabel")->geometry(), icon);
    QCOMPARE(part(view, "spaceLabel")->geometry(), space);
    QCOMPARE(textPart(view)->geometry(), text);
}

void TestLabelParts::tooNarrow_data()
{
    QTest::addColumn<int>("viewId");
    // How many pixels the icon falls short of its minimum width of 24.
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("warnings");
    QTest::newRow("data, icon at its minimum") << dataLabel << 0 << 0;
    QTest::newRow("data, a pixel short") << dataLabel << 1 << 1;
    QTest::newRow("custom, icon at its minimum") << customLabel << 0 << 0;
    QTest::newRow("custom, a pixel short") << customLabel << 1 << 1;
}

void TestLabelParts::tooNarrow()
{
    QFETCH(int, viewId);
    QFETCH(int, missing);
    QFETCH(int, warnings);
    PageFixture f;
    BaseWidget* view = loadedLabel(f, viewId);
    QVERIFY(view);
    view->setGeometry(10, 10, 300, 60);
    // The page's editor may make a label smaller than its parts need.
    view->setMinimumSize(0, 0);
    const int textMinimum = textPart(view)->minimumWidth();
    // Capturing starts after the set-up, so that only warnings from the resize below are counted.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // With 1 missing, the icon's computed width is 23: one warning is logged, the gap starts at 23
    // and the text part at 27.
    view->resize(textMinimum + 4 + 24 - missing, 60);
    QCOMPARE(assertions.entries().size(), warnings);
    // The text part keeps its minimum; the gap follows the icon's computed width, so that a part the
    // toolkit keeps at its own minimum overlaps it.
    QCOMPARE(textPart(view)->width(), textMinimum);
    QCOMPARE(part(view, "spaceLabel")->x(), 24 - missing);
    QCOMPARE(textPart(view)->x(), 28 - missing);
}

void TestLabelParts::minimumSize_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("data, form font") << dataLabel << 0 << 14;
    QTest::newRow("data, large font, framed") << dataLabel << 2 << 40;
    QTest::newRow("custom, large font") << customLabel << 0 << 40;
    QTest::newRow("custom, large font, framed") << customLabel << 3 << 40;
    QTest::newRow("custom, small font") << customLabel << 1 << 6;
}

void TestLabelParts::minimumSize()
{
    QFETCH(int, viewId);
    QFETCH(int, frame);
    QFETCH(int, pointSize);
    PageFixture f;
    BaseWidget* view = loadedLabel(f, viewId);
    QVERIFY(view);
    view->setGeometry(10, 10, 400, 200);
    // The family comes from the test environment, and the same font object is measured below, so
    // the expected line height belongs to the font the label gets.
    QFont font(tovren::test::TestEnvironment::sansFamily());
    font.setPointSize(pointSize);
    view->adjustFrame(frame, Qt::black, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    view->setProperty("tovrenProperty_labelFont", font);

    // The custom label's text part is as high as a line of its font, never below the form's 24.
    const int lineHeight = QFontMetrics(font).height();
    QWidget* text = textPart(view);
    // The custom label's height is known exactly; for the data label only the lower bound of one
    // line is checked.
    if (viewId == customLabel)
        QCOMPARE(text->minimumHeight(), std::max(24, lineHeight));
    else
        QVERIFY(text->minimumHeight() >= lineHeight);
    // Across, the parts add up: text, gap and icon plus the frame twice. Down, the higher of icon
    // and text counts. A frame of 3 thus adds 6 each way.
    const QSize expected(text->minimumWidth() + 2 * frame + 4 + 24, std::max(24, text->minimumHeight()) + 2 * frame);
    QCOMPARE(view->minimumSize(), expected);
}

void TestLabelParts::frameGrowth_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<bool>("laidOut");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QSize>("size");
    // The view grows by twice the frame's change: from 1 to 3 adds 4, giving 304 x 64, and from 3
    // to 2 takes 2 away, giving 298 x 58.
    QTest::newRow("data, 2 wider") << dataLabel << true << 1 << 3 << QSize(304, 64);
    QTest::newRow("data, 1 narrower") << dataLabel << true << 3 << 2 << QSize(298, 58);
    // Without finalizeLoad() the view keeps its 300 x 60, whatever the frame does.
    QTest::newRow("data, before the first layout") << dataLabel << false << 1 << 3 << QSize(300, 60);
    QTest::newRow("custom, 2 wider") << customLabel << true << 0 << 2 << QSize(304, 64);
    QTest::newRow("custom, before the first layout") << customLabel << false << 0 << 2 << QSize(300, 60);
}

void TestLabelParts::frameGrowth()
{
    QFETCH(int, viewId);
    QFETCH(bool, laidOut);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QSize, size);
    PageFixture f;
    // The unfinalised label is needed here, since the row decides whether finalizeLoad() runs.
    BaseWidget* view = newLabel(f, viewId);
    QVERIFY(view);
    view->adjustFrame(from, Qt::blue, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (laidOut)
        view->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    // Set after the first frame and the finalisation, so that only the second adjustFrame() can
    // move the size away from 300 x 60.
    view->setGeometry(20, 30, 300, 60);
    view->adjustFrame(to, Qt::blue, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // The label grows to the right and downwards; its top left corner stays.
    QCOMPARE(view->pos(), QPoint(20, 30));
    QCOMPARE(view->size(), size);
    QCOMPARE(view->frameWidth(), to);
    // The minimum size follows the frame, laid out or not.
    QWidget* text = textPart(view);
    QCOMPARE(view->minimumSize(),
             QSize(text->minimumWidth() + 2 * to + 4 + 24, std::max(24, text->minimumHeight()) + 2 * to));
}

void TestLabelParts::finalisation_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("scaled");
    // A preview divides the alpha of its colours by four, 200 to 50, while a drop leaves them
    // alone.
    QTest::newRow("data, preview") << dataLabel << int(BaseWidget::FINALIZE_PREVIEW) << 200 / 4 << false;
    QTest::newRow("data, drop") << dataLabel << int(BaseWidget::FINALIZE_DROPPED) << 200 << true;
    QTest::newRow("custom, preview") << customLabel << int(BaseWidget::FINALIZE_PREVIEW) << 200 / 4 << false;
    QTest::newRow("custom, drop") << customLabel << int(BaseWidget::FINALIZE_DROPPED) << 200 << true;
}

void TestLabelParts::finalisation()
{
    QFETCH(int, viewId);
    QFETCH(int, mode);
    QFETCH(int, alpha);
    QFETCH(bool, scaled);
    PageFixture f;
    BaseWidget* view = newLabel(f, viewId);
    QVERIFY(view);
    // finalizeLoad() sets a 1-pixel frame, so the height of 60 leaves 58 for the icon part checked
    // below.
    view->setGeometry(10, 10, 300, 60);
    // Only here to be lost: a preview clears the style sheet and a drop keeps it.
    view->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    view->applyBackgroundColor(QColor(10, 20, 30, 200));
    view->setProperty("tovrenProperty_labelColor", QColor(40, 50, 60, 200));
    // The qualified name calls the base class's version, whatever a label puts in its place. The
    // width of 3 and the solid line differ from what finalizeLoad() must produce, so a frame left
    // untouched would be noticed.
    view->BaseWidget::adjustFrame(3, QColor(70, 80, 90, 200), Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    // Created after the colour was set, so that only a change made by finalizeLoad() counts. The
    // signal is given by name because it is looked up on the actual label class at run time.
    QSignalSpy colourChanged(view, SIGNAL(labelColorChanged()));

    QPixmap catalogue(32, 32);
    catalogue.fill(Qt::red);
    const QIcon icon(catalogue);
    view->finalizeLoad(BaseWidget::FinalizeMode(mode), &icon);

    const bool preview = mode == BaseWidget::FINALIZE_PREVIEW;
    QCOMPARE(view->styleSheet().isEmpty(), preview);
    QCOMPARE(view->backgroundColorProperty(), QColor(10, 20, 30, alpha));
    QCOMPARE(labelColour(view), QColor(40, 50, 60, alpha));
    QCOMPARE(colourChanged.count(), preview ? 1 : 0);
    // A 1-pixel dashed frame; cap and join kept.
    QCOMPARE(view->frameWidth(), 1);
    QCOMPARE(view->framePenStyle(), int(Qt::DashLine));
    QCOMPARE(view->frameCapStyle(), int(Qt::RoundCap));
    QCOMPARE(view->frameJoinStyle(), int(Qt::BevelJoin));
    QCOMPARE(view->frameColor(), QColor(70, 80, 90, alpha));
    QCOMPARE(view->property("tovrenProperty_iconScaleable").toBool(), scaled);
    // The parts are laid out at once: the icon a square of the inner height.
    QCOMPARE(part(view, "iconLabel")->geometry(), QRect(1, 1, 58, 58));

    const QPixmap image = labelImage(view);
    if (preview) {
        // The catalogue icon at the icon part's size, at half opacity.
        QCOMPARE(image.size(), QSize(58, 58));
        // Half of 255 is about 128; the tolerance of 1 allows for rounding in the blending.
        QVERIFY(qAbs(qAlpha(image.toImage().pixel(29, 29)) - 128) <= 1);
    } else if (viewId == dataLabel) {
        // Item 0's default icon, when its resource loads.
        QPixmap hollowCross(QStringLiteral(":/DefaultIcons/HollowCross.png"));
        // If the resource does not load, both sides are null images, and those compare equal.
        QCOMPARE(image.toImage(), hollowCross.toImage());
    } else {
        // A dropped custom label takes no image, not even the catalogue icon handed to
        // finalizeLoad().
        QVERIFY(image.isNull());
    }
}

void TestLabelParts::stripLine_data()
{
    QTest::addColumn<int>("viewId");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<bool>("visible");
    // The line needs both conditions, a separated icon and an image; with either one missing it
    // stays hidden.
    for (const int viewId : {dataLabel, customLabel}) {
        // A QByteArray, because two C strings cannot be joined with +.
        const QByteArray name = viewId == dataLabel ? "data" : "custom";
        QTest::newRow(name + ", separated with image") << viewId << true << true << true;
        QTest::newRow(name + ", separated without image") << viewId << true << false << false;
        QTest::newRow(name + ", not separated") << viewId << false << true << false;
    }
}

void TestLabelParts::stripLine()
{
    QFETCH(int, viewId);
    QFETCH(bool, separated);
    QFETCH(bool, withImage);
    QFETCH(bool, visible);
    PageFixture f;
    BaseWidget* view = loadedLabel(f, viewId);
    QVERIFY(view);
    view->setGeometry(10, 10, 300, 60);
    QPixmap picture(16, 8);
    picture.fill(Qt::green);
    QByteArray bytes;
    // Without an image the bytes stay empty, and setting them leaves the icon part without a
    // pixmap.
    if (withImage) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The property takes the bytes of an encoded image file, not a pixmap.
        picture.save(&buffer, "PNG");
    }
    view->setProperty("tovrenProperty_iconSeparated", separated);
    view->setProperty("tovrenProperty_iconScaleable", true);
    view->setProperty("tovrenProperty_labelImage", bytes);
    // isHidden() tells the part's own state, while isVisible() would also depend on the windows
    // above it.
    QCOMPARE(!part(view, "stripLine")->isHidden(), visible);
    // The icon part shows the picture fitted to its square, aspect kept.
    const QPixmap shown = static_cast<QLabel*>(part(view, "iconLabel"))->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.isNull(), !withImage);
    // The pixmap has the size of the whole part, 60 x 60, although a 16 x 8 picture with its
    // aspect kept covers only 60 x 30 of it.
    if (withImage)
        QCOMPARE(shown.size(), QSize(60, 60));
}

QUORVEL_TEST_MAIN(TestLabelParts)
#include "tst_LabelParts.moc"
