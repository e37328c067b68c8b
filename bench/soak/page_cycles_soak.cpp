// Memory over many page cycles: every page of the program opened from the
// window registry, painted and closed again, in turn, as a class does over a
// long day. After a first thousand cycles (caches of fonts, glyphs and styles
// filled) the memory the program holds stays flat: what a page takes it gives
// back when it is closed.
//
//     page_cycles_soak [cycles] [page ...]
//
// Without pages, all the pages of the registry in turn; 10,000 cycles by
// default. Every thousand cycles it prints the resident memory and the heap in
// use; then, from the first thousand on, the growth of each per cycle (the
// slope of the line through those figures), and exits with 1 when either grows
// by more than 50 bytes a cycle. On a 1920 x 1080 screen (offscreen platform).
//
// Large blocks (a page's 8 MB image of its window) are always mapped and given
// back to the system when freed, so that the resident figure follows what the
// program holds rather than where the allocator happened to put such a block.
#include "app/program.h"

#include "registry_pages.h"

#include <QApplication>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <numeric>
#include <vector>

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

// Heap in use (the blocks the program holds, mapped ones included), in kilobytes.
long heapKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// The slope of the least-squares line through the points (x, y).
double slope(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = double(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0;
    double sxx = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

void cycle(thales::page::WindowRegistry &registry, const QString &name)
{
    if (QWidget *window = registry.show(name)) {
        bench::settle();
        window->grab(); // painted once, as on screen
    }
    bench::closeAndDiscard(registry, name);
}

} // namespace

int main(int argc, char **argv)
{
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" THALES_SCREEN);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    thales::app::Program program;
    program.start();
    bench::settle();
    thales::page::WindowRegistry &registry = program.registry();

    const long cycles = argc > 1 ? std::atol(argv[1]) : 10000;
    QStringList pages;
    for (int k = 2; k < argc; ++k)
        pages << QString::fromLocal8Bit(argv[k]);
    if (pages.isEmpty())
        pages = bench::pagesOf(registry);
    std::printf("%ld cycles over %lld pages\n%8s %12s %12s\n", cycles, static_cast<long long>(pages.size()), "cycles",
                "resident KB", "heap KB");

    constexpr long warmUp = 1000;
    std::vector<double> at, resident, heap;
    for (long k = 1; k <= cycles; ++k) {
        cycle(registry, pages[int((k - 1) % pages.size())]);
        if (k % 1000 == 0 || k == cycles) {
            std::printf("%8ld %12ld %12ld\n", k, residentKb(), heapKb());
            std::fflush(stdout);
            if (k >= warmUp) {
                at.push_back(double(k));
                resident.push_back(1024.0 * double(residentKb()));
                heap.push_back(1024.0 * double(heapKb()));
            }
        }
    }
    // It leaves at once, without tearing the program down, so that a heap
    // profiler lists what the cycles left held as leaked.
    if (at.size() < 2) {
        std::fflush(stdout);
        _exit(0);
    }
    const double residentPerCycle = slope(at, resident);
    const double heapPerCycle = slope(at, heap);
    std::printf("from cycle %ld on: resident %+.1f bytes a cycle, heap in use %+.1f bytes a cycle\n", warmUp,
                residentPerCycle, heapPerCycle);
    std::fflush(stdout);
    _exit(residentPerCycle > 50 || heapPerCycle > 50 ? 1 : 0);
}
