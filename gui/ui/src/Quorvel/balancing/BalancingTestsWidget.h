#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

namespace Ui {
class BalancingTestsWidget;
}

namespace common_messages::balancing {
class CModuleState;
}

namespace common_types::balancing {
class TestParameters;
}

namespace tovren::Quorvel::balancing {

// Runs the balancing head's built-in tests on the bound device: the operator picks a test and its
// parameters, starts it, may cancel it, and reads the device's answer. The view keeps nothing of its
// own about a test: whether one runs, and what it was given, comes from each reported module state,
// so a test started elsewhere shows here as well.
class BalancingTestsWidget : public BalancingBaseWidget
{
    Q_OBJECT

public:
    BalancingTestsWidget(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingTestsWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override { return QSize(320, 330); }

public slots:
    void onModuleStateChanged();
    void onTestTypeChanged();
    void onStartCancelButtonClicked();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void changeEvent(QEvent* event) override;

private:
    struct TestEntry
    {
        QByteArray testName;
        // Untranslated, in the form's translation context.
        const char* label;
    };

    void startTest();
    void cancelTest();
    bool isTestRunning() const;
    bool currentModuleStateHasTestResponse() const;
    void clearTestResult();
    // "950.0 ms", "1.5 s", "10.0 m": seconds above 1000 ms, minutes above 300 s.
    static QString getHumanReadableDuration(unsigned long milliseconds);
    // Bound, connected, unlocked and the view still granted: what every command asks first.
    bool commandAllowed() const;
    void sendModuleState(const common_messages::balancing::CModuleState& record);
    void updateStartButton();
    void restoreForm(const common_types::balancing::TestParameters& parameters);
    // Untranslated at construction, as the table holds them.
    void fillTestList(bool translate);

    std::unique_ptr<Ui::BalancingTestsWidget> m_pUi;
    QVector<TestEntry> m_tests;
};

} // namespace tovren::Quorvel::balancing
