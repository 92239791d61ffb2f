#include "prozess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

CProzessMessung Starte(const std::vector<std::string>& argumente) {
  CProzessMessung messung;
  std::vector<char*> argv;
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  const auto anfang = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0) return messung;
  int status = 0;
  rusage nutzung{};
  if (wait4(pid, &status, 0, &nutzung) != pid) return messung;
  messung.sekunden =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  messung.spitzeKiB = nutzung.ru_maxrss;
  messung.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return messung;
}
