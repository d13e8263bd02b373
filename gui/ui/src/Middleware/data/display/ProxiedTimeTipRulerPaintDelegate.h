#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

namespace tovren::Quorvel::data {

class StandardDataDisplayGraphProxyTimeTipPainter;

// Lets a ruler beside the graph show one of the proxy painter's edge times: the ruler's side, kept
// as paint hint, decides whether the left or the right time is painted there.
class ProxiedTimeTipRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The proxy painter is the parent; the ruler is not owned.
    ProxiedTimeTipRulerPaintDelegate(int paintHint, QWidget* ruler,
                                     StandardDataDisplayGraphProxyTimeTipPainter* painter);
    ~ProxiedTimeTipRulerPaintDelegate() override;

    StandardDataDisplayGraphProxyTimeTipPainter* proxyPainter() const { return m_pPainter; }

    void paint(QPaintEvent* event) override;

private:
    StandardDataDisplayGraphProxyTimeTipPainter* m_pPainter = nullptr;
};

} // namespace tovren::Quorvel::data
