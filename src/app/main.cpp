// quillo: explains and builds shell command lines; never runs them.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>

#include "app/application.h"
#include "core/i18n.h"

namespace {

// The language of the terminal answers: QUILLO_LANG when set, else the one chosen in the window.
void chooseAnswerLanguage() {
  if (qEnvironmentVariableIsSet("QUILLO_LANG"))
    quillo::i18n::setLangFromEnvironment();
  else
    quillo::app::applyStoredLanguage();
}

QString tr(const char* french) { return QString::fromStdString(quillo::tr(french)); }

QString helpText() {
  QString text =
      tr("Utilisation : quillo [--selection | --explain TEXTE]\n"
         "              quillo --help | --version\n");
  text += QLatin1Char('\n');
  text +=
      tr("Explique et construit des lignes de commande du terminal, sans jamais les exécuter.\n"
         "Si quillo est déjà ouvert, sa fenêtre passe au premier plan.\n");
  text += QLatin1Char('\n');
  text +=
      tr("  --selection    explique le texte sélectionné sur le bureau (à associer à un\n"
         "                 raccourci clavier)\n"
         "  --explain TEXTE explique ce texte (quillo-cli open l'envoie ainsi)\n"
         "  -h, --help     affiche cette aide\n"
         "  -v, --version  affiche la version\n");
  text += QLatin1Char('\n');
  text += tr("Dans un terminal : quillo-cli. Manuel : man quillo.\n");
  return text;
}

// --help and --version answer on standard output before anything of the window starts. Every
// other argument is left to the program: "--selection" as an exact element, "--explain TEXT", Qt's own options
// (-platform, -style…) and anything else, which is ignored. Answers -1 when the window should open.
int answerInTerminal(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // "-platform" and the like are single words, never a bundle of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption selection(QStringLiteral("selection"));
  const QCommandLineOption explain(QStringLiteral("explain"), QString(), QStringLiteral("text"));
  parser.addOptions({help, version, selection, explain});
  parser.parse(arguments);  // unknown options are not errors here: see above

  if (!parser.isSet(help) && !parser.isSet(version)) return -1;
  chooseAnswerLanguage();
  const QString answer = parser.isSet(help) ? helpText() : QStringLiteral("quillo " QUILLO_VERSION "\n");
  std::fputs(answer.toLocal8Bit().constData(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int rc = answerInTerminal(argc, argv); rc >= 0) return rc;
  return quillo::app::run(argc, argv);
}
