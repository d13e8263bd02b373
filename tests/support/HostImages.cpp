#include "tests/support/HostImages.h"

#include <QDir>

namespace tovren::test {

void useHostImages(const QString& folder)
{
    QDir::setSearchPaths(QStringLiteral("images"), {folder});
}

} // namespace tovren::test
