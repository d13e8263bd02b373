#pragma once

#include "platform/application/RightsManager.h"

#include <QStringList>

#include <optional>

namespace tovren::test {

// A rights manager whose level a test puts in place directly, without passwords. It records every
// call that passes a password or changes a level or option, so that a test sees what a dialog or
// page handed over, in which order, and whether it called at all.
class FakeRightsManager : public tovren::Application::RightsManager
{
    Q_OBJECT

public:
    explicit FakeRightsManager(tovren::Application::settings::TovrenSettings* store = nullptr,
                               QObject* parent = nullptr);

    // Emits accessLevelChanged() when the level differs.
    void setLevel(AccessLevel level) { applyAccessLevel(level); }

    // The recorded calls, oldest first, each as "name(argument, ...)" with texts in brackets, so
    // that blanks stay visible: "changePassword(2, [new], [old])".
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // While set, the calls that take a password answer this and change nothing; unset, they run
    // the real checks against the store.
    void setPasswordAnswer(std::optional<bool> answer) { m_passwordAnswer = answer; }

    bool setAccessLevel(AccessLevel level) override;
    bool setAccessLevel(AccessLevel level, const QString& password) override;
    bool loginAsServiceOrDeveloper(const QString& password) override;
    void resetToLastUserAccessLevel() override;
    bool changePassword(AccessLevel level, const QString& newPassword, const QString& oldPassword) override;
    bool setPasswordInServiceMode(AccessLevel level, const QString& password) override;
    void setOptionAskForPasswordAfterStartup(bool ask) override;
    void setOptionStartUpAccessLevel(AccessLevel level) override;

private:
    void record(const QString& name, const QStringList& arguments);

    QStringList m_calls;
    std::optional<bool> m_passwordAnswer;
};

} // namespace tovren::test
