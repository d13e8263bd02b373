#include "core/PageStore.h"

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "platform/application/settings/TovrenSettings.h"

#include <QMetaProperty>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tovren::Quorvel {

using tovren::Application::settings::TovrenSettings;

namespace {

const char* const pageGroupPrefix = "Page";
const char* const viewGroupPrefix = "View";

// The keys of a page group.
const char* const nameKey = "name";
const char* const backgroundKey = "background";
const char* const scrollOffsetKey = "scrollOffset";

// The keys of a view subgroup; each is also the name of the view property whose value it holds.
const char* const viewIdKey = "tovrenView";
const char* const geometryKey = "geometry";
const char* const deviceKey = "tovrenCommunication";
const char* const menuSelectedKey = "tovrenMenuSelected";
const char* const menuPageSelectedKey = "tovrenMenuPageSelected";
// A view gains a stored option by declaring a property whose name begins with this.
const char* const optionPrefix = "tovrenProperty";

// Ids from 0 to one past the last view are read; outside that range a stored id is refused.
constexpr int highestStoredViewId = ViewHelpers::VIEW_PRE_BALANCING_CONTAINER + 1;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

bool isStoredOption(const char* name)
{
    return name && qstrncmp(name, optionPrefix, qstrlen(optionPrefix)) == 0;
}

bool withinReach(int coordinate)
{
    return coordinate >= -PageStore::pageReach && coordinate <= PageStore::pageReach;
}

bool withinReach(const QPoint& point)
{
    return withinReach(point.x()) && withinReach(point.y());
}

// The stored geometry raised to the minimum size; false when the page would reach beyond pageReach
// with it. The container shifts the views of a page out of negative coordinates, so the page spans
// the view and its own origin. The corners are tested first: the size of a rectangle with far
// corners would overflow when read or changed.
bool soundGeometry(QRect& geometry, const QSize& minimum)
{
    if (!withinReach(geometry.topLeft()) || !withinReach(geometry.bottomRight()))
        return false;
    geometry.setWidth(qMax(geometry.width(), minimum.width()));
    geometry.setHeight(qMax(geometry.height(), minimum.height()));
    return qMax(geometry.right(), 0) - qMin(geometry.left(), 0) <= PageStore::pageReach
        && qMax(geometry.bottom(), 0) - qMin(geometry.top(), 0) <= PageStore::pageReach;
}

// As much of a rectangle of that size at the wanted corner as fits into the area, from its top-left.
QRect placedInto(const QRect& area, const QPoint& wanted, const QSize& size)
{
    const int x = qMax(area.left(), qMin(wanted.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(wanted.y(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

} // namespace

PageStore::PageStore(TovrenSettings& store)
    : m_store(store)
{
}

QString PageStore::pageGroup(int page)
{
    return key(pageGroupPrefix) + QString::number(page);
}

bool PageStore::holdsNoPage(const TovrenSettings& store)
{
    static const QRegularExpression pageGroupName(QLatin1Char('^') + key(pageGroupPrefix) + QStringLiteral("[0-9]+$"));
    const QStringList groups = store.childGroups(QString());
    return std::none_of(groups.cbegin(), groups.cend(),
                        [](const QString& group) { return pageGroupName.match(group).hasMatch(); });
}

bool PageStore::isStorableViewId(int id)
{
    return id >= 0 && id <= highestStoredViewId;
}

PageStore::PageOptions PageStore::readOptions(int page) const
{
    const QString group = pageGroup(page);
    PageOptions options;
    options.scrollOffset = m_store.value(group, key(scrollOffsetKey), QPoint(0, 0)).toPoint();
    options.background = m_store.value(group, key(backgroundKey)).toString();
    options.name = m_store.value(group, key(nameKey)).toString();
    return options;
}

QString PageStore::readName(int page) const
{
    return m_store.value(pageGroup(page), key(nameKey)).toString();
}

void PageStore::writeName(int page, const QString& name)
{
    m_store.setValue(pageGroup(page), key(nameKey), name);
}

QVector<PageStore::StoredView> PageStore::storedViews(int page) const
{
    const QString group = pageGroup(page);
    QVector<StoredView> views;
    for (const QString& name : m_store.childGroups(group)) {
        const QString sub = group + QLatin1Char('/') + name;
        if (!m_store.contains(sub, key(viewIdKey)) || !m_store.contains(sub, key(geometryKey)))
            continue;
        bool isNumber = false;
        const int id = m_store.value(sub, key(viewIdKey)).toInt(&isNumber);
        views.append({sub, isNumber ? id : -1});
    }
    return views;
}

QRect PageStore::storedGeometry(const StoredView& stored) const
{
    return m_store.value(stored.group, key(geometryKey)).toRect();
}

bool PageStore::restoreView(const StoredView& stored, BaseWidget* view, const QRect& visibleArea) const
{
    const QRect storedRect = storedGeometry(stored);
    const QSize minimum = view->minimumSize().expandedTo(BaseWidget::minimumWidgetSize());
    QRect geometry = storedRect;
    const bool sound = soundGeometry(geometry, minimum);
    // A damaged geometry would make the view cover the page and every other view, and be saved so.
    if (!sound)
        geometry = placedInto(visibleArea, storedRect.topLeft(), view->sizeHint().expandedTo(minimum));
    view->setGeometry(geometry);

    // A missing key reads as an invalid variant, which the property system refuses to write.
    const auto restore = [&](const QMetaProperty& property) {
        const QVariant value = m_store.value(stored.group, QString::fromLatin1(property.name()));
        if (value.isValid())
            property.write(view, value);
    };
    const QMetaObject* meta = view->metaObject();
    for (const char* name : {deviceKey, menuSelectedKey, menuPageSelectedKey}) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            restore(meta->property(index));
    }
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (isStoredOption(meta->property(i).name()))
            restore(meta->property(i));
    }
    return sound;
}

void PageStore::writePage(int page, const PageOptions& options, const QVector<BaseWidget*>& views)
{
    // Removing the whole group first keeps a deleted view from coming back.
    const QString group = pageGroup(page);
    m_store.remove(group, QString());
    m_store.setValue(group, key(nameKey), options.name);
    m_store.setValue(group, key(backgroundKey), options.background);
    m_store.setValue(group, key(scrollOffsetKey), options.scrollOffset);

    int index = 0;
    for (BaseWidget* view : views) {
        if (view->isTemporaryPageWidget())
            continue;
        writeView(group + QLatin1Char('/') + key(viewGroupPrefix) + QString::number(index++), view);
    }
}

void PageStore::writeView(const QString& group, BaseWidget* view)
{
    for (const char* name : {viewIdKey, geometryKey, deviceKey})
        m_store.setValue(group, key(name), view->property(name));
    // Only one of the two soft-key flags is kept: owning the menu now wins over having owned it.
    if (view->getTovrenMenuAvailable()) {
        if (view->getTovrenMenuSelected())
            m_store.setValue(group, key(menuSelectedKey), view->property(menuSelectedKey));
        else if (view->getTovrenMenuPageSelected())
            m_store.setValue(group, key(menuPageSelectedKey), view->property(menuPageSelectedKey));
    }
    const QMetaObject* meta = view->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (isStoredOption(property.name()))
            m_store.setValue(group, QString::fromLatin1(property.name()), property.read(view));
    }
}

bool PageStore::sync()
{
    return m_store.sync();
}

} // namespace tovren::Quorvel
