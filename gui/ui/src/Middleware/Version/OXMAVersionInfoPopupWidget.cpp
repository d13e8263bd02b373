/*
 * Builds a version popup, fills it from the settings and asks through containerClosed() to be
 * closed; it does not hide itself. create() makes the container and passes settings and page to
 * the popup in it, while setButtonBarMenu() is called separately for the button bar. Texts come in
 * two passes, retranslate() with placeholders and fillLinks() with paths, and a language change
 * runs both again. An event filter on the children handles keys before they do and, with the focus
 * methods, keeps the keyboard at the OK button.
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionInfoPopupWidgetContainer.h"
#include "gui/ui/src/Middleware/controls/InPagePopUpKeys.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionManager.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/devicefinder/SemanticVersion.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tovren::Version {

using tovren::Quorvel::GuiController;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBar;

namespace {

constexpr int OK_KEY = 0;
constexpr int EXIT_KEY = 7;

bool isPopupFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F8;
}

// A link below the install folder as the desktop opens it: a file URL built from the path, so blanks,
// '#' and '%' in folder names are escaped and a path that starts with '/' gets no extra slash.
QString fileLink(const QString& installFolder, const QString& relative)
{
    // In /opt/my app, for example, the blank becomes %20; a folder name holding {2} comes out as
    // %7B2%7D and so cannot pass for a placeholder in a later replacement.
    return QUrl::fromLocalFile(installFolder + QLatin1Char('/') + relative).toString(QUrl::FullyEncoded);
}

// The link lands in an href, so it is escaped for HTML as well: a file URL keeps the & of a folder
// R&D, which rich text could misread.
QString fillPlaceholder(QString text, const QString& placeholder, const QString& link)
{
    return text.replace(placeholder, link.toHtmlEscaped());
}

QLabel* addLabel(QWidget* parent, const char* name, QSize minimum = QSize())
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (minimum.isValid())
        label->setMinimumSize(minimum);
    return label;
}

} // namespace

// The popup's child widgets, null until setup() has run. They belong to their Qt parents, the
// popup or titleFrame, so Form deletes none of them.
struct OXMAVersionInfoPopupWidget::Form
{
    QFrame* titleFrame = nullptr;
    QLabel* titleLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* whoLabel = nullptr;
    QLabel* logoLabel = nullptr;
    QLabel* versionTextLabel = nullptr;
    QLabel* buildTextLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* buildLabel = nullptr;
    QLabel* licenseLabel = nullptr;
    QLabel* logsLabel = nullptr;
    QPushButton* okButton = nullptr;

    void setup(OXMAVersionInfoPopupWidget* popup);
};

void OXMAVersionInfoPopupWidget::Form::setup(OXMAVersionInfoPopupWidget* popup)
{
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("OXMAVersionInfoPopupWidget"));
    popup->setWindowTitle(QStringLiteral("OXMA VersionInfo Popup Widget"));
    popup->setFixedSize(422, 284);
    QPalette palette = popup->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setBrush(group, role, QBrush(QColor(255, 255, 255)));
    }
    popup->setPalette(palette);
    popup->setAutoFillBackground(true);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setStyleSheet(QStringLiteral("QLabel {font-size: 9pt; }"));
    popup->setFrameShape(QFrame::WinPanel);
    popup->setFrameShadow(QFrame::Raised);
    popup->setLineWidth(2);
    popup->setMidLineWidth(1);

    auto* outer = new QHBoxLayout(popup);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    outer->addLayout(column);

    titleFrame = new QFrame(popup);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    // QLabel derives from QFrame, so the first rule also colours titleLabel, and the sheet reaches
    // closeButton because it is a child of titleFrame.
    titleFrame->setStyleSheet(QStringList{
        QStringLiteral("QFrame { background: rgb( 134, 134, 134 ); color: white; font: bold; }"),
        QStringLiteral("QPushButton { background-color: rgb( 134, 134, 134 ); border: none; margin-top: -3; color: white; }"),
        QStringLiteral("QPushButton:hover { background-color: rgb( 232, 17, 35 ); }"),
        QStringLiteral("QPushButton:pressed { background-color: rgb( 145, 65, 89 ); }"),
        QStringLiteral("QPushButton:disabled { background-color: rgb( 188, 188, 188 ); }")}
                                  .join(QLatin1Char('\n')));
    auto* title = new QHBoxLayout(titleFrame);
    title->setSpacing(4);
    title->setContentsMargins(1, 1, 1, 1);
    titleLabel = addLabel(titleFrame, "titleLabel");
    titleLabel->setMinimumHeight(24);
    titleLabel->setLineWidth(0);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel->setIndent(5);
    title->addWidget(titleLabel, 1);
    closeButton = new QPushButton(titleFrame);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(24, 24);
    closeButton->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Normal));
    closeButton->setCursor(Qt::ArrowCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setContextMenuPolicy(Qt::NoContextMenu);
    closeButton->setText(QString(QChar(0x00D7)));
    title->addWidget(closeButton);
    column->addWidget(titleFrame);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(-1, -1, -1, 2);
    column->addLayout(body);

    auto* product = new QHBoxLayout;
    product->setSpacing(0);
    product->setContentsMargins(6, 8, 6, -1);
    auto* who = new QVBoxLayout;
    who->setSpacing(10);
    whoLabel = addLabel(popup, "whoLabel", QSize(200, 16));
    whoLabel->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    whoLabel->setText(QStringLiteral("OXMA operator program for balancing and process monitoring"));
    whoLabel->setWordWrap(true);
    who->addWidget(whoLabel);
    who->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    product->addLayout(who, 10);
    auto* logo = new QVBoxLayout;
    logo->setSpacing(3);
    auto* logoRow = new QHBoxLayout;
    logoRow->addItem(new QSpacerItem(15, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    logoLabel = addLabel(popup, "logoLabel");
    logoLabel->setFixedSize(167, 29);
    logoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logoLabel->setScaledContents(true);
    logoRow->addWidget(logoLabel);
    logo->addLayout(logoRow);
    logo->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    product->addLayout(logo);
    body->addLayout(product);

    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(0);
    versionRow->setContentsMargins(6, 6, 6, -1);
    auto* captions = new QVBoxLayout;
    versionTextLabel = addLabel(popup, "versionTextLabel");
    buildTextLabel = addLabel(popup, "buildTextLabel");
    captions->addWidget(versionTextLabel);
    captions->addWidget(buildTextLabel);
    versionRow->addLayout(captions);
    auto* values = new QVBoxLayout;
    values->setContentsMargins(8, -1, -1, 6);
    versionLabel = addLabel(popup, "versionLabel", QSize(200, 16));
    buildLabel = addLabel(popup, "buildLabel", QSize(200, 16));
    values->addWidget(versionLabel);
    values->addWidget(buildLabel);
    versionRow->addLayout(values, 1);
    versionRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    versionRow->setStretch(2, 1);
    body->addLayout(versionRow);

    auto* licenseRow = new QHBoxLayout;
    licenseRow->setContentsMargins(6, 15, 6, 15);
    licenseLabel = addLabel(popup, "licenseLabel");
    licenseLabel->setWordWrap(true);
    // Text selectable by mouse gives a QLabel click focus, so a click here takes the focus from
    // the OK button; activateLink() hands it back.
    licenseLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    licenseRow->addWidget(licenseLabel);
    body->addLayout(licenseRow);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, -1, 6, 0);
    logsLabel = addLabel(popup, "logsLabel");
    logsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    bottom->addWidget(logsLabel);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(popup);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFocusPolicy(Qt::StrongFocus);
    okButton->setContextMenuPolicy(Qt::NoContextMenu);
    okButton->setStyleSheet(QStringLiteral("QPushButton { font-size: 9pt; }"));
    okButton->setDefault(true);
    bottom->addWidget(okButton);
    body->addLayout(bottom);

    QObject::connect(logsLabel, &QLabel::linkActivated, popup, &OXMAVersionInfoPopupWidget::activateLink);
    QObject::connect(licenseLabel, &QLabel::linkActivated, popup, &OXMAVersionInfoPopupWidget::activateLink);
    QObject::connect(okButton, &QPushButton::clicked, popup, &OXMAVersionInfoPopupWidget::ok);
    QObject::connect(closeButton, &QPushButton::clicked, popup, &OXMAVersionInfoPopupWidget::cancel);
}

OXMAVersionInfoPopupWidget::OXMAVersionInfoPopupWidget(QWidget* parent)
    : QLabel(parent)
    , m_pForm(std::make_unique<Form>())
{
    // The order matters: retranslate() uses the widgets setup() creates without checking them, and
    // findChildren() finds just the children that exist by now, so a widget added later would get
    // no event filter.
    m_pForm->setup(this);
    retranslate();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Queued, so that regainFocus() runs from the event loop after the emitting code has returned,
    // not in the middle of a focus change.
    connect(this, &OXMAVersionInfoPopupWidget::focusLost, this, &OXMAVersionInfoPopupWidget::regainFocus,
            Qt::QueuedConnection);
}

OXMAVersionInfoPopupWidget::~OXMAVersionInfoPopupWidget() = default;

// Returns the popup, not the container, which is created without a parent. The result is null when
// the container has no popup, and the container is then deleted again. Null settings do not make
// it fail.
OXMAVersionInfoPopupWidget* OXMAVersionInfoPopupWidget::create(VersionSettings* settings, QWidget* page)
{
    auto* container = new OXMAVersionInfoPopupWidgetContainer(nullptr);
    OXMAVersionInfoPopupWidget* popup = container->popupWidget();
    if (!popup) {
        delete container;
        return nullptr;
    }
    popup->setVersionSettings(settings, page);
    return popup;
}

// Puts the placeholders back into both link texts, undoing fillLinks(), so once the links are
// known each call has to be followed by fillLinks().
void OXMAVersionInfoPopupWidget::retranslate()
{
    m_pForm->titleLabel->setText(tr("Info"));
    m_pForm->closeButton->setToolTip(tr("close"));
    m_pForm->versionTextLabel->setText(tr("Version:"));
    m_pForm->buildTextLabel->setText(tr("Build:"));
    // A translation has to keep {1}, {2} and {3}: fillLinks() finds the places for the paths by
    // them alone.
    m_pForm->licenseLabel->setText(
        tr("<html><head/><body><p>Information on software <a href=\"{1}\"><span>license</span></a> and used "
           "<a href=\"{2}\"><span>Third-Party Software</span></a> with their licenses can be found "
           "<a href=\"{3}\"><span>here</span></a>.</p></body></html>"));
    m_pForm->logsLabel->setText(tr("<html><head/><body><p><a href=\"{1}\"><span>Logs</span></a></p></body></html>"));
    m_pForm->okButton->setText(tr("OK"));
}

// Works on the label texts as retranslate() left them. Once they are filled no placeholder
// remains, so a second call without retranslate() in between changes nothing, even if
// m_installFolder is different by then.
void OXMAVersionInfoPopupWidget::fillLinks()
{
    const QString& folder = m_installFolder;
    m_pForm->logsLabel->setText(
        fillPlaceholder(m_pForm->logsLabel->text(), QStringLiteral("{1}"), fileLink(folder, QStringLiteral("logs/"))));
    QString license = m_pForm->licenseLabel->text();
    license = fillPlaceholder(license, QStringLiteral("{1}"), fileLink(folder, QStringLiteral("license/license.txt")));
    license = fillPlaceholder(
        license, QStringLiteral("{2}"),
        fileLink(folder, QStringLiteral("license/third party/info about third party software and licenses.txt")));
    license = fillPlaceholder(license, QStringLiteral("{3}"), fileLink(folder, QStringLiteral("license/")));
    m_pForm->licenseLabel->setText(license);
}

void OXMAVersionInfoPopupWidget::setVersionSettings(VersionSettings* settings, QWidget* page)
{
    m_pPage = page;
    // Needs m_pPage, and comes before the check so that the function keys are connected even
    // without settings.
    forwardFunctionKeys(true);
    if (!settings) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const QMap<VersionSettings::CommonStrings, QString> entries = settings->commonStrings();
    m_installFolder = entries.value(VersionSettings::APP_INSTALL_DIRECTORY);
    // fileLink() joins with '/', so one kind of separator is kept throughout: C:\App\bin becomes
    // C:/App/bin.
    m_installFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString semanticVersion = entries.value(VersionSettings::VER_SEMANTIC_VERSION);
    QString version;
    QString release;
    QString buildNumber;
    QString buildDate;
    OXMAVersionManager::parseSemanticVersion(semanticVersion, version, release, buildNumber, buildDate);
    m_pForm->versionLabel->setText(
        tovren::DeviceFinder::SemanticVersion::tryParse(semanticVersion).withoutBuildMetaData().toString());
    // Both values go in with one arg() call, so a % sequence in the build number is not taken for
    // the place of the date.
    m_pForm->buildLabel->setText(QStringLiteral("%1 [%2]").arg(buildNumber, buildDate));
    m_linksKnown = true;
    fillLinks();
}

OXMAVersionInfoPopupWidgetContainer* OXMAVersionInfoPopupWidget::containerOf() const
{
    return qobject_cast<OXMAVersionInfoPopupWidgetContainer*>(parentWidget());
}

void OXMAVersionInfoPopupWidget::forwardFunctionKeys(bool connectKeys)
{
    tovren::Quorvel::controls::forwardPopUpFunctionKeys(this, m_pPage, connectKeys);
}

// May be called again with the same bar, as changeEvent() does to translate the OK text.
// m_barPrepared marks the later calls, which have to lift the lock for their changes and put it
// back.
void OXMAVersionInfoPopupWidget::setButtonBarMenu(IButtonBar* bar)
{
    m_pBar = bar;
    if (!bar) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // On the first call the page holds the bar unlocked for us; later calls come from a language change.
    if (m_barPrepared)
        bar->lockChange(false);
    bar->clearButton(OK_KEY, true);
    // The slot is looked up at run time by this text, so a renamed slot or argument type still
    // compiles but no longer connects.
    bar->setButtonClickedConnection(OK_KEY, this, eMenuOK,
                                    SLOT(connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)),
                                    tr("OK"), false, QIcon(), QVariant());
    for (int button = 1; button < EXIT_KEY; ++button) {
        bar->clearButton(button, true);
        bar->setButtonDisabled(button, 1);
    }
    if (QAction* exit = GuiController::exitActionFromObject(m_pPage)) {
        bar->setButtonActionClicked(EXIT_KEY, exit);
        bar->setButtonDisabled(EXIT_KEY, 1);
    }
    if (m_barPrepared)
        bar->lockChange(true);
    m_barPrepared = true;
}

void OXMAVersionInfoPopupWidget::connectedButtonClicked(CMenuActions::MenuAction action)
{
    if (action != eMenuOK) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    emit containerClosed(containerOf());
}

void OXMAVersionInfoPopupWidget::ok()
{
    emit containerClosed(containerOf());
}

// Emits the same as ok(): the popup has no result, and a receiver cannot tell which of the two
// closed it.
void OXMAVersionInfoPopupWidget::cancel()
{
    emit containerClosed(containerOf());
}

void OXMAVersionInfoPopupWidget::activateLink(QString link)
{
    QDesktopServices::openUrl(QUrl(link));
    m_pForm->okButton->setFocus(Qt::TabFocusReason);
}

void OXMAVersionInfoPopupWidget::regainFocus()
{
    // In an inactive window setFocus() just notes the widget and sends no event, so focusInEvent()
    // may not run; the OK button is therefore focused directly as well.
    raise();
    setFocus(Qt::ActiveWindowFocusReason);
    m_pForm->okButton->setFocus(Qt::TabFocusReason);
    update();
}

// Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it keeps the key
// from triggering one and lets it arrive as a normal KeyPress, which eventFilter() then swallows.
bool OXMAVersionInfoPopupWidget::handleShortcutOverride(QKeyEvent* event)
{
    // The mask drops KeypadModifier, so Enter on the number pad counts as a key without modifiers
    // and closes the popup.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = event->key();
    // Combinations with Shift, Ctrl or Alt are all taken, even Ctrl+F1, so that no shortcut fires
    // behind the popup. Shift+Tab ends here too, as its Key_Backtab carries Shift. Alt+L is
    // accepted without changing the language.
    if (modifiers != Qt::NoModifier) {
        const bool languageKeys = key == Qt::Key_L
            && (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
        if (languageKeys)
            tovren::Quorvel::controls::requestPopUpLanguageChange(m_pPage);
        event->accept();
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Closing is requested at this stage already; the KeyPress that follows on a child is
        // dropped in eventFilter(), so the button does not react to it as well.
        event->accept();
        emit containerClosed(containerOf());
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The focus stays on the OK button.
        event->accept();
        return true;
    default:
        if (isPopupFunctionKey(key)) {
            // Left unaccepted, so that a shortcut on F1 to F8 can still fire.
            event->ignore();
            return false;
        }
        return false;
    }
}

bool OXMAVersionInfoPopupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        return handleShortcutOverride(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
        if (key->key() == Qt::Key_Space && plain) {
            // The focused OK button takes it.
            key->ignore();
            return false;
        }
        // Swallows the rest, including Ctrl+Space and the function keys, so such a press on a
        // child does not travel up to keyPressEvent().
        key->accept();
        return true;
    }
    return QLabel::eventFilter(watched, event);
}

// Handles presses that reach the popup itself. Keys other than F1 to F8 are accepted so that they
// do not travel on to the parent.
void OXMAVersionInfoPopupWidget::keyPressEvent(QKeyEvent* event)
{
    if (!isPopupFunctionKey(event->key())) {
        event->accept();
        return;
    }
    const bool plain =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
    // A plain F3 is emitted as Qt::Key_F3. Shift+F3, or an event that stands for several repeats
    // with a count above 1, is ignored and goes on to the parent widget.
    if (plain && event->text().isEmpty() && event->count() == 1) {
        event->accept();
        emit oxmaFunctionKeyPressed(event->key(), false);
        return;
    }
    event->ignore();
}

void OXMAVersionInfoPopupWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Unlike the press, the release is emitted whatever the modifiers: F3 pressed alone and let go
    // with Shift down is still reported.
    if (isPopupFunctionKey(event->key())) {
        event->accept();
        emit oxmaFunctionKeyReleased(event->key(), false);
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void OXMAVersionInfoPopupWidget::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Hands the focus on, so that setFocus() on the popup ends at the OK button.
    m_pForm->okButton->setFocus(Qt::TabFocusReason);
}

void OXMAVersionInfoPopupWidget::hideEvent(QHideEvent* event)
{
    forwardFunctionKeys(false);
    QLabel::hideEvent(event);
}

void OXMAVersionInfoPopupWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pForm) {
        // retranslate() brings the placeholders back, so fillLinks() has to come second. Version
        // and build are not translated and keep their text.
        retranslate();
        if (m_linksKnown)
            fillLinks();
        if (m_pBar)
            setButtonBarMenu(m_pBar);
    }
    QLabel::changeEvent(event);
}

} // namespace tovren::Version
