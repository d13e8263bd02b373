#pragma once

#include <QFrame>

class QHBoxLayout;
class QVBoxLayout;

namespace tovren::Quorvel::controls {

class SimpleRuler;

// The footer under a graph: five rulers, one framed at each end and three in the middle. The
// owning view gives each ruler its painter; the rulers' sides come from their style sheets.
class MultiPartFooter : public QFrame
{
    Q_OBJECT

public:
    explicit MultiPartFooter(QWidget* parent = nullptr);
    ~MultiPartFooter() override;

    // The form, under the widgets' object names, for the owning views.
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* leftFrame = nullptr;
    QVBoxLayout* leftFrameLayout = nullptr;
    SimpleRuler* leftRuler = nullptr;
    QFrame* middleFrame = nullptr;
    QVBoxLayout* middleFrameLayout = nullptr;
    QHBoxLayout* innerMiddleLayout = nullptr;
    SimpleRuler* leftMiddleRuler = nullptr;
    SimpleRuler* middleRuler = nullptr;
    SimpleRuler* m_middleRightRuler = nullptr;
    QFrame* rightFrame = nullptr;
    QVBoxLayout* rightFrameLayout = nullptr;
    SimpleRuler* rightRuler = nullptr;

private:
    void setupForm();
};

} // namespace tovren::Quorvel::controls
