#include "tests/support/OverlayHost.h"

#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "tests/support/LogCapture.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

namespace tovren::test {

bool OverlayHost::prepareFrame(Quorvel::OXMAWidgetContainerFrame* frame)
{
    frame->setObjectName(QLatin1String(Quorvel::OXMAWidgetContainerFrame::hostObjectName));
    frame->show();
    QTimer::singleShot(10000, frame, &Quorvel::OXMAWidgetContainerFrame::closeRequest);
    return QTest::qWaitForWindowExposed(frame);
}

Quorvel::OverlayDialog::OverlayDialogWidget* OverlayHost::topOverlay(const Quorvel::OXMAWidgetContainerFrame* frame)
{
    const auto overlays = frame->findChildren<Quorvel::OverlayDialog::OverlayDialogWidget*>();
    for (auto* overlay : overlays) {
        if (overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

void OverlayHost::whileRunning(QObject* context, std::function<void()> action)
{
    QTimer::singleShot(0, context, std::move(action));
}

int OverlayHost::loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

std::unique_ptr<LogCapture> OverlayHost::captureLoopCodes()
{
    return std::make_unique<LogCapture>(QStringLiteral("tovren.Quorvel.OverlayDialog.OverlayDialogWidget"),
                                        log4cxx::Level::getDebug());
}

QStringList OverlayHost::loopCodes(const LogCapture& capture)
{
    const QString prefix = QStringLiteral("local loop ended with ");
    QStringList codes;
    for (const QString& text : capture.texts(QStringLiteral("DEBUG"))) {
        if (text.startsWith(prefix))
            codes << text.mid(prefix.size());
    }
    return codes;
}

} // namespace tovren::test
