/*
 * Runs the icon choice as an overlay whose file dialog is a second overlay that the host has to
 * start. on_openImageFile() hands a wrapped QFileDialog to m_fileRequest and emits needFile();
 * control comes back through pauseForRequest(), which locks the surrounding frame, and
 * dialogResult(), which unlocks it and loads the chosen file. The preview label holds the picture,
 * its name and the scaling flag, so the getters read them from there and not from members.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"

#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"
#include "gui/ui/src/Middleware/utils/IconSelectionRules.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/FormRetranslation.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialogForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::OverlayDialog {

namespace {

// The name filter the operator last used in an accepted file dialog, shared by every icon
// selection of the program, so that the next one opens with the same kind of file.
QString& lastSelectedFilter()
{
    static QString filter;
    return filter;
}

} // namespace

OverlayedIconSelectDialog::OverlayedIconSelectDialog(QWidget* parent)
    : OverlayedDialog(parent)
    , m_pForm(std::make_unique<OverlayedIconSelectDialogForm>())
{
    // Must come first, since the form's widget pointers are null until it has run.
    m_pForm->setupUi(this);

    // The form forwards only clicks on the check box, so its initial state has to be copied to the
    // label by hand.
    m_pForm->iconLabel->setScaled(m_pForm->scaleCheck->isChecked());
    // Taken here, before a caller can set a title of its own; it becomes the caption of the file
    // dialog.
    m_caption = windowTitle();
    // The form delivers the size label's text as a format. It must be read before clear() and is
    // filled anew by each showPixmapSize().
    m_sizeFormat = m_pForm->sizeLabel->text();
    m_pForm->sizeLabel->clear();

    m_filters << utils::iconFileFilters();
    m_filterString = m_filters.join(QStringLiteral(";;"));
    // Only a program run that has no filter yet gets the default; a later dialog keeps the one
    // already remembered.
    if (lastSelectedFilter().isEmpty())
        lastSelectedFilter() = utils::defaultIconFileFilter();

    m_pForm->loadButton->setFocus(Qt::OtherFocusReason);
    m_pForm->nameEdit->setReadOnly(true);

    m_pSizer = new utils::ChildWidgetSizer(this);
    utils::followIconSelectionSize(m_pSizer, this);
}

// Defined here, where the form is a complete type, because the unique_ptr in the header only knows
// its forward declaration.
OverlayedIconSelectDialog::~OverlayedIconSelectDialog() = default;

// Leaves the name field alone; activateDialog() fills it from the label.
void OverlayedIconSelectDialog::setIcon(const QPixmap& pixmap, const QString& name)
{
    m_pForm->iconLabel->setPixmap(pixmap);
    m_pForm->iconLabel->setIconName(name);
    showPixmapSize();
}

QPixmap* OverlayedIconSelectDialog::icon() const
{
    return m_pForm->iconLabel->pixmapPointer();
}

QString OverlayedIconSelectDialog::iconName() const
{
    return m_pForm->iconLabel->iconName();
}

bool OverlayedIconSelectDialog::isIconScalable() const
{
    return m_pForm->iconLabel->isScaled();
}

// setChecked() emits no clicked(), the signal the form connects to on_setScale(), so the label has
// to be told as well.
void OverlayedIconSelectDialog::setIconScalable(bool scalable)
{
    m_pForm->scaleCheck->setChecked(scalable);
    m_pForm->iconLabel->setScaled(scalable);
}

bool OverlayedIconSelectDialog::doConnect(bool connect)
{
    // String-based connections compare the signature as text, so the argument type is spelled with
    // its full namespace, just as the signal declares it.
    return NestedDialogRequest::connectHost(this, SIGNAL(needFile(tovren::Quorvel::OverlayDialog::OverlayedDialog*,int)), connect,
                                            m_connected);
}

void OverlayedIconSelectDialog::activateDialog()
{
    const QString fileName = utils::shownIconFileName(icon(), iconName());
    if (!fileName.isEmpty())
        m_pForm->nameEdit->setText(fileName);
    OverlayedDialog::activateDialog();
}

// The result is set before the signal goes out, so a directly connected slot already finds 1.
void OverlayedIconSelectDialog::acceptButton()
{
    m_result = 1;
    emit accepted();
}

void OverlayedIconSelectDialog::rejectButton()
{
    emit rejected();
}

void OverlayedIconSelectDialog::on_setScale(bool scaled)
{
    m_pForm->iconLabel->setScaled(scaled);
}

void OverlayedIconSelectDialog::on_openImageFile()
{
    // Opened on the current file, so that the operator starts where the picture lies.
    auto* fileDialog = new QFileDialog(this, m_caption, iconName(), m_filterString);
    // Allows a single file, which is why dialogResult() reads just the first entry of the
    // selection.
    fileDialog->setFileMode(QFileDialog::ExistingFile);
    fileDialog->setViewMode(QFileDialog::Detail);
    if (!lastSelectedFilter().isEmpty())
        fileDialog->selectNameFilter(lastSelectedFilter());
    // The request must be started before needFile() is emitted: a directly connected host can call
    // pauseForRequest() before the emit returns.
    DefaultDialogOverlay* overlay =
        m_fileRequest.start(new DefaultDialogOverlay(fileDialog), fileDialog);
    emit needFile(overlay, fileRequestId);
}

void OverlayedIconSelectDialog::pauseForRequest(int id, bool& paused)
{
    paused = m_fileRequest.pauseFor(id);
    if (!paused)
        return;
    // Drops the 1 of an earlier acceptance while the file dialog is in front.
    m_result = 0;
    // Disabling the frame disables this dialog with it, which also switches the preview to its
    // Disabled palette.
    if (QWidget* frame = runningFrame()) {
        frame->setEnabled(false);
        frame->update();
    }
}

void OverlayedIconSelectDialog::dialogResult(int id)
{
    // Asked before end() closes the request. The frame is enabled again whatever the answer, so a
    // foreign id cannot leave the dialog locked.
    const bool ours = m_fileRequest.isReportFor(id);
    if (QWidget* frame = runningFrame()) {
        frame->setEnabled(true);
        frame->update();
    }
    update();
    if (!ours) {
        m_fileRequest.end(false);
        return;
    }
    // A null dialog gives a null cast and is then treated like a cancelled one: nothing is loaded
    // and the filter stays.
    const auto* fileDialog = qobject_cast<const QFileDialog*>(m_fileRequest.dialog());
    if (fileDialog && fileDialog->result() == QDialog::Accepted) {
        lastSelectedFilter() = fileDialog->selectedNameFilter();
        // value(0) answers an empty string for an empty selection, where at(0) would assert.
        loadImageFile(fileDialog->selectedFiles().value(0));
    }
    // Comes after the last use of fileDialog, which belongs to the request being ended.
    m_fileRequest.end(true);
}

void OverlayedIconSelectDialog::loadImageFile(const QString& path)
{
    const QString fileName = utils::loadIconFile(m_pForm->iconLabel, this, path);
    // Without a file name, the name and size already shown stay as they are.
    if (fileName.isEmpty())
        return;
    m_pForm->nameEdit->setText(fileName);
    showPixmapSize();
}

void OverlayedIconSelectDialog::showPixmapSize()
{
    m_pForm->sizeLabel->setText(utils::iconSizeText(m_sizeFormat, icon()));
}

QWidget* OverlayedIconSelectDialog::runningFrame() const
{
    // Either level may be missing, as for a dialog without a parent; the callers then skip the
    // locking.
    QWidget* container = parentWidget();
    return container ? container->parentWidget() : nullptr;
}

void OverlayedIconSelectDialog::resizeEvent(QResizeEvent* event)
{
    OverlayedDialog::resizeEvent(event);
    // Still null if a resize arrives before the constructor has created the sizer.
    if (m_pSizer)
        m_pSizer->resize();
}

void OverlayedIconSelectDialog::changeEvent(QEvent* event)
{
    // retranslateUi() overwrites the window title, so it is handed to the helper as a callback
    // instead of being called directly.
    if (event->type() == QEvent::LanguageChange)
        retranslateKeepingCallersTitle(this, [this]() { m_pForm->retranslateUi(this); });
    OverlayedDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::OverlayDialog
