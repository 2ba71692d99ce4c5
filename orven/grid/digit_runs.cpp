/*
 * Keeps, for each edge of a grid, which font applies to which character positions of a label, and
 * builds labels from that. A run covers the positions from its start downwards, and position 0 is
 * the lowest. insertLabelAtt keeps a list in ascending order without overlaps, and the other
 * methods walk it from the low end, which is the end of the text. Lists are copied on the way in
 * and out, so no two objects share a run.
 */
#include "orven/grid/digit_runs.h"

#include <algorithm>

#include "orven/platform/text/layout.h"

namespace {

using RunList = GridLabelDispAtt::RunList;

constexpr double kTenPoints = 3.5277777777777777;

RunList copiesOf(const RunList& runs) {
    RunList copies;
    for (const auto& run : runs) copies.push_back(std::make_unique<LabelAtt>(*run));
    return copies;
}

/// A character range of a label, cut back to its `characters`.
std::pair<size_t, size_t> withinText(long start, long length, size_t characters) {
    const auto first = static_cast<size_t>(std::clamp<long>(start, 0, static_cast<long>(characters)));
    return {first, std::min(static_cast<size_t>(std::max(length, 0L)), characters - first)};
}

/// Cuts `run` back to its positions above `top`. Only the overlap goes: a position that it did not hold before stays
/// without a run.
void keepAbove(LabelAtt& run, long top) { run.setLen(std::min(run.getLen(), run.getStart() - top)); }

}  // namespace

LabelAtt::LabelAtt() : font_(ORVENLogicalFont("Arial", "Regular"), kTenPoints) {}

GridLabelDispAtt::GridLabelDispAtt() {
    for (RunList& list : lists_) list.push_back(std::make_unique<LabelAtt>());
}

GridLabelDispAtt::GridLabelDispAtt(const GridLabelDispAtt& other) {
    for (long edge = 0; edge < kEdgeCount; ++edge) lists_[edge] = copiesOf(other.lists_[edge]);
}

GridLabelDispAtt& GridLabelDispAtt::operator=(const GridLabelDispAtt& other) {
    if (this != &other) {
        for (long edge = 0; edge < kEdgeCount; ++edge) lists_[edge] = copiesOf(other.lists_[edge]);
    }
    return *this;
}

void GridLabelDispAtt::reset() {
    // Leaves an edge without any run, unlike a new object, which has one default run for each.
    for (RunList& list : lists_) list.clear();
}

RunList GridLabelDispAtt::getAttsDigitsList(long edge) const { return copiesOf(lists_[edge]); }

void GridLabelDispAtt::setAttsDigitsList(const RunList& runs, long edge) { lists_[edge] = copiesOf(runs); }

void GridLabelDispAtt::insertLabelAtt(RunList& list, ORVENType<LabelAtt> run) {
    // A run from a file may reach outside the positions that exist: it keeps those that do.
    if (const long above = run->getStart() - LabelAtt::kTopPosition; above > 0) {
        run->setStart(LabelAtt::kTopPosition);
        run->setLen(run->getLen() - above);
    }
    // Ends the run at position 0: start 3 with length 10 becomes length 4.
    run->setLen(std::min(run->getLen(), run->getStart() + 1));
    if (run->getLen() <= 0) return;
    const long top = run->getStart(), bottom = run->getBottom();

    // The list ascends, so the runs before this one lie wholly below the new run and stay as they
    // are.
    auto place = std::find_if(list.begin(), list.end(), [&](const auto& other) { return other->getStart() >= bottom; });
    if (place == list.end()) {
        list.push_back(std::move(run));
        return;
    }
    LabelAtt& found = **place;
    if (found == *run) {
        *place = std::move(run);
        return;
    }

    const long foundTop = found.getStart(), foundBottom = found.getBottom();
    if (top <= foundTop) {
        // The new run ends inside the one found, which keeps what lies above it and, in a copy, what lies below.
        ORVENType<LabelAtt> below;
        // New 4 to 2 in found 6 to 0: below takes 1 to 0, found keeps 6 to 5, and the list holds
        // them in the order below, new, found. The copy is made here because found may be erased
        // next.
        if (foundBottom < bottom) {
            below = std::make_unique<LabelAtt>(found);
            below->setStart(bottom - 1);
            below->setLen(bottom - foundBottom);
        }
        keepAbove(found, top);
        if (found.getLen() == 0) place = list.erase(place);
        place = list.insert(place, std::move(run));
        if (below) list.insert(place, std::move(below));
        return;
    }

    // The new run reaches past the one found: what lies under it goes, and the first run above it is cut back.
    if (foundBottom < bottom) {
        // New 5 to 2 over found 3 to 0: found keeps 1 to 0. Runs that start at 5 or lower are then
        // erased, and a run from 8 to 4 keeps 8 to 6.
        found.setStart(bottom - 1);
        found.setLen(bottom - foundBottom);
        ++place;
    } else {
        place = list.erase(place);
    }
    while (place != list.end() && (*place)->getStart() <= top) place = list.erase(place);
    if (place != list.end()) keepAbove(**place, top);
    list.insert(place, std::move(run));
}

ORVENType<LabelAtt> GridLabelDispAtt::getLabelAtt(RunList& list, long position) {
    if (list.empty()) list.push_back(std::make_unique<LabelAtt>());
    // A position in a gap takes the run above it, and one above all runs takes the last.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& run) { return run->getStart() >= position; });
    return std::make_unique<LabelAtt>(found == list.end() ? *list.back() : **found);
}

void GridLabelDispAtt::createLabelAttList(long integerCharacters, long fractionDigits, bool, long edge,
                                          RunList& ranges) const {
    ranges.clear();
    const bool hasFraction = fractionDigits >= 1;
    // With 2 fraction digits and 3 integer characters the range goes from kDecimalPoint - 2 to
    // kDecimalPoint + 3, six characters as in 123.45. A negative count moves both ends up by as
    // much.
    long lowest = hasFraction ? LabelAtt::kDecimalPoint - fractionDigits : LabelAtt::kUnitsDigit - fractionDigits;
    const long highest = LabelAtt::kDecimalPoint + integerCharacters - (hasFraction ? 0 : fractionDigits);
    for (const auto& run : lists_[edge]) {
        if (lowest > highest) break;
        if (run->getStart() < lowest) continue;
        auto range = std::make_unique<LabelAtt>(*run);
        if (run->getStart() < highest) {
            range->setLen(run->getStart() + 1 - lowest);
            // The start becomes an offset from the left of the text: with highest 13, lowest 8 and
            // a run from 10, the range is 3 characters at offset 3, and lowest moves on to 11.
            range->setStart(highest - run->getStart());
        } else {
            range->setStart(0);
            range->setLen(highest - lowest + 1);
        }
        lowest += range->getLen();
        ranges.push_back(std::move(range));
    }
}

ORVENType<ORVENText> GridLabelDispAtt::calcLabelDistance(long edge, double mapScale, float unitsPerMM,
                                                         ORVENUString text, double& width, double& height) const {
    width = height = 0.0;
    // The first piece replaces the "1"; with no runs at all it is returned as it is, with both
    // sizes 0.
    auto label = std::make_unique<ORVENText>("1", ORVENFont2(), mapScale);
    const size_t characters = text.length();
    size_t covered = 0;
    bool isFirst = true;
    for (const auto& run : lists_[edge]) {
        const bool isLast = static_cast<size_t>(run->getLen()) + covered >= characters;
        // In 6 characters a run from 2 to 0 gives start 3 and length 3. The last run takes all
        // that is left at the front, however far it reaches.
        const auto [start, length] =
            isLast ? std::pair<size_t, size_t>{0, characters - std::min(covered, characters)}
                   : withinText(static_cast<long>(characters) - run->getStart() - 1, run->getLen(), characters);
        covered += length;
        const ORVENUString piece = text.substr(start, length);
        if (isFirst) {
            label->setString(piece, run->getFont());
        } else {
            label->insert(0, piece, run->getFont());
        }
        isFirst = false;
        if (isLast) break;
    }
    if (isFirst) return label;
    ORVENLaidOutText laidOut;
    if (!ORVENPointJustLayout().generateLayout(*label, unitsPerMM, laidOut)) {
        width = laidOut.extent.width();
        height = laidOut.extent.height();
    }
    return label;
}
