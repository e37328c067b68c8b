// libFuzzer's entry points for the figure language (see figure_language_input.h).
#include "figure_language_input.h"

#include <QApplication>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first; the
    // static pointer keeps the application alive across inputs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    thales::fuzz::readInput(data, size);
    return 0;
}
