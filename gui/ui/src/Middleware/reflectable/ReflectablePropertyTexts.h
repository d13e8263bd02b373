#pragma once

#include <QByteArray>
#include <QString>

namespace tovren::Quorvel::reflectable {

// The texts of a tree row that follow from its property's translated name alone: the name column,
// the group value of a channel group and the unit. A tree asks for them for every cell it shows,
// and cutting them out of the translation each time cost more than the rest of a cell; they are
// kept per property of a record class, next to its type, until the application announces a
// language change (a translator installed, removed or loaded).
class ReflectablePropertyTexts
{
public:
    // The texts of the property propertyName of the class className; both outlive this object.
    ReflectablePropertyTexts(const char* className, const char* propertyName);
    ReflectablePropertyTexts() = default;

    // The name translated in the context of the class, up to its group value or unit, trimmed.
    QString nameText() const;
    // The group value between "{" and "}" of that name before its "[".
    QString groupValueText() const;
    // The unit after "[" of the name translated in context.
    QString unitText(const QByteArray& context) const;

    // The generation of the current language: it changes with every language change the application
    // announces, so a text made under one generation stands until the generation differs. 0 while no
    // change could be heard of (no application, or none heard of from this thread yet): then nothing
    // made may be kept. Thread-safe, and without a lock once the application is watched.
    static quint64 languageGeneration();

private:
    QString translatedName(const char* context) const;
    // Cuts the name and the group value again unless they are the current language's; called with
    // the texts' lock held.
    void keepNames() const;

    const char* m_className = "";
    const char* m_propertyName = "";
    // The generation of the language the texts were cut for; 0 when none are kept.
    mutable quint64 m_generation = 0;
    mutable QString m_name;
    mutable QString m_groupValue;
    mutable quint64 m_unitGeneration = 0;
    mutable QByteArray m_unitContext;
    mutable QString m_unit;
};

} // namespace tovren::Quorvel::reflectable
