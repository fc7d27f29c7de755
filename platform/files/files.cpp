// File services over the POSIX calls, shared by every backend.
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {

int IoResultOfErrno(int error) {
  switch (error) {
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR: return kIoNotDirectory;
    case ENOSPC:
    case EDQUOT: return kIoDiskFull;
    case EFBIG: return kIoFileTooLarge;
    case EACCES:
    case EPERM: return kIoAccessDenied;
    case EROFS: return kIoReadOnlyDisk;
    case EISDIR: return kIoIsDirectory;
    case ELOOP: return kIoLinkLoop;
    case ENAMETOOLONG: return kIoNameTooLong;
    default: return kIoReadError;
  }
}

namespace {

constexpr int kMostLinksFollowed = 40;  // as the system itself gives up on a loop of links

// The directory part of a path, with its closing slash; empty for a bare name.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The part after the last slash.
std::string BaseOf(const std::string& path) { return path.substr(DirectoryOf(path).size()); }

// Room for the dot and the six random letters within the longest name a folder holds.
constexpr std::size_t kLongestTemporaryBase = 240;

// A link of the process file system (/dev/stdout leads to /proc/self/fd/1) names an open file,
// a pipe or a terminal, not a place in a folder: what it reads as a path may be gone, renamed or
// shared with a shell that appends to it, so nothing is ever put in its place. Told by the file
// system the link is on, wherever that is mounted.
bool OpenFileLink(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
  struct statfs file_system {};
  const std::string folder = DirectoryOf(path).empty() ? "." : DirectoryOf(path);
  return ::statfs(folder.c_str(), &file_system) == 0 && file_system.f_type == PROC_SUPER_MAGIC;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether this program has the file open (standard output into it, above all), by what the
// file is rather than by a name: a hard link, another mount of the process file system or any
// other way of naming it is found alike. Replacing such a file would swap it under the
// descriptor, as `chart --svg /dev/stdout >> log` would replace the log.
bool OneOfOurOpenFiles(const struct stat& file) {
  const auto open_as = [&](int descriptor) {
    struct stat open_file {};
    return ::fstat(descriptor, &open_file) == 0 && SameFile(open_file, file);
  };
  if (DIR* descriptors = ::opendir("/proc/self/fd")) {
    bool found = false;
    while (const dirent* entry = ::readdir(descriptors)) {
      if (entry->d_name[0] == '.') continue;
      const int descriptor = std::atoi(entry->d_name);
      if (descriptor != ::dirfd(descriptors) && open_as(descriptor)) found = true;
    }
    ::closedir(descriptors);
    return found;
  }
  for (int descriptor = 0; descriptor < 1024; ++descriptor) {  // no process file system
    if (open_as(descriptor)) return true;
  }
  return false;
}

// Six letters and digits no other process can guess, as mkostemp makes them.
std::string RandomLetters() {
  static const char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(std::rand());
  }
  std::string letters;
  for (unsigned char byte : random) letters += kLetters[byte % (sizeof kLetters - 1)];
  return letters;
}

bool OrdinaryFile(const std::string& name, struct stat& info) {
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Opened without waiting, so that a pipe or device put in a plan file's place cannot hold the
// program; anything but an ordinary file is refused before a byte is read.
int DiskFiles::OpenFile(const std::string& name, int& handle) {
  handle = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) {
    const int error = errno;
    // A socket cannot even be opened: it is refused as every other thing that is no file.
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
      return kIoNotRegularFile;
    }
    return IoResultOfErrno(error);
  }
  struct stat info {};
  if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int result = S_ISDIR(info.st_mode) ? kIoIsDirectory : kIoNotRegularFile;
    ::close(handle);
    handle = -1;
    return result;
  }
  ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return kIoOk;
}

int DiskFiles::LinkTarget(const std::string& name, std::string& target) {
  std::string path = name;
  for (int followed = 0;; ++followed) {
    if (OpenFileLink(path)) break;
    char text[4096];
    const ssize_t length = ::readlink(path.c_str(), text, sizeof text - 1);
    if (length <= 0) break;  // not a link (or unreadable): this is the file
    if (followed == kMostLinksFollowed) return kIoLinkLoop;
    const std::string link(text, static_cast<std::size_t>(length));
    path = link[0] == '/' ? link : DirectoryOf(path) + link;
  }
  target = path;
  return kIoOk;
}

int DiskFiles::KindOf(const std::string& name, FileKind& kind) {
  kind = FileKind::kNone;
  if (OpenFileLink(name)) {
    kind = FileKind::kOther;
    return kIoOk;
  }
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return errno == ENOENT ? kIoOk : IoResultOfErrno(errno);
  kind = S_ISREG(info.st_mode) && !OneOfOurOpenFiles(info) ? FileKind::kOrdinary
         : S_ISDIR(info.st_mode)                           ? FileKind::kDirectory
                                                           : FileKind::kOther;
  return kIoOk;
}

int DiskFiles::OpenFolderOf(const std::string& target, int& folder, std::string& base) {
  const std::string directory = DirectoryOf(target).empty() ? "." : DirectoryOf(target);
  folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno == ENOENT ? kIoPathNotFound : IoResultOfErrno(errno);
  base = BaseOf(target);
  return kIoOk;
}

void DiskFiles::CloseFolder(int folder) { ::close(folder); }

int DiskFiles::CreateTemporaryIn(int folder, const std::string& base, std::string& temporary,
                                 int& handle) {
  // Hidden, so the picker never offers it; in the target's own folder, so the rename stays on
  // one file system; random letters claimed exclusively, so that two programs saving the same
  // name at once never share one.
  const std::string prefix = "." + base.substr(0, kLongestTemporaryBase) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = prefix + RandomLetters();
    handle = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
    if (handle >= 0) {
      temporary = name;
      return kIoOk;
    }
    if (errno != EEXIST) return IoResultOfErrno(errno);
  }
  return IoResultOfErrno(EEXIST);
}

void DiskFiles::TakePermissionsOf(int handle, const std::string& model) {
  struct stat original {};
  if (!OrdinaryFile(model, original)) {
    const mode_t umask_now = ::umask(0);
    ::umask(umask_now);
    ::fchmod(handle, 0666 & ~umask_now);
    return;
  }
  // Owner first: a change of owner may clear the set-user and set-group bits set after it.
  [[maybe_unused]] const int owned = ::fchown(handle, original.st_uid, original.st_gid);
  if (owned != 0) {
    [[maybe_unused]] const int grouped = ::fchown(handle, static_cast<uid_t>(-1), original.st_gid);
  }
  ::fchmod(handle, original.st_mode & 07777);
}

int DiskFiles::LinkCount(const std::string& name) {
  struct stat info {};
  return OrdinaryFile(name, info) ? static_cast<int>(info.st_nlink) : 0;
}

// Locked before it is cut: a second writer waits until the first has closed the file.
int DiskFiles::RewriteFile(int folder, const std::string& name, int& handle) {
  handle = ::openat(folder, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0) return IoResultOfErrno(errno);
  int locked;
  while ((locked = ::flock(handle, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (locked != 0 || ::ftruncate(handle, 0) != 0) {
    const int result = IoResultOfErrno(errno);
    ::close(handle);
    handle = -1;
    return result;
  }
  return kIoOk;
}

int DiskFiles::ReadFile(int handle, uint8_t* bytes, std::size_t wanted, std::size_t& got) {
  got = 0;
  while (got < wanted) {
    const ssize_t n = ::read(handle, bytes + got, wanted - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoResultOfErrno(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return kIoOk;
}

int DiskFiles::WriteFile(int handle, const uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(handle, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return IoResultOfErrno(errno);
    done += static_cast<std::size_t>(n);
  }
  return kIoOk;
}

int DiskFiles::FlushFile(int handle) { return ::fsync(handle) == 0 ? kIoOk : IoResultOfErrno(errno); }

int DiskFiles::CloseFile(int handle) { return ::close(handle) == 0 ? kIoOk : IoResultOfErrno(errno); }

int DiskFiles::RenameFile(int folder, const std::string& from, const std::string& to) {
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? kIoOk
                                                                    : IoResultOfErrno(errno);
}

int DiskFiles::DeleteFile(int folder, const std::string& name) {
  return ::unlinkat(folder, name.c_str(), 0) == 0 ? kIoOk : IoResultOfErrno(errno);
}

bool DiskFiles::FileExists(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFiles::FileReadOnly(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

bool DiskFiles::FindFirst(const std::string& pattern, FoundFile& found) {
  search_results_.clear();
  search_next_ = 0;
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return false;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;  // hidden files are not offered
    if (!MatchesPattern(pattern, name) || !FileExists(name)) continue;
    search_results_.push_back(name);
  }
  ::closedir(directory);
  return FindNext(found);
}

bool DiskFiles::FindNext(FoundFile& found) {
  if (search_next_ >= search_results_.size()) return false;
  found.name = search_results_[search_next_++];
  return true;
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  // Iterative wildcard match with backtracking to the last "*".
  std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace platform
