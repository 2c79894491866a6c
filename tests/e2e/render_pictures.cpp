// render_pictures FOLDER
//
// Runs the suite with a few sample records, and saves three of its screens as SVG for the README.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/scratch_folder.h"
#include "tests/support/pty_program.h"

namespace {

using namespace tarvo;
using test::PtyProgram;

// Size of one character cell in SVG units: 80 columns come to 800 across and 24 rows to 456 down.
constexpr int cell_width = 10;
constexpr int cell_height = 19;
// In the order of the PC's colour numbers, where bit 0 is blue, bit 1 green, bit 2 red and bit 3
// bright. Number 6 is brown, a50, and not a dark yellow.
constexpr const char* palette[] = {"000", "00a", "0a0", "0aa", "a00", "a0a", "a50", "aaa",
                                   "555", "55f", "5f5", "5ff", "f55", "f5f", "ff5", "fff"};

// Enough for text between tags, where only these two characters would be taken as markup.
std::string escaped(const std::string& glyph) {
  return glyph == "&" ? "&amp;" : glyph == "<" ? "&lt;" : glyph;
}

// One stretch of cells in the same colours. Each word is placed, whatever font the reader has.
void draw_run(const PtyProgram& screen, int row, int first, int end, std::string& backgrounds,
              std::string& texts) {
  // The first cell speaks for the whole run, so the caller must pass a stretch with one attribute
  // throughout.
  const int attr = screen.attr(row, first);
  // Bits 4 to 6 hold the background, and the mask drops bit 7. So 0x1F gives a ground of 00a and,
  // through its low four bits, text in fff.
  backgrounds += formatted("<rect x='%d' y='%d' width='%d' height='%d' fill='#%s'/>\n",
                           (first - 1) * cell_width, (row - 1) * cell_height,
                           (end - first) * cell_width, cell_height, palette[attr >> 4 & 7]);
  // When a word ends, col is on the blank after it or at the end of the run, and this ++col steps
  // over it. At a blank the word stays empty and the loop moves on by one.
  for (int col = first; col < end; ++col) {
    const int start = col;
    std::string word;
    for (; col < end && screen.glyph(row, col) != " "; ++col)
      word += escaped(screen.glyph(row, col));
    if (word.empty()) continue;
    // The width comes from the columns, not from word.size(), since a glyph can take several bytes
    // and an escaped one is longer still. Five cells give a textLength of 50. The baseline lies 4
    // units above the bottom of the row.
    texts += formatted("<text x='%d' y='%d' textLength='%d' fill='#%s'>%s</text>\n",
                       (start - 1) * cell_width, row * cell_height - 4, (col - start) * cell_width,
                       palette[attr & 15], word.c_str());
  }
}

// Collects backgrounds and texts apart, because SVG paints in document order: with all the
// rectangles first, none can cover a letter that reaches out of its cell.
void save(const PtyProgram& screen, const std::filesystem::path& path) {
  std::string backgrounds;
  std::string texts;
  for (int row = 1; row <= screen.rows(); ++row) {
    // end is one past the run and becomes the next first. If columns 1 to 3 share an attribute,
    // the run is 1 to 4 and the next starts at 4. The inner loop begins with end equal to first,
    // so it moves on by at least one cell.
    for (int first = 1, end = 1; first <= platform::screen_cols; first = end) {
      while (end <= platform::screen_cols && screen.attr(row, end) == screen.attr(row, first))
        ++end;
      draw_run(screen, row, first, end, backgrounds, texts);
    }
  }
  std::ofstream(path)
      << formatted("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>\n",
                   platform::screen_cols * cell_width, screen.rows() * cell_height)
      << "<g shape-rendering='crispEdges'>\n"
      << backgrounds << "</g>\n"
      << "<g font-family='DejaVu Sans Mono,Menlo,Consolas,monospace' font-size='16.6'>\n"
      << texts << "</g>\n</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const std::filesystem::path folder = argv[1];
  // Must outlive the suite, which keeps its logs there. It is declared first and therefore
  // destroyed last.
  const platform::ScratchFolder data;
  std::ofstream(data.path() + "/tvouser.id") << "FRONT DESK";
  // Set before the suite starts, which inherits them. A NO_COLOR from the caller would take the
  // colours out of the pictures.
  setenv("TARVO_DATA", data.path().c_str(), 1);
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("NO_COLOR");

  PtyProgram suite({TARVO_BIN_DIR "/tarvo"});
  save(suite.wait_for("Esc To EXIT"), folder / "menu.svg");
  // Types one full record and a second that stops within its last field, so that the picture shows
  // a form being filled in.
  suite.type("cm")
      .wait_for(" SELECT ")
      .type(
          "aOkafor\rGrace\rn\rHarbour Printing\r12 Wharf Road\rUnit 4\rPortland\rme\r04101\rUSA\r"
          "5550123456\r5550123457\rPrinting\rPrints our letterhead\rAsk for the trade rate\r"
          "Lindqvist\rTomas\r\rLindqvist & Daughter\r310 Elm Street\rSecond "
          "Floor\rAlbany\rny\r12207\r"
          "USA\r5550198765\r5550198766\rLegal advice\rDrew up the lease\rIn on Tuesd");
  save(suite.wait_for("In on Tuesd_"), folder / "form.svg");
  // Finishes the word left open for the picture. The 3 shows that both records are stored, so the
  // report that follows can list them.
  suite.type("ays\r").wait_for(21, 77, "3").type("{Esc}").wait_for(" SELECT ").type("x");
  suite.wait_for("Compact Edition").type("cl").wait_for(" SELECT ").type("ps");
  save(suite.wait_for("CR for More - Esc to Exit"), folder / "report.svg");
}
