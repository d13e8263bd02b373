#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

namespace tovren::Quorvel::settings {

class PageNameDialogForm;

// Edits the name of a page; any text up to the field's length is taken, the empty one too.
class PageNameDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit PageNameDialog(QWidget* parent);
    ~PageNameDialog() override;

    QString name() const;
    void setName(const QString& name);

protected:
    // A language change gives back the form's own title: the caller's title with the page number
    // belongs to the language that was.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PageNameDialogForm> m_pForm;
};

} // namespace tovren::Quorvel::settings
