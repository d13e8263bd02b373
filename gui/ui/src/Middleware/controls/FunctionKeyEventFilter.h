#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

#include <array>

namespace tovren::Quorvel::controls {

class FunctionKeyPushButton;

// The one application-wide key watcher of all function-key buttons: it is installed on the
// application while any button is bound and hands each F1..F24 press or release to the button
// bound last to that key, so other events pass with a single type test.
class FunctionKeyEventFilter : public QObject
{
    Q_OBJECT

public:
    static constexpr int functionKeyCount = 24;

    // The filter of the running application; null without one.
    static FunctionKeyEventFilter* instance();

    void bind(FunctionKeyPushButton* button, int key);
    void unbind(FunctionKeyPushButton* button, int key);
    int boundButtonCount() const { return m_boundCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FunctionKeyEventFilter(QObject* application);

    std::array<QVector<FunctionKeyPushButton*>, functionKeyCount> m_buttonsByKey;
    int m_boundCount = 0;
    bool m_installed = false;
};

} // namespace tovren::Quorvel::controls
