/*
 * Opens and saves text files of border styles and, for the local kind of file, a chart's corners
 * and last style name as well. Opening goes through beginReading, which takes the whole file into
 * memory; the loaders then search that text by position. Saving builds the whole text first and
 * hands it to saveText last, so a refused value ends the call before the target file is touched.
 * Where a step's status is tested, 0 lets the call go on. Messages reach the caller through the
 * log that a LogScope attaches for the length of one call.
 */
#include "orven/files/border_style_file.h"

#include <algorithm>
#include <sstream>

#include "orven/files/coordinate_text.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/platform/system/environment.h"

using namespace orven;

namespace {

constexpr char kDefaultFileName[] = "border1.bsf";

}  // namespace

// Held without its dot, which getCorrectFileName puts before it. The dialog filter spells the
// extension out on its own, so the two have to change together.
const ORVENUString& ORVENGeogBorderStyleFile::getFileExtension() {
    static const ORVENUString extension = "bsd";
    return extension;
}

// A description and its pattern are parted by "|", and "||" closes the list.
const ORVENUString& ORVENGeogBorderStyleFile::getFileDialogFilterString() {
    static const ORVENUString filter = "Border Style Files (*.bsd)|*.bsd||";
    return filter;
}

void ORVENGeogBorderStyleFile::getSystemStyleFile(ORVENUString& fileName) {
    fileName = ORVENEnvironment::getVar("zemXborder_style");
}

void ORVENGeogBorderStyleFile::getCorrectFileName(const ORVENUString& fileName, ORVENUString& corrected) const {
    const ORVENUString suffix = ORVENUString(".") + getFileExtension();
    // Only the file's own name counts: a folder may have the extension in its name.
    const size_t slash = fileName.findLast("/");
    const size_t nameStart = slash == ORVENUString::npos ? 0 : slash + 1;
    // The first match in the last component counts, and all behind it is dropped: "north.bsd.bak"
    // gives "north.bsd". Without a match substr keeps the whole name, so "maps.bsd/north" gives
    // "maps.bsd/north.bsd". A corrected name comes out unchanged when corrected again, which
    // saveText needs, as it passes one to exist.
    const size_t found = fileName.find(suffix, nameStart);
    corrected = fileName.substr(0, found) + suffix;
}

bool ORVENGeogBorderStyleFile::exist(const ORVENUString& fileName) const {
    ORVENUString corrected;
    getCorrectFileName(fileName, corrected);
    return isRegularFile(corrected);
}

long ORVENGeogBorderStyleFile::addStyle(const ORVENGeogBorderStyle& style, const ORVENGeogBorderStyleScope* scope) {
    return styles_.addStyle(style, scope);
}

long ORVENGeogBorderStyleFile::addStyles(const ORVENSList<ORVENGeogBorderStyle*>& styles) {
    return styles_.addStyles(styles);
}

long ORVENGeogBorderStyleFile::addStyles(const ORVENGeogBorderStyleCol& styles) { return styles_.addStyles(styles); }

// Outside a LogScope there is no log, and the message is dropped.
void ORVENGeogBorderStyleFile::say(const ORVENUString& message) const {
    if (log_) *log_ += message;
}

// With "SWCornerXY" as the key and "BorderParameters" being written, the log gets "The SWCornerXY
// of BorderParameters would not read back and is not saved". The status returned ends the whole
// save, not just this key.
long ORVENGeogBorderStyleFile::refuse(const char* key) const {
    const ORVENUString where = writing_.isEmpty() ? ORVENUString() : " of " + writing_;
    say(ORVENUString("The ") + key + where + " would not read back and is not saved\n");
    return status::kLineTooLong;
}

// Depends on encoding_, which beginReading sets from the bytes of the file, so it fits only values
// taken from the file read last.
std::string ORVENGeogBorderStyleFile::fileText(const char* value) const { return decodedText(value, encoding_); }

void ORVENGeogBorderStyleFile::clear() {
    fileName_.clear();
    log_ = nullptr;
}

long ORVENGeogBorderStyleFile::beginReading(const ORVENUString& fileName, ORVENUString& corrected,
                                            std::istringstream& stream, bool& readOnly) {
    if (fileName.isEmpty()) {
        say("Empty style file name");
        return status::kEmptyFileName;
    }
    getCorrectFileName(fileName, corrected);
    // This status goes up without a message from here, unlike the failures before and after it.
    if (const long result = llFormatter::checkFileRead(corrected)) return result;
    std::string bytes;
    if (readFile(corrected, bytes)) {
        say("Failed open file: " + corrected);
        return status::kNotAStyleFile;
    }
    // Set once the bytes are in memory; a failure before this leaves the caller's flag as it was,
    // while a missing signature is found only afterwards.
    readOnly = !canReadAndWrite(corrected);
    // Lines are measured in the file's own characters, and only its values are made UTF-8.
    encoding_ = encodingOf(bytes);
    stream.str(bytes);
    // The set holds line numbers of one file. Kept over to the next file, they would silence the
    // message for an over-long line that happens to have the same number.
    longLines_.clear();

    double version = 0.0;
    if (const long result = loadSignature(stream, corrected, version)) return result;
    // Reached only with a valid signature, so a failed open leaves the earlier version in place.
    setVersion(version);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::open(const ORVENUString& fileName, ORVENUString& log, bool& readOnly, const bool&) {
    // Has to come before the LogScope, because it also resets the log pointer that the scope sets.
    // The styles already held stay.
    clear();
    const LogScope during(*this, log);
    ORVENUString corrected;
    std::istringstream stream;
    if (const long result = beginReading(fileName, corrected, stream, readOnly)) return result;
    // The result isn't tested: styles that fail are left out, and the file still counts as opened
    // and gives its name to save.
    loadStyles(stream);
    fileName_ = corrected;
    return status::kOk;
}

// The parameters land between the signature and the first style. `bytes` is assigned only after
// all styles are stored, so on a failure the caller's string is unchanged.
long ORVENGeogBorderStyleFile::writeStyles(std::string& bytes, std::string_view parameters) {
    std::ostringstream stream;
    storeSignature(stream);
    stream << parameters;
    if (const long result = storeStyles(stream)) return result;
    bytes = stream.str();
    return status::kOk;
}

long ORVENGeogBorderStyleFile::saveText(const ORVENUString& corrected, const std::string& bytes) {
    // Asked before the file is opened or written, so that the message for a failure tells of the
    // state in which the file was found.
    const bool existed = exist(corrected);
    return saveAfterTrialOpen(corrected, [&] {
        const long result = saveFile(corrected, bytes);
        if (result) say((existed ? "Failed to open " : "Failed to create ") + corrected);
        return result;
    });
}

long ORVENGeogBorderStyleFile::saveAs(const ORVENUString& fileName, ORVENUString& log) {
    const LogScope during(*this, log);
    ORVENUString corrected;
    getCorrectFileName(fileName, corrected);
    std::string bytes;
    if (const long result = writeStyles(bytes)) return result;
    return saveText(corrected, bytes);
}

long ORVENGeogBorderStyleFile::save(ORVENUString& log) {
    // The default stays in fileName_ after the call, still without ".bsd"; saveAs corrects a copy
    // each time. As saveAs is virtual, a local file writes its "BorderParameters" from here too.
    if (fileName_.isEmpty()) fileName_ = kDefaultFileName;
    return saveAs(fileName_, log);
}

const ORVENGeogBorderTickPatDef* ORVENGeogBorderStyleFile::findTickPattern(
    const ORVENSList<ORVENGeogBorderTickPatDef*>& list, const ORVENUString& name) {
    for (const ORVENGeogBorderTickPatDef* pattern : list) {
        // Names match here even if they differ in outer blanks or tabs, and the 0 compares them in
        // full. getStyleScope below uses plain equality instead.
        if (pattern && identicalString(pattern->getName().utf8().c_str(), name.utf8().c_str(), 0)) return pattern;
    }
    return nullptr;
}

const ORVENGeogBorderStyleScope* ORVENGeogBorderStyleFile::getStyleScope(
    const ORVENUString& name, const ORVENSList<ORVENGeogBorderStyleScope*>& scopes) {
    for (ORVENGeogBorderStyleScope* scope : scopes) {
        if (scope && scope->getStyleName() == name) return scope;
    }
    return nullptr;
}

// The local file

long ORVENGeogBorderStyleLocalFile::open(const ORVENUString& fileName, ORVENUString& log, const bool& loadStyles,
                                         bool& readOnly, const bool&) {
    // There is no clear() here, unlike in the base: a failure in the steps below returns before
    // setFileName, and save goes on using the earlier file.
    const LogScope during(*this, log);
    ORVENUString corrected;
    std::istringstream stream;
    if (const long result = beginReading(fileName, corrected, stream, readOnly)) return result;
    // Comes before the styles, so that a file which is turned down here adds nothing to those
    // already held.
    if (const long result = loadBorderParms(stream)) return result;
    // The parameter hides the method of the same name, hence `this->`.
    if (loadStyles) this->loadStyles(stream);
    // Also reached when the styles are skipped, so reading the parameters alone makes this the
    // file that save writes to.
    setFileName(corrected);
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::loadBorderParms(const ORVENUString& fileName, ORVENUString& log,
                                                    ORVENBorderCorners& corners, ORVENUString& lastStyleName) {
    bool readOnly = false;
    // The object's own corners and last style name are filled first and then copied out, so this
    // call changes the object as well as the outputs.
    if (const long result = open(fileName, log, false, readOnly, false)) return result;
    corners = corners_;
    lastStyleName = lastStyleName_;
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::loadBorderParms(std::istream& stream) {
    filePosition section;
    // The search starts at the top of the text and not behind the signature, and loadStyles gets
    // no position from it, so the section may stand before or after the styles.
    seekAfterSection(stream, section, filePosition{}, "BorderParameters");
    return loadBorderParm(stream, section);
}

long ORVENGeogBorderStyleLocalFile::loadBorderParm(std::istream& stream, const filePosition& section) {
    // A file without the section is no failure: the corners and the last style name stay as they
    // are.
    if (section.offset < 0) return status::kOk;
    const ORVENGeogBorderStyle::STYLE_TYPE type = loadType(stream, section);
    // The type itself goes up as the status, and open stops at it as it would at an error, before
    // a corner is read.
    if (type != ORVENGeogBorderStyle::STANDARD) return type;
    loadLLCorners(stream, section);
    // A corner with keys in both forms gets both calls, the XY one last.
    loadXYCorners(stream, section);
    return loadLastStyleName(stream, section);
}

namespace {

// The key is the prefix plus "LatLong" or "XY", as in "SWCornerXY". Reading, writing and the test
// for set corners in saveAs all walk this table, and its order is the order of the written lines.
constexpr std::pair<BORDER_ENUM::BORDER_CORNER, const char*> kCornerPrefixes[] = {{BORDER_ENUM::SW, "SWCorner"},
                                                                                  {BORDER_ENUM::SE, "SECorner"},
                                                                                  {BORDER_ENUM::NE, "NECorner"},
                                                                                  {BORDER_ENUM::NW, "NWCorner"}};

}  // namespace

template <class Set>
void ORVENGeogBorderStyleLocalFile::loadCornerKeys(std::istream& stream, const filePosition& section,
                                                   const char* suffix, Set set) {
    for (const auto& [corner, prefix] : kCornerPrefixes) {
        const std::string key = std::string(prefix) + suffix;
        char buffer[kLineSize];
        char* value = nullptr;
        filePosition found;
        // Each search starts again at the head of the section, so the keys may stand in any order.
        getValue(stream, found, section, key.c_str(), buffer, value);
        // A missing key is normal and isn't logged; the corner keeps what it has.
        if (!value) continue;
        char* cursor = value;
        // The two calls need to stay separate statements, since the first moves the cursor for the
        // second, and arguments of one call have no fixed order. From "100.5, 200" come "100.5"
        // and "200"; from "100.5" alone the second is null and the key is logged. Both point into
        // `buffer`, which lasts one round, so `set` must not keep the pointers.
        const char* first = nextToken(cursor, ",");
        const char* second = nextToken(cursor, ",");
        if (first && second) {
            set(corner, first, second);
        } else {
            say(ORVENUString(key) + " has invalid value and is ignored at line " + std::to_string(found.line));
        }
    }
}

long ORVENGeogBorderStyleLocalFile::loadLLCorners(std::istream& stream, const filePosition& section) {
    loadCornerKeys(stream, section, "LatLong", [&](auto corner, const char* latitude, const char* longitude) {
        // Latitude and longitude are kept as text, so they have to become UTF-8: a degree sign,
        // for one, has other bytes in Windows-1252. The XY fields become numbers and need no such
        // step.
        corners_.setCornerLatLon(corner, ORVENUString(fileText(latitude)), ORVENUString(fileText(longitude)));
    });
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::loadXYCorners(std::istream& stream, const filePosition& section) {
    loadCornerKeys(stream, section, "XY", [&](auto corner, const char* xText, const char* yText) {
        // A field that is no number reads as 0.
        double x = 0.0, y = 0.0;
        decodeReal(xText, x);
        decodeReal(yText, y);
        corners_.setCornerXY(corner, x, y);
    });
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::loadLastStyleName(std::istream& stream, const filePosition& section) {
    char buffer[kLineSize];
    char* value = nullptr;
    filePosition found;
    getValue(stream, found, section, "LastStyleName", buffer, value);
    if (value) lastStyleName_ = fileText(value);
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::storeLastStyleName(std::ostream& stream) {
    // The name is free text that isn't checked here, so it goes through putKeyValue, which refuses
    // an "=" or outer blanks, and not through putKeyLine.
    return lastStyleName_.isEmpty() ? status::kOk : putKeyValue(stream, "LastStyleName", lastStyleName_.utf8());
}

template <class Store>
long ORVENGeogBorderStyleLocalFile::storeEachSetCorner(Store store) {
    for (const auto& [corner, prefix] : kCornerPrefixes) {
        if (!corners_.isCornerSet(corner)) continue;
        // Corners before the failing one are already in the stream, so a caller that gets a status
        // has to discard what was written.
        if (const long result = store(corner, prefix)) return result;
    }
    return status::kOk;
}

long ORVENGeogBorderStyleLocalFile::storeLLCorner(std::ostream& stream, BORDER_ENUM::BORDER_CORNER corner,
                                                  const char* prefix) {
    const std::string key = std::string(prefix) + "LatLong";
    ORVENUString latitude, longitude;
    corners_.getCornerLatLon(corner, latitude, longitude);
    // Has to come before the check below. With decimal commas left in, "45,5, 10,25" would read
    // back as "45" and "5".
    const std::string texts[] = {portableCoordinate(latitude).utf8(), portableCoordinate(longitude).utf8()};
    // The reader splits the value at its "," and stops it at an "=".
    for (const std::string& text : texts) {
        if (text.find_first_of(",=") != std::string::npos) return refuse(key.c_str());
    }
    // The blank behind the comma does no harm, as nextToken trims each field.
    return putKeyLine(stream, key.c_str(), texts[0] + ", " + texts[1]);
}

long ORVENGeogBorderStyleLocalFile::storeXYCorner(std::ostream& stream, BORDER_ENUM::BORDER_CORNER corner,
                                                  const char* prefix) {
    const std::string key = std::string(prefix) + "XY";
    double x = 0.0, y = 0.0;
    corners_.getCornerXY(corner, x, y);
    // A coordinate that is no finite number wouldn't read back.
    std::string texts[2];
    // The status of encodeReal gives way to that of refuse, which also logs the key.
    if (encodeReal(x, texts[0]) || encodeReal(y, texts[1])) return refuse(key.c_str());
    return putKeyLine(stream, key.c_str(), texts[0] + ", " + texts[1]);
}

// Puts every set corner in this one form, while saveAs chooses the form for each corner. Used
// together with storeXYCorners in one section, it would give each corner both keys.
long ORVENGeogBorderStyleLocalFile::storeLLCorners(std::ostream& stream) {
    return storeEachSetCorner([&](auto corner, const char* prefix) { return storeLLCorner(stream, corner, prefix); });
}

long ORVENGeogBorderStyleLocalFile::storeXYCorners(std::ostream& stream) {
    return storeEachSetCorner([&](auto corner, const char* prefix) { return storeXYCorner(stream, corner, prefix); });
}

long ORVENGeogBorderStyleLocalFile::saveAs(const ORVENUString& fileName, ORVENUString& log) {
    // Only one LogScope may live on the object at a time, because the end of an inner one detaches
    // the log of the outer. Calling the base saveAs from here would silence whatever follows it.
    const LogScope during(*this, log);
    ORVENUString corrected;
    getCorrectFileName(fileName, corrected);

    std::ostringstream parameters;
    const bool anyCorner = std::any_of(std::begin(kCornerPrefixes), std::end(kCornerPrefixes),
                                       [&](const auto& entry) { return corners_.isCornerSet(entry.first); });
    if (anyCorner || !lastStyleName_.isEmpty()) {
        // Lets refuse name the section in its message; the LogScope clears it at the end.
        setWriting("BorderParameters");
        if (const long result = putSection(parameters, "BorderParameters")) return result;
        // Each corner in the form it is held in: the reader would take the other form's keys too.
        const long cornersResult = storeEachSetCorner([&](auto corner, const char* prefix) {
            return corners_.isCornerXYType(corner) ? storeXYCorner(parameters, corner, prefix)
                                                   : storeLLCorner(parameters, corner, prefix);
        });
        if (cornersResult) return cornersResult;
        if (const long result = storeLastStyleName(parameters)) return result;
    }
    std::string bytes;
    // The temporary string behind the string_view lives until writeStyles returns, which is as
    // long as it is needed. With no corner set and no last style name it is empty, and the file
    // has the same layout as one from the base class.
    if (const long result = writeStyles(bytes, parameters.str())) return result;
    return saveText(corrected, bytes);
}
