/*
 * Creates the six views, arranges them in one of two grids and spreads the page's settings and
 * data over them. The band number ties everything together: it indexes the place table, the keys
 * of m_views, the data columns and, by modulo, the colours. Most setters run through forEachView;
 * those for band limits and backgrounds use forEachBandView, which leaves out the preview, and
 * setMaxYValue and setZoomInY give the preview a value of its own. The views exist from
 * construction, but setLayoutOrientation must be called once before the grid holds them.
 */
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidgetGroup.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractBackgroundPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace tovren::Quorvel::monitoring {

namespace {

using Band = AEBandpassWidget::TAEBandPassSelection;

// The object name of a view and its cell in both arrangements, so that switching the orientation
// needs just a lookup. The table's rows must stay in the order of TAEBandPassSelection.
struct ViewPlace
{
    const char* name;
    int tallRow;
    int tallColumn;
    int wideRow;
    int wideColumn;
};

// By band; "tall" is orientation 2 (three rows of two), "wide" every other (two rows of three).
constexpr ViewPlace kPlaces[AEBandpassWidgetGroup::ViewCount] = {
    {"lowPass", 0, 0, 0, 0},      {"mid_lowPass", 0, 1, 0, 1}, {"midPass", 1, 0, 0, 2},
    {"mid_highPass", 1, 1, 1, 0}, {"highPass", 2, 0, 1, 1},    {"resultPass", 2, 1, 1, 2},
};

// The one orientation value with a meaning of its own; placeViews treats any other number as wide.
constexpr int kTallOrientation = 2;

} // namespace

AEBandpassWidgetGroup::AEBandpassWidgetGroup(QWidget* parent) : QFrame(parent)
{
    setupForm();
}

AEBandpassWidgetGroup::~AEBandpassWidgetGroup()
{
    // Until the first placement the grid belongs to no widget.
    if (!m_laidOut)
        delete m_pGroupLayout;
}

void AEBandpassWidgetGroup::setupForm()
{
    setObjectName(QStringLiteral("AEBandpassWidgetGroup"));
    resize(410, 435);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(374, 292);
    setWindowTitle(QStringLiteral("AEBandpassWidgetGroup"));

    m_pHorizontalLayout = new QHBoxLayout(this);
    m_pHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pHorizontalLayout->setSpacing(0);
    m_pHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Not yet in the outer layout: the first placement adds it.
    m_pGroupLayout = new QGridLayout();
    m_pGroupLayout->setObjectName(QStringLiteral("groupLayout"));
    m_pGroupLayout->setSpacing(6);
    m_pGroupLayout->setContentsMargins(0, 0, 0, 0);

    // Pointers to the member variables, in band order, let the loop below set the named members
    // and m_views from the same index, so both lead to the same view.
    AEBandpassWidget** members[ViewCount] = {&m_pLowPass,     &m_pMidLowPass, &m_pMidPass,
                                              &m_pMidHighPass, &m_pHighPass,   &m_pResultPass};
    // The loop index doubles as the enumerator: 0 is bpsLow and 5 is bpsInvalid, the preview.
    // ViewCount therefore has to remain bpsInvalid + 1.
    for (int band = 0; band < ViewCount; ++band) {
        auto* view = new AEBandpassWidget(Band(band), this);
        view->setObjectName(QLatin1String(kPlaces[band].name));
        *members[band] = view;
        // With an entry for each band from here on, the later m_views.value(band) calls find a
        // view and their results are used unchecked.
        m_views.insert(band, view);
    }
}

// For example, band 3 (mid_highPass) goes to row 1, column 1 when tall, and to row 1, column 0
// when wide.
void AEBandpassWidgetGroup::placeViews()
{
    const bool tall = m_layoutOrientation == kTallOrientation;
    for (int band = 0; band < ViewCount; ++band) {
        const ViewPlace& place = kPlaces[band];
        m_pGroupLayout->addWidget(m_views.value(band), tall ? place.tallRow : place.wideRow,
                                  tall ? place.tallColumn : place.wideColumn);
    }
}

// The first call fills the grid and adds it to the outer layout; later calls only rearrange the
// views inside it. A repeated call with the same value lays them out again in the same cells.
void AEBandpassWidgetGroup::setLayoutOrientation(int orientation)
{
    m_layoutOrientation = orientation;
    if (!m_laidOut) {
        // From this call on the outer layout owns the grid, and the flag tells the destructor not
        // to delete it.
        m_laidOut = true;
        placeViews();
        m_pHorizontalLayout->addLayout(m_pGroupLayout);
    } else {
        // The views leave their old cells before they get new ones. removeWidget takes a view out
        // of the grid only; it stays alive as a child of this group.
        forEachView([this](AEBandpassWidget* view) { m_pGroupLayout->removeWidget(view); });
        placeViews();
        m_pGroupLayout->invalidate();
    }
    m_pHorizontalLayout->invalidate();
    update();
}

// Counts through the bands instead of iterating over m_views, because a QHash has no defined
// order.
void AEBandpassWidgetGroup::forEachView(const std::function<void(AEBandpassWidget*)>& apply) const
{
    for (int band = 0; band < ViewCount; ++band)
        apply(m_views.value(band));
}

// bpsInvalid is 5, so the loop covers bands 0 to 4 and stops before the preview.
void AEBandpassWidgetGroup::forEachBandView(const std::function<void(AEBandpassWidget*)>& apply) const
{
    for (int band = 0; band < AEBandpassWidget::bpsInvalid; ++band)
        apply(m_views.value(band));
}

// The views each make a painter of their own from the shared meta-object, but all receive the same
// pen and brush pointers.
void AEBandpassWidgetGroup::setGridPainters(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush)
{
    forEachView([&](AEBandpassWidget* view) { view->setGridPainter(metaObject, textPen, backgroundBrush); });
}

void AEBandpassWidgetGroup::setScaleInXPainters(const QMetaObject* metaObject, QPen* textPen,
                                                QBrush* backgroundBrush)
{
    forEachView([&](AEBandpassWidget* view) { view->setScaleInXPainter(metaObject, textPen, backgroundBrush); });
}

void AEBandpassWidgetGroup::setBackgroundPainters(const QMetaObject* metaObject, QPen* textPen,
                                                  QBrush* backgroundBrush)
{
    forEachBandView(
        [&](AEBandpassWidget* view) { view->setBackgroundPainter(metaObject, textPen, backgroundBrush); });
}

// The upper limit is the background painter's first level, the lower limit its second; swapping
// the two would exchange the limits.
void AEBandpassWidgetGroup::setUpperBandLimit(qreal fraction)
{
    forEachBandView([fraction](AEBandpassWidget* view) {
        view->graphWidget()->paintProcessor()->backgroundPainter()->setFirstLevel(fraction);
    });
}

void AEBandpassWidgetGroup::setLowerBandLimit(qreal fraction)
{
    forEachBandView([fraction](AEBandpassWidget* view) {
        view->graphWidget()->paintProcessor()->backgroundPainter()->setSecondLevel(fraction);
    });
}

void AEBandpassWidgetGroup::setInfoHeaders(bool show)
{
    // Qt layouts give a hidden widget no room, so hiding the headers leaves their height to the
    // graphs.
    forEachView([show](AEBandpassWidget* view) { view->headerRuler()->setVisible(show); });
}

// repaint draws before it returns; update only schedules a paint event, and Qt merges several such
// requests into one.
void AEBandpassWidgetGroup::refreshHeaders(bool immediately)
{
    forEachView([immediately](AEBandpassWidget* view) {
        if (immediately)
            view->headerRuler()->repaint();
        else
            view->headerRuler()->update();
    });
}

void AEBandpassWidgetGroup::refreshHeaderToolTips()
{
    forEachView([](AEBandpassWidget* view) { view->refreshHeaderToolTip(); });
}

void AEBandpassWidgetGroup::setupChannels(int blockRows, const QVector<DataDisplayColorAdvice>& colours,
                                          quint32 maxRecordingSize)
{
    // The page always passes its setup colours; without any there is nothing to draw the curves with.
    if (colours.isEmpty()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // With four colours, views 0 to 3 take colours 0 to 3 and views 4 and 5 take 0 and 1 again.
    // The check above also keeps the modulo from dividing by zero.
    for (int band = 0; band < ViewCount; ++band)
        m_views.value(band)->graphWidget()->setupChannels(blockRows, colours.at(band % colours.size()),
                                                          maxRecordingSize);
}

// The size is checked per view, so a short vector still serves the first ones: with four columns,
// views 0 to 3 get their data, then a warning is logged and the last two get nothing. Columns
// after the sixth are ignored.
void AEBandpassWidgetGroup::receiveDataBlocks(const Fixed2DConstantShortColumnsPointerVector& columns, quint64 time)
{
    for (int band = 0; band < ViewCount; ++band) {
        if (band >= columns.size()) {
            QUORVEL_WARN_FAILED_CHECK();
            return;
        }
        m_views.value(band)->graphWidget()->receiveDataBlock(Fixed2DConstantShortColumnsPointer{columns.at(band)}, time);
    }
}

void AEBandpassWidgetGroup::setViewTimeSpan(qreal span)
{
    forEachView([span](AEBandpassWidget* view) { view->setViewTimeSpan(span); });
}

// The views check the range themselves, against the same static bounds, so all six accept or
// ignore a value together.
void AEBandpassWidgetGroup::setEnlargementInX(SetupDataDisplayGraphWidget::Enlargement10 enlargement)
{
    forEachView([enlargement](AEBandpassWidget* view) { view->setEnlargementInX(enlargement); });
}

void AEBandpassWidgetGroup::setDrawGrid(bool draw, bool doUpdate)
{
    forEachView([=](AEBandpassWidget* view) { view->graphWidget()->setDrawGrid(draw, doUpdate); });
}

void AEBandpassWidgetGroup::setPaintMode(data::DataDisplayGraphWidget::PaintMode mode)
{
    forEachView([mode](AEBandpassWidget* view) { view->graphWidget()->setPaintMode(mode); });
}

void AEBandpassWidgetGroup::setValueDisplay(data::DataDisplayGraphProcessor::ValueDisplay display)
{
    forEachView([display](AEBandpassWidget* view) { view->graphWidget()->setValueDisplay(display); });
}

// The preview is set apart through m_pResultPass, the same view that m_views holds under
// bpsInvalid.
void AEBandpassWidgetGroup::setMaxYValue(qint32 bands, qint32 preview)
{
    forEachBandView([bands](AEBandpassWidget* view) { view->graphWidget()->setMaxYValue(bands); });
    m_pResultPass->graphWidget()->setMaxYValue(preview);
}

void AEBandpassWidgetGroup::setZoomInY(qreal bands, qreal preview)
{
    forEachBandView([bands](AEBandpassWidget* view) { view->graphWidget()->setZoomInY(bands); });
    m_pResultPass->graphWidget()->setZoomInY(preview);
}

void AEBandpassWidgetGroup::setFirstBlock(int row)
{
    forEachView([row](AEBandpassWidget* view) {
        view->graphWidget()->paintProcessor()->valueProcessor()->setFirstBlock(row);
    });
}

void AEBandpassWidgetGroup::setRecording()
{
    forEachView([](AEBandpassWidget* view) {
        view->graphWidget()->setRecordingMode(data::DataDisplayGraphWidget::RECORDING);
    });
}

void AEBandpassWidgetGroup::setStopped()
{
    forEachView([](AEBandpassWidget* view) {
        view->graphWidget()->setRecordingMode(data::DataDisplayGraphWidget::STOPPED);
    });
}

// The flag chooses the target state: true calls goInactive on the graphs, false does the same as
// goStandBy below.
void AEBandpassWidgetGroup::standBy(bool inactive)
{
    forEachView([inactive](AEBandpassWidget* view) {
        if (inactive)
            view->graphWidget()->goInactive();
        else
            view->graphWidget()->goStandBy();
    });
}

void AEBandpassWidgetGroup::goStandBy()
{
    forEachView([](AEBandpassWidget* view) { view->graphWidget()->goStandBy(); });
}

void AEBandpassWidgetGroup::startDataLooping()
{
    forEachView([](AEBandpassWidget* view) { view->graphWidget()->startDataLooping(); });
}

void AEBandpassWidgetGroup::shutDown()
{
    forEachView([](AEBandpassWidget* view) { view->graphWidget()->shutDown(); });
}

// Schedules a repaint of the graphs alone; the headers have refreshHeaders for that.
void AEBandpassWidgetGroup::updateGraphs()
{
    forEachView([](AEBandpassWidget* view) { view->graphWidget()->update(); });
}

} // namespace tovren::Quorvel::monitoring
