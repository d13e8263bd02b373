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

void PageStore::restoreView(const StoredView& stored, BaseWidget* view) const
{
    QRect geometry = m_store.value(stored.group, key(geometryKey)).toRect();
    const QSize minimum = view->minimumSize().expandedTo(BaseWidget::minimumWidgetSize());
    geometry.setWidth(qMax(geometry.width(), minimum.width()));
    geometry.setHeight(qMax(geometry.height(), minimum.height()));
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
