#include "gui/ui/src/Middleware/controls/ItemViewTabWidget.h"

#include "gui/ui/src/Middleware/controls/ItemViewTabBar.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFrame>
#include <QMouseEvent>
#include <QVariant>

namespace tovren::Quorvel::controls {

namespace {

const char* const columnWidthsProperty = "columnWidths";
const char* const clickSelectSeizedSignal = SIGNAL(clickSelectSeized(int, int, bool&));

// Rounded grey tabs; the selected one white with a black border, widened over its neighbours
// except at either end, and the others 2 pixels lower.
const char* const tabStyleSheet =
    "QTabBar::tab {\n"
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
    "stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3);\n"
    "border: 1px solid #9B9B9B;\n"
    "border-bottom-color: #C2C7CB;\n"
    "border-top-left-radius: 4px;\n"
    "border-top-right-radius: 6px;\n"
    "min-width: 80px;\n"
    "padding-left: 7px;\n"
    "padding-right: 7px;\n"
    "padding-top: 3px;\n"
    "padding-bottom: 3px;\n"
    "}\n"
    "QTabBar::tab:selected, QTabBar::tab:hover {\n"
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "stop: 0 #fafafa, stop: 0.4 #f4f4f4,\n"
    "stop: 0.5 #e7e7e7, stop: 1.0 #fafafa);\n"
    "}\n"
    "QTabBar::tab:selected {\n"
    "background: solid white;\n"
    "border-color: black;\n"
    "border-bottom-color: #C2C7CB;\n"
    "}\n"
    "QTabBar::tab:!selected {\n"
    "margin: 0px;\n"
    "margin-top: 2px;\n"
    "padding-left: 2px;\n"
    "}\n"
    "QTabBar::tab:selected {\n"
    "margin-left: -3px;\n"
    "margin-right: -3px;\n"
    "}\n"
    "QTabBar::tab:first:selected {\n"
    "margin-left: 0;\n"
    "}\n"
    "QTabBar::tab:last:selected {\n"
    "margin-right: 0;\n"
    "}\n"
    "QTabBar::tab:only-one:selected {\n"
    "margin: 0;\n"
    "}";

} // namespace

ItemViewTabWidget::ItemViewTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setupForm();
}

ItemViewTabWidget::~ItemViewTabWidget() = default;

void ItemViewTabWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ItemViewTabWidget"));
    auto* bar = new ItemViewTabBar(this);
    setTabBar(bar);
    resize(127, 23);
    setWindowTitle(tr("ItemView TabWidget"));
    setStyleSheet(QLatin1String(tabStyleSheet));
    connect(bar, &ItemViewTabBar::mousePressDeadFocused, this, &ItemViewTabWidget::focusDeadMousePress);
}

ItemViewTabBar* ItemViewTabWidget::itemViewTabBar() const
{
    // A derived widget may have put in a bar of its own, which knows no seizing.
    auto* bar = qobject_cast<ItemViewTabBar*>(tabBar());
    if (!bar)
        QUORVEL_WARN_FAILED_CHECK_MSG("the tab bar is no ItemViewTabBar");
    return bar;
}

void ItemViewTabWidget::setTabBarDrawBase(bool drawBase)
{
    tabBar()->setDrawBase(drawBase);
    tabBar()->update();
}

bool ItemViewTabWidget::connectClickSelectSeized(QObject* receiver, const char* member)
{
    ItemViewTabBar* bar = itemViewTabBar();
    return bar && connect(bar, clickSelectSeizedSignal, receiver, member, Qt::AutoConnection);
}

bool ItemViewTabWidget::disconnectClickSelectSeized()
{
    ItemViewTabBar* bar = itemViewTabBar();
    return bar && disconnect(bar, clickSelectSeizedSignal, nullptr, nullptr);
}

QStringList ItemViewTabWidget::treeColumnWidths() const
{
    QStringList widths;
    for (int i = 0; i < count(); ++i) {
        if (const auto* page = qobject_cast<const QFrame*>(widget(i)))
            widths.append(page->property(columnWidthsProperty).toString());
    }
    return widths;
}

void ItemViewTabWidget::setTreeColumnWidths(const QStringList& widths)
{
    int k = 0;
    for (int i = 0; i < count(); ++i) {
        if (auto* page = qobject_cast<QFrame*>(widget(i))) {
            page->setProperty(columnWidthsProperty, widths.value(k));
            ++k;
        }
    }
}

void ItemViewTabWidget::focusDeadMousePress(QMouseEvent*)
{
    // The settings pages, not their tab bar, are where the operator's keys belong.
    if (QWidget* page = currentWidget())
        page->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel::controls
