#pragma once

#include <QLabel>

class QFrame;

namespace tovren::Quorvel::utils {

// The narrow gap between the parts of a label view; it can show a thin vertical strip line that
// keeps the same distance from the part's top and bottom whatever its height.
class SpaceSublabel : public QLabel
{
    Q_OBJECT

public:
    explicit SpaceSublabel(QWidget* parent = nullptr);
    ~SpaceSublabel() override;

    void setStripLineVisible(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();

    QFrame* m_pStripLine = nullptr;
    // Taken once from the form's sizes, so that the line grows and shrinks with the part.
    int m_margin = 0;
};

} // namespace tovren::Quorvel::utils
