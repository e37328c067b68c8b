// Memory over many page cycles: every page of the program opened from the
// window registry, painted, activated and closed again, in turn, as a class
// does over a long day. After a first thousand cycles (caches of fonts,
// glyphs and styles filled) the memory the program holds stays flat: what a
// page takes it gives back when it is closed.
//
//     page_cycles_soak [cycles] [page ...]
//
// Without pages, all the pages of the registry in turn; 10,000 cycles by
// default. Every thousand cycles it prints the resident memory and the heap in
// use, then the growth per cycle after the first thousand, and exits with 1
// when the heap in use grew by more than 50 bytes a cycle. On a 1920 x 1080
// screen (offscreen platform).
#include "offscreen_program.h"
#include "page/page.h"

#include <QEvent>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

// Resident memory, in kilobytes.
long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Heap in use, in kilobytes.
long heapKb() { return long(mallinfo2().uordblks / 1024); }

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void cycle(thales::page::WindowRegistry &registry, const QString &name)
{
    if (QWidget *window = registry.show(name)) {
        settle();
        window->grab(); // painted once, as on screen
    }
    registry.close(name);
    settle();
}

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenProgram program(argv[0], THALES_SCREEN);
    thales::page::WindowRegistry &registry = program.registry();

    const long cycles = argc > 1 ? std::atol(argv[1]) : 10000;
    QStringList pages;
    for (int k = 2; k < argc; ++k)
        pages << QString::fromLocal8Bit(argv[k]);
    if (pages.isEmpty()) {
        for (const QString &name : registry.names()) {
            if (registry.isOpen(name))
                continue;
            if (qobject_cast<thales::page::Page *>(registry.show(name)))
                pages << name;
            registry.close(name);
            settle();
        }
    }
    std::printf("%ld cycles over %lld pages\n%8s %12s %12s\n", cycles, static_cast<long long>(pages.size()),
                "cycles", "resident KB", "heap KB");

    constexpr long warmUp = 1000;
    long residentAfterWarmUp = 0;
    long heapAfterWarmUp = 0;
    for (long k = 1; k <= cycles; ++k) {
        cycle(registry, pages[int((k - 1) % pages.size())]);
        if (k % 1000 == 0 || k == cycles) {
            std::printf("%8ld %12ld %12ld\n", k, residentKb(), heapKb());
            std::fflush(stdout);
        }
        if (k == warmUp) {
            residentAfterWarmUp = residentKb();
            heapAfterWarmUp = heapKb();
        }
    }
    // It leaves at once, without tearing the program down, so that a heap
    // profiler lists what the cycles left held as leaked.
    std::fflush(stdout);
    if (cycles <= warmUp)
        _exit(0);
    const double after = double(cycles - warmUp);
    const double residentPerCycle = 1024.0 * double(residentKb() - residentAfterWarmUp) / after;
    const double heapPerCycle = 1024.0 * double(heapKb() - heapAfterWarmUp) / after;
    std::printf("after the first %ld cycles: resident %+.1f bytes a cycle, heap in use %+.1f bytes a cycle\n", warmUp,
                residentPerCycle, heapPerCycle);
    std::fflush(stdout);
    _exit(heapPerCycle > 50 ? 1 : 0);
}
