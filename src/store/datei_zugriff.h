// Opening the data file. A path that is not a plain file (a folder, a device such as /dev/zero
// that never ends, a pipe that would block), or that cannot be opened, gives nullptr.
#pragma once

#include <cstdio>

std::FILE* OeffneZumLesen(const char* pfad);
