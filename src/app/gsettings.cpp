#include "app/gsettings.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quillo::app::gsettings {
namespace {

constexpr int kStartMs = 2000;
constexpr int kRunMs = 4000;

QString customSchema(const QString& path) { return QLatin1String(kCustomBinding) + QLatin1Char(':') + path; }

/// Reads one quoted string at `pos` (which holds the quote); moves `pos` past it.
std::optional<QString> readQuoted(const QString& s, qsizetype& pos) {
  if (pos >= s.size()) return std::nullopt;
  const QChar quote = s[pos];
  if (quote != QLatin1Char('\'') && quote != QLatin1Char('"')) return std::nullopt;
  QString out;
  for (++pos; pos < s.size(); ++pos) {
    const QChar c = s[pos];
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
  if (!value || pos != s.size()) return std::nullopt;
  return value;
}

std::optional<QStringList> parseStringArray(const QString& printed) {
  QString s = printed.trimmed();
  if (s.startsWith(QLatin1String("@as"))) s = s.mid(3).trimmed();
  if (!s.startsWith(QLatin1Char('[')) || !s.endsWith(QLatin1Char(']'))) return std::nullopt;
  QStringList items;
  qsizetype pos = 1;
  skipSpaces(s, pos);
  if (pos == s.size() - 1) return items;
  while (true) {
    skipSpaces(s, pos);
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

bool isBindingPath(const QString& path) {
  static const QRegularExpression shape(QStringLiteral("^/(?:[A-Za-z0-9_-]+/)+$"));
  return shape.match(path).hasMatch();
}

Outcome<QString> GnomeShortcut::run(const QStringList& arguments) const {
  QProcess process;
  process.setProgram(program_);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(kStartMs)) return Outcome<QString>::fail(process.errorString());
  if (!process.waitForFinished(kRunMs)) {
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
  if (program_.contains(QLatin1Char('/')) ? !QFileInfo::exists(program_)
                                          : QStandardPaths::findExecutable(program_).isEmpty())
    return false;
  const auto fixed = run({QStringLiteral("list-schemas")});
  if (!fixed.ok() || !fixed.value->split(QLatin1Char('\n')).contains(QLatin1String(kMediaKeys))) return false;
  const auto relocatable = run({QStringLiteral("list-relocatable-schemas")});
  return relocatable.ok() && relocatable.value->split(QLatin1Char('\n')).contains(QLatin1String(kCustomBinding));
}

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

Outcome<std::optional<QString>> GnomeShortcut::keys() const {
  using Answer = Outcome<std::optional<QString>>;
  if (!available()) return Answer::success(std::nullopt);
  QString failure;
  const auto paths = bindingPaths(&failure);
  if (!paths) return Answer::fail(failure);
  for (const QString& path : *paths) {
    if (!isBindingPath(path)) continue;
    const auto command = run({QStringLiteral("get"), customSchema(path), QStringLiteral("command")});
    if (!command.ok() || parseString(*command.value) != QLatin1String(kCommand)) continue;
    const auto binding = run({QStringLiteral("get"), customSchema(path), QStringLiteral("binding")});
    if (!binding.ok()) continue;
    const auto keys = parseString(*binding.value);
    if (keys && !keys->isEmpty()) return Answer::success(*keys);
  }
  return Answer::success(QString());
}

Outcome<bool> GnomeShortcut::set(bool on) const {
  if (!available()) return Outcome<bool>::fail(QStringLiteral("gsettings indisponible"));
  QString failure;
  const auto paths = bindingPaths(&failure);
  if (!paths) return Outcome<bool>::fail(failure);
  const QString ours = QLatin1String(kOurPath);
  if (on) {
    const QString schema = customSchema(ours);
    const std::pair<const char*, QString> values[] = {{"name", QStringLiteral("quillo")},
                                                      {"command", QLatin1String(kCommand)},
                                                      {"binding", QLatin1String(kProposedBinding)}};
    for (const auto& [key, value] : values) {
      const auto done = run({QStringLiteral("set"), schema, QLatin1String(key), quote(value)});
      if (!done.ok()) return Outcome<bool>::fail(done.failure);
    }
    if (!paths->contains(ours)) {
      const auto done = run({QStringLiteral("set"), QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"),
                             formatStringArray(*paths + QStringList{ours})});
      if (!done.ok()) return Outcome<bool>::fail(done.failure);
    }
    return Outcome<bool>::success(true);
  }
  // Off: every entry that runs our command leaves the list, and its keys are reset.
  QStringList kept, removed;
  for (const QString& path : *paths) {
    bool runsUs = false;
    if (isBindingPath(path)) {
      const auto command = run({QStringLiteral("get"), customSchema(path), QStringLiteral("command")});
      runsUs = command.ok() && parseString(*command.value) == QLatin1String(kCommand);
    }
    (runsUs ? removed : kept) << path;
  }
  if (!removed.isEmpty()) {
    const auto done = run({QStringLiteral("set"), QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"),
                           formatStringArray(kept)});
    if (!done.ok()) return Outcome<bool>::fail(done.failure);
  }
  for (const QString& path : removed)
    for (const char* key : {"binding", "command", "name"})
      run({QStringLiteral("reset"), customSchema(path), QLatin1String(key)});
  return Outcome<bool>::success(true);
}

}  // namespace quillo::app::gsettings
