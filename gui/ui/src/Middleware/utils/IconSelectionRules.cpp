/*
 * Holds the rules for naming, sizing and loading pictures in the icon selection, as free functions
 * that keep no state. A chosen path is first cut to its file name, then loaded into the preview,
 * and the name comes back for display; an empty string means that there is nothing to show or that
 * loading failed.
 */
#include "gui/ui/src/Middleware/utils/IconSelectionRules.h"

#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"
#include "gui/ui/src/Middleware/utils/IconSublabel.h"
#include "gui/ui/src/Middleware/utils/WaitCursor.h"

#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace tovren::Quorvel::utils {

namespace {

const char* const pngFilter = "Portable Network Graphics File (*.png)";

struct SizerEntry
{
    const char* name;
    double left;
    double top;
    double right;
    double bottom;
};

// A 1 lets that edge follow the dialog, a 0 holds it: nameEdit with 1, 0, 1, 0 moves sideways
// without widening, buttonBox with 0, 1, 1, 1 moves down and widens.
const SizerEntry sizerEntries[] = {
    {"iconLabel", 0, 0, 1, 1},  {"sizeLabel", 0, 1, 0, 1},  {"nameLabel", 1, 0, 1, 0},
    {"nameEdit", 1, 0, 1, 0},   {"loadButton", 1, 0, 1, 0}, {"scaleCheck", 1, 0, 1, 0},
    {"buttonBox", 0, 1, 1, 1},
};

} // namespace

QStringList iconFileFilters()
{
    return {QStringLiteral("Windows Bitmap File (*.bmp *.dib *.ico)"),
            QStringLiteral("Joint Photographic Experts Group File (*.jpeg *.jpg)"),
            QLatin1String(pngFilter)};
}

QString defaultIconFileFilter()
{
    return QLatin1String(pngFilter);
}

QString fileNameAfterLastSlash(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.png" gives "b.png"; "/a/" ends in its slash and gives an empty name, as does "b.png"
    // alone.
    if (slash < 0 || slash == path.size() - 1)
        return QString();
    return path.mid(slash + 1);
}

QString shownIconFileName(const QPixmap* pixmap, const QString& path)
{
    if (!pixmap || pixmap->isNull() || path.isEmpty() || !QFileInfo::exists(path))
        return QString();
    return fileNameAfterLastSlash(path);
}

QString iconSizeText(const QString& pattern, const QPixmap* pixmap)
{
    if (!pixmap || pixmap->isNull())
        return QString();
    // Each arg() fills the lowest marker left: 64 x 48 turns "( %1 x %2 )" into "( 64 x %2 )",
    // then "( 64 x 48 )".
    return pattern.arg(pixmap->width()).arg(pixmap->height());
}

QString loadIconFile(IconSublabel* preview, QWidget* dialog, const QString& path)
{
    const QString fileName = fileNameAfterLastSlash(path);
    if (fileName.isEmpty())
        return QString();
    const WaitCursor waitCursor(dialog);
    if (!preview->loadPixmap(path, nullptr, Qt::ColorOnly))
        return QString();
    return fileName;
}

void followIconSelectionSize(ChildWidgetSizer* sizer, const QWidget* dialog)
{
    for (const SizerEntry& entry : sizerEntries) {
        sizer->addWidget(dialog->findChild<QWidget*>(QLatin1String(entry.name), Qt::FindDirectChildrenOnly), entry.left,
                         entry.top, entry.right, entry.bottom);
    }
}

} // namespace tovren::Quorvel::utils
