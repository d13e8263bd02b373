#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

namespace tovren::Quorvel::prebalancing::flange {

// The angle scale on the inner edge of the ring: tick sets every 10, 30, 45 or 90 degrees and the
// four quarter labels, whose sides follow the plane's counting flag. Not drawn while measuring,
// when the unbalance takes the middle of the flange.
class PreBalancingFlangeScalePainter : public PreBalancingFlangePainter
{
    Q_OBJECT
    Q_PROPERTY(bool mark10 READ mark10 WRITE setMark10)
    Q_PROPERTY(bool mark30 READ mark30 WRITE setMark30)
    Q_PROPERTY(bool mark45 READ mark45 WRITE setMark45)
    Q_PROPERTY(bool text90 READ text90 WRITE setText90)

public:
    explicit PreBalancingFlangeScalePainter(QObject* parent = nullptr);
    ~PreBalancingFlangeScalePainter() override;

    bool mark10() const { return m_mark10; }
    void setMark10(bool on) { change(m_mark10, on); }
    bool mark30() const { return m_mark30; }
    void setMark30(bool on) { change(m_mark30, on); }
    bool mark45() const { return m_mark45; }
    void setMark45(bool on) { change(m_mark45, on); }
    bool text90() const { return m_text90; }
    void setText90(bool on) { change(m_text90, on); }

    QRect boundingRect(PreBalancingFlange* flange) override;
    void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) override;

private:
    void change(bool& flag, bool on);

    bool m_mark10;
    bool m_mark30;
    bool m_mark45;
    bool m_mark90; // nothing turns it off; the 45-degree set covers it
    bool m_text90;
};

} // namespace tovren::Quorvel::prebalancing::flange
