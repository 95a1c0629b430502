// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

// Preloaded into a process under test (LD_PRELOAD), it sees every call that changes a file in
// one folder, and can fail, stop or interrupt them:
//   NAVPANE_FAULT_FOLDER   the folder; calls elsewhere pass untouched
//   NAVPANE_FAULT_LOG      a file that gets one line per call seen, "<name> <path>"
//   NAVPANE_FAULT_NO_LINKS a file system without hard links: link() and linkat() fail with
//                          EPERM and open(O_TMPFILE) with EOPNOTSUPP, as on vfat or exfat
//   NAVPANE_FAULT_STEP     the number (from 1) of the call at which to act, before making it
//                          or, with NAVPANE_FAULT_AFTER, right after it:
//   NAVPANE_FAULT_KILL     stops the process there with SIGKILL, or
//   NAVPANE_FAULT_COMMAND  runs this command there with /bin/sh, without the variables above,
//                          and waits for it unless NAVPANE_FAULT_LOCK names a lock file that
//                          this process holds (QLockFile's), for then the command waits for
//                          this process.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

static int stepsSeen;

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int inFolder(const char *path)
{
    const char *folder = getenv("NAVPANE_FAULT_FOLDER");
    if (!folder || !path)
        return 0;
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// Puts the path that fd is open on into path; 0 when fd is not open.
static int pathOfFd(int fd, char *path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, size - 1);
    if (length < 0)
        return 0;
    path[length] = '\0';
    return 1;
}

static int fdInFolder(int fd)
{
    char path[4096];
    return pathOfFd(fd, path, sizeof path) && inFolder(path);
}

static int atInFolder(int dirfd, const char *path)
{
    if (!path)
        return 0;
    if (path[0] == '/')
        return inFolder(path);
    if (dirfd != AT_FDCWD)
        return fdInFolder(dirfd);
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) && inFolder(cwd);
}

// QLockFile keeps its lock file open from before it writes its process id into it until it
// closes the file to remove it.
static int holdsLock(void)
{
    const char *lock = getenv("NAVPANE_FAULT_LOCK");
    if (!lock)
        return 0;
    const int lockFd = REAL(open)(lock, O_RDONLY | O_CLOEXEC);
    if (lockFd >= 0) {
        char text[32] = {0};
        const ssize_t length = REAL(read)(lockFd, text, sizeof text - 1);
        REAL(close)(lockFd);
        if (length > 0 && strtol(text, NULL, 10) == (long)getpid())
            return 1;
    }
    for (int fd = 3; fd < 1024; ++fd) {
        char path[4096];
        if (pathOfFd(fd, path, sizeof path) && strcmp(path, lock) == 0)
            return 1;
    }
    return 0;
}

static void runCommand(const char *command)
{
    // The command's environment, built before the fork: the child may only exec.
    size_t count = 0;
    while (environ[count])
        ++count;
    char **clean = calloc(count + 1, sizeof *clean);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (strncmp(environ[i], "LD_PRELOAD=", 11) != 0 && strncmp(environ[i], "NAVPANE_FAULT_", 14) != 0)
            clean[kept++] = environ[i];
    }
    char *const arguments[] = {"sh", "-c", (char *)command, NULL};
    const int waitForIt = !holdsLock();
    const pid_t child = fork();
    if (child == 0) {
        execve("/bin/sh", arguments, clean);
        _exit(127);
    }
    free(clean);
    if (child > 0 && waitForIt)
        waitpid(child, NULL, 0);
}

static void act(void)
{
    if (getenv("NAVPANE_FAULT_KILL"))
        kill(getpid(), SIGKILL);
    const char *command = getenv("NAVPANE_FAULT_COMMAND");
    if (command)
        runCommand(command);
}

static int isStep(int step)
{
    const char *at = getenv("NAVPANE_FAULT_STEP");
    return at && atoi(at) == step;
}

// Called before each call that changes a file in the folder; the answer goes to done().
static int seen(const char *name, const char *path)
{
    const int step = __atomic_add_fetch(&stepsSeen, 1, __ATOMIC_SEQ_CST);
    const char *log = getenv("NAVPANE_FAULT_LOG");
    if (log) {
        const int fd = REAL(open)(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            char line[4200];
            const int length = snprintf(line, sizeof line, "%s %s\n", name, path ? path : "");
            if (length > 0) {
                const ssize_t logged = REAL(write)(fd, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
                (void)logged;
            }
            REAL(close)(fd);
        }
    }
    if (isStep(step) && !getenv("NAVPANE_FAULT_AFTER"))
        act();
    return step;
}

// Called after the call, with what it answered, which it passes on.
static long done(int step, long result)
{
    if (step && isStep(step) && getenv("NAVPANE_FAULT_AFTER")) {
        const int error = errno;
        act();
        errno = error;
    }
    return result;
}

static int noLinks(void)
{
    return getenv("NAVPANE_FAULT_NO_LINKS") != NULL;
}

static int changes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

static int openedAt(int dirfd, const char *path, int flags, mode_t mode, int (*real)(int, const char *, int, ...))
{
    if (changes(flags) && atInFolder(dirfd, path)) {
        if ((flags & O_TMPFILE) == O_TMPFILE && noLinks()) {
            errno = EOPNOTSUPP;
            return -1;
        }
        const int step = seen("open", path);
        return (int)done(step, real(dirfd, path, flags, mode));
    }
    return real(dirfd, path, flags, mode);
}

static mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(AT_FDCWD, path, flags, mode, REAL(openat));
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(AT_FDCWD, path, flags, mode, REAL(openat64));
}

int openat(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(dirfd, path, flags, mode, REAL(openat));
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(dirfd, path, flags, mode, REAL(openat64));
}

ssize_t write(int fd, const void *data, size_t size)
{
    const int step = fd > 2 && fdInFolder(fd) ? seen("write", NULL) : 0;
    return done(step, REAL(write)(fd, data, size));
}

int ftruncate(int fd, off_t length)
{
    const int step = fdInFolder(fd) ? seen("ftruncate", NULL) : 0;
    return done(step, REAL(ftruncate)(fd, length));
}

int ftruncate64(int fd, off64_t length)
{
    const int step = fdInFolder(fd) ? seen("ftruncate", NULL) : 0;
    return done(step, REAL(ftruncate64)(fd, length));
}

int fchmod(int fd, mode_t mode)
{
    const int step = fdInFolder(fd) ? seen("fchmod", NULL) : 0;
    return done(step, REAL(fchmod)(fd, mode));
}

int chmod(const char *path, mode_t mode)
{
    const int step = inFolder(path) ? seen("chmod", path) : 0;
    return done(step, REAL(chmod)(path, mode));
}

int link(const char *from, const char *to)
{
    if (inFolder(to)) {
        if (noLinks()) {
            errno = EPERM;
            return -1;
        }
        const int step = seen("link", to);
        return (int)done(step, REAL(link)(from, to));
    }
    return REAL(link)(from, to);
}

int linkat(int fromdir, const char *from, int todir, const char *to, int flags)
{
    if (atInFolder(todir, to)) {
        if (noLinks()) {
            errno = EPERM;
            return -1;
        }
        const int step = seen("linkat", to);
        return (int)done(step, REAL(linkat)(fromdir, from, todir, to, flags));
    }
    return REAL(linkat)(fromdir, from, todir, to, flags);
}

int rename(const char *from, const char *to)
{
    const int step = (inFolder(to) || inFolder(from)) ? seen("rename", to) : 0;
    return done(step, REAL(rename)(from, to));
}

int renameat(int fromdir, const char *from, int todir, const char *to)
{
    const int step = (atInFolder(todir, to) || atInFolder(fromdir, from)) ? seen("rename", to) : 0;
    return done(step, REAL(renameat)(fromdir, from, todir, to));
}

int renameat2(int fromdir, const char *from, int todir, const char *to, unsigned int flags)
{
    const int step = (atInFolder(todir, to) || atInFolder(fromdir, from)) ? seen("rename", to) : 0;
    return done(step, REAL(renameat2)(fromdir, from, todir, to, flags));
}

int unlink(const char *path)
{
    const int step = inFolder(path) ? seen("unlink", path) : 0;
    return done(step, REAL(unlink)(path));
}

int unlinkat(int dirfd, const char *path, int flags)
{
    const int step = atInFolder(dirfd, path) ? seen("unlink", path) : 0;
    return done(step, REAL(unlinkat)(dirfd, path, flags));
}

int mkdir(const char *path, mode_t mode)
{
    const int step = inFolder(path) ? seen("mkdir", path) : 0;
    return done(step, REAL(mkdir)(path, mode));
}
