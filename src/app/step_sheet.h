#pragma once
// The step sheet: a title, one field per template field, and one block per step with its command
// filled in, checked and ready to copy. The Favoris view shows one for a favourite, the Build view
// one for a recipe.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "core/engine/templates.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillo {
class Quillo;
}

namespace quillo::app {

/// One step: its explanatory text (French, translated when shown; may be empty) and the command
/// template.
struct SheetStep {
  QString text;
  QString command;
};

/// What a step sheet shows.
struct Sheet {
  QString title;  ///< a French text (translated), or the user's text when titleIsRaw
  bool titleIsRaw = false;
  std::vector<SheetStep> steps;
  std::map<QString, QString> examples{};  ///< field name -> example (French, translated)
};

/// Receives the filled command of a step's "Expliquer" button.
using ExplainAction = std::function<void(const QString&)>;

class StepSheet : public QWidget {
  Q_OBJECT
 public:
  /// Builds the sheet under `back` (the caller's back button, taken over by the sheet).
  StepSheet(const Quillo& engine, QWidget* back, Sheet sheet, ExplainAction explain);

  /// The distinct field names of all the steps, in order of first appearance.
  const std::vector<std::string>& fieldNames() const { return names_; }
  /// The filled command of step i.
  QString filled(std::size_t i) const;

 signals:
  /// Every step was brought up to date (after building and after each input).
  void updated();

 private:
  struct StepBlock {
    QString command;
    std::vector<std::string> names;
    QPointer<QWidget> notes;
    QPointer<QPlainTextEdit> output;
    QPointer<QPushButton> copy;
  };
  void updateSteps();

  const Quillo& engine_;
  Sheet sheet_;
  ExplainAction explain_;
  std::vector<std::string> names_;
  FieldValues values_;
  std::vector<StepBlock> blocks_;
};

/// Takes everything out of `container`; the widgets are deleted once control is back in the event
/// loop, so that a button of the old content may redraw the view from its own click.
void discardContent(QWidget* container);

/// Replaces the content of `container` by a step sheet and gives the keyboard focus to its first
/// field; answers the sheet.
StepSheet* showSteps(QWidget* container, QWidget* back, Sheet sheet, const Quillo& engine, ExplainAction explain);

}  // namespace quillo::app
