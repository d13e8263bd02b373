#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QStringList>

#include <memory>

class QWidget;

namespace tovren::test {

class TextRecordingEngine;

// A paint device that keeps only the texts drawn on it, in drawing order, so that a test can read
// what a widget wrote without comparing glyph pixels.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(const QSize& size);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    QStringList texts() const;

    // The texts the widget (with its children) draws when rendered now.
    static QStringList textsOf(QWidget* widget);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<TextRecordingEngine> m_pEngine;
};

} // namespace tovren::test
