#include "tests/support/FillingPaintDelegate.h"

#include <QPainter>
#include <QWidget>

namespace tovren::test {

FillingPaintDelegate::FillingPaintDelegate(QWidget* widget, QObject* parent)
    : WidgetPaintDelegate(0, widget, parent)
{
}

QString FillingPaintDelegate::toolTipText() const
{
    ++asks;
    return text;
}

void FillingPaintDelegate::paint(QPaintEvent*)
{
    ++paints;
    QPainter painter(widget());
    painter.fillRect(widget()->rect(), colour());
}

} // namespace tovren::test
