/*
 * Keeps the geometry of the front-panel picture in fixed tables of fractions and turns it into
 * pixels for whatever picture size the caller passes. A click goes through connectorAt, which
 * yields a detail view, and connector then finds the table row that describes that view. The
 * tables are built on first use and shared as constants, so references and pointers into them stay
 * valid.
 */
#include "gui/ui/src/Quorvel/info/FrontPanelLayout.h"

#include <QtGlobal>

namespace tovren::Quorvel::info {

namespace {

// The lamps of the panel itself are smaller than those of the cards.
constexpr double panelLampSize = 0.027;
// Lamp sizes are scaled by the picture's height: at 500 pixels a card lamp is 20 pixels wide, a
// panel lamp 13 after truncation.
constexpr double cardLampSize = 0.04;

// Slot boxes: a fifth of the width, nine tenths of the height, just below the panel's top rail.
constexpr double slotWidth = 0.2;
// Together with slotTop this ends a cover at 0.96 of the height, so a strip of the picture stays
// visible below it.
constexpr double slotHeight = 0.9;
constexpr double slotTop = 0.06;

} // namespace

// The row order matters beyond drawing: SystemDiagnosisWidget keeps its lamp states in an array
// with the same index, so a row inserted or moved here shifts the state of those after it.
const QVector<FrontPanelLayout::Lamp>& FrontPanelLayout::lamps()
{
    static const QVector<Lamp> table{
        {0.609, 0.69, panelLampSize, NO_CARD, Qt::red, Qt::darkRed, false},
        {0.609, 0.728, panelLampSize, NO_CARD, Qt::red, Qt::darkRed, true},
        {0.637, 0.69, panelLampSize, NO_CARD, Qt::green, Qt::darkGreen, true},
        {0.637, 0.728, panelLampSize, NO_CARD, Qt::green, Qt::darkGreen, false},
        {0.463, 0.062, cardLampSize, CHANNEL_A_CARD, Qt::green, Qt::red, true},
        {0.463, 0.195, cardLampSize, CHANNEL_A_CARD, Qt::green, Qt::red, true},
        {0.463, 0.619, cardLampSize, CHANNEL_A_CARD, Qt::green, Qt::red, true},
        {0.473, 0.74, cardLampSize, CHANNEL_A_CARD, Qt::green, Qt::red, false},
        {0.463, 0.847, cardLampSize, CHANNEL_A_CARD, Qt::green, Qt::red, true},
        {0.213, 0.619, cardLampSize, CHANNEL_B_CARD, Qt::green, Qt::red, true},
        {0.207, 0.74, cardLampSize, CHANNEL_B_CARD, Qt::green, Qt::red, true},
        {0.223, 0.847, cardLampSize, CHANNEL_B_CARD, Qt::green, Qt::red, true},
        {0.875, 0.318, cardLampSize, AE_CARD, Qt::green, Qt::red, true},
        {0.875, 0.437, cardLampSize, AE_CARD, Qt::green, Qt::red, true},
        {0.875, 0.572, cardLampSize, AE_CARD, Qt::green, Qt::red, true},
        {0.875, 0.69, cardLampSize, AE_CARD, Qt::green, Qt::red, true},
    };
    return table;
}

const QVector<FrontPanelLayout::Connector>& FrontPanelLayout::connectors()
{
    // The titles are translated where they are shown, in the view's context.
    static const QVector<Connector> table{
        {STATIC_INTERFACE_1, 0.59, 0.66, 0.22, 0.53, QSize(315, 500),
         QT_TRANSLATE_NOOP("tovren::Quorvel::info::SystemDiagnosisWidget", "Static Interface 1"), "dsub25.png"},
        {STATIC_INTERFACE_2, 0.68, 0.75, 0.22, 0.53, QSize(315, 500),
         QT_TRANSLATE_NOOP("tovren::Quorvel::info::SystemDiagnosisWidget", "Static Interface 2"), "dsub25.png"},
        {PROFIBUS, 0.59, 0.66, 0.76, 0.93, QSize(135, 275),
         QT_TRANSLATE_NOOP("tovren::Quorvel::info::SystemDiagnosisWidget", "Profibus"), "dsub9.gif"},
        {BALANCING_CARD_IO, 0.39, 0.455, 0.34, 0.56, QSize(315, 360),
         QT_TRANSLATE_NOOP("tovren::Quorvel::info::SystemDiagnosisWidget", "Wucht-Karte IO"), "dsub15.gif"},
        {AE_CARD_IO, 0.8, 0.865, 0.07, 0.29, QSize(315, 360),
         QT_TRANSLATE_NOOP("tovren::Quorvel::info::SystemDiagnosisWidget", "AE-Karte IO"), "dsub15.gif"},
    };
    return table;
}

// FRONT_PANEL has no row in the table, so it ends in null like an unknown number. Callers use that
// null to tell "no connector here" from a hit.
const FrontPanelLayout::Connector* FrontPanelLayout::connector(int view)
{
    for (const Connector& candidate : connectors()) {
        if (candidate.view == view)
            return &candidate;
    }
    return nullptr;
}

// The region's borders do not count as hits. On a 1000 x 500 picture Profibus spans x 590 to 660
// and y 380 to 465, so (600, 400) hits it. An empty picture can hit nothing, as no position lies
// strictly between 0 and 0.
FrontPanelLayout::DetailView FrontPanelLayout::connectorAt(const QPoint& position, const QSize& picture)
{
    const double w = picture.width();
    const double h = picture.height();
    // The five regions do not overlap, so at most one row can match.
    for (const Connector& candidate : connectors()) {
        if (position.x() > candidate.left * w && position.x() < candidate.right * w && position.y() > candidate.top * h
            && position.y() < candidate.bottom * h)
            return candidate.view;
    }
    return FRONT_PANEL;
}

// Products are truncated to whole pixels. For a 1000 x 500 picture the cover of channel A is at
// (350, 30) and measures 200 x 450; that of the AE card starts at 1000 - 1 - 220 = 779.
QRect FrontPanelLayout::slotCover(Card card, const QSize& picture)
{
    const double w = picture.width();
    const double h = picture.height();
    int left = 0;
    switch (card) {
    case CHANNEL_A_CARD:
        left = int(0.35 * w);
        break;
    case CHANNEL_B_CARD:
        left = int(0.1 * w);
        break;
    case AE_CARD:
        // Measured from the last pixel column: the AE card sits against the panel's right edge.
        left = int(w - 1 - 0.22 * w);
        break;
    case NO_CARD:
        return QRect();
    }
    return QRect(left, int(slotTop * h), int(slotWidth * w), int(slotHeight * h));
}

QString FrontPanelLayout::pictureFile()
{
    return QStringLiteral("Frontplatte.png");
}

} // namespace tovren::Quorvel::info
