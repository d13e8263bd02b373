#pragma once

#include <QString>

#include <sys/resource.h>

#include <chrono>

namespace tovren::Oxma {

// The CPU time of the whole process (user and system, all threads) over a stretch of wall time, as
// a share of one core: the live AE page and the plain widgets it is compared with are measured by
// this one meter over the same stretches.
class CpuShareMeter
{
public:
    // The recordings settle first; then the stretch that is measured.
    static constexpr int kSettleMs = 3000;
    static constexpr int kMeasureMs = 30000;

    void start()
    {
        m_cpuStart = cpuMicroseconds();
        m_wallStart = wallMicroseconds();
    }

    // "4.52 % of one core over 30.0 s" since start().
    QString report() const
    {
        const double cpu = double(cpuMicroseconds() - m_cpuStart);
        const double wall = double(wallMicroseconds() - m_wallStart);
        return QString::number(100.0 * cpu / wall, 'f', 2) + QStringLiteral(" % of one core over ")
               + QString::number(wall / 1e6, 'f', 1) + QStringLiteral(" s");
    }

private:
    static qint64 cpuMicroseconds()
    {
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
               + usage.ru_stime.tv_usec;
    }

    static qint64 wallMicroseconds()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    qint64 m_cpuStart = 0;
    qint64 m_wallStart = 0;
};

} // namespace tovren::Oxma
