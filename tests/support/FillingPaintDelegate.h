#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QColor>
#include <QString>

namespace tovren::test {

// A painter that fills its whole widget with one colour nothing else in the tests uses, so a
// rendered image shows where it painted, and that counts what the widget asked of it.
class FillingPaintDelegate : public Quorvel::controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    FillingPaintDelegate(QWidget* widget, QObject* parent);

    static QColor colour() { return QColor(255, 0, 255); }

    QString toolTipText() const override;
    void paint(QPaintEvent* event) override;

    QString text;           // what toolTipText() answers
    mutable int asks = 0;   // calls of toolTipText()
    int paints = 0;         // calls of paint()
};

} // namespace tovren::test
