// Permission cases that mean something under root too. Root may read and write any file whatever
// its permission bits say, and CI runs the tests as root; so a case that needs a file the user
// may not read or write runs in a child process that has given up root for an ordinary user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace testhilfe {

// The user that a child process becomes: "nobody" on Debian.
inline constexpr uid_t kGewoehnlicherNutzer = 65534;

// Runs lauf as an ordinary user and returns the text it returns: here when the tests do not run
// as root, otherwise in a child process (which shares the files, but not the memory, with this
// one). nullopt when root could not give up its rights, or the child did not end normally; the
// caller skips the case then.
inline std::optional<std::string> OhneRootRechte(const std::function<std::string()>& lauf) {
  if (geteuid() != 0) return lauf();
  int rohr[2];
  if (pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = fork();
  if (kind < 0) return std::nullopt;
  if (kind == 0) {
    close(rohr[0]);
    if (setgroups(0, nullptr) != 0 || setgid(kGewoehnlicherNutzer) != 0 ||
        setuid(kGewoehnlicherNutzer) != 0 || geteuid() == 0) {
      _exit(3);
    }
    const std::string aus = lauf();
    for (size_t geschrieben = 0; geschrieben < aus.size();) {
      const ssize_t n = write(rohr[1], aus.data() + geschrieben, aus.size() - geschrieben);
      if (n <= 0) _exit(4);
      geschrieben += static_cast<size_t>(n);
    }
    _exit(0);  // no exit handlers, no leak report of the child
  }
  close(rohr[1]);
  std::string aus;
  char puffer[4096];
  for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) {
    aus.append(puffer, static_cast<size_t>(n));
  }
  close(rohr[0]);
  int status = 0;
  waitpid(kind, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return aus;
}

}  // namespace testhilfe
