/*
 * Measures how the time to read a style file grows when it holds 1000 styles instead of 100, for
 * seven file formats. Each format is a constant that pairs a writer with a reader, both giving a
 * status that is zero on success. The benchmark has the format write its own two input files to
 * scratch paths, then passes two reading jobs to measureRatio, so writing is never timed. A
 * nonzero status at any point aborts the run.
 */
#include <filesystem>

#include "benchmarks/ratio.h"
#include "orven/files/border_factory.h"
#include "orven/files/border_style_file.h"
#include "orven/grid/files/factory.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/scalebar/definitions/legacy_factory.h"
#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/subgrad/definition_factory.h"

using namespace orven;

/// The legacy grid writer is private.
struct orven::LegacyGridWriterAccess {
    // The qualified name means that a header must already declare this struct, and the call
    // compiles only because the factory grants it access. Renaming the struct would break both.
    static long save(ORVENGeogGridFactory21& file, const std::string& path) { return file.save(path); }
};

namespace {

using Names = std::vector<ORVENUString>;

/// A file format: how to write a file of styles with these names, and how to read it. Both give a status.
struct Format {
    // Ends the scratch file's name, dot included.
    const char* extension;
    long (*write)(const Names& names, const std::string& path);
    long (*read)(const std::string& path);
};

// Arguments for the readers, whose values nothing here looks at afterwards. They stand at
// namespace scope because the lambdas below must capture nothing in order to convert to plain
// function pointers.
bool isReadOnly = false;
ORVENUString messages;

ORVENGeogStandardBorderStyle borderStyle(const ORVENUString& name) {
    ORVENGeogStandardBorderStyle style;
    style.setName(name);
    return style;
}

// Serves both grid factories, which share the addStyle call. One style object is passed each time
// with only its name changed.
template <class Factory>
void addGridStyles(const Names& names, Factory& file) {
    ORVENGeographicGridDisplayAttributes style;
    for (const ORVENUString& name : names) {
        style.setName(name);
        file.addStyle(style);
    }
}

// The caller must name Factory, which can't be deduced, while Record follows from the argument.
// The record comes by value, so its key can be overwritten for each name and its other fields stay
// as the caller set them.
template <class Factory, class Record>
long writeScaleBars(const Names& names, const std::string& path, Record record) {
    Factory file;
    for (const ORVENUString& name : names) {
        record.key = name;
        file.addScaleBarDefinition(record);
    }
    return file.writeScaleBarDefinitionFile(path.c_str());
}

// For factories that read the file in their constructor and keep the outcome for getStatus.
template <class Factory>
long readByConstructing(const std::string& path) {
    return Factory(path, isReadOnly).getStatus();
}

template <class Factory>
long readGrid(const std::string& path) {
    return Factory().open(path, isReadOnly);
}

constexpr Format kBorderXml{".bsd",
                            [](const Names& names, const std::string& path) -> long {
                                // The stated return type lets the lambda convert to the `long`
                                // function pointer even where the factory's own call returns
                                // another integer type.
                                ORVENBorderDefinitionFactory file;
                                for (const ORVENUString& name : names)
                                    file.addBorderDefinition(name, borderStyle(name));
                                return file.writeBorderDefinitionFile(path);
                            },
                            [](const std::string& path) -> long { return ORVENBorderDefinitionFactory().open(path); }};

// Shares its extension, and so its scratch paths, with kBorderXml. That works because each
// benchmark removes its files before the next one starts.
constexpr Format kBorderLegacy{
    ".bsd",
    [](const Names& names, const std::string& path) {
        ORVENGeogBorderStyleFile file;
        for (const ORVENUString& name : names) file.addStyle(borderStyle(name), nullptr);
        return file.saveAs(path, messages);
    },
    [](const std::string& path) { return ORVENGeogBorderStyleFile().open(path, messages, isReadOnly, false); }};

constexpr Format kGridXml{".grd",
                          [](const Names& names, const std::string& path) {
                              ORVENGeogGridFactory file;
                              addGridStyles(names, file);
                              return file.save(path);
                          },
                          readGrid<ORVENGeogGridFactory>};

constexpr Format kGridLegacy{".grd",
                             [](const Names& names, const std::string& path) {
                                 ORVENGeogGridFactory21 file;
                                 addGridStyles(names, file);
                                 return LegacyGridWriterAccess::save(file, path);
                             },
                             readGrid<ORVENGeogGridFactory21>};

constexpr Format kScaleBarXml{".ssd",
                              [](const Names& names, const std::string& path) {
                                  return writeScaleBars<ORVENScaleBarXMLDefinitionFactory>(names, path,
                                                                                           ScaleBarXmlDefinition());
                              },
                              readByConstructing<ORVENScaleBarXMLDefinitionFactory>};

constexpr Format kScaleBarLegacy{".ssd",
                                 [](const Names& names, const std::string& path) {
                                     ScaleBarDefinition record;
                                     // Set here because writeScaleBars fills in nothing but the
                                     // key.
                                     record.type = "REGULAR";
                                     return writeScaleBars<ORVENScaleBarDefinitionFactory>(names, path, record);
                                 },
                                 readByConstructing<ORVENScaleBarDefinitionFactory>};

constexpr Format kSubGrad{".sgd",
                          [](const Names& names, const std::string& path) -> long {
                              SubGradDefinitionFactory file;
                              SubGradDefinition definition;
                              for (const ORVENUString& name : names) {
                                  definition.name = name;
                                  file.addSubGradDefinition(definition);
                              }
                              return file.writeSubGradDefinitionFile(path);
                          },
                          readByConstructing<SubGradDefinitionFactory>};

void TenTimesTheStyles(benchmark::State& state, const Format& format) {
    // Writes a file of `count` styles and reads it once untimed, so that a format that can't read
    // its own output stops here and not within a measurement.
    const auto fileOf = [&](int count) {
        Names names;
        // The names are all different: a count of 100 gives Style0 to Style99.
        for (int i = 0; i < count; ++i) names.push_back("Style" + std::to_string(i));
        // The count is part of the name, for instance "100.grd" and "1000.grd", which keeps the
        // two files of one format apart.
        const std::string path = scratchPath(std::to_string(count) + format.extension);
        if (format.write(names, path) || format.read(path)) std::abort();
        return path;
    };
    const std::string few = fileOf(100), many = fileOf(1000);
    const auto reading = [&](const std::string& path) {
        // The path is copied into the job, while the format is only referred to and has to outlive
        // it, as the namespace constants do.
        return [&format, path] {
            if (format.read(path)) std::abort();
        };
    };
    // Time in proportion to the number of styles gives a ratio of about 10, and quadratic time one
    // near 100. The bound of 15 lies between, and measureRatio only reports it beside the ratio.
    measureRatio(state, 15, reading(many), reading(few));
    for (const std::string& path : {few, many}) std::filesystem::remove(path);
}
// Ten iterations are ten turns of measureRatio, five starting with the large file and five with
// the small one.
BENCHMARK_CAPTURE(TenTimesTheStyles, border_xml, kBorderXml)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, border_legacy, kBorderLegacy)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, grid_xml, kGridXml)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, grid_legacy, kGridLegacy)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, scalebar_xml, kScaleBarXml)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, scalebar_legacy, kScaleBarLegacy)->Iterations(10);
BENCHMARK_CAPTURE(TenTimesTheStyles, subgrad, kSubGrad)->Iterations(10);

}  // namespace
