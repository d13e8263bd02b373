#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::utils {

class TextSelectionDialogForm;

// The entry of a one-line text, such as the text of a label view, run modally or inside the page.
// Whether an empty or blank text may be accepted is the dynamic property "allowEmpty" (true from
// the form; a caller that needs a text sets it to false before filling the dialog).
class TextSelectionDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit TextSelectionDialog(QWidget* parent = nullptr);
    ~TextSelectionDialog() override;

    // The field takes at most 64 characters and cuts a longer text.
    void setText(const QString& text);
    // As typed, blanks included.
    QString text() const;
    // A placeholder given here survives a language change.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const;
    void setTitle(const QString& title);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void accept() override;
    void textChange(const QString& text);

private:
    // The property "allowEmpty"; false when it is missing or not a boolean.
    bool allowEmpty() const;

    std::unique_ptr<TextSelectionDialogForm> m_pForm;
    bool m_placeholderSet = false;
};

} // namespace tovren::Quorvel::utils
