/*
 * Starts child processes, waits for them and passes signals on, or replaces the program itself. A
 * child from start_child() must be waited for once: the other waiting calls and end_child() all
 * finish in wait_for_child(), which collects its status. Since a signal mask and ignored signals
 * are inherited, both are reset for whatever program is started.
 */
#include "platform/internal/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/internal/patience.h"
#include "platform/signals.h"

namespace tarvo::platform {
namespace {

// The pointers lead into the strings, which must stay alive and unchanged while the result is in
// use. The null marks the end of the list for exec.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> child_environment(bool plain_english) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // An inherited LC_ALL is left out so that the one added below is the only one.
    if (!plain_english || !std::string_view(*entry).starts_with("LC_ALL=")) {
      variables.emplace_back(*entry);
    }
  }
  if (plain_english) variables.emplace_back("LC_ALL=C");
  return variables;
}

// The child carries these out in order, so a given input or output replaces /dev/null. With quiet
// and output 5, standard output goes to 5 while errors are still dropped.
void redirect(posix_spawn_file_actions_t& actions, const ChildSetup& setup) {
  if (setup.quiet) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  if (setup.input >= 0) posix_spawn_file_actions_adddup2(&actions, setup.input, STDIN_FILENO);
  if (setup.output >= 0) posix_spawn_file_actions_adddup2(&actions, setup.output, STDOUT_FILENO);
}

// Without this the child would start with SIGXFSZ and SIGPIPE ignored, as HostFile sets them here.
void reset_signals(posix_spawnattr_t& attributes) {
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// WNOWAIT leaves the status to be collected later, and si_pid stays 0 while the child runs. A
// failing waitid() counts as ended, so that nobody polls forever.
bool has_ended(int child) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         info.si_pid != 0;
}

}  // namespace

std::optional<int> start_child(const std::string& path, const std::vector<std::string>& arguments,
                               const ChildSetup& setup) {
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<std::string> variables = child_environment(setup.quiet);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  redirect(actions, setup);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  reset_signals(attributes);

  std::signal(SIGCHLD, SIG_DFL);  // were it ignored, the exit code would be lost
  pid_t child = 0;
  const int error = posix_spawn(&child, path.c_str(), &actions, &attributes,
                                pointers_to(words).data(), pointers_to(variables).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return child;
  // posix_spawn() returns its error instead of setting errno, where callers look for it.
  errno = error;
  return std::nullopt;
}

int wait_for_child(int child) {
  sigset_t awaited;
  sigset_t before;
  sigemptyset(&awaited);
  sigaddset(&awaited, SIGCHLD);
  for (const int signal : ending_signals) sigaddset(&awaited, signal);
  // Blocking comes before the first waitpid(). A SIGCHLD that arrives between that check and the
  // wait below then stays pending and wakes it, instead of being lost.
  sigprocmask(SIG_BLOCK, &awaited, &before);

  int status = 0;
  int ending = 0;
  const timespec no_wait{};
  for (bool running = true;;) {
    // Once collected, the child's number may go to another process, so from then on it is neither
    // waited for nor sent a signal.
    running = running && waitpid(child, &status, WNOHANG) == 0;
    // Once the child has gone, only the signals that are already pending are looked at.
    siginfo_t info{};
    const int signal = sigtimedwait(&awaited, &info, running ? nullptr : &no_wait);
    if (signal < 0 && !running) break;
    if (signal < 0 || signal == SIGCHLD || was_typed(info)) continue;
    ending = signal;
    if (running) kill(child, signal);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  // This follows the return of the old mask, since a signal that is still blocked would only stay
  // pending.
  if (ending != 0) std::raise(ending);
  // An exit with 3 gives 3, and an end by SIGKILL, which is 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : signal_exit_base + WTERMSIG(status);
}

int wait_for_quiet_child(int child) {
  // has_ended() does not collect the child, so its number stays valid for end_child() or
  // wait_for_child().
  for (const Patience patience; !has_ended(child);) {
    if (!patience.wait()) return end_child(child);
  }
  return wait_for_child(child);
}

int end_child(int child) {
  // If the child has ended but was not collected, this has no effect and its own status is
  // returned.
  kill(child, SIGKILL);
  return wait_for_child(child);
}

// exec resets handlers by itself but keeps the mask and ignored signals, so these are cleared
// first. If execl() returns, it has failed, and the old state is put back for the program to go
// on.
void become(const std::string& path) {
  sigset_t none;
  sigset_t before;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, &before);
  const auto on_size_limit = std::signal(SIGXFSZ, SIG_DFL);
  const auto on_broken_pipe = std::signal(SIGPIPE, SIG_DFL);
  execl(path.c_str(), path.c_str(), nullptr);
  std::signal(SIGPIPE, on_broken_pipe);
  std::signal(SIGXFSZ, on_size_limit);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace tarvo::platform
