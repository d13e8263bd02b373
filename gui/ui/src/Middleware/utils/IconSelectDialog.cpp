/*
 * Lets the operator pick a picture in a modal dialog and hands it back to the caller. The caller
 * presets picture, name and scaling, runs exec() and then reads pixmap(), iconName() and
 * isScaled(). The preview label holds all three, so a loaded file or a click on the scaling box
 * changes them at once, and the getters answer the new values after a cancel too; the result of
 * exec() tells the two cases apart. The preselected filter and the last accepted geometry are
 * shared by all instances.
 */
#include "gui/ui/src/Middleware/utils/IconSelectDialog.h"

#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"
#include "gui/ui/src/Middleware/utils/IconSelectDialogForm.h"
#include "gui/ui/src/Middleware/utils/IconSelectionRules.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovren::Quorvel::utils {

namespace {

// The filter every modal icon selection of the program preselects in its file dialog. The file
// dialog does not write the operator's choice back, so it stays the first dialog's default.
QString& selectedFilter()
{
    static QString filter;
    return filter;
}

// Where, and how large, the dialog stood when it was last accepted with a picture; null until
// then, and again after a selection opened without picture.
QRect& lastGeometry()
{
    static QRect geometry;
    return geometry;
}

} // namespace

IconSelectDialog::IconSelectDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<IconSelectDialogForm>())
{
    m_pForm->setupUi(this);

    m_pForm->iconLabel->setScaled(m_pForm->scaleCheck->isChecked());
    m_caption = windowTitle();
    // Has to be read before clear(): the label arrives holding the size pattern, which
    // showPixmapSize() fills in from here on.
    m_sizePattern = m_pForm->sizeLabel->text();
    m_pForm->sizeLabel->clear();
    m_filters << iconFileFilters();
    m_filter = m_filters.join(QStringLiteral(";;"));
    if (selectedFilter().isEmpty())
        selectedFilter() = defaultIconFileFilter();
    m_pForm->loadButton->setFocus(Qt::OtherFocusReason);
    m_pForm->nameEdit->setReadOnly(true);

    // The sizer looks the controls up by object name, so it comes after setupUi(); until then
    // m_pSizer is null, which resizeEvent() checks.
    m_pSizer = new ChildWidgetSizer(this);
    followIconSelectionSize(m_pSizer, this);
}

IconSelectDialog::~IconSelectDialog() = default;

void IconSelectDialog::setScaled(bool scaled)
{
    // setChecked() does not emit clicked(), the signal the form connects, so the preview has to be
    // scaled here as well.
    m_pForm->scaleCheck->setChecked(scaled);
    m_pForm->iconLabel->setScaled(scaled);
}

bool IconSelectDialog::isScaled() const
{
    return m_pForm->iconLabel->isScaled();
}

void IconSelectDialog::setIcon(const QPixmap& pixmap, QString name)
{
    m_pForm->iconLabel->setPixmap(pixmap);
    m_pForm->iconLabel->setIconName(name);
    showPixmapSize();
}

const QPixmap* IconSelectDialog::pixmap() const
{
    return m_pForm->iconLabel->pixmapPointer();
}

QString IconSelectDialog::iconName() const
{
    return m_pForm->iconLabel->iconName();
}

int IconSelectDialog::exec()
{
    const QPixmap* shown = pixmap();
    if (!shown->isNull()) {
        const QString fileName = shownIconFileName(shown, iconName());
        if (!fileName.isEmpty())
            m_pForm->nameEdit->setText(fileName);
        if (lastGeometry().isValid())
            setGeometry(lastGeometry());
    } else {
        // Opening without picture forgets the place even when the dialog is then cancelled.
        lastGeometry() = QRect();
    }
    return OXMAWidgetDialog::exec();
}

void IconSelectDialog::on_setScale(bool checked)
{
    m_pForm->iconLabel->setScaled(checked);
}

void IconSelectDialog::on_openImageFile()
{
    const QString path = StandardDialogAdjust::getOpenFileName(
        this, m_caption, windowIcon(), iconName(), m_filter, &selectedFilter(),
        QFileDialog::Options(m_fileDialogOptions));
    if (path.isEmpty())
        return;
    const QString fileName = loadIconFile(m_pForm->iconLabel, this, path);
    // A failed load leaves the preview alone, so returning here keeps picture, name and size text
    // in step.
    if (fileName.isEmpty())
        return;
    m_pForm->nameEdit->setText(fileName);
    showPixmapSize();
}

void IconSelectDialog::accept()
{
    if (!pixmap()->isNull())
        lastGeometry() = geometry();
    OXMAWidgetDialog::accept();
}

void IconSelectDialog::showPixmapSize()
{
    m_pForm->sizeLabel->setText(iconSizeText(m_sizePattern, pixmap()));
}

void IconSelectDialog::resizeEvent(QResizeEvent* event)
{
    OXMAWidgetDialog::resizeEvent(event);
    if (m_pSizer)
        m_pSizer->resize();
}

void IconSelectDialog::changeEvent(QEvent* event)
{
    // Renews the fixed texts; the shown file name and size are not among them and stay.
    if (event->type() == QEvent::LanguageChange)
        m_pForm->retranslateUi(this);
    OXMAWidgetDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::utils
