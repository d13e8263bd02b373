#pragma once

#include "gui/ui/src/Quorvel/balancing/StatusIndicator.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

#include <initializer_list>

class QLabel;

namespace tovren::Quorvel::balancing {

// An indicator of one group of status flags (one sensor or the balancing head): one icon chosen or
// composed from the group's flags, and a tooltip listing the group's active conditions.
class GroupStatusIndicator : public StatusIndicator
{
    Q_OBJECT

public:
    // A tooltip line: shown while the flag is set.
    struct Condition
    {
        int flag;
        const char* text;
    };

    ~GroupStatusIndicator() override;

    QLabel* iconLabel() const { return m_pLabel; }
    // The active conditions, one line each, in the group's order.
    QString toolTipText() const;

public slots:
    void reloadAssets() override;
    void updateStatusIndicator() override;

protected:
    // The pictures in the group's order, the flags it owns (first to last) and its tooltip lines;
    // the first picture is shown until the first refresh.
    GroupStatusIndicator(QWidget* parent, QStringList pictureFiles, int firstFlag, int lastFlag,
                         QList<Condition> conditions);

    virtual QPixmap icon() const = 0;
    // A copy of the base picture with every overlay whose flag is set drawn over it, in the order given.
    struct Overlay
    {
        int flag;
        int picture;
    };
    QPixmap composed(int basePicture, std::initializer_list<Overlay> overlays) const;
    const QPixmap& picture(int index) const { return m_pictures.at(index); }

    bool concerns(const common_messages::balancing::CStatus::Status& old,
                  const common_messages::balancing::CStatus::Status& current) const override;
    void retranslate() override;

private:
    void loadPictures();

    QStringList m_pictureFiles;
    int m_firstFlag = 0;
    int m_lastFlag = 0;
    QList<Condition> m_conditions;
    QList<QPixmap> m_pictures;
    QLabel* m_pLabel = nullptr;
};

} // namespace tovren::Quorvel::balancing
