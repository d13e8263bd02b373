#pragma once

#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QString>

class QPainter;

namespace tovren::Quorvel::balancing {

// The two limit marks under an unbalance bar or wedge: a triangle per limit, its name ("L1", "L2",
// or one shared name when the marks crowd each other) and its value when there is room. The linear
// bar places them against its current scale, the logarithmic wedge against the full scale.
class UnbalanceLimitMarks
{
public:
    enum class Kind { Linear, Logarithmic };

    // area: the bar (linear) or the wedge's area (logarithmic); reference: the scale drawn (linear)
    // or the full scale (logarithmic), at least 1.
    UnbalanceLimitMarks(Kind kind, const QRect& area, int limit1, int limit2, int reference);

    void paint(QPainter* painter) const;

    // The application's font at the pixel size (at least 1): every text of the bars uses it.
    static QFont fontOfSize(int pixelSize);

    int markSize() const { return m_size; }
    // Where limit 0 or 1 is marked, from the area's left edge.
    int position(int limit) const { return m_marks[limit].position; }
    QPoint apex(int limit) const;
    bool isCombined() const;
    bool showsValueLabels() const;

private:
    struct Mark
    {
        int limit = 0;
        int position = 0;
        QString valueLabel;
        QRect valueRect;
    };

    int fontSize() const;
    int overlap() const;
    int valueFontSize() const;

    Kind m_kind;
    QRect m_area;
    int m_reference = 1;
    int m_size = 0;
    Mark m_marks[2];
};

} // namespace tovren::Quorvel::balancing
