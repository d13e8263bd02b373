#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFont>
#include <QWidget>

namespace tovren::Quorvel {

bool shrinkFontToFit(QFont& font, int floorSize, const std::function<bool(const QFont&)>& fits)
{
    const bool inPixels = font.pixelSize() > 0;
    for (;;) {
        if (fits(font))
            return true;
        const int size = inPixels ? font.pixelSize() : font.pointSize();
        if (size <= floorSize)
            return false;
        if (inPixels)
            font.setPixelSize(size - 1);
        else
            font.setPointSize(size - 1);
    }
}

void setWidgetFontRecursive(QWidget* widget, const QFont& font)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    widget->setFont(font);
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    for (QWidget* descendant : descendants)
        descendant->setFont(font);
}

void setWidgetFontPointSize(QWidget* widget, int pointSize)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (pointSize < minimumFontPointSize || widget->font().pointSize() == pointSize)
        return;
    QFont font = widget->font();
    font.setPointSize(pointSize);
    setWidgetFontRecursive(widget, font);
}

void setWidgetPointSizeRecursive(QWidget* widget, int pointSize)
{
    setWidgetFontPointSize(widget, pointSize);
}

void resetWidgetFontsRecursive(QWidget* widget, int pointSize)
{
    if (!widget) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (pointSize < minimumFontPointSize)
        return;
    widget->setFont(widget->font());
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    for (QWidget* descendant : descendants)
        descendant->setFont(descendant->font());
}

QFont boldFormFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace tovren::Quorvel
