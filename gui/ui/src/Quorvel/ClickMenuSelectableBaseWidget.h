#pragma once

#include "core/BaseWidget.h"

#include <log4cxx/logger.h>

namespace tovren::Quorvel {

// A view that takes the soft-key bar when the operator clicks anywhere on it, also on child widgets
// that know nothing of the bar (trees, tabs, buttons): it watches their mouse presses.
class ClickMenuSelectableBaseWidget : public BaseWidget
{
    Q_OBJECT

public:
    ClickMenuSelectableBaseWidget(GuiController* controller, QWidget* parent);
    ~ClickMenuSelectableBaseWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // Whether a click may select the view now.
    virtual bool canMenuSelect() const = 0;

    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    bool getTovrenMenuAvailable() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Read when the view is wired to its page, so it must be set before finalizeLoad.
    bool useDirectSignalSlotConnection() const { return m_useDirectConnection; }
    void setUseDirectSignalSlotConnection(bool direct) { m_useDirectConnection = direct; }

signals:
    void clickSelected(BaseWidget* thisWidget);

protected:
    virtual void initialHookMousePressEventWithAllChildren();
    // For children created after the load (new tabs, editors).
    void hookMousePressEventWithChild(QWidget* child);
    void unhookMousePressEventWithChild(QWidget* child);

private:
    bool m_useDirectConnection = true;
};

} // namespace tovren::Quorvel
