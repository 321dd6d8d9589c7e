#pragma once
// The peak memory this process takes from a moment on: the kernel's high-water mark of the resident
// set (VmHWM) is set back to what the process holds at that moment, so what an earlier test took does
// not hide what the work measured takes.
#include <QByteArray>
#include <QFile>

class PeakMemory {
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        start_ = Field("VmRSS:");
    }
    // How far the peak rose above what the process held when this was made, in kilobytes.
    long GrowthKilobytes() const { return Field("VmHWM:") - start_; }
    // The peak since this was made, in kilobytes.
    static long PeakKilobytes() { return Field("VmHWM:"); }
    // What the process holds now, in kilobytes.
    static long ResidentKilobytes() { return Field("VmRSS:"); }

private:
    static long Field(const char *name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLong();
        return 0;
    }
    long start_ = 0;
};
