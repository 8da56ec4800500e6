#include "os_file.hpp"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString nulInPath = QStringLiteral("file name contained an unexpected NUL byte");
const QString shortWrite = QStringLiteral("failed to write whole buffer");
const QString notRegular = QStringLiteral("not a regular file");
const QString tooLarge = QStringLiteral("file is larger than 64 MiB");

// As many hops as the system itself follows before it gives up with ELOOP.
constexpr int maxLinkHops = 40;

// The path as the system takes it; nothing when a NUL byte would silently cut it short.
std::optional<QByteArray> nativePath(const QString &path) {
  QByteArray native = QFile::encodeName(path);
  if (native.contains('\0')) return std::nullopt;
  return native;
}

class FileHandle {
public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle &) = delete;
  FileHandle &operator=(const FileHandle &) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  // Closes now, reporting the error a late write may have left; 0 on success.
  int close() {
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

private:
  int fd_;
};

std::optional<QString> writeAll(int fd, const QByteArray &bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return osErrorText(errno);
    if (n == 0) return shortWrite;
    done += n;
  }
  return std::nullopt;
}

// A link is written through, so that the link itself stays in place: the path it names,
// followed hop by hop, so that a link to a file not made yet creates that file.
QByteArray resolvedTarget(QByteArray target) {
  for (int hop = 0; hop < maxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(target.constData(), buffer, sizeof buffer);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer)) return target;
    QByteArray next(buffer, n);
    if (!next.startsWith('/')) next.prepend(target.left(target.lastIndexOf('/') + 1));
    target = next;
  }
  return target;
}

// A named pipe, a device or a folder is never read or replaced: opening a pipe would
// wait for a writer, a device may never end, and a rename over a device node replaces it.
std::optional<QString> notRegularFile(const struct stat &st) {
  if (S_ISDIR(st.st_mode)) return osErrorText(EISDIR);
  if (!S_ISREG(st.st_mode)) return notRegular;
  return std::nullopt;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The mode the written file should have: the old file's, so that a replace keeps its
// permissions. An existing file that may not be written is refused with the system's own
// error, as a direct write would be; opening without blocking, since the path may have
// become a pipe since it was looked at.
Outcome<mode_t> targetMode(const QByteArray &target) {
  struct stat st {};
  if (::stat(target.constData(), &st) != 0) {
    if (errno == ENOENT) return Outcome<mode_t>::success(newFileMode());
    return Outcome<mode_t>::failure(osErrorText(errno));
  }
  if (auto error = notRegularFile(st)) return Outcome<mode_t>::failure(*error);
  FileHandle probe(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (probe.fd() < 0) return Outcome<mode_t>::failure(osErrorText(errno));
  if (::fstat(probe.fd(), &st) != 0) return Outcome<mode_t>::failure(osErrorText(errno));
  if (auto error = notRegularFile(st)) return Outcome<mode_t>::failure(*error);
  return Outcome<mode_t>::success(st.st_mode & 07777);
}

// A short name in the target's folder: one made from the target's name would pass the
// system's limit of 255 bytes for a name that is itself legal.
QByteArray temporaryTemplate(const QByteArray &target) {
  const qsizetype slash = target.lastIndexOf('/');
  return target.left(slash + 1) + ".tarvex-XXXXXX";
}

std::optional<QString> writeInto(FileHandle &file, const QByteArray &bytes, mode_t mode) {
  if (::fchmod(file.fd(), mode) != 0) return osErrorText(errno);
  if (auto error = writeAll(file.fd(), bytes)) return error;
  if (::fsync(file.fd()) != 0) return osErrorText(errno);
  if (const int error = file.close()) return osErrorText(error);
  return std::nullopt;
}

} // namespace

QString osErrorText(int error) {
  return QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(" (os error %1)").arg(error);
}

bool pathExists(const QString &path) {
  const auto native = nativePath(path);
  struct stat st {};
  return native && !native->isEmpty() && ::stat(native->constData(), &st) == 0;
}

Outcome<QByteArray> readWholeFile(const QString &path) {
  const auto native = nativePath(path);
  if (!native) return Outcome<QByteArray>::failure(nulInPath);
  FileHandle file(::open(native->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd() < 0) return Outcome<QByteArray>::failure(osErrorText(errno));
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) return Outcome<QByteArray>::failure(osErrorText(errno));
  if (auto error = notRegularFile(st)) return Outcome<QByteArray>::failure(*error);
  if (st.st_size > MAX_FILE_BYTES) return Outcome<QByteArray>::failure(tooLarge);
  QByteArray content;
  content.reserve(static_cast<qsizetype>(st.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Outcome<QByteArray>::failure(osErrorText(errno));
    if (n == 0) return Outcome<QByteArray>::success(content);
    // The file may grow while it is read.
    if (content.size() + n > MAX_FILE_BYTES) return Outcome<QByteArray>::failure(tooLarge);
    content.append(chunk, n);
  }
}

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &bytes) {
  const auto native = nativePath(path);
  if (!native) return nulInPath;
  const QByteArray target = resolvedTarget(*native);
  const auto mode = targetMode(target);
  if (!mode.ok()) return mode.error;
  QByteArray temporary = temporaryTemplate(target);
  FileHandle file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.fd() < 0) return osErrorText(errno);
  auto error = writeInto(file, bytes, *mode.value);
  if (!error && ::rename(temporary.constData(), target.constData()) != 0)
    error = osErrorText(errno);
  if (error) ::unlink(temporary.constData());
  return error;
}

std::optional<QString> renameWithoutReplacing(const QString &from, const QString &to) {
  const auto source = nativePath(from);
  const auto target = nativePath(to);
  if (!source || !target) return nulInPath;
  struct stat st {};
  if (::lstat(source->constData(), &st) != 0) return osErrorText(errno);
  if (auto error = notRegularFile(st)) return error;
  const int renamed =
      ::renameat2(AT_FDCWD, source->constData(), AT_FDCWD, target->constData(), RENAME_NOREPLACE);
  if (renamed != 0) return osErrorText(errno);
  return std::nullopt;
}

std::optional<QString> makeFolders(const QString &path) {
  const auto native = nativePath(path);
  if (!native) return nulInPath;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(native->toStdString()), error);
  if (error) return osErrorText(error.value());
  return std::nullopt;
}
