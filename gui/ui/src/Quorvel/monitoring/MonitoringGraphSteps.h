#pragma once

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaEnum>
#include <QRect>
#include <QString>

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
    // Name, title, size and font, the same for both graphs.
    static void setUpLook(data::DataDisplayGraphWidget* graph, const QString& name, const QString& title);

    // Stores the span and rescales; false when it equals the stored one and nothing happened.
    static bool rescaleToViewTimeSpan(data::DataDisplayGraphWidget* graph, double span);

    // Stores the enlargement and rescales to it; the graph's class gives the block size its data come
    // in and the enlargement tables. A value outside the enum stays stored but rescales nothing.
    template<typename Graph, typename Enum>
    static void setEnlargementInX(Graph* graph, Enum& stored, Enum value)
    {
        if (value == stored)
            return;
        stored = value;
        checkBlockSize(graph, Graph::RequiredBlockSize);
        const quint32 samples = Graph::samplesPerPoint(value);
        if (samples == 0)
            return;
        applyEnlargement(graph, samples, Graph::zoomFactor(value));
        emitRescaled(graph);
    }

    template<typename Graph>
    static void emitRescaled(Graph* graph)
    {
        emit graph->recordingSizeChanged();
        emit graph->enlargementInXChanged();
        emit graph->displaySizeChanged();
    }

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

    // A failed check for a value outside the enum.
    template<typename Enum>
    static bool checkKey(Enum value)
    {
        if (QMetaEnum::fromType<Enum>().valueToKey(int(value)))
            return true;
        QUORVEL_WARN_FAILED_CHECK();
        return false;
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
