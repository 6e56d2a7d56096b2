#pragma once
// The Build view (`build`): the command list (`picker`: `search` and `list`, by category) and the
// command form (`form`): the command's arguments as fields, its options as checkboxes, value
// fields and drop-downs, the administrator box, and the command line the engine builds from them,
// shown live with what is still missing or the warnings of its explanation.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/content/recipes.h"
#include "core/engine/build.h"
#include "core/engine/quillo.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillo::app {

class MainWindow;
class Session;

class BuildView : public QObject {
  Q_OBJECT
 public:
  /// Fills the current document's Build view of `window`, building with the session's engine; the
  /// view lives as long as that document (a language switch builds a new one). Renders the list
  /// at once.
  BuildView(MainWindow& window, Session& session);
  ~BuildView() override;

  /// The view of the window's current document, made when it has none yet.
  static BuildView* attach(MainWindow& window, Session& session);

  /// Rebuilds `list` from the text of `search`.
  void renderList();
  /// Opens the form of a command in place of the list.
  void openForm(const CommandRecord& cmd);
  /// Opens the form in edit mode: filled with the change's values, its output shown inside src (the
  /// explained text at the time of the click), and each complete change written back there.
  void openForm(const CommandRecord& cmd, const EditChange& from, const QString& src);
  /// Leaves the form (and edit mode) and shows the list again, focus in `search`.
  void closeForm();
  /// True while a form opened in edit mode is open.
  bool editing() const { return editing_; }
  /// Opens a recipe in `form` as a step sheet, in place of the list.
  void openRecipe(const Recipe& recipe);

  // ---- what tests read ------------------------------------------------------------------------
  const CommandRecord* command() const { return cmd_; }
  const FormValues& values() const { return values_; }
  const BuildResult& built() const { return built_; }
  Quillo& engine();

 signals:
  /// The form's output and notes were brought up to date.
  void updated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* argField(const ArgRecord& arg);
  QWidget* optionRow(const OptionRecord& opt);
  QWidget* sudoRow();
  void setOption(const OptionRecord& opt, FormValue value);
  void update();
  void showForm(const CommandRecord& cmd, FormValues values);
  void placeOutput();
  void updateNarrow();
  void notePlace(QVariantMap& place) const;
  void returnTo(const QVariantMap& place);
  void leaveLanguage();
  void leaveForm();
  void showList();
  bool current() const;

  QPointer<MainWindow> window_;
  Session& session_;
  QPointer<QWidget> container_;
  QPointer<QWidget> picker_;
  QPointer<QWidget> list_;
  QPointer<QWidget> form_;
  QPointer<QLineEdit> search_;
  QPointer<QWidget> viewport_;  // the scrolled page's viewport, over which the output block lives
  QPointer<QWidget> column_;    // the page's column, whose width the output block takes

  // The open form.
  const CommandRecord* cmd_ = nullptr;
  FormValues values_;
  BuildResult built_;
  std::map<std::string, QWidget*> controls_;
  QPointer<QWidget> output_;  // the output block, kept at the bottom of the window
  QPointer<QWidget> notes_;
  QPointer<QPlainTextEdit> code_;
  QPointer<QPushButton> copy_;
  QPointer<QWidget> spacer_;  // room at the end of the form for the output block
  bool narrow_ = false;
  // Edit mode: the change being edited and the explained text it was taken from.
  bool editing_ = false;
  std::optional<EditChange> change_;
  QString editSource_;
  bool opening_ = false;         // the form is being filled: nothing is written back yet
  std::vector<Recipe> recipes_;  // localised for the language this view was built in
  int recipe_ = -1;              // the open recipe's place in recipes_
  bool listStale_ = false;       // the language changed while the list was out of sight
  QStringList openSections_;     // the sections of the list to open when it is drawn again
};

}  // namespace quillo::app
