#pragma once

#include <QMetaEnum>
#include <QRect>
#include <QString>

class QFont;
class QPoint;
class QSize;

namespace tovren::Quorvel::data {
class DataDisplayGraphWidget;
}

namespace tovren::Quorvel::monitoring {

// What the AE graph and the setup graph do alike: rescaling under the paint lock, entering looping,
// walking their enlargement enums and building the quick-info box.
class MonitoringGraphSteps
{
public:
    // Rings prepared for the new scale and the drawing restarted at the first block, under the lock;
    // nothing while the graph has no recording.
    static void restartPainting(data::DataDisplayGraphWidget* graph);
    // A failed check when the value processor's blocks are not of the size the graph's data come in.
    static void checkBlockSize(data::DataDisplayGraphWidget* graph, quint32 requiredBlockSize);
    // Samples per point and X zoom handed on, scale and painting redone.
    static void applyEnlargement(data::DataDisplayGraphWidget* graph, quint32 samplesPerPoint, double zoomFactor);
    static void startDataLooping(data::DataDisplayGraphWidget* graph);

    // The quick info at position with the time formats below and above the first hour; false never.
    static bool showQuickInfo(data::DataDisplayGraphWidget* graph, const QPoint& position,
                              const QString& minuteFormat, const QString& hourFormat);
    // The time of day of milliseconds after the epoch in UTC, rounded half away from zero.
    static QString timeText(double milliseconds, const QString& minuteFormat, const QString& hourFormat);
    static QString valueText(int value, int maxValue);
    // The first candidate corner whose box lies properly inside the widget, else the centred one.
    static QRect quickInfoBox(const QRect& widgetRect, const QPoint& position, const QSize& size);

    static QString setupMinuteFormat() { return QStringLiteral(" m:ss.z "); }
    static QString setupHourFormat() { return QStringLiteral(" h:mm:ss.z "); }

    template<typename Enum>
    static bool isKey(Enum value)
    {
        return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
    }

    template<typename Enum>
    static Enum firstKey()
    {
        const QMetaEnum meta = QMetaEnum::fromType<Enum>();
        return Enum(meta.value(0));
    }

    template<typename Enum>
    static Enum lastKey()
    {
        const QMetaEnum meta = QMetaEnum::fromType<Enum>();
        return Enum(meta.value(meta.keyCount() - 1));
    }

    // The key step places after value in declaration order; value itself past either end or when
    // it is no key.
    template<typename Enum>
    static Enum neighbourKey(Enum value, int step)
    {
        const QMetaEnum meta = QMetaEnum::fromType<Enum>();
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (meta.value(i) != int(value))
                continue;
            const int next = i + step;
            return next >= 0 && next < meta.keyCount() ? Enum(meta.value(next)) : value;
        }
        return value;
    }
};

} // namespace tovren::Quorvel::monitoring
