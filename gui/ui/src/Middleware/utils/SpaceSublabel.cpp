/*
 * Builds a narrow label with a child line inside it and keeps that line's distance to the upper
 * and lower edge constant. The constructor derives the margin from the initial sizes, and each
 * resize event computes the line's height from it.
 */
#include "gui/ui/src/Middleware/utils/SpaceSublabel.h"

#include <QFrame>

namespace tovren::Quorvel::utils {

SpaceSublabel::SpaceSublabel(QWidget* parent)
    : QLabel(parent)
{
    setupUi();
    // Needs the sizes set by setupUi(): (24 - 18 + 1) / 2 = 3 pixels above and below.
    m_margin = (height() - m_pStripLine->height() + 1) / 2;
    m_pStripLine->hide();
}

SpaceSublabel::~SpaceSublabel() = default;

void SpaceSublabel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SpaceSublabel"));
    resize(96, 24);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(QSize(4, 24));
    setSizeIncrement(QSize(0, 2));
    setBaseSize(QSize(0, 1));
    setAutoFillBackground(false);
    setAlignment(Qt::AlignCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);

    m_pStripLine = new QFrame(this);
    m_pStripLine->setObjectName(QStringLiteral("stripLine"));
    m_pStripLine->setGeometry(QRect(1, 3, 2, 18));
    m_pStripLine->setSizePolicy(policy);
    m_pStripLine->setMinimumSize(QSize(2, 18));
    m_pStripLine->setMaximumSize(QSize(2, 16777215));
    m_pStripLine->setSizeIncrement(QSize(0, 2));
    m_pStripLine->setBaseSize(QSize(0, 1));
    m_pStripLine->setFrameShadow(QFrame::Raised);
    m_pStripLine->setFrameShape(QFrame::VLine);
}

void SpaceSublabel::setStripLineVisible(bool visible)
{
    m_pStripLine->setVisible(visible);
}

void SpaceSublabel::resizeEvent(QResizeEvent* event)
{
    QRect line = m_pStripLine->geometry();
    // With the margin of 3, a part 40 high gets a line of 40 - 6 = 34; position and width stay.
    line.setHeight(height() - 2 * m_margin);
    m_pStripLine->setGeometry(line);
    QLabel::resizeEvent(event);
}

} // namespace tovren::Quorvel::utils
