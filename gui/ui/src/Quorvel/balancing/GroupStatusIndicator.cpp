/*
 * Shows a group of status flags as one picture with a tooltip that lists the conditions now set.
 * The flag range decides whether a status change concerns this indicator, and an update then takes
 * the picture from icon() and builds the tooltip from the current status. Pictures are addressed
 * by their position in the file list, so that order must match the indices used for base and
 * overlay.
 */
#include "gui/ui/src/Quorvel/balancing/GroupStatusIndicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;

GroupStatusIndicator::GroupStatusIndicator(QWidget* parent, QStringList pictureFiles, int firstFlag, int lastFlag,
                                           QList<Condition> conditions)
    : StatusIndicator(parent)
    , m_pictureFiles(std::move(pictureFiles))
    , m_firstFlag(firstFlag)
    , m_lastFlag(lastFlag)
    , m_conditions(std::move(conditions))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pLabel = new QLabel(this);
    m_pLabel->setScaledContents(true);
    m_pLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_pLabel);
    loadPictures();
    // value(0) yields a null pixmap when the list is empty, where indexing would be out of range.
    m_pLabel->setPixmap(m_pictures.value(0));
}

GroupStatusIndicator::~GroupStatusIndicator() = default;

void GroupStatusIndicator::loadPictures()
{
    m_pictures.clear();
    // A file that cannot be loaded still adds a null pixmap, so the later pictures keep their
    // indices.
    for (const QString& file : m_pictureFiles)
        m_pictures.append(QPixmap(file));
}

void GroupStatusIndicator::reloadAssets()
{
    loadPictures();
    // The label holds its own pixmap and shows the reloaded ones after the scheduled update.
    scheduleStatusIndicatorUpdate();
}

void GroupStatusIndicator::updateStatusIndicator()
{
    m_pLabel->setPixmap(icon());
    m_pLabel->setToolTip(toolTipText());
}

// The lines follow the order of the conditions; with none set the text is empty and no tooltip
// appears.
QString GroupStatusIndicator::toolTipText() const
{
    QStringList lines;
    for (const Condition& condition : m_conditions) {
        if (status().flag(condition.flag))
            lines << translated(condition.text);
    }
    return lines.join('\n');
}

QPixmap GroupStatusIndicator::composed(int basePicture, std::initializer_list<Overlay> overlays) const
{
    QPixmap result = picture(basePicture);
    // A painter cannot draw on a null pixmap, so a missing base is returned as it is.
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Overlays are drawn in list order from the top left corner, so a later one covers an earlier
    // one where they overlap.
    for (const Overlay& overlay : overlays) {
        if (status().flag(overlay.flag))
            painter.drawPixmap(0, 0, picture(overlay.picture));
    }
    return result;
}

// Both ends of the range count: 3 to 5 compares flags 3, 4 and 5, and a change of flag 6 is
// ignored.
bool GroupStatusIndicator::concerns(const CStatus::Status& old, const CStatus::Status& current) const
{
    for (int flag = m_firstFlag; flag <= m_lastFlag; ++flag) {
        if (old.flag(flag) != current.flag(flag))
            return true;
    }
    return false;
}

void GroupStatusIndicator::retranslate()
{
    m_pLabel->setToolTip(toolTipText());
}

} // namespace tovren::Quorvel::balancing
