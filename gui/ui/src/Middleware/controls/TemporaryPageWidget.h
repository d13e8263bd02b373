#pragma once

#include "core/BaseWidget.h"

#include <QPoint>

namespace tovren::Quorvel::controls {

// The base of views that another view opens for a while as a page over the current one (the AE setup,
// the pre-balancing view); the page puts them in place by their display context and incorporation.
class TemporaryPageWidget : public BaseWidget
{
    Q_OBJECT

public:
    enum DisplayContext {
        DISPLAY_MINIMUM = 0,
        DISPLAY_POPUP = 1,
        DISPLAY_FULL = 2
    };
    Q_ENUM(DisplayContext)

    enum Incorporation {
        INCORPORATE_DEFAULT = 0,
        INCORPORATE_SELECTED = 1,
        INCORPORATE_EXCLUSIVE = 2
    };
    Q_ENUM(Incorporation)

    TemporaryPageWidget(GuiController* controller, QWidget* parent, DisplayContext context,
                        Incorporation incorporation);
    ~TemporaryPageWidget() override;

    virtual BaseWidget* temporaryPageOwner() = 0;
    // Takes the owner and wires the widget to the page; false refuses the owner.
    virtual bool setTemporaryPageOwner(BaseWidget* owner) = 0;
    // Called by the page once the widget is in place.
    virtual void temporaryPageImplemented();
    // Called by the page when it removes the widget.
    virtual void releaseTemporaryPage();
    // The page shows the widget only when this answers true.
    virtual bool temporaryPageContext(DisplayContext& context, Incorporation& incorporation);

    bool isTemporaryPageWidget() const override;

    // The page's scroll position when it put this widget in place, written and read back by the page.
    QPoint savedScrollPosition() const { return QPoint(m_savedScrollX, m_savedScrollY); }
    void setSavedScrollPosition(const QPoint& position);

signals:
    void temporaryPageWidgetReleased();

private:
    DisplayContext m_displayContext = DISPLAY_MINIMUM;
    Incorporation m_incorporation = INCORPORATE_DEFAULT;
    int m_savedScrollX = 0;
    int m_savedScrollY = 0;
};

} // namespace tovren::Quorvel::controls
