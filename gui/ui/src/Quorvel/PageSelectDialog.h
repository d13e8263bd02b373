#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <memory>

class QIntValidator;

namespace tovren::Quorvel {

class PageSelectDialogForm;

// Asks for the number of the page to switch to; closes with OK only for a number from 1 to the
// highest page and tells the operator the range otherwise.
class PageSelectDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    // The field shows the preset when it is a page number.
    PageSelectDialog(QWidget* parent, quint16 preset, int maxPage);
    ~PageSelectDialog() override;

    // The accepted number; the preset until one was accepted.
    quint16 selectedPage() const { return m_selectedPage; }

private slots:
    void acceptButton();

private:
    std::unique_ptr<PageSelectDialogForm> m_pForm;
    quint16 m_selectedPage = 0;
    const QString m_presetFormat = QStringLiteral("%1");
    const QString m_rangeMessage;
    QIntValidator* m_pValidator = nullptr;
};

} // namespace tovren::Quorvel
