#pragma once

#include <QByteArray>
#include <QTranslator>

namespace tovren::test {

// A language in which every text of one translation context is written in capitals, so that a
// test sees which texts a language change reached.
class CapitalsTranslator : public QTranslator
{
public:
    explicit CapitalsTranslator(const char* context);
    ~CapitalsTranslator() override;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Switches the application to this language (true) or back (false) and delivers the language
    // change to every widget at once.
    void switchTo(bool on);

private:
    QByteArray m_context;
    bool m_installed = false;
};

} // namespace tovren::test
