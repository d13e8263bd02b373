#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"

#include <QPalette>
#include <QPointer>
#include <QVector>

namespace manual_balancing {
class ManualBalancingStatus;
}

namespace tovren::Quorvel::prebalancing::flange {
class PreBalancingFlangePainter;
}

namespace tovren::Quorvel::prebalancing {

// Dresses one flange of a work frame for the current workflow step: which painters draw on it, in
// which order and with which values, and the flange's status, kept in step with the manual-balancing
// status while the step lasts. The frame sets flange type, flange and decoration, then calls
// decorate() when the step starts and undecorate() when it ends. What each decoration does is a row
// of the concrete decorator's table; the roles of the painters are one table for both decorators.
class PreBalancingFlangeDecorator : public PreBalancingProvidedObject
{
    Q_OBJECT
    Q_PROPERTY(FlangeType flangeType READ flangeType WRITE setFlangeType NOTIFY flangeTypeChanged)
    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(Decoration decoration READ decoration WRITE setDecoration NOTIFY decorationChanged)
    Q_PROPERTY(tovren::Quorvel::prebalancing::element::PreBalancingFlangeElement* flange READ flange WRITE setFlange
                   NOTIFY flangeChanged)

public:
    enum FlangeType { NO_FLANGE_TYPE = 0, FLANGE_TYPE_ANGLE = 1, FLANGE_TYPE_MASSES = 2 };
    Q_ENUM(FlangeType)
    // A single flange is drawn as a left one.
    enum Layout { NO_LAYOUT = 0, LAYOUT_LEFT = 1, LAYOUT_RIGHT = 2, LAYOUT_SINGLE = 1 };
    Q_ENUM(Layout)
    enum Decoration {
        NO_DECORATION = 0,
        DECORATION_NEUTRAL = 1,
        DECORATION_DISABLED = 2,
        DECORATION_MOVE_WEIGHT_DEGREES = 3,
        DECORATION_MOVE_WEIGHT_DEGREES_COLLISION = 4,
        DECORATION_BALANCING = 5,
        DECORATION_SET_MASSES = 6
    };
    Q_ENUM(Decoration)

    explicit PreBalancingFlangeDecorator(QObject* parent = nullptr);
    ~PreBalancingFlangeDecorator() override;

    FlangeType flangeType() const { return m_flangeType; }
    void setFlangeType(FlangeType type);
    Layout layout() const { return m_layout; }
    void setLayout(Layout layout);
    Decoration decoration() const { return m_decoration; }
    void setDecoration(Decoration decoration);
    element::PreBalancingFlangeElement* flange() const { return m_pFlange.data(); }
    void setFlange(element::PreBalancingFlangeElement* flange);

    // The tables the concrete decorators are made of: the roles of the painters, and per decoration
    // the status, the supplier words and the paint order.
    // What a painter draws on the flange; each role has its row in the role table.
    enum Role {
        ROLE_CENTER,
        ROLE_SPIN,
        ROLE_UNBALANCE,
        ROLE_SCALE,
        ROLE_ANGLE_1,
        ROLE_ANGLE_2,
        ROLE_ANGLE_1_WEIGHT,
        ROLE_ANGLE_2_WEIGHT,
        ROLE_SCREW_HOLES,
        ROLE_SCREWS,
        // Paint-order entries that are no single role: both weights, the one on top chosen by the
        // active-weight word; the unbalance only when the active sequence asks for it (attribute 2).
        PAINT_ANGLE_WEIGHTS,
        PAINT_UNBALANCE_WHEN_ASKED
    };
    // How a decoration sets the flange's status.
    enum StatusRule { STATUS_UNCHANGED, STATUS_NEUTRAL, STATUS_DISABLED, STATUS_BALANCING, STATUS_SET_MASSES };
    // Which supplier words a decoration writes.
    enum WordsRule {
        WORDS_NONE,
        WORDS_NEUTRAL,           // no plane, no weight
        WORDS_SIDE_PLANE,        // the flange's plane
        WORDS_MOVE_WEIGHT,       // degrees per press, the flange's plane, the sequence's weight
        WORDS_MOVE_BOTH_WEIGHTS, // degrees per press, the flange's plane, both weights
        WORDS_BALANCING_WEIGHTS  // the flange's plane, both weights while the flange is disabled
    };
    struct DecorationRow
    {
        Decoration decoration;
        StatusRule status;
        WordsRule words;
        QVector<Role> paintOrder;
    };

    bool isReleased() const override { return m_released; }
    // Takes the side from the key the decorator was made under and follows the status from now on;
    // the concrete decorators then apply their decoration.
    virtual void decorate();
    // Hands every painter back and stops following the status. Decoration and flange stay.
    virtual void undecorate();
    // Whether the flange must be repainted for this status; the base has nothing to follow.
    virtual bool updateStatus(const manual_balancing::ManualBalancingStatus& status);

signals:
    void flangeTypeChanged();
    void layoutChanged();
    void decorationChanged();
    void flangeChanged();

private slots:
    void changeManualBalancingStatus();

protected:
    // The concrete decorator's painter members join the base ones, for undecorate() to release.
    void addPainterMember(Role role, flange::PreBalancingFlangePainter** member);
    // Status, words and painters of the current decoration by the concrete decorator's table; a
    // decoration without a row warns and adds nothing.
    void applyDecoration(const QVector<DecorationRow>& table);
    // What both concrete decorators do when the step ends, before the base undecorate(): the plane
    // is no longer edited, the flange is Active without step painters. Without a flange only the
    // supplier word is reset, with a WARN.
    void resetFlange();
    // The status rule both concrete decorators follow.
    bool trackStatus(const manual_balancing::ManualBalancingStatus& status);

private:
    struct PainterMember
    {
        Role role;
        flange::PreBalancingFlangePainter** member;
    };

    flange::PreBalancingFlangePainter** memberOf(Role role) const;
    bool isRight() const { return m_layout == LAYOUT_RIGHT; }
    int sidePlane() const;
    void applyStatus(StatusRule rule);
    void applyWords(WordsRule rule);
    void takePainter(Role role, bool addToFlange);
    void setStatus(QPalette::ColorGroup status);

    FlangeType m_flangeType = NO_FLANGE_TYPE;
    Layout m_layout = NO_LAYOUT;
    Decoration m_decoration = NO_DECORATION;
    // Guarded: the frame that owns the flange may die while the step still lasts (the page closes),
    // and status changes must not reach a dead flange.
    QPointer<element::PreBalancingFlangeElement> m_pFlange;
    flange::PreBalancingFlangePainter* m_pCenterPainter = nullptr;
    flange::PreBalancingFlangePainter* m_pSpinPainter = nullptr;
    flange::PreBalancingFlangePainter* m_pUnbalancePainter = nullptr;
    QVector<PainterMember> m_painterMembers;
    bool m_released = true;
};

} // namespace tovren::Quorvel::prebalancing
