/*
 * Sets up a flat push button that shows a cross and changes its background on hover and press; the
 * reaction to a click is left to whoever connects to it.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameCloseButton.h"

#include <QCoreApplication>

namespace tovren::Quorvel::OverlayDialog {

OverlayedDialogContainerFrameCloseButton::OverlayedDialogContainerFrameCloseButton(QWidget* parent)
    : QPushButton(parent)
{
    setupUi();
}

OverlayedDialogContainerFrameCloseButton::~OverlayedDialogContainerFrameCloseButton() = default;

void OverlayedDialogContainerFrameCloseButton::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OverlayedDialogContainerFrameCloseButton"));
    setEnabled(true);
    resize(96, 24);
    // Equal minimum and maximum heights fix it at 24, while the width is left to the owner.
    setMinimumSize(QSize(0, 24));
    setMaximumSize(QSize(16777215, 24));
    QFont crossFont;
    crossFont.setFamily(QStringLiteral("Verdana"));
    crossFont.setPointSize(14);
    crossFont.setBold(false);
    crossFont.setWeight(QFont::Normal);
    setFont(crossFont);
    // A click must not pull the keyboard focus out of the dialog.
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("OverlayedDialogContainerFrameCloseButton"));
    setText(QString(QChar(0x00D7)));
    // The context is the bare class name; tr() would look under the name with its namespaces.
    setToolTip(QCoreApplication::translate("OverlayedDialogContainerFrameCloseButton", "close"));
    // Among equal rules the later one wins, so pressed has to follow hover: both apply during a
    // press.
    setStyleSheet(QStringLiteral(
        "QPushButton { background-color: transparent; border: none; margin-top: -3; color: white; }\n"
        "QPushButton:hover { background-color: rgb( 232, 17, 35 ); }\n"
        "QPushButton:pressed { background-color: rgb( 145, 65, 89 ); }\n"
        "QPushButton:disabled { background-color: rgb( 188, 188, 188 ); }"));
    QMetaObject::connectSlotsByName(this);
}

} // namespace tovren::Quorvel::OverlayDialog
