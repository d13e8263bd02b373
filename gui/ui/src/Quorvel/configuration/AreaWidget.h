#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class QEvent;
class QMouseEvent;

namespace Ui {
class CAreaWidget;
}

namespace tovren::Quorvel::configuration {

// A place where something can be docked, laid over the page by the page editor's host: its colour
// fades in while the pointer rests on it, and after about a second of hovering, or on a press, it
// reports the choice and turns transparent again.
class AreaWidget : public QWidget
{
    Q_OBJECT

public:
    // The colour of the area: dark blue, yellow or orange.
    enum DockingArea { DockingArea0 = 0, DockingArea1 = 1, DockingArea2 = 2 };

    AreaWidget(QWidget* parent, DockingArea area);
    ~AreaWidget() override;

    int alpha() const { return m_alpha; }
    // The fade tick; tests fire it instead of waiting.
    QTimer* fadeTimer() { return &m_timer; }

signals:
    void selected();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void timerFadeInOut();

private:
    void applyAlpha();

    std::unique_ptr<Ui::CAreaWidget> m_pUi;
    DockingArea m_area;
    QTimer m_timer;
    int m_alpha = 0;
    bool m_fadingIn = false;
    QString m_stylePrefix;
    QString m_styleSuffix;
};

} // namespace tovren::Quorvel::configuration
