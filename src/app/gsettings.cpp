/*
 * Registers a custom GNOME keyboard shortcut by running the gsettings program and reading the text
 * it prints. Each command goes through run(), which blocks until the program ends or a time limit
 * passes. keys() reports the current state; set() checks for a clash, then writes the entry and
 * the list of entries. The parsing functions refuse text they do not fully understand, because
 * set() writes back a list built from what was read.
 */
#include "app/gsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/i18n.h"

namespace quillo::app::gsettings {
namespace {

// In milliseconds, for starting and for running. They apply to each command, and keys() or set()
// runs several, so the waits add up on the calling thread.
constexpr int kStartMs = 2000;
constexpr int kRunMs = 4000;

// A relocatable schema has no path of its own, so gsettings needs it written as schema:path.
QString customSchema(const QString& path) { return QLatin1String(kCustomBinding) + QLatin1Char(':') + path; }

/// Reads one quoted string at `pos` (which holds the quote); moves `pos` past it.
std::optional<QString> readQuoted(const QString& s, qsizetype& pos) {
  if (pos >= s.size()) return std::nullopt;
  const QChar quote = s[pos];
  if (quote != QLatin1Char('\'') && quote != QLatin1Char('"')) return std::nullopt;
  QString out;
  for (++pos; pos < s.size(); ++pos) {
    const QChar c = s[pos];
    // A backslash makes the next character literal, except for n and t: 'it\'s' reads as it's. A
    // backslash at the very end is an error.
    if (c == QLatin1Char('\\')) {
      if (++pos >= s.size()) return std::nullopt;
      const QChar e = s[pos];
      if (e == QLatin1Char('n'))
        out += QLatin1Char('\n');
      else if (e == QLatin1Char('t'))
        out += QLatin1Char('\t');
      else
        out += e;
    } else if (c == quote) {
      ++pos;
      return out;
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

void skipSpaces(const QString& s, qsizetype& pos) {
  while (pos < s.size() && s[pos].isSpace()) ++pos;
}

}  // namespace

std::optional<QString> parseString(const QString& printed) {
  const QString s = printed.trimmed();
  qsizetype pos = 0;
  auto value = readQuoted(s, pos);
  // The string must fill the whole text: 'a' 'b' is refused because reading stops at 3, before the
  // end.
  if (!value || pos != s.size()) return std::nullopt;
  return value;
}

std::optional<QStringList> parseStringArray(const QString& printed) {
  QString s = printed.trimmed();
  // An empty array is printed with its type, as @as [], since nothing in it shows what it holds.
  if (s.startsWith(QLatin1String("@as"))) s = s.mid(3).trimmed();
  if (!s.startsWith(QLatin1Char('[')) || !s.endsWith(QLatin1Char(']'))) return std::nullopt;
  QStringList items;
  qsizetype pos = 1;
  skipSpaces(s, pos);
  if (pos == s.size() - 1) return items;
  while (true) {
    skipSpaces(s, pos);
    // An item is required after each comma, so ['a',] gives none. An unreadable list must not pass
    // for an empty one, or set() would write it back without the user's entries.
    auto item = readQuoted(s, pos);
    if (!item) return std::nullopt;
    items << *item;
    skipSpaces(s, pos);
    if (pos >= s.size()) return std::nullopt;
    if (s[pos] == QLatin1Char(']')) return pos == s.size() - 1 ? std::optional(items) : std::nullopt;
    if (s[pos] != QLatin1Char(',')) return std::nullopt;
    ++pos;
  }
}

// Quotes for the GVariant text that gsettings reads, the reverse of readQuoted(): it's becomes
// 'it\'s'.
QString quote(const QString& text) {
  QString out = QStringLiteral("'");
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('\'')) out += QLatin1Char('\\');
    out += c;
  }
  return out + QLatin1Char('\'');
}

QString formatStringArray(const QStringList& items) {
  if (items.isEmpty()) return QStringLiteral("@as []");
  QStringList quoted;
  for (const QString& i : items) quoted << quote(i);
  return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Quotes for a shell, unlike quote(). A name with other characters goes between apostrophes, and
// an apostrophe inside closes, escapes and reopens them: l'app becomes 'l'\''app'.
QString selectionCommand(const QString& program) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%-]+$"));
  QString word = program;
  if (!plain.match(program).hasMatch()) {
    word = QStringLiteral("'");
    for (const QChar c : program) word += c == QLatin1Char('\'') ? QStringLiteral("'\\''") : QString(c);
    word += QLatin1Char('\'');
  }
  return word + QStringLiteral(" --selection");
}

QString ownSelectionCommand() {
  // Without an application object Qt cannot tell the program's path, so the fixed command name
  // serves instead.
  const QString self = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  return self.isEmpty() ? QLatin1String(kCommand) : selectionCommand(self);
}

// Accepts /a/b/ but not /a/b or /a//b/: a slash at both ends and no empty part.
bool isBindingPath(const QString& path) {
  static const QRegularExpression shape(QStringLiteral("^/(?:[A-Za-z0-9_-]+/)+$"));
  return shape.match(path).hasMatch();
}

// The arguments reach the program directly, with no shell between, so values need only the quoting
// of quote(). A failure carries the program's error output when there is some, else its exit code.
Outcome<QString> GnomeShortcut::run(const QStringList& arguments) const {
  QProcess process;
  process.setProgram(program_);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(kStartMs)) return Outcome<QString>::fail(process.errorString());
  if (!process.waitForFinished(kRunMs)) {
    // The second wait lets the killed process be collected before `process` is destroyed.
    process.kill();
    process.waitForFinished(1000);
    return Outcome<QString>::fail(QStringLiteral("gsettings: délai dépassé"));
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    QString why = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (why.isEmpty()) why = QStringLiteral("gsettings: code %1").arg(process.exitCode());
    return Outcome<QString>::fail(why);
  }
  return Outcome<QString>::success(QString::fromUtf8(process.readAllStandardOutput()).trimmed());
}

bool GnomeShortcut::available() const {
  // A name with a slash is taken as a path; any other is searched for in PATH.
  if (program_.contains(QLatin1Char('/')) ? !QFileInfo::exists(program_)
                                          : QStandardPaths::findExecutable(program_).isEmpty())
    return false;
  const auto fixed = run({QStringLiteral("list-schemas")});
  // The split lines are compared whole, so a schema whose name merely begins the same way does not
  // count. Both schemas are needed: one holds the list of entries, the other describes an entry.
  if (!fixed.ok() || !fixed.value->split(QLatin1Char('\n')).contains(QLatin1String(kMediaKeys))) return false;
  const auto relocatable = run({QStringLiteral("list-relocatable-schemas")});
  return relocatable.ok() && relocatable.value->split(QLatin1Char('\n')).contains(QLatin1String(kCustomBinding));
}

// `failure` must not be null; it is written only when no list is returned.
std::optional<QStringList> GnomeShortcut::bindingPaths(QString* failure) const {
  const auto listed = run({QStringLiteral("get"), QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings")});
  if (!listed.ok()) {
    *failure = listed.failure;
    return std::nullopt;
  }
  auto paths = parseStringArray(*listed.value);
  if (!paths) *failure = QStringLiteral("gsettings: liste de raccourcis illisible");
  return paths;
}

// Success has three forms: no value when shortcuts cannot be managed here, an empty text when our
// entry is not listed or its keys cannot be read, and otherwise the keys. Only an unreadable list
// is a failure.
Outcome<std::optional<QString>> GnomeShortcut::keys() const {
  using Answer = Outcome<std::optional<QString>>;
  if (!available()) return Answer::success(std::nullopt);
  QString failure;
  const auto paths = bindingPaths(&failure);
  if (!paths) return Answer::fail(failure);
  if (!paths->contains(QLatin1String(kOurPath))) return Answer::success(QString());
  const auto binding = run({QStringLiteral("get"), customSchema(QLatin1String(kOurPath)), QStringLiteral("binding")});
  if (!binding.ok()) return Answer::success(QString());
  const auto keys = parseString(*binding.value);
  return Answer::success(keys ? *keys : QString());
}

std::optional<QString> GnomeShortcut::clash(const QStringList& paths) const {
  const QString wanted = QLatin1String(kProposedBinding);
  // The user's own shortcuts.
  for (const QString& path : paths) {
    // Our own entry is skipped, so that turning the shortcut on twice does not clash with itself.
    if (path == QLatin1String(kOurPath) || !isBindingPath(path)) continue;
    const auto binding = run({QStringLiteral("get"), customSchema(path), QStringLiteral("binding")});
    const auto keys = binding.ok() ? parseString(*binding.value) : std::nullopt;
    if (!keys || keys->compare(wanted, Qt::CaseInsensitive) != 0) continue;
    const auto name = run({QStringLiteral("get"), customSchema(path), QStringLiteral("name")});
    const auto shown = name.ok() ? parseString(*name.value) : std::nullopt;
    return shown && !shown->isEmpty() ? *shown : path;
  }
  // The desktop's own shortcuts: each line reads "schema key value", a value being a list of keys.
  static const char* const kDesktopSchemas[] = {"org.gnome.desktop.wm.keybindings", "org.gnome.shell.keybindings",
                                                "org.gnome.mutter.keybindings", kMediaKeys};
  // Searching with the quotes matches a whole key only: '<Super>b' is not found within
  // '<Shift><Super>b'.
  const QString quoted = quote(wanted);
  for (const char* schema : kDesktopSchemas) {
    const auto listed = run({QStringLiteral("list-recursively"), QLatin1String(schema)});
    if (!listed.ok()) continue;  // a schema this desktop does not have
    for (const QString& line : listed.value->split(QLatin1Char('\n'))) {
      const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (fields.size() < 3) continue;
      // A value may contain spaces, so the fields after the key are joined again: ['a', 'b'] was
      // split in two.
      const QString value = fields.mid(2).join(QLatin1Char(' '));
      if (value.contains(quoted, Qt::CaseInsensitive)) return fields[0] + QLatin1Char(' ') + fields[1];
    }
  }
  return std::nullopt;
}

Outcome<bool> GnomeShortcut::set(bool on) const {
  if (!available()) return Outcome<bool>::fail(QStringLiteral("gsettings indisponible"));
  QString failure;
  const auto paths = bindingPaths(&failure);
  if (!paths) return Outcome<bool>::fail(failure);
  const QString ours = QLatin1String(kOurPath);
  const QString schema = customSchema(ours);
  if (on) {
    // Checked before anything is written, which is what lets the message say that nothing was
    // changed.
    if (auto other = clash(*paths))
      return Outcome<bool>::fail(QString::fromStdString(
          quillo::tr("Super+B sert déjà au raccourci « {0} » : rien n'a été changé.", {other->toStdString()})));
    const std::pair<const char*, QString> values[] = {
        {"name", QStringLiteral("quillo")}, {"command", command_}, {"binding", QLatin1String(kProposedBinding)}};
    // The entry is filled in before its path joins the list, so a newly listed entry is already
    // complete. If a write fails, the list stays as it was, but values already written remain.
    for (const auto& [key, value] : values) {
      const auto done = run({QStringLiteral("set"), schema, QLatin1String(key), quote(value)});
      if (!done.ok()) return Outcome<bool>::fail(done.failure);
    }
    // A path already listed is not added again, so a repeated call only refreshes the values.
    if (!paths->contains(ours)) {
      const auto done = run({QStringLiteral("set"), QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"),
                             formatStringArray(*paths + QStringList{ours})});
      if (!done.ok()) return Outcome<bool>::fail(done.failure);
    }
    return Outcome<bool>::success(true);
  }
  // Off: our entry leaves the list and its keys are reset; the user's own entries stay.
  if (paths->contains(ours)) {
    QStringList kept = *paths;
    kept.removeAll(ours);
    const auto done = run({QStringLiteral("set"), QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"),
                           formatStringArray(kept)});
    // Stops before the resets, so an entry that is still listed keeps its keys.
    if (!done.ok()) return Outcome<bool>::fail(done.failure);
  }
  // Runs even when the path was not listed, which clears leftover values. The outcomes are not
  // looked at: leaving the list is what decides success.
  for (const char* key : {"binding", "command", "name"}) run({QStringLiteral("reset"), schema, QLatin1String(key)});
  return Outcome<bool>::success(true);
}

}  // namespace quillo::app::gsettings
