#include "orven/platform/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace orven {
namespace {

constexpr mode_t kNewFileMode = 0666;

class Descriptor {
public:
    // Without O_NONBLOCK a named pipe would hold the caller until someone opens its other end.
    Descriptor(const fs::path& path, int flags)
        : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close();
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

FileCause causeOfErrno(const fs::path& path) {
    switch (errno) {
        case ENOENT: {
            std::error_code ignored;
            const bool hasFolder = !path.has_parent_path() || fs::is_directory(path.parent_path(), ignored);
            return hasFolder && !path.empty() ? FileCause::NotFound : FileCause::BadPath;
        }
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return FileCause::BadPath;
        case EMFILE:
        case ENFILE: return FileCause::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileCause::AccessDenied;
        case EIO: return FileCause::HardIo;
        case ETXTBSY: return FileCause::SharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileCause::DiskFull;
        default: return FileCause::Generic;
    }
}

long toStatus(FileCause cause) {
    return cause == FileCause::None ? status::kOk : status::kFileErrorBase + static_cast<long>(cause);
}

/// A path with a zero in it would name another file than it seems to; it names none.
fs::path toPath(const ORVENUString& path) {
    return path.wide().find(L'\0') == ORVENUString::npos ? fs::path(path.utf8()) : fs::path();
}

FileCause checkRegular(const Descriptor& file, const fs::path& path, struct stat& facts) {
    if (!file.isOpen() || fstat(file.get(), &facts) != 0) return causeOfErrno(path);
    if (S_ISDIR(facts.st_mode)) return FileCause::AccessDenied;
    return S_ISREG(facts.st_mode) ? FileCause::None : FileCause::InvalidFile;
}

/// Where a chain of symbolic links ends, also when nothing is there yet.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;
    std::error_code error;
    for (int i = 0; i < kMostLinks && fs::is_symlink(path, error); ++i) {
        path = path.parent_path() / fs::read_symlink(path, error);
    }
    return path;
}

/// Asked beforehand because a write beyond the limit raises a signal that ends the process.
bool exceedsSizeLimit(size_t size) {
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur;
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool takeOverPermissions(const Descriptor& file, const struct stat& old) {
    // Only a privileged caller may give a file away; for the others the group is the most that can be kept.
    [[maybe_unused]] const bool isOwnerKept =
        fchown(file.get(), old.st_uid, old.st_gid) == 0 || fchown(file.get(), static_cast<uid_t>(-1), old.st_gid) == 0;
    return fchmod(file.get(), old.st_mode & ALLPERMS) == 0;
}

FileCause replaceFile(const fs::path& target, const std::optional<struct stat>& old, std::string_view bytes) {
    for (unsigned attempt = 0;; ++attempt) {
        const fs::path draft =
            target.parent_path() / (".orven-save-" + std::to_string(getpid()) + '-' + std::to_string(attempt));
        Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
        if (!file.isOpen() && errno == EEXIST) continue;
        if (!file.isOpen()) return causeOfErrno(draft);

        const bool isSaved = (!old || takeOverPermissions(file, *old)) && writeAll(file, bytes) &&
                             fsync(file.get()) == 0 && file.close() && rename(draft.c_str(), target.c_str()) == 0;
        if (isSaved) return FileCause::None;
        const FileCause cause = causeOfErrno(target);
        unlink(draft.c_str());
        return cause;
    }
}

/// Whether a draft can be made beside the file, to take its place.
bool canMakeBeside(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

/// Writes the file over from its start and cuts it to its new length. A write that fails part way leaves it damaged,
/// which is why this is only for a file that can't be replaced.
FileCause overwriteFile(const fs::path& target, std::string_view bytes) {
    Descriptor file(target, O_WRONLY);
    if (!file.isOpen()) return causeOfErrno(target);
    const bool isSaved = writeAll(file, bytes) && ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
                         fsync(file.get()) == 0 && file.close();
    return isSaved ? FileCause::None : causeOfErrno(target);
}

}  // namespace

FileCause tryOpenFile(const ORVENUString& name, long mode) {
    const fs::path path = toPath(name);
    int flags = mode & open_mode::kReadWrite ? O_RDWR : mode & open_mode::kWrite ? O_WRONLY : O_RDONLY;
    if (mode & open_mode::kCreate) flags |= mode & open_mode::kNoTruncate ? O_CREAT : O_CREAT | O_TRUNC;

    const Descriptor file(path, flags);
    struct stat facts {};
    if (const FileCause cause = checkRegular(file, path, facts); cause != FileCause::None) return cause;
    const int lock = mode & open_mode::kShareExclusive ? LOCK_EX : LOCK_SH;
    const bool isHeld = flock(file.get(), lock | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return isHeld ? FileCause::SharingViolation : FileCause::None;
}

bool isRegularFile(const ORVENUString& path) {
    std::error_code ignored;
    return fs::is_regular_file(toPath(path), ignored);
}

bool canReadAndWrite(const ORVENUString& path) {
    return faccessat(AT_FDCWD, toPath(path).c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

long readFile(const ORVENUString& name, std::string& bytes) {
    bytes.clear();
    const fs::path path = toPath(name);
    const Descriptor file(path, O_RDONLY);
    struct stat facts {};
    if (const long result = toStatus(checkRegular(file, path, facts))) return result;

    char block[1 << 16];
    while (const ssize_t count = read(file.get(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return toStatus(causeOfErrno(path));
        if (count > 0) bytes.append(block, static_cast<size_t>(count));
    }
    return status::kOk;
}

long saveFile(const ORVENUString& name, std::string_view bytes) {
    const fs::path target = followLinks(toPath(name));

    // A rename would replace a write-protected file too, so the file itself is asked first.
    struct stat facts {};
    const FileCause cause = checkRegular(Descriptor(target, O_WRONLY), target, facts);
    if (cause != FileCause::None && cause != FileCause::NotFound) return toStatus(cause);
    if (exceedsSizeLimit(bytes.size())) return toStatus(FileCause::DiskFull);
    // A writable file in a folder that takes nothing new can still be saved, though not whole or not at all.
    if (cause == FileCause::None && !canMakeBeside(target)) return toStatus(overwriteFile(target, bytes));
    return toStatus(replaceFile(target, cause == FileCause::None ? std::optional(facts) : std::nullopt, bytes));
}

}  // namespace orven
