/*
 * Implements a page label whose text, icon, font and colour are set either through the stored
 * properties or from the context menu. Most property setters store the value and emit a change
 * signal, and the slot connected to it in the constructor updates the form's widgets; the menu
 * partly updates them directly. Geometry, icon display, frame and device id are delegated to the
 * LabelParts object, which works on the same form widgets. The typed text is kept apart from the
 * shown one, so a language change only has to translate it again.
 */
#include "gui/ui/src/Quorvel/info/CustomLabel.h"

#include "ui_CustomLabel.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "core/ViewDialogRunner.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "translation/FreeTextTranslator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace tovren::Quorvel::info {

namespace {

// Constructed during static initialisation, which ties the view type to this class without a call
// from elsewhere in this code.
const BaseWidgetFactory::Registrar<CustomLabel> registrar(ViewHelpers::VIEW_CUSTOM_LABEL);

constexpr int contextMenuPointSize = 10;
// Label texts are entries of this context in the free-text file.
constexpr char FreeTextContext[] = "tovren::Quorvel::info::CustomLabel";

} // namespace

CustomLabel::CustomLabel(GuiController* controller, QWidget* parent)
    : BaseWidget(controller, parent)
    , m_pUi(std::make_unique<Ui::CustomLabel>())
{
    // The form has to be set up first: the starting text, image, font and minimum height are read
    // from its widgets, and LabelParts is given pointers to them.
    m_pUi->setupUi(this);
    m_labelText = m_pUi->textLabel->text();
    m_image = *m_pUi->iconLabel->pixmapPointer();
    m_pParts = std::make_unique<LabelParts>(this, m_pUi->iconLabel, m_pUi->spaceLabel, m_pUi->textLabel,
                                            LabelParts::TooNarrow::Warn);
    m_labelFont = m_pUi->textLabel->font();
    m_textFormMinimumHeight = m_pUi->textLabel->minimumHeight();
    setBackground(true, palette().color(QPalette::Active, QPalette::Window));

    // The setters depend on these connections; without them a stored property would change the
    // member but not the display.
    connect(this, &CustomLabel::labelTextChanged, this, &CustomLabel::onLabelTextChanged);
    connect(this, &CustomLabel::labelColorChanged, this, &CustomLabel::onLabelColorChanged);
    connect(this, &CustomLabel::labelIconChanged, this, &CustomLabel::onLabelIconChanged);
    connect(this, &CustomLabel::labelFontChanged, this, &CustomLabel::onLabelFontChanged);

    // The label answers the view contract with a device id like every view, but shows no device.
    setConnectionManager(DeviceConnectionManager::createForView(this));

    setMinimumHeight(24);
    applyTextColour(Qt::black);
}

CustomLabel::~CustomLabel() = default;

int CustomLabel::getTovrenViewType() const
{
    return ViewHelpers::VIEW_CUSTOM_LABEL;
}

int CustomLabel::getTovrenViewProtocol() const
{
    return 0;
}

quint64 CustomLabel::getTovrenCommunication() const
{
    return m_pParts->deviceId();
}

void CustomLabel::setTovrenCommunication(quint64 deviceId)
{
    m_pParts->setDeviceId(deviceId);
}

QSize CustomLabel::sizeHint() const
{
    return LabelParts::sizeHint;
}

QSize CustomLabel::minimumSizeHint() const
{
    return LabelParts::minimumSizeHint;
}

void CustomLabel::setIconScaleable(bool scaleable)
{
    m_iconScaleable = scaleable;
    m_pParts->setIconScaled(scaleable);
}

// The image goes along with the flag, as the line belongs to an icon; the flag itself is kept even
// while there is no image.
void CustomLabel::setIconSeparated(bool separated)
{
    m_iconSeparated = separated;
    m_pParts->setStripLineVisible(separated, m_image);
}

void CustomLabel::setLabelFont(const QFont& font)
{
    m_labelFont = font;
    emit labelFontChanged();
}

void CustomLabel::setLabelText(const QString& text)
{
    m_labelText = text;
    emit labelTextChanged();
}

QByteArray CustomLabel::labelImage() const
{
    return LabelParts::imageBytes(m_image);
}

void CustomLabel::setLabelImage(const QByteArray& bytes)
{
    m_image = LabelParts::imageFromBytes(bytes);
    emit labelIconChanged();
}

void CustomLabel::setLabelColor(const QColor& colour)
{
    m_labelColor = colour;
    emit labelColorChanged();
}

// Falls back to the typed text in three cases: there is no controller, the controller has no
// translator, or the translation is empty. The label therefore never goes blank for want of a
// translation.
QString CustomLabel::translatedText() const
{
    const translation::FreeTextTranslator* translator =
        guiController() ? guiController()->freeTextTranslator() : nullptr;
    if (!translator)
        return m_labelText;
    // The Latin-1 bytes are a temporary that lives until the end of this statement, so the pointer
    // to them is valid during the call but must not be kept.
    const QString translation = translator->translate(FreeTextContext, m_labelText.toLatin1().constData(), nullptr);
    return translation.isEmpty() ? m_labelText : translation;
}

void CustomLabel::onLabelTextChanged()
{
    m_pUi->textLabel->setText(translatedText());
}

void CustomLabel::onLabelColorChanged()
{
    applyTextColour(m_labelColor);
}

void CustomLabel::onLabelIconChanged()
{
    updateIcon();
}

void CustomLabel::onLabelFontChanged()
{
    m_pUi->textLabel->setFont(m_labelFont);
    adjustTextHeight();
}

void CustomLabel::connectDevice(tovren::Application::DevicePtr)
{
    applyTextColour(m_labelColor);
}

void CustomLabel::disconnectDevice(tovren::Application::DevicePtr)
{
    applyTextColour(m_labelColor);
}

// Stores the colour before comparing, so the member is right even when the palette already matches
// and the widget is left alone.
void CustomLabel::applyTextColour(const QColor& colour)
{
    m_labelColor = colour;
    const QBrush brush(colour, Qt::SolidPattern);
    QPalette palette = m_pUi->textLabel->palette();
    // Only the group in use is compared, while setBrush() below writes the role for all groups.
    if (palette.brush(palette.currentColorGroup(), QPalette::WindowText) == brush)
        return;
    palette.setBrush(QPalette::WindowText, brush);
    m_pUi->textLabel->setPalette(palette);
}

// Must run after the text widget has its new font, as it measures that font. With a form minimum
// of 20, for instance, a font 32 pixels high gives 32 and one 12 pixels high gives 20. The label's
// own minimum is applied again only if the height changed.
void CustomLabel::adjustTextHeight()
{
    const int height = std::max(QFontMetrics(m_pUi->textLabel->font()).height(), m_textFormMinimumHeight);
    if (height == m_pUi->textLabel->minimumHeight())
        return;
    m_pUi->textLabel->setMinimumHeight(height);
    m_pParts->applyMinimumSize();
}

void CustomLabel::updateIcon()
{
    m_pParts->showIcon(m_image, m_iconScaleable, m_iconSeparated);
}

void CustomLabel::mousePressEvent(QMouseEvent* event)
{
    if (event && event->button() == Qt::LeftButton)
        emit selectRequired(this);
}

void CustomLabel::resizeEvent(QResizeEvent* event)
{
    // Before loading is complete the parts are left alone and only the base class handles the
    // event; finalizeLoad() sends a resize later.
    if (isLoaded() && event)
        m_pParts->resized(event->size());
    BaseWidget::resizeEvent(event);
}

void CustomLabel::changeEvent(QEvent* event)
{
    // The typed text has not changed, but the signal makes its slot fetch the translation for the
    // new language.
    if (event && event->type() == QEvent::LanguageChange)
        emit labelTextChanged();
    BaseWidget::changeEvent(event);
}

void CustomLabel::adjustFrame(int width, const QColor& colour, int penStyle, int capStyle, int joinStyle)
{
    m_pParts->adjustFrame(width, colour, penStyle, capStyle, joinStyle);
}

void CustomLabel::finalizeLoad(FinalizeMode mode, const QIcon* icon)
{
    BaseWidget::finalizeLoad(mode, icon);
    // Only the member is set here; the parts learn of it when updateIcon() passes it on.
    if (mode == FINALIZE_PREVIEW)
        m_iconScaleable = false;
    // A true result means the colour has to be applied again, which the signal does through its
    // slot.
    if (m_pParts->finalizeLook(mode, m_labelColor))
        emit labelColorChanged();
    m_pParts->sendResize();
    if (mode == FINALIZE_PREVIEW) {
        const QPixmap preview = m_pParts->previewIcon(icon);
        // Without a preview icon the label keeps the image it has.
        if (!preview.isNull()) {
            m_image = preview;
            updateIcon();
        }
    }
}

void CustomLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    GuiController* controller = guiController();
    // Editing the text has a privilege of its own, so an operator may be allowed to change the
    // wording but not the look. Without a controller both are refused.
    const bool textPermitted = controller && controller->can(privileges::EditCustomLabelText);
    const bool editable = controller && controller->can(privileges::EditAppearance);
    const bool hasImage = !m_image.isNull();

    ViewDialogRunner& runner = ViewDialogRunner::current();
    std::unique_ptr<QMenu> menu = runner.createContextMenu(this, contextMenuPointSize);
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/edit.ico"), tr("text ..."), TEXT_ENTRY, textPermitted);
    menu->addSeparator();
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/letter.ico"), tr("font ..."), FONT_ENTRY, editable);
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/color.ico"), tr("color ..."), COLOR_ENTRY, editable);
    menu->addSeparator();
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/picture.ico"), tr("icon ..."), ICON_ENTRY, editable);
    // Unlike the data label's, enabled without a picture too.
    LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/delete.ico"), tr("clear icon"), CLEAR_ICON_ENTRY,
                         editable);
    QAction* separate = LabelParts::addEntry(menu.get(), QStringLiteral(":/userimg/stripline.ico"),
                                             tr("separate icon"), SEPARATE_ICON_ENTRY, editable && hasImage);
    separate->setCheckable(true);
    // Shown as checked only with an image, although the stored flag may be set; it takes effect
    // again when an icon is chosen.
    separate->setChecked(m_iconSeparated && hasImage);
    addEditMenuEntries(menu.get(), true, false);

    // The label can be destroyed while the menu is open. The guard then turns null, the menu must
    // not be deleted a second time, and the chosen action, which belongs to it, must not be
    // touched.
    const QPointer<CustomLabel> alive(this);
    QAction* chosen = runner.runContextMenu(menu.get(), event->globalPos());
    if (!alive) {
        // The menu went with the view.
        (void)menu.release();
        return;
    }
    handleMenuEntry(chosen);
}

void CustomLabel::handleMenuEntry(QAction* chosen)
{
    // Null when the menu was closed without a choice.
    if (!chosen)
        return;
    // Data that holds no number converts to 0, which is FONT_ENTRY, so an entry needs its code set
    // to be recognised.
    switch (chosen->data().toInt()) {
    case TEXT_ENTRY: {
        // The dialog edits a copy of the typed text, not of its translation, and a cancelled
        // dialog leaves the member as it was.
        QString text = m_labelText;
        if (selectText(text, QIcon(), QString(), QString())) {
            m_labelText = text;
            emit labelTextChanged();
        }
        break;
    }
    case FONT_ENTRY: {
        QFont font = m_labelFont;
        if (selectFont(font, QIcon(), QString())) {
            m_labelFont = font;
            // Does the work of onLabelFontChanged() directly, so labelFontChanged is not emitted
            // on this path.
            m_pUi->textLabel->setFont(m_labelFont);
            adjustTextHeight();
        }
        break;
    }
    case COLOR_ENTRY: {
        QColor colour = m_labelColor;
        if (selectColor(colour, QIcon(), tr("font color selection")))
            applyTextColour(colour);
        break;
    }
    case ICON_ENTRY:
        if (selectIcon(m_image, m_iconFileName, m_iconScaleable, QIcon(), QString()))
            updateIcon();
        break;
    case CLEAR_ICON_ENTRY:
        // A null pixmap stands for no icon; the scaling and separation flags stay for the next
        // one.
        m_image = QPixmap();
        updateIcon();
        break;
    case SEPARATE_ICON_ENTRY:
        setIconSeparated(!m_iconSeparated);
        break;
    default:
        // Codes that are not this label's own come from the entries added by addEditMenuEntries()
        // and go to the base class.
        handleBackgroundMenu(chosen);
        break;
    }
    repaint();
}

} // namespace tovren::Quorvel::info
