#pragma once

#include "core/ViewHelpers.h"

#include <QListWidget>

#include <log4cxx/logger.h>

class QMimeData;

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::configuration {

// The page editor's catalogue of one category of views: the operator drags a view from here onto
// the page. Lists only what the current access level may create, and owns the names by which the
// library shows view ids to the operator.
class ViewListWidget : public QListWidget, public ViewHelpers
{
    Q_OBJECT

public:
    enum Category { CategoryBalancing = 0, CategoryGeneral = 1, CategoryMonitoring = 2 };

    // The controller is required: access levels and drag previews go through it.
    ViewListWidget(QWidget* parent, int category, GuiController* controller);
    ~ViewListWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // The operator's name of a view id, translated; "???" for an id that names no listed view.
    static QString viewName(int viewId);
    // What a drag of the view carries: its id as decimal text in the view drag format.
    static QMimeData* createMimeData(int viewId);

public slots:
    void updateWidgetVisibiliyWithRegardToAccessLevel();
    void updateTranslations();

protected:
    void changeEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    GuiController* m_pController = nullptr;
};

} // namespace tovren::Quorvel::configuration
