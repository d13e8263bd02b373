#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

class QWidget;

namespace tovren::Quorvel::utils {

// Moves and stretches the children of a dialog the operator can resize, instead of a layout: each
// edge of a registered child moves by its own share of the parent's growth since the sizer was
// built, so (0, 0, 1, 1) grows with the parent and (1, 0, 1, 0) keeps its size and follows the right
// edge.
class ChildWidgetSizer : public QObject
{
    Q_OBJECT

public:
    // Built after the parent's form is set up, so that the reference is the form's own size.
    explicit ChildWidgetSizer(QWidget* parent);
    ~ChildWidgetSizer() override;

    QRect referenceRect() const { return m_referenceRect; }

    // Registers the widget with its present geometry and the shares of the width growth for its left
    // and right edges and of the height growth for its top and bottom edges.
    bool addWidget(QWidget* widget, double left, double top, double right, double bottom);

    // Places the registered widgets for the parent's present size, from the geometry they had when
    // they were registered; true when any of them moved. Called from the parent's resizeEvent.
    bool resize();

private:
    struct Entry
    {
        // Guarded, so a child destroyed before the sizer is skipped instead of touched.
        QPointer<QWidget> widget;
        QRect initialGeometry;
        QRect currentGeometry;
        double left = 0.0;
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;
    };

    QWidget* m_pParent = nullptr;
    QRect m_referenceRect;
    QVector<Entry> m_entries;
};

} // namespace tovren::Quorvel::utils
