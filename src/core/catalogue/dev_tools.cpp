// The tools people use to program and build: python3 and pip, node, npm and npx, make, the C and
// C++ compilers, cmake, perl, ruby, patch and shellcheck; the terminal multiplexers tmux and
// screen with clear and tput; and the image and video tools (ImageMagick, ffmpeg, ffprobe).
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/helpers.h"
#include "core/catalogue/linux_shared.h"
#include "core/catalogue/modules.h"
#include "core/catalogue/values.h"
#include "core/i18n.h"
#include "core/pattern.h"
#include "core/text.h"

namespace quillo::catalogue {

namespace {

// Builds the catalogue records that describe, in French, the commands for programming, terminals
// and media, and adds them to a list the caller owns. A record joins a command name, a summary,
// search words, options and arguments. Values that deserve an explanation carry a describer, a
// small function that takes the text typed and returns a sentence, or nullopt when it does not
// recognise the text. Two risk rules work on the parsed command instead and return warnings. Small
// builders add what the subcommands of pip, npm and tmux have in common, and addDevTools puts the
// pieces together. The lookup tables and patterns are function-local constants, so calls share no
// state that changes.
constexpr const char* kDev = "Programmation";
// Category for tmux and its subcommands, through the tmux builder, and for screen, script, tabs,
// clear and tput. The category is a plain string given first to c, so a shared constant keeps the
// spelling identical from one record to the next.
constexpr const char* kTerminal = "Terminal";
// Category for the ImageMagick commands, rsvg-convert, ffmpeg and ffprobe. It holds accented
// letters, so the source must stay in the encoding the rest of the program expects for its texts.
constexpr const char* kMedia = "Images et vidéos";

// The first argument ends the options: what follows belongs to the script (python3 x.py -v).
CommandRecord endsAtArg(CommandRecord r) {
  // The record is taken by value, changed and handed back, so the call can wrap a whole c(...)
  // expression inside the appendAll lists. python3, node, npx, perl and ruby go through here. They
  // run somebody else's program, whose options may have the same letters as their own: in python3
  // x.py -v, the -v is for x.py and must not be explained as an option of python3.
  r.argEndsOptions = true;
  return r;
}

// ---- describers --------------------------------------------------------------------------------

// python3 -m: what the module people run this way does.
std::optional<std::string> pythonModule(const std::string& value) {
  // Built on the first call and kept, since the contents do not change. The views point at string
  // literals, which live as long as the program, so storing them without a copy is sound.
  // Replacing a literal with a temporary std::string would leave a dangling view. A new module
  // needs one more pair here and nothing else in the function.
  static const std::vector<std::pair<std::string_view, std::string_view>> modules = {
      {"http.server", "petit serveur web qui partage le dossier courant (port 8000 par défaut)"},
      {"venv", "crée un environnement virtuel dans ce dossier"},
      {"virtualenv", "crée un environnement virtuel dans ce dossier"},
      {"pip", "le gestionnaire de paquets de ce Python"},
      {"ensurepip", "installe pip pour ce Python"},
      {"json.tool", "présente le JSON lu de façon lisible"},
      {"unittest", "lance les tests unitaires"},
      {"pytest", "lance les tests avec pytest"},
      {"doctest", "lance les exemples des commentaires comme des tests"},
      {"py_compile", "vérifie que le fichier se compile"},
      {"compileall", "compile tous les fichiers Python du dossier"},
      {"timeit", "mesure le temps d'un bout de code"},
      {"pdb", "lance le script dans le débogueur"},
      {"cProfile", "mesure où le script passe son temps"},
      {"site", "affiche les dossiers où Python cherche les modules"},
      {"webbrowser", "ouvre une adresse dans le navigateur"},
      {"calendar", "affiche un calendrier"},
      {"zipfile", "crée, liste ou extrait une archive .zip"},
      {"tarfile", "crée, liste ou extrait une archive .tar"},
      {"base64", "encode ou décode en base64"},
      {"idlelib", "ouvre l'éditeur IDLE"},
      {"pydoc", "affiche la documentation d'un module"},
      {"black", "remet en forme le code"},
      {"mypy", "vérifie les types du code"},
  };
  // The comparison is exact and sensitive to case. "http.server" is found, while "http" or
  // "cprofile" is not, so a dotted module name must be listed in full. The list is short enough
  // for a plain walk, and the first equal name wins. The text is copied into a new string that the
  // caller owns.
  for (const auto& [name, desc] : modules)
    if (value == name) return std::string(desc);
  // A module outside the table, such as one from the user's own project, gets no sentence. The
  // describers share this convention: nullopt means that nothing certain can be said about the
  // value, which is different from returning an empty text.
  return std::nullopt;
}

// make: the targets most Makefiles have, and VAR=value.
std::optional<std::string> makeTarget(const std::string& value) {
  // Anchored at the start only, because what follows the equals sign may be anything, even
  // nothing. The name must begin with a letter or an underscore and the equals sign must come
  // right after it: CFLAGS=-O2 matches, while 2X=1 and CC:=gcc do not.
  static const Pattern variable(R"(^([A-Za-z_][A-Za-z0-9_]*)=)");
  // make accepts targets and assignments mixed in the same argument list, so this one describer
  // has to tell them apart. For CFLAGS=-O2 the first group is CFLAGS, and that name fills {0}; the
  // value itself is not repeated in the sentence. The name is passed apart from the template, so
  // tr receives the same constant text whatever the variable is called.
  if (auto m = variable.exec(value)) return tr("donne cette valeur à la variable {0}", {(*m)[1]});
  // These are names by convention, since make gives them no built-in meaning and the Makefile
  // decides what they do. The sentences therefore describe the usual use. "test" and "check" are
  // two customary names for one thing and share their text.
  static const std::vector<std::pair<std::string_view, std::string_view>> targets = {
      {"all", "tout construire (la cible habituelle par défaut)"},
      {"install", "installe ce qui a été construit (souvent avec sudo)"},
      {"uninstall", "désinstalle ce qui a été installé"},
      {"clean", "efface ce que la construction a produit"},
      {"distclean", "efface aussi les réglages de ./configure"},
      {"test", "lance les tests"},
      {"check", "lance les tests"},
      {"dist", "fait une archive des sources"},
      {"help", "liste les cibles, si le Makefile le prévoit"},
  };
  // No name in the table contains an equals sign, so an assignment could not be found here and
  // testing the variable pattern first takes nothing away from the targets. The match is on the
  // whole word: "clean" is described, "clean-all" is not.
  for (const auto& [name, desc] : targets)
    if (value == name) return std::string(desc);
  // Names invented by a project, such as a file to build or a target like "deploy", end here
  // without a description, because their meaning is written in a Makefile that this function does
  // not read.
  return std::nullopt;
}

// make -j: how many tasks at once.
std::optional<std::string> jobs(const std::string& value) {
  // One to four digits, anchored at both ends, so "8" and "128" pass while "8x", "-1" and "12345"
  // do not. The value stays text from start to finish and is put in the sentence as typed, so no
  // conversion to a number can fail.
  static const Pattern count(R"(^[0-9]{1,4}$)");
  // The value of make's -j is declared optional. A bare -j lets make start as many tasks as the
  // dependencies allow, and the empty text stands for that case. It needs its own answer before
  // the digit test, which refuses an empty value.
  if (value.empty()) return std::string("sans limite");
  // The command line is explained without being run, so a command substitution arrives as the
  // characters typed and not as a number. Both shell notations for it are compared literally.
  // Another spelling, such as $(nproc --all), falls through to nullopt.
  if (value == "$(nproc)" || value == "`nproc`") return std::string("autant que de processeurs");
  if (count.test(value)) return tr("{0} tâches à la fois", {value});
  // Reached by text that is neither empty, nor nproc, nor a short number, for example a shell
  // variable such as $JOBS, whose value cannot be known from the command line.
  return std::nullopt;
}

// gcc -O: how much the code is optimised.
std::optional<std::string> optimisation(const std::string& value) {
  // The value is what follows the letter O: -O0 gives "0" and -Ofast gives "fast". It is compared
  // as text because the levels mix digits, letters and a word.
  if (value == "0") return std::string("sans optimisation (le plus simple à déboguer)");
  // For gcc, -O with nothing after it means the same as -O1, so the two share one sentence. The
  // option is declared with an optional value for this reason. Without the test for empty, a bare
  // -O would be left without an explanation.
  if (value == "1" || value.empty()) return std::string("optimisations de base");
  if (value == "2") return std::string("optimisations habituelles pour un programme livré");
  if (value == "3") return std::string("optimisations poussées (code parfois plus gros)");
  if (value == "s") return std::string("le code le plus petit");
  if (value == "g") return std::string("optimisations qui gardent le débogage facile");
  // This level lets the compiler break the strict rules of floating-point arithmetic, so results
  // can differ slightly from those of -O3. The sentence mentions that price because it is what
  // sets this level apart from the ones above.
  if (value == "fast") return std::string("au plus vite, quitte à s'écarter des règles du calcul");
  // Levels that are not listed, such as -Oz from clang, get no sentence. To add one, write its
  // test above this line with the text that follows the letter O.
  return std::nullopt;
}

// gcc -l: the library by the name it is linked with.
std::optional<std::string> library(const std::string& value) {
  // A lone -l names no library, and the sentence below would then end with a bare "lib". Returning
  // nullopt avoids that half-finished name.
  if (value.empty()) return std::nullopt;
  // The linker adds the prefix itself: -lm looks for libm and -lssl for libssl. Showing the full
  // name helps the reader recognise the file, which is hard to guess from the option alone. The
  // value is inserted as typed, without checking that such a library exists.
  return tr("lie la bibliothèque lib{0}", {value});
}

// patch -p: how many folder levels of the names in the patch are dropped.
std::optional<std::string> strip(const std::string& value) {
  // A single digit is accepted. Deeper levels such as 12 are refused, as are signs and letters,
  // and get no description. The lines after the test can therefore rely on a value between "0" and
  // "9".
  static const Pattern count(R"(^[0-9]$)");
  if (!count.test(value)) return std::nullopt;
  // Zero and one are handled before the general sentence because that one is written in the plural
  // and would read wrongly for them. Zero also has its own meaning, since no folder is dropped at
  // all.
  if (value == "0") return std::string("garde les noms tels quels");
  // Git writes patch names with an extra first folder, a/ for the old file and b/ for the new one.
  // With -p1, a/src/main.c becomes src/main.c, which is the path as seen from the root of the
  // project. This is why 1 is also the example value of the option.
  if (value == "1") return std::string("retire le premier dossier des noms (a/, b/ des correctifs de Git)");
  // Left for "2" to "9". With -p2, a/src/main.c becomes main.c, since the two leading folders are
  // removed.
  return tr("retire les {0} premiers dossiers des noms", {value});
}

// pip install: a package written with a version.
std::optional<std::string> requirement(const std::string& value) {
  // Three groups: the package name, the operator, the version. The name may hold square brackets
  // and commas for extras, as in requests[socks]==2.31.0, but none of the operator characters, so
  // it stops where the operator begins. The version class has neither a comma nor an angle
  // bracket, which means that a double condition such as flask>=2,<3 does not match as a whole and
  // is left undescribed rather than half explained.
  static const Pattern pinned(R"(^([A-Za-z0-9._\[\],-]+)(==|>=|<=|~=|!=|>|<)([A-Za-z0-9.*+!-]+)$)");
  auto m = pinned.exec(value);
  // A plain package name has no operator, does not match, and gets no extra sentence. That is the
  // ordinary case of pip install requests.
  if (!m) return std::nullopt;
  // References into the match result, which stays alive in m until the function returns. Group 1,
  // the name, is not read: the sentence is about the version, and the package is already visible
  // in the argument.
  const std::string& op = (*m)[2];
  const std::string& version = (*m)[3];
  // For requests==2.31.0 the operator is "==" and the version "2.31.0", so the sentence asks for
  // exactly that version. The tests that follow pair one operator of the pattern with one
  // sentence. An operator added to the pattern needs its test here too, or it would reach the last
  // line and be described as "older than".
  if (op == "==") return tr("exactement la version {0}", {version});
  if (op == ">=") return tr("la version {0} ou une plus récente", {version});
  if (op == "<=") return tr("la version {0} ou une plus ancienne", {version});
  // The compatible-release operator of Python: ~=2.1 accepts 2.1 and later 2.x versions but not
  // 3.0. The sentence says "compatible" without spelling out the upper limit, which depends on how
  // many numbers the version has.
  if (op == "~=") return tr("une version compatible avec {0}", {version});
  if (op == "!=") return tr("toute version sauf {0}", {version});
  if (op == ">") return tr("une version plus récente que {0}", {version});
  // No test is needed here. The pattern lets seven operators through and six have been answered
  // above, so "<" is what remains.
  return tr("une version plus ancienne que {0}", {version});
}

// ffmpeg -c, -c:v, -c:a: the codec, or a copy.
std::optional<std::string> codec(const std::string& value) {
  // One table serves the video, audio and all-streams options, so a name is explained by itself,
  // whichever of them carries it. Several formats appear twice because ffmpeg has both a name for
  // the format and a name for the library that encodes it: h264 and libx264, hevc and libx265, mp3
  // and libmp3lame. "copy" is not a codec but tells ffmpeg to skip encoding, which is why its
  // sentence speaks of speed and loss.
  static const std::vector<std::pair<std::string_view, std::string_view>> codecs = {
      {"copy", "copie le flux tel quel, sans réencoder (rapide, sans perte)"},
      {"libx264", "H.264, lu partout"},
      {"h264", "H.264, lu partout"},
      {"libx265", "H.265 (HEVC) : fichiers plus petits"},
      {"hevc", "H.265 (HEVC) : fichiers plus petits"},
      {"libvpx-vp9", "VP9 (WebM)"},
      {"libvpx", "VP8 (WebM)"},
      {"libaom-av1", "AV1 : fichiers très petits, encodage lent"},
      {"libsvtav1", "AV1 : fichiers très petits"},
      {"aac", "AAC, le son habituel des .mp4"},
      {"libmp3lame", "MP3"},
      {"mp3", "MP3"},
      {"libopus", "Opus"},
      {"libvorbis", "Vorbis (Ogg)"},
      {"flac", "FLAC, sans perte"},
      {"pcm_s16le", "son non compressé (WAV)"},
      {"gif", "GIF animé"},
      {"png", "images PNG"},
      {"mjpeg", "images JPEG"},
  };
  // The whole name has to be equal, so "libvpx" and "libvpx-vp9" do not get in each other's way
  // and their order in the table is free.
  for (const auto& [name, desc] : codecs)
    if (value == name) return std::string(desc);
  // Other encoders, for example those tied to a graphics card, are left without a sentence. The
  // option itself still has its own description in ffmpegOptions.
  return std::nullopt;
}

// ffmpeg -ss, -t, -to: a time written as seconds or hh:mm:ss.
std::optional<std::string> mediaTime(const std::string& value) {
  // Hours are optional and sit in group 1; minutes, seconds and the fraction are groups 2, 3 and
  // 4. Since the hour group may be skipped, 1:30 is read as one minute thirty and not as one hour
  // thirty. The fields are limited to two digits but not to 59, so 75:00 is accepted and told as
  // 75 min.
  static const Pattern clock(R"(^(?:(\d{1,2}):)?(\d{1,2}):(\d{1,2})(?:\.(\d+))?$)");
  // A bare count of seconds with an optional fraction, such as 90 or 90.5. It has no colon while
  // the clock form requires one, so a value can match at most one of the two patterns and the
  // order in which they are tried does not change the answer.
  static const Pattern seconds(R"(^(\d+)(?:\.(\d+))?$)");
  if (auto m = seconds.exec(value)) {
    // The digits are kept as text and not converted, so a very long count cannot overflow, and 90
    // is shown as "90 s" rather than being turned into minutes.
    std::string s = (*m)[1];
    // Group 2 is empty when no fraction was typed. ffmpeg takes a point in both languages, but
    // French text writes a comma: 90.5 becomes "90,5 s", or "90.5 s" in English. The language is
    // asked for at this moment and not stored, so a later change of language is followed. The
    // parentheses around the choice are needed, because + binds tighter than the conditional
    // operator.
    if (!(*m)[2].empty()) s += (i18n::lang() == "en" ? "." : ",") + (*m)[2];
    return s + " s";
  }
  auto m = clock.exec(value);
  // Forms such as 200ms, a negative time or a shell variable fit neither pattern and are not
  // described.
  if (!m) return std::nullopt;
  // A skipped hour group comes back as empty text, and std::stoi throws on an empty string, hence
  // the test. The conversions cannot overflow, as the pattern allows at most two digits per field.
  // They also drop leading zeros, so "05" becomes 5.
  const int h = (*m)[1].empty() ? 0 : std::stoi((*m)[1]);
  // Groups 2 and 3 are mandatory in the pattern, so they hold at least one digit and need no test
  // for empty.
  const int min = std::stoi((*m)[2]);
  const int sec = std::stoi((*m)[3]);
  std::vector<std::string> parts;
  // Parts equal to zero are left out so that the result reads naturally: 00:01:30 gives "1 min 30
  // s" and 01:00:00 gives "1 h".
  if (h) parts.push_back(std::to_string(h) + " h");
  if (min) parts.push_back(std::to_string(min) + " min");
  // The seconds go through a separate string because a fraction may have to be attached before the
  // unit is added.
  std::string s = std::to_string(sec);
  // The fraction is appended digit for digit, with zeros at its end kept: 00:00:01.500 gives
  // "1,500 s" in French. Its length is not limited by the pattern, so converting it to a number
  // would need care that text does not.
  if (!(*m)[4].empty()) s += (i18n::lang() == "en" ? "." : ",") + (*m)[4];
  // Seconds are shown in three cases: they are not zero, a fraction was typed, or nothing else has
  // been written. The last case matters for 00:00:00, which would otherwise give an empty sentence
  // and now gives "0 s". With 5:00, minutes are already in the list and the seconds are zero, so
  // the answer is just "5 min".
  if (sec || !(*m)[4].empty() || parts.empty()) parts.push_back(s + " s");
  // The parts were added from the largest unit to the smallest, so joining them with a space gives
  // the reading order, as in "1 h 2 min 3 s" for 01:02:03.
  return text::join(parts, " ");
}

// ffmpeg -vf: the filters people write, one after the other.
std::optional<std::string> videoFilters(const std::string& value) {
  // Width and height are each a number, which may be negative, or a division of the input size
  // written iw/2 or ih/2. The separator may be a colon or an x. The named form scale=w=1280:h=720
  // and sizes followed by further settings do not match, and then the whole chain goes
  // undescribed.
  static const Pattern scale(R"(^scale=(-?\d+|iw/\d+)[:x](-?\d+|ih/\d+)$)");
  // Whole or decimal rates, as in fps=30 or fps=23.976. A rate written as a fraction, such as
  // fps=30000/1001, does not match and leads to nullopt.
  static const Pattern fps(R"(^fps=(\d+(?:\.\d+)?)$)");
  std::vector<std::string> parts;
  // Commas separate the filters of a chain, and they are applied from left to right, so the
  // sentences must keep that order. The split knows nothing of quotes or escapes: a filter with a
  // comma inside its own arguments is cut in two, and its pieces are then rejected by the last
  // branch.
  for (const auto& filter : text::split(value, ',')) {
    if (auto m = scale.exec(filter)) {
      // Both sizes are kept as text, because they may be iw/2 or ih/2, which could not be stored
      // as numbers. They are put in the sentence as written.
      const std::string& w = (*m)[1];
      const std::string& h = (*m)[2];
      // In ffmpeg's scale filter, -1 means "work this side out from the other to keep the
      // proportions", and -2 does the same while keeping the result even, which many video
      // encoders require. Showing such a value as a number of pixels would mislead. So
      // scale=1280:-1 gives "1280 pixels de large", with the height described as proportional.
      if (h == "-1" || h == "-2")
        parts.push_back(tr("redimensionne à {0} pixels de large, hauteur proportionnelle", {w}));
      else if (w == "-1" || w == "-2")
        parts.push_back(tr("redimensionne à {0} pixels de haut, largeur proportionnelle", {h}));
      else
        parts.push_back(tr("redimensionne à {0} × {1}", {w, h}));
    } else if (auto f = fps.exec(filter)) {
      // Group 1 is the rate alone, without the "fps=" prefix, and is shown as typed. In
      // scale=1280:-1,fps=30 this adds a second part after the one about the size.
      parts.push_back(tr("{0} images par seconde", {(*f)[1]}));
    } else if (filter == "hflip") {
      parts.push_back(tr("retourne l'image de gauche à droite"));
    } else if (filter == "vflip") {
      parts.push_back(tr("retourne l'image de haut en bas"));
    } else if (filter == "transpose=1") {
      // The values 1 and 2 of transpose are the quarter turns, clockwise and then anticlockwise.
      // The other numbers also mirror the image, so they are not accepted here under a sentence
      // that would speak of a simple turn.
      parts.push_back(tr("tourne d'un quart de tour vers la droite"));
    } else if (filter == "transpose=2") {
      parts.push_back(tr("tourne d'un quart de tour vers la gauche"));
    } else if (text::startsWith(filter, "crop=")) {
      // Only the start of the text is checked, since crop takes up to four sizes and positions
      // that may be expressions. The sentence says that the image is cropped and leaves the
      // rectangle out.
      parts.push_back(tr("recadre l'image"));
    } else {
      // One unknown filter cancels the whole description, including the parts already collected.
      // Leaving it out silently would give a sentence that looks complete while hiding a step: for
      // scale=1280:-1,eq=contrast=2 the reader would believe that only the size changes.
      return std::nullopt;
    }
  }
  // Covers a split that gives no piece at all. An empty piece, as after a trailing comma, does not
  // get this far, because it matches no filter and leaves through the branch above.
  if (parts.empty()) return std::nullopt;
  // The separator is translated as well, since it contains a word. Two filters give, in French,
  // the first sentence, then ", puis ", then the second.
  return text::join(parts, tr(", puis "));
}

// convert -resize, -thumbnail: the geometry.
std::optional<std::string> geometry(const std::string& value) {
  // One percentage for both sides, whole or decimal, such as 50% or 12.5%. A pair of percentages
  // such as 50%x30% has an x in the middle and fits neither this pattern nor the next.
  static const Pattern percent(R"(^(\d+(?:\.\d+)?)%$)");
  // Either side of the x may be missing, and one flag may follow. The x itself is required, so a
  // bare 800 is not matched. Nothing may come after the flag, which excludes forms with an offset
  // such as 800x600+10+10.
  static const Pattern box(R"(^(\d*)x(\d*)([!^<>]?)$)");
  // The number is shown apart from the sign, with the space that French typography puts before it:
  // 50% becomes "à 50 % de la taille".
  if (auto m = percent.exec(value)) return tr("à {0} % de la taille", {(*m)[1]});
  auto m = box.exec(value);
  if (!m) return std::nullopt;
  // The groups exist even when they captured nothing, and then they are empty text. The tests
  // below rely on that to find out which side was given and whether a flag is present.
  const std::string& w = (*m)[1];
  const std::string& h = (*m)[2];
  const std::string& flag = (*m)[3];
  // Since both sides are optional in the pattern, a lone "x" matches. It says nothing about the
  // size, so it is rejected before the one-sided sentences, which would otherwise show a number of
  // pixels that is missing.
  if (w.empty() && h.empty()) return std::nullopt;
  // With 800x the height is missing and ImageMagick works it out from the width. From here down to
  // the flags the order counts: the sentences about flags name both sides, so the one-sided forms
  // must have been answered before them.
  if (h.empty()) return tr("{0} pixels de large, proportions gardées", {w});
  if (w.empty()) return tr("{0} pixels de haut, proportions gardées", {h});
  // The exclamation mark makes ImageMagick ignore the proportions. A 400x300 photo resized with
  // 200x200! comes out at 200 by 200 and looks squeezed, and the sentence says so.
  if (flag == "!") return tr("exactement {0} × {1}, proportions changées", {w, h});
  // The caret turns the box into a minimum. A 400x300 photo resized with 200x200^ becomes about
  // 267x200, so that the box is fully covered; cutting off the overflow is a separate step.
  if (flag == "^") return tr("couvre au moins {0} × {1}, proportions gardées", {w, h});
  // The angle brackets add a condition on the original size. With 800x600> a photo of 400x300 is
  // left as it is, and one of 1600x1200 is reduced to 800x600. A shell would take an unquoted > or
  // < for a redirection, so they have to be quoted on the command line.
  if (flag == ">") return tr("réduit seulement si plus grande que {0} × {1}", {w, h});
  if (flag == "<") return tr("agrandit seulement si plus petite que {0} × {1}", {w, h});
  // Without a flag, the box is a maximum and the proportions win. A 400x300 photo resized with
  // 200x200 becomes 200x150: the width reaches the limit first and the height follows.
  return tr("tient dans {0} × {1}, proportions gardées", {w, h});
}

// tput: the capabilities scripts ask for.
std::optional<std::string> capability(const std::string& value) {
  // The names come from terminfo and cannot be guessed from their letters, which is why they are
  // spelled out. For setaf and setab the sentence lists the first colour numbers, because the
  // number is a separate argument of tput and would have no explanation otherwise. The pairs that
  // work together, such as smul and rmul or smcup and rmcup, are worth keeping side by side when
  // the table grows.
  static const std::vector<std::pair<std::string_view, std::string_view>> caps = {
      {"setaf", "couleur du texte (0 noir, 1 rouge, 2 vert, 3 jaune, 4 bleu…)"},
      {"setab", "couleur du fond (0 noir, 1 rouge, 2 vert, 3 jaune, 4 bleu…)"},
      {"sgr0", "revient au texte normal"},
      {"bold", "texte en gras"},
      {"dim", "texte atténué"},
      {"smul", "texte souligné"},
      {"rmul", "fin du soulignement"},
      {"rev", "couleurs inversées"},
      {"cols", "affiche le nombre de colonnes du terminal"},
      {"lines", "affiche le nombre de lignes du terminal"},
      {"colors", "affiche le nombre de couleurs du terminal"},
      {"clear", "efface l'écran"},
      {"cup", "place le curseur (ligne puis colonne)"},
      {"civis", "cache le curseur"},
      {"cnorm", "réaffiche le curseur"},
      {"el", "efface la fin de la ligne"},
      {"ed", "efface la fin de l'écran"},
      {"smcup", "passe à l'écran de travail (comme less ou vim)"},
      {"rmcup", "revient à l'écran normal"},
      {"bel", "fait sonner le terminal"},
      {"init", "remet le terminal en état"},
      {"reset", "remet le terminal en état"},
  };
  // Names are compared in full, so "el" cannot be taken for the start of a longer capability, nor
  // "ed" for the end of one.
  for (const auto& [name, desc] : caps)
    if (value == name) return std::string(desc);
  // terminfo defines far more capabilities than these. The rest are left without a sentence, and
  // the general label of the argument is what remains to explain them.
  return std::nullopt;
}

// ---- risk rules ----------------------------------------------------------------------------------

std::vector<Notice> pipRule(const ParseContext& ctx) {
  // Attached to pip install alone, through check(pipRule). On systems that mark their Python as
  // managed by the distribution, pip refuses to install outside a virtual environment, and this
  // option lifts that refusal. Its presence is therefore enough to warn, whatever the packages
  // are.
  if (ctx.has("--break-system-packages"))
    return {
        // The message explains the risk in both directions, since apt and pip may each overwrite
        // what the other installed, and it ends with a command that avoids the problem. The first
        // string is a fixed key, separate from the text shown, so rewording the message does not
        // require changing it.
        warn("system-packages-replaced",
             "Installe par-dessus les paquets Python du système : une mise à jour d'apt peut les casser, ou "
             "être cassée. Préférez un environnement virtuel (python3 -m venv .venv).")};
  // An empty list means there is nothing to warn about. The function returns a list and not a
  // single notice, so another pip rule can be added without changing its signature.
  return {};
}

// Warns that mogrify writes its result over the input files. This is the big difference from
// convert, which takes the same options from imageOptions but names a separate output file, so the
// rule is attached to the mogrify record and not to the shared options.
std::vector<Notice> mogrifyRule(const ParseContext& ctx) {
  // Either option sends the result elsewhere: -path gives another folder, and with -format png the
  // file photo.jpg produces photo.png beside it. The two names must stay the same as those
  // declared in imageOptions. If one were renamed there and not here, the warning would also
  // appear for commands that use it.
  if (ctx.has("-path") || ctx.has("-format")) return {};
  // The advice names -path, which is one of the two options tested above, so following it makes
  // the warning disappear.
  return {
      warn("overwrite", "Les images d'origine sont remplacées par le résultat : travaillez sur une copie, ou ajoutez -path "
           "DOSSIER.")};
}

// ---- records ----------------------------------------------------------------------------------

CommandRecord npm(std::string_view sub, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options, std::vector<ArgRecord> args, std::vector<std::string> forms = {},
                  const CommandExtra& extra = {}) {
  // The vector is a by-value parameter, so the shared options can be added to the caller's list
  // without touching anything outside. They are put at the end, after the options specific to the
  // subcommand, and marked hidden. The bare npm record is created with c directly and does not
  // receive them.
  options.push_back(o("-g --global", "Pour tout le système, pas seulement ce projet", hidden));
  options.push_back(o("--prefix", "Dossier du projet", val("dossier", "./app") + hidden));
  // The subcommand is used twice: "install" gives the name "npm install" and the manual page
  // "npm-install", since npm has a page per subcommand. The forms are used as they are, so callers
  // write them in full, as in "npm i". The conversions to std::string are needed because a literal
  // cannot be joined to a string_view with +.
  return c(kDev, "npm " + std::string(sub), summary, keywords, std::move(options), std::move(args),
           aliases(std::move(forms)) + man("npm-" + std::string(sub)) + extra);
}

// Package list shared by the npm subcommands that take one. It is optional by default, because npm
// install or npm update without a name works on the whole project. A subcommand that makes no
// sense without a package, such as uninstall, passes must as the extra.
ArgRecord npmPackages(std::string_view label, const RoleExtra& extra = {}) {
  return arg("packages", label, "express", many + noGlob + extra);
}

// Builder for the pip subcommands. Unlike npm and tmux it has no list of other forms to receive,
// because the one alternative is the same for the whole family and is worked out from the
// subcommand.
CommandRecord pip(std::string_view sub, std::string_view summary, std::string_view keywords,
                  std::vector<OptionRecord> options, std::vector<ArgRecord> args, const CommandExtra& extra = {}) {
  // Added here so that the quiet and verbose options read the same under each subcommand built by
  // this function. A subcommand must therefore not declare -q or -v again in its own list, or it
  // would hold two entries for one name.
  options.push_back(o("-q --quiet", "Affiche moins de messages", hidden));
  options.push_back(o("-v --verbose", "Affiche plus de messages", hidden));
  // "install" gives the record "pip install" and the alias "pip3 install", so the two spellings
  // lead to the same explanation. The manual page is the same for the whole family, in contrast
  // with npm above.
  return c(kDev, "pip " + std::string(sub), summary, keywords, std::move(options), std::move(args),
           aliases({"pip3 " + std::string(sub)}) + man("pip") + extra);
}

// Package list shared by install, uninstall, show and download. Install and uninstall leave it
// optional because their -r option can take the names from a file; show and download add must.
ArgRecord pipPackages(std::string_view label, const RoleExtra& extra = {}) {
  // The requirement describer is attached here once, so requests==2.31.0 is explained in the same
  // way by the subcommands that take packages. Such values may contain square brackets and stars,
  // which a shell can treat as file patterns, and noGlob accompanies them for that reason. The
  // extra is added last.
  return arg("packages", label, "requests", many + noGlob + describe(requirement) + extra);
}

// The options that the C and C++ compilers share. Options are whole words (-Wall, -fPIC); the
// one-letter ones with a glued value (-O2, -lm, -I include) are read by their first two letters.
std::vector<OptionRecord> compilerOptions() {
  // The list is built again at each call, so the gcc and g++ records hold separate copies. The way
  // a value is written is part of an entry: attached for -O2 or -lm, equals for -std=c17, neither
  // for -o hello. The families -W, -f and -m catch the settings that have no entry of their own:
  // -fPIC is -f with the value PIC, while -Wall and -Wextra have their own text.
  return {
      o("-o", "Nom du fichier produit", val("fichier", "hello")),
      o("-c", "Compile sans lier : produit un fichier .o"),
      o("-g", "Ajoute de quoi déboguer (gdb)"),
      o("-Wall", "Active les avertissements habituels"),
      o("-Wextra", "Active des avertissements en plus", hidden),
      o("-Werror", "Traite les avertissements comme des erreurs", hidden),
      o("-pedantic", "Avertit de tout ce qui sort de la norme du langage", hidden),
      o("-O", "Optimisation", val("niveau", "2", optional + describe(optimisation)) + attached),
      o("-std", "Version du langage", val("version", "c17") + equals + hidden),
      o("-I", "Dossier où chercher les en-têtes", val("dossier", "include") + attached + hidden),
      o("-L", "Dossier où chercher les bibliothèques", val("dossier", "lib") + attached + hidden),
      o("-l", "Bibliothèque à lier", val("nom", "m", describe(library)) + attached + hidden),
      o("-D", "Définit une macro", val("macro", "DEBUG") + attached + hidden),
      o("-W", "Avertissement, ou option pour l'éditeur de liens (-Wl,…)", val("réglage", "all") + attached + hidden),
      o("-f", "Réglage de la compilation", val("réglage", "PIC") + attached + hidden),
      o("-m", "Réglage pour le processeur", val("réglage", "arch=native") + attached + hidden),
      o("-shared", "Produit une bibliothèque partagée (.so)", hidden),
      o("-static", "Lie tout dans le programme, sans bibliothèque partagée", hidden),
      o("-pthread", "Avec les fils d'exécution (threads)", hidden),
      o("-E", "Seulement le préprocesseur", hidden),
      o("-S", "Produit le code assembleur", hidden),
      o("-x", "Langage des fichiers qui suivent", val("langage", "c") + hidden),
      o("-v", "Montre chaque étape lancée", hidden),
      o("-w", "Aucun avertissement", hidden),
      o("-MMD", "Écrit aussi les dépendances des fichiers (pour make)", hidden),
      o("-MD", "Écrit aussi les dépendances des fichiers (pour make)", hidden),
      o("-MM", "Affiche les dépendances des fichiers (pour make)", hidden),
      o("-MP", "Avec les en-têtes comme cibles vides (pour make)", hidden),
      o("-ggdb", "Ajoute de quoi déboguer, pour gdb", hidden),
      o("-pg", "Ajoute de quoi mesurer le temps passé (gprof)", hidden),
      o("-s", "Retire les symboles du programme", hidden),
      o("-rdynamic", "Garde les noms des fonctions pour les traces", hidden),
      o("-march", "Processeur visé (native = celui-ci)", val("processeur", "native") + equals + hidden),
      o("-fsanitize", "Vérifications à l'exécution", val("vérifications", "address") + equals + hidden),
      // clang's own: the target system, the LLVM back end's options, LLVM code instead of machine code.
      o("-target --target", "Système visé (compilation croisée)",
        val("triplet", "aarch64-linux-gnu") + equals + hidden),
      o("-mllvm", "Option donnée à LLVM, la partie qui produit le code",
        val("option", "-x86-asm-syntax=intel") + hidden),
      o("-emit-llvm", "Produit du code LLVM (.ll avec -S, .bc sinon) au lieu de code machine", hidden),
      o("-Xclang", "Option donnée au compilateur lui-même", val("option") + hidden),
      o("-Xlinker", "Option donnée à l'éditeur de liens", val("option") + hidden),
      o("-include", "Inclut d'abord cet en-tête", val("fichier", "config.h") + hidden),
      o("-isystem", "Dossier d'en-têtes du système", val("dossier") + hidden),
      o("-save-temps", "Garde les fichiers intermédiaires", hidden),
  };
}

// Used for the C and the C++ compiler, which differ here by name, summary, search words, aliases
// and manual page, while their options are identical. An option added to compilerOptions therefore
// appears for both, and for their aliases too.
CommandRecord compiler(std::string_view name, std::string_view summary, std::string_view keywords,
                       std::vector<std::string> names, std::string_view page) {
  // clang and clang++ are aliases of gcc and g++, which explains why compilerOptions also lists
  // options that belong to clang, such as -emit-llvm. The exact trait goes with option names
  // longer than one letter after a single dash, as with ImageMagick and ffmpeg below. At least one
  // source file is required.
  return c(kDev, name, summary, keywords, compilerOptions(), {arg("files", "Fichiers sources", "hello.c", must + many)},
           aliases(std::move(names)) + exact + man(page));
}

// Builder for the tmux subcommands. The forms are complete commands, such as "tmux new" or "tmux
// ls", because tmux accepts short names that cannot be worked out from the long one. The bare tmux
// record is made with c directly, since it has its own options and the chains trait.
CommandRecord tmux(std::string_view sub, std::string_view summary, std::string_view keywords,
                   std::vector<OptionRecord> options, std::vector<ArgRecord> args, std::vector<std::string> forms = {},
                   const CommandExtra& extra = {}) {
  // The manual page is "tmux" for the whole family, because tmux documents its subcommands in a
  // single page. Pointing to a page per subcommand, as npm does, would lead nowhere.
  return c(kTerminal, "tmux " + std::string(sub), summary, keywords, std::move(options), std::move(args),
           aliases(std::move(forms)) + man("tmux") + extra);
}

// For the subcommands whose -t names a session. Where -t points to a window or a pane, as in
// select-window or send-keys, the record writes its own option so that the label and the example
// fit.
OptionRecord target(std::string_view desc = "Session visée") { return o("-t", desc, val("session", "travail")); }

// ImageMagick's options, whole words after one dash ("+" for their opposite).
std::vector<OptionRecord> imageOptions() {
  // Shared by convert and mogrify, so a change here affects both. The list also feeds mogrifyRule,
  // which looks for -path and -format by these names. -resize and -thumbnail have their value
  // explained by geometry: 50% or 200x200 gets a full sentence. A plus sign in front is part of
  // the name, so -append, which stacks images, and +append, which sets them side by side, are two
  // separate entries.
  return {
      o("-resize", "Change la taille", val("taille", "50%", describe(geometry))),
      o("-quality", "Qualité (JPEG : 1 à 100)", val("qualité", "85")),
      o("-rotate", "Tourne de ce nombre de degrés", val("degrés", "90")),
      o("-crop", "Découpe ce rectangle (largeur x hauteur + décalage)", val("rectangle", "800x600+0+0")),
      o("-thumbnail", "Vignette : change la taille et retire les informations",
        val("taille", "200x200", describe(geometry)) + hidden),
      o("-strip", "Retire les informations cachées (EXIF, lieu de la photo)", hidden),
      o("-auto-orient", "Tourne selon l'orientation notée par l'appareil photo", hidden),
      o("-density", "Résolution (pour un PDF : plus haut = plus net)", val("points par pouce", "300") + hidden),
      o("-flatten", "Fusionne les calques sur un fond", hidden),
      o("-background", "Couleur du fond", val("couleur", "white") + hidden),
      o("-gravity", "Point d'ancrage (center, north…)", val("ancrage", "center") + hidden),
      o("-extent", "Taille du canevas", val("taille", "800x600") + hidden),
      o("-colorspace", "Espace de couleurs (Gray = niveaux de gris)", val("espace", "Gray") + hidden),
      o("-trim", "Retire les bords unis", hidden),
      o("-flip", "Retourne de haut en bas", hidden),
      o("-flop", "Retourne de gauche à droite", hidden),
      o("-negate", "Inverse les couleurs", hidden),
      o("-append", "Colle les images les unes sous les autres", hidden),
      o("+append", "Colle les images côte à côte", hidden),
      o("-delay", "Pause entre les images d'une animation (centièmes de seconde)", val("délai", "20") + hidden),
      o("-loop", "Nombre de tours de l'animation (0 = sans fin)", val("nombre", "0") + hidden),
      o("-blur", "Floute", val("rayon x force", "0x8") + hidden),
      o("-sharpen", "Rend plus net", val("rayon x force", "0x1") + hidden),
      o("-fill", "Couleur de remplissage et du texte", val("couleur", "white") + hidden),
      o("-pointsize", "Taille du texte", val("taille", "24") + hidden),
      o("-annotate", "Écrit un texte", val("position", "+10+10") + hidden),
      o("-draw", "Dessine une forme ou un texte", val("dessin", "rectangle 0,0 10,10") + hidden),
      o("-alpha", "Transparence (on, off, remove…)", val("réglage", "remove") + hidden),
      o("-transparent", "Rend cette couleur transparente", val("couleur", "white") + hidden),
      o("-border", "Ajoute un cadre", val("épaisseur", "10") + hidden),
      o("-bordercolor", "Couleur du cadre", val("couleur", "black") + hidden),
      o("-monochrome", "Noir et blanc seulement", hidden),
      o("-colors", "Nombre de couleurs", val("nombre", "256") + hidden),
      o("-depth", "Bits par couleur", val("bits", "8") + hidden),
      o("-type", "Sorte d'image (Grayscale…)", val("sorte", "Grayscale") + hidden),
      o("-units", "Unité de la résolution", val("unité", "PixelsPerInch") + hidden),
      o("-interlace", "Image progressive", val("réglage", "Plane") + hidden),
      o("-sampling-factor", "Sous-échantillonnage des couleurs (JPEG)", val("facteur", "4:2:0") + hidden),
      o("-geometry", "Taille et position", val("géométrie", "+0+0") + hidden),
      o("-page", "Taille et position sur la page", val("géométrie", "A4") + hidden),
      o("-format", "Format des fichiers produits, ou des informations affichées", val("format", "png") + hidden),
      o("-path", "Dossier où écrire les résultats", val("dossier", "petites") + hidden),
      o("-verbose", "Affiche le détail", hidden),
  };
}

// ffmpeg's options, whole words after one dash.
std::vector<OptionRecord> ffmpegOptions() {
  // Names are whole words, so -ss and -s, or -to and -t, are different options and not a letter
  // followed by its value. Two spellings in one entry, such as "-c:v -vcodec", share the
  // description. The codec, videoFilters and mediaTime describers are plugged in here: -ss
  // 00:01:30 is told as "1 min 30 s". In ffmpeg an option applies to the file that comes after it,
  // so its place on the command line matters.
  return {
      o("-i", "Fichier d'entrée", val("fichier", "video.mp4")),
      o("-c:v -vcodec", "Codec vidéo", val("codec", "libx264", describe(codec))),
      o("-c:a -acodec", "Codec audio", val("codec", "aac", describe(codec))),
      o("-c -codec", "Codec de tous les flux", val("codec", "copy", describe(codec)) + hidden),
      o("-vf -filter:v", "Filtres vidéo (taille, cadence, rotation…)",
        val("filtres", "scale=1280:-1", describe(videoFilters))),
      o("-ss", "Commence à ce moment", val("moment", "00:01:30", describe(mediaTime))),
      o("-t", "Durée à garder", val("durée", "30", describe(mediaTime))),
      o("-to", "S'arrête à ce moment", val("moment", "00:02:00", describe(mediaTime)) + hidden),
      o("-an", "Sans le son"),
      o("-vn", "Sans l'image (pour extraire le son)"),
      o("-sn", "Sans les sous-titres", hidden),
      o("-y", "Écrase le fichier produit sans demander"),
      o("-n", "Ne remplace jamais un fichier existant", hidden),
      o("-af -filter:a", "Filtres audio (volume…)", val("filtres", "volume=2") + hidden),
      o("-filter_complex", "Filtres qui combinent plusieurs flux", val("filtres") + hidden),
      o("-r", "Images par seconde", val("cadence", "30") + hidden),
      o("-s", "Taille de l'image (largeur x hauteur)", val("taille", "1280x720") + hidden),
      o("-b:v", "Débit vidéo", val("débit", "2M") + hidden),
      o("-b:a", "Débit audio", val("débit", "192k") + hidden),
      o("-crf", "Qualité constante : plus petit = meilleure image et plus gros fichier (23 par défaut en H.264)",
        val("qualité", "23") + hidden),
      o("-preset", "Vitesse d'encodage (ultrafast … veryslow : plus lent = plus petit)",
        val("vitesse", "medium") + hidden),
      o("-map", "Flux à garder", val("flux", "0:a") + hidden),
      o("-f", "Format du fichier", val("format", "mp4") + hidden),
      o("-ar", "Fréquence du son (Hz)", val("fréquence", "44100") + hidden),
      o("-ac", "Nombre de canaux audio", val("canaux", "2") + hidden),
      o("-q:v -qscale:v", "Qualité vidéo (plus petit = meilleur)", val("qualité", "2") + hidden),
      o("-q:a -qscale:a", "Qualité audio (plus petit = meilleur)", val("qualité", "2") + hidden),
      o("-pix_fmt", "Format des pixels (yuv420p se lit partout)", val("format", "yuv420p") + hidden),
      o("-movflags", "Réglages du .mp4 (+faststart : lecture en ligne plus rapide)",
        val("réglages", "+faststart") + hidden),
      o("-frames:v -vframes", "Nombre d'images à produire", val("nombre", "1") + hidden),
      o("-framerate", "Cadence des images lues", val("cadence", "25") + hidden),
      o("-loop", "Répète l'image d'entrée", val("nombre", "1") + hidden),
      o("-stream_loop", "Répète le fichier d'entrée (-1 = sans fin)", val("nombre", "-1") + hidden),
      o("-shortest", "S'arrête avec le flux le plus court", hidden),
      o("-metadata", "Information à écrire (title=…)", val("information", "title=Vacances") + hidden),
      o("-tune", "Réglage selon le contenu (film, animation…)", val("réglage", "film") + hidden),
      o("-profile:v", "Profil vidéo", val("profil", "high") + hidden),
      o("-aspect", "Proportions de l'image", val("proportions", "16:9") + hidden),
      o("-threads", "Nombre de fils de calcul", val("nombre", "4") + hidden),
      o("-hwaccel", "Décodage par la carte graphique", val("méthode", "auto") + hidden),
      o("-re", "Lit l'entrée à sa vitesse réelle (pour diffuser)", hidden),
      o("-hide_banner", "Sans le bandeau de version", hidden),
      o("-loglevel -v", "Quantité de messages", val("niveau", "error") + hidden),
      o("-nostdin", "Ne lit pas le clavier (dans un script)", hidden),
      o("-stats", "Affiche l'avancement", hidden),
      o("-fs", "Taille maximale du fichier produit", val("taille", "10M") + hidden),
  };
}

}  // namespace

// Adds the records to the caller's list, one appendAll call per family. Some strings link the
// parts of a record and must stay equal: replaces("script") names the argument that an option such
// as python3 -m stands in for, and group("programme") goes with endsOptions("programme"), as
// group("args") does with endsOptions("args") for prove. Likewise, labelWhen refers to an option
// of the same record. Renaming an argument or a group therefore means changing each place that
// mentions it. The programs that run a script are wrapped in endsAtArg, so a new interpreter needs
// it too.
void addDevTools(std::vector<CommandRecord>& out) {
  // ---- Python and pip ----
  appendAll(
      out,
      endsAtArg(
          c(kDev, "python3", "Lance un script Python, ou Python lui-même pour taper du code.",
            "python script programme lancer interpréteur",
            {
                o("-m", "Lance ce module comme un programme",
                  val("module", "http.server", describe(pythonModule)) + replaces("script") + group("programme")),
                o("-c", "Lance ce code Python", val("code", "print(1 + 1)", programCode) + replaces("script") + group("programme")),
                o("-i", "Reste dans Python après le script, pour examiner", hidden),
                o("-u", "Affiche la sortie tout de suite, sans la retenir", hidden),
                o("-B", "N'écrit pas de fichiers .pyc", hidden),
                o("-O", "Retire les vérifications assert", hidden),
                o("-q", "Sans le message d'accueil", hidden),
                o("-E", "Ignore les variables PYTHON*", hidden),
                o("-I", "Isolé : ignore les variables et le dossier de l'utilisateur", hidden),
                o("-s", "Ignore les modules installés dans le dossier de l'utilisateur", hidden),
                o("-W", "Réglage des avertissements", val("réglage", "ignore") + hidden),
                o("-X", "Réglage propre à Python", val("réglage", "dev") + hidden),
                o("-V", "Affiche la version", hidden),
            },
            {
                arg("script", "Script Python", "script.py"),
                arg("args", "Valeurs transmises au script", "",
                    many + labelWhen("-m", "Valeurs transmises au module") +
                        labelWhen("-c", "Valeurs transmises au code")),
            },
            aliases({"python", "python3.11", "python3.12", "python3.13"}) + man("python3") + endsOptions("programme"))),
      c(kDev, "pip", "Installe et gère les paquets Python.", "paquets python installer",
        {o("-V --version", "Affiche la version", hidden)}, {}, aliases({"pip3"}) + man("pip")),
      pip("install", "Installe des paquets Python.", "installer paquet python module",
          {
              o("-r --requirement", "Installe la liste de ce fichier", val("fichier", "requirements.txt", many)),
              o("-U --upgrade", "Met à jour vers la dernière version"),
              o("--user", "Dans votre dossier personnel seulement"),
              o("-e --editable", "Installe ce dossier de travail en mode modifiable", val("dossier", ".") + hidden),
              o("--no-cache-dir", "Sans garder les téléchargements", hidden),
              o("--force-reinstall", "Réinstalle même si c'est déjà là", hidden),
              o("--no-deps", "Sans les paquets dont il a besoin", hidden),
              o("-i --index-url", "Dépôt de paquets à utiliser", val("adresse", "https://pypi.org/simple") + hidden),
              o("--extra-index-url", "Dépôt de paquets en plus", val("adresse") + hidden),
              o("-t --target", "Installe dans ce dossier", val("dossier", "lib") + hidden),
              o("--pre", "Accepte les versions de test", hidden),
              o("-c --constraint", "Limites de versions de ce fichier", val("fichier", "constraints.txt") + hidden),
              o("--dry-run", "Montre ce qui serait installé", hidden),
              o("--break-system-packages", "Accepte d'installer par-dessus le Python du système", hidden),
              o("--upgrade-strategy", "Quand mettre à jour les paquets nécessaires",
                val("stratégie", "eager") + hidden),
              o("--require-hashes", "Exige l'empreinte de chaque paquet", hidden),
              o("--only-binary", "Seulement des paquets déjà compilés", val("paquets", ":all:") + hidden),
          },
          {pipPackages("Paquets")}, check(pipRule)),
      pip("uninstall", "Désinstalle des paquets Python.", "désinstaller supprimer paquet python",
          {o("-y --yes", "Sans demander de confirmation"),
           o("-r --requirement", "Désinstalle la liste de ce fichier", val("fichier", "requirements.txt") + hidden)},
          {pipPackages("Paquets")}),
      pip("list", "Liste les paquets Python installés.", "liste paquets python installés",
          {o("-o --outdated", "Seulement ceux qui ont une mise à jour"),
           o("-u --uptodate", "Seulement ceux qui sont à jour", hidden),
           o("--user", "Seulement ceux de votre dossier personnel", hidden),
           o("--format", "Présentation",
             val("format", "", choices({{"columns", "colonnes"}, {"freeze", "comme pip freeze"}, {"json", "JSON"}})) +
                 hidden),
           o("--not-required", "Seulement ceux dont aucun autre n'a besoin", hidden)},
          {}),
      pip("freeze", "Affiche les paquets installés avec leur version, au format requirements.txt.",
          "versions paquets requirements exporter",
          {o("--all", "Aussi pip et ses outils", hidden), o("-l --local", "Sans les paquets globaux", hidden)}, {}),
      pip("show", "Affiche les informations d'un paquet installé.", "informations version paquet python",
          {o("-f --files", "Liste aussi ses fichiers")}, {pipPackages("Paquets", must)}),
      pip("download", "Télécharge des paquets sans les installer.", "télécharger paquet python",
          {o("-d --dest", "Dossier où les mettre", val("dossier", "paquets"))}, {pipPackages("Paquets", must)}),
      pip("check", "Vérifie que les paquets installés ont ce dont ils ont besoin.", "vérifier dépendances paquets", {},
          {}),
      pip("cache purge", "Vide le cache des téléchargements de pip.", "vider cache pip", {}, {}),
      pip("config list", "Affiche les réglages de pip.", "réglages configuration pip", {}, {}));

  // ---- node, npm, npx ----
  appendAll(
      out,
      endsAtArg(c(
          kDev, "node", "Lance un programme JavaScript avec Node.js.", "javascript node programme lancer",
          {o("-e --eval", "Lance ce code", val("code", "console.log(1)", programCode) + replaces("script")),
           o("-p --print", "Lance ce code et affiche le résultat", val("code", "process.version", programCode) + replaces("script")),
           o("-v --version", "Affiche la version"),
           o("-r --require", "Charge d'abord ce module", val("module", "dotenv/config") + hidden),
           o("--inspect", "Ouvre le débogueur", hidden),
           o("--inspect-brk", "Ouvre le débogueur et attend au début", hidden),
           o("--watch", "Relance à chaque changement du fichier", hidden), o("--test", "Lance les tests", hidden),
           o("-c --check", "Vérifie la syntaxe sans lancer", hidden),
           o("--env-file", "Lit les variables de ce fichier", val("fichier", ".env") + hidden),
           o("--max-old-space-size", "Mémoire maximale, en Mo", val("taille", "4096") + hidden),
           o("-i --interactive", "Ouvre l'invite même sans terminal", hidden)},
          {arg("script", "Programme", "app.js"), arg("args", "Valeurs transmises au programme", "", many)},
          aliases({"nodejs"}) + man("node"))),
      c(kDev, "npm", "Gère les paquets et les scripts d'un projet JavaScript.", "javascript paquets projet node",
        {o("-v --version", "Affiche la version"), o("-h --help", "Affiche l'aide", hidden)}, {}, man("npm")),
      npm("install", "Installe les paquets du projet, ou ceux-là.", "installer paquet javascript dépendances",
          {o("-D --save-dev", "Pour le développement seulement"),
           o("-E --save-exact", "Note la version exacte", hidden),
           o("--no-save", "Sans le noter dans package.json", hidden),
           o("--omit", "Sans cette sorte de paquets (dev…)", val("sorte", "dev") + hidden),
           o("--production", "Sans les paquets de développement", hidden),
           o("--legacy-peer-deps", "Ignore les conflits de versions entre paquets", hidden),
           o("--force", "Force l'installation malgré les conflits", hidden),
           o("-S --save", "Note le paquet dans package.json (par défaut)", hidden),
           o("--ignore-scripts", "Ne lance pas les scripts des paquets", hidden)},
          {npmPackages("Paquets")}, {"npm i", "npm add", "npm isntall"}),
      npm("ci", "Installe exactement les versions de package-lock.json, à neuf.", "installer propre dépendances",
          {o("--omit", "Sans cette sorte de paquets (dev…)", val("sorte", "dev") + hidden)}, {}),
      npm("uninstall", "Retire des paquets du projet.", "désinstaller supprimer paquet",
          {o("-D --save-dev", "Des paquets de développement", hidden)}, {npmPackages("Paquets", must)},
          {"npm un", "npm remove", "npm rm"}),
      npm("update", "Met à jour les paquets dans les limites de package.json.", "mettre à jour paquets", {},
          {npmPackages("Paquets")}, {"npm up", "npm upgrade"}),
      npm("run", "Lance un script de package.json.", "lancer script projet",
          {o("--if-present", "Sans erreur si le script n'existe pas", hidden),
           o("-w --workspace", "Dans ce sous-projet", val("nom") + hidden)},
          {arg("script", "Script", "build",
               suggestions({{"build", "construit le projet"},
                            {"dev", "lance en mode développement"},
                            {"test", "lance les tests"},
                            {"lint", "vérifie le code"}})),
           arg("args", "Valeurs transmises au script", "", many)},
          {"npm run-script"}),
      npm("start", "Lance le script start du projet.", "lancer démarrer projet", {},
          {arg("args", "Valeurs transmises au script", "", many)}),
      npm("test", "Lance les tests du projet.", "tests projet", {},
          {arg("args", "Valeurs transmises au script", "", many)}, {"npm t"}),
      npm("init", "Crée le fichier package.json d'un nouveau projet.", "nouveau projet créer package.json",
          {o("-y --yes", "Avec les réponses par défaut")}, {arg("initializer", "Modèle de projet", "vite")}),
      npm("list", "Liste les paquets installés.", "liste paquets installés",
          {o("--depth", "Profondeur de l'arbre", val("profondeur", "0")), o("--all", "Tout l'arbre", hidden)},
          {npmPackages("Paquets")}, {"npm ls"}),
      npm("outdated", "Liste les paquets dont une nouvelle version existe.", "paquets mises à jour versions", {},
          {npmPackages("Paquets")}),
      npm("audit", "Cherche les failles connues dans les paquets du projet.", "failles sécurité paquets",
          {o("--audit-level", "Gravité à partir de laquelle répondre une erreur", val("gravité", "high") + hidden),
           o("--omit", "Sans cette sorte de paquets (dev…)", val("sorte", "dev") + hidden)},
          {arg("fix", "Action", "fix", suggestions({{"fix", "met à jour ce qui corrige les failles"}}))}),
      npm("view", "Affiche les informations d'un paquet du dépôt.", "informations paquet versions", {},
          {arg("package", "Paquet", "express", must), arg("fields", "Champs", "versions", many + noGlob)},
          {"npm info", "npm show"}),
      npm("search", "Cherche des paquets dans le dépôt.", "chercher paquet", {},
          {arg("words", "Mots à chercher", "markdown", must + many + noGlob)}),
      npm("publish", "Publie le paquet sur le dépôt.", "publier paquet",
          {o("--access", "Visibilité", val("visibilité", "public") + hidden),
           o("--dry-run", "Montre ce qui serait publié", hidden)},
          {arg("folder", "Dossier", ".")}),
      npm("cache clean", "Vide le cache des téléchargements de npm.", "vider cache npm",
          {o("--force", "Le vide vraiment (npm le demande)")}, {}),
      npm("config set", "Change un réglage de npm.", "réglage configuration npm", {},
          {arg("setting", "Réglage et valeur", "registry=https://registry.npmjs.org/", must + many + noGlob)}),
      npm("config get", "Affiche un réglage de npm.", "réglage configuration npm", {},
          {arg("setting", "Réglage", "registry", many + noGlob)}),
      npm("link", "Relie un paquet en cours d'écriture au projet.", "relier paquet local développement", {},
          {npmPackages("Paquets")}),
      npm("pack", "Fait l'archive .tgz du paquet.", "archive paquet",
          {o("--dry-run", "Montre ce qui y serait", hidden)}, {}),
      npm("version", "Change le numéro de version du paquet.", "numéro version paquet", {},
          {arg("version", "Nouvelle version", "patch",
               suggestions({{"patch", "1.2.3 → 1.2.4"}, {"minor", "1.2.3 → 1.3.0"}, {"major", "1.2.3 → 2.0.0"}}))}),
      endsAtArg(c(kDev, "npx", "Lance la commande d'un paquet npm, en le téléchargeant au besoin.",
                  "lancer paquet javascript outil",
                  {o("-y --yes", "Télécharge le paquet sans demander"),
                   o("-p --package", "Paquet qui fournit la commande", val("paquet", "typescript") + hidden),
                   o("--no-install", "Seulement si le paquet est déjà là", hidden)},
                  {arg("command", "Commande du paquet", "create-vite", must),
                   arg("args", "Valeurs transmises à la commande", "", many)},
                  man("npx"))));

  // ---- build tools ----
  appendAll(
      out,
      c(kDev, "make", "Construit un projet en suivant son Makefile.", "construire compiler makefile projet",
        {
            o("-j --jobs", "Tâches en même temps", val("nombre", "4", optional + describe(jobs)) + attached),
            o("-C --directory", "Se place d'abord dans ce dossier", val("dossier", "build")),
            o("-f --file --makefile", "Makefile à lire", val("fichier", "Makefile") + hidden),
            o("-n --dry-run --just-print", "Montre les commandes sans les lancer"),
            o("-k --keep-going", "Continue après une erreur", hidden),
            o("-B --always-make", "Reconstruit tout", hidden),
            o("-s --silent --quiet", "N'affiche pas les commandes", hidden),
            o("-i --ignore-errors", "Ignore les erreurs des commandes", hidden),
            o("-e --environment-overrides", "Les variables d'environnement l'emportent", hidden),
            o("-q --question", "Répond seulement si tout est à jour (code de retour)", hidden),
            o("-p --print-data-base", "Affiche les règles et variables", hidden),
            o("-d", "Affiche le détail des décisions", hidden),
            o("--debug", "Affiche le détail des décisions", val("détail", "b", optional) + hidden),
            o("-l --load-average", "Pas de nouvelle tâche au-delà de cette charge", val("charge", "4") + hidden),
            o("-w --print-directory", "Affiche le dossier de travail", hidden),
            o("--no-print-directory", "N'affiche pas le dossier de travail", hidden),
            o("-r --no-builtin-rules", "Sans les règles toutes faites", hidden),
            o("-O --output-sync", "Regroupe la sortie de chaque tâche",
              val("mode", "target", optional) + attached + hidden),
            o("-W --what-if --new-file --assume-new", "Fait comme si ce fichier venait de changer",
              val("fichier") + hidden),
            o("-o --old-file --assume-old", "Fait comme si ce fichier était à jour", val("fichier") + hidden),
        },
        {arg("targets", "Cibles ou variables", "all",
             many + noGlob + describe(makeTarget) +
                 suggestions({{"all", "tout construire"},
                              {"install", "installer"},
                              {"clean", "nettoyer"},
                              {"test", "tester"}}))},
        aliases({"gmake"}) + man("make")),
      c(kDev, "./configure", "Prépare la construction d'un projet pour cette machine (avant make).",
        "configurer construire sources installer",
        {o("--prefix", "Dossier d'installation", val("dossier", "/usr/local")),
         o("--host", "Machine visée (compilation croisée)", val("machine", "aarch64-linux-gnu") + hidden),
         o("--sysconfdir", "Dossier des réglages", val("dossier", "/etc") + hidden)},
        {arg("variables", "Variables", "CFLAGS=-O2", many + noGlob)}),
      compiler("gcc", "Compile un programme en C.", "compiler programme c", {"cc", "clang"}, "gcc"),
      compiler("g++", "Compile un programme en C++.", "compiler programme c++", {"c++", "clang++"}, "g++"),
      c(kDev, "cmake", "Prépare ou lance la construction d'un projet CMake.", "construire compiler projet cmake",
        {
            o("-S", "Dossier des sources", val("dossier", ".")),
            o("-B", "Dossier de construction", val("dossier", "build")),
            o("-D", "Donne une valeur à un réglage", val("réglage", "CMAKE_BUILD_TYPE=Release") + attached),
            o("--build", "Construit le projet de ce dossier", val("dossier", "build")),
            o("--install", "Installe le projet construit dans ce dossier", val("dossier", "build")),
            o("-G", "Outil de construction à utiliser", val("outil", "Ninja") + hidden),
            o("-j --parallel", "Tâches en même temps", val("nombre", "4", optional) + attached + hidden),
            o("--config", "Configuration (Release, Debug…)", val("configuration", "Release") + hidden),
            o("--target -t", "Cible à construire", val("cible", "all") + hidden),
            o("--prefix", "Dossier d'installation (avec --install)", val("dossier", "/usr/local") + hidden),
            o("--preset", "Réglages tout faits de CMakePresets.json", val("nom", "default") + equals + hidden),
            o("--fresh", "Repart de zéro", hidden),
            o("-L", "Liste les réglages du cache", hidden),
            o("-E", "Outil intégré (copy, remove…)", val("outil", "copy") + hidden),
            o("-Wno-dev", "Sans les avertissements pour les auteurs du projet", hidden),
            o("--trace", "Affiche chaque étape lue", hidden),
            o("-P", "Lance ce script CMake", val("script", "script.cmake") + hidden),
            o("-U", "Retire ce réglage du cache", val("réglage") + attached + hidden),
            o("--verbose -v", "Montre les commandes lancées", hidden),
        },
        {arg("source", "Dossier des sources", "..")}, man("cmake")),
      c(kDev, "patch", "Applique un correctif (fichier .patch ou .diff) aux fichiers.",
        "correctif appliquer diff modifier",
        {
            o("-p --strip", "Niveaux de dossiers à retirer des noms", val("niveaux", "1", describe(strip)) + attached),
            o("-i --input", "Fichier du correctif", val("fichier", "correctif.patch") + replaces("patchfile")),
            o("-R --reverse", "Défait le correctif"),
            o("--dry-run", "Montre ce qui serait fait, sans rien changer"),
            o("-N --forward", "Ignore ce qui est déjà appliqué", hidden),
            o("-b --backup", "Garde une copie .orig de chaque fichier", hidden),
            o("-d --directory", "Se place d'abord dans ce dossier", val("dossier") + hidden),
            o("-o --output", "Écrit le résultat dans ce fichier", val("fichier") + hidden),
            o("-E --remove-empty-files", "Supprime les fichiers devenus vides", hidden),
            o("-s --silent --quiet", "N'affiche rien sauf les erreurs", hidden),
            o("-f --force", "Ne pose pas de questions", hidden),
            o("-t --batch", "Ne pose pas de questions, sans rien forcer", hidden),
            o("-l --ignore-whitespace", "Ignore les différences d'espaces", hidden),
            o("-F --fuzz", "Tolérance sur les lignes autour", val("lignes", "2") + hidden),
            o("-r --reject-file", "Fichier des morceaux refusés", val("fichier") + hidden),
            o("-u --unified", "Le correctif est au format unifié", hidden),
            o("--merge", "Marque les conflits comme git", hidden),
            o("--verbose", "Affiche le détail", hidden),
        },
        {arg("file", "Fichier à corriger", "main.c"), arg("patchfile", "Correctif", "correctif.patch")}, man("patch")),
      c(kDev, "shellcheck", "Cherche les erreurs courantes d'un script shell.", "vérifier script shell erreurs",
        {o("-s --shell", "Shell du script", val("shell", "bash")),
         o("-e --exclude", "Codes d'avertissement à ignorer", val("codes", "SC2086") + hidden),
         o("-x --external-sources", "Suit aussi les fichiers lus par source", hidden),
         o("-f --format", "Présentation", val("format", "gcc") + hidden),
         o("-S --severity", "Gravité minimale", val("gravité", "warning") + hidden),
         o("-a --check-sourced", "Vérifie aussi les fichiers lus par source", hidden),
         o("-o --enable", "Vérifications en plus", val("vérifications", "all") + hidden),
         o("-C --color", "Couleurs", val("quand", "always", optional) + attached + hidden)},
        {arg("files", "Scripts", "script.sh", must + many)}, man("shellcheck")),
      endsAtArg(
          c(kDev, "perl", "Lance un script Perl, ou un bout de code Perl sur des lignes de texte.",
            "perl script programme texte remplacer",
            {
                o("-e", "Lance ce code", val("code", "print \"ok\\n\"", programCode) + replaces("script")),
                o("-E", "Lance ce code, avec les fonctions des dernières versions (say)", val("code", "say 42", programCode) + replaces("script")),
                o("-n", "Lance le code sur chaque ligne lue"),
                o("-p", "Lance le code sur chaque ligne lue et l'affiche"),
                o("-i", "Modifie les fichiers sur place (avec une copie si un suffixe suit)",
                  val("suffixe", ".bak", optional) + attached),
                o("-l", "Retire puis remet la fin de ligne", val("caractère", "", optional) + attached + hidden),
                o("-a", "Découpe chaque ligne en colonnes (@F)", hidden),
                o("-F", "Séparateur des colonnes (avec -a)", val("séparateur", ":") + attached + hidden),
                o("-0", "Séparateur des lignes lues (-0777 : tout le fichier d'un coup)",
                  val("code", "777", optional) + attached + hidden),
                o("-w", "Affiche les avertissements", hidden),
                o("-M", "Charge ce module", val("module", "strict") + attached + hidden),
                o("-I", "Dossier où chercher les modules", val("dossier", "lib") + attached + hidden),
                o("-c", "Vérifie la syntaxe sans lancer", hidden),
                o("-d", "Lance dans le débogueur", hidden),
                o("-T", "Vérifie les données venues de l'extérieur", hidden),
                o("-s", "Lit les options du script", hidden),
                o("-x", "Le script commence plus loin dans le fichier", hidden),
                o("-v", "Affiche la version", hidden),
                o("-V", "Affiche la configuration", hidden),
            },
            {arg("script", "Script Perl", "script.pl",
                 labelWhen("-e", "Fichiers à lire") + labelWhen("-E", "Fichiers à lire")),
             arg("args", "Valeurs transmises au script", "",
                 many + labelWhen("-e", "Fichiers à lire") + labelWhen("-E", "Fichiers à lire"))},
            man("perlrun"))),
      endsAtArg(c(kDev, "ruby", "Lance un script Ruby.", "ruby script programme lancer",
                  {
                      o("-e", "Lance ce code", val("code", "puts 1", programCode) + replaces("script")),
                      o("-n", "Lance le code sur chaque ligne lue", hidden),
                      o("-p", "Lance le code sur chaque ligne lue et l'affiche", hidden),
                      o("-i", "Modifie les fichiers sur place", val("suffixe", ".bak", optional) + attached + hidden),
                      o("-r", "Charge d'abord cette bibliothèque", val("bibliothèque", "json") + attached + hidden),
                      o("-I", "Dossier où chercher les bibliothèques", val("dossier", "lib") + attached + hidden),
                      o("-w", "Affiche les avertissements", hidden),
                      o("-c", "Vérifie la syntaxe sans lancer", hidden),
                      o("-v --version", "Affiche la version", hidden),
                  },
                  {arg("script", "Script Ruby", "script.rb", labelWhen("-e", "Fichiers à lire")),
                   arg("args", "Valeurs transmises au script", "", many + labelWhen("-e", "Fichiers à lire"))},
                  man("ruby"))));

  // ---- code reading and binary tools ----
  appendAll(
      out,
      c(kDev, "ctags", "Fait l'index des fonctions et variables d'un code, pour y sauter depuis l'éditeur.",
        "index code fonctions éditeur",
        {o("-R --recurse", "Entre dans les sous-dossiers"),
         o("-f -o", "Fichier d'index à écrire", val("fichier", "tags")), o("-e", "Index pour Emacs (TAGS)", hidden),
         o("-x", "Affiche une liste lisible", hidden),
         o("--languages", "Langages à lire", val("langages", "C,Python") + equals + hidden),
         o("--exclude", "Laisse de côté ces fichiers", val("motif", "node_modules") + equals + hidden),
         o("--list-languages", "Liste les langages connus", hidden),
         o("--list-kinds", "Liste les sortes d'éléments", hidden),
         o("--fields", "Informations de chaque élément", val("champs", "+n") + equals + hidden),
         o("--extras", "Éléments en plus", val("éléments", "+q") + equals + hidden),
         o("--kinds-C", "Sortes d'éléments du C", val("sortes", "+p") + equals + hidden),
         o("--output-format", "Format de l'index", val("format", "json") + equals + hidden),
         o("-a --append", "Ajoute à l'index", hidden)},
        {arg("files", "Fichiers ou dossiers", ".", many)},
        aliases({"ctags-universal", "universal-ctags"}) + man("ctags")),
      c(kDev, "prove", "Lance les tests d'un projet Perl et en fait le bilan.", "tests perl lancer bilan",
        {o("-l --lib", "Ajoute le dossier lib"), o("-r --recurse", "Entre dans les sous-dossiers"),
         o("-v --verbose", "Affiche chaque test"), o("-j --jobs", "Tests en même temps", val("nombre", "4") + hidden),
         o("-I", "Dossier des modules", val("dossier", "lib") + attached + hidden),
         o("-b --blib", "Ajoute le dossier blib", hidden), o("-s --shuffle", "Dans le désordre", hidden),
         o("--timer", "Affiche la durée de chaque test", hidden), o("-Q --QUIET", "Seulement le bilan", hidden),
         o("-q --quiet", "Moins de messages", hidden),
         o("--state", "Se souvient des tests lancés", val("réglage", "failed") + hidden),
         o("-e --exec", "Lance les tests avec ce programme", val("programme") + hidden),
         o("::", "Fin des tests : la suite est donnée à chaque test", group("args"))},
        {arg("tests", "Tests", "t/", many + labelWhen("::", "Tests, puis ce qui est donné à chaque test"))},
        man("prove") + endsOptions("args")),
      c(kDev, "cpan", "Installe des modules Perl depuis le CPAN.", "modules perl installer cpan",
        {o("-i", "Installe ces modules", hidden),
         o("-T", "Sans lancer leurs tests", hidden),
         o("-f", "Force l'installation", hidden),
         o("-l", "Liste les modules installés", hidden),
         o("-D", "Affiche le détail d'un module", hidden),
         o("-u", "Met à jour tous les modules", hidden),
         o("-O", "Liste les modules à mettre à jour", hidden),
         o("-h", "Affiche l'aide", hidden),
         o("-v", "Affiche la version de cpan et de CPAN.pm", hidden),
         o("-V", "Affiche aussi les réglages de CPAN.pm", hidden),
         o("-a", "Fait un paquet (autobundle) de tous les modules installés", hidden),
         o("-r", "Recompile les modules qui ont une partie en C", hidden),
         o("-A", "Affiche la version installée et la dernière de ces modules", hidden),
         o("-c", "Nettoie le dossier de construction de ces modules", hidden),
         o("-g", "Télécharge ces modules sans les installer", hidden),
         o("-t", "Lance les tests de ces modules", hidden),
         o("-m", "Installe sans le shell de CPAN.pm", hidden),
         o("-M", "Miroirs à utiliser", val("adresses", "https://cpan.metacpan.org") + hidden),
         o("-P", "Cherche les miroirs les plus rapides", hidden),
         o("-j", "Fichier de réglages de CPAN.pm", val("fichier", "MyConfig.pm") + hidden),
         o("-J", "Affiche les réglages de CPAN.pm", hidden),
         o("-I", "Installe dans le dossier de l'utilisateur (local::lib)", hidden),
         o("-C", "Affiche les changements de ces modules", hidden),
         o("-x", "Cherche des noms de modules proches", hidden),
         o("-X", "Liste tous les modules du CPAN", hidden)},
        {arg("modules", "Modules", "JSON::XS", many + noGlob)}, man("cpan")),
      c(kDev, "objdump", "Affiche le contenu d'un programme compilé (code, sections).",
        "programme binaire désassembler",
        {o("-d --disassemble", "Désassemble le code"),
         o("-h --section-headers", "Liste les sections"),
         o("-t --syms", "Liste les symboles", hidden),
         o("-x --all-headers", "Toutes les informations d'en-tête", hidden),
         o("-S --source", "Avec le code source", hidden),
         o("-C --demangle", "Noms C++ lisibles", hidden),
         o("-M", "Réglage du désassemblage (intel…)", val("réglage", "intel") + attached + hidden),
         o("-p --private-headers", "En-têtes propres au format", hidden),
         o("-s --full-contents", "Tout le contenu des sections", hidden),
         o("-j --section", "Seulement cette section", val("section", ".text") + hidden),
         o("-T --dynamic-syms", "Symboles dynamiques", hidden),
         o("-R --dynamic-reloc", "Relocations dynamiques", hidden),
         o("-f --file-headers", "En-tête du fichier", hidden),
         o("-b --target", "Format du fichier", val("format", "elf64-x86-64") + hidden),
         o("-m --architecture", "Processeur du code", val("processeur", "i386:x86-64") + hidden),
         o("-D --disassemble-all", "Désassemble toutes les sections", hidden),
         o("-r --reloc", "Relocations", hidden),
         o("-g --debugging", "Informations de débogage", hidden),
         o("-W --dwarf", "Informations DWARF", val("parties", "", optional) + attached + hidden),
         o("-l --line-numbers", "Avec les numéros de ligne", hidden),
         o("--start-address", "Commence à cette adresse", val("adresse", "0x1000") + hidden),
         o("--stop-address", "S'arrête à cette adresse", val("adresse", "0x2000") + hidden)},
        {arg("files", "Programmes", "a.out", must + many)}, man("objdump")),
      c(kDev, "nm", "Liste les symboles (fonctions, variables) d'un programme compilé.", "symboles programme binaire",
        {o("-C --demangle", "Noms C++ lisibles"), o("-D --dynamic", "Symboles dynamiques"),
         o("-u --undefined-only", "Seulement ceux qui manquent", hidden),
         o("-g --extern-only", "Seulement les symboles externes", hidden),
         o("-n --numeric-sort", "Triés par adresse", hidden), o("-S --print-size", "Avec leur taille", hidden),
         o("-A --print-file-name", "Avec le nom du fichier", hidden)},
        {arg("files", "Programmes", "a.out", many)}, man("nm")),
      c(kDev, "readelf", "Affiche les informations d'un fichier ELF (programme ou bibliothèque).",
        "elf programme binaire en-têtes",
        {o("-h --file-header", "En-tête du fichier"), o("-a --all", "Tout"),
         o("-d --dynamic", "Section dynamique (bibliothèques nécessaires)"),
         o("-S --section-headers --sections", "Liste les sections", hidden),
         o("-l --program-headers --segments", "Liste les segments", hidden),
         o("-s --syms --symbols", "Liste les symboles", hidden), o("-n --notes", "Notes", hidden),
         o("-W --wide", "Lignes longues", hidden),
         o("-p --string-dump", "Affiche le texte de cette section", val("section") + hidden)},
        {arg("files", "Fichiers", "/usr/bin/ls", must + many)}, man("readelf")),
      c(kDev, "size", "Affiche la taille des parties d'un programme compilé.", "taille programme binaire sections",
        {o("-A --format=sysv", "Une ligne par section"), o("-t --totals", "Ajoute les totaux", hidden),
         o("-d", "En décimal", hidden), o("-x", "En hexadécimal", hidden)},
        {arg("files", "Programmes", "a.out", many)}, man("size")),
      c(kDev, "c++filt", "Rend lisibles les noms de fonctions C++ codés par le compilateur.",
        "noms c++ lisibles symboles",
        {o("-t --types", "Aussi les noms de types", hidden), o("-p --no-params", "Sans les paramètres", hidden)},
        {arg("names", "Noms codés", "_ZN3foo3barEv", many + noGlob)}, man("c++filt")),
      c(kDev, "filterdiff", "Garde une partie d'un correctif : certains fichiers ou morceaux.",
        "correctif patch filtrer",
        {o("-i --include", "Seulement les fichiers de ce motif", val("motif", "*.c")),
         o("-x --exclude", "Sans les fichiers de ce motif", val("motif", "*.orig")),
         o("-p --strip-match", "Niveaux de dossiers ignorés pour les motifs", val("niveaux", "1") + attached + hidden),
         o("--strip", "Niveaux de dossiers retirés des noms", val("niveaux", "1") + hidden),
         o("-#", "Seulement ces morceaux", val("numéros", "1,3") + attached + hidden),
         o("--hunks", "Seulement ces morceaux", val("numéros", "1,3") + hidden),
         o("--lines", "Seulement les morceaux de ces lignes", val("lignes") + hidden),
         o("--files", "Seulement ces fichiers (par numéro)", val("numéros") + hidden),
         o("-z --decompress", "Lit aussi les correctifs compressés", hidden),
         o("-v --verbose", "Affiche le détail", hidden), o("--clean", "Retire ce qui n'est pas le correctif", hidden),
         o("--addprefix", "Ajoute ce début aux noms", val("début") + hidden),
         o("-X --exclude-from-file", "Motifs à exclure lus dans ce fichier", val("fichier") + hidden),
         o("-I --include-from-file", "Motifs à garder lus dans ce fichier", val("fichier") + hidden),
         o("--annotate", "Note d'où vient chaque morceau", hidden),
         o("--format", "Format du correctif produit", val("format", "unified") + equals + hidden),
         o("--remove-timestamps", "Sans les dates", hidden)},
        {arg("files", "Correctifs", "correctif.patch", many + dash("l'entrée standard"))}, man("filterdiff")),
      c(kDev, "lsdiff", "Liste les fichiers que touche un correctif.", "correctif patch fichiers liste",
        {o("-n --line-number", "Avec le numéro de ligne"),
         o("-s --status", "Avec + (nouveau), - (supprimé) ou ! (changé)"),
         o("-p --strip-match", "Niveaux de dossiers ignorés pour les motifs", val("niveaux", "1") + attached + hidden),
         o("--strip", "Niveaux de dossiers retirés des noms", val("niveaux", "1") + hidden),
         o("-i --include", "Seulement les fichiers de ce motif", val("motif") + hidden),
         o("-x --exclude", "Sans les fichiers de ce motif", val("motif") + hidden),
         o("-z --decompress", "Lit aussi les correctifs compressés", hidden),
         o("-H --with-filename", "Avec le nom du correctif", hidden),
         o("-v --verbose", "Affiche aussi les morceaux", hidden),
         o("-E --empty-files-as-absent", "Fichier vide = absent", hidden)},
        {arg("files", "Correctifs", "correctif.patch", many + dash("l'entrée standard"))}, man("lsdiff")),
      c(kDev, "interdiff", "Montre la différence entre deux versions d'un correctif.",
        "correctif patch comparer versions",
        {o("-p --strip-match", "Niveaux de dossiers ignorés", val("niveaux", "1") + attached + hidden),
         o("-q --quiet", "Sans les lignes qui disent d'où vient chaque morceau", hidden),
         o("-z --decompress", "Lit aussi les correctifs compressés", hidden),
         o("-U --unified", "Lignes autour de chaque changement", val("lignes", "3") + hidden),
         o("--flip", "Échange l'ordre des deux correctifs", hidden),
         o("--combine", "Combine les deux correctifs", hidden),
         o("--no-revert-omitted", "Ne défait pas les fichiers absents du second", hidden)},
        {arg("first", "Premier correctif", "v1.patch", must), arg("second", "Second correctif", "v2.patch", must)},
        man("interdiff")));

  // ---- terminals ----
  appendAll(
      out,
      c(kTerminal, "tmux", "Ouvre des sessions de terminal qui continuent après la déconnexion.",
        "session terminal multiplexeur détacher garder",
        {o("-L", "Serveur tmux à utiliser (par son nom)", val("nom", "travail") + hidden),
         o("-S", "Serveur tmux à utiliser (par son fichier)", val("fichier") + hidden),
         o("-f", "Fichier de réglages", val("fichier", "~/.tmux.conf") + hidden), o("-2", "Force 256 couleurs", hidden),
         o("-u", "Force l'UTF-8", hidden), o("-V", "Affiche la version", hidden)},
        {}, man("tmux") + chains),
      tmux("new-session", "Ouvre une nouvelle session tmux.", "nouvelle session terminal",
           {o("-s", "Nom de la session", val("nom", "travail")), o("-d", "Sans s'y attacher (en arrière-plan)"),
            o("-A", "S'attache à la session si elle existe déjà"),
            o("-n", "Nom de la première fenêtre", val("nom", "éditeur") + hidden),
            o("-c", "Dossier de départ", val("dossier", "~/projet") + hidden),
            o("-x", "Largeur", val("colonnes", "200") + hidden), o("-y", "Hauteur", val("lignes", "50") + hidden),
            o("-t", "Groupe avec cette session", val("session") + hidden)},
           {linuxShared::commandToRun("Commande à lancer", "htop")}, {"tmux new"}),
      tmux("attach-session", "Revient dans une session tmux.", "rattacher reprendre session",
           {target(), o("-d", "Détache les autres terminaux de la session"), o("-r", "En lecture seule", hidden)}, {},
           {"tmux attach", "tmux a", "tmux at", "tmux att"}),
      tmux("list-sessions", "Liste les sessions tmux.", "liste sessions", {}, {}, {"tmux ls"}),
      tmux("kill-session", "Ferme une session tmux et ce qui y tourne.", "fermer session tuer",
           {target(), o("-a", "Ferme toutes les autres sessions")}, {}),
      tmux("kill-server", "Ferme toutes les sessions tmux.", "fermer tout sessions", {}, {}),
      tmux("detach-client", "Quitte la session sans la fermer.", "détacher quitter session",
           {o("-s", "Détache tous les terminaux de cette session", val("session")),
            o("-a", "Détache tous les autres terminaux", hidden)},
           {}, {"tmux detach"}),
      tmux("rename-session", "Renomme une session tmux.", "renommer session", {target()},
           {arg("name", "Nouveau nom", "travail", must)}, {"tmux rename"}),
      tmux("new-window", "Ouvre une nouvelle fenêtre dans la session.", "nouvelle fenêtre onglet",
           {o("-n", "Nom de la fenêtre", val("nom", "journal")),
            o("-t", "Session ou place visée", val("cible") + hidden),
            o("-c", "Dossier de départ", val("dossier") + hidden), o("-d", "Sans y aller", hidden)},
           {linuxShared::commandToRun("Commande à lancer", "htop")}, {"tmux neww"}),
      tmux("split-window", "Partage la fenêtre en deux panneaux.", "partager panneau diviser",
           {o("-h", "Côte à côte"), o("-v", "L'un sous l'autre"),
            o("-p", "Taille du nouveau panneau, en pour cent", val("pour cent", "30") + hidden),
            o("-l", "Taille du nouveau panneau", val("taille", "10") + hidden),
            o("-t", "Panneau à partager", val("cible") + hidden), o("-c", "Dossier de départ", val("dossier") + hidden),
            o("-d", "Reste dans le panneau actuel", hidden),
            o("-I", "Affiche dans le nouveau panneau ce qui arrive sur l'entrée", hidden),
            o("-b", "Met le nouveau panneau avant (à gauche ou au-dessus)", hidden),
            o("-f", "Sur toute la largeur ou la hauteur de la fenêtre", hidden),
            o("-Z", "Agrandit le nouveau panneau au plein écran", hidden),
            o("-P", "Affiche où est le nouveau panneau", hidden),
            o("-e", "Variable d'environnement du nouveau panneau", val("variable=valeur", "DEBUG=1") + hidden)},
           {linuxShared::commandToRun("Commande à lancer", "htop")}, {"tmux splitw"}),
      tmux("send-keys", "Tape des touches dans un panneau, comme au clavier.", "envoyer touches taper",
           {o("-t", "Panneau visé", val("cible", "travail:0")), o("-l", "Tape le texte tel quel", hidden),
            o("-X", "Commande du mode copie", hidden), o("-R", "Remet le panneau à zéro", hidden)},
           {arg("keys", "Touches (Enter = Entrée, C-c = Ctrl+C)", "Enter", must + many + noGlob)}, {"tmux send"}),
      tmux("select-window", "Va à une fenêtre de la session.", "aller fenêtre",
           {o("-t", "Fenêtre visée", val("cible", "1"))}, {}, {"tmux selectw"}),
      tmux(
          "select-pane", "Va à un panneau de la fenêtre.", "aller panneau",
          {o("-t", "Panneau visé", val("cible", "1")), o("-L", "Celui de gauche", hidden),
           o("-R", "Celui de droite", hidden), o("-U", "Celui du dessus", hidden), o("-D", "Celui du dessous", hidden)},
          {}, {"tmux selectp"}),
      tmux("switch-client", "Passe à une autre session.", "changer session", {target()}, {}, {"tmux switch"}),
      tmux("list-windows", "Liste les fenêtres d'une session.", "liste fenêtres",
           {target(), o("-a", "Toutes les sessions", hidden)}, {}, {"tmux lsw"}),
      tmux("list-panes", "Liste les panneaux d'une fenêtre.", "liste panneaux",
           {o("-t", "Fenêtre visée", val("cible")), o("-a", "Toutes les sessions", hidden)}, {}, {"tmux lsp"}),
      tmux("kill-window", "Ferme une fenêtre de la session.", "fermer fenêtre",
           {o("-t", "Fenêtre visée", val("cible"))}, {}, {"tmux killw"}),
      tmux("kill-pane", "Ferme un panneau.", "fermer panneau",
           {o("-t", "Panneau visé", val("cible")), o("-a", "Ferme tous les autres panneaux", hidden)}, {},
           {"tmux killp"}),
      tmux("has-session", "Dit par son code de retour si la session existe (pour un script).", "session existe script",
           {target()}, {}, {"tmux has"}),
      tmux("source-file", "Relit un fichier de réglages.", "relire réglages configuration",
           {o("-q", "Sans erreur si le fichier manque", hidden)}, {arg("file", "Fichier", "~/.tmux.conf", must)},
           {"tmux source"}),
      tmux("set-option", "Change un réglage de tmux.", "réglage option",
           {o("-g", "Pour toutes les sessions"), o("-w", "Réglage de fenêtre", hidden),
            o("-s", "Réglage du serveur", hidden), o("-u", "Remet la valeur par défaut", hidden),
            o("-a", "Ajoute à la valeur", hidden), o("-q", "Sans erreur pour un réglage inconnu", hidden),
            o("-o", "Seulement si le réglage n'a pas encore de valeur", hidden), o("-p", "Réglage de panneau", hidden),
            o("-F", "Remplace les #{…} dans la valeur", hidden),
            o("-U", "Remet la valeur par défaut, aussi dans les panneaux", hidden), target()},
           {arg("option", "Réglage", "mouse", must), arg("value", "Valeur", "on")}, {"tmux set"}),
      tmux("show-options", "Affiche les réglages de tmux.", "réglages options",
           {o("-g", "Réglages communs à toutes les sessions"), o("-w", "Réglages de fenêtre", hidden),
            o("-s", "Réglages du serveur", hidden), o("-v", "La valeur seule", hidden)},
           {arg("option", "Réglage", "mouse")}, {"tmux show"}),
      tmux("capture-pane", "Copie le contenu d'un panneau.", "copier contenu panneau écran",
           {o("-p", "L'affiche au lieu de le garder"), o("-t", "Panneau visé", val("cible")),
            o("-S", "Ligne de départ (- = tout l'historique)", val("ligne", "-") + hidden),
            o("-E", "Ligne de fin", val("ligne") + hidden), o("-J", "Recolle les lignes coupées", hidden)},
           {}, {"tmux capturep"}),
      tmux("resize-pane", "Change la taille d'un panneau.", "taille panneau agrandir",
           {o("-t", "Panneau visé", val("cible") + hidden), o("-Z", "Agrandit au plein écran, ou revient"),
            o("-L", "Vers la gauche", hidden), o("-R", "Vers la droite", hidden), o("-U", "Vers le haut", hidden),
            o("-D", "Vers le bas", hidden), o("-x", "Largeur", val("colonnes") + hidden),
            o("-y", "Hauteur", val("lignes") + hidden)},
           {arg("amount", "De combien", "5")}, {"tmux resizep"}),
      tmux("display-message", "Affiche un message, ou une valeur de tmux.", "message afficher",
           {o("-p", "Sur la sortie au lieu de la barre"), o("-t", "Panneau visé", val("cible") + hidden)},
           {arg("message", "Message ou modèle", "#{session_name}")}, {"tmux display"}),
      tmux("list-keys", "Liste les raccourcis clavier de tmux.", "raccourcis touches", {}, {}, {"tmux lsk"}),
      tmux("select-layout", "Range les panneaux de la fenêtre selon une disposition.", "disposition panneaux ranger",
           {o("-t", "Panneau visé", val("cible") + hidden), o("-E", "Partage l'espace à parts égales", hidden),
            o("-n", "Disposition suivante", hidden), o("-p", "Disposition précédente", hidden),
            o("-o", "Revient à la disposition d'avant", hidden)},
           {arg("layout", "Disposition (even-horizontal, tiled… ou une disposition relevée)", "tiled",
                suggestions({{"even-horizontal", "côte à côte, à parts égales"},
                             {"even-vertical", "les uns sous les autres, à parts égales"},
                             {"main-horizontal", "un grand en haut, les autres dessous"},
                             {"main-vertical", "un grand à gauche, les autres à droite"},
                             {"tiled", "en mosaïque"}}))},
           {"tmux selectl"}),
      tmux("start-server", "Démarre le serveur de tmux sans ouvrir de session.", "serveur démarrer", {}, {},
           {"tmux start"}),
      c(kTerminal, "screen", "Ouvre une session de terminal qui continue après la déconnexion.",
        "session terminal détacher garder",
        {
            o("-S", "Nom de la session", val("nom", "travail")),
            o("-r", "Revient dans une session détachée"),
            o("-ls -list", "Liste les sessions"),
            o("-d", "Détache la session (ailleurs s'il le faut)"),
            o("-m", "Crée la session même depuis screen (avec -d : en arrière-plan)", hidden),
            o("-x", "Rejoint une session déjà ouverte ailleurs", hidden),
            o("-R", "Revient dans une session, ou en crée une", hidden),
            o("-D", "Détache la session et déconnecte son terminal", hidden),
            o("-X", "Envoie une commande à la session", hidden),
            o("-L", "Garde tout ce qui s'affiche dans un fichier", hidden),
            o("-Logfile", "Fichier où garder ce qui s'affiche", val("fichier", "screen.log") + hidden),
            o("-c", "Fichier de réglages", val("fichier", "~/.screenrc") + hidden),
            o("-h", "Lignes d'historique", val("lignes", "10000") + hidden),
            o("-t", "Nom de la fenêtre", val("nom") + hidden),
            o("-U", "En UTF-8", hidden),
            o("-wipe", "Nettoie les sessions mortes", hidden),
            o("-q", "Sans message d'erreur", hidden),
        },
        {arg("args", "Commande à lancer", "htop",
             many + labelWhen("-r", "Session") + labelWhen("-x", "Session") + labelWhen("-R", "Session") +
                 labelWhen("-X", "Commande pour la session"))},
        man("screen")),
      c(kTerminal, "script", "Enregistre tout ce qui s'affiche dans le terminal, dans un fichier.",
        "enregistrer session terminal journal",
        {o("-a --append", "Ajoute au fichier au lieu de le remplacer"),
         o("-c --command", "Enregistre seulement cette commande", val("commande", "make", script)),
         o("-q --quiet", "Sans messages de début et de fin"), o("-f --flush", "Écrit au fur et à mesure", hidden),
         o("-T --log-timing -t --timing", "Garde aussi le minutage (pour scriptreplay)",
           val("fichier", "minutage.log", optional) + hidden),
         o("-e --return", "Rend le code de retour de la commande", hidden),
         o("-E --echo", "Renvoie ce qui est tapé", val("quand", "auto") + hidden),
         o("-B --log-io", "Fichier de l'entrée et de la sortie", val("fichier") + hidden),
         o("-I --log-in", "Fichier de ce qui est tapé", val("fichier") + hidden),
         o("-O --log-out", "Fichier de ce qui s'affiche", val("fichier") + hidden)},
        {arg("file", "Fichier où enregistrer", "session.log")}, man("script")),
      c(kTerminal, "tabs", "Règle la largeur des tabulations du terminal.", "tabulations largeur terminal",
        {o("-T", "Sorte de terminal", val("terminal", "xterm") + hidden)},
        {arg("stops", "Largeur ou positions", "4", many + noGlob)}, positional(R"(^-[0-9]+$)") + man("tabs")),
      c(kTerminal, "clear", "Efface l'écran du terminal.", "effacer écran nettoyer terminal",
        {o("-x", "Garde ce qui est au-dessus (l'historique de l'écran)"),
         o("-T", "Sorte de terminal", val("terminal", "xterm") + hidden)},
        {}, man("clear")),
      c(kTerminal, "tput", "Règle le terminal ou lit ses caractéristiques (couleurs, taille, curseur).",
        "couleur terminal curseur colonnes",
        {o("-T", "Sorte de terminal", val("terminal", "xterm") + hidden),
         o("-S", "Lit les demandes sur l'entrée", hidden),
         o("-x", "N'efface pas l'historique de l'écran (avec clear)", hidden)},
        {arg("capability", "Caractéristique", "sgr0",
             must + describe(capability) +
                 suggestions(
                     {{"setaf", "couleur du texte"}, {"sgr0", "texte normal"}, {"bold", "gras"}, {"cols", "largeur"}})),
         arg("params", "Valeurs", "1", many + noGlob)},
        man("tput")));

  // ---- images and videos ----
  appendAll(
      out,
      c(kMedia, "convert", "Convertit ou transforme des images (taille, format, rotation…).",
        "image photo convertir redimensionner format", imageOptions(),
        {arg("files", "Images de départ, puis image produite", "photo.jpg", must + many)},
        aliases({"magick", "magick convert"}) + exact + man("convert")),
      c(kMedia, "mogrify", "Transforme des images en remplaçant les originaux.",
        "image redimensionner plusieurs remplacer", imageOptions(), {arg("files", "Images", "*.jpg", must + many)},
        aliases({"magick mogrify"}) + exact + man("mogrify") + check(mogrifyRule)),
      c(kMedia, "identify", "Affiche le format et la taille d'images.", "image taille format informations",
        {o("-verbose", "Toutes les informations (EXIF…)"),
         o("-format", "Ce qu'il faut afficher", val("modèle", "%wx%h\\n"))},
        {arg("files", "Images", "photo.jpg", must + many)}, aliases({"magick identify"}) + exact + man("identify")),
      c(kMedia, "rsvg-convert", "Convertit une image SVG en PNG, PDF ou autre.", "svg png convertir image",
        {o("-w --width", "Largeur", val("pixels", "512")), o("-h --height", "Hauteur", val("pixels", "512")),
         o("-o --output", "Fichier à écrire", val("fichier", "icone.png")),
         o("-f --format", "Format produit",
           val("format", "png",
               choices({{"png", "PNG"}, {"pdf", "PDF"}, {"ps", "PostScript"}, {"eps", "EPS"}, {"svg", "SVG"}}))),
         o("-a --keep-aspect-ratio", "Garde les proportions"),
         o("-z --zoom", "Agrandissement", val("facteur", "2") + hidden),
         o("-x --x-zoom", "Agrandissement en largeur", val("facteur") + hidden),
         o("-y --y-zoom", "Agrandissement en hauteur", val("facteur") + hidden),
         o("-d --dpi-x", "Résolution en largeur", val("points par pouce", "96") + hidden),
         o("-p --dpi-y", "Résolution en hauteur", val("points par pouce", "96") + hidden),
         o("-b --background-color", "Couleur du fond", val("couleur", "white") + hidden),
         o("-s --stylesheet", "Feuille de style", val("fichier") + hidden),
         o("--page-width", "Largeur de la page", val("taille") + hidden),
         o("--page-height", "Hauteur de la page", val("taille") + hidden),
         o("--top", "Marge du haut", val("taille") + hidden), o("--left", "Marge de gauche", val("taille") + hidden),
         o("-i --export-id", "Seulement l'élément de ce nom", val("nom") + hidden),
         o("-u --unlimited", "Sans limite de taille", hidden),
         o("--keep-image-data", "Garde les images intégrées", hidden)},
        {arg("files", "Images SVG", "icone.svg", many + dash("l'entrée standard"))}, man("rsvg-convert")),
      c(kMedia, "ffmpeg", "Convertit, coupe ou transforme des vidéos et des sons.",
        "vidéo son audio convertir couper extraire", ffmpegOptions(),
        {arg("output", "Fichier produit", "sortie.mp4", must + many)}, exact + man("ffmpeg")),
      c(kMedia, "ffprobe", "Affiche les informations d'une vidéo ou d'un son (durée, codecs, taille).",
        "vidéo informations durée codec",
        {o("-v -loglevel", "Quantité de messages", val("niveau", "error")),
         o("-show_format", "Informations du fichier (durée, débit)"), o("-show_streams", "Informations de chaque flux"),
         o("-show_entries", "Seulement ces informations", val("informations", "format=duration")),
         o("-of -print_format", "Présentation", val("format", "json") + hidden),
         o("-select_streams", "Seulement ces flux", val("flux", "v:0") + hidden),
         o("-hide_banner", "Sans le bandeau de version", hidden), o("-count_frames", "Compte les images", hidden),
         o("-i", "Fichier à lire", val("fichier", "video.mp4") + replaces("file") + hidden)},
        {arg("file", "Fichier", "video.mp4", must)}, exact + man("ffprobe")));
}

}  // namespace quillo::catalogue
