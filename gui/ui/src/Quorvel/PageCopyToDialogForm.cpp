/*
 * Builds the copy-page form in code: one outer layout on the dialog holds a column of five
 * entries, namely page row, switch row, line, warning and buttons. The widgets are children of the
 * dialog, while the row layouts start without a parent and get one when they are added to the
 * column. Texts and connections come last, as they need the finished widgets.
 */
#include "gui/ui/src/Quorvel/PageCopyToDialogForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

namespace tovren::Quorvel {

namespace {

// A margin of -1 leaves that side to the style.
constexpr int styleMargin = -1;

// The layout has no parent yet; the caller must pass it to addLayout(), which takes ownership.
QHBoxLayout* createRowLayout(const char* name, int spacing, const QMargins& margins)
{
    auto* layout = new QHBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

void PageCopyToDialogForm::setupUi(QWidget* dialog)
{
    // A name given by the caller is kept, so that style sheets or lookups relying on it still
    // match.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PageCopyToDialog"));
    // Size, minimum and maximum are equal, which fixes the dialog at 400 x 236; change all three
    // together.
    dialog->resize(400, 236);
    dialog->setMinimumSize(QSize(400, 236));
    dialog->setMaximumSize(QSize(400, 236));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Menu/window_copy.png")));
    dialog->setStyleSheet(QStringLiteral("QLineEdit { min-height: 21px; }\n"
                                         "QPushButton { min-width:65px; min-height: 18px; }"));

    // Constructed with the dialog, it becomes the dialog's own layout; a widget can have only one,
    // so the others are nested in it.
    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(9, 9, 9, 9);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);

    selectLayout = createRowLayout("selectLayout", 10, QMargins(20, styleMargin, styleMargin, styleMargin));
    pageLabel = new QLabel(dialog);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    selectLayout->addWidget(pageLabel);
    pageEdit = new QLineEdit(dialog);
    pageEdit->setObjectName(QStringLiteral("pageEdit"));
    selectLayout->addWidget(pageEdit);
    pageRangeLabel = new QLabel(dialog);
    pageRangeLabel->setObjectName(QStringLiteral("pageRangeLabel"));
    // Filled with the page range by the dialog.
    pageRangeLabel->setText(QStringLiteral("(%1 - %2)"));
    selectLayout->addWidget(pageRangeLabel);
    // Of 13 shares the label gets 2, the field 3 and the range 8, so spare width mostly goes to
    // the right and the field stays short.
    selectLayout->setStretch(0, 2);
    selectLayout->setStretch(1, 3);
    selectLayout->setStretch(2, 8);
    verticalLayout->addLayout(selectLayout);

    switchLayout = createRowLayout("switchLayout", 0, QMargins(20, styleMargin, styleMargin, 20));
    switchCheckBox = new QCheckBox(dialog);
    switchCheckBox->setObjectName(QStringLiteral("switchCheckBox"));
    // Switching to the target page is the default; the operator has to opt out.
    switchCheckBox->setChecked(true);
    switchLayout->addWidget(switchCheckBox);
    verticalLayout->addLayout(switchLayout);

    line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);

    warningLayout = createRowLayout("warningLayout", 6, QMargins(20, 10, 20, 5));
    warningLabel = new QLabel(dialog);
    // The dialog's font adjustment searches for this very name to make the warning bold again, so
    // a rename must be made there too.
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    warningLabel->setMinimumSize(QSize(0, 52));
    // font() returns a copy, so the change counts only once it is set back.
    QFont bold = warningLabel->font();
    bold.setWeight(QFont::Bold);
    warningLabel->setFont(bold);
    warningLabel->setFrameShape(QFrame::Panel);
    warningLabel->setFrameShadow(QFrame::Plain);
    warningLabel->setAlignment(Qt::AlignCenter);
    warningLabel->setWordWrap(true);
    warningLabel->setMargin(2);
    warningLayout->addWidget(warningLabel);
    verticalLayout->addLayout(warningLayout);

    buttonLayout = createRowLayout("buttonLayout", 6, QMargins(9, 15, 9, 10));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonLayout->addWidget(buttonBox);
    verticalLayout->addLayout(buttonLayout);

    // The indexes follow the order of the additions above: 0 page row, 1 switch row, 4 buttons.
    // The line (2) and the warning (3) keep stretch 0, so spare height goes to the others. An
    // entry inserted between them shifts these numbers.
    verticalLayout->setStretch(0, 1);
    verticalLayout->setStretch(1, 1);
    verticalLayout->setStretch(4, 1);
    horizontalLayout->addLayout(verticalLayout);

    retranslateUi(dialog);
    // OK and Cancel carry the accept and reject roles, so the box emits one signal for each;
    // accept() is virtual and reaches the dialog's range check.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Connects slots named on_<object>_<signal> by object name, so it has to follow the naming of
    // the widgets.
    QMetaObject::connectSlotsByName(dialog);
}

// The range label is left out, because its text carries the numbers that the dialog has filled in.
void PageCopyToDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PageCopyToDialog", "Copy Page To"));
    pageLabel->setText(QCoreApplication::translate("PageCopyToDialog", "Page:"));
    switchCheckBox->setText(QCoreApplication::translate("PageCopyToDialog", "Switch to target page after copy"));
    warningLabel->setText(QCoreApplication::translate(
        "PageCopyToDialog", "Please note that existing configuration on the target page will be overwritten."));
}

} // namespace tovren::Quorvel
