#include "host/DemoTour.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace tovren::Oxma {

DemoTour::DemoTour(QWidget* window, const QString& screenshotFile, QObject* parent)
    : QObject(parent)
    , m_pWindow(window)
    , m_screenshotFile(screenshotFile)
{
    // The page with its device views, then the root menu of soft key 8, then back to the views.
    add(0, [this] { return shoot(QString()); });
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(500, [this] { return shoot(QStringLiteral("menu")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    // A message box of the first view, inside the page.
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return shoot(QStringLiteral("message")); });
    add(0, [this] {
        auto* box = m_pWindow->findChild<QMessageBox*>();
        return box && (box->button(QMessageBox::Ok)->click(), true);
    });
}

void DemoTour::add(int delayMs, std::function<bool()> action)
{
    m_steps.append(Step{delayMs, std::move(action)});
}

void DemoTour::start(int firstDelayMs)
{
    m_next = 0;
    QTimer::singleShot(firstDelayMs, this, &DemoTour::next);
}

void DemoTour::next()
{
    if (m_next >= m_steps.size()) {
        QCoreApplication::exit(0);
        return;
    }
    const Step step = m_steps.at(m_next++);
    // The next step is due before this one runs: a step that opens a dialog returns only when the
    // dialog has closed, and the steps that look at it and close it run inside its loop.
    if (m_next < m_steps.size())
        QTimer::singleShot(m_steps.at(m_next).delayMs, this, &DemoTour::next);
    if (!step.action()) {
        QTextStream(stderr) << "demo: step " << m_next << " failed" << Qt::endl;
        QCoreApplication::exit(2);
        return;
    }
    if (m_next == m_steps.size())
        QCoreApplication::exit(0);
}

bool DemoTour::shoot(const QString& name)
{
    const QFileInfo base(m_screenshotFile);
    const QString file = name.isEmpty()
        ? m_screenshotFile
        : base.path() + QLatin1Char('/') + base.completeBaseName() + QLatin1Char('-') + name + QStringLiteral(".png");
    const bool saved = m_pWindow->grab().save(file);
    if (saved)
        QTextStream(stdout) << "screenshot: " << file << Qt::endl;
    return saved;
}

bool DemoTour::pressKey(int key)
{
    // As the operator's keyboard sends it: the window hands function keys to the page.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pWindow, &event);
    }
    return true;
}

} // namespace tovren::Oxma
