#pragma once

#include <QScrollBar>

class QHideEvent;
class QShowEvent;

namespace tovren::Quorvel::controls {

// The vertical scroll bar of the pre-balancing lists: it tells its view when it appears and
// disappears, so the view can make room for it or take the room back.
class VerticalItemViewScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    // Installed as a view's vertical scroll bar, so it always has a parent.
    explicit VerticalItemViewScrollBar(QWidget* parent = nullptr);
    ~VerticalItemViewScrollBar() override;

signals:
    // width is the parent's width at that moment.
    void showup(bool show, int width);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int parentWidth() const;
};

} // namespace tovren::Quorvel::controls
