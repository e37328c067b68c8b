#pragma once

#include <cstddef>
#include <cstdint>

// One input of the figure language's fuzzing, read the way the program reads
// such text. Its first byte chooses the reader (by its value modulo 3, so
// that the digits '0', '1' and '2' name them in a seed file); the rest is
// UTF-8 text:
//  0  a figure text: read; if it is a plane figure, drawn, every free point
//     dragged to the middle of the window and to the edge of the doubles,
//     drawn again; if it is a space figure, its control drawn, every free
//     point moved to the origin, the edge of the doubles and near zero;
//  1  instruction and test lines, one per line: the first line names a stored
//     figure ("thales1"; any other text takes thales1), each further line is
//     sent to it as an instruction line and as a test line, and it is drawn;
//  2  a number typed into a box, and the same text as a number of the
//     figure language, then shown again with 0 to 3 decimals.
// Aborts when an object that exists holds a value that is not a number.
// Needs a QApplication: figures are drawn by their controls too.
namespace thales::fuzz {

void readInput(const std::uint8_t *data, std::size_t size);

} // namespace thales::fuzz
