#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <QColor>

#include <memory>

namespace tovren::Quorvel::utils {

class BorderDialogForm;

// The modal editor of a view's border pen: line, cap and join style, width and colour, the colour
// chosen in the library's colour dialog. Pen values are those of the toolkit's pen enumerations.
class BorderDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit BorderDialog(QWidget* parent = nullptr);
    ~BorderDialog() override;

    // Qt::PenStyle from NoPen (0) to DashDotDotLine (5); 0 when no line style is checked.
    int lineStyle() const;
    // A value outside 0 to 5 leaves the line style as it is.
    void setLineStyle(int style);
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
    // False, and nothing stored, for an invalid colour. The colour button keeps its look.
    bool setColor(const QColor& color);

public slots:
    void lineRadioChange(bool);
    void capRadioChange(bool);
    void joinRadioChange(bool);
    void colorClick();
    void accept() override;

private:
    std::unique_ptr<BorderDialogForm> m_pForm;
    QColor m_color;
};

} // namespace tovren::Quorvel::utils
