#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QResizeEvent;

namespace tovren::Quorvel::controls {

// The tinted sheet an in-page pop-up lies on: it covers the page's top-level area, centres the one
// pop-up it made from the pop-up's meta-object, and follows the page's size while it is shown.
class PopUpWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    // The pop-up's class needs an invokable constructor taking the parent QWidget* and must be a
    // QLabel; otherwise the container stays bare and shown. It may declare a "containerBackground"
    // colour that replaces the tint.
    PopUpWidgetContainer(const QMetaObject* popupMetaObject, QWidget* parent = nullptr);
    ~PopUpWidgetContainer() override;

    QLabel* contentWidget() const { return m_pPopup; }

public slots:
    void underlayResized(QResizeEvent* event);

private:
    void setupForm();

    const QMetaObject* m_pPopupMetaObject = nullptr;
    QPointer<QLabel> m_pPopup;
};

} // namespace tovren::Quorvel::controls
