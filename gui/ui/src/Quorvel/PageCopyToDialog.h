#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

class QIntValidator;

namespace tovren::Quorvel {

class PageCopyToDialogForm;

// Asks for the page to copy the current page to and whether to switch there afterwards; closes
// with OK only for a number from 1 to the highest page and tells the operator the range otherwise.
class PageCopyToDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    // The field shows the preset when it is a page number.
    PageCopyToDialog(QWidget* parent, int preset, int maxPage);
    ~PageCopyToDialog() override;

    // The number in the page field; 0 when it is no number.
    quint16 targetPage() const;
    bool switchToTargetPage() const;

public slots:
    void accept() override;

private:
    std::unique_ptr<PageCopyToDialogForm> m_pForm;
    const QString m_rangeMessage;
    QIntValidator* m_pValidator = nullptr;
};

} // namespace tovren::Quorvel
