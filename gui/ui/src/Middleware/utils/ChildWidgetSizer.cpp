/*
 * Places registered children according to how far the parent has grown or shrunk since the sizer
 * was built. Each run starts from the geometry stored at registration, so rounding losses do not
 * add up over many resizes.
 */
#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QWidget>

namespace tovren::Quorvel::utils {

namespace {

// Truncated toward zero, so a shrinking parent moves an edge by no more than a growing one would.
int share(double factor, int growth)
{
    return static_cast<int>(factor * growth);
}

} // namespace

ChildWidgetSizer::ChildWidgetSizer(QWidget* parent)
    : QObject(parent)
    , m_pParent(parent)
{
    // Without a parent the reference stays empty, addWidget() refuses every widget and resize()
    // returns false.
    if (parent)
        m_referenceRect = parent->rect();
}

ChildWidgetSizer::~ChildWidgetSizer() = default;

bool ChildWidgetSizer::addWidget(QWidget* widget, double left, double top, double right, double bottom)
{
    if (!widget || !m_pParent) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    const QRect geometry = widget->geometry();
    m_entries.append(Entry{widget, geometry, geometry, left, top, right, bottom});
    return true;
}

bool ChildWidgetSizer::resize()
{
    if (!m_pParent)
        return false;
    const int widthGrowth = m_pParent->width() - m_referenceRect.width();
    const int heightGrowth = m_pParent->height() - m_referenceRect.height();

    bool changed = false;
    for (Entry& entry : m_entries) {
        if (!entry.widget)
            continue;
        QRect geometry;
        // Each edge moves by itself: when the parent grows from 400 to 500 wide, a right edge at
        // 109 with share 0.5 goes to 159, and a left edge with share 0 stays.
        geometry.setLeft(entry.initialGeometry.left() + share(entry.left, widthGrowth));
        geometry.setRight(entry.initialGeometry.right() + share(entry.right, widthGrowth));
        geometry.setTop(entry.initialGeometry.top() + share(entry.top, heightGrowth));
        geometry.setBottom(entry.initialGeometry.bottom() + share(entry.bottom, heightGrowth));
        // Compared with the geometry last set here, not the widget's actual one, so a move made
        // elsewhere stays until the computed place changes.
        if (geometry == entry.currentGeometry)
            continue;
        entry.widget->setGeometry(geometry);
        entry.currentGeometry = geometry;
        changed = true;
    }
    return changed;
}

} // namespace tovren::Quorvel::utils
