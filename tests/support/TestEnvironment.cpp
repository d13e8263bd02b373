/*
 * Chooses the Qt platform through the environment, then sets style and font on the running
 * application.
 */
#include "tests/support/TestEnvironment.h"

#include "platform/fonts/SystemFonts.h"

#include <QFont>
#include <QStyleFactory>

namespace tovren::test {

void TestEnvironment::prepareProcess()
{
    // Qt reads this variable while the application object is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::setUp()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::SystemFonts::installSubstitutions();
    QFont font(sansFamily());
    font.setPointSize(9);
    QApplication::setFont(font);
}

} // namespace tovren::test
