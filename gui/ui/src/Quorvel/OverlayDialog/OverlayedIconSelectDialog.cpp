#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"

#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/FormRetranslation.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialogForm.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::OverlayDialog {

namespace {

const char* const pngFilter = "Portable Network Graphics File (*.png)";

// The name filter the operator last used in an accepted file dialog, shared by every icon
// selection of the program, so that the next one opens with the same kind of file.
QString& lastSelectedFilter()
{
    static QString filter;
    return filter;
}

// The file name after the path's last "/", or an empty text when the path has no folder part or
// no name after it.
QString fileNameOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1)
        return QString();
    return path.mid(slash + 1);
}

// Shows the wait cursor on the widget for the life of the scope.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget* widget)
        : m_pWidget(widget)
        , m_hadCursor(widget->testAttribute(Qt::WA_SetCursor))
        , m_previous(widget->cursor())
    {
        m_pWidget->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_hadCursor)
            m_pWidget->setCursor(m_previous);
        else
            m_pWidget->unsetCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget* m_pWidget;
    bool m_hadCursor;
    QCursor m_previous;
};

} // namespace

OverlayedIconSelectDialog::OverlayedIconSelectDialog(QWidget* parent)
    : OverlayedDialog(parent)
    , m_pForm(std::make_unique<OverlayedIconSelectDialogForm>())
{
    m_pForm->setupUi(this);

    m_pForm->iconLabel->setScaled(m_pForm->scaleCheck->isChecked());
    m_caption = windowTitle();
    m_sizeFormat = m_pForm->sizeLabel->text();
    m_pForm->sizeLabel->clear();

    m_filters << QStringLiteral("Windows Bitmap File (*.bmp *.dib *.ico)")
              << QStringLiteral("Joint Photographic Experts Group File (*.jpeg *.jpg)")
              << QLatin1String(pngFilter);
    m_filterString = m_filters.join(QStringLiteral(";;"));
    if (lastSelectedFilter().isEmpty())
        lastSelectedFilter() = QLatin1String(pngFilter);

    m_pForm->loadButton->setFocus(Qt::OtherFocusReason);
    m_pForm->nameEdit->setReadOnly(true);

    m_pSizer = new utils::ChildWidgetSizer(this);
    m_pSizer->addWidget(m_pForm->iconLabel, 0, 0, 1, 1);
    m_pSizer->addWidget(m_pForm->sizeLabel, 0, 1, 0, 1);
    for (QWidget* widget : {static_cast<QWidget*>(m_pForm->nameLabel),
                            static_cast<QWidget*>(m_pForm->nameEdit),
                            static_cast<QWidget*>(m_pForm->loadButton),
                            static_cast<QWidget*>(m_pForm->scaleCheck)})
        m_pSizer->addWidget(widget, 1, 0, 1, 0);
    m_pSizer->addWidget(m_pForm->buttonBox, 0, 1, 1, 1);
}

OverlayedIconSelectDialog::~OverlayedIconSelectDialog() = default;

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

void OverlayedIconSelectDialog::setIconScalable(bool scalable)
{
    m_pForm->scaleCheck->setChecked(scalable);
    m_pForm->iconLabel->setScaled(scalable);
}

bool OverlayedIconSelectDialog::doConnect(bool connect)
{
    return NestedDialogRequest::connectHost(this, SIGNAL(needFile(tovren::Quorvel::OverlayDialog::OverlayedDialog*,int)), connect,
                                            m_connected);
}

void OverlayedIconSelectDialog::activateDialog()
{
    const QPixmap* pixmap = icon();
    const QString name = iconName();
    if (pixmap && !pixmap->isNull() && !name.isEmpty() && QFileInfo::exists(name)) {
        const QString fileName = fileNameOf(name);
        if (!fileName.isEmpty())
            m_pForm->nameEdit->setText(fileName);
    }
    OverlayedDialog::activateDialog();
}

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
    fileDialog->setFileMode(QFileDialog::ExistingFile);
    fileDialog->setViewMode(QFileDialog::Detail);
    if (!lastSelectedFilter().isEmpty())
        fileDialog->selectNameFilter(lastSelectedFilter());
    DefaultDialogOverlay* overlay =
        m_fileRequest.start(new DefaultDialogOverlay(fileDialog), fileDialog);
    emit needFile(overlay, fileRequestId);
}

void OverlayedIconSelectDialog::pauseForRequest(int id, bool& paused)
{
    paused = m_fileRequest.pauseFor(id);
    if (!paused)
        return;
    m_result = 0;
    if (QWidget* frame = runningFrame()) {
        frame->setEnabled(false);
        frame->update();
    }
}

void OverlayedIconSelectDialog::dialogResult(int id)
{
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
    const auto* fileDialog = qobject_cast<const QFileDialog*>(m_fileRequest.dialog());
    if (fileDialog && fileDialog->result() == QDialog::Accepted) {
        lastSelectedFilter() = fileDialog->selectedNameFilter();
        loadImageFile(fileDialog->selectedFiles().value(0));
    }
    m_fileRequest.end(true);
}

void OverlayedIconSelectDialog::loadImageFile(const QString& path)
{
    const QString fileName = fileNameOf(path);
    if (fileName.isEmpty())
        return;
    const WaitCursor waitCursor(this);
    if (!m_pForm->iconLabel->loadPixmap(path, nullptr, Qt::ColorOnly))
        return;
    m_pForm->nameEdit->setText(fileName);
    showPixmapSize();
}

void OverlayedIconSelectDialog::showPixmapSize()
{
    const QPixmap* pixmap = icon();
    if (!pixmap || pixmap->isNull()) {
        m_pForm->sizeLabel->clear();
        return;
    }
    m_pForm->sizeLabel->setText(m_sizeFormat.arg(pixmap->width()).arg(pixmap->height()));
}

QWidget* OverlayedIconSelectDialog::runningFrame() const
{
    QWidget* container = parentWidget();
    return container ? container->parentWidget() : nullptr;
}

void OverlayedIconSelectDialog::resizeEvent(QResizeEvent* event)
{
    OverlayedDialog::resizeEvent(event);
    if (m_pSizer)
        m_pSizer->resize();
}

void OverlayedIconSelectDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateKeepingCallersTitle(this, [this]() { m_pForm->retranslateUi(this); });
    OverlayedDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::OverlayDialog
