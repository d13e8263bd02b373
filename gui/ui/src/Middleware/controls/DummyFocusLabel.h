#pragma once

#include <QLabel>

class QMouseEvent;

namespace tovren::Quorvel::controls {

// An empty label in the settings forms that swallows the mouse, so presses on it reach neither
// the label nor the page beneath it.
class DummyFocusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DummyFocusLabel(QWidget* parent = nullptr);
    ~DummyFocusLabel() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setupForm();
};

} // namespace tovren::Quorvel::controls
