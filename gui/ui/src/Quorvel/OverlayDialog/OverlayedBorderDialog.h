#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/NestedDialogRequest.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"

#include <QColor>

#include <memory>

namespace tovren::Quorvel::OverlayDialog {

class OverlayedBorderDialogForm;

// The pen editor for the border of a view, run inside the page: line, cap and join style, width
// and colour. The colour is chosen in a colour dialog that the host runs on top of this one.
// Pen values are those of the toolkit's pen enumerations.
class OverlayedBorderDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    // Identifies the colour request towards the host.
    static constexpr int colorRequestId = 4711;

    explicit OverlayedBorderDialog(QWidget* parent = nullptr);
    ~OverlayedBorderDialog() override;

    // Qt::PenStyle from NoPen (0) to DashDotDotLine (5); 0 when no line style is checked.
    int penStyle() const;
    // A value outside 0 to 5 leaves the line style as it is.
    void setPenStyle(int style);
    // Qt::FlatCap, Qt::SquareCap or Qt::RoundCap.
    int capStyle() const;
    // Any value but SquareCap and RoundCap means FlatCap.
    void setCapStyle(int style);
    // Qt::MiterJoin, Qt::BevelJoin or Qt::RoundJoin.
    int joinStyle() const;
    // Any value but BevelJoin and RoundJoin means MiterJoin.
    void setJoinStyle(int style);
    // The pen width, 0 to 25. It hides the widget's own width(); ask QWidget::width() for that.
    int width() const;
    // False, and nothing changed, for a width outside 0 to 25.
    bool setWidth(int width);
    // Invalid until a colour is set or chosen.
    QColor color() const { return m_color; }
    // False, and nothing stored, for an invalid colour.
    bool setColor(const QColor& color);

    bool doConnect(bool connect) override;
    void activateDialog() override;

signals:
    void accepted();
    void rejected();
    void needColor(tovren::Quorvel::OverlayDialog::OverlayedDialog* dialog, int id);

public slots:
    void pauseForRequest(int id, bool& paused);
    void dialogResult(int id);

private slots:
    void acceptButton();
    void rejectButton() override;
    void colorButton();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<OverlayedBorderDialogForm> m_pForm;
    NestedDialogRequest m_colorRequest{colorRequestId};
    QColor m_color;
};

} // namespace tovren::Quorvel::OverlayDialog
