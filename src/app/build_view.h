#pragma once
// The Build view (`build`): the command list (`picker`: `search` and `list`, by category) and the
// command form (`form`): the command's arguments as fields, its options as checkboxes, value
// fields and drop-downs, the administrator box, and the command line the engine builds from them,
// shown live with what is still missing or the warnings of its explanation.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/recipes.h"
#include "core/engine/build.h"
#include "core/engine/quillo.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace quillo::app {

class FocusGroup;
class RowList;
class Session;

class BuildView : public QWidget {
  Q_OBJECT
 public:
  /// The view (`build`), building with the session's engine; its list is drawn when it is first
  /// shown. Put in the page of a window, its output block lives over the bottom of the page.
  explicit BuildView(Session& session, QWidget* parent = nullptr);
  ~BuildView() override;

  /// The search field over the list.
  QLineEdit* search() const { return search_; }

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
  /// Draws the list again when the language changed while it was out of sight.
  void showList();
  /// The window changed width: below 420 px the list's name column narrows.
  void updateNarrow();

  /// The language changes: notes in `place` the open form or recipe and the open sections of the
  /// list, then lets go of everything the old language's records gave.
  void leaveLanguage(QVariantMap& place);
  /// The language changed: opens again what leaveLanguage() noted, in the new language.
  void returnToPlace(const QVariantMap& place);

  // ---- what tests read ------------------------------------------------------------------------
  const CommandRecord* command() const { return cmd_; }
  const FormValues& values() const { return values_; }
  const BuildResult& built() const { return built_; }
  Quillo& engine();

 signals:
  /// The form's output and notes were brought up to date.
  void updated();
  /// The back button of a form opened from the explanation: the Explain view is shown again.
  void explanationRequested();
  /// The "Expliquer" button of a recipe's step asks the window to explain this command.
  void explainRequested(const QString& command);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* argField(const ArgRecord& arg);
  QWidget* optionRow(const OptionRecord& opt);
  QWidget* sudoRow();
  void setOption(const OptionRecord& opt, FormValue value);
  void update();
  void showForm(const CommandRecord& cmd, FormValues values);
  void placeOutput();
  void placed();
  void retranslateUi();
  /// The texts of the list in the current language, in place (titles, rows, recipes).
  void retranslateList();
  void notePlace(QVariantMap& place) const;
  void returnTo(const QVariantMap& place);
  void leaveForm();

  Session& session_;
  QWidget* picker_;               // `picker`: the search field over the list
  QLineEdit* search_;             // `search`
  QWidget* list_;                 // `list`: the sections of commands
  FocusGroup* group_ = nullptr;   // the list as one stop of the Tab key
  QWidget* form_;                 // `form`: a command's form or a recipe, in place of the picker
  QPointer<QScrollArea> scroll_;  // the page this view is in
  QPointer<QWidget> viewport_;    // the page's viewport, over which the output block lives
  QPointer<QWidget> column_;      // the page's column, whose width the output block takes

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
  QStringList alerted_;  // the dangers of the output that were read out
  // Edit mode: the change being edited and the explained text it was taken from.
  bool editing_ = false;
  std::optional<EditChange> change_;
  QString editSource_;
  bool opening_ = false;         // the form is being filled: nothing is written back yet
  std::vector<Recipe> recipes_;  // localised for the language this view was built in
  int recipe_ = -1;              // the open recipe's place in recipes_
  bool listStale_ = true;        // the list was never drawn, or the language changed out of its sight
  QStringList openSections_;     // the sections of the list to open when it is drawn again
  // The categories of the list, each with its title (in French) and its rows.
  struct ListSection {
    QPointer<QLabel> title;
    QPointer<RowList> rows;
    QString french;
  };
  std::vector<ListSection> listSections_;
  int listEngine_ = -1;            // the session's engine the list was drawn from (its generation)
  bool keepList_ = false;          // a language switch keeps the list and retranslates it
  bool listUntranslated_ = false;  // the list kept out of sight is still in the former language
};

}  // namespace quillo::app
