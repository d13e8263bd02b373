#pragma once

namespace tovren::Quorvel::monitoring {

class AEGraphWidget;

// Scrolling and zooming the AE graph view's recording: the scroll box follows the recorded span and
// moves the graph's first block while stopped, the looping display keeps the position, the zoom keys
// step the enlargement in X, the value axis follows the graph's height, and the scroll box and the
// grid action follow the recording mode.
class AEGraphScrolling
{
public:
    explicit AEGraphScrolling(AEGraphWidget& view) : m_view(view) {}

    void adaptHorizontalScrollBox();
    void scrollHorizontal(int value);
    void resetHorizontalScrollbar();
    void changeLoopingDisplay();
    void adaptRecordingModeChange();
    void adaptEnlargementInXChange();
    void stretchUp();
    void stretchDown();
    void changeMaxValueInYSize();

private:
    AEGraphWidget& m_view;
};

} // namespace tovren::Quorvel::monitoring
