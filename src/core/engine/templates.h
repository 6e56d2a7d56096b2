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
/// written so that bash, history expansion included, reads back exactly the value at the
/// field's place: bare (quoted with patterns and a leading "~/" kept active), between single or
/// double quotes, in $'…', in ${x:-…}, inside $( ) or backquotes, in a here-document's body, in a
/// comment, in an arithmetic expression. A field without a value stays as written, braces
/// included, and so does one whose value cannot be written at its place (see unwritableFields).
std::string fill(std::string_view templ, const FieldValues& values);

/// The fields, in order of first appearance, whose value is not blank but cannot be written
/// where they stand, so that fill leaves them as written: in the body of a here-document with a
/// quoted delimiter (<<'EOF'), a value with a line that would end the body or lose its leading
/// tabs; between the single quotes that a double-quoted ${x:-'…'} keeps, a value with "'", "!"
/// or a line break; in an arithmetic expression, a value with quotes, "$", "!" or other
/// characters that are no part of an expression; a field that is part of a here-document's
/// delimiter or whose first brace bash reads with the character before it (\{{x}}, ${{x}});
/// anywhere, a value with a NUL byte.
std::vector<std::string> unwritableFields(std::string_view templ, const FieldValues& values);

}  // namespace quillo
