/*
 * Turns coordinate systems into comma-separated text and back. Reading splits the text into
 * trimmed fields, finds the type's code, and builds the ellipsoid, then the projection on it, then
 * the system, whose status decides whether the caller gets it. Writing puts out the same fields in
 * the same order, so the tables of codes and numbers are part of the stored format and must change
 * for both directions at once.
 */
#include "orven/platform/coordinates/map_definition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

using namespace orven;

namespace {

using Parameters = ORVENProjectionParameters;
using Fields = std::span<const ORVENUString>;

/// By `COSYS_TYPE`.
constexpr const char* kSystemCodes[] = {"NRMR", "LLDG", "NEMR", "CHMR"};

// The order of the numbers behind the projection's code. Moving an entry would give the numbers in
// stored definitions another meaning.
constexpr double Parameters::*kNumbers[] = {&Parameters::centralMeridian,   &Parameters::originLatitude,
                                            &Parameters::standardParallel1, &Parameters::standardParallel2,
                                            &Parameters::scaleFactor,       &Parameters::falseEasting,
                                            &Parameters::falseNorthing,     &Parameters::azimuth};

ORVENArray<ORVENUString> splitAtCommas(const ORVENUString& text) {
    ORVENArray<ORVENUString> fields;
    // The `<=` yields an empty last field after a closing comma, so "a," has two fields, and one
    // empty field for an empty text. `parseDefinition` relies on there being a first field.
    for (size_t start = 0; start <= text.length();) {
        const size_t end = std::min(text.find(",", start), text.length());
        fields.push_back(text.substr(start, end - start));
        fields.back().trim();
        start = end + 1;
    }
    return fields;
}

bool findSystemType(const ORVENUString& code, ORVEN::COSYS_TYPE& type) {
    const auto* found = std::find(std::begin(kSystemCodes), std::end(kSystemCodes), code);
    if (found == std::end(kSystemCodes)) return false;
    // The position in the table is the enum's value, so both must keep the same order.
    type = static_cast<ORVEN::COSYS_TYPE>(found - kSystemCodes);
    return true;
}

/// Stricter than `parseDouble`: "5x" in a map definition is a slip, not a number with a unit.
bool parseWholeField(const ORVENUString& field, double& value) {
    // `from_chars` takes a minus sign but no plus.
    const std::string text = field.substr(field.startsWith("+") ? 1 : 0).utf8();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The last test is for "inf" and "nan", which `from_chars` reads as numbers.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

ORVENType<ORVENProjection> parseProjection(Fields fields, const ORVENEllipsoid& ellipsoid) {
    ORVENProjection::PROJ_TYPE type{};
    // Exactly nine fields: the projection's code and eight numbers. A missing or surplus one is
    // refused.
    if (fields.size() != 1 + std::size(kNumbers) || !ORVENProjectionKinds::findType(fields[0], type)) return nullptr;
    Parameters parameters;
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        if (!parseWholeField(fields[i + 1], parameters.*kNumbers[i])) return nullptr;
    }
    return ORVENProjection::create(type, ellipsoid, parameters);
}

bool parseDefinition(Fields fields, ORVENCoordSystem::Definition& definition) {
    // A key may itself be a code, so the code is looked for behind the key and the name first.
    if (fields.size() > 2 && findSystemType(fields[2], definition.type)) {
        // In "NEMR,Harbour,LLDG,WG84" the third field is a code, so "NEMR" is the key and the
        // system is geographic.
        definition.key = fields[0];
        definition.name = fields[1];
        // From here on the first field is the type's code in both forms of the text.
        fields = fields.subspan(2);
    } else if (!findSystemType(fields[0], definition.type)) {
        return false;
    }
    // Fields behind those that the type needs are ignored here and for geographic systems, because
    // `toStrings` writes them for every type.
    if (definition.type == ORVEN::PLANE) return true;
    if (fields.size() < 2) return false;
    // An unknown name isn't refused at this point; its status reaches the caller through the
    // finished system.
    definition.ellipsoid = ORVENEllipsoid(fields[1]);
    if (definition.type == ORVEN::GEOGRAPHIC) return true;
    definition.projection = parseProjection(fields.subspan(2), definition.ellipsoid);
    return definition.projection != nullptr;
}

}  // namespace

ORVENType<ORVENCoordSystem> ORVENMapDefinitionFactory::fromStrings(const ORVENUString& coordSystem,
                                                                   const ORVENUString& datum,
                                                                   const ORVENUString& scaler,
                                                                   const ORVENChartAlignment* alignment, long& result) {
    ORVENCoordSystem::Definition definition;
    // Set in advance for the early return; the system's own status replaces it at the end.
    result = status::kBadCoordSystem;
    if (!parseDefinition(splitAtCommas(coordSystem), definition)) return nullptr;
    // An ellipsoid "WG84" without a given datum gets "WG84,NONE".
    definition.datum = datum.isEmpty() ? definition.ellipsoid.getDatumTx().toString(result) : datum;
    definition.scaler = scaler.isEmpty() ? ORVENScaler(definition.type) : ORVENScaler(scaler);
    if (alignment) definition.alignment = *alignment;

    auto system = std::make_unique<ORVENCoordSystem>(std::move(definition));
    result = system->getStatus();
    // The caller gets a system exactly when `result` is zero.
    if (result) system.reset();
    return system;
}

long ORVENMapDefinitionFactory::toStrings(const ORVENCoordSystem& system, ORVENUString& coordSystem,
                                          ORVENUString& datum, ORVENUString& scaler) {
    if (system.isNotOk()) return system.getStatus();
    const ORVENCoordSystem::Definition& definition = system.getDefinition();
    const ORVENProjection* projection = system.getProjection();
    // A system without a projection writes an empty code and the default numbers, so the text has
    // thirteen fields for every type.
    const Parameters parameters = projection ? projection->getParameters() : Parameters();

    coordSystem = definition.key + "," + definition.name + "," + kSystemCodes[definition.type] + "," +
                  definition.ellipsoid.getName() + "," + (projection ? codeOf(projection->getProjType()) : "");
    for (const auto number : kNumbers) {
        coordSystem += ",";
        coordSystem.formatDouble(parameters.*number);
    }
    datum = definition.datum;
    return definition.scaler.getScalerStr(scaler);
}

bool ORVENMapDefinitionFactory::startsWithCode(const ORVENUString& text) {
    // Compares only the beginning: a text that leads with a key and a name gives false unless its
    // key happens to begin with a code.
    return std::any_of(std::begin(kSystemCodes), std::end(kSystemCodes),
                       [&](const char* code) { return text.startsWith(code); });
}
