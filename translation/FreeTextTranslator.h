#pragma once

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::translation {

// Translates the texts the operator typed in (page names, label texts) with the free-text file of
// the current language. It is not installed in the application: its users ask it directly, each
// with a context of its own, so free texts never mix with the built-in ones.
class FreeTextTranslator : public QTranslator
{
    Q_OBJECT

public:
    ~FreeTextTranslator() override;

    // Loads the free-text file of the current translation id; true when it is loaded or was already
    // loaded for this id. An unchanged id is not read again unless forced.
    bool loadTranslation(bool force);

    QString loadedTranslationId() const { return m_loadedId; }

    static log4cxx::LoggerPtr getLogger();

private:
    friend class tovren::Quorvel::GuiController;
    // Only the controller creates the translator, as its own child.
    FreeTextTranslator(GuiController* controller, QObject* parent);

    // Loads the file the name stands for from bytes that were checked first; the previous
    // translation is dropped whatever the outcome.
    bool loadCheckedFile(const QString& name);
    void unload();

    GuiController* m_pController = nullptr;
    QString m_loadedId;
    // The translator reads the loaded file in place: these bytes live as long as it is loaded.
    QByteArray m_fileBytes;
};

} // namespace tovren::Quorvel::translation
