/*
 * Builds the actions behind a fixed menu and connects them to a receiver widget. create() picks
 * the subclass, and initActions() asks it for one request per button and makes an action for each.
 * A triggered action passes through the signal mapper, which hands the receiver's slot the button
 * index, while the request itself travels in the action's data. Removing, adding and retranslating
 * work on that same set of actions, so initActions() has to come first.
 */
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/menu/content/MenuBarAccessRightsContent.h"
#include "gui/ui/src/Quorvel/menu/content/MenuBarRootContent.h"
#include "platform/application/RightsManager.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QMetaEnum>
#include <QSignalMapper>
#include <QStringList>
#include <QWidget>

namespace tovren::Quorvel::menu::content {

namespace {

// Builds the "long|short|image" form that MenuButtonText::parseContentText() splits again. Null,
// not empty, leaves a part out together with its bar. An image therefore needs a non-null short
// text beside it, or it would land in the second place.
QString softKeyText(const QString& longText, const QString& shortText = QString(),
                    const QString& image = QString())
{
    QString text = longText;
    if (!shortText.isNull())
        text += QLatin1Char('|') + shortText;
    if (!image.isNull())
        text += QLatin1Char('|') + image;
    return text;
}

} // namespace

FixedMenuBarContent::FixedMenuBarContent(Derivation kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
{
}

FixedMenuBarContent::~FixedMenuBarContent() = default;

FixedMenuBarContent* FixedMenuBarContent::create(QObject* parent, Derivation kind)
{
    switch (kind) {
    case ROOT_MENU:
        return new MenuBarRootContent(parent);
    case ACCESS_RIGHTS_MENU:
        return new MenuBarAccessRightsContent(parent);
    default:
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
}

// Translates on every call, so calling it again after a language change gives the new text. The
// content serves only to find the rights manager for the password entry. A request without a text,
// FIX_NO_REQUEST included, gives a null string.
QString FixedMenuBarContent::fixedRequestText(int request, FixedMenuBarContent* content)
{
    switch (request) {
    case FIX_SWITCH_TO_OBSERVER_REQUEST:
        return softKeyText(tr("Observer"), tr("observer_short_display"));
    case FIX_SWITCH_TO_OPERATOR_REQUEST:
        return softKeyText(tr("Operator"), tr("operator_short_display"));
    case FIX_SWITCH_TO_EXPERT_REQUEST:
        return softKeyText(tr("Expert"), tr("expert_short_display"));
    case FIX_SWITCH_TO_ADMINISTRATOR_REQUEST:
        return softKeyText(tr("Administrator"), tr("administrator_short_display"));
    case FIX_SWITCH_TO_SERVICE_REQUEST:
        return softKeyText(tr("Service"), tr("service_short_display"));
    case FIX_ACCESS_RIGHTS_OPTIONS:
        return softKeyText(tr("Options"));
    case FIX_CHANGE_PASSWORD_REQUEST: {
        // In service mode the entry sets the users' passwords instead of changing the own one.
        const tovren::Application::RightsManager* rights
            = content ? GuiController::rightsManagerFromObject(content->receiver()) : nullptr;
        // Without a content or a rights manager the entry falls back to the user's own password.
        if (rights && rights->serviceModeOrAbove())
            return softKeyText(tr("Set Passwords"), tr("set_passwords_short_display"));
        return softKeyText(tr("Change Password"), tr("change_password_short_display"));
    }
    case FIX_ACCESS_RIGHTS_REQUEST:
        return softKeyText(tr("Access Rights"), tr("access_rights_short_display"));
    case FIX_CHANGE_LANGUAGE_REQUEST:
        return softKeyText(tr("Language"));
    case FIX_VERSION_INFO_REQUEST:
        return softKeyText(tr("Info"));
    case FIX_WIDGET_MODE_REQUEST:
        return softKeyText(tr("Widget mode"), tr("widget_mode_short_display"));
    case FIX_BACK_TO_ROOT_REQUEST:
        return softKeyText(tr("Main Menu"), tr("main_menu_short_display"));
    case FIX_EXIT_REQUEST:
        return softKeyText(tr("Exit OXMA"), tr("exit_oxma_short_display"),
                           QStringLiteral(":/MenuBar/app_close_gray.png"));
    default:
        return QString();
    }
}

QString FixedMenuBarContent::derivationName() const
{
    const QString key = QString::fromLatin1(QMetaEnum::fromType<Derivation>().valueToKey(m_kind));
    // ACCESS_RIGHTS_MENU becomes "access", "rights", "menu" and then "Access Rights Menu".
    // Skipping empty parts guarantees that each word has a first letter to raise.
    QStringList words = key.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

// May be called again, for another receiver or button count: the earlier mapper and actions are
// deleted first. A null receiver is refused before that, so the existing set-up then stays as it
// was.
bool FixedMenuBarContent::initActions(QWidget* receiver, int buttonCount, const char* slot)
{
    if (!receiver) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    delete m_pMapper;
    m_pMapper = nullptr;
    // Actions of an earlier set-up have lost their mapper and would only sit on the old receiver.
    qDeleteAll(m_actions);
    m_actions.clear();
    // Stays empty unless the connection below succeeds, so receiverSlot() names only a slot that
    // was really connected.
    m_slotName.clear();

    m_pMapper = new QSignalMapper(this);
    m_buttonCount = qMax(0, buttonCount);
    // Must be set before the loop, because fixedRequestText() reaches the rights manager through
    // receiver().
    m_pReceiver = receiver;
    const QList<int> requests = fixedMenuRequests(m_buttonCount);

    for (int i = 0; i < m_buttonCount; ++i) {
        // A list shorter than the button count is padded: the remaining buttons get an action with
        // FIX_NO_REQUEST and no text, which keeps index and button in step.
        const int request = requests.value(i, FIX_NO_REQUEST);
        auto* action = new QAction(this);
        if (request != FIX_NO_REQUEST)
            action->setText(fixedRequestText(request, this));
        // FixedMenuBarDispatch and retranslateActions() read the request back from here.
        action->setData(request);
        // Holding a shortcut key down triggers the action once and not repeatedly.
        action->setAutoRepeat(false);
        // The map() overload without arguments identifies the action by its sender, so the checked
        // flag of triggered() is not needed.
        connect(action, &QAction::triggered, m_pMapper, qOverload<>(&QSignalMapper::map));
        m_actions.append(action);
        receiver->addAction(action);
        m_pMapper->setMapping(action, i);
    }

    // A connection by name is resolved at run time. When it fails the actions still exist, and the
    // result is still true.
    if (slot && *slot) {
        // The receiver names its slot in the SLOT() form, as a text.
        if (connect(m_pMapper, SIGNAL(mappedInt(int)), receiver, slot))
            m_slotName = QString::fromLatin1(slot);
    }
    return true;
}

// Looks the action up by the index it was mapped with. Before initActions() the mapper is null, so
// any index gives a warning and null.
QAction* FixedMenuBarContent::action(int button) const
{
    if (!m_pMapper || button < 0 || button >= m_buttonCount) {
        QUORVEL_WARN_FAILED_CHECK();
        return nullptr;
    }
    return qobject_cast<QAction*>(m_pMapper->mapping(button));
}

void FixedMenuBarContent::removeActionsFromReceiver()
{
    applyActionsToReceiver(&QWidget::removeAction);
}

void FixedMenuBarContent::addActionsToReceiver()
{
    applyActionsToReceiver(&QWidget::addAction);
}

// Takes the widget's member function as a parameter, so adding and removing share the same checks.
// The actions belong to this object, so taking them off the receiver does not delete them.
void FixedMenuBarContent::applyActionsToReceiver(void (QWidget::*apply)(QAction*))
{
    if (!m_pMapper)
        return;
    // The receiver was destroyed after the set-up, which cleared the guarded pointer.
    if (!m_pReceiver) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    for (QAction* action : qAsConst(m_actions))
        (m_pReceiver.data()->*apply)(action);
}

// Renews the texts in place from the stored requests, so mapping, connections and receiver stay as
// they are. The password entry is also chosen again by the rights that hold now.
void FixedMenuBarContent::retranslateActions()
{
    for (QAction* action : qAsConst(m_actions)) {
        const int request = action->data().toInt();
        if (request != FIX_NO_REQUEST)
            action->setText(fixedRequestText(request, this));
    }
}

} // namespace tovren::Quorvel::menu::content
