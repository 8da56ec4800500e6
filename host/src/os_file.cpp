#include "os_file.hpp"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString nulInPath = QStringLiteral("file name contained an unexpected NUL byte");
const QString shortWrite = QStringLiteral("failed to write whole buffer");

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

// A link is written through, so that the link itself stays in place.
QByteArray resolvedTarget(const QByteArray &target) {
  struct stat st {};
  if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  char *real = ::realpath(target.constData(), nullptr);
  if (real == nullptr) return target;
  QByteArray resolved(real);
  ::free(real);
  return resolved;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The mode the written file should have; an existing file that may not be written
// is refused with the system's own error, as a direct write would be.
Outcome<mode_t> targetMode(const QByteArray &target) {
  const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return Outcome<mode_t>::success(newFileMode());
  if (fd < 0) return Outcome<mode_t>::failure(osErrorText(errno));
  FileHandle probe(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Outcome<mode_t>::failure(osErrorText(errno));
  return Outcome<mode_t>::success(st.st_mode & 07777);
}

QByteArray temporaryTemplate(const QByteArray &target) {
  const qsizetype slash = target.lastIndexOf('/');
  return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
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
  FileHandle file(::open(native->constData(), O_RDONLY | O_CLOEXEC));
  if (file.fd() < 0) return Outcome<QByteArray>::failure(osErrorText(errno));
  QByteArray content;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Outcome<QByteArray>::failure(osErrorText(errno));
    if (n == 0) return Outcome<QByteArray>::success(content);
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
