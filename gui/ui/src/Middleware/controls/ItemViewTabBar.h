#pragma once

#include <QTabBar>

class QMouseEvent;

namespace tovren::Quorvel::controls {

// The tab bar of the settings views: before a click changes the tab it asks whether the owner
// seizes the change, and it reports presses while it holds the focus, which it cannot use.
class ItemViewTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit ItemViewTabBar(QWidget* parent = nullptr);
    ~ItemViewTabBar() override;

signals:
    void mousePressDeadFocused(QMouseEvent* ev);
    // Receivers must run during the emission: they answer by setting isSeized.
    void clickSelectSeized(int currentIndex, int nextIndex, bool& isSeized);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tovren::Quorvel::controls
