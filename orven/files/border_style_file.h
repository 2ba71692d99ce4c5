#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "orven/model/corners.h"
#include "orven/model/styles/collection.h"

/// The legacy text file of border styles (see docs/file-formats.md), and the collection of styles read from it or
/// added to it. The object owns copies of its styles.
///
/// `open`, `saveAs` and `save` append their messages to the caller's log, which they use only while they run. A style
/// that can't be read is logged and left out; only a file that can't be opened, or has no signature, fails the call.
class ORVENGeogBorderStyleFile : public ORVENObject {
public:
    ORVENGeogBorderStyleFile() = default;
    virtual ~ORVENGeogBorderStyleFile() = default;

    /// Adds the file's styles to those already held; one of the same name is replaced in its place. `readOnly` tells
    /// whether the file can't also be written. On failure the object has no file name.
    virtual long open(const ORVENUString& fileName, ORVENUString& log, bool& readOnly, const bool& unused);
    /// Writes every style to the corrected name. A failure gives its status and leaves the old file whole, but for a
    /// file in a folder where nothing may be made beside it: that one is written over in place once its whole text is
    /// made, and only a write that fails part way can damage it. The object's own file name doesn't change.
    virtual long saveAs(const ORVENUString& fileName, ORVENUString& log);
    /// `saveAs` the file last opened, or "border1.bsf" (written as "border1.bsf.bsd") when there is none.
    long save(ORVENUString& log);

    /// Whether the corrected name is that of an existing file.
    bool exist(const ORVENUString& fileName) const;
    /// The name with the extension ".bsd", cut where the last path component holds it already.
    void getCorrectFileName(const ORVENUString& fileName, ORVENUString& corrected) const;

    const ORVENGeogBorderStyleCol& getStyles() const { return styles_; }
    /// A copy, with `scope` when one is given, in place of a style of the same name. Returns 0.
    long addStyle(const ORVENGeogBorderStyle& style, const ORVENGeogBorderStyleScope* scope);
    long addStyles(const ORVENSList<ORVENGeogBorderStyle*>& styles);
    long addStyles(const ORVENGeogBorderStyleCol& styles);

    /// The value of the environment variable "zemXborder_style"; empty when it is unset.
    static void getSystemStyleFile(ORVENUString& fileName);
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

protected:
    /// Where a search stands: behind the last line read. An offset of -1 means that nothing was found, and every
    /// lookup from there finds nothing too.
    struct filePosition {
        long offset = 0;
        /// The number of the last line read; the first line of the file is line 1.
        long line = 0;
    };

    /// A line holds at most 255 characters.
    static constexpr long kLineSize = 256;

    double getVersion() const { return version_; }
    void setVersion(double version) { version_ = version; }

    // Lines, sections and keys

    /// One line of at most `size` - 1 characters of the file, without its line end. A longer line is logged and
    /// passed over. At the end of the file `pos` stays as it was and the stream is left failed; the result is 0.
    long getNextLine(std::istream& stream, filePosition& pos, char* buffer, long size);
    static bool isSection(const char* line);
    static bool isSubSection(const char* line);
    /// A blank line or a comment, which starts with "!".
    static bool ignoreLine(const char* line);
    /// What stands between the first character of `open` and the next of `close`, cut out in place; null when the
    /// line doesn't start with `open` (after blanks and tabs) or has no `close` behind it.
    static char* stripLine(char* text, const char* open, const char* close);
    /// Names compared exactly once trimmed of blanks and tabs; only the first `n` characters when `n` is above 0.
    static bool identicalString(const char* a, const char* b, long n);
    /// The next field up to the first character of `delim`, trimmed, cut out in place; null at the end.
    static char* nextToken(char*& cursor, const char* delim);
    /// The key, and behind the first `delim` the value up to the next one; no value when there is none.
    static void parseKeyValue(char* line, char*& key, char*& value, const char* delim);
    /// Behind the header of the section `name`, from `from`; an offset of -1 when there is none. Returns 0.
    long seekAfterSection(std::istream& stream, filePosition& pos, const filePosition& from, const char* name);
    /// The same for a sub-section, which is not looked for beyond its section.
    long seekAfterSubSection(std::istream& stream, filePosition& pos, const filePosition& from, const char* name);
    /// The value of `key` in the block that starts at `from`, pointing into `buffer`; null when the block doesn't
    /// have it. `pos` stands behind the key's line, or at -1. Returns 0.
    long getValue(std::istream& stream, filePosition& pos, const filePosition& from, const char* key, char* buffer,
                  char*& value);
    /// The version of the signature line: 0, 2.2 or 2.3. A file without one gives 110763.
    long loadSignature(std::istream& stream, const ORVENUString& fileName, double& version);

    /// Every written line ends with a line feed. A line that the reader couldn't read back gives 110764.
    long storeSignature(std::ostream& stream);
    long putSection(std::ostream& stream, const char* name);
    long putSubSection(std::ostream& stream, const char* name);
    /// A value with an "=", or with blanks before or behind it, is refused.
    long putKeyValue(std::ostream& stream, const char* key, const std::string& value);
    /// The line of a key whose value the caller has checked; it is refused only where the line couldn't be read.
    long putKeyLine(std::ostream& stream, const char* key, const std::string& value);
    static void formatToMsgLog(ORVENUString& log, const char* message, const char* key, long line);

    // Value codecs. Decoders give 0 or a status; encoders write into `text`.

    static long decodeLogical(const char* value, bool& flag);
    static long decodeInteger(const char* value, long& number);
    static long decodeReal(const char* value, double& number);
    static long decodeMM(const char* value, double& millimetres);
    static long decodePen(char* value, ORVENPen& pen);
    /// An incomplete colour gives 110767, and black.
    static long decodeColour(char* value, ORVENType<ORVENColour>& colour);
    static long decodeFont(char* value, ORVENFont2& font);
    /// A set of `LABEL_SECTION` bits.
    static long decodeLabelSectionsRequired(char* value, int& sections);
    /// Always two offsets; those that aren't there are 0.
    static long decodeFrameOffsets(char* value, ORVENArray<double>& offsets);
    /// Degree-minute-second text, as older files have it, in thousandths of an arc-second, without its hemisphere.
    /// A text that doesn't parse leaves `interval` as it is.
    static long decodeLatThouSeconds(const char* value, long& interval);
    static long decodeLonThouSeconds(const char* value, long& interval);

    static long encodeLogical(bool flag, std::string& text);
    static long encodeInteger(long number, std::string& text);
    /// A number that is not finite, here and in the pen, colour, font and frame offsets below, gives 200001. The
    /// writers refuse it with 110764, as any value that wouldn't read back.
    static long encodeReal(double number, std::string& text);
    static long encodeMM(double millimetres, std::string& text);
    static long encodePen(const ORVENPen& pen, std::string& text);
    static long encodeColour(const ORVENColour& colour, std::string& text);
    /// A family or style name with a double quote, a comma or a line end in it gives 110764.
    static long encodeFont(const ORVENFont2& font, std::string& text);
    static long encodeLabelSectionsRequired(int sections, std::string& text);
    static long encodeFrameOffsets(const ORVENArray<double>& offsets, std::string& text);
    /// Degree-minute-second text with three decimals, without the hemisphere letter. Nothing writes it.
    static long encodeLatThouSeconds(long interval, std::string& text);
    static long encodeLonThouSeconds(long interval, std::string& text);

    // The contents of a style. Each reader searches its sub-section from `style`, the position behind the style's
    // header, and gives the element's status: -1 keeps the style's definition, 0 replaces it, above 0 fails the style.

    long loadStyles(std::istream& stream);
    long loadStylesAndScopes(std::istream& stream) { return loadStyles(stream); }
    ORVENGeogBorderStyle::STYLE_TYPE loadType(std::istream& stream, const filePosition& style);
    long loadStandardStyle(std::istream& stream, const filePosition& style, ORVENGeogStandardBorderStyle& out);
    long loadArcticStyle(std::istream& stream, const filePosition& style, ORVENGeogArcticBorderStyle& out);
    long loadStripStyle(std::istream& stream, const filePosition& style, ORVENGeogStripBorderStyle& out);
    long loadStyleScope(std::istream& stream, const filePosition& style, ORVENGeogBorderStyleScope& scope);
    long loadPicFrameDef(std::istream& stream, const filePosition& style, ORVENGeogBorderPicFrameDef& def);
    long loadNeatlineDef(std::istream& stream, const filePosition& style, ORVENGeogBorderNeatlineDef& def);
    long loadArcticNeatlineDef(std::istream& stream, const filePosition& style, ORVENGeogBorderNeatlineDef& def);
    long loadStripNeatlineDef(std::istream& stream, const filePosition& style, ORVENGeogBorderNeatlineDef& def) {
        return loadArcticNeatlineDef(stream, style, def);
    }
    long loadDicingDef(std::istream& stream, const filePosition& style, ORVENGeogBorderDicingDef& def);
    long loadTickCol(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDefCol& ticks);
    long loadHalfTickDef(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDef& def);
    long loadFullTickDef(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDef& def);
    long loadExtTickDef(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDef& def);
    /// Also reads whether the collection's picture-frame ticks are extended.
    long loadPicFrameTickDef(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDef& def,
                             ORVENGeogBorderTickDefCol& ticks);
    /// "HalfTicks" with "AdjacentToGraticule" of its own. Nothing calls it.
    long loadStandardHalfTickDef(std::istream& stream, const filePosition& style, ORVENGeogBorderTickDef& def,
                                 bool& adjacentToGraticule);
    long loadGratDef(std::istream& stream, const filePosition& style, ORVENGeogBorderGratDef& def);
    long loadStandardNeatLabelDef(std::istream& stream, const filePosition& style,
                                  ORVENGeogStandardBorderNeatlineLabelDef& def);
    long loadArcticNeatLabelDef(std::istream& stream, const filePosition& style,
                                ORVENGeogArcticBorderNeatlineLabelDef& def);
    long loadStripNeatLabelDef(std::istream& stream, const filePosition& style,
                               ORVENGeogStripBorderNeatlineLabelDef& def);
    long loadCornerLabelDef(std::istream& stream, const filePosition& style, ORVENGeogBorderCornerLabelDef& def);
    long loadSpecialLatitude(std::istream& stream, const filePosition& style, ORVENGeogBorderSpecialLatDef& def);
    long loadPaperSizeLabel(std::istream& stream, const filePosition& style, CPaperSizeLabel& label);
    /// Into the pair of a style: index 0 the meridians, 1 the parallels.
    long loadTickingLines(std::istream& stream, const filePosition& style,
                          std::array<ORVENGeogBorderTickingLineDef, 2>& lines);
    /// The style's neatline method; 0 when it isn't there. Nothing calls it.
    long loadNeatlineMethod(std::istream& stream, const filePosition& style);
    static BORDER_ENUM::BORDER_CORNER getLocationEnum(const char* text);
    static const char* getLocationString(BORDER_ENUM::BORDER_CORNER corner);

    // The key groups, read from `block`, the position behind a sub-section's header.
    long loadDefCommonValues(std::istream& stream, const filePosition& block, ORVENGeogBorderDef& def);
    long loadLineDefCommonValues(std::istream& stream, const filePosition& block, ORVENGeogBorderLineDef& def);
    long loadTickDefCommonValues(std::istream& stream, const filePosition& block, ORVENGeogBorderTickDef& def);
    long loadLabelDefCommonValues(std::istream& stream, const filePosition& block, ORVENGeogBorderLabelDef& def,
                                  bool hasSectionFonts);

    long storeStyles(std::ostream& stream);
    long storeStylesAndScopes(std::ostream& stream) { return storeStyles(stream); }
    long storeType(std::ostream& stream, ORVENGeogBorderStyle::STYLE_TYPE type);
    long storeStandardStyle(std::ostream& stream, const ORVENGeogStandardBorderStyle& style, const char* section);
    long storeArcticStyle(std::ostream& stream, const ORVENGeogArcticBorderStyle& style, const char* section);
    long storeStripStyle(std::ostream& stream, const ORVENGeogStripBorderStyle& style, const char* section);
    long storeStyleScope(std::ostream& stream, const ORVENGeogBorderStyleScope& scope);
    long storePicFrameDef(std::ostream& stream, const ORVENGeogBorderPicFrameDef& def);
    long storeNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def);
    long storeArcticNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def);
    long storeStripNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def) {
        return storeArcticNeatlineDef(stream, def);
    }
    long storeDicingDef(std::ostream& stream, const ORVENGeogBorderDicingDef& def);
    long storeTickCol(std::ostream& stream, const ORVENGeogBorderTickDefCol& ticks);
    long storeHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def);
    long storeFullTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def);
    long storeExtTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def);
    long storePicFrameTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def,
                              const ORVENGeogBorderTickDefCol& ticks);
    long storeStandardHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def, bool adjacentToGraticule);
    long storeGratDef(std::ostream& stream, const ORVENGeogBorderGratDef& def);
    long storeStandardNeatLabelDef(std::ostream& stream, const ORVENGeogStandardBorderNeatlineLabelDef& def);
    long storeArcticNeatLabelDef(std::ostream& stream, const ORVENGeogArcticBorderNeatlineLabelDef& def);
    long storeStripNeatLabelDef(std::ostream& stream, const ORVENGeogStripBorderNeatlineLabelDef& def);
    long storeCornerLabelDef(std::ostream& stream, const ORVENGeogBorderCornerLabelDef& def);
    long storeSpecialLatitude(std::ostream& stream, const ORVENGeogBorderSpecialLatDef& def);
    long storePaperSizeLabel(std::ostream& stream, const CPaperSizeLabel& label);
    long storeTickingLines(std::ostream& stream, const std::array<ORVENGeogBorderTickingLineDef, 2>& lines);
    long storeNeatlineMethod(std::ostream& stream, long method);
    long storeDefCommonValues(std::ostream& stream, const ORVENGeogBorderDef& def);
    long storeLineDefCommonValues(std::ostream& stream, const ORVENGeogBorderLineDef& def);
    long storeTickDefCommonValues(std::ostream& stream, const ORVENGeogBorderTickDef& def);
    long storeLabelDefCommonValues(std::ostream& stream, const ORVENGeogBorderLabelDef& def, bool hasSectionFonts);

    // For derived classes

    /// The first pattern of that name, or null.
    static const ORVENGeogBorderTickPatDef* findTickPattern(const ORVENSList<ORVENGeogBorderTickPatDef*>& list,
                                                            const ORVENUString& name);
    /// The first scope that belongs to the style of that name, or null.
    static const ORVENGeogBorderStyleScope* getStyleScope(const ORVENUString& name,
                                                          const ORVENSList<ORVENGeogBorderStyleScope*>& scopes);

    /// Appends `message` to the log of the call under way.
    void say(const ORVENUString& message) const;
    /// A value as it stands in the file being read, in UTF-8: a file that is not UTF-8 is Windows-1252.
    std::string fileText(const char* value) const;
    /// Logs that the value of `key`, in the style or section being written, would not read back; gives 110764.
    long refuse(const char* key) const;
    /// What is being written, as `refuse` names it: a style, or a section of its own.
    void setWriting(const ORVENUString& what) { writing_ = what; }
    /// The steps of `open` before the styles: the name, the trial open, the text, the read-only flag and the
    /// signature. `corrected` is the name with its extension.
    long beginReading(const ORVENUString& fileName, ORVENUString& corrected, std::istringstream& stream,
                      bool& readOnly);
    /// The file name, the version and the log of the call under way. `open` forgets them first.
    void clear();
    /// The file name that `save` uses; empty when there is none.
    const ORVENUString& fileName() const { return fileName_; }
    void setFileName(const ORVENUString& name) { fileName_ = name; }
    /// The whole text of the file: the signature, then `parameters`, then the styles, in the encoding of the file read,
    /// so that an older system's Windows-1252 file keeps its bytes; a text with a character that has no byte there is
    /// refused as one that would not read back.
    long writeStyles(std::string& bytes, std::string_view parameters = {});
    /// Saves `bytes` under the corrected name, after the trial open.
    long saveText(const ORVENUString& corrected, const std::string& bytes);

    /// Sets the log for the lifetime of a call, and forgets it and what was being written at its end.
    class LogScope {
    public:
        LogScope(ORVENGeogBorderStyleFile& file, ORVENUString& log) : file_(file) { file_.log_ = &log; }
        ~LogScope() {
            file_.log_ = nullptr;
            file_.writing_.clear();
        }
        LogScope(const LogScope&) = delete;
        LogScope& operator=(const LogScope&) = delete;

    private:
        ORVENGeogBorderStyleFile& file_;
    };

private:
    /// The two sides of the layout of a style (legacy/style_layout.h).
    class BlockReader;
    class BlockWriter;

    /// Reads lines from `from` until `stop` answers: true when it found what it looks for, false when that isn't
    /// there. An offset of -1 when nothing was found.
    template <class Stop>
    void searchFrom(std::istream& stream, filePosition& pos, const filePosition& from, Stop stop);
    /// `brackets` are the opening and the closing one.
    long seekAfterHeader(std::istream& stream, filePosition& pos, const filePosition& from, const char* name,
                         const char* brackets);
    /// Names the style from its section, or logs the section as unnamed and gives -1.
    long loadName(std::istream& stream, const filePosition& style, ORVENGeogBorderStyle& out);
    /// The section header, "Name" and "Type" of a style.
    long storeHead(std::ostream& stream, const ORVENGeogBorderStyle& style, const char* section);
    /// A style's whole section: its head, the elements that `layout` writes, and an empty line.
    template <class Style, class Layout>
    long storeSection(std::ostream& stream, const Style& style, const char* section, Layout layout);
    /// An empty holder: files aren't copied.
    virtual ORVENType<ORVENGeogBorderStyleFile> newCopy() const { return nullptr; }
    ORVENUString fileName_;
    ORVENGeogBorderStyleCol styles_;
    double version_ = 0.0;
    ORVENUString* log_ = nullptr;
    ORVENUString writing_;
    /// The encoding of the file at hand, in which it is written back.
    orven::FileEncoding encoding_ = orven::FileEncoding::Utf8;
    /// The over-long lines already logged while reading the file at hand.
    std::set<long> longLines_;
};

/// A legacy style file that also holds a chart's neatline corners and the name of the style last used, in its section
/// "BorderParameters".
class ORVENGeogBorderStyleLocalFile : public ORVENGeogBorderStyleFile {
public:
    /// Also answers 1 or 2, reading no style, when "BorderParameters" names a strip or an arctic chart.
    long open(const ORVENUString& fileName, ORVENUString& log, bool& readOnly, const bool& unused) override {
        return open(fileName, log, true, readOnly, unused);
    }
    /// Reads "BorderParameters" alone. The outputs change only on success.
    virtual long loadBorderParms(const ORVENUString& fileName, ORVENUString& log, ORVENBorderCorners& corners,
                                 ORVENUString& lastStyleName);
    /// Writes the styles, and "BorderParameters" when there are set corners or a last style name.
    long saveAs(const ORVENUString& fileName, ORVENUString& log) override;

    void setCorners(const ORVENBorderCorners& corners) { corners_ = corners; }
    const ORVENBorderCorners& getCorners() const { return corners_; }
    void setLastStyleName(const ORVENUString& name) { lastStyleName_ = name; }
    const ORVENUString& getLastStyleName() const { return lastStyleName_; }

protected:
    /// Unlike the base, keeps the file name of the last open until this one succeeds.
    long open(const ORVENUString& fileName, ORVENUString& log, const bool& loadStyles, bool& readOnly, const bool&);
    long loadBorderParms(std::istream& stream);
    long loadBorderParm(std::istream& stream, const filePosition& section);
    long loadLLCorners(std::istream& stream, const filePosition& section);
    long loadXYCorners(std::istream& stream, const filePosition& section);
    long loadLastStyleName(std::istream& stream, const filePosition& section);
    long storeLastStyleName(std::ostream& stream);
    /// Each corner that is set, with its latitude and longitude texts, also where the corner is held in XY. An empty
    /// text is left out, but not the ", " behind the latitude.
    long storeLLCorners(std::ostream& stream);
    /// Each corner that is set, with its X and Y, also where it is held as a latitude and longitude.
    long storeXYCorners(std::ostream& stream);

private:
    /// Hands the two fields of each corner key that ends in `suffix` to `set`, and logs a key without them.
    template <class Set>
    void loadCornerKeys(std::istream& stream, const filePosition& section, const char* suffix, Set set);
    /// Calls `store` with each corner that is set and the prefix of its keys; stops at a status.
    template <class Store>
    long storeEachSetCorner(Store store);
    /// A text with a "," or an "=" in it, once a coordinate's decimal separator is a ".", is refused.
    long storeLLCorner(std::ostream& stream, BORDER_ENUM::BORDER_CORNER corner, const char* prefix);
    long storeXYCorner(std::ostream& stream, BORDER_ENUM::BORDER_CORNER corner, const char* prefix);

    ORVENUString lastStyleName_;
    ORVENBorderCorners corners_;
};
