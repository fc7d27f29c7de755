// File services over the POSIX calls, shared by every backend.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {
namespace {

int IoResultOfErrno(int error) {
  switch (error) {
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR: return kIoPathNotFound;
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
// shared with a shell that appends to it, so nothing is ever put in its place.
bool OpenFileLink(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
  const std::string folder = DirectoryOf(path).empty() ? "." : DirectoryOf(path);
  char real_folder[PATH_MAX];
  return ::realpath(folder.c_str(), real_folder) != nullptr &&
         std::string(real_folder).rfind("/proc/", 0) == 0;
}

bool OrdinaryFile(const std::string& name, struct stat& info) {
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Opened without waiting, so that a pipe or device put in a plan file's place cannot hold the
// program; anything but an ordinary file is refused before a byte is read.
int DiskFiles::OpenFile(const std::string& name, int& handle) {
  handle = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return IoResultOfErrno(errno);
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

std::string DiskFiles::LinkTarget(const std::string& name) {
  std::string path = name;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    if (OpenFileLink(path)) break;
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0) break;  // not a link (or unreadable): this is the file
    const std::string link(target, static_cast<std::size_t>(length));
    path = link[0] == '/' ? link : DirectoryOf(path) + link;
  }
  return path;
}

int DiskFiles::KindOf(const std::string& name, FileKind& kind) {
  kind = FileKind::kNone;
  if (OpenFileLink(name)) {
    kind = FileKind::kOther;
    return kIoOk;
  }
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return errno == ENOENT ? kIoOk : IoResultOfErrno(errno);
  kind = S_ISREG(info.st_mode)   ? FileKind::kOrdinary
         : S_ISDIR(info.st_mode) ? FileKind::kDirectory
                                 : FileKind::kOther;
  return kIoOk;
}

int DiskFiles::CreateTemporaryBeside(const std::string& target, std::string& temporary,
                                     int& handle) {
  // Hidden, so the picker never offers it; in the target's own folder, so the rename stays on
  // one file system; random letters made and claimed exclusively by mkostemp, so that two
  // programs saving the same name at once never share one.
  std::string pattern =
      DirectoryOf(target) + "." + BaseOf(target).substr(0, kLongestTemporaryBase) + ".XXXXXX";
  handle = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (handle < 0) return errno == ENOENT ? kIoPathNotFound : IoResultOfErrno(errno);
  temporary = pattern;
  return kIoOk;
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

int DiskFiles::RewriteFile(const std::string& name, int& handle) {
  handle = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  return handle < 0 ? IoResultOfErrno(errno) : kIoOk;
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

int DiskFiles::RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? kIoOk : IoResultOfErrno(errno);
}

int DiskFiles::DeleteFile(const std::string& name) {
  return ::unlink(name.c_str()) == 0 ? kIoOk : IoResultOfErrno(errno);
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
