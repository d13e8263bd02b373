/*
 * Lays out a calibration set page inside a QFrame made by the caller, with the selector on top,
 * the tree in the middle and the focus label at the bottom. setupUi creates the layouts and the
 * label itself and keeps pointers to them and to the two widgets handed in, so that
 * CalibrationSetPageParts can reach them through its form. Those pointers are null until setupUi
 * has run.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageForm.h"

#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tovren::Quorvel::calibration {

void CalibrationSetPageForm::setupUi(QFrame* page, const QString& name, CalibrationSetSelector* selector,
                                     CalibrationDataTreeView* treeView, bool fillDummyBackground)
{
    // A name the page already carries is kept, while its title is replaced either way.
    if (page->objectName().isEmpty())
        page->setObjectName(name);
    page->resize(328, 180);
    page->setWindowTitle(name);
    page->setFrameShape(QFrame::StyledPanel);

    horizontalLayout = new QHBoxLayout(page);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // Left, top and right as the style has them; the label sits on the frame's bottom edge.
    verticalLayout->setContentsMargins(-1, -1, -1, 0);

    setSelector = selector;
    setSelector->setParent(page);
    setSelector->setObjectName(QStringLiteral("setSelector"));
    setSelector->setMinimumSize(0, 57);
    verticalLayout->addWidget(setSelector);

    setValueLayout = new QHBoxLayout();
    setValueLayout->setObjectName(QStringLiteral("setValueLayout"));
    setValueLayout->setSpacing(0);
    valueTreeView = treeView;
    valueTreeView->setObjectName(QStringLiteral("valueTreeView"));
    setValueLayout->addWidget(valueTreeView);
    verticalLayout->addLayout(setValueLayout);

    dummyFocusLabel = new controls::DummyFocusLabel(page);
    dummyFocusLabel->setObjectName(QStringLiteral("dummyFocusLabel"));
    dummyFocusLabel->setMinimumSize(0, 1);
    dummyFocusLabel->setMaximumSize(16777215, 1);
    dummyFocusLabel->setAutoFillBackground(fillDummyBackground);
    verticalLayout->addWidget(dummyFocusLabel);

    // Item 1 is the tree's layout, between the selector (0) and the label (2); with 100 against
    // their 0 it takes the height left over.
    verticalLayout->setStretch(1, 100);
    // Only here does the nested layout come under a widget, and Qt then makes the page the parent
    // of the tree added above.
    horizontalLayout->addLayout(verticalLayout);
}

} // namespace tovren::Quorvel::calibration
