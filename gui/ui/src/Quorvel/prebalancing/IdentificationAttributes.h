#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

namespace tovren::Quorvel::prebalancing {

// Tells objects of one provided class apart (which weight a sequence moves, which flanges a frame
// shows). The attributes are the owner's dynamic properties "identificationAttribute0",
// "identificationAttribute1", ..., each an int; the mixin keeps no data of its own and reaches them
// through the owner, the QObject class that derives from it.
template <class Owner>
class IdentificationAttributes
{
public:
    // Attribute n; -1 when it is missing, not a number or negative.
    int identificationAttribute(int n) const
    {
        const QVariant value = owner()->property(propertyName(n).constData());
        bool isNumber = false;
        const int attribute = value.toInt(&isNumber);
        return value.isValid() && isNumber && attribute >= 0 ? attribute : -1;
    }

    // Replaces all attributes: attribute i is element i.
    void setIdentificationAttributes(const QList<int>& attributes)
    {
        clearIdentificationAttributes();
        for (int i = 0; i < attributes.size(); ++i)
            owner()->setProperty(propertyName(i).constData(), attributes.at(i));
    }
    void setIdentificationAttributes(int first) { setIdentificationAttributes(QList<int>{first}); }
    void setIdentificationAttributes(int first, int second) { setIdentificationAttributes(QList<int>{first, second}); }

    // Removes every attribute, however many were set.
    void clearIdentificationAttributes()
    {
        QObject* object = owner();
        const QList<QByteArray> names = object->dynamicPropertyNames();
        for (const QByteArray& name : names) {
            if (name.startsWith(prefix()))
                object->setProperty(name.constData(), QVariant());
        }
    }

private:
    static QByteArray prefix() { return QByteArrayLiteral("identificationAttribute"); }
    static QByteArray propertyName(int n) { return prefix() + QByteArray::number(n); }

    QObject* owner() { return static_cast<Owner*>(this); }
    const QObject* owner() const { return static_cast<const Owner*>(this); }
};

} // namespace tovren::Quorvel::prebalancing
