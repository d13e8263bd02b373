#pragma once

#include <QFrame>
#include <QStringList>

#include <memory>

namespace Ui {
class PreBalancingHeaderWidget;
}

namespace tovren::Quorvel::prebalancing::component {

// The header of the workflow screen: configuration set and set name, step and number of steps.
class PreBalancingHeaderWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString set READ set WRITE setSet NOTIFY setChanged)
    Q_PROPERTY(QString setName READ setName WRITE setSetName NOTIFY setNameChanged)
    Q_PROPERTY(QString step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(QString ofSteps READ ofSteps WRITE setOfSteps NOTIFY ofStepsChanged)

public:
    explicit PreBalancingHeaderWidget(QWidget* parent = nullptr);
    ~PreBalancingHeaderWidget() override;

    QString set() const;
    QString setName() const;
    QString step() const;
    QString ofSteps() const;

    // Set caption, set name, step and number of steps, in this order; missing entries stay empty.
    void setTexts(const QStringList& texts);

public slots:
    void setSet(const QString& text);
    void setSetName(const QString& text);
    void setStep(const QString& text);
    void setOfSteps(const QString& text);

signals:
    void setChanged();
    void setNameChanged();
    void stepChanged();
    void ofStepsChanged();

private:
    std::unique_ptr<Ui::PreBalancingHeaderWidget> m_pUi;
};

} // namespace tovren::Quorvel::prebalancing::component
