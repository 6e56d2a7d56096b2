#include "cli/render.h"

#include "core/i18n.h"

namespace quillo::cli {

namespace {

using nlohmann::ordered_json;

ordered_json noticeJson(const Notice& n) { return ordered_json{{"level", n.level}, {"text", tr(n.text)}}; }

ordered_json partJson(const ExplainPart& p);

ordered_json partsJson(const std::vector<ExplainPart>& parts) {
  ordered_json out = ordered_json::array();
  for (const auto& p : parts) out.push_back(partJson(p));
  return out;
}

ordered_json partJson(const ExplainPart& p) {
  if (p.isOp()) return ordered_json{{"type", "op"}, {"raw", p.raw}, {"desc", tr(p.desc)}};
  ordered_json j;
  j["type"] = "command";
  j["name"] = p.name;
  j["summary"] = tr(p.summary);
  j["known"] = p.known;
  j["complete"] = p.complete;
  ordered_json items = ordered_json::array();
  for (const auto& it : p.items) {
    ordered_json item{{"raw", it.raw}, {"desc", tr(it.desc)}};
    if (it.unknown) item["unknown"] = true;
    if (!it.warn.empty()) item["warn"] = tr(it.warn);
    items.push_back(std::move(item));
  }
  j["items"] = std::move(items);
  ordered_json nested = ordered_json::array();
  for (const auto& n : p.nested) nested.push_back(ordered_json{{"label", tr(n.label)}, {"parts", partsJson(n.parts)}});
  j["nested"] = std::move(nested);
  ordered_json warnings = ordered_json::array();
  for (const auto& w : p.warnings) warnings.push_back(noticeJson(w));
  j["warnings"] = std::move(warnings);
  if (p.manual) {
    ordered_json manual;
    if (p.manual->cmd) manual["cmd"] = p.manual->cmd->name;
    ordered_json pages = ordered_json::array();
    for (const auto& page : p.manual->pages) {
      ordered_json pj{{"page", page.page}};
      if (!page.key.empty()) pj["key"] = page.key;
      pages.push_back(std::move(pj));
    }
    manual["pages"] = std::move(pages);
    j["manual"] = std::move(manual);
  }
  if (!p.alias.empty()) j["alias"] = p.alias;
  return j;
}

struct Style {
  bool on;
  std::string operator()(const char* code, const std::string& s) const {
    return on ? std::string("\033[") + code + "m" + s + "\033[0m" : s;
  }
};

void renderParts(const std::vector<ExplainPart>& parts, const Style& style, const std::string& indent, std::string& out) {
  for (const auto& p : parts) {
    if (p.isOp()) {
      std::string shown = p.raw == "\n" ? "↵" : p.raw;
      out += indent + style("1;36", shown) + "  " + tr(p.desc) + "\n";
      continue;
    }
    std::string head = p.name.empty() ? std::string() : style("1", p.name);
    std::string summary = tr(p.summary);
    if (!p.known) summary = style("35", summary);
    out += indent + head + (head.empty() || summary.empty() ? "" : " — ") + summary + "\n";
    for (const auto& it : p.items) {
      std::string line = indent + "    " + style(it.unknown ? "35" : "32", it.raw) + "  " + tr(it.desc);
      if (!it.warn.empty()) line += "  " + style("1;31", "⚠");
      out += line + "\n";
    }
    for (const auto& n : p.nested) {
      out += indent + "    " + style("2", tr(n.label) + tr(" : ")) + "\n";
      renderParts(n.parts, style, indent + "      ", out);
    }
  }
}

}  // namespace

ordered_json explainJson(const ExplainResult& result) {
  ordered_json j;
  j["shell"] = result.shell;
  j["parts"] = partsJson(result.parts);
  ordered_json warnings = ordered_json::array();
  for (const auto& w : result.warnings) warnings.push_back(noticeJson(w));
  j["warnings"] = std::move(warnings);
  j["complete"] = result.complete;
  return j;
}

std::string explainText(const ExplainResult& result, bool colour) {
  Style style{colour};
  std::string out;
  for (const auto& w : result.warnings) {
    bool isDanger = w.level == "danger";
    std::string label = tr(isDanger ? "Danger" : "Attention");
    out += style(isDanger ? "1;31" : "1;33", "⚠ " + label) + "  " + tr(w.text) + "\n";
  }
  if (!result.warnings.empty()) out += "\n";
  renderParts(result.parts, style, "", out);
  if (!result.complete) {
    out += "\n" + style("33", tr("Analyse incomplète : des éléments ne sont pas reconnus. L'absence d'alerte ne garantit pas que la commande est sans danger.")) + "\n";
  }
  return out;
}

}  // namespace quillo::cli
