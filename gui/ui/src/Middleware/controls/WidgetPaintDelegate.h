#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QPaintEvent;
class QWidget;

namespace tovren::Quorvel::controls {

// The exchangeable painter of a widget that draws nothing of its own (a ruler beside a graph): the
// views derive from it and decide there what the widget shows and which tool tip it gives.
class WidgetPaintDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int paintHint READ paintHint WRITE setPaintHint)

public:
    // The delegate does not own the widget.
    WidgetPaintDelegate(int paintHint, QWidget* widget, QObject* parent = nullptr);
    ~WidgetPaintDelegate() override;

    int paintHint() const { return m_paintHint; }
    // Only stored: the painters read it on their next paint.
    void setPaintHint(int hint) { m_paintHint = hint; }

    QWidget* widget() const { return m_pWidget; }

    // Repaints the widget at once or on the next pass of the event loop; a widget that is gone or
    // hidden is left alone, it paints its current state when it is shown.
    void refresh(bool immediately);

    virtual QString toolTipText() const;
    // Paints the widget for the event; the painter opens its own QPainter on the widget.
    virtual void paint(QPaintEvent* event) = 0;

private:
    int m_paintHint = 0;
    QPointer<QWidget> m_pWidget;
};

} // namespace tovren::Quorvel::controls
