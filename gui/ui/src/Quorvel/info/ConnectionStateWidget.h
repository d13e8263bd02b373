#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/ProportionalResizePolicy.h"

#include <QColor>

namespace tovren::Quorvel::info {

// Shows whether the bound device is connected, and whether that connection is alive, as a filled
// circle; a missing or unconnected device is the circle's own colour, so no status overlay is needed.
class ConnectionStateWidget : public BaseWidget, private ProportionalResizePolicy
{
    Q_OBJECT

public:
    ConnectionStateWidget(GuiController* controller, QWidget* parent = nullptr);
    ~ConnectionStateWidget() override;

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override { return false; }
    bool isProportionalWidget() const override;
    QCursor getCursor(MousePositions position) override;
    bool moveOperationPossible(MousePositions position) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The fill for the manager's held state, read afresh at every paint.
    QColor stateColour() const;
};

} // namespace tovren::Quorvel::info
