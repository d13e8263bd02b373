#pragma once

#include <QTreeView>

namespace tovren::Quorvel::general {

// A hidden tree view that only carries an item style sheet. Views that own record trees keep a few
// of them and hand one out per item state, and the tree view paints the item with its style: the
// standard look (0), gray (1), red modified values (2) and the standard look faded (3).
class GeneralTreeViewItemStyleWidget : public QTreeView
{
    Q_OBJECT

public:
    GeneralTreeViewItemStyleWidget(QWidget* parent, int styleId);
    ~GeneralTreeViewItemStyleWidget() override;

    int styleId() const { return m_styleId; }
    // The same name for every known id: owners tell the widgets apart by what they hand out, and
    // style sheets of their own can address all of them at once.
    QString styleObjectName() const;
    // Empty for an unknown id.
    QString itemStyleSheet() const;

private:
    int m_styleId = 0;
};

} // namespace tovren::Quorvel::general
