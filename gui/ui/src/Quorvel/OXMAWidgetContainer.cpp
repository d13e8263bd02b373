#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"

#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

namespace tovren::Quorvel {

OXMAWidgetContainer::OXMAWidgetContainer(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    m_vertBarWidth = m_pVertScrollBar->width();
    m_horzBarHeight = m_pHorzScrollBar->height();

    m_pVertScrollBar->hide();
    m_pHorzScrollBar->hide();
    m_pCornerLabel->hide();

    // Both requests fill their reference arguments for the caller, so they must run synchronously.
    connect(m_pOXMAWidget, &OXMAWidget::hostingChanged, this, &OXMAWidgetContainer::hostingChange,
            Qt::DirectConnection);
    connect(m_pOXMAWidget, &OXMAWidget::containerGeometryRequested, this,
            &OXMAWidgetContainer::requestContainerGeometry, Qt::DirectConnection);
}

OXMAWidgetContainer::~OXMAWidgetContainer() = default;

void OXMAWidgetContainer::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OXMAWidgetContainer"));
    resize(798, 534);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("OXMAWidget scroll container"));
    setAutoFillBackground(false);

    m_pOXMAWidget = new OXMAWidget(this);
    m_pOXMAWidget->setObjectName(QStringLiteral("m_pOXMAWidget"));
    m_pOXMAWidget->setGeometry(QRect(0, 0, 782, 518));
    m_pOXMAWidget->setMouseTracking(true);
    m_pOXMAWidget->setFocusPolicy(Qt::NoFocus);
    m_pOXMAWidget->setAutoFillBackground(true);

    m_pVertScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pVertScrollBar->setObjectName(QStringLiteral("vertScrollBar"));
    m_pVertScrollBar->setGeometry(QRect(782, 0, 16, 518));
    m_pVertScrollBar->setFocusPolicy(Qt::WheelFocus);

    m_pHorzScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_pHorzScrollBar->setObjectName(QStringLiteral("horzScrollBar"));
    m_pHorzScrollBar->setGeometry(QRect(0, 518, 782, 16));
    m_pHorzScrollBar->setFocusPolicy(Qt::WheelFocus);

    m_pCornerLabel = new QLabel(this);
    m_pCornerLabel->setObjectName(QStringLiteral("cornerLabel"));
    m_pCornerLabel->setGeometry(QRect(782, 518, 16, 16));
    m_pCornerLabel->setAutoFillBackground(true);
    m_pCornerLabel->setText(QString());
    m_pCornerLabel->setAlignment(Qt::AlignCenter);

    setTabOrder(m_pHorzScrollBar, m_pVertScrollBar);
    connect(m_pVertScrollBar, &QScrollBar::valueChanged, this, &OXMAWidgetContainer::vertScrollChange);
    connect(m_pHorzScrollBar, &QScrollBar::valueChanged, this, &OXMAWidgetContainer::horzScrollChange);
}

void OXMAWidgetContainer::showElement(QWidget* element, bool show)
{
    if (show == !element->isHidden())
        return;
    if (show) {
        element->setEnabled(true);
        element->setVisible(true);
        element->raise();
    } else {
        element->setEnabled(false);
        element->setVisible(false);
        element->lower();
    }
}

void OXMAWidgetContainer::showHorzBar(bool show)
{
    showElement(m_pHorzScrollBar, show);
}

void OXMAWidgetContainer::showVertBar(bool show)
{
    showElement(m_pVertScrollBar, show);
}

void OXMAWidgetContainer::showCorner(bool show)
{
    showElement(m_pCornerLabel, show);
}

void OXMAWidgetContainer::hostingChange(QPoint& moveChildren, QPoint& newScrollPos)
{
    moveChildren = QPoint(0, 0);
    newScrollPos = QPoint(0, 0);

    QPoint scroll;
    const QRect host = m_pOXMAWidget->hostingRect(scroll);
    const int hostW = host.width();
    const int hostH = host.height();
    const int cw = width();
    const int ch = height();
    const int vw = m_vertBarWidth;
    const int hh = m_horzBarHeight;

    // The page starts as the hosted area shifted out of negative coordinates.
    QRect page = host;
    if (host.left() < 0) {
        page.moveLeft(0);
        moveChildren.setX(-host.left());
    }
    if (host.top() < 0) {
        page.moveTop(0);
        moveChildren.setY(-host.top());
    }

    // Each bar narrows the room the other axis has.
    bool needHorz = cw < hostW;
    bool needVert = ch < hostH;
    for (int pass = 0; pass < 2; ++pass) {
        needHorz = needHorz || (needVert && cw < hostW + vw);
        needVert = needVert || (needHorz && ch < hostH + hh);
    }

    if (!needHorz && !needVert) {
        showVertBar(false);
        showHorzBar(false);
        showCorner(false);
        m_vertBarShown = false;
        m_horzBarShown = false;
        m_pOXMAWidget->setGeometry(0, 0, cw, ch);
        return;
    }

    showVertBar(needVert);
    showHorzBar(needHorz);
    showCorner(needVert && needHorz);
    m_vertBarShown = needVert;
    m_horzBarShown = needHorz;
    const QRect viewport(0, 0, cw - (needVert ? vw : 0), ch - (needHorz ? hh : 0));

    // An axis that had views shifted starts at 0; an axis without a bar is not scrolled at all.
    if (host.left() >= 0 && needHorz)
        newScrollPos.setX(scroll.x());
    if (host.top() >= 0 && needVert)
        newScrollPos.setY(scroll.y());

    // The bars are one pixel thicker than built and overlap the viewport's last column or row.
    if (needVert && needHorz) {
        m_pVertScrollBar->setGeometry(QRect(QPoint(cw - 1 - vw, 0), QPoint(cw - 1, ch - 1 - hh)));
        m_pHorzScrollBar->setGeometry(QRect(QPoint(0, ch - 1 - hh), QPoint(cw - 1 - vw, ch - 1)));
        m_pCornerLabel->setGeometry(QRect(QPoint(cw - vw, ch - hh), QPoint(cw - 1, ch - 1)));
    } else if (needVert) {
        m_pVertScrollBar->setGeometry(QRect(QPoint(cw - 1 - vw, 0), QPoint(cw - 1, ch - 1)));
    } else {
        m_pHorzScrollBar->setGeometry(QRect(QPoint(0, ch - 1 - hh), QPoint(cw - 1, ch - 1)));
    }

    if (needVert) {
        const int pageStep = viewport.height();
        const int maximum = hostH - pageStep;
        newScrollPos.setY(qBound(0, newScrollPos.y(), maximum));
        m_pVertScrollBar->setPageStep(pageStep);
        m_pVertScrollBar->setRange(0, maximum);
        m_pVertScrollBar->setValue(newScrollPos.y());
        page.translate(0, -newScrollPos.y());
    }
    if (needHorz) {
        const int pageStep = viewport.width();
        const int maximum = hostW - pageStep;
        newScrollPos.setX(qBound(0, newScrollPos.x(), maximum));
        m_pHorzScrollBar->setPageStep(pageStep);
        m_pHorzScrollBar->setRange(0, maximum);
        m_pHorzScrollBar->setValue(newScrollPos.x());
        page.translate(-newScrollPos.x(), 0);
    }

    // The page always covers the viewport.
    if (page.right() < viewport.right())
        page.setRight(viewport.right());
    if (page.bottom() < viewport.bottom())
        page.setBottom(viewport.bottom());
    m_pOXMAWidget->setGeometry(page);
}

QSize OXMAWidgetContainer::visibleSize() const
{
    return QSize(width() - (m_vertBarShown ? m_vertBarWidth : 0), height() - (m_horzBarShown ? m_horzBarHeight : 0));
}

void OXMAWidgetContainer::requestContainerGeometry(QPoint& startXY, QSize& sizeXY)
{
    sizeXY = visibleSize();
    // Callers place items by subtracting the start point from visible-area coordinates, so it is
    // the page's position inside the container: minus the scroll offset on a scrolled axis.
    startXY = QPoint(m_horzBarShown ? -m_pHorzScrollBar->value() : 0,
                     m_vertBarShown ? -m_pVertScrollBar->value() : 0);
}

void OXMAWidgetContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize pageSizeBefore = m_pOXMAWidget->size();
    m_pOXMAWidget->setGeometry(QRect(QPoint(0, 0), visibleSize()));
    // The page answers its own resize with adjustScroll; when its size happens to stay the same,
    // the bars still have to follow the container's new size.
    if (m_pOXMAWidget->size() == pageSizeBefore)
        m_pOXMAWidget->adjustScroll();
}

void OXMAWidgetContainer::vertScrollChange(int value)
{
    m_pOXMAWidget->move(m_pOXMAWidget->x(), -value);
    m_pOXMAWidget->setScrollY(value);
}

void OXMAWidgetContainer::horzScrollChange(int value)
{
    m_pOXMAWidget->move(-value, m_pOXMAWidget->y());
    m_pOXMAWidget->setScrollX(value);
}

} // namespace tovren::Quorvel
