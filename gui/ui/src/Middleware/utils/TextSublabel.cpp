#include "gui/ui/src/Middleware/utils/TextSublabel.h"

#include "gui/ui/src/Middleware/utils/SublabelLook.h"

#include <QCoreApplication>

namespace tovren::Quorvel::utils {

TextSublabel::TextSublabel(QWidget* parent)
    : QLabel(parent)
{
    setupUi();
}

TextSublabel::~TextSublabel() = default;

void TextSublabel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TextSublabel"));
    applySublabelLook(this, QSize(48, 24), 14);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QCoreApplication::translate("TextSublabel", "<empty>"));
}

} // namespace tovren::Quorvel::utils
