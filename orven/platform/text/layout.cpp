/*
 * Turns a text into placed glyphs and boxes in two stages. First `setText` sets the characters
 * straight into a `Block`, in a frame of its own with y up from the bottom, and `stackLines`
 * aligns and stacks the lines. Then `place` stands that block on a `Track`, which is one endless
 * line for a point layout and a polyline for a curved one. Measuring stops after the first stage,
 * so it gives the same size that drawing uses.
 */
#include "orven/platform/text/layout.h"

#include <algorithm>
#include <span>

#include "orven/platform/core/numbers.h"
#include "orven/platform/geometry/vector.h"

using namespace orven;

namespace {

// Super- and subscripts stay inside the line of their font. All three are in ems of that font.
constexpr double kScriptSize = 0.65;
// With an ascent of 0.9 em, a superscript reaches 0.25 + 0.65 * 0.9 = 0.835 em, still below the
// top of the line.
constexpr double kSuperscriptRise = 0.25;
// With a descent of 0.2 em, a subscript reaches down 0.07 + 0.65 * 0.2 = 0.2 em, just to the
// bottom of the line.
constexpr double kSubscriptRise = -0.07;

/// One character in the text's own frame: x along the text from the left of its box, y up from the bottom.
struct Cell {
    Typeface::Glyph glyph;
    size_t character;
    double emSize, left, width;
    double baseline, bottom = 0.0, top = 0.0;
};

/// A text set straight, before it is put anywhere.
struct Block {
    std::vector<Cell> cells;
    TextSize size;
};

struct LineOfText {
    size_t firstCell = 0, cellCount = 0;
    double width = 0.0, ascent = 0.0, descent = 0.0;
};

// `baseline` holds only the script's rise here, in terms of the full em and not the reduced one.
// `stackLines` adds the height of the line and fills in `bottom` and `top`.
Cell cellOf(const ORVENText& text, size_t index, const Typeface& typeface, double em, double left) {
    const auto script = text.getFont(index).getSubscriptStyle();
    const double rise = script == ORVENFont2::SUPERSCRIPT ? kSuperscriptRise
                        : script == ORVENFont2::SUBSCRIPT ? kSubscriptRise
                                                          : 0.0;
    const double emSize = rise != 0.0 ? em * kScriptSize : em;
    const Typeface::Glyph glyph = typeface.glyphOf(static_cast<char32_t>(text.getString()[index]));
    return {glyph, index, emSize, left, glyph.advance * emSize, rise * em};
}

/// Stacks the lines, each `alignment` (0 to 1) of the way from flush left to flush right.
void stackLines(std::span<const LineOfText> lines, double alignment, Block& block) {
    // The widest line must be known before any line can be shifted against it.
    for (const LineOfText& line : lines) block.size.width = std::max(block.size.width, line.width);
    // Heights grow upward from the bottom of the box, so the last line comes first. Two lines with
    // ascent 3 and descent 1 get their baselines at 1 (last) and 5 (first), in a box 8 high.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const double bottom = block.size.height;
        block.size.height += line->ascent + line->descent;
        for (Cell& cell : std::span(block.cells).subspan(line->firstCell, line->cellCount)) {
            cell.left += alignment * (block.size.width - line->width);
            cell.baseline += bottom + line->descent;
            cell.bottom = bottom;
            cell.top = block.size.height;
        }
    }
}

long setText(const ORVENText& text, double unitsPerMM, double alignment, Block& block) {
    // There is at least one line, so `lines.back()` is valid from the start and an empty text gets
    // a box of zero size.
    std::vector<LineOfText> lines(1);
    block.cells.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i) {
        // A separator gets no cell, so cells and characters can differ in number;
        // `Cell::character` keeps the link. A line without characters adds no height.
        if (text.getString()[i] == *ORVENText::kLineSeparator) {
            lines.push_back({block.cells.size()});
            continue;
        }
        const Typeface* typeface = text.getFont(i).getDescription().getTypeface();
        if (!typeface) return status::kNoFont;
        const double em = std::max(text.getFont(i).getSize() * unitsPerMM, 0.0);
        LineOfText& line = lines.back();
        block.cells.push_back(cellOf(text, i, *typeface, em, line.width));
        ++line.cellCount;
        line.width += block.cells.back().width;
        // The full em counts for scripts too, so a line of superscripts alone is as high as one of
        // normal characters.
        line.ascent = std::max(line.ascent, typeface->ascent * em);
        line.descent = std::max(line.descent, typeface->descent * em);
    }
    stackLines(lines, alignment, block);
    return std::isfinite(block.size.width + block.size.height) ? status::kOk : status::kBadNumber;
}

/// A path measured by arc length, which goes on straight beyond both its ends.
class Track {
public:
    Track(Vector start, Vector direction) : stretches_{{start, direction, 0.0}} {}

    /// A path without length runs to the right.
    explicit Track(const Polyline& points) {
        Vector from(points.front());
        for (const Point& point : points) {
            // `from` moves only when a step is taken, so several tiny steps add up until they are
            // long enough together. The first point gives a zero step and is skipped, as are
            // repeated points. Points (0,0), (3,4), (3,10) give stretches that begin at 0 and 5,
            // and a length of 11.
            const Vector step = Vector(point) - from;
            // A shorter step is rounding noise, and its direction with it.
            if (!(step.length() > 1e-13 * from.length())) continue;
            stretches_.push_back({from, step / step.length(), length_});
            length_ += step.length();
            from = Vector(point);
        }
        if (stretches_.empty()) stretches_.push_back({from, {1.0, 0.0}, 0.0});
    }

    double length() const { return length_; }
    Vector directionAt(double distance) const { return stretchAt(distance)->direction; }
    Vector pointAt(double distance) const {
        const auto stretch = stretchAt(distance);
        return stretch->start + stretch->direction * (distance - stretch->distance);
    }

    Polyline piece(double from, double to) const {
        Polyline points{pointAt(from).toPoint()};
        // Only corners strictly between the two ends are added, so a corner that lies exactly on
        // an end is not doubled.
        for (auto next = stretchAt(from) + 1; next != stretches_.end() && next->distance < to; ++next) {
            points.push_back(next->start.toPoint());
        }
        points.push_back(pointAt(to).toPoint());
        return points;
    }

private:
    struct Stretch {
        Vector start, direction;
        double distance;
    };

    // Finds the last stretch that begins at or before `distance`. The search leaves out the first
    // stretch, so a negative distance falls back to it, and one beyond the end gets the last. This
    // is what carries the path on straight, and it needs at least one stretch.
    std::vector<Stretch>::const_iterator stretchAt(double distance) const {
        const auto hasBegun = [&](const Stretch& stretch) { return stretch.distance <= distance; };
        return std::partition_point(stretches_.begin() + 1, stretches_.end(), hasBegun) - 1;
    }

    std::vector<Stretch> stretches_;
    double length_ = 0.0;
};

// A box grows from a real point, since a default one would draw the origin into it.
ORVENLaidOutText::Box boxAt(Vector point) { return {point.x, point.y, point.x, point.y}; }

void include(ORVENLaidOutText::Box& box, Vector point) {
    box = {std::min(box.minX, point.x), std::min(box.minY, point.y), std::max(box.maxX, point.x),
           std::max(box.maxY, point.y)};
}

/// Stands the block on the track from `start` on, each cell square to the track at its own middle.
long place(const Block& block, const Track& track, double start, ORVENLaidOutText& result) {
    result.path = track.piece(start, start + block.size.width);
    result.extent = boxAt(Vector(result.path.front()));
    result.glyphs.reserve(block.cells.size());
    result.boxes.reserve(block.cells.size());
    for (const Cell& cell : block.cells) {
        const double middle = start + cell.left + cell.width / 2;
        const Vector along = track.directionAt(middle), up = along.leftNormal();
        // The cell keeps its shape and touches the track at its middle, also on a bend. With
        // `start` 10, `left` 4 and `width` 2, the middle is at 15 and the foot lies one unit back
        // along the direction there.
        const Vector foot = track.pointAt(middle) - along * (cell.width / 2);
        const Vector origin = foot + up * cell.baseline;
        result.glyphs.push_back({cell.glyph.typeface, cell.glyph.index, cell.character, origin.x, origin.y,
                                 std::atan2(along.y, along.x), cell.emSize});

        ORVENLaidOutText::Box& box = result.boxes.emplace_back(boxAt(foot + up * cell.bottom));
        for (const double x : {0.0, cell.width}) {
            for (const double y : {cell.bottom, cell.top}) {
                const Vector corner = foot + along * x + up * y;
                include(box, corner);
                include(result.extent, corner);
            }
        }
    }
    return std::isfinite(result.extent.width() + result.extent.height()) ? status::kOk : status::kBadGeometry;
}

}  // namespace

long ORVENPointJustLayout::generateLayout(const ORVENText& text, double unitsPerMM, ORVENLaidOutText& result) const {
    result = {};
    if (anchor_.size() < 2) return status::kBadGeometry;
    const double alignment = horizontal_ == H_CENTRE ? 0.5 : horizontal_ == H_RIGHT ? 1.0 : 0.0;
    Block block;
    if (const long failure = setText(text, unitsPerMM, alignment, block)) return failure;

    const Vector along = Vector(1.0, 0.0).turned(toRadians(angle_));
    // The track carries the bottom of the box, so for V_TOP it is moved down by the box's height,
    // square to the text.
    const double drop = vertical_ == V_TOP ? block.size.height : 0.0;
    // The anchor is at distance 0 on the track. A box 10 wide starts at 0, -5 or -10 for left,
    // centre or right.
    return place(block, Track(Vector(anchor_) - along.leftNormal() * drop, along), -alignment * block.size.width,
                 result);
}

long ORVENCurvedLayout::generateLayout(const ORVENText& text, double unitsPerMM, ORVENLaidOutText& result) const {
    result = {};
    if (points_.empty() || !isWellFormed(points_)) return status::kBadGeometry;
    Block block;
    if (const long failure = setText(text, unitsPerMM, 0.5, block)) return failure;

    // When the first and last points coincide, the chord has no length and the text runs to the
    // right.
    const Track track = curveType_ == STRAIGHT ? Track({points_.front(), points_.back()}) : Track(points_);
    // The start is negative when the text is longer than the path: length 8 and width 10 give -2,
    // and the text begins before the first point.
    return place(block, track, justification_ == AT_END ? track.length() - block.size.width : 0.0, result);
}

void ORVENCurvedLayout::rotateBy(double degrees) {
    if (degrees == 0.0 || points_.empty() || !isWellFormed(points_)) return;
    const Vector pivot(points_.front());
    for (Point& point : points_) point = (pivot + (Vector(point) - pivot).turned(toRadians(degrees))).toPoint();
}

// Alignment shifts cells within the box without changing its size, so any value would do here.
TextSize orven::measureText(const ORVENText& text, double unitsPerMM) {
    Block block;
    return setText(text, unitsPerMM, 0.0, block) == status::kOk ? block.size : TextSize();
}
