#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingLineElement.h"

#include <QStringList>

#include <array>
#include <functional>

class QLabel;

namespace tovren::Quorvel::prebalancing::element {

// A line of four texts: a pair on the left ("text1: text2") and a pair on the right
// ("text3 / text4"), the free width between them.
class PreBalancingStaticLineElement : public PreBalancingLineElement
{
    Q_OBJECT
    Q_PROPERTY(QString text1 READ text1 WRITE setText1)
    Q_PROPERTY(QString text2 READ text2 WRITE setText2)
    Q_PROPERTY(QString text3 READ text3 WRITE setText3)
    Q_PROPERTY(QString text4 READ text4 WRITE setText4)

public:
    using TextSetters = std::array<std::function<void(const QString&)>, 4>;

    explicit PreBalancingStaticLineElement(QWidget* parent = nullptr);
    ~PreBalancingStaticLineElement() override;

    QString text1() const { return text(1); }
    QString text2() const { return text(2); }
    QString text3() const { return text(3); }
    // While a fixed unit is set, the fourth text is the one in the fixed column.
    QString text4() const { return text(4); }
    void setText1(const QString& text) { setText(1, text); }
    void setText2(const QString& text) { setText(2, text); }
    void setText3(const QString& text) { setText(3, text); }
    void setText4(const QString& text) { setText(4, text); }

    // The text at position 1 to 4.
    QString text(int position) const;
    void setText(int position, const QString& text);
    // Stores a text that differs from the one shown; false (and nothing stored) for an equal one.
    bool replaceText(int position, const QString& text);
    // Empties the four texts, then hands each entry of texts, the first four only, to the setter of
    // its position: every non-empty entry reaches its setter, also one equal to the text shown before.
    void applyTexts(const QStringList& texts, const TextSetters& setters);

private:
    QLabel* label(int position) const;
};

} // namespace tovren::Quorvel::prebalancing::element
