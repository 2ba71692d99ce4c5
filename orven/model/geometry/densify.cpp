/*
 * Replaces a line between two geographic points with enough equally spaced points that its
 * straight chords in XY stay near the true curve. densifyXY gets a first step from findStep, which
 * looks only near the line's start, and then doubles the number of chords until tryChords accepts
 * them all. densify keeps just the number of points from that and computes their longitudes and
 * latitudes anew.
 */
#include "orven/model/geometry/densify.h"

#include "orven/model/walk.h"

namespace orven {
namespace {

// The cross product over the chord's length is the distance to the chord's line: for a chord from
// (0, 0) to (10, 0) and the point (5, 2) it is 20 / 10 = 2. A chord of almost no length has no
// direction, so the distance to its start is used.
double deviationOf(Vector point, Vector chordStart, Vector chordEnd) {
    const Vector chord = chordEnd - chordStart, reach = point - chordStart;
    return chord.length() > kTolerance ? std::abs(chord.cross(reach)) / chord.length() : reach.length();
}

}  // namespace

bool liesAcrossDateLine(double lonA, double lonB) { return lonA * lonB < 0 && std::abs(lonA - lonB) >= 180.0; }

double unwrappedLongitude(double from, double to, bool dateLine) {
    // A whole turn, such as -180 to 180, has to stay as it is; unwrapping would make it -180 to
    // -180, a line without length.
    const bool isWholeTurn = std::abs(std::abs(to - from) - 360.0) <= kTolerance;
    if (!dateLine || isWholeTurn || !liesAcrossDateLine(from, to)) return to;
    return to < from ? to + 360.0 : to - 360.0;
}

// Halves the stretch from the start until its middle lies close enough to its chord. If the
// stretch from 0 to 0.5 passes at 0.25, the step is 0.25, which means four chords.
long GeoLine::findStep(double tolerance, double& fraction) const {
    Vector start, end;
    if (const long result = xyAt(0.0, start)) return result;
    if (const long result = xyAt(1.0, end)) return result;

    tolerance = std::max(kTolerance, tolerance);
    for (fraction = 0.5; fraction * kMaxPositions >= 1.0; fraction /= 2) {
        Vector middle;
        if (const long result = xyAt(fraction, middle)) return result;
        const double deviation = deviationOf(middle, start, end);
        // A middle that lies on the full chord suggests a straight line, so a single chord is
        // tried first.
        if (deviation <= kTolerance && fraction == 0.5) fraction = 1.0;
        if (deviation <= tolerance) return status::kOk;
        end = middle;
    }
    return status::kTooManyPositions;
}

/// Leaves `xy` empty when a chord strays too far.
long GeoLine::tryChords(size_t chords, double tolerance, Polyline& xy) const {
    // Only three points of a chord are looked at, so a little room is left for what lies between them.
    const double limit = 0.9 * std::max(kTolerance, tolerance);
    const auto xyAtChord = [&](double index, Vector& point) {
        return xyAt(index / static_cast<double>(chords), point);
    };

    Vector start, end, probe;
    if (const long result = xyAt(0.0, start)) return result;
    Polyline points{start.toPoint()};
    for (double chord = 0; chord < static_cast<double>(chords); ++chord, start = end) {
        if (const long result = xyAtChord(chord + 1, end)) return result;
        for (const double within : {0.5, 0.25, 0.75}) {
            if (const long result = xyAtChord(chord + within, probe)) return result;
            // Leaving `xy` empty while returning kOk tells densifyXY to try again with more
            // chords.
            if (deviationOf(probe, start, end) > limit) return status::kOk;
        }
        points.push_back(end.toPoint());
    }
    xy = std::move(points);
    return status::kOk;
}

long GeoLine::densifyXY(double tolerance, Polyline& xy) const {
    xy.clear();
    double fraction = 1.0;
    if (const long result = findStep(tolerance, fraction)) return result;

    // The step suits the line's start; where the line bends more further on, it is halved again.
    for (auto chords = static_cast<size_t>(1.0 / fraction); xy.empty(); chords *= 2) {
        if (chords >= kMaxPositions) return status::kTooManyPositions;
        if (const long result = tryChords(chords, tolerance, xy)) return result;
    }
    return status::kOk;
}

long GeoLine::densify(double tolerance, Polyline& lonLat) const {
    if (const long result = densifyXY(tolerance, lonLat)) return result;
    // An accepted line has at least two points, so this is never 0. Five points make four chords,
    // at 0, 0.25, 0.5, 0.75 and 1.
    const auto chords = static_cast<double>(lonLat.size() - 1);
    for (size_t i = 0; i < lonLat.size(); ++i) lonLat[i] = lonLatAt(static_cast<double>(i) / chords).toPoint();
    return status::kOk;
}

}  // namespace orven
