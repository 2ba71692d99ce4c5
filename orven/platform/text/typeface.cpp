/*
 * Finds installed fonts through Fontconfig and reads their metrics and glyphs through FreeType. A
 * name goes from `find` to `match`, which picks a file, and on to `load`, which opens it. The
 * single `Library` owns the opened typefaces and caches them by name and by file, so the pointers
 * it hands out stay valid as long as it lives. A typeface that lacks a character goes back to
 * `match` for another font that has it.
 */
#include "orven/platform/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "orven/platform/core/handle.h"

namespace orven {
namespace {

using Pattern = Handle<FcPattern, FcPatternDestroy>;
using Face = Handle<FT_FaceRec_, FT_Done_Face>;

const FcChar8* toFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

struct Look {
    bool isBold = false;
    bool isItalic = false;
};

/// Families name their styles differently, so a style is matched by its weight and slant.
Look lookOf(const std::string& style) {
    const Handle<FcChar8, FcStrFree> lowerCase(FcStrDowncase(toFc(style)));
    // The temporary string behind `toFc(word)` lives until the end of the full expression, which
    // is long enough for the search.
    const auto mentions = [&](const char* word) { return lowerCase && FcStrStr(lowerCase.get(), toFc(word)); };
    // Parts of words count: "SemiBold Oblique" gives both bold and italic.
    return {mentions("bold"), mentions("italic") || mentions("oblique")};
}

class Library {
public:
    static Library& instance() {
        static Library library;
        return library;
    }

    const Typeface* find(const std::string& family, const std::string& style) {
        // A new entry starts as null, and a failed search leaves it so; the same name is then not
        // searched again.
        const auto [entry, isNew] = byName_.try_emplace({family, style});
        if (isNew) entry->second = match(family, lookOf(style), std::nullopt);
        return entry->second;
    }

    const Typeface* match(const std::string& family, Look look, std::optional<char32_t> needed);

private:
    Library() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) freeType_.reset(library);
    }

    const Typeface* load(const std::string& file, int index);

    Handle<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    // Must stay declared before `byFile_`: members are destroyed in reverse order, and the faces
    // have to be closed before their FreeType library.
    Handle<FT_LibraryRec_, FT_Done_FreeType> freeType_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> byFile_;
    std::map<std::pair<std::string, std::string>, const Typeface*> byName_;
};

class LoadedTypeface final : public Typeface {
public:
    LoadedTypeface(Face face, const std::string& path, int index) : face_(std::move(face)) {
        file = path;
        indexInFile = index;
        ascent = toEms(face_->ascender);
        // FreeType gives the descender as negative below the baseline, while `descent` is
        // positive: -400 of 2000 units becomes 0.2.
        descent = -toEms(face_->descender);
    }

    Glyph glyphOf(char32_t character) const override {
        const auto [entry, isNew] = glyphs_.try_emplace(character);
        if (isNew) entry->second = lookUp(character);
        return entry->second;
    }

private:
    double toEms(long fontUnits) const { return double(fontUnits) / face_->units_per_EM; }

    Glyph ownGlyph(char32_t character) const {
        const unsigned index = FT_Get_Char_Index(face_.get(), character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, so one cached glyph serves every size. If the call
        // fails, the advance stays 0.
        FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &advance);
        return {this, index, toEms(advance)};
    }

    Glyph lookUp(char32_t character) const {
        const Glyph own = ownGlyph(character);
        // Index 0 is FreeType's answer for a character the face does not have.
        if (own.index != 0) return own;
        const Look look{(face_->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                        (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0};
        const Typeface* fallback =
            Library::instance().match(face_->family_name ? face_->family_name : "", look, character);
        // Asks for `ownGlyph` and not `glyphOf`, so two faces that both lack the character cannot
        // send each other searching without end. The cast holds because `load` creates no other
        // kind of typeface.
        const Glyph borrowed = fallback ? static_cast<const LoadedTypeface*>(fallback)->ownGlyph(character) : own;
        return borrowed.index != 0 ? borrowed : own;
    }

    Face face_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// Fontconfig gives the closest font and not just an exact one, so an unknown family still gets a
// typeface. For the same reason a `needed` character is a wish that the caller has to check.
const Typeface* Library::match(const std::string& family, Look look, std::optional<char32_t> needed) {
    const Pattern wanted(FcPatternCreate());
    if (!config_ || !wanted) return nullptr;
    FcPatternAddString(wanted.get(), FC_FAMILY, toFc(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, look.isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, look.isItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    if (needed) {
        const Handle<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), *needed);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    }
    // Fontconfig expects both substitutions, in this order, before a match.
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern found(FcFontMatch(config_.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // `file` points into `found`, so it has to be used while that pattern lives.
    return load(reinterpret_cast<const char*>(file), index);
}

const Typeface* Library::load(const std::string& file, int index) {
    const auto [entry, isNew] = byFile_.try_emplace({file, index});
    FT_Face opened = nullptr;
    // A file that cannot be opened keeps its null entry and is not tried again.
    if (isNew && FT_New_Face(freeType_.get(), file.c_str(), index, &opened) == 0) {
        Face face(opened);
        // Faces that are not scalable have no usable units per em, by which `toEms` divides. Such
        // a face is closed by its handle and the entry stays null.
        if (FT_IS_SCALABLE(opened)) entry->second = std::make_unique<LoadedTypeface>(std::move(face), file, index);
    }
    return entry->second.get();
}

}  // namespace

const Typeface* Typeface::find(const std::string& family, const std::string& style) {
    return Library::instance().find(family, style);
}

}  // namespace orven
