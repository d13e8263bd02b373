#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;
class QResizeEvent;
class QScrollBar;

namespace tovren::Quorvel {

class OXMAWidget;

// The scroll area of the page: sizes and moves the page itself, shows the scroll bars the page's
// views need and tells the page how far to shift views that lie at negative coordinates.
class OXMAWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit OXMAWidgetContainer(QWidget* parent = nullptr);
    ~OXMAWidgetContainer() override;

    OXMAWidget* getOXMAWidget() const { return m_pOXMAWidget; }

public slots:
    // Re-fits the scroll bars and the page to the area the page's views occupy. moveChildren
    // receives how far the page must shift its views, newScrollPos the scroll offsets to keep.
    void hostingChange(QPoint& moveChildren, QPoint& newScrollPos);
    // The visible part of the page: startXY receives the page's position inside the container
    // (minus the scroll offset on a scrolled axis), sizeXY the visible size.
    void requestContainerGeometry(QPoint& startXY, QSize& sizeXY);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void vertScrollChange(int value);
    void horzScrollChange(int value);

private:
    void setupUi();
    void showHorzBar(bool show);
    void showVertBar(bool show);
    void showCorner(bool show);
    static void showElement(QWidget* element, bool show);
    // The container less the scroll bars on show.
    QSize visibleSize() const;

    OXMAWidget* m_pOXMAWidget = nullptr;
    QScrollBar* m_pVertScrollBar = nullptr;
    QScrollBar* m_pHorzScrollBar = nullptr;
    QLabel* m_pCornerLabel = nullptr;
    bool m_vertBarShown = false;
    bool m_horzBarShown = false;
    int m_vertBarWidth = 0;
    int m_horzBarHeight = 0;
};

} // namespace tovren::Quorvel
