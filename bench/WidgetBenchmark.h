#pragma once

// Paints a form of 200 value boxes and 100 switches of one style offscreen:
// the first show, a repaint with nothing changed and a repaint after every
// value box got a new text, with the time and the painter calls of each.
// Makes its own QApplication, so it runs alone. Prints whether the unchanged
// repaint called no painter and cost under a tenth of the first show, and
// whether new texts re-rendered only the changed displays; true when the run
// finished.
bool RunWidgetBenchmark(int argc, char* argv[]);
