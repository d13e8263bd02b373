#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QResizeEvent;

namespace tovren::Quorvel::controls {

// A widget laid over the page that holds one pop-up, created from the pop-up's meta-object, centred
// on the page's visible area.
class PopUpWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    // content needs an invokable constructor taking the parent QWidget*; only QLabel-based content
    // is kept.
    PopUpWidgetContainer(const QMetaObject* content, QWidget* parent = nullptr);
    ~PopUpWidgetContainer() override;

    QLabel* contentWidget() const { return m_pContent; }

public slots:
    void underlayResized(QResizeEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QLabel> m_pContent;
};

} // namespace tovren::Quorvel::controls
