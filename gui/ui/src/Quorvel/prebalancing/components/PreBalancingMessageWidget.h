#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class PreBalancingMessageWidget;
}

namespace tovren::Quorvel::prebalancing::component {

// The message area of the workflow screen: the step's instruction and, below it, what went wrong.
// The error line takes no room while there is no error, unless told to stay.
class PreBalancingMessageWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool autoHideError READ autoHideError WRITE setAutoHideError NOTIFY autoHideErrorChanged)
    Q_PROPERTY(QString instruction READ instruction WRITE setInstruction NOTIFY instructionChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)

public:
    explicit PreBalancingMessageWidget(QWidget* parent = nullptr);
    ~PreBalancingMessageWidget() override;

    bool autoHideError() const { return m_autoHideError; }
    QString instruction() const;
    QString error() const;

public slots:
    void setAutoHideError(bool autoHide);
    void setInstruction(const QString& text);
    void setError(const QString& text);

signals:
    void autoHideErrorChanged();
    void instructionChanged();
    void errorChanged();

private:
    void updateErrorVisibility();

    std::unique_ptr<Ui::PreBalancingMessageWidget> m_pUi;
    bool m_autoHideError = true;
};

} // namespace tovren::Quorvel::prebalancing::component
