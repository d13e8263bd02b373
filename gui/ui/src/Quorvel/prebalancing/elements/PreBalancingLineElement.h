#pragma once

#include <QColor>
#include <QFrame>
#include <QSize>

#include <memory>

namespace Ui {
class PreBalancingLineElement;
}

namespace tovren::Quorvel::prebalancing::element {

// One line of text of the workflow screen: a fixed row of labels whose font grows with the window
// that shows it. The instruction and error lines show one wrapped text, the header and footer
// lines four texts with two separators.
class PreBalancingLineElement : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(bool hasFixedUnit READ hasFixedUnit)
    Q_PROPERTY(int fixedUnit READ fixedUnit WRITE setFixedUnit)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit PreBalancingLineElement(QWidget* parent = nullptr);
    ~PreBalancingLineElement() override;

    // The point size of the lines in a window of this size; the steps follow the screens the
    // program runs on.
    static double basePointSize(const QSize& windowSize);
    // Whether the window is of the largest step, where the message lines grow beyond the others.
    static bool isLargeWindow(const QSize& windowSize);

    QColor background() const;
    // Palettes are touched only for another colour: a palette change relays out the whole line.
    void setBackground(const QColor& colour);
    bool hasFixedUnit() const;
    int fixedUnit() const;
    // A positive width gives the fourth text a column of that width; 0 or less gives it the free
    // width again.
    void setFixedUnit(int width);
    QColor color() const;
    void setColor(const QColor& colour);

    virtual double fontPointSize() const;
    virtual void adaptFont();

protected:
    void resizeEvent(QResizeEvent* event) override;

    Ui::PreBalancingLineElement* form() const { return m_pForm.get(); }
    // The labels that carry the line's font and colour.
    QList<QWidget*> textLabels() const;

private:
    std::unique_ptr<Ui::PreBalancingLineElement> m_pForm;
};

} // namespace tovren::Quorvel::prebalancing::element
