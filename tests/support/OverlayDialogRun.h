#pragma once

#include "tests/support/OverlayRunSteps.h"

#include <QAbstractButton>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace tovren::Quorvel {
class OXMAWidgetContainerFrame;
} // namespace tovren::Quorvel

namespace tovren::test {

// Drives a dialog run inside a page: a shown page frame named as the host names it, each step
// once the dialog can be used, a nested dialog answered once the host shows it. A step that finds
// nothing to act on gives up and asks the frame to close, which ends every run in it.
class OverlayDialogRun
{
public:
    // An invalid size leaves the frame at its own size.
    explicit OverlayDialogRun(const QSize& frameSize = QSize());
    ~OverlayDialogRun();

    // Shows the frame; false when it never came on screen.
    bool start();
    Quorvel::OXMAWidgetContainerFrame* frame() const { return m_pFrame.get(); }
    // Where a caller builds its dialogs: the widget inside the page.
    QWidget* page() const;

    // Also notes which widget of the page's window held the focus when the first step ran.
    void whenUsable(QWidget* dialog, std::function<void()> action);
    // Clicks the opener, which asks the host for the nested dialog, and answers that dialog once
    // it can be used.
    template <typename Nested>
    void openNested(QWidget* dialog, QAbstractButton* opener, std::function<void(Nested*)> answer)
    {
        opener->click();
        QWidget* frame = frameWidget();
        whenReady(
            dialog, [frame]() { return usableWidget<Nested>(frame) != nullptr; },
            [frame, answer]() { answer(usableWidget<Nested>(frame)); }, [this]() { giveUp(); });
    }
    void giveUp();
    bool gaveUp() const { return m_gaveUp; }
    // The object name of the focused widget when the first step ran; empty before.
    QString focusAtStart() const { return m_focusAtStart; }

private:
    QWidget* frameWidget() const;

    std::unique_ptr<Quorvel::OXMAWidgetContainerFrame> m_pFrame;
    bool m_gaveUp = false;
    QString m_focusAtStart;
};

} // namespace tovren::test
