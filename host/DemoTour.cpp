#include "host/DemoTour.h"

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedIconSelectDialog.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace tovren::Oxma {

using Quorvel::OverlayDialog::OverlayedBorderDialog;
using Quorvel::OverlayDialog::OverlayedIconSelectDialog;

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
    // The border of the first view: the pen editor, its nested colour dialog, then a dashed line.
    add(300, [this] { return pressKey(Qt::Key_F2); });
    add(300, [this] { return shoot(QStringLiteral("border")); });
    add(0, [this] { return click<OverlayedBorderDialog>("colorButton"); });
    add(300, [this] { return shoot(QStringLiteral("border-colour")); });
    add(0, [this] {
        auto* colours = m_pWindow->findChild<QColorDialog*>();
        return colours && (colours->reject(), true);
    });
    add(300, [this] { return click<OverlayedBorderDialog>("dashRadio"); });
    add(0, [this] { return accept<OverlayedBorderDialog>(); });
    // The picture of the first view, chosen in the icon overlay.
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(300, [this] { return shoot(QStringLiteral("icon")); });
    add(0, [this] { return accept<OverlayedIconSelectDialog>(); });
    add(300, [this] { return shoot(QStringLiteral("after")); });
    // The access-rights menu of the root menu, and the password asked for the Expert level.
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(300, [this] { return pressKey(Qt::Key_F7); });
    add(300, [this] { return pressKey(Qt::Key_F3); });
    add(300, [this] { return shoot(QStringLiteral("raise-level")); });
    add(0, [this] {
        auto* dialog = m_pWindow->findChild<Quorvel::access::RaiseAccessLevelDialog*>();
        return dialog && (dialog->reject(), true);
    });
    add(300, [this] { return pressKey(Qt::Key_F8); });
    // Back in the root menu: the version information pop-up, closed with its OK key.
    add(300, [this] { return pressKey(Qt::Key_F5); });
    add(300, [this] { return shoot(QStringLiteral("version")); });
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this] { return shoot(QStringLiteral("end")); });
}

template <typename Dialog>
bool DemoTour::click(const char* name)
{
    auto* dialog = m_pWindow->findChild<Dialog*>();
    auto* button = dialog ? dialog->template findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

template <typename Dialog>
bool DemoTour::accept()
{
    auto* dialog = m_pWindow->findChild<Dialog*>();
    auto* buttons = dialog ? dialog->template findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok)
        return false;
    ok->click();
    return true;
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
