#pragma once

#include <string>

#include "orven/model/corners.h"
#include "orven/platform/canvas/drawing_tool.h"

/// What ends the program: the file, the step that failed on it, and the library's status.
struct Failure {
    std::string file;
    std::string step;
    long status;
};

/// A file named on the command line, with the key of the definition that is wanted from it.
struct InputFile {
    std::string path;
    /// Empty for the file's first definition.
    std::string key = {};

    /// Throws a `Failure` unless the status is 0.
    void check(long status, const char* step) const {
        if (status != 0) throw Failure{path, step, status};
    }

    ORVENUString keyAmong(const ORVENArray<ORVENUString>& keys) const {
        return key.empty() && !keys.empty() ? keys.front() : ORVENUString(key);
    }
};

/// The chart that a start-up file describes: all that the features need to know of it.
struct Sheet {
    /// `angle` is how far a chart-aligned system is turned on the page, in radians.
    Sheet(const InputFile& startupFile, double angle);

    /// It has the neatline's extent as its cover.
    std::unique_ptr<ORVENMap> map;
    ORVENBorderCorners corners;
    bool isCurved = true;
    /// The closed ring in XY, densified when the neatline is curved.
    orven::Polyline neatline;
    /// The neatline, and what has been put around it so far.
    orven::Extent occupied;
};

// Each reads one definition from its kind of style file, makes the feature and draws it, and gives the definition's
// key.

ORVENUString drawBorder(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view);
ORVENUString drawSubGrad(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view);
ORVENUString drawScaleBar(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view);
ORVENUString drawGrid(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view);
