/*
 * Builds the widgets and layouts of a list page in code, with one helper for the separator lines
 * and one for the spacers that centre the table. From top to bottom the page gets a selector, a
 * sunken line, the table between two spacers, a raised line, a label with the command picker, and
 * a one-pixel label. The caller supplies the table; setupUi creates the rest and keeps the
 * pointers in the form's members. Each widget becomes a child of the page, so the page deletes
 * them and the form's pointers must not be used after it.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageForm.h"

#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralUiEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tovren::Quorvel::prebalancing::element {

namespace {

QFrame* line(QWidget* page, const char* name, QFrame::Shadow shadow, int width)
{
    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(shadow);
    frame->setLineWidth(width);
    return frame;
}

// Two of these share the surplus width equally and keep the table centred: with 402 pixels between
// the row's margins, the 282 pixel table leaves 60 on each side. The layout that receives a spacer
// owns it.
QSpacerItem* sideSpacer()
{
    return new QSpacerItem(5, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}

} // namespace

// Call it once per page, with a table allocated on the heap and not null: the page takes the table
// over, and Qt refuses a second top-level layout on the same widget.
void PreBalancingListPageForm::setupUi(QFrame* page, const QString& name, const QSize& size,
                                       part::PreBalancingListView* table)
{
    // A name the page already has is kept, while the window title is set to the given name in any
    // case.
    if (page->objectName().isEmpty())
        page->setObjectName(name);
    page->setWindowTitle(name);
    page->setEnabled(true);
    page->resize(size);
    QFont font;
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSize(10);
    page->setFont(font);
    page->setFocusPolicy(Qt::StrongFocus);
    page->setFrameShape(QFrame::StyledPanel);

    horizontalLayout = new QHBoxLayout(page);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // Only the top and bottom margins are replaced; left and right go back as the layout reported
    // them.
    const QMargins defaults = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(defaults.left(), 0, defaults.right(), 0);

    setSelector = new part::PreBalancingMetaDataSelector(page);
    setSelector->setObjectName(QStringLiteral("setSelector"));
    // Equal minimum and maximum pin the height at 57 pixels while the width follows the page.
    setSelector->setMinimumSize(0, 57);
    setSelector->setMaximumHeight(57);
    setSelector->setFocusPolicy(Qt::TabFocus);
    verticalLayout->addWidget(setSelector);

    topLine = line(page, "topLine", QFrame::Sunken, 1);
    verticalLayout->addWidget(topLine);

    massesValueLayout = new QHBoxLayout();
    massesValueLayout->setObjectName(QStringLiteral("massesValueLayout"));
    massesValueLayout->setSpacing(0);
    const QMargins valueDefaults = massesValueLayout->contentsMargins();
    massesValueLayout->setContentsMargins(valueDefaults.left(), 10, valueDefaults.right(), 10);
    leftSpacer = sideSpacer();
    massesValueLayout->addItem(leftSpacer);
    valueTableView = table;
    table->setParent(page);
    table->setObjectName(QStringLiteral("valueTableView"));
    table->setEnabled(true);
    // Minimum and maximum fix the width at 282 pixels, which holds two columns of 140 with 2
    // pixels over. Change these numbers together with the section sizes below, because the
    // horizontal scroll bar is off and a wider column would be cut.
    table->setMinimumSize(282, 29);
    table->setMaximumWidth(282);
    table->setMouseTracking(true);
    table->setFocusPolicy(Qt::WheelFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    // Tab leaves the table instead of stepping through its cells.
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setShowGrid(false);
    table->horizontalHeader()->setDefaultSectionSize(140);
    table->horizontalHeader()->setMinimumSectionSize(140);
    table->horizontalHeader()->setStretchLastSection(false);
    table->verticalHeader()->setVisible(false);
    massesValueLayout->addWidget(table);
    rightSpacer = sideSpacer();
    massesValueLayout->addItem(rightSpacer);
    verticalLayout->addLayout(massesValueLayout);

    bottomLine = line(page, "bottomLine", QFrame::Raised, 2);
    verticalLayout->addWidget(bottomLine);

    actionLayout = new QHBoxLayout();
    actionLayout->setObjectName(QStringLiteral("actionLayout"));
    actionLayout->setSpacing(0);
    actionLayout->setContentsMargins(15, 10, 15, 10);
    actionLabel = new QLabel(page);
    actionLabel->setObjectName(QStringLiteral("actionLabel"));
    actionLabel->setContextMenuPolicy(Qt::NoContextMenu);
    actionLayout->addWidget(actionLabel);
    actionPicker = new general::GeneralUiEnumItemDelegateItemPicker(page);
    actionPicker->setObjectName(QStringLiteral("actionPicker"));
    actionPicker->setEnabled(true);
    actionPicker->setFixedSize(200, 27);
    // This is a copy, so nothing changes until setPalette. All three colour groups get white,
    // otherwise a disabled or inactive picker could change its background.
    QPalette palette = actionPicker->palette();
    const QColor white(255, 255, 255, 255);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::Window, white);
    }
    actionPicker->setPalette(palette);
    actionPicker->setFocusPolicy(Qt::StrongFocus);
    actionPicker->setAutoFillBackground(true);
    actionPicker->setFrameShape(QFrame::Box);
    actionPicker->setProperty("notSwitchable", true);
    actionPicker->setProperty("noUIFrame", true);
    actionLayout->addWidget(actionPicker);
    verticalLayout->addLayout(actionLayout);

    dummyFocusLabel = new controls::DummyFocusLabel(page);
    dummyFocusLabel->setObjectName(QStringLiteral("dummyFocusLabel"));
    dummyFocusLabel->setMinimumSize(0, 1);
    dummyFocusLabel->setMaximumHeight(1);
    verticalLayout->addWidget(dummyFocusLabel);

    // Until here verticalLayout has no parent; this call hands it, with its nested layouts, to the
    // page's layout.
    horizontalLayout->addLayout(verticalLayout);

    actionLabel->setText(QString());
    dummyFocusLabel->setText(QString());
    // Must stay after the naming above: Qt finds the children by object name and connects them to
    // page slots of the form on_name_signal.
    QMetaObject::connectSlotsByName(page);
}

} // namespace tovren::Quorvel::prebalancing::element
