#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

namespace tovren::Oxma {

// The headless demo: waits for the devices, then walks through the screens an operator would see,
// writing a screenshot of each. Every step runs from the event loop that is running at its time, so
// steps also reach into dialogs that run their own loop inside the page.
class DemoTour : public QObject
{
    Q_OBJECT

public:
    // The screenshots are written as <base>.png and <base>-<name>.png beside it.
    DemoTour(QWidget* window, const QString& screenshotFile, QObject* parent = nullptr);

    // Starts the first step after the given delay; the tour quits the application when it ends.
    void start(int firstDelayMs);

private:
    struct Step
    {
        int delayMs;
        std::function<bool()> action;
    };

    void next();
    void add(int delayMs, std::function<bool()> action);
    bool shoot(const QString& name);
    bool pressKey(int key);
    // Clicks the button of that object name in the running dialog of that class.
    template <typename Dialog>
    bool click(const char* name);
    // Clicks OK in the running dialog of that class.
    template <typename Dialog>
    bool accept();

    QWidget* m_pWindow = nullptr;
    QString m_screenshotFile;
    QVector<Step> m_steps;
    int m_next = 0;
};

} // namespace tovren::Oxma
