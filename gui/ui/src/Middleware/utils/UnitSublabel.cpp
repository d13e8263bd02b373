#include "gui/ui/src/Middleware/utils/UnitSublabel.h"

#include "gui/ui/src/Middleware/utils/SublabelLook.h"

#include <QCoreApplication>

namespace tovren::Quorvel::utils {

UnitSublabel::UnitSublabel(QWidget* parent)
    : QLabel(parent)
{
    setupUi();
}

UnitSublabel::~UnitSublabel() = default;

void UnitSublabel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UnitSublabel"));
    // The label's own alignment (left, vertically centred) stays: the unit follows its value.
    applySublabelLook(this, QSize(2, 24), 13);
    setWindowTitle(QCoreApplication::translate("UnitSublabel", "UnitSublabel"));
}

} // namespace tovren::Quorvel::utils
