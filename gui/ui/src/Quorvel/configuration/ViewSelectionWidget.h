#pragma once

#include <QWidget>

#include <memory>

class QEvent;

namespace Ui {
class ViewSelectionWidget;
}

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::configuration {

// The page editor's panel from which the operator drags new views onto the page: the view catalogue
// of each category on a page of its own. Tells its host when it may go, on request or a while after
// the pointer left it.
class ViewSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    // How long the pointer may stay outside before the panel reports.
    static constexpr int LeaveDelayMs = 800;

    // The controller goes to the catalogues, which need it.
    ViewSelectionWidget(QWidget* parent, GuiController* controller);
    ~ViewSelectionWidget() override;

    // Reports at once.
    void done();

signals:
    void selectionDone();

public slots:
    void leaveTriggered();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retitlePages();

    std::unique_ptr<Ui::ViewSelectionWidget> m_pUi;
    bool m_leavePending = false;
};

} // namespace tovren::Quorvel::configuration
