#pragma once
// Favourite and recipe templates: commands holding fields written between double braces, such as
// "ssh marie@{{serveur}}", that the user fills in each time. Filling escapes every value for the
// quotes around its field, so that whatever is typed stays one literal value for the shell.
// Docker's own templates ({{.Names}}, {{json .}}) are not fields.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

/// The values typed for a template's fields, keyed by field name.
using FieldValues = std::map<std::string, std::string>;

/// The distinct field names of a template, in order of first appearance.
std::vector<std::string> fields(std::string_view templ);

/// The template with each field whose value is not blank replaced by that value (trimmed),
/// escaped for its place: inside single quotes, inside double quotes, or bare (quoted for bash
/// with patterns kept active). A field without a value stays as written, braces included.
std::string fill(std::string_view templ, const FieldValues& values);

}  // namespace quillo
