/*
 * Places the widgets of the page selection at fixed positions, without a layout, then sets the
 * texts and connects the buttons. Since nothing moves when the dialog is resized or a text grows,
 * the rectangles have to be kept in step with each other by hand.
 */
#include "gui/ui/src/Quorvel/PageSelectDialogForm.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

namespace tovren::Quorvel {

namespace {

// Two digits hold the highest page.
constexpr int pageNumberLength = 2;

} // namespace

void PageSelectDialogForm::setupUi(QWidget* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PageSelectDialog"));
    // Only a starting size; no minimum or maximum is set here.
    dialog->resize(290, 122);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    dialog->setFocusPolicy(Qt::ClickFocus);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Menu/window_edit.png")));
    dialog->setStyleSheet(QStringLiteral("QLineEdit { min-height: 21px; }\n"
                                         "QPushButton { min-width:65px; min-height: 18px; }\n"
                                         "QDialogButtonBox { min-height: 42px; }"));

    // Qt's tab order follows creation, so the field comes before the buttons.
    labelPage = new QLabel(dialog);
    labelPage->setObjectName(QStringLiteral("labelPage"));
    labelPage->setGeometry(QRect(0, 0, 71, 41));
    editPage = new QLineEdit(dialog);
    editPage->setObjectName(QStringLiteral("editPage"));
    // Spans x 80 to 151, which leaves 9 pixels to the label ending at 71 and to the range label
    // starting at 160.
    editPage->setGeometry(QRect(80, 20, 71, 23));
    editPage->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    editPage->setAcceptDrops(false);
    // Limits typed and set text alike, so 99 is the largest number the field can hold.
    editPage->setMaxLength(pageNumberLength);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // The height of 42 equals the min-height in the style sheet above; change both together.
    buttonBox->setGeometry(QRect(10, 70, 261, 42));
    buttonBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    labelPagesRange = new QLabel(dialog);
    labelPagesRange->setObjectName(QStringLiteral("labelPagesRange"));
    labelPagesRange->setGeometry(QRect(160, 20, 81, 21));

    retranslateUi(dialog);
    // Goes to acceptButton() and not to accept(), so that the number is checked and stored before
    // the dialog closes.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(acceptButton()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

// The range label is not set here; the dialog writes its text, including the highest page.
void PageSelectDialogForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PageSelectDialog", "Switch Page"));
    labelPage->setText(QCoreApplication::translate("PageSelectDialog", "page:"));
}

} // namespace tovren::Quorvel
