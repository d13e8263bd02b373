/*
 * Collects the strings a widget paints. The recorder gives QPainter an engine that accepts the
 * drawing calls and keeps only the text items, so rendering through it fills a list in paint
 * order. The device has a size but no pixels.
 */
#include "tests/support/TextRecorder.h"

#include <QPaintEngine>
#include <QWidget>

namespace tovren::test {

class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming all features makes QPainter hand its operations over directly instead of emulating
    // some of them first.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

TextRecorder::TextRecorder(const QSize& size) : m_size(size), m_pEngine(std::make_unique<TextRecordingEngine>()) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const
{
    return m_pEngine.get();
}

QStringList TextRecorder::texts() const
{
    return m_pEngine->texts;
}

QStringList TextRecorder::textsOf(QWidget* widget)
{
    TextRecorder recorder(widget->size());
    // Passing DrawChildren alone leaves out the window background that render() would paint by
    // default.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.texts();
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this metric by the same scale, so the ratio reads as 1.0, in line with the
        // case above.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace tovren::test
