#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;

namespace {

/// Cuts `distance` off the front of a line, or returns false when the line is shorter than that.
/// A cut that comes within `tolerance` of a vertex is made at the vertex.
bool dropFront(Polyline& line, double distance, double tolerance) {
    size_t next = 1;
    for (; distance > tolerance; ++next) {
        if (next >= line.size()) return false;
        const Vector from(line[next - 1]), step = Vector(line[next]) - from;
        if (distance < step.length() - tolerance) {
            line[next - 1] = (from + step * (distance / step.length())).toPoint();
            break;
        }
        distance -= step.length();
    }
    line.erase(line.begin(), line.begin() + static_cast<long>(std::min(next - 1, line.size())));
    return true;
}

/// Keeps the first `length` of a line, at least two points, or returns false when the line is shorter than that.
bool keepFront(Polyline& line, double length) {
    if (length <= kTolerance) {
        line = {line.front(), line.front()};
        return true;
    }
    for (size_t next = 1; next < line.size(); ++next) {
        const Vector from(line[next - 1]), step = Vector(line[next]) - from;
        if (length <= step.length() + kTolerance) {
            if (length < step.length() - kTolerance) line[next] = (from + step * (length / step.length())).toPoint();
            line.resize(next + 1);
            return true;
        }
        length -= step.length();
    }
    return false;
}

}  // namespace

const long llFormatter::makeParallelFrame(const Polyline& frame, double offset, Polyline& out) {
    if (compareWithTolerance(offset, 0.0) == 0) return store(out, frame);
    if (frame.size() < 2) return status::kOk;

    // Going once more along the first segment gives the closing corner its join like any other.
    Polyline lapped = frame, shifted;
    lapped.push_back(frame[1]);
    makeParallelLine(lapped, shifted, offset);
    if (shifted.size() < 3) return status::kOk;
    shifted.pop_back();
    shifted.front() = shifted.back();
    out.insert(out.end(), shifted.begin(), shifted.end());
    return status::kOk;
}

long llFormatter::getSegment(const Polyline& line, double start, double length, Polyline& piece) {
    if (line.size() < 2) return status::kMissing;
    Polyline cut = line;
    const long result = !dropFront(cut, start, kTolerance) ? status::kStartBeyondLine
                        : !keepFront(cut, length)          ? status::kEndBeyondLine
                                                           : status::kOk;
    piece = result ? line : std::move(cut);
    return result;
}

long llFormatter::getSegment(const Polyline& line, double start, Polyline& piece) {
    constexpr double kVertexSnap = 1e-5;
    piece = line;
    return dropFront(piece, start, kVertexSnap) ? status::kOk : status::kStartBeyondLine;
}

long llFormatter::extendLine(double length, bool atEnd, Polyline& line) {
    if (!(length > 0.0 && std::isfinite(length)) || line.size() < 2) return status::kMissing;
    const Vector chord = Vector(line.back()) - Vector(line.front());
    const Vector reach = (chord.length() > 0 ? chord / chord.length() : Vector(1.0, 0.0)) * length;
    if (atEnd) {
        line.push_back((Vector(line.back()) + reach).toPoint());
    } else {
        line.insert(line.begin(), (Vector(line.front()) - reach).toPoint());
    }
    return status::kOk;
}
