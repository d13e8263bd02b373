#include "tests/support/FakeRightsManager.h"

namespace tovren::test {

namespace {

QString text(const QString& value)
{
    return QLatin1Char('[') + value + QLatin1Char(']');
}

} // namespace

FakeRightsManager::FakeRightsManager(tovren::Application::settings::TovrenSettings* store, QObject* parent)
    : RightsManager(store, parent)
{
}

void FakeRightsManager::record(const QString& name, const QStringList& arguments)
{
    m_calls.append(name + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')'));
}

bool FakeRightsManager::setAccessLevel(AccessLevel level)
{
    record(QStringLiteral("setAccessLevel"), {QString::number(level)});
    return RightsManager::setAccessLevel(level);
}

bool FakeRightsManager::setAccessLevel(AccessLevel level, const QString& password)
{
    record(QStringLiteral("setAccessLevel"), {QString::number(level), text(password)});
    return m_passwordAnswer ? *m_passwordAnswer : RightsManager::setAccessLevel(level, password);
}

bool FakeRightsManager::loginAsServiceOrDeveloper(const QString& password)
{
    record(QStringLiteral("loginAsServiceOrDeveloper"), {text(password)});
    return m_passwordAnswer ? *m_passwordAnswer : RightsManager::loginAsServiceOrDeveloper(password);
}

void FakeRightsManager::resetToLastUserAccessLevel()
{
    record(QStringLiteral("resetToLastUserAccessLevel"), {});
    RightsManager::resetToLastUserAccessLevel();
}

bool FakeRightsManager::changePassword(AccessLevel level, const QString& newPassword, const QString& oldPassword)
{
    record(QStringLiteral("changePassword"), {QString::number(level), text(newPassword), text(oldPassword)});
    return m_passwordAnswer ? *m_passwordAnswer : RightsManager::changePassword(level, newPassword, oldPassword);
}

bool FakeRightsManager::setPasswordInServiceMode(AccessLevel level, const QString& password)
{
    record(QStringLiteral("setPasswordInServiceMode"), {QString::number(level), text(password)});
    return m_passwordAnswer ? *m_passwordAnswer : RightsManager::setPasswordInServiceMode(level, password);
}

void FakeRightsManager::setOptionAskForPasswordAfterStartup(bool ask)
{
    record(QStringLiteral("setOptionAskForPasswordAfterStartup"), {ask ? QStringLiteral("true") : QStringLiteral("false")});
    RightsManager::setOptionAskForPasswordAfterStartup(ask);
}

void FakeRightsManager::setOptionStartUpAccessLevel(AccessLevel level)
{
    record(QStringLiteral("setOptionStartUpAccessLevel"), {QString::number(level)});
    RightsManager::setOptionStartUpAccessLevel(level);
}

} // namespace tovren::test
