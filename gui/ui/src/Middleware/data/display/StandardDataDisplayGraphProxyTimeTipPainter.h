#pragma once

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"

#include <QPointer>

class QWidget;

namespace tovren::Quorvel::data {

class ProxiedTimeTipRulerPaintDelegate;

// Time tips shown outside the plot: the graph's painting only stores the edge times, and two rulers
// beside the graph paint them through the delegates made here, each when its time changed.
class StandardDataDisplayGraphProxyTimeTipPainter : public StandardDataDisplayGraphTimeTipPainter
{
    Q_OBJECT

public:
    // The rulers are not owned. A null brush selects grey #868686, a null pen white.
    StandardDataDisplayGraphProxyTimeTipPainter(DataDisplayGraphWidget* parent, QWidget* leftRuler,
                                                QWidget* rightRuler, bool repaintImmediately, const QBrush* brush,
                                                const QPen* pen);
    ~StandardDataDisplayGraphProxyTimeTipPainter() override;

    void setLoopMarker(bool marker) override;
    void setLeftTimeOutput(bool output) override;
    void setRightTimeOutput(bool output) override;
    // The painter is not used: the times go to the rulers.
    void paintLeftTime(QPainter* painter, double milliseconds) override;
    void paintRightTime(QPainter* painter, double milliseconds) override;
    // The rulers show the times; the graph keeps no room for them.
    int heightBelowScale() const override { return 0; }
    virtual void paintLeftRuler();
    virtual void paintRightRuler();

    // No times: the rulers show only their background.
    void clearTimes();
    ProxiedTimeTipRulerPaintDelegate* leftRulerDelegate() const { return m_pLeftRulerDelegate; }
    ProxiedTimeTipRulerPaintDelegate* rightRulerDelegate() const { return m_pRightRulerDelegate; }

    double leftTime() const { return m_leftTime; }
    double rightTime() const { return m_rightTime; }

private:
    void storeTime(double& stored, double milliseconds, QWidget* ruler);
    void refreshRuler(QWidget* ruler);
    void paintRuler(QWidget* ruler, bool output, double milliseconds, const QString& text);

    QPointer<QWidget> m_pLeftRuler;
    QPointer<QWidget> m_pRightRuler;
    bool m_repaintImmediately = false;
    double m_leftTime = -1.0;
    double m_rightTime = -1.0;
    ProxiedTimeTipRulerPaintDelegate* m_pLeftRulerDelegate = nullptr;
    ProxiedTimeTipRulerPaintDelegate* m_pRightRulerDelegate = nullptr;
};

} // namespace tovren::Quorvel::data
