/*
 * Applies a common set of sizes, colours, font and text settings to a label that the caller
 * provides and that must not be null.
 */
#include "gui/ui/src/Middleware/utils/SublabelLook.h"

#include <QBrush>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace tovren::Quorvel::utils {

void applySublabelLook(QLabel* label, QSize minimumSize, int pointSize)
{
    label->resize(96, 24);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A newly built policy has no height-for-width flag, so the label's own flag is carried over
    // before the policy is replaced.
    policy.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
    label->setSizePolicy(policy);
    label->setMinimumSize(minimumSize);
    label->setSizeIncrement(QSize(2, 2));
    label->setBaseSize(QSize(1, 1));

    QPalette palette = label->palette();
    const QBrush text(QColor(6, 6, 6), Qt::SolidPattern);
    const QBrush disabledText(QColor(120, 120, 120), Qt::SolidPattern);
    // Active and inactive windows share one brush, so the text does not change colour when the
    // window loses focus.
    palette.setBrush(QPalette::Active, QPalette::WindowText, text);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, text);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    label->setPalette(palette);

    // Starts from the application's default font, so a family or style set on the label earlier is
    // replaced.
    QFont font;
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setAutoFillBackground(false);
    label->setScaledContents(false);
    label->setIndent(2);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace tovren::Quorvel::utils
