/*
 * Holds one item style sheet per style id in a table and puts the chosen one on a hidden tree view
 * when it is constructed. The object name and the sheet are both derived from the style id, and
 * both go through the same range test. An unknown id therefore still gives a usable widget, with
 * an empty sheet and a shorter name.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"

#include <array>

namespace tovren::Quorvel::general {

namespace {

// By style id; the check-box images come from the compiled-in resources.
const std::array<const char*, 4> itemStyleSheets = {
    "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }\n"
    "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#e7effd, stop: 1 #cbdaf1);  border: 1px solid #0fcde4; border-right: 0px; }\n"
    "QAbstractItemView::item:selected:active { color: white; border: 1px solid #567dbc; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }\n"
    "QAbstractItemView::item:selected:!active { color: black; }\n"
    "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
    "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked.png); }\n"
    "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked.png); }\n",

    "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }\n"
    "QAbstractItemView::item:hover:active { color: gray; border: 1px solid silver; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7e7e7, stop: 1 #dbdbdb); border-right: 0px; }\n"
    "QAbstractItemView::item:selected:active { color: gray; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #e7e7e7, stop: 1 lightgray); }\n"
    "QAbstractItemView::item:selected:!active { color: darkGray; }\n"
    "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
    "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_readonly.png); }\n"
    "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_readonly.png); }\n",

    "QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; color: red; }\n"
    "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#e7effd, stop: 1 #cbdaf1); border: 1px solid #0fcde4; border-right: 0px; }\n"
    "QAbstractItemView::item:selected:active { border: 1px solid #567dbc; background: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }\n"
    "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
    "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_modified.png); }\n"
    "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_modified.png); }\n",

    "QAbstractItemView::item { color: rgba(0, 0, 0, 66%); border-right: 1px solid silver; border-bottom: 1px "
    "solid silver; }\n"
    "QAbstractItemView::item:hover:active {  color: rgba(0, 0, 0, 66%); background: qlineargradient(x1: 0, y1: "
    "0, x2: 0, y2: 1, stop: 0 rgba(231, 239, 253, 66%), stop: 1 rgba(203, 218, 241, 66%));  border: 1px solid "
    "rgba(15, 205, 228, 66%); border-right: 0px; }\n"
    "QAbstractItemView::item:selected:active { color: rgba(255, 255, 255, 66%); border: 1px solid rgba(86, 125, "
    "188, 66%); background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(110, 161, 241, 66%), stop: "
    "1 rgba(86, 125, 188, 66%)); }\n"
    "QAbstractItemView::item:selected:!active { color: rgba(0, 0, 0, 66%); }\n"
    "QTreeView::indicator { width: 13px; height: 13px; margin-left: 1px; }\n"
    "QTreeView::indicator:unchecked { image: url(:/checkbox/checkbox_unchecked_readonly.png); }\n"
    "QTreeView::indicator:checked { image: url(:/checkbox/checkbox_checked_readonly.png); }\n",
};

bool isKnownStyle(int styleId)
{
    // The upper limit is taken from the table, so it follows the array's size: with four sheets,
    // ids 0 to 3 pass while -1 and 4 fail. The size is cast to int to keep the comparison signed.
    return styleId >= 0 && styleId < int(itemStyleSheets.size());
}

} // namespace

// The style id must be stored before the body runs, because the name and the sheet set there are
// both computed from it. A non-null parent owns the widget and deletes it, as with any Qt child.
GeneralTreeViewItemStyleWidget::GeneralTreeViewItemStyleWidget(QWidget* parent, int styleId)
    : QTreeView(parent)
    , m_styleId(styleId)
{
    // A subclass or a form may have named and set up the widget already; only its sheet is ours.
    if (objectName().isEmpty()) {
        setObjectName(styleObjectName());
        resize(50, 50);
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
        setAlternatingRowColors(true);
        setAllColumnsShowFocus(true);
    }
    // Runs whether or not the block above did. For an unknown id the sheet is empty, so the widget
    // adds no rules of its own.
    setStyleSheet(itemStyleSheet());
    // Hidden explicitly, because Qt shows a child that was never hidden together with its parent,
    // and an empty 50 by 50 tree would then appear inside the owner.
    setVisible(false);
}

GeneralTreeViewItemStyleWidget::~GeneralTreeViewItemStyleWidget() = default;

QString GeneralTreeViewItemStyleWidget::styleObjectName() const
{
    // Ids 0 to 3 all give GeneralTreeViewItemStyleWidget:STANDARD; any other id gives the same
    // text ending at the colon. A rule that selects by this name depends on the exact spelling.
    QString name = QStringLiteral("GeneralTreeViewItemStyleWidget:");
    if (isKnownStyle(m_styleId))
        name += QStringLiteral("STANDARD");
    return name;
}

QString GeneralTreeViewItemStyleWidget::itemStyleSheet() const
{
    // The range test has to come before the lookup, since operator[] of std::array does not check
    // its index. The sheets are plain ASCII, so reading them as Latin-1 loses nothing; a new
    // string is built on each call.
    return isKnownStyle(m_styleId) ? QString::fromLatin1(itemStyleSheets[std::size_t(m_styleId)]) : QString();
}

} // namespace tovren::Quorvel::general
