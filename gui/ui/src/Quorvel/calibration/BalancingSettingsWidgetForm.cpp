#include "gui/ui/src/Quorvel/calibration/BalancingSettingsWidgetForm.h"

#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace tovren::Quorvel::calibration {

void BalancingSettingsWidgetForm::setupUi(QWidget* view)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("BalancingSettingsWidget"));
    view->resize(250, 300);
    view->setMinimumSize(120, 240);
    QFont font;
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSize(10);
    view->setFont(font);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setAutoFillBackground(true);

    horizontalLayout = new QHBoxLayout(view);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    tabWidget = new controls::ItemViewTabWidget(view);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setFocusPolicy(Qt::ClickFocus);
    tabWidget->setDocumentMode(true);

    // The stack is the tab widget's only page holder; adding a page that already lies in it moves
    // nothing.
    QWidget* stack = tabWidget->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack)
        stack = tabWidget;
    tab1 = new CalibrationCSetWidget(stack);
    tab1->setObjectName(QStringLiteral("tab1"));
    tab1->setFocusPolicy(Qt::ClickFocus);
    // Its style sheet is empty from the start; setting it so again would restyle the whole page.
    tabWidget->addTab(tab1, QString());
    tab2 = new CalibrationCModuleParametersTreeView(stack);
    tab2->setObjectName(QStringLiteral("tab2"));
    tabWidget->addTab(tab2, QString());

    horizontalLayout->addWidget(tabWidget);

    view->setWindowTitle(QCoreApplication::translate("BalancingSettingsWidget", "Balancing Settings Widget"));
    retranslateTabs();
    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(view);
}

void BalancingSettingsWidgetForm::retranslateTabs()
{
    tabWidget->setTabText(tabWidget->indexOf(tab1),
                          QCoreApplication::translate("BalancingSettingsWidget", "Set Configuration"));
    tabWidget->setTabText(tabWidget->indexOf(tab2),
                          QCoreApplication::translate("BalancingSettingsWidget", "System Configuration"));
}

} // namespace tovren::Quorvel::calibration
