#pragma once

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"

#include <QFrame>
#include <QStringList>

#include <memory>

namespace Ui {
class PreBalancingFooterWidget;
}

namespace tovren::Quorvel::prebalancing::component {

// The footer of the workflow screen: balancing and actual rotation speed, each behind its label.
// Once shown it follows every rotation-speed change the update dispatcher reports, while visible.
class PreBalancingFooterWidget : public QFrame, public dispatcher::PreBalancingUpdateDispatchInterface
{
    Q_OBJECT
    Q_PROPERTY(QString balancingRotationSpeedLabel READ balancingRotationSpeedLabel WRITE
                   setBalancingRotationSpeedLabel NOTIFY balancingRotationSpeedLabelChanged)
    Q_PROPERTY(QString balancingRotationSpeed READ balancingRotationSpeed WRITE setBalancingRotationSpeed NOTIFY
                   balancingRotationSpeedChanged)
    Q_PROPERTY(QString actualRotationSpeedLabel READ actualRotationSpeedLabel WRITE setActualRotationSpeedLabel NOTIFY
                   actualRotationSpeedLabelChanged)
    Q_PROPERTY(QString actualRotationSpeed READ actualRotationSpeed WRITE setActualRotationSpeed NOTIFY
                   actualRotationSpeedChanged)

public:
    explicit PreBalancingFooterWidget(QWidget* parent = nullptr);
    ~PreBalancingFooterWidget() override;

    QString balancingRotationSpeedLabel() const;
    QString balancingRotationSpeed() const;
    QString actualRotationSpeedLabel() const;
    QString actualRotationSpeed() const;

    // The two labels and speeds, in this order; missing entries stay empty.
    void setTexts(const QStringList& texts);

    // dispatcher::PreBalancingUpdateDispatchInterface
    QObject* object() override { return this; }
    // A rotation-speed change: a hidden footer skips it, the next step refreshes it.
    void update(int hint) override;
    // Refreshes the speeds, shown or not.
    void update() override;
    using QFrame::update;

public slots:
    void setBalancingRotationSpeedLabel(const QString& text);
    void setBalancingRotationSpeed(const QString& text);
    void setActualRotationSpeedLabel(const QString& text);
    void setActualRotationSpeed(const QString& text);

signals:
    void balancingRotationSpeedLabelChanged();
    void balancingRotationSpeedChanged();
    void actualRotationSpeedLabelChanged();
    void actualRotationSpeedChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::PreBalancingFooterWidget> m_pUi;
};

} // namespace tovren::Quorvel::prebalancing::component
