/*
 * Shows the saved favourites as a list, an edit form or a step sheet, replacing the view's content
 * at each change and noting the kind shown in `shown_`. Saving, deleting and importing start from
 * `readStore`, which parses the file only when its text differs from the last one, and replace the
 * stored list as a whole. An import reads and merges on another thread, and `finishImport` then
 * writes and reports on the window's thread. A store that cannot be read or parsed gives nullopt
 * rather than an empty list, so that nothing is written over it.
 */
#include "app/favorites_view.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include "app/accessibility.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/flow_layout.h"
#include "app/program.h"
#include "app/row_list.h"
#include "app/session.h"
#include "app/step_sheet.h"
#include "app/style.h"
#include "core/engine/quillo.h"
#include "core/i18n.h"

namespace quillo::app {
namespace {

/// The translation of a French text with its values.
QString trArgs(const char* french, const std::vector<QString>& args) {
  // The translator takes std::string values, so each QString is converted to UTF-8 first. The
  // place in the list is the number in the text: `args[0]` fills {0}, `args[1]` fills {1}.
  std::vector<std::string> values;
  for (const QString& a : args) values.push_back(a.toStdString());
  return qs(tr(french, values));
}

QString viewSheet() {
  return coloured(QStringLiteral(R"(
QListView#fav-list { background: transparent; border: none; }
)"));
}

/// A block of text (a `div`) with a style class.
QLabel* textBlock(const QString& cls, const QString& text) {
  auto* label = new QLabel;
  // Field names typed by the user reach such a label. With Qt's default automatic format, a text
  // such as <b>x</b> would be rendered as bold instead of being shown as written.
  label->setTextFormat(Qt::PlainText);
  label->setProperty("tag", QLatin1String("div"));
  label->setProperty("class", cls);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

/// The favourite's label in the list and in questions: its name, or its command without one.
QString label(const Favorite& f) { return f.name.isEmpty() ? f.command : f.name; }

// Removes each entry equal to `f`, not just the first, and leaves the list as it is when there is
// none. Saving relies on this to end with a single copy.
void removeSame(std::vector<Favorite>& list, const Favorite& f) {
  std::erase_if(list, [&f](const Favorite& g) { return sameFavorite(f, g); });
}

}  // namespace

// Name and command together are a favourite's identity; there is no other key. An unnamed `ls` and
// an `ls` named "ls" are therefore two favourites, though both show the same label, and a changed
// favourite is stored by removing the old pair and adding the new one.
bool sameFavorite(const Favorite& a, const Favorite& b) { return a.name == b.name && a.command == b.command; }

// The indented form is for the file the user exports, the compact one for the store. Both hold the
// same array of objects, so `parseFavorites` reads either.
QString favoritesJson(const std::vector<Favorite>& list, bool indented) {
  const auto string = [](const QString& text) {
    // By default `dump` throws on a string that is not valid UTF-8; with `replace` it writes
    // U+FFFD in place of the bad bytes and the save goes on.
    return nlohmann::json(text.toStdString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (indented) {
    // `ordered_json` keeps the keys in the order they are given, name first; the plain `json` type
    // would sort them and put the command first.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Favorite& f : list)
      array.push_back({{"name", f.name.toStdString()}, {"command", f.command.toStdString()}});
    return qs(array.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  // The compact form, one entry at a time: the same text as the whole array's dump, without
  // building a document of every entry first.
  std::string out = "[";
  // One favourite named "list" with the command `ls -l` gives [{"name":"list","command":"ls -l"}],
  // and an empty list gives [].
  for (const Favorite& f : list) {
    // Before the first entry `out` holds only the opening bracket, of length 1, so the comma goes
    // before each entry except the first.
    if (out.size() > 1) out += ',';
    out += "{\"name\":";
    out += string(f.name);
    out += ",\"command\":";
    out += string(f.command);
    out += '}';
  }
  out += ']';
  return qs(out);
}

namespace {

/// Reads a JSON array of favourites as it is parsed, without a document of the whole text: each
/// element counts towards the cap; an object with a string "name" and a string "command" that is
/// not blank is a favourite (the last of two equal keys counts, as in a parsed document).
class FavoritesReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  // `cap` is the number of elements accepted; one more stops the parsing. The reader serves for
  // one text only, as its counts and its depth are not reset.
  explicit FavoritesReader(std::size_t cap) : cap_(cap) {}

  std::vector<Favorite> favorites;
  // Set when the text opens with a list. `parseEntries` uses it to tell a list, even an empty one,
  // from other valid JSON.
  bool array = false;
  bool tooMany = false;
  bool refused = false;     ///< valid JSON so far, but not a list: parsing stopped here
  std::size_t dropped = 0;  ///< elements of the list that are not favourites

  // A value that is not a string is passed on as a null pointer, so that a "name" holding null,
  // true or 5 counts as no name at all.
  bool null() override { return scalar(nullptr); }
  bool boolean(bool) override { return scalar(nullptr); }
  bool number_integer(number_integer_t) override { return scalar(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return scalar(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return scalar(nullptr); }
  bool string(string_t& value) override { return scalar(&value); }
  bool binary(binary_t&) override { return scalar(nullptr); }
  bool start_object(std::size_t) override { return open(false); }
  bool start_array(std::size_t) override { return open(true); }
  // Keys nested deeper than the entry are ignored, and so are their values:
  // {"name":"a","command":"b","x":{"name":"c"}} is still the favourite a / b.
  bool key(string_t& key) override {
    if (depth_ == 2 && inEntry_) key_ = key;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  // Returning false makes `sax_parse` report a syntax error by its result instead of an exception;
  // `parseEntries` then gives `notJson`.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  /// A new element of the top-level array; false past the cap.
  bool entry() {
    // Elements that are not favourites count as well, so a huge list of numbers is stopped too.
    // With a cap of 2, the third element makes the count 3 and the false returned here ends the
    // parsing at once.
    if (++entries_ > cap_) {
      tooMany = true;
      return false;
    }
    return true;
  }
  void assign(const std::string* value) {
    // The last value of a repeated key wins, even when it is not a string: {"name":"a","name":1}
    // ends with no name, and the entry is dropped.
    if (key_ == "name") name_ = value ? std::optional<std::string>(*value) : std::nullopt;
    if (key_ == "command") command_ = value ? std::optional<std::string>(*value) : std::nullopt;
  }
  bool scalar(const std::string* value) {
    // A lone string or number is valid JSON, but no list of favourites; refusing it here leads to
    // `notFavorites` rather than `notJson`.
    if (depth_ == 0) return refuse();  // not an array
    if (depth_ == 1) {
      ++dropped;
      return entry();
    }
    if (depth_ == 2 && inEntry_) assign(value);
    return true;
  }
  // `depth_` is still the depth outside the new bracket: 0 is the top of the text, 1 the list
  // itself, 2 the inside of one of its elements. It is raised only once the bracket has been
  // accepted.
  bool open(bool isArray) {
    if (depth_ == 0) {
      if (!isArray) return refuse();
      array = true;
    } else if (depth_ == 1) {
      if (!entry()) return false;
      // An array in the list is counted as an element, but nothing inside it is looked at. Name
      // and command are cleared for each element, or an entry without a name would inherit that of
      // the entry before.
      inEntry_ = !isArray;
      name_.reset();
      command_.reset();
    } else if (depth_ == 2 && inEntry_) {
      // An object or array as the value of a key counts as a value that is not a string:
      // {"name":{},"command":"ls"} has no name.
      assign(nullptr);
    }
    ++depth_;
    return true;
  }
  // The depth is lowered first, so 1 means that an element of the list has just ended. In
  // [{"name":"a","command":"ls"},["x"],3] the object becomes a favourite, the inner list is
  // dropped here and the 3 in `scalar`: one favourite, two dropped. The closing bracket of the
  // whole list reaches depth 0 and does nothing.
  bool close() {
    --depth_;
    if (depth_ == 1 && inEntry_) {
      inEntry_ = false;
      // The name must be there but may be empty, as the label then falls back on the command. A
      // command of blanks alone is refused; any other is kept with the blanks around it.
      if (name_ && command_ && !qs(*command_).trimmed().isEmpty())
        favorites.push_back(Favorite{qs(*name_), qs(*command_)});
      else
        ++dropped;
    } else if (depth_ == 1) {
      ++dropped;  // a list inside the list
    }
    return true;
  }
  bool refuse() {
    refused = true;
    return false;
  }

  std::size_t cap_;
  std::size_t entries_ = 0;
  // Number of brackets open at this point: 0 outside the list, 1 between its elements, 2 directly
  // in an element, more in values nested there.
  int depth_ = 0;
  bool inEntry_ = false;
  std::string key_;
  // Unset when the key was missing or its last value was not a string, which an empty string is
  // not.
  std::optional<std::string> name_, command_;
};

/// The favourites of a JSON text with at most `cap` entries.
ImportRead parseEntries(const QByteArray& json, std::size_t cap) {
  ImportRead out;
  // Tested before parsing, because an empty text is a syntax error for the parser and would be
  // reported as invalid JSON instead of as an empty file.
  if (json.trimmed().isEmpty()) {
    out.status = ImportRead::Status::empty;
    return out;
  }
  FavoritesReader reader(cap);
  // The result is false both for a syntax error and when the reader itself stopped, so the
  // reader's flags are looked at before it. {"a":1} stops the reader and gives `notFavorites`, a
  // list over the cap gives `tooMany`, and only a failure without either flag is `notJson`.
  const bool parsed = nlohmann::json::sax_parse(json.constData(), json.constData() + json.size(), &reader);
  if (reader.tooMany)
    out.status = ImportRead::Status::tooMany;
  else if (reader.refused || (parsed && !reader.array))
    out.status = ImportRead::Status::notFavorites;
  else if (!parsed)
    out.status = ImportRead::Status::notJson;
  else
    out.status = ImportRead::Status::ok;
  // After any other outcome the favourites collected so far are left out, so that the start of a
  // broken or oversized list is not taken for a whole one.
  if (out.status == ImportRead::Status::ok) {
    out.favorites = std::move(reader.favorites);
    out.dropped = reader.dropped;
  }
  return out;
}

/// Reads at most `limit` + 1 bytes of an open file: a file that grows while it is read is still
/// read within bounds.
std::optional<QByteArray> readBounded(QFile& file, qint64 limit) {
  // The one byte beyond `limit` lets the caller tell a file of exactly the limit from a longer
  // one: with a limit of 10, a file of 10 bytes gives 10 and a file of 500 gives 11. A read error
  // gives nullopt, even after some bytes have come.
  QByteArray data;
  char chunk[64 * 1024];
  while (data.size() <= limit) {
    const qint64 n = file.read(chunk, std::min<qint64>(sizeof chunk, limit + 1 - data.size()));
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    data.append(chunk, n);
  }
  return data;
}

}  // namespace

// Has no cap on the number of entries, unlike an import. "[]" gives an empty list, whereas a blank
// text gives nullopt, as does anything that is not a list.
std::optional<std::vector<Favorite>> parseFavorites(const QByteArray& json) {
  ImportRead read = parseEntries(json, std::numeric_limits<std::size_t>::max());
  if (read.status != ImportRead::Status::ok) return std::nullopt;
  return std::move(read.favorites);
}

// Goes from the cheapest test to the dearest: the kind of file, its announced size, a bounded
// read, then the parsing. Each failure returns a status of its own, with `error` filled for
// `unreadable` and `kind` for `notRegular`. An import calls it away from the window's thread by
// default, so it must not touch a widget.
ImportRead readFavoritesFile(const QString& path) {
  ImportRead out;
  QFile file;
#ifdef Q_OS_UNIX
  // Opened without waiting (a FIFO with no writer would block), then checked on the open file:
  // what is read is what was checked.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, since the calls that build the message may change `errno`.
    const int why = errno;
    out.status = ImportRead::Status::unreadable;
    out.error = why == ENOENT                   ? qtr(QStringLiteral("il n'existe pas"))
                : why == EACCES || why == EPERM ? qtr(QStringLiteral("accès refusé"))
                                                : QString::fromLocal8Bit(std::strerror(why));
    return out;
  }
  struct stat st {};
  // A folder can be opened for reading on Unix, so it gets as far as this test and is then named
  // as a folder. Should `fstat` itself fail, `st` is still all zero and the kind comes out as
  // `other`.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    out.status = ImportRead::Status::notRegular;
    out.kind = S_ISDIR(st.st_mode)                          ? ImportRead::Kind::folder
               : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? ImportRead::Kind::device
               : S_ISFIFO(st.st_mode)                       ? ImportRead::Kind::fifo
                                                            : ImportRead::Kind::other;
    return out;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // From here the QFile owns the descriptor and closes it on each later return; when the opening
  // fails, it is closed by hand.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    out.status = ImportRead::Status::unreadable;
    out.error = file.errorString();
    return out;
  }
#else
  const QFileInfo info(path);
  // A path that does not exist passes this test on purpose: the opening below then fails and
  // supplies the reason shown to the user.
  if (info.exists() && !info.isFile()) {
    out.status = ImportRead::Status::notRegular;
    out.kind = info.isDir() ? ImportRead::Kind::folder : ImportRead::Kind::other;
    return out;
  }
  file.setFileName(path);
  if (!file.open(QIODevice::ReadOnly)) {
    out.status = ImportRead::Status::unreadable;
    out.error = file.errorString();
    return out;
  }
  // A sequential device has no size to check beforehand, so it is refused like anything else that
  // is not an ordinary file.
  if (file.isSequential()) {
    out.status = ImportRead::Status::notRegular;
    out.kind = ImportRead::Kind::other;
    return out;
  }
#endif
  // Refuses a large file before any of it is read into memory. A file of exactly the limit is
  // accepted.
  if (file.size() > kMaxImportBytes) {
    out.status = ImportRead::Status::tooLarge;
    return out;
  }
  const std::optional<QByteArray> data = readBounded(file, kMaxImportBytes);
  if (!data) {
    out.status = ImportRead::Status::unreadable;
    out.error = file.errorString();
    return out;
  }
  // The size is tested again on what was really read, because a file can grow after the first
  // test, and some system files announce a size of 0 but have content.
  if (data->size() > kMaxImportBytes) {
    out.status = ImportRead::Status::tooLarge;
    return out;
  }
  return parseEntries(*data, kMaxFavorites);
}

/// The favourites as rows: the label, the command under a name, the "Modifier" link.
class FavoritesModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // The list is shared with the view's cache, not copied, and is const, so no holder can change it
  // under another. The reset makes attached views forget their rows and indexes; pointers given
  // out earlier by `at` may dangle once the old list is released.
  void setList(std::shared_ptr<const std::vector<Favorite>> list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
  }
  // Null without a list, for an invalid index and for a row past the end. The pointer goes into
  // the shared list, so a caller that may cause another `setList` copies the favourite first.
  const Favorite* at(const QModelIndex& index) const {
    if (!list_ || !index.isValid() || index.row() >= static_cast<int>(list_->size())) return nullptr;
    return &(*list_)[static_cast<std::size_t>(index.row())];
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    // A row has no children: Qt's list models must answer 0 for any valid parent.
    return parent.isValid() || !list_ ? 0 : static_cast<int>(list_->size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const Favorite* f = at(index);
    if (!f) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
        return f->name.isEmpty() ? f->command : f->name;
      case DetailRole:
        // Empty for an unnamed favourite, whose command is already the main text of the row and
        // would otherwise show twice.
        return f->name.isEmpty() ? QString() : f->command;
      case LinkRole:
        return link_;
      case ClassRole:
        return QStringLiteral("open");
      default:
        return {};
    }
  }
  // Sends no `dataChanged`, so it is to be called before the list is drawn, as the constructor and
  // `returnTo` do.
  void setLink(const QString& text) { link_ = text; }

 private:
  std::shared_ptr<const std::vector<Favorite>> list_;
  QString link_;
};

// ---- the view ---------------------------------------------------------------------------------

FavoritesView::FavoritesView(Session& session, DesktopServices& services, FavoritesOptions options, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), options_(std::move(options)) {
  setObjectName(QStringLiteral("favorites"));
  // Without this attribute a subclass of QWidget does not paint the background that a style sheet
  // gives it.
  setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  // The path and the reader get their defaults here, once, so that the other methods use them
  // unchecked. `confirm` and `chooseFile` may stay empty and are tested where they are used.
  if (options_.storePath.isEmpty()) options_.storePath = FavoritesStore::defaultPath();
  if (!options_.readFile) options_.readFile = readFavoritesFile;
  setStyleSheet(viewSheet());
  // The model lives as long as the view, while the list widget that shows it is made anew at each
  // rendering.
  model_ = new FavoritesModel(this);
  model_->setLink(qtr(QStringLiteral("Modifier")));
}

FavoritesView::~FavoritesView() {
  // A background import ends before the view it reports to.
  if (pending_.valid()) pending_.wait();
  // The dialog's parent is the window, not this view, so it would otherwise stay open after the
  // view is gone.
  if (progress_) delete progress_.data();
}

bool FavoritesView::event(QEvent* event) {
  // Put in a page: the list fits in the height of the page's viewport, and follows it.
  if (event->type() == QEvent::ParentChange) {
    // The filter comes off the former viewport first; otherwise its resizes would go on calling
    // `fitList` after the view has moved to another page.
    if (viewport_) viewport_->removeEventFilter(this);
    viewport_ = nullptr;
    QWidget* w = parentWidget();
    while (w && !qobject_cast<QScrollArea*>(w)) w = w->parentWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      viewport_ = scroll->viewport();
      viewport_->installEventFilter(this);
    }
  }
  return QWidget::event(event);
}

// The place is noted before anything is discarded, since `notePlace` needs `shown_` as it was and
// the list widget still on screen to find its top row.
void FavoritesView::leaveLanguage(QVariantMap& place) {
  notePlace(place);
  // What is shown goes; the window opens the list again when this view is the one shown.
  discardContent(this);
  formHint_ = nullptr;
  shown_ = Shown::list;
}

namespace {

// A path as the user knows it: the home folder written "~".
QString shownPath(const QString& path) {
  // With /home/u as the home folder, /home/u/a.json becomes ~/a.json, while /home/u2/a.json stays
  // whole because the slash is part of the comparison. A home of "/" is left out, as shortening
  // would say nothing there.
  const QString home = QDir::homePath();
  if (!home.isEmpty() && home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
    return QLatin1Char('~') + path.mid(home.size());
  return path;
}

}  // namespace

// ---- the store ----------------------------------------------------------------------------------

std::optional<FavoritesView::List> FavoritesView::readStore() const {
  // Gives nullopt when the store cannot be read or parsed, an empty list when there is no file
  // yet, and the stored list otherwise. Code that writes must keep the first two apart, or it
  // would replace an unreadable store with a nearly empty one.
  const FavoritesStore::Read stored = FavoritesStore(options_.storePath).read();
  if (stored.status == FavoritesStore::Read::Status::failed) return std::nullopt;
  if (stored.status == FavoritesStore::Read::Status::absent) return std::make_shared<const std::vector<Favorite>>();
  const QString& text = stored.text;
  // The file is read at each call and only the parsing is saved, so a change made by another
  // program is still noticed: its text differs from `storedText_`.
  if (storedList_ && text == storedText_) return storedList_;
  std::optional<std::vector<Favorite>> list = parseFavorites(text.toUtf8());
  if (!list) return std::nullopt;
  storedText_ = text;
  storedList_ = std::make_shared<const std::vector<Favorite>>(std::move(*list));
  return storedList_;
}

// Turns an unreadable store into an empty list. That suits an export, but a change to the store
// must begin with `readStore`.
std::vector<Favorite> FavoritesView::loadFavorites() const {
  const std::optional<List> list = readStore();
  return list ? **list : std::vector<Favorite>{};
}

// `json` must be the text of exactly this `list`: the next `readStore` finds that text in the file
// and returns `list` without parsing it. The cache changes only after a successful write, so a
// failed one leaves it matching the old file.
bool FavoritesView::writeStore(const List& list, const QString& json) const {
  if (!FavoritesStore(options_.storePath).write(json)) return false;
  storedText_ = json;
  storedList_ = list;
  return true;
}

// Writes the compact form and keeps its own copy of the list, so the caller is free to change
// `list` afterwards.
bool FavoritesView::storeFavorites(const std::vector<Favorite>& list) const {
  auto kept = std::make_shared<const std::vector<Favorite>>(list);
  return writeStore(kept, favoritesJson(*kept, false));
}

// ---- the list -----------------------------------------------------------------------------------

RowList* FavoritesView::list() const { return list_; }

void FavoritesView::renderFavorites(const std::optional<FavoritesMessage>& message) {
  // A keyboard user stays where they were (the import button after an import): the control of the
  // same name in the new content, or the list; not the first tab, where Qt would send the focus.
  const QWidget* focused = QApplication::focusWidget();
  // The focus is looked up before the content is discarded, and only its name is kept, because the
  // widget itself does not survive the rendering.
  const bool hadFocus = focused && isAncestorOf(focused);
  const QString focusName = hadFocus ? focused->objectName() : QString();
  discardContent(this);
  formHint_ = nullptr;
  shown_ = Shown::list;
  Children kids;
  QLabel* messageLabel = nullptr;
  if (message) {
    auto* n = static_cast<QLabel*>(notice(Notice{message->level, {}}));
    n->setText(message->text);
    kids.emplace_back(n);
    messageLabel = n;
  }
  if (!options_.earlierCopy.isEmpty()) {
    auto* n = static_cast<QLabel*>(notice(Notice{Level::warn, {}}));
    n->setText(
        trArgs("Des favoris d'une version précédente n'ont pas pu être repris : ils restent dans {0}, "
               "où quillo n'y touche pas.",
               {shownPath(options_.earlierCopy)}));
    n->setObjectName(QStringLiteral("fav-earlier-copy"));
    kids.emplace_back(n);
  }
  const std::optional<List> read = readStore();
  // An unreadable store also empties the model here, but `read` stays unset, which selects the
  // warning below instead of the hint that there are no favourites.
  const List list = read.value_or(std::make_shared<const std::vector<Favorite>>());
  model_->setList(list);
  if (!read) {
    // Nothing is shown as if there were no favourites: the store is said to be unreadable, left
    // as it is, and its text can be kept aside so that new favourites can be saved.
    auto* n = static_cast<QLabel*>(notice(Notice{Level::warn, {}}));
    n->setText(
        trArgs("Favoris illisibles : {0}. quillo n'y touche pas ; les nouveaux favoris ne peuvent pas être "
               "enregistrés tant qu'il en est ainsi.",
               {storeProblem(false)}));
    n->setObjectName(QStringLiteral("fav-unreadable"));
    kids.emplace_back(n);
    // The button is offered only when the bytes can be read but are not a list. With a folder in
    // the file's place, or access denied, there would be nothing to copy.
    if (FavoritesStore(options_.storePath).read().status == FavoritesStore::Read::Status::ok)
      kids.emplace_back(
          h(Tag::button,
            {.id = QStringLiteral("fav-set-aside"),
             .cls = QStringLiteral("link"),
             .onClick =
                 [this] {
                   QString kept;
                   if (setAsideUnreadable(&kept))
                     renderFavorites(FavoritesMessage{
                         quillo::Level::info, trArgs("Les favoris illisibles sont gardés dans {0} ; les nouveaux "
                                                     "favoris s'enregistrent à nouveau.",
                                                     {kept})});
                   else
                     renderFavorites(FavoritesMessage{
                         quillo::Level::warn,
                         trArgs("Impossible de mettre de côté les favoris illisibles : {0}.", {storeProblem(true)})});
                 }},
            {"&Garder une copie à part et repartir d'une liste vide"}));
  } else if (list->empty()) {
    kids.emplace_back(
        h(Tag::p, {.cls = QStringLiteral("hint")},
          {"Aucun favori. Préparez une commande dans un autre onglet, puis cliquez sur « Enregistrer »."}));
  } else {
    auto* rows = new RowList(RowShape::stacked, false);
    rows->setObjectName(QStringLiteral("fav-list"));
    rows->setAccessibleName(qtr(QStringLiteral("Favoris")));
    rows->setModel(model_);
    // Both signals lead to `fitList`, since the height wanted depends on where the list stands as
    // well as on its width.
    connect(rows, &RowList::placed, this, [this] { fitList(); });
    connect(rows, &RowList::resized, this, [this] { fitList(); });
    connect(rows, &RowList::opened, this, [this](const QModelIndex& index) {
      // Passes a copy: `f` points into the model's list, which may be released while the step
      // sheet is still being built from the favourite.
      if (const Favorite* f = model_->at(index)) useFavorite(Favorite(*f));
    });
    connect(rows, &RowList::linkTriggered, this, [this](const QModelIndex& index) {
      if (const Favorite* f = model_->at(index)) {
        // The same copy serves as the form's starting text and as the favourite to be replaced
        // when the form is saved.
        const Favorite copy = *f;
        editFavorite(copy, copy);
      }
    });
    list_ = rows;
    kids.emplace_back(rows);
    // Put off until the event loop runs, when the new list can be laid out. At 10 ms a try, 500
    // tries give a long list about five seconds to reach the row. With `rows` as its context, the
    // timer does nothing if the list has gone meanwhile.
    if (topRow_ > 0) QTimer::singleShot(0, rows, [this, row = topRow_] { scrollListTo(row, 500); });
  }
  // The file links wrap onto a second line in a narrow window rather than widen the page.
  auto* files = new QWidget;
  files->setProperty("tag", QLatin1String("div"));
  files->setProperty("class", QStringLiteral("files"));
  auto* flow = new FlowLayout(files, 18, 6);
  flow->setContentsMargins(0, 20, 0, 0);
  files->layout()->addWidget(h(
      Tag::button,
      {.id = QStringLiteral("fav-new"), .cls = QStringLiteral("link"), .onClick = [this] { editFavorite(Favorite{}); }},
      {"&Nouveau favori"}));
  // `list` is empty for an unreadable store too, so no export is offered that would save an empty
  // file in place of the favourites.
  if (!list->empty())
    files->layout()->addWidget(
        h(Tag::button,
          {.id = QStringLiteral("fav-export"), .cls = QStringLiteral("link"), .onClick = [this] { exportFavorites(); }},
          {"&Sauvegarder dans un fichier"}));
  files->layout()->addWidget(
      h(Tag::button,
        {.id = QStringLiteral("fav-import"), .cls = QStringLiteral("link"), .onClick = [this] { chooseAndImport(); }},
        {"&Importer un fichier"}));
  files_ = files;
  kids.emplace_back(files);
  append(this, kids);
  static_cast<QBoxLayout*>(layout())->addStretch(1);
  // The row noted at a language switch serves once; the timer above holds its own copy, and later
  // renderings start at the top.
  topRow_ = -1;
  fitList();
  if (hadFocus) {
    QWidget* again = focusName.isEmpty() ? nullptr : findChild<QWidget*>(focusName);
    // There is no list widget when the store is empty or unreadable, whereas the link for a new
    // favourite is part of each rendering.
    if (!again) again = list_ ? static_cast<QWidget*>(list_) : findChild<QWidget*>(QStringLiteral("fav-new"));
    if (again) again->setFocus(Qt::OtherFocusReason);
  }
  // What an action of the user's ended with (an import, an export) is read out as it appears.
  if (messageLabel) announceNotice(messageLabel);
  emit rendered();
}

/// The list is as tall as its rows when they fit in the window under what precedes it, leaving
/// room for the file links; a longer list scrolls within that room.
void FavoritesView::fitList() {
  RowList* rows = list_;
  if (!rows) return;
  QWidget* w = parentWidget();
  while (w && !qobject_cast<QScrollArea*>(w)) w = w->parentWidget();
  auto* scroll = qobject_cast<QScrollArea*>(w);
  constexpr int kLeast = 160;
  // The room used while the list is not visible or not in a scrolled page: 1600 pixels, so that a
  // long list stays bounded before its place is known.
  int room = 10 * kLeast;
  if (scroll && scroll->widget() && rows->isVisible()) {
    // Measured in the page's content, not on the screen, so the height does not change as the page
    // is scrolled.
    const int top = rows->mapTo(scroll->widget(), QPoint(0, 0)).y();
    const int spacing = layout()->spacing();
    // The links wrap, so their height depends on the width they have; the size hint serves only
    // until they have been given one.
    const int filesHeight = !files_ ? 0
                            : files_->width() > 0 && files_->hasHeightForWidth()
                                ? files_->heightForWidth(files_->width())
                                : files_->sizeHint().height();
    const int below = filesHeight + spacing + 24;
    // With a viewport of 700, the list starting at 100, links 40 high and a spacing of 8, `below`
    // is 40 + 8 + 24 = 72 and the room is 528: rows of 300 in all give a list of 300, rows of 900
    // one of 528 that scrolls. A viewport of 250 would leave 78, so the least height of 160
    // applies.
    room = std::max(kLeast, scroll->viewport()->height() - top - below);
  }
  const int height = std::min(rows->rowsHeight(room), room);
  // Set only when it differs, because a change of size makes the list report `resized`, which
  // calls this method again.
  if (rows->height() != height || rows->minimumHeight() != height) rows->setFixedHeight(height);
}

bool FavoritesView::eventFilter(QObject* watched, QEvent* event) {
  // The page's viewport (the list tells of its own moves and sizes).
  if (event->type() == QEvent::Resize) fitList();
  // The base class answers false, so the viewport still handles the event itself.
  return QObject::eventFilter(watched, event);
}

// ---- the edit form ------------------------------------------------------------------------------

void FavoritesView::editFavorite(const Favorite& favorite, const std::optional<Favorite>& old) {
  // `old` is the favourite that saving replaces; without it the form is for a new one and has no
  // delete button. `favorite` is only what the fields start with.
  discardContent(this);
  shown_ = Shown::form;
  // Kept so that `notePlace` can describe the form and `returnTo` open it again after a language
  // switch.
  shownFavorite_ = favorite;
  replaced_ = old;
  QWidget* back = h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { renderFavorites(); }},
                    {"← T&ous les favoris"});

  auto* name = static_cast<QLineEdit*>(h(Tag::input, {.id = QStringLiteral("fav-name"),
                                                      .placeholder = QStringLiteral("Connexion au serveur"),
                                                      .value = favorite.name}));
  nameField_ = name;
  auto* nameLabel = static_cast<QLabel*>(h(Tag::label, {}, {"&Nom"}));
  nameLabel->setBuddy(name);
  QWidget* nameField = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4, {0, 12, 0, 0});
  nameField->layout()->addWidget(nameLabel);
  nameField->layout()->addWidget(name);

  auto* command = static_cast<QPlainTextEdit*>(h(Tag::textarea, {.id = QStringLiteral("fav-command"),
                                                                 .placeholder = QStringLiteral("ssh marie@{{serveur}}"),
                                                                 .value = favorite.command,
                                                                 .rows = 3}));
  commandField_ = command;
  auto* commandLabel = static_cast<QLabel*>(h(Tag::label, {}, {"Co&mmande"}));
  commandLabel->setBuddy(command);
  QLabel* hint = textBlock(QStringLiteral("hint"), QString());
  hint->setObjectName(QStringLiteral("fav-fields"));
  formHint_ = hint;
  QWidget* commandField = box("div", QStringLiteral("field"), QBoxLayout::TopToBottom, 4);
  for (QWidget* w : {static_cast<QWidget*>(commandLabel), static_cast<QWidget*>(command), static_cast<QWidget*>(hint)})
    commandField->layout()->addWidget(w);

  QWidget* tools = box("div", QStringLiteral("tools"), QBoxLayout::LeftToRight, 8);
  static_cast<QBoxLayout*>(tools->layout())->addStretch(1);
  if (old)
    tools->layout()->addWidget(h(Tag::button,
                                 {.id = QStringLiteral("fav-delete"),
                                  .cls = QStringLiteral("link"),
                                  .onClick = [this, o = *old] { deleteFavorite(o); }},
                                 {"Supp&rimer"}));
  // The handler holds its own copy of `old`, since the parameter no longer exists when the button
  // is clicked.
  QWidget* save =
      h(Tag::button,
        {.id = QStringLiteral("fav-save"), .cls = QStringLiteral("copy"), .onClick = [this, old] { saveForm(old); }},
        {"Enregi&strer"});
  tools->layout()->addWidget(save);

  // The fields line and the save button follow the command as it is typed.
  const auto update = [command, hint, save] {
    const std::vector<std::string> names = fields(command->toPlainText().toStdString());
    if (names.empty()) {
      hint->setText(qtr(QStringLiteral("Pour une partie qui change à chaque fois, écrivez par exemple {{serveur}}.")));
    } else {
      QStringList list;
      for (const std::string& n : names) list << qs(n);
      hint->setText(trArgs("À remplir à chaque fois : {0}", {list.join(QStringLiteral(", "))}));
    }
    // A command of blanks cannot be saved; `saveForm` makes the same test again, so it does not
    // depend on the state of the button.
    save->setEnabled(!command->toPlainText().trimmed().isEmpty());
  };
  // `hint` is the context of the connection, which therefore ends when that label is destroyed
  // instead of writing to it.
  connect(command, &QPlainTextEdit::textChanged, hint, update);
  // The command's first text was set before the connection, so the hint and the button are brought
  // up to date once by hand.
  update();

  append(this, {back, nameField, commandField, tools});
  layout()->setAlignment(back, Qt::AlignLeft);
  static_cast<QBoxLayout*>(layout())->addStretch(1);
  name->setFocus(Qt::OtherFocusReason);
  emit rendered();
}

// The form is not rebuilt, so what was typed is kept for another try. Does nothing when no form is
// shown; the next change of the command replaces the message with the usual hint.
void FavoritesView::showFormError() {
  if (auto* hint = qobject_cast<QLabel*>(formHint_.data()))
    hint->setText(trArgs("Enregistrement impossible : {0}.", {storeProblem(true)}));
}

// Looks for the cause after the failure, by examining the path as it is now. The first test that
// matches gives the answer, the plainest causes coming first and a general sentence last. Reasons
// that only concern writing are reached with `writing` true.
QString FavoritesView::storeProblem(bool writing) const {
  const FavoritesStore store(options_.storePath);
  const QString path = store.fileName();
  const QString where = shownPath(path);
  const QFileInfo file(path);
  if (file.isDir()) return trArgs("un dossier occupe la place du fichier {0}", {where});
  if (file.exists() && !file.isReadable()) return trArgs("{0} n'est pas lisible (droits d'accès)", {where});
  if (file.size() > kMaxStoreBytes) return trArgs("{0} est trop grand pour être des favoris", {where});
  // The bytes can be read, yet they do not form a list: the problem lies in the content, not in
  // the access to the file.
  if (store.read().status == FavoritesStore::Read::Status::ok && !readStore())
    return trArgs("les favoris enregistrés dans {0} sont illisibles", {where});
  if (!writing) return trArgs("impossible de lire {0}", {where});
  if (file.exists() && !file.isWritable()) return trArgs("{0} est en lecture seule", {where});
  // Writing replaces the file through a new one in the same folder, so the folder's own rights and
  // kind matter as much as the file's.
  const QFileInfo folder(file.absolutePath());
  if (folder.exists() && !folder.isDir()) return trArgs("{0} n'est pas un dossier", {shownPath(folder.filePath())});
  if (folder.exists() && !folder.isWritable())
    return trArgs("le dossier {0} est en lecture seule", {shownPath(folder.filePath())});
  struct statvfs disk {};
  // `f_bavail` counts the blocks an ordinary user may still take, so the disk is reported as full
  // even when some are reserved for the system's administrator.
  if (folder.exists() && statvfs(QFile::encodeName(folder.filePath()).constData(), &disk) == 0 && disk.f_bavail == 0)
    return trArgs("impossible d'écrire {0} : disque plein", {where});
  return trArgs("impossible d'écrire {0}", {where});
}

// Works in an order that loses nothing: copy, read the copy back, and only then remove the store.
// Each early return leaves the stored file in place, though a copy may already lie beside it, and
// `kept` is set only on success.
bool FavoritesView::setAsideUnreadable(QString* kept) {
  const FavoritesStore store(options_.storePath);
  const FavoritesStore::Read stored = store.read();
  if (stored.status != FavoritesStore::Read::Status::ok) return false;
  const QByteArray& text = stored.bytes;  // kept byte for byte, even when it is not UTF-8
  const QString folder = QFileInfo(store.fileName()).absolutePath();
  const QString name = QStringLiteral("quillo-favoris-illisibles-%1.txt")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
  const QString path = QDir(folder).filePath(name);
  // QSaveFile gives the file its final name only at `commit`, so an interrupted copy does not
  // appear under that name.
  QSaveFile copy(path);
  if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.commit()) return false;
  // The copy is read back before the store lets go of the text.
  QFile check(path);
  if (!check.open(QIODevice::ReadOnly) || check.readAll() != text) return false;
  if (!store.remove()) return false;
  // The cache is dropped with the file, so that no list or text from before remains.
  storedList_.reset();
  storedText_.clear();
  *kept = shownPath(path);
  return true;
}

void FavoritesView::saveForm(const std::optional<Favorite>& old) {
  if (!nameField_ || !commandField_) return;
  // Trimmed before anything is compared, so that a favourite differing only by blanks at its ends
  // replaces the existing one instead of joining it.
  const Favorite item{nameField_->text().trimmed(), commandField_->toPlainText().trimmed()};
  if (item.command.isEmpty()) return;
  // A store that holds something unreadable is left alone rather than overwritten.
  const std::optional<List> stored = readStore();
  if (!stored) return showFormError();
  // A copy is changed, as the stored list is const and shared with the model and the cache.
  std::optional<std::vector<Favorite>> list = **stored;
  // Both the old pair and any equal to the new one go before the new one is added. Changing a / ls
  // into b / ls when b / ls exists already thus leaves one b / ls, not two.
  if (old) removeSame(*list, *old);
  removeSame(*list, item);
  list->push_back(item);
  // The whole list is sorted again by what each row shows, so an unnamed favourite takes its place
  // by its command. French rules put é beside e whatever the window's language, and the stable
  // sort keeps the order of equal labels.
  QCollator collator{QLocale(QLocale::French)};
  std::stable_sort(list->begin(), list->end(), [&collator](const Favorite& a, const Favorite& b) {
    return collator.compare(label(a), label(b)) < 0;
  });
  if (!storeFavorites(*list)) return showFormError();
  renderFavorites();
  // The focus goes to the saved favourite in the list, not wherever the form's going sends it.
  if (!list_) return;
  // Looked up by its content, since the sort decided the row. The pair is unique here, as equal
  // ones were removed before it was added.
  for (int row = 0; row < model_->rowCount(); ++row) {
    const QModelIndex index = model_->index(row, 0);
    if (const Favorite* f = model_->at(index); f && f->name == item.name && f->command == item.command) {
      list_->setCurrentIndex(index);
      list_->setFocus(Qt::OtherFocusReason);
      scrollListTo(row, 10);
      return;
    }
  }
}

std::unique_ptr<QMessageBox> confirmationBox(const QString& question, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("quillo"), question,
                                           QMessageBox::Ok | QMessageBox::Cancel, parent);
  // The question quotes a favourite's name: "<b>ls</b>" is shown as written, not as bold text.
  box->setTextFormat(Qt::PlainText);
  // Pressing Enter straight away therefore cancels instead of deleting.
  box->setDefaultButton(QMessageBox::Cancel);
  return box;
}

void FavoritesView::deleteFavorite(const Favorite& old) {
  const QString question = trArgs("Supprimer « {0} » ?", {label(old)});
  const bool accepted =
      options_.confirm ? options_.confirm(question) : confirmationBox(question, window())->exec() == QMessageBox::Ok;
  if (!accepted) return;
  // Read after the question has been answered, since the file may have changed while the box was
  // open.
  const std::optional<List> stored = readStore();
  if (!stored) return showFormError();
  std::optional<std::vector<Favorite>> list = **stored;
  // A favourite that has gone meanwhile is no error: the list is written back with its other
  // entries unchanged.
  removeSame(*list, old);
  if (!storeFavorites(*list)) return showFormError();
  renderFavorites();
}

// ---- the step sheet -----------------------------------------------------------------------------

StepSheet* FavoritesView::useFavorite(const Favorite& favorite) {
  QWidget* back = h(Tag::button, {.cls = QStringLiteral("back"), .onClick = [this] { renderFavorites(); }},
                    {"← T&ous les favoris"});
  // An unnamed favourite gets the fixed title "Favori"; the flag is true only when the title is
  // the favourite's own name.
  Sheet sheet{favorite.name.isEmpty() ? QStringLiteral("Favori") : favorite.name,
              !favorite.name.isEmpty(),
              {SheetStep{QString(), favorite.command}}};
  StepSheet* s = showSteps(this, back, std::move(sheet), session_.engine(),
                           [this](const QString& command) { emit explainRequested(command); });
  shown_ = Shown::sheet;
  shownFavorite_ = favorite;
  emit rendered();
  return s;
}

// ---- the place kept across a language switch -----------------------------------------------

void FavoritesView::notePlace(QVariantMap& place) const {
  // The list is drawn again from the store when the view is shown; a form or a sheet is reopened
  // for the same favourite (the window puts back what was typed in it).
  if (shown_ == Shown::list) {
    // A long list scrolls by itself: the row at its top.
    if (list_ && list_->isVisible())
      if (const QModelIndex top = list_->indexAt(QPoint(1, 1)); top.isValid() && top.row() > 0)
        place[QStringLiteral("favorites-top")] = top.row();
    return;
  }
  // Written as two strings, name then command, the form that `returnTo` expects; an empty name
  // still takes its place in the pair.
  const auto pair = [](const Favorite& f) { return QStringList{f.name, f.command}; };
  place[QLatin1String(shown_ == Shown::form ? "favorites-form" : "favorites-sheet")] = pair(shownFavorite_);
  // Left out for a new favourite, so that the form opened again has nothing to replace and no
  // delete button.
  if (shown_ == Shown::form && replaced_) place[QStringLiteral("favorites-replaced")] = pair(*replaced_);
}

void FavoritesView::returnTo(const QVariantMap& place) {
  // The link's text is held by the model, which outlives the language switch, so it has to be
  // translated again here.
  model_->setLink(qtr(QStringLiteral("Modifier")));
  const auto favorite = [&place](const char* key) -> std::optional<Favorite> {
    const QStringList pair = place.value(QLatin1String(key)).toStringList();
    // A key that was not noted gives an empty list of strings, hence nullopt, and the next
    // possibility is tried.
    if (pair.size() != 2) return std::nullopt;
    return Favorite{pair[0], pair[1]};
  };
  if (const auto f = favorite("favorites-form"))
    editFavorite(*f, favorite("favorites-replaced"));
  else if (const auto s = favorite("favorites-sheet"))
    useFavorite(*s);
  else
    topRow_ = place.value(QStringLiteral("favorites-top"), -1).toInt();
}

void FavoritesView::scrollListTo(int row, int tries) {
  RowList* rows = list_;
  // The limits are checked again at each try, because the model may have received a shorter list
  // since the last one.
  if (!rows || row < 0 || row >= model_->rowCount()) return;
  // The list lays its rows out a batch at a time: the row is scrolled to once it has its place.
  const QModelIndex index = model_->index(row, 0);
  if (rows->visualRect(index).isEmpty()) {
    // Tries again every 10 ms until the row has a place or the tries run out, so 10 tries last
    // about a tenth of a second. The timer is tied to `rows` and does not fire once that list is
    // destroyed.
    if (tries > 0) QTimer::singleShot(10, rows, [this, row, tries] { scrollListTo(row, tries - 1); });
    return;
  }
  rows->scrollTo(index, QAbstractItemView::PositionAtTop);
}

// ---- export and import --------------------------------------------------------------------------

void FavoritesView::exportFavorites() {
  const QString json = favoritesJson(loadFavorites(), true);
  const Outcome<QString> saved = services_.saveFavorites(json);
  if (saved.ok())
    renderFavorites(FavoritesMessage{quillo::Level::info, trArgs("Favoris sauvegardés dans {0}", {*saved.value})});
  else
    renderFavorites(FavoritesMessage{quillo::Level::warn, trArgs("Sauvegarde impossible : {0}", {saved.failure})});
}

namespace {
// Settings key of the folder from which a file was last chosen for import.
constexpr const char* kImportFolderKey = "quillo.dossier-import";
}  // namespace

void FavoritesView::chooseAndImport() {
  QString path;
  if (options_.chooseFile) {
    path = options_.chooseFile();
  } else {
    // Qt's own dialog, so that it speaks the window's language; it opens where the last import
    // was chosen, else where exports are written.
    const std::unique_ptr<QSettings> settings = openSettings();
    QString folder = settings->value(QLatin1String(kImportFolderKey)).toString();
    // The folder remembered may have been removed or be on a disk no longer mounted, so it is used
    // only if it is still there.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = services_.favoritesFolder();
    QFileDialog dialog(window(), qtr(QStringLiteral("Importer un fichier")), folder,
                       qtr(QStringLiteral("Favoris quillo (*.json)")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    path = dialog.selectedFiles().constFirst();
    // Remembered as soon as a file is chosen, whether or not the import then succeeds.
    settings->setValue(QLatin1String(kImportFolderKey), QFileInfo(path).absolutePath());
  }
  importFavorites(path);
}

/// What an import found and what the store would then hold.
struct FavoritesView::Merge {
  ImportRead::Status status = ImportRead::Status::notFavorites;
  ImportRead::Kind kind = ImportRead::Kind::file;
  // False when the store could not be read as the import began; nothing is merged then.
  bool storeRead = false;
  bool overCap = false;
  // New favourites added, duplicates passed over, and elements of the file that are not
  // favourites.
  std::size_t fresh = 0, skipped = 0, dropped = 0;
  QString file;   ///< the file's name, as the messages give it
  QString error;  ///< why it could not be opened
  // Null unless the file and the store were both read and the total stays within the cap; `json`
  // is its text, filled only when something new came in.
  List all;
  QString json;
};

void FavoritesView::importFavorites(const QString& path) {
  // `pending_` stays valid until `finishImport` takes the result, so a second import cannot start
  // during the first. An empty path means that no file was chosen.
  if (path.isEmpty() || pending_.valid()) return;
  // Read here and not in the task, because the cache behind `readStore` has no lock. The task
  // receives copies and a const list, and does not use `this`.
  const std::optional<List> stored = readStore();
  // Reading, parsing and merging run away from the window; the window waits for them half a
  // second, then shows a progress dialog until they are done.
  pending_ = std::async(std::launch::async, [path, stored, readFile = options_.readFile]() {
    auto m = std::make_shared<Merge>();
    ImportRead read = readFile(path);
    m->status = read.status;
    m->kind = read.kind;
    m->dropped = read.dropped;
    m->error = read.error;
    m->file = QFileInfo(path).fileName();
    m->storeRead = stored.has_value();
    if (read.status != ImportRead::Status::ok || !stored) return m;
    const std::vector<Favorite>& old = **stored;
    QSet<std::pair<QString, QString>> seen;
    seen.reserve(static_cast<qsizetype>(old.size() + read.favorites.size()));
    // The set starts with the stored favourites and grows with each one accepted, so repeats
    // within the file are caught too: with A stored, a file holding A, B, B gives one new
    // favourite and two skipped.
    for (const Favorite& f : old) seen.insert({f.name, f.command});
    auto all = std::make_shared<std::vector<Favorite>>(old);
    for (Favorite& f : read.favorites) {
      std::pair<QString, QString> key{f.name, f.command};
      if (seen.contains(key)) {
        ++m->skipped;
        continue;
      }
      seen.insert(std::move(key));
      all->push_back(std::move(f));
      ++m->fresh;
    }
    // The cap applies to the total as well, since a file within its own limit can still take the
    // stored list past it. `all` is then left null and nothing is written.
    if (all->size() > kMaxFavorites) {
      m->overCap = true;
      return m;
    }
    // The text is built here to keep that work off the window's thread; with nothing new there is
    // no write and no need for it.
    if (m->fresh) m->json = favoritesJson(*all, false);
    m->all = std::move(all);
    return m;
  });
  // Blocks the window for at most half a second, which spares a small file the flash of a dialog.
  if (pending_.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready) return finishImport();

  // A range from 0 to 0 shows a bar that moves without a percentage, as the progress is not known.
  auto* dialog = new QProgressDialog(qtr(QStringLiteral("Import en cours…")), QString(), 0, 0, window());
  dialog->setObjectName(QStringLiteral("fav-progress"));
  dialog->setWindowTitle(QStringLiteral("quillo"));
  // Keeps the user from saving or deleting in the window meanwhile; the merged list was built from
  // the store as it was at the start and would undo such a change.
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setCancelButton(nullptr);
  // Qt would otherwise wait before showing the dialog, and half a second has gone by already.
  dialog->setMinimumDuration(0);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  dialog->show();
  progress_ = dialog;
  auto* poll = new QTimer(this);
  poll->setInterval(25);
  connect(poll, &QTimer::timeout, this, [this, poll] {
    // Waiting for zero seconds only asks whether the task has ended, so the window keeps
    // responding between two looks.
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Stopped before `finishImport`, which empties `pending_`: waiting on a future without a
    // result is undefined.
    poll->stop();
    poll->deleteLater();
    finishImport();
  });
  poll->start();
}

void FavoritesView::finishImport() {
  // `get` leaves `pending_` invalid, which is what allows the next import.
  const std::shared_ptr<Merge> m = pending_.get();
  if (progress_) {
    progress_->hide();
    progress_->deleteLater();
  }
  const QLocale locale(i18n::lang() == "en" ? QLocale::English : QLocale::French);
  const auto warn = [this](const QString& text) { renderFavorites(FavoritesMessage{quillo::Level::warn, text}); };
  const QString& file = m->file;
  // Problems with the file are told before those of the store. Each case but `ok` returns from the
  // method, so nothing has been written when one of these messages appears.
  switch (m->status) {
    case ImportRead::Status::notRegular:
      switch (m->kind) {
        case ImportRead::Kind::folder:
          return warn(trArgs("Import impossible : {0} est un dossier, pas un fichier.", {file}));
        case ImportRead::Kind::device:
          return warn(trArgs("Import impossible : {0} est un périphérique, pas un fichier ordinaire.", {file}));
        case ImportRead::Kind::fifo:
          return warn(trArgs("Import impossible : {0} est un tube (FIFO), pas un fichier ordinaire.", {file}));
        default:
          return warn(trArgs("Import impossible : {0} n'est pas un fichier ordinaire.", {file}));
      }
    case ImportRead::Status::unreadable:
      return warn(trArgs("Import impossible : {0} ne peut pas être lu ({1}).", {file, m->error}));
    case ImportRead::Status::empty:
      return warn(trArgs("Import impossible : {0} est vide.", {file}));
    case ImportRead::Status::notJson:
      return warn(trArgs("Import impossible : {0} n'est pas un fichier JSON valide.", {file}));
    case ImportRead::Status::tooLarge:
      return warn(trArgs("Import impossible : {0} dépasse {1} Mo, la taille que peuvent avoir des favoris.",
                         {file, QString::number(kMaxImportBytes / (1024 * 1024))}));
    case ImportRead::Status::tooMany:
      return warn(trArgs("Import impossible : {0} contient plus de {1} favoris.",
                         {file, locale.toString(static_cast<qulonglong>(kMaxFavorites))}));
    case ImportRead::Status::notFavorites:
      return warn(
          trArgs("Import impossible : {0} n'est pas un fichier de favoris quillo (une liste de favoris, "
                 "chacun avec un nom et une commande).",
                 {file}));
    case ImportRead::Status::ok:
      break;
  }
  // The reason is looked up now, on the window's thread, as the task only noted that the store
  // could not be read.
  if (!m->storeRead) return warn(trArgs("Import impossible : {0}.", {storeProblem(false)}));
  if (m->overCap)
    return warn(trArgs("Import impossible : vous auriez plus de {0} favoris.",
                       {locale.toString(static_cast<qulonglong>(kMaxFavorites))}));
  if (m->fresh && !writeStore(m->all, m->json)) return warn(trArgs("Import impossible : {0}.", {storeProblem(true)}));
  // All three counts are zero only for an empty list; a file of nothing but duplicates goes on to
  // the sentences below.
  if (!m->fresh && !m->skipped && !m->dropped)
    return renderFavorites(FavoritesMessage{quillo::Level::info, trArgs("{0} ne contient aucun favori.", {file})});
  // What came in, then what was left out and why, each in a sentence of its own.
  QStringList said{trArgs("{0} favori(s) importé(s) de {1}.", {QString::number(m->fresh), file})};
  // With 3 new, 1 duplicate and 2 unusable entries, three sentences are joined and shown as a
  // warning; without the unusable ones, two sentences are shown as information.
  if (m->skipped) said << trArgs("{0} doublon(s) ignoré(s).", {QString::number(m->skipped)});
  if (m->dropped)
    said << trArgs("{0} entrée(s) ignorée(s) : sans nom ou sans commande.", {QString::number(m->dropped)});
  renderFavorites(
      FavoritesMessage{m->dropped ? quillo::Level::warn : quillo::Level::info, said.join(QLatin1Char(' '))});
}

}  // namespace quillo::app
