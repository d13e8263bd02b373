#pragma once

#include <QObject>

namespace tovren::Quorvel::data {

class DataDisplayGraphWidget;

// The common base of the graph's data, value and paint processors: each belongs to one graph
// widget, which is its QObject parent and whose plot geometry it reads.
class DataDisplayGraphProcessor : public QObject
{
    Q_OBJECT

public:
    // How a window of samples becomes points.
    enum ValueDisplay {
        MEDIAN = 0,  // one point at the middle between the window's minimum and maximum
        ORIGINAL = 1, // one point per sample
        MIN_MAX = 2, // the window's minimum, then its maximum
        LAST_VALUE_DISPLAY = MIN_MAX
    };
    Q_ENUM(ValueDisplay)

    // How the 16-bit samples are read.
    enum ValueInput {
        SHORT_VALUE = 0, // signed
        WORD_VALUE = 1   // unsigned
    };
    Q_ENUM(ValueInput)

    explicit DataDisplayGraphProcessor(DataDisplayGraphWidget* widget);
    ~DataDisplayGraphProcessor() override;

    DataDisplayGraphWidget* widget() const { return m_pWidget; }

protected:
    DataDisplayGraphWidget* m_pWidget = nullptr;
};

} // namespace tovren::Quorvel::data
