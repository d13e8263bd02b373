#include "tests/support/DialogEnding.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace tovren::test {

void endDialog(QWidget* dialog, DialogEnding ending, QWidget* escapeTarget)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    switch (ending) {
    case DialogEnding::Ok:
        buttons->button(QDialogButtonBox::Ok)->click();
        break;
    case DialogEnding::Cancel:
        buttons->button(QDialogButtonBox::Cancel)->click();
        break;
    case DialogEnding::Escape:
        QTest::keyClick(escapeTarget, Qt::Key_Escape);
        break;
    case DialogEnding::CloseWindow:
        dialog->close();
        break;
    }
}

} // namespace tovren::test
