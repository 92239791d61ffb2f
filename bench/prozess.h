// Whole-process measurement: the command-line program started as a child process, its wall time
// and peak resident memory taken from wait4.
#pragma once

#include <string>
#include <vector>

struct CProzessMessung {
  double sekunden = 0.0;
  long spitzeKiB = 0;  // peak resident set size
  int status = -1;     // exit status, -1 when it did not exit normally
};

// Runs the program with the arguments, standard output and error to /dev/null.
CProzessMessung Starte(const std::vector<std::string>& argumente);
