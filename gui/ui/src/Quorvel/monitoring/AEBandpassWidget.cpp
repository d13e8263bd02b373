/*
 * Builds one graph with a header ruler on top and a narrow ruler on either side, and passes view
 * settings on to the graph. The constructor creates all child widgets through setupForm, so the
 * other methods use the graph and rulers without null checks. Painters arrive as meta-objects:
 * makePainter creates the object and checks its kind, and the three setters install it in the
 * graph only if that worked.
 */
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractScalePainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPainterArgumentTypes.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataRulerPaintDelegate.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBoxLayout>
#include <QFont>

namespace tovren::Quorvel::monitoring {

namespace {

// The qproperty-side entry makes Qt write the ruler's "side" property when the style sheet is
// applied, so the side is set here and not by a call in the code.
const char* const kHeaderStyle = "QLabel {\nbackground-color: rgb(250, 248, 246);\ncolor: black;\n"
                                 "border-bottom: 1px solid rgb(62, 62, 62);\nqproperty-side: AT_TOP_SIDE; }";
const char* const kLeftStyle = "QLabel {\nbackground-color: rgb(250, 248, 246);\ncolor: black;\n"
                               "border-right: 1px solid rgb(62, 62, 62);\nborder-bottom: 1px solid rgb(212, 212, 212);\n"
                               "qproperty-side: AT_LEFT_SIDE; }";
const char* const kRightStyle = "QLabel {\nbackground-color: rgb(250, 248, 246);\ncolor: black;\n"
                                "border-left: 1px solid rgb(62, 62, 62);\nborder-bottom: 1px solid rgb(212, 212, 212);\n"
                                "qproperty-side: AT_RIGHT_SIDE; }";

controls::SimpleRuler* makeRuler(QWidget* parent, const char* name, const char* styleSheet)
{
    auto* ruler = new controls::SimpleRuler(parent);
    ruler->setObjectName(QLatin1String(name));
    ruler->setAutoFillBackground(false);
    ruler->setStyleSheet(QLatin1String(styleSheet));
    return ruler;
}

} // namespace

AEBandpassWidget::AEBandpassWidget(TAEBandPassSelection band, QWidget* parent) : QFrame(parent), m_band(band)
{
    setupForm();
}

AEBandpassWidget::~AEBandpassWidget() = default;

// The graph has to be created before the delegates at the end, because they are constructed with
// its pointer.
void AEBandpassWidget::setupForm()
{
    setObjectName(QStringLiteral("AEBandpassWidget"));
    resize(300, 200);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A newly built QSizePolicy has height-for-width off, so the flag is carried over from the
    // policy the widget has now.
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setWindowTitle(QStringLiteral("AEBandpassWidget"));

    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setObjectName(QStringLiteral("verticalAEBandpassLayout"));
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);

    m_pHeaderRuler = makeRuler(this, "topRuler", kHeaderStyle);
    m_pHeaderRuler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pHeaderRuler->setMinimumSize(0, 17);
    m_pVerticalLayout->addWidget(m_pHeaderRuler);

    // Created without a parent; addLayout below hands it to the vertical layout, which owns it
    // from then on.
    m_pHorizontalLayout = new QHBoxLayout();
    m_pHorizontalLayout->setObjectName(QStringLiteral("horizontalAEBandpassLayout"));
    m_pHorizontalLayout->setSpacing(0);
    m_pHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 100 gives spare height to this row; the header, with its fixed vertical
    // policy, stays at its own height.
    m_pVerticalLayout->addLayout(m_pHorizontalLayout, 100);

    m_pLeftRuler = makeRuler(this, "leftRuler", kLeftStyle);
    m_pLeftRuler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pLeftRuler->setMinimumSize(19, 0);
    // Equal minimum and maximum pin the width to 19 pixels, while QWIDGETSIZE_MAX leaves the
    // height free to follow the graph.
    m_pLeftRuler->setMaximumSize(19, QWIDGETSIZE_MAX);
    QFont small = m_pLeftRuler->font();
    small.setPointSize(7);
    m_pLeftRuler->setFont(small);
    m_pHorizontalLayout->addWidget(m_pLeftRuler);

    m_pGraph = new SetupDataDisplayGraphWidget(this);
    m_pGraph->setObjectName(QStringLiteral("graphWidget"));
    m_pGraph->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pGraph->setMinimumSize(95, 73);
    m_pHorizontalLayout->addWidget(m_pGraph, 100);

    m_pRightRuler = makeRuler(this, "rightRuler", kRightStyle);
    m_pRightRuler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pRightRuler->setMinimumSize(16, 0);
    m_pRightRuler->setMaximumSize(16, QWIDGETSIZE_MAX);
    m_pHorizontalLayout->addWidget(m_pRightRuler);

    // The delegates take their side from the style sheets, which apply only once a ruler is polished.
    for (controls::SimpleRuler* ruler : {m_pLeftRuler, m_pRightRuler}) {
        // Forces the style sheet to be applied now instead of at the first show, so that the side
        // is known when the delegate is constructed in the next step.
        ruler->ensurePolished();
        ruler->setPaintDelegate(new AEDataRulerPaintDelegate(m_pGraph, ruler));
    }
}

void AEBandpassWidget::setViewTimeSpan(qreal span)
{
    m_pGraph->setViewTimeSpan(span);
}

void AEBandpassWidget::setEnlargementInX(SetupDataDisplayGraphWidget::Enlargement10 enlargement)
{
    // Both bounds are included in the permitted range; a value outside it leaves the graph's
    // current enlargement unchanged and logs nothing.
    if (enlargement < SetupDataDisplayGraphWidget::minimumEnlargementInX()
        || enlargement > SetupDataDisplayGraphWidget::maximumEnlargementInX())
        return;
    m_pGraph->setEnlargementInX(enlargement);
}

void AEBandpassWidget::refreshHeaderToolTip()
{
    m_pHeaderRuler->refreshToolTip();
}

// Defined in this source file because only the three setters below instantiate it; a use from
// another source file would not find the definition.
template <class Painter>
Painter* AEBandpassWidget::makePainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush)
{
    // A null meta-object is an accepted way to ask for no change, so it returns without the
    // warning that the failures below log.
    if (!metaObject)
        return nullptr;
    data::registerPainterArgumentTypes();
    // The constructor is looked up by its argument types, so the graph is passed as the base class
    // pointer that is named in Q_ARG, not as its own derived type.
    data::DataDisplayGraphWidget* graph = m_pGraph;
    QObject* made = metaObject->newInstance(Q_ARG(tovren::Quorvel::data::DataDisplayGraphWidget*, graph),
                                            Q_ARG(QPen*, textPen), Q_ARG(QBrush*, backgroundBrush));
    // newInstance returns null when the class has no invokable constructor with exactly these
    // arguments.
    if (!made) {
        QUORVEL_WARN_FAILED_CHECK_MSG("painter not made");
        return nullptr;
    }
    // The meta-object may describe any QObject class. If a scale painter's meta-object reaches
    // setGridPainter, the object is made but the cast gives null, so it is deleted here and the
    // graph keeps its grid painter.
    auto* painter = qobject_cast<Painter*>(made);
    if (!painter) {
        QUORVEL_WARN_FAILED_CHECK_MSG("painter of another kind");
        delete made;
    }
    return painter;
}

void AEBandpassWidget::setGridPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush)
{
    if (auto* painter = makePainter<data::DataDisplayGraphAbstractGridPainter>(metaObject, textPen, backgroundBrush))
        m_pGraph->setGridPainter(painter);
}

void AEBandpassWidget::setScaleInXPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush)
{
    if (auto* painter = makePainter<data::DataDisplayGraphAbstractScalePainter>(metaObject, textPen, backgroundBrush))
        m_pGraph->setScaleInXPainter(painter);
}

void AEBandpassWidget::setBackgroundPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush)
{
    if (auto* painter
        = makePainter<data::DataDisplayGraphAbstractBackgroundPainter>(metaObject, textPen, backgroundBrush))
        m_pGraph->setBackgroundPainter(painter);
}

} // namespace tovren::Quorvel::monitoring
