// Writing the styles of a legacy border style file, in the order that older readers expect.

#include <ostream>

#include "orven/files/border_style_file.h"
#include "orven/files/coordinate_text.h"
#include "orven/files/legacy/style_layout.h"

using namespace orven;
using namespace orven::border_legacy;

/// The `Io` of style_layout.h that writes the key lines of a block, in order. The first status that isn't 0 is kept
/// for the whole style, and shared with every block written for it; what follows it is written all the same, since a
/// failed file is never saved. A block that is not written writes none of its keys.
class ORVENGeogBorderStyleFile::BlockWriter {
public:
    // A writer made here has a status of its own, which its copies share. Code that makes several
    // writers for one style has to pass the results on, as `storeSection` does with that of
    // `storeHead`.
    BlockWriter(ORVENGeogBorderStyleFile& file, std::ostream& stream) : file_(&file), stream_(&stream) {}

    // What a layout asks of every block

    BlockWriter subSection(const char* name, bool isWritten = true) const {
        // The copy brings along the pointer to the shared status and the parent's `isWritten_`, so
        // a sub-section of an unwritten block stays unwritten even when `isWritten` is true.
        BlockWriter block = *this;
        block.isWritten_ = isWritten_ && isWritten;
        // The heading goes out at once, before the layout can write a key into the block.
        if (block.isWritten_) block.also(file_->putSubSection(*stream_, name));
        return block;
    }
    BlockWriter group() const { return *this; }
    // Covers all that was written through this writer and the ones that share its status, not this
    // block alone.
    long status() const { return *status_; }
    void check(long result) { also(result); }
    // There is no lookup that could fail, so a layout that asks goes on as it does after a value
    // that was read.
    bool took() const { return true; }
    bool holds(bool whenWriting, bool) const { return whenWriting; }

    /// Writes a copy of the current definition with `layout`.
    template <class Def, class Layout, class Set>
    void element(const Def& current, Layout layout, Set, Handover = Handover::UnlessKept) {
        // `set` is not called and the handover is not looked at, because the definition is already
        // in place. A failure stays in the shared status.
        write(current, layout);
    }
    /// The layout sets what it writes, into a copy.
    template <class Def, class Layout>
    long write(const Def& current, Layout layout) {
        // The same layouts fill definitions on reading and so assign to what they are given. The
        // copy takes these assignments, and the caller's definition stays untouched.
        Def copy = current;
        // The layout's own result is added for the case that it isn't in the shared status yet.
        // When it is that same status, nothing changes, since the first one is kept.
        return also(layout(*this, copy)).status();
    }

    // The values

    bool flag(const Key& key, bool value) {
        encoded(key, [&](std::string& t) { return encodeLogical(value, t); });
        return value;
    }
    // Reading the value back rests on the word for true beginning with "T", the one letter that
    // the reader tests.
    bool trueOrFalse(const Key& key, bool value) { return flag(key, value); }
    template <class Value, size_t Count>
    Value word(const Key& key, const Word<Value> (&words)[Count], Value value) {
        // The word comes from the table that the reader matches against, so both directions follow
        // a change in it.
        text(key, wordFor(words, value));
        return value;
    }
    long integer(const Key& key, long value) {
        encoded(key, [&](std::string& t) {
            encodeInteger(value, t);
            // The remark becomes part of the value. The reader's `wholeNumber` hands the whole
            // value to the parser, so a remark belongs with keys that are read by the number at
            // their start.
            t += key.remark;
            return status::kOk;
        });
        return value;
    }
    long leadingInteger(const Key& key, long value) { return integer(key, value); }
    long wholeNumber(const Key& key, long value) { return integer(key, value); }
    double real(const Key& key, double value) {
        encoded(key, [&](std::string& t) { return encodeReal(value, t); });
        return value;
    }
    // The fallback concerns reading alone. The value is written even when it equals the fallback.
    double real(const Key& key, double value, double) { return real(key, value); }
    double millimetres(const Key& key, double value) {
        encoded(key, [&](std::string& t) { return encodeMM(value, t); });
        return value;
    }
    /// In decimal degrees.
    long angle(const Key& key, long interval) {
        ORVENUString degrees;
        // The pattern keeps up to ten decimals and drops trailing zeros, so 7.5 is written as
        // "7.5" and 7 as "7". The reader takes decimal degrees from version 2.2 on; in a file
        // marked as older it would expect degree-minute-second text under the same key.
        also(degrees.formatPattern(degreesOf(interval), "0.##########"));
        text(key, degrees.utf8());
        return interval;
    }
    int sections(const Key& key, int value) {
        encoded(key, [&](std::string& t) { return encodeLabelSectionsRequired(value, t); });
        return value;
    }
    /// Nothing when there are no offsets.
    const ORVENArray<double>& frameOffsets(const Key& key, const ORVENArray<double>& value) {
        if (!value.empty()) encoded(key, [&](std::string& t) { return encodeFrameOffsets(value, t); });
        return value;
    }
    const ORVENPen& pen(const Key& colourKey, const Key& penKey, const ORVENPen& value) {
        // The colour line goes out before the pen line, as it goes before the font line in
        // `colouredFont`. The reader finds the keys in either order, but this is the order in the
        // file.
        colour(colourKey, value);
        encoded(penKey, [&](std::string& t) { return encodePen(value, t); });
        return value;
    }
    const ORVENFont2& font(const Key& key, const ORVENFont2& value) {
        encoded(key, [&](std::string& t) { return encodeFont(value, t); });
        return value;
    }
    template <class Holder>
    const Holder& colour(const Key& key, const Holder& holder) {
        encoded(key, [&](std::string& t) { return encodeColour(holder.getColour(), t); });
        return holder;
    }
    const ORVENFont2& colouredFont(const Key& colourKey, const Key& fontKey, const ORVENFont2& value) {
        colour(colourKey, value);
        return font(fontKey, value);
    }
    /// Nothing for an empty text.
    const ORVENUString& coordinate(const Key& key, const ORVENUString& value) {
        if (!value.isEmpty()) text(key, portableCoordinate(value).utf8());
        return value;
    }
    /// The texts joined by ",", each under its name where `names` has one, when there are any. A text with a ","
    /// of its own would be split on reading, so it is refused; a coordinate has its decimal separator written as ".".
    template <class Append>
    void list(const Key& key, const ORVENSList<ORVENUString*>& texts, std::span<const legacy::NamedText> names,
              Append) {
        // The list is put together before anything is written, so a text that is refused leaves no
        // half line behind.
        std::string joined;
        for (const ORVENUString* text : texts) {
            std::string item = portableCoordinate(*text).utf8();
            for (const auto& named : names) {
                // A text that has a name is written under it: "23-27-00.0N" becomes
                // "TropicCancer". The match is exact and is made after the decimal separator was
                // changed to ".", as the table has it.
                if (item == named.text) {
                    item = named.name;
                    break;
                }
            }
            if (item.find(',') != std::string::npos) {
                // `text` tests `isWritten_` for itself, but a refusal doesn't go through it.
                // Without the test here a list in an unwritten block could fail the whole style.
                if (isWritten_) also(file_->refuse(key.name));
                return;
            }
            if (!joined.empty()) joined += ',';
            joined += item;
        }
        if (!joined.empty()) text(key, joined);
    }
    /// The enabled corners, when there are any.
    void corners(const Key& key, const ORVENGeogBorderCornerLabelDef& def) {
        // The reader looks at the first two letters of these names and not at the rest, so those
        // letters have to stay as they are.
        constexpr std::pair<BORDER_ENUM::BORDER_CORNER, const char*> kCornerNames[] = {{BORDER_ENUM::NE, "NECorner"},
                                                                                       {BORDER_ENUM::NW, "NWCorner"},
                                                                                       {BORDER_ENUM::SE, "SECorner"},
                                                                                       {BORDER_ENUM::SW, "SWCorner"}};
        std::string names;
        for (const auto& [corner, name] : kCornerNames) {
            if (!def.isCornerEnabled(corner)) continue;
            if (!names.empty()) names += ", ";
            names += name;
        }
        // With NE and SW enabled the value is "NECorner, SWCorner". With no corner the key is left
        // out, which reads back the same, since the reader disables all corners before it looks
        // for the key.
        if (!names.empty()) text(key, names);
    }
    void projections(const Key& key, const ORVENGeogBorderStyleScope& scope) {
        ORVENUString projections;
        scope.formatProj(projections);
        // Written whatever the scope holds, because on reading an absent key enables all
        // projections.
        text(key, projections.utf8());
    }

    // For the section's own keys

    void text(const Key& key, const std::string& value) {
        // The key lines of the layouts end up here, and this test is what keeps an unwritten block
        // silent while its layout runs as usual.
        if (isWritten_) also(file_->putKeyValue(*stream_, key.name, value));
    }
    BlockWriter& also(long result) {
        // Results of 0, 5 and 7 in this order leave 5: a later success doesn't clear a failure and
        // a later failure doesn't replace it.
        if (!*status_) *status_ = result;
        return *this;
    }

private:
    /// A value that its encoder can't write, such as a number that is not finite, is refused like any other value
    /// that wouldn't read back.
    template <class Encode>
    void encoded(const Key& key, Encode encode) {
        // The encoder is not even tried in an unwritten block, so a value it can't write does no
        // harm there.
        if (!isWritten_) return;
        std::string value;
        // A refused key gets no line, and what `refuse` returns goes into the shared status.
        if (encode(value)) {
            also(file_->refuse(key.name));
        } else {
            text(key, value);
        }
    }

    ORVENGeogBorderStyleFile* file_;
    std::ostream* stream_;
    // In a copy this member is idle, because the copied `status_` still points to the member of
    // the first writer. That writer therefore has to live until its copies are done.
    long ownStatus_ = status::kOk;
    /// The status of the writer that the others were copied from, which outlives them.
    long* status_ = &ownStatus_;
    bool isWritten_ = true;
};

long ORVENGeogBorderStyleFile::storeStyles(std::ostream& stream) {
    for (const ORVENGeogBorderStyle* style : styles_.getStyles()) {
        // Names the style being written for as long as its sections go out. It is cleared after
        // the last style, and still holds the name when storing stops early.
        writing_ = "style \"" + style->getName() + "\"";
        // Remains the result for a style that is none of the three kinds, so such a style ends the
        // storing with a failure.
        long result = status::kFailed;
        // The type is asked first because the static_cast below does no check of its own.
        if (style->isType(ORVENGeogBorderStyle::STANDARD)) {
            result = storeStandardStyle(stream, static_cast<const ORVENGeogStandardBorderStyle&>(*style), "Style");
        } else if (style->isType(ORVENGeogBorderStyle::STRIP)) {
            result = storeStripStyle(stream, static_cast<const ORVENGeogStripBorderStyle&>(*style), "Style");
        } else if (style->isType(ORVENGeogBorderStyle::ARCTIC)) {
            result = storeArcticStyle(stream, static_cast<const ORVENGeogArcticBorderStyle&>(*style), "Style");
        }
        // The scope follows the keys of its style in the same "Style" section, which is where
        // `loadStyles` looks for it. After a failure it is not written.
        if (!result) result = storeStyleScope(stream, style->getStyleScope());
        if (result) return result;
    }
    writing_.clear();
    return status::kOk;
}

long ORVENGeogBorderStyleFile::storeType(std::ostream& stream, ORVENGeogBorderStyle::STYLE_TYPE type) {
    // The type is the index into the table that `loadType` searches, so the name written here
    // leads back to the same type.
    return putKeyValue(stream, "Type", legacy::kStyleTypeNames[type]);
}

long ORVENGeogBorderStyleFile::storeHead(std::ostream& stream, const ORVENGeogBorderStyle& style, const char* section) {
    // A section without a name is passed over on reading.
    if (style.getName().isEmpty()) return refuse("Name");
    BlockWriter head(*this, stream);
    // Heading, name and type are written in this order, ahead of all that the layout adds.
    head.also(putSection(stream, section));
    head.text("Name", style.getName().utf8());
    head.also(storeType(stream, style.getStyleType()));
    return head.status();
}

template <class Style, class Layout>
long ORVENGeogBorderStyleFile::storeSection(std::ostream& stream, const Style& style, const char* section,
                                            Layout layout) {
    BlockWriter out(*this, stream);
    // A failure in the head doesn't keep the layout from running; it is the first status, and so
    // it is what the caller gets in the end.
    out.also(storeHead(stream, style, section));
    // The layouts passed in take the writer by value and return nothing. Their failures still
    // arrive in `out`, because the copy shares its status.
    layout(out, style);
    // A blank line closes the block, also after a failure.
    stream << '\n';
    return out.status();
}

long ORVENGeogBorderStyleFile::storeStandardStyle(std::ostream& stream, const ORVENGeogStandardBorderStyle& style,
                                                  const char* section) {
    // The style goes to the layout as const and without a copy, unlike the definitions that go
    // through `write`. The arctic and strip styles do the same.
    return storeSection(stream, style, section, [](BlockWriter out, const auto& kind) { standardStyle(out, kind); });
}

long ORVENGeogBorderStyleFile::storeArcticStyle(std::ostream& stream, const ORVENGeogArcticBorderStyle& style,
                                                const char* section) {
    return storeSection(stream, style, section, [](BlockWriter out, const auto& kind) { arcticStyle(out, kind); });
}

long ORVENGeogBorderStyleFile::storeStripStyle(std::ostream& stream, const ORVENGeogStripBorderStyle& style,
                                               const char* section) {
    return storeSection(stream, style, section, [](BlockWriter out, const auto& kind) { stripStyle(out, kind); });
}

long ORVENGeogBorderStyleFile::storeStyleScope(std::ostream& stream, const ORVENGeogBorderStyleScope& scope) {
    // As in `loadStyleScope`, the parameter hides the layout's name, hence the qualifier. The
    // writer is new, so the result speaks of the scope alone.
    const long result = BlockWriter(*this, stream).write(scope, border_legacy::scope<BlockWriter>);
    stream << '\n';
    return result;
}

// The key groups

long ORVENGeogBorderStyleFile::storeDefCommonValues(std::ostream& stream, const ORVENGeogBorderDef& def) {
    // Copied with `newCopy` and not through `write`, whose copy has the static type and would cut
    // a derived definition down to its ORVENGeogBorderDef part.
    auto copy = def.newCopy();
    return outputGroup(BlockWriter(*this, stream), *copy);
}

long ORVENGeogBorderStyleFile::storeLineDefCommonValues(std::ostream& stream, const ORVENGeogBorderLineDef& def) {
    // The layout is a template, and `<BlockWriter>` picks the instance that can be passed on as a
    // function.
    return BlockWriter(*this, stream).write(def, lineGroup<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeTickDefCommonValues(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return BlockWriter(*this, stream).write(def, tickGroup<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeLabelDefCommonValues(std::ostream& stream, const ORVENGeogBorderLabelDef& def,
                                                         bool hasSectionFonts) {
    // `write` calls a layout with a writer and a copy only, so the lambda brings in the further
    // argument. The tick methods below use one for the same reason.
    return BlockWriter(*this, stream).write(def, [&](BlockWriter out, auto& copy) {
        return labelGroup(out, copy, hasSectionFonts);
    });
}

// The elements

long ORVENGeogBorderStyleFile::storePicFrameDef(std::ostream& stream, const ORVENGeogBorderPicFrameDef& def) {
    // The element is written without a section heading or a closing blank line from this method,
    // so the caller has to have its section open already.
    return BlockWriter(*this, stream).write(def, pictureFrame<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def) {
    return BlockWriter(*this, stream).write(def, neatline<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeArcticNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def) {
    return BlockWriter(*this, stream).write(def, frameLessNeatline<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeDicingDef(std::ostream& stream, const ORVENGeogBorderDicingDef& def) {
    return BlockWriter(*this, stream).write(def, dicing<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeTickCol(std::ostream& stream, const ORVENGeogBorderTickDefCol& ticks) {
    return BlockWriter(*this, stream).write(ticks, tickCollection<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return BlockWriter(*this, stream).write(def, [](BlockWriter out, auto& copy) {
        // The tick type is fixed by the method and not taken from the definition, just as on
        // loading.
        return tick(out, BORDER_ENUM::HALF_TICK, copy);
    });
}

long ORVENGeogBorderStyleFile::storeFullTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return BlockWriter(*this, stream).write(def, [](BlockWriter out, auto& copy) {
        return tick(out, BORDER_ENUM::FULL_TICK, copy);
    });
}

long ORVENGeogBorderStyleFile::storeExtTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return BlockWriter(*this, stream).write(def, [](BlockWriter out, auto& copy) {
        return tick(out, BORDER_ENUM::EXTENDED_TICK, copy);
    });
}

long ORVENGeogBorderStyleFile::storePicFrameTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def,
                                                    const ORVENGeogBorderTickDefCol& ticks) {
    // `write` copies a single object, while this layout takes two that it may assign to, so both
    // copies are made here and the caller's objects stay as they are.
    auto copy = def;
    auto ticksCopy = ticks;
    return pictureFrameTicks(BlockWriter(*this, stream), copy, ticksCopy);
}

long ORVENGeogBorderStyleFile::storeStandardHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def,
                                                        bool adjacentToGraticule) {
    return BlockWriter(*this, stream).write(def, [&](BlockWriter out, auto& copy) {
        // The flag is this method's own copy, so an assignment by the layout, which sets it on
        // reading, doesn't reach the caller.
        return standardHalfTicks(out, copy, adjacentToGraticule);
    });
}

long ORVENGeogBorderStyleFile::storeGratDef(std::ostream& stream, const ORVENGeogBorderGratDef& def) {
    return BlockWriter(*this, stream).write(def, graticule<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeStandardNeatLabelDef(std::ostream& stream,
                                                         const ORVENGeogStandardBorderNeatlineLabelDef& def) {
    return BlockWriter(*this, stream).write(def, standardNeatlineLabels<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeArcticNeatLabelDef(std::ostream& stream,
                                                       const ORVENGeogArcticBorderNeatlineLabelDef& def) {
    return BlockWriter(*this, stream).write(def, arcticNeatlineLabels<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeStripNeatLabelDef(std::ostream& stream,
                                                      const ORVENGeogStripBorderNeatlineLabelDef& def) {
    return BlockWriter(*this, stream).write(def, stripNeatlineLabels<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeCornerLabelDef(std::ostream& stream, const ORVENGeogBorderCornerLabelDef& def) {
    return BlockWriter(*this, stream).write(def, cornerLabels<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeSpecialLatitude(std::ostream& stream, const ORVENGeogBorderSpecialLatDef& def) {
    return BlockWriter(*this, stream).write(def, specialLatitudes<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storePaperSizeLabel(std::ostream& stream, const CPaperSizeLabel& label) {
    return BlockWriter(*this, stream).write(label, paperSizeLabel<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeTickingLines(std::ostream& stream,
                                                 const std::array<ORVENGeogBorderTickingLineDef, 2>& lines) {
    // The array is copied as a whole, so both lines are written from one copy and under one
    // status.
    return BlockWriter(*this, stream).write(lines, tickingLines<BlockWriter>);
}

long ORVENGeogBorderStyleFile::storeNeatlineMethod(std::ostream& stream, long method) {
    // Returns the status, whereas `loadNeatlineMethod` returns the method itself. `method` is a
    // copy, so the layout can assign to it without effect on the caller.
    return neatlineMethod(BlockWriter(*this, stream), method);
}
