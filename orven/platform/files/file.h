#pragma once

#include <string>
#include <string_view>

#include "orven/platform/core/status.h"
#include "orven/platform/strings/ustring.h"

namespace orven {

/// Why a file could not be used. The gaps are causes that this platform never gives.
enum class FileCause : long {
    None = 0,
    Generic = 1,
    NotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    HardIo = 10,
    SharingViolation = 11,
    DiskFull = 13,
};

/// The bits of a trial open's mode.
namespace open_mode {
inline constexpr long kRead = 0x0000;
inline constexpr long kWrite = 0x0001;
inline constexpr long kReadWrite = 0x0002;
inline constexpr long kShareExclusive = 0x0010;
/// Creates a missing file and, without `kNoTruncate`, empties an existing one.
inline constexpr long kCreate = 0x1000;
inline constexpr long kNoTruncate = 0x2000;
}  // namespace open_mode

/// Opens a regular file and closes it again. Sharing is tested with `flock`.
FileCause tryOpenFile(const ORVENUString& path, long mode);

/// Whether the path names a regular file, at the end of any symbolic links.
bool isRegularFile(const ORVENUString& path);

/// Whether the path exists and may be both read and written.
bool canReadAndWrite(const ORVENUString& path);

/// The whole of a regular file. Fails with `status::kFileErrorBase` plus the cause.
long readFile(const ORVENUString& path, std::string& bytes);

/// Gives the file these contents, or fails as `readFile` does and leaves the old file whole.
/// An existing file keeps its permissions, and a symbolic link is followed. Every save of the library goes through
/// here.
///
/// The new contents are written beside the file and take its place, except where its folder takes no new file: a
/// file there that may be written is written over in place once the contents are complete, and only a write that
/// fails part way, on a full disk say, can then damage it.
long saveFile(const ORVENUString& path, std::string_view bytes);

}  // namespace orven
