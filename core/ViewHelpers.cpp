#include "core/ViewHelpers.h"

#include "core/BaseWidget.h"
#include "core/BaseWidgetFactory.h"

#include <QWidget>

#include <memory>

namespace tovren::Quorvel {

ViewHelpers::~ViewHelpers() = default;

log4cxx::LoggerPtr ViewHelpers::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.ViewHelpers");
    return logger;
}

BaseWidgetFactory& ViewHelpers::baseWidgetFactory()
{
    // Built on first use, which is the first registration while the library loads, so the views'
    // static registrations never meet an unconstructed factory.
    static BaseWidgetFactory factory;
    return factory;
}

QString ViewHelpers::viewMimeFormat()
{
    return QStringLiteral("Tovren/OXMA");
}

BaseWidget* ViewHelpers::createView(Views id, QWidget* parent, bool show, GuiController* controller)
{
    const BaseWidgetFactory::Creator creator = baseWidgetFactory().creator(id);
    if (!creator)
        return nullptr;
    BaseWidget* view = creator(parent, controller);
    if (!view)
        return nullptr;
    view->resize(view->sizeHint());
    if (show)
        view->show();
    return view;
}

bool ViewHelpers::createPixmap(Views id, QPixmap& pixmap, GuiController* controller, const QIcon& icon)
{
    const auto holder = std::make_unique<QWidget>();
    holder->setGeometry(QRect(QPoint(0, 0), QPoint(499, 499)));
    BaseWidget* view = createView(id, holder.get(), false, controller);
    if (!view)
        return false;
    view->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 10);"));
    view->finalizeLoad(BaseWidget::FINALIZE_PREVIEW, &icon);
    pixmap = view->grab();
    // The holder takes the view with it; the scheduled deletion catches a view that did not stay
    // the holder's child and is dropped unused when the holder has already deleted it.
    view->deleteLater();
    return true;
}

} // namespace tovren::Quorvel
