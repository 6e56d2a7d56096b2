// Writes the table of which catalogue steps make or complete the records found under each name,
// so that a program explaining one line builds only the steps its words need.
//
// It builds the whole catalogue step by step and notes, for every record, the step that made it
// and the later steps that changed it (a print of the record's content, compared after each step).
// Then it checks the table: each set of steps, built alone, must give exactly the records that the
// whole catalogue has under those names. A record that comes out differently (a step that reads
// another step's records) is given every step, and the tool says which one it was.
//
// Usage: quillo_catalogue_keys OUTPUT.inc
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/catalogue/steps.h"
#include "core/text.h"

namespace {

using quillo::CommandRecord;
using quillo::StepSet;

template <class F>
std::string fn(const F& f) {
  return f ? std::string(f.target_type().name()) : std::string("-");
}

void put(std::ostringstream& o, const quillo::Choices& list) {
  for (const auto& c : list) o << c.value << '\x1f' << c.label << '\x1e';
  o << '|';
}

// Everything of a record that explaining, building or completing reads, as text. Functions are
// told apart by the type of what they hold (each lambda has its own).
std::string print(const CommandRecord& r) {
  std::ostringstream o;
  o << static_cast<int>(r.shell) << '|' << static_cast<int>(r.category) << '|' << r.name << '|' << r.summary << '|'
    << r.keywords << '|';
  for (const auto& opt : r.options) {
    for (const auto& f : opt.flags) o << f << ' ';
    o << '|' << opt.desc << '|' << opt.group << '|' << opt.replaces << '|' << opt.explainOnly << opt.tail << opt.persist
      << opt.manual << static_cast<int>(opt.syntax) << '|' << opt.warn << '|' << opt.warnId << '|' << opt.before << '|';
    if (opt.value) {
      const auto& v = *opt.value;
      o << "V" << v.label << '|' << v.placeholder << '|' << v.optional << v.many << v.command << v.script << '|'
        << v.dash << '|' << fn(v.describe) << '|';
      put(o, v.choices);
      put(o, v.suggestions);
    }
    o << '\n';
  }
  for (const auto& a : r.args) {
    o << "A" << a.name << '|' << a.label << '|' << a.placeholder << '|' << a.required << a.many << a.one << a.glob
      << a.explainOnly << a.raw << a.assign << a.expand << a.script << static_cast<int>(a.remote) << '|' << a.flag
      << '|' << a.dash << '|' << fn(a.describe) << '|' << fn(a.describeIn) << '|';
    put(o, a.suggestions);
    for (const auto& [k, v] : a.labelWhen) o << k << '=' << v << ',';
    o << '\n';
  }
  for (const auto& a : r.aliases) o << a << ',';
  o << '|';
  for (const auto& a : r.bareAliases) o << a << ',';
  o << '|' << r.sudo << r.builtin << r.exact << static_cast<int>(r.order) << r.noDash << '|' << r.number << '|'
    << static_cast<int>(r.numberForm) << r.plusNo << r.dashNo << '|' << r.mergeLast << '|' << r.endsOptions << '|'
    << r.argEndsOptions << r.chains << r.bareFirst << r.runs << r.ordered << r.explainOnly << r.fromManual << '|'
    << r.man << '|' << r.manualLang << '|';
  for (const auto& [c, d] : r.bare) o << c << '=' << d << ',';
  o << '|';
  for (const auto& [c, d] : r.bareOptions) o << c << '=' << d << ',';
  o << '|';
  for (const auto& [k, v] : r.same) o << k << '=' << v << ',';
  o << '|' << (r.positional ? r.positional->source() : std::string("-")) << '|';
  for (const auto& n : r.positionalNames) o << n << ',';
  o << '|';
  for (const auto& n : r.needs) {
    for (const auto& a : n.any) o << a << ' ';
    o << '/' << n.when << '/' << n.msg << ',';
  }
  o << '|' << fn(r.check) << '|' << fn(r.canEdit) << '|' << fn(r.format) << '|' << fn(r.reader);
  return o.str();
}

// A record's identity across steps: its shell and name, and which one of that name it is.
std::vector<std::string> identities(const std::vector<const CommandRecord*>& records) {
  std::map<std::string, int> seen;
  std::vector<std::string> out;
  for (const auto* r : records) {
    std::string id = std::to_string(static_cast<int>(r->shell)) + ":" + r->name;
    out.push_back(id + "#" + std::to_string(seen[id]++));
  }
  return out;
}

// The names under which the engine looks a record up: its name, aliases and bare aliases, and the
// first word of a sub-command's name (git stash is found from git). PowerShell names are matched
// without case.
std::vector<std::string> keysOf(const CommandRecord& r) {
  std::vector<std::string> keys;
  auto add = [&](const std::string& k) {
    if (k.empty()) return;
    keys.push_back(r.shell == quillo::Shell::powershell ? quillo::text::toLower(k) : k);
    const auto space = k.find(' ');
    if (space != std::string::npos)
      keys.push_back(r.shell == quillo::Shell::powershell ? quillo::text::toLower(k.substr(0, space))
                                                          : k.substr(0, space));
  };
  add(r.name);
  for (const auto& a : r.aliases) add(a);
  for (const auto& a : r.bareAliases) add(a);
  return keys;
}

std::string cString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillo_catalogue_keys OUTPUT.inc\n");
    return 2;
  }
  const std::size_t steps = quillo::catalogueStepCount();

  // Who made and who changed each record.
  std::map<std::string, std::string> before;
  std::map<std::string, StepSet> made;
  StepSet always = 0;
  std::size_t cronMonths = 0, cronDays = 0;
  bool lost = false;
  quillo::watchCatalogueSteps(
      [&](std::size_t step, const std::vector<const CommandRecord*>& records, const quillo::QuilloData& data) {
        const StepSet bit = StepSet{1} << step;
        const auto ids = identities(records);
        std::map<std::string, std::string> now;
        for (std::size_t i = 0; i < records.size(); ++i) {
          std::string p = print(*records[i]);
          auto it = before.find(ids[i]);
          if (it == before.end() || it->second != p) made[ids[i]] |= bit;
          now.emplace(ids[i], std::move(p));
        }
        for (const auto& [id, p] : before)
          if (!now.count(id)) {
            std::fprintf(stderr, "catalogue step %s removed or renamed the record %s\n",
                         std::string(quillo::catalogueStepName(step)).c_str(), id.c_str());
            lost = true;
          }
        // Data that is not a record (the calendar names of crontab lines) comes from steps built always.
        if (data.cronNames.months.size() != cronMonths || data.cronNames.days.size() != cronDays) always |= bit;
        cronMonths = data.cronNames.months.size();
        cronDays = data.cronNames.days.size();
        before = std::move(now);
      });
  if (lost) return 1;

  // Check every set of steps alone against the whole catalogue.
  const quillo::QuilloData whole = quillo::buildCatalogue();
  std::vector<const CommandRecord*> wholeRecords;
  for (const auto& r : whole.commands) wholeRecords.push_back(&r);
  const auto wholeIds = identities(wholeRecords);
  std::map<std::string, std::string> wholePrint;
  for (std::size_t i = 0; i < wholeRecords.size(); ++i) wholePrint[wholeIds[i]] = print(*wholeRecords[i]);

  // The records that a set of steps gives as in the whole catalogue.
  auto matching = [&](StepSet mask) {
    const quillo::QuilloData part = quillo::buildCatalogue(mask);
    std::vector<const CommandRecord*> partRecords;
    for (const auto& r : part.commands) partRecords.push_back(&r);
    const auto partIds = identities(partRecords);
    std::set<std::string> same;
    for (std::size_t i = 0; i < partRecords.size(); ++i)
      if (print(*partRecords[i]) == wholePrint[partIds[i]]) same.insert(partIds[i]);
    return same;
  };
  std::map<StepSet, std::vector<std::string>> byMask;
  for (const auto& [id, mask] : made) byMask[mask | always].push_back(id);
  int widened = 0;
  for (const auto& [mask, ids] : byMask) {
    const auto same = matching(mask);
    for (const auto& id : ids) {
      if (same.count(id)) continue;
      // A record that reads the records of other steps (one that copies another's options):
      // the one step that completes it, else every step.
      StepSet fixed = quillo::kAllSteps;
      for (std::size_t step = 0; step < steps && fixed == quillo::kAllSteps; ++step) {
        const StepSet more = mask | (StepSet{1} << step);
        if (more != mask && matching(more).count(id)) fixed = more;
      }
      made[id] = fixed;
      if (fixed == quillo::kAllSteps) {
        std::fprintf(stderr,
                     "catalogue record %s: its steps do not give the record of the whole catalogue, "
                     "even with one more; it is built with every step\n",
                     id.c_str());
        ++widened;
      }
    }
  }

  std::map<std::string, StepSet> keys;
  for (std::size_t i = 0; i < wholeRecords.size(); ++i)
    for (const auto& k : keysOf(*wholeRecords[i])) keys[k] |= made[wholeIds[i]] | always;

  std::ofstream out(argv[1]);
  out << "// Generated by quillo_catalogue_keys from the catalogue's records: do not edit.\n";
  out << "// The steps of " << steps << " that make or complete the records found under each name.\n";
  out << "constexpr StepSet kAlwaysBuilt = 0x" << std::hex << always << std::dec << "u;\n";
  out << "constexpr int kWidenedRecords = " << widened << ";\n";
  out << "constexpr KeySteps kKeySteps[] = {\n";
  for (const auto& [k, mask] : keys) out << "    {" << cString(k) << ", 0x" << std::hex << mask << std::dec << "u},\n";
  out << "};\n";
  return out ? 0 : 1;
}
