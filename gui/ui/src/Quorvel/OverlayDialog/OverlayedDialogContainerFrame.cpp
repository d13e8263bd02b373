/*
 * Draws the window around an in-page dialog: a title bar with icon, title and close button above a
 * container that takes the dialog itself. The constructor copies the geometry of the form, and
 * resizeEvent() derives later layouts from those copies, so the borders keep their widths.
 * setDialog() reads title, icon and colour from the dialog before the container takes it in. A
 * click on the close button ends in frameClosed(), which the container passes on, so that the
 * dialog itself handles the rejection.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrame.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainer.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameCloseButton.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCursor>
#include <QLabel>

namespace tovren::Quorvel::OverlayDialog {

namespace {

const QColor regularColour(134, 134, 134);

// The title-bar colours a dialog can ask for with its "frameSpec"; anything else stays grey.
QColor frameSpecColour(const QString& spec)
{
    static const QList<QPair<QString, QColor>> colours = {
        {QStringLiteral("admin"), QColor(242, 204, 0)},
        {QStringLiteral("warning"), QColor(255, 170, 21)},
        {QStringLiteral("critical"), QColor(247, 64, 2)},
        {QStringLiteral("information"), QColor(75, 110, 226)},
        {QStringLiteral("question"), QColor(119, 119, 255)},
        {QStringLiteral("public"), QColor(76, 236, 136)},
    };
    // The table's keys are lower case, so the match ignores case: "Warning" gives (255, 170, 21).
    // A word outside the table yields an invalid QColor, which setDialog() takes as no change.
    const QString key = spec.toLower();
    for (const auto& entry : colours) {
        if (entry.first == key)
            return entry.second;
    }
    return QColor();
}

} // namespace

OverlayedDialogContainerFrame::OverlayedDialogContainerFrame(QWidget* parent)
    : QFrame(parent)
{
    setupUi();
    // Has to follow setupUi() and precede the first resizeEvent(), which moves the widgets
    // measured here. Qt holds back the resize event of a widget not yet shown, so the form's
    // values are still intact.
    m_designRect = rect();
    m_containerDesign = m_pContainerWidget->geometry();
    m_titleDesign = m_pFrameTitle->geometry();
    m_iconDesign = m_pFrameIcon->geometry();
    m_closeButtonDesign = m_pCloseButton->geometry();
    // Connected by name because frameClose() is a private slot of the container. The names are
    // looked up at run time, so a renamed slot shows up as a warning there and not as a compile
    // error.
    connect(this, SIGNAL(frameClosed()), m_pContainerWidget, SLOT(frameClose()));
    hide();
}

OverlayedDialogContainerFrame::~OverlayedDialogContainerFrame() = default;

void OverlayedDialogContainerFrame::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OverlayedDialogContainerFrame"));
    resize(404, 439);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Base, QBrush(Qt::white));
        // Window is the role that autoFillBackground paints, so this brush is the colour of the
        // title bar.
        palette.setBrush(group, QPalette::Window, QBrush(regularColour));
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, QBrush(regularColour));
    palette.setBrush(QPalette::Disabled, QPalette::Window, QBrush(regularColour));
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("container frame"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::WinPanel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setMidLineWidth(1);

    m_pContainerWidget = new OverlayedDialogContainer(this);
    m_pContainerWidget->setObjectName(QStringLiteral("containerWidget"));
    m_pContainerWidget->setGeometry(QRect(2, 28, 400, 410));
    m_pContainerWidget->setSizeIncrement(QSize(2, 2));
    m_pContainerWidget->setBaseSize(QSize(1, 1));
    // Replaces the NoFocus of the container's own setup: a click beside the dialog has to focus
    // the container, or its keyPressEvent() would get no Escape or Return to hand on.
    m_pContainerWidget->setFocusPolicy(Qt::StrongFocus);

    m_pFrameIcon = new QLabel(this);
    m_pFrameIcon->setObjectName(QStringLiteral("frameIcon"));
    m_pFrameIcon->setGeometry(QRect(2, 2, 24, 24));
    m_pFrameIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pFrameIcon->setFocusPolicy(Qt::NoFocus);
    m_pFrameIcon->setAutoFillBackground(false);
    m_pFrameIcon->setPixmap(QPixmap(QStringLiteral(":/OverlayDialogIcons/OverlayedDialog.png")));
    m_pFrameIcon->setScaledContents(true);
    m_pFrameIcon->setAlignment(Qt::AlignCenter);
    m_pFrameIcon->setMargin(3);
    m_pFrameIcon->setText(QString());

    m_pFrameTitle = new OverlayedDialogContainerFrameTitleLabel(this);
    m_pFrameTitle->setObjectName(QStringLiteral("frameTitle"));
    m_pFrameTitle->setGeometry(QRect(26, 2, 372, 24));
    m_pFrameTitle->setFocusPolicy(Qt::NoFocus);
    m_pFrameTitle->setFrameShape(QFrame::NoFrame);
    m_pFrameTitle->setFrameShadow(QFrame::Plain);
    m_pFrameTitle->setText(QString());
    m_pFrameTitle->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);

    // Created after the title and therefore stacked above it, as the title's rectangle runs on
    // beneath the button.
    m_pCloseButton = new OverlayedDialogContainerFrameCloseButton(this);
    m_pCloseButton->setObjectName(QStringLiteral("closeButton"));
    m_pCloseButton->setGeometry(QRect(376, 3, 24, 24));

    connect(m_pCloseButton, SIGNAL(clicked()), this, SLOT(closeButton()));
    connect(m_pCloseButton, SIGNAL(released()), this, SLOT(closeButtonRelease()));
    QMetaObject::connectSlotsByName(this);
}

bool OverlayedDialogContainerFrame::setDialog(bool insert, OverlayedDialog* dialog, QWidget* overlay)
{
    if (!dialog || !overlay) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    if (overlay != parentWidget())
        QUORVEL_WARN_FAILED_CHECK();
    if (insert) {
        m_pFrameTitle->setText(dialog->dialogTitle());
        const QIcon icon = dialog->dialogIcon();
        // A dialog without an icon leaves the picture already in the label.
        if (!icon.isNull())
            m_pFrameIcon->setPixmap(icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off));
        const QVariant spec = dialog->dialogProperty("frameSpec", QVariant());
        if (spec.isValid()) {
            const QColor colour = frameSpecColour(spec.toString());
            if (colour.isValid()) {
                QPalette framePalette = palette();
                // The Inactive and Disabled groups keep their grey, so the bar shows the dialog's
                // colour while its window is the active one.
                framePalette.setBrush(QPalette::Active, QPalette::Window, QBrush(colour, Qt::SolidPattern));
                setPalette(framePalette);
            }
        }
        raise();
        setEnabled(true);
        show();
    }
    // On removal this call is all that happens here; the frame's title, icon, colour and
    // visibility stay as they are.
    return m_pContainerWidget->setDialog(insert, dialog, this, overlay);
}

void OverlayedDialogContainerFrame::setDialogActive(bool active)
{
    m_pContainerWidget->setDialogActive(active);
}

QMargins OverlayedDialogContainerFrame::containerMargins() const
{
    // With the form's frame of 404 x 439 and the container at (2, 28) with 400 x 410, the margins
    // are left 2, top 28, right 404 - 2 - 400 = 2 and bottom 439 - 28 - 410 = 1.
    return QMargins(m_containerDesign.left(), m_containerDesign.top(),
                    m_designRect.width() - m_containerDesign.left() - m_containerDesign.width(),
                    m_designRect.height() - m_containerDesign.top() - m_containerDesign.height());
}

void OverlayedDialogContainerFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QMargins margins = containerMargins();
    const int w = width();
    const int h = height();
    // The right and bottom edges keep their design distance to the frame's border.
    const int right = w - margins.right() - 1;
    // A QRect built from two points includes both, hence the - 1. At the design width of 404,
    // right is 401 and the container spans 2 to 401, its 400 pixels again.
    m_pContainerWidget->setGeometry(QRect(QPoint(margins.left(), margins.top()),
                                          QPoint(right, h - margins.bottom() - 1)));
    // A changed width makes the label cut its text anew in its own resizeEvent().
    m_pFrameTitle->setGeometry(QRect(QPoint(m_titleDesign.left(), m_titleDesign.top()),
                                     QPoint(right, m_titleDesign.top() + m_titleDesign.height() - 1)));
    m_pCloseButton->setGeometry(QRect(QPoint(right - m_closeButtonDesign.width(), m_closeButtonDesign.top()),
                                      QPoint(right, m_closeButtonDesign.top() + m_closeButtonDesign.height() - 1)));
}

void OverlayedDialogContainerFrame::closeButton()
{
    emit frameClosed();
}

// released() also comes with a completed click, ahead of clicked(); the pointer is then still over
// the button and closeButton() does the work. The button's geometry is in frame coordinates, so
// the pointer is mapped to the frame.
void OverlayedDialogContainerFrame::closeButtonRelease()
{
    // A press dragged off the button is a cancelled click: the dialog gets its focus back.
    if (m_pCloseButton->geometry().contains(mapFromGlobal(QCursor::pos())))
        return;
    // focusWidget() still names the dialog's last focused child after the focus went elsewhere.
    OverlayedDialog* dialog = m_pContainerWidget->dialog();
    if (dialog && dialog->focusWidget())
        dialog->focusWidget()->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel::OverlayDialog
