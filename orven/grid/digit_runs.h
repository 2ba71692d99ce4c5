#pragma once

#include "orven/model/store.h"
#include "orven/platform/text/text.h"

/// One run of a grid label's digit positions, with the font of its characters.
///
/// Positions count from the decimal point: 10 is the units digit, 11 the tens, up to 18; 9 is the decimal point; 8 is
/// the first fraction digit, down to 0. A thousands separator takes a position like a digit. A run covers its start and
/// the `length - 1` positions below it. Merging holds a run within positions 0 to 18, whatever a file says.
class LabelAtt {
public:
    /// Kept for the host; nothing here interprets it.
    enum AttType : int { PLAIN };

    static constexpr long kTopPosition = 18;
    static constexpr long kDecimalPoint = 9;
    static constexpr long kUnitsDigit = 10;

    /// All positions, in "Arial" "Regular" at 10 points.
    LabelAtt();
    virtual ~LabelAtt() = default;
    LabelAtt(const LabelAtt&) = default;
    LabelAtt& operator=(const LabelAtt&) = default;

    void copy(const ORVENType<LabelAtt>& other) {
        if (other) *this = *other;
    }
    /// Fonts and types are not compared.
    bool operator==(const LabelAtt& other) const { return start_ == other.start_ && len_ == other.len_; }

    long getStart() const { return start_; }
    long getLen() const { return len_; }
    /// The lowest position covered; below 0 only for a run without positions.
    long getBottom() const { return start_ - len_ + 1; }
    long setStart(long start) { return orven::store(start_, start); }
    long setLen(long length) { return orven::store(len_, length); }
    const ORVENFont2& getFont() const { return font_; }
    void setFont(const ORVENFont2& font) { font_ = font; }
    AttType getAttType() const { return attType_; }
    AttType setAttType(AttType type) { return attType_ = type; }

private:
    long start_ = kTopPosition;
    long len_ = kTopPosition + 1;
    AttType attType_ = PLAIN;
    ORVENFont2 font_;
};

/// The digit runs of a grid's four edges, each list ordered from the lowest position up, indexed by the grid's own
/// edge order (0 bottom, 1 right, 2 top, 3 left). A new object has one default run per edge.
class GridLabelDispAtt {
public:
    using RunList = ORVENSList<ORVENType<LabelAtt>>;
    static constexpr long kEdgeCount = 4;

    GridLabelDispAtt();
    GridLabelDispAtt(const GridLabelDispAtt& other);
    GridLabelDispAtt& operator=(const GridLabelDispAtt& other);
    virtual ~GridLabelDispAtt() = default;

    /// Empties every list; no default run is put back.
    void reset();

    /// `edge` must be 0 to 3.
    const RunList& getLabelAttList(long edge) const { return lists_[edge]; }
    /// New copies of the edge's runs.
    RunList getAttsDigitsList(long edge) const;
    /// The edge's runs become copies of these, in this order and without merging.
    void setAttsDigitsList(const RunList& runs, long edge);
    void setLabelAttList(const RunList& runs, long edge) { setAttsDigitsList(runs, edge); }

    /// Merges the run into the edge's runs, which it takes the place of where they overlap.
    void insertDigitAtt(ORVENType<LabelAtt> run, long edge) { insertLabelAtt(lists_[edge], std::move(run)); }
    /// A run without positions is dropped.
    static void insertLabelAtt(RunList& list, ORVENType<LabelAtt> run);
    /// A copy of the first run that reaches up to the position, or of the last. An empty list first gets a default run.
    static ORVENType<LabelAtt> getLabelAtt(RunList& list, long position);

    /// The edge's runs as ranges of characters of one label, from its right end leftward: `start` is the index of a
    /// range's first character and `length` its count. `integerCharacters` is the number of characters before the
    /// fraction, `fractionDigits` the edge's count (negative when trailing integer digits are dropped).
    void createLabelAttList(long integerCharacters, long fractionDigits, bool, long edge, RunList& ranges) const;

    /// The text of a label written with the edge's fonts, and its box at `unitsPerMM`; a box of 0 when the edge has no
    /// runs. The caller owns the text.
    ORVENType<ORVENText> calcLabelDistance(long edge, double mapScale, float unitsPerMM, ORVENUString text,
                                           double& width, double& height) const;

private:
    RunList lists_[kEdgeCount];
};
