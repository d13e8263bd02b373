#pragma once

#include <QString>
#include <QVariant>

class QLineEdit;

namespace tovren::Quorvel::general {

// The colouring of an editor's line edit while its value differs from the one it started with: red
// text when modified, black otherwise, with a selection colour of the owner's choice or a built-in
// one when that choice is blank. It keeps the owner's settings and the start value they compare to.
class UserModifiedStyleSheet
{
public:
    UserModifiedStyleSheet(bool show, const QString& modifiedColour, const QString& regularColour);

    // Each setter stores a different value only and answers whether it did, so that the owner can
    // announce the change; none of them colours by itself.
    bool show() const { return m_show; }
    bool setShow(bool show);
    const QString& modifiedColour() const { return m_modifiedColour; }
    bool setModifiedColour(const QString& colour);
    const QString& regularColour() const { return m_regularColour; }
    bool setRegularColour(const QString& colour);
    // The value the field started with; invalid until set.
    const QVariant& origData() const { return m_origData; }
    bool setOrigData(const QVariant& data);

    // The line edit's own style sheet, which the colour rule follows.
    void takeBaseStyleSheet(const QLineEdit* edit);
    // Nothing while the colouring is off.
    void apply(QLineEdit* edit, bool modified) const;

    // The base style sheet followed by the colour rule, trimmed.
    static QString compose(const QString& base, bool modified, const QString& modifiedColour,
                           const QString& regularColour);

private:
    bool m_show = false;
    QString m_modifiedColour;
    QString m_regularColour;
    QVariant m_origData;
    QString m_baseStyleSheet;
};

} // namespace tovren::Quorvel::general
