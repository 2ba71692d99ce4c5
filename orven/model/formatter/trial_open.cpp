/*
 * Finds out whether a file can be read or written by trying to open it, and turns the cause of a
 * failure into a status code.
 */
#include <cstdio>

#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"

using namespace orven;

const long llFormatter::checkFileRead(const ORVENUString& path) { return checkFile(path, open_mode::kRead); }

const long llFormatter::checkFileWrite(const ORVENUString& path) {
    using namespace open_mode;
    // Opening can create the file but doesn't empty an existing one.
    return checkFile(path, kReadWrite | kShareExclusive | kCreate | kNoTruncate);
}

const long llFormatter::checkFile(const ORVENUString& path, long mode) {
    const FileCause cause = tryOpenFile(path, mode);
    return cause == FileCause::None ? status::kOk : mapCFileException(static_cast<long>(cause));
}

const long llFormatter::mapCFileException(long cause) {
    const bool isKnown = cause >= 0 && cause < status::kOtherFileError - status::kFileErrorBase;
    return isKnown ? status::kFileErrorBase + cause : status::kOtherFileError;
}

long orven::saveAfterTrialOpen(const ORVENUString& path, const std::function<long()>& save) {
    // Asked before the write check, which may create the file. Only a file that wasn't found here
    // is removed when saving fails.
    const bool existed = tryOpenFile(path, open_mode::kRead) != FileCause::NotFound;
    if (const long result = llFormatter::checkFileWrite(path)) return result;
    const long result = save();
    if (result && !existed) std::remove(path.utf8().c_str());
    return result;
}
