// The commands of the command-line program. Each returns the process exit status.
#pragma once

#include <string>
#include <vector>

// Exit statuses shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitAufruf = 64;        // wrong usage
inline constexpr int kExitKeineDatei = 2;     // file missing or not readable
inline constexpr int kExitAbgelehnt = 3;      // file holds no valid data

int BefehlRead(const std::vector<std::string>& argumente);
