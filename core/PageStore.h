#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

namespace tovren::Application::settings {
class TovrenSettings;
}

namespace tovren::Quorvel {

class BaseWidget;

// The stored form of the pages in the settings store: a group per page with its name, background
// and scroll offset, and in it a subgroup per view with the view id, the geometry, the bound device,
// the soft-key flags and every option whose property name begins with "tovrenProperty". The only
// code that knows the group and key names: the page, the page-name translation and the host ask it.
class PageStore
{
public:
    // The options of a page itself; missing keys read as empty strings and (0, 0).
    struct PageOptions
    {
        QString name;
        QString background;
        QPoint scrollOffset;
    };

    // A view subgroup that names a view and its geometry. id is -1 when the stored id is no number.
    struct StoredView
    {
        QString group;
        int id = -1;
    };

    // The store must outlive this object.
    explicit PageStore(tovren::Application::settings::TovrenSettings& store);

    // The group under which the page of that number is stored.
    static QString pageGroup(int page);
    // True when the store has no page group at its top, under whatever number: only such a store may
    // be given a first-start layout, so a file that holds pages keeps what it has.
    static bool holdsNoPage(const tovren::Application::settings::TovrenSettings& store);
    // Whether a stored view id lies in the range a page reads; the view factory decides whether an id
    // in it names a view.
    static bool isStorableViewId(int id);

    PageOptions readOptions(int page) const;
    // Null when the page has no stored name.
    QString readName(int page) const;
    // Renaming is stored at once, without the rest of the page.
    void writeName(int page, const QString& name);

    // The page's view subgroups that hold a view id and a geometry, in the store's order; the others
    // are no views and are left out without a word.
    QVector<StoredView> storedViews(int page) const;
    // The geometry stored for the view's subgroup; an empty rectangle when there is none.
    QRect storedGeometry(const StoredView& stored) const;

    // How far past its origin a page may reach on each axis, in pixels: no page the scroll container
    // shows is larger (the coordinates of 16-bit window systems), and within it the geometry
    // arithmetic of views and page stays far from overflowing.
    static constexpr int pageReach = 32767;

    // Puts the stored geometry, raised to the view's minimum size, and the stored device, soft-key
    // flags and options on a view created for the subgroup. A key the subgroup lacks leaves its
    // property at the value the view's constructor gave it. A stored geometry that, raised to the
    // minimum and spanned with the page's origin (the container shifts views out of negative
    // coordinates), reaches further than pageReach on an axis is damaged: the view then gets its size
    // hint, at the stored position moved into visibleArea (the part of the page in sight), and the
    // call answers false.
    bool restoreView(const StoredView& stored, BaseWidget* view, const QRect& visibleArea) const;

    // Replaces everything stored for the page with its options and the views, numbered in the order
    // given; temporary pages are never stored.
    void writePage(int page, const PageOptions& options, const QVector<BaseWidget*>& views);
    bool sync();

private:
    void writeView(const QString& group, BaseWidget* view);

    tovren::Application::settings::TovrenSettings& m_store;
};

} // namespace tovren::Quorvel
