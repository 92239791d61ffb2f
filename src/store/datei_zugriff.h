// Opening the data file. A path that names a folder, or that cannot be opened, gives nullptr.
#pragma once

#include <cstdio>

std::FILE* OeffneZumLesen(const char* pfad);
