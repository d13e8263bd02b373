#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tovren::Quorvel {

// Answers a text request of the host's command line ("-v FILE" or "--version FILE", in any letter
// case): the text goes to the named file, or, without a file, to the operator. Lives for one request
// on the caller's stack.
class GuiConsoleOutput : public QObject
{
    Q_OBJECT

public:
    // Shows the text to the operator when no file is named. The dialog that does it lies above this
    // layer, so whoever runs the request hands it in.
    using ShowText = std::function<void(const QString& title, const QIcon& icon, const QString& text)>;

    // Only reads the arguments: a named file is not touched before output writes to it.
    explicit GuiConsoleOutput(QStringList arguments, ShowText showText = ShowText());
    ~GuiConsoleOutput() override;

    // Whether the arguments ask for the text at all, with or without a file.
    static bool isRequested(const QStringList& arguments);

    // The argument after the option, unchanged; empty without one.
    QString fileName() const { return m_fileName; }
    bool hasFileName() const { return m_hasFileName; }

    // Writes or shows each line followed by a line end; 0 on success, -1 on failure.
    int output(QStringList lines);

private:
    int writeFile(const QString& text);
    int showText(const QString& text);
    void showCritical(const QString& message) const;

    QStringList m_arguments;
    QString m_fileName;
    bool m_hasFileName = false;
    ShowText m_showText;
};

} // namespace tovren::Quorvel
