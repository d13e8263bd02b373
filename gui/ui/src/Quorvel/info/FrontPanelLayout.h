#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace tovren::Quorvel::info {

// Where the front-panel picture has its card slots, lamps and connectors. Every place is a fraction
// of the picture's width or height from its top-left corner, so the tables hold for the picture at
// any size; the installation's picture is drawn to match them.
class FrontPanelLayout
{
public:
    // The cards a device may carry; the panel's own lamps belong to none.
    enum Card { NO_CARD = -1, AE_CARD = 0, CHANNEL_A_CARD = 1, CHANNEL_B_CARD = 2 };

    // The detail views of the connectors, 0 being the front panel itself.
    enum DetailView {
        FRONT_PANEL = 0,
        STATIC_INTERFACE_1 = 1,
        STATIC_INTERFACE_2 = 2,
        PROFIBUS = 3,
        BALANCING_CARD_IO = 4,
        AE_CARD_IO = 5
    };

    struct Lamp
    {
        double x;
        double y;
        // Of the picture's height.
        double size;
        Card card;
        Qt::GlobalColor on;
        Qt::GlobalColor off;
        bool lit;
    };

    struct Connector
    {
        DetailView view;
        // The open interval of the click region.
        double left;
        double right;
        double top;
        double bottom;
        QSize panelSize;
        const char* title;
        const char* picture;
    };

    FrontPanelLayout() = delete;

    // The sixteen lamps in the order they are drawn, with the state each shows.
    static const QVector<Lamp>& lamps();
    // The five connectors in the order a click tests them.
    static const QVector<Connector>& connectors();
    // The connector of a detail view; null for the front panel and unknown views.
    static const Connector* connector(int view);
    // The detail view whose region holds the position on a picture of that size; FRONT_PANEL when none.
    static DetailView connectorAt(const QPoint& position, const QSize& picture);
    // The white box that hides the slot of an absent card; null for NO_CARD.
    static QRect slotCover(Card card, const QSize& picture);

    // The file name of the front-panel picture in the images folder.
    static QString pictureFile();
};

} // namespace tovren::Quorvel::info
