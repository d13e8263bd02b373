#include "core/GuiConsoleOutput.h"

#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace tovren::Quorvel {

namespace {

bool isOption(const QString& argument)
{
    return argument.compare(QLatin1String("-v"), Qt::CaseInsensitive) == 0
           || argument.compare(QLatin1String("--version"), Qt::CaseInsensitive) == 0;
}

// The host brings the program's icon; the library carries none of its own for these windows.
QIcon windowIcon()
{
    return QApplication::windowIcon();
}

} // namespace

GuiConsoleOutput::GuiConsoleOutput(QStringList arguments, ShowText showText)
    : m_arguments(std::move(arguments))
    , m_showText(std::move(showText))
{
    // The program is at position 0, and an option in the last position has no file after it.
    for (int i = 1; i + 1 < m_arguments.size(); ++i) {
        if (isOption(m_arguments.at(i))) {
            m_fileName = m_arguments.at(i + 1);
            m_hasFileName = true;
            break;
        }
    }
}

GuiConsoleOutput::~GuiConsoleOutput() = default;

bool GuiConsoleOutput::isRequested(const QStringList& arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        if (isOption(arguments.at(i)))
            return true;
    }
    return false;
}

int GuiConsoleOutput::output(QStringList lines)
{
    QString text;
    for (const QString& line : qAsConst(lines))
        text += line + QLatin1Char('\n');
    return m_hasFileName ? writeFile(text) : showText(text);
}

int GuiConsoleOutput::writeFile(const QString& text)
{
    // Opened only now, so that a request which never gets its text leaves the file as it was.
    QFile file(m_fileName.trimmed());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        showCritical(tr("error: cannot open %1 for writing!").arg(m_fileName));
        return -1;
    }
    if (text.isEmpty())
        return 0;
    const qint64 written = file.write(text.toLatin1());
    file.close();
    if (written <= 0 || file.error() != QFileDevice::NoError) {
        showCritical(tr("error: cannot write to %1!").arg(m_fileName));
        return -1;
    }
    return 0;
}

int GuiConsoleOutput::showText(const QString& text)
{
    if (!m_showText) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    m_showText(QApplication::applicationName(), windowIcon(), text);
    return 0;
}

void GuiConsoleOutput::showCritical(const QString& message) const
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                    nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowIcon(windowIcon());
    StandardDialogAdjust(&box).exec();
}

} // namespace tovren::Quorvel
