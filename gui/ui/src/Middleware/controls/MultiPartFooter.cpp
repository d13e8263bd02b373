#include "gui/ui/src/Middleware/controls/MultiPartFooter.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tovren::Quorvel::controls {

namespace {

// The frames at both ends hold the scale's start and end captions; they grow with the footer
// only so far.
QFrame* createEndFrame(QWidget* footer, const QString& name)
{
    auto* frame = new QFrame(footer);
    frame->setObjectName(name);
    frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    frame->setMinimumSize(115, 17);
    frame->setMaximumSize(145, QWIDGETSIZE_MAX);
    frame->setAutoFillBackground(true);
    return frame;
}

QVBoxLayout* createFrameLayout(QFrame* frame, const QString& name)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

SimpleRuler* createRuler(QWidget* parent, const QString& name, QSizePolicy::Policy horizontal,
                         const char* side)
{
    auto* ruler = new SimpleRuler(parent);
    ruler->setObjectName(name);
    ruler->setSizePolicy(horizontal, QSizePolicy::Preferred);
    ruler->setStyleSheet(QStringLiteral("QLabel { qproperty-side: %1; }").arg(QLatin1String(side)));
    return ruler;
}

} // namespace

MultiPartFooter::MultiPartFooter(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setupForm();
}

MultiPartFooter::~MultiPartFooter() = default;

void MultiPartFooter::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiPartFooter"));
    resize(378, 22);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    setMinimumSize(0, 17);
    setWindowTitle(tr("Multi Part Footer"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QFrame { background: rgb(134, 134, 134); }\n"
                                 "QLabel {\n"
                                 "background-color: rgb(250, 248, 246);\n"
                                 "color: black;\n"
                                 "border-top: 1px solid rgb(62, 62, 62); }"));

    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(4, 0, 4, 0);

    leftFrame = createEndFrame(this, QStringLiteral("leftFrame"));
    leftFrameLayout = createFrameLayout(leftFrame, QStringLiteral("leftFrameLayout"));
    leftRuler = createRuler(leftFrame, QStringLiteral("leftRuler"), QSizePolicy::Preferred, "AT_FOOTER_LEFT_SIDE");
    leftRuler->setMinimumSize(0, 0);
    leftRuler->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    leftFrameLayout->addWidget(leftRuler);
    horizontalLayout->addWidget(leftFrame);

    middleFrame = new QFrame(this);
    middleFrame->setObjectName(QStringLiteral("middleFrame"));
    middleFrame->setMinimumSize(0, 17);
    middleFrame->setAutoFillBackground(true);
    middleFrameLayout = createFrameLayout(middleFrame, QStringLiteral("middleFrameLayout"));
    innerMiddleLayout = new QHBoxLayout();
    innerMiddleLayout->setObjectName(QStringLiteral("innerMiddleLayout"));
    innerMiddleLayout->setSpacing(0);
    innerMiddleLayout->setContentsMargins(0, 0, 0, 0);
    leftMiddleRuler = createRuler(middleFrame, QStringLiteral("leftMiddleRuler"), QSizePolicy::MinimumExpanding,
                                  "AT_FOOTER_LEFT_MIDDLE_SIDE");
    leftMiddleRuler->setMinimumWidth(75);
    leftMiddleRuler->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    innerMiddleLayout->addWidget(leftMiddleRuler);
    middleRuler = createRuler(middleFrame, QStringLiteral("middleRuler"), QSizePolicy::MinimumExpanding,
                              "AT_FOOTER_MIDDLE_SIDE");
    middleRuler->setMinimumWidth(10);
    middleRuler->setMaximumWidth(20);
    middleRuler->setAlignment(Qt::AlignCenter);
    innerMiddleLayout->addWidget(middleRuler);
    m_middleRightRuler = createRuler(middleFrame, QStringLiteral("m_middleRightRuler"), QSizePolicy::MinimumExpanding,
                                     "AT_FOOTER_MIDDLE_RIGHT_SIDE");
    m_middleRightRuler->setMinimumWidth(75);
    innerMiddleLayout->addWidget(m_middleRightRuler);
    middleFrameLayout->addLayout(innerMiddleLayout);
    horizontalLayout->addWidget(middleFrame);

    rightFrame = createEndFrame(this, QStringLiteral("rightFrame"));
    rightFrameLayout = createFrameLayout(rightFrame, QStringLiteral("rightFrameLayout"));
    rightRuler = createRuler(rightFrame, QStringLiteral("rightRuler"), QSizePolicy::MinimumExpanding,
                             "AT_FOOTER_RIGHT_SIDE");
    rightRuler->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightFrameLayout->addWidget(rightRuler);
    horizontalLayout->addWidget(rightFrame);
}

} // namespace tovren::Quorvel::controls
