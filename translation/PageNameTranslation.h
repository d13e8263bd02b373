#pragma once

#include <QObject>
#include <QString>

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::translation {

// The name the operator gave a page, translated through the free-text file when it holds one.
class PageNameTranslation : public QObject
{
    Q_OBJECT

public:
    explicit PageNameTranslation(GuiController* controller, QObject* parent = nullptr);
    ~PageNameTranslation() override;

    // Null when the page has no stored name; translated, when given, tells whether a translation was
    // found.
    QString pageName(int pageNumber, bool* translated = nullptr) const;

private:
    GuiController* m_pController = nullptr;
};

} // namespace tovren::Quorvel::translation
