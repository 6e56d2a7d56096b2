#pragma once
// The typing-help popup `suggest` under the Explain view's text box: an optional hint line and a
// scrolling list of proposals, one highlighted. A press on a proposal reports it without taking
// the keyboard focus away from the text box.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quillo::app {

class SuggestRow;

class SuggestPopup : public QObject {
  Q_OBJECT
 public:
  /// One proposal as shown: the text that would be inserted, its (translated) description and
  /// whether it is a risky option.
  struct Entry {
    QString text;
    QString desc;
    bool danger = false;
  };

  /// The list is never taller than this; it scrolls beyond.
  static constexpr int kMaxListHeight = 216;

  /// Fills `container` (the Explain view's `suggest`); presses inside it keep the focus on `focusKeeper`.
  SuggestPopup(QWidget* container, QWidget* focusKeeper);

  /// Shows the hint line (hidden when `hint` is empty) and the entries, `selected` highlighted and
  /// scrolled into view by the least amount.
  void show(const QString& hint, const std::vector<Entry>& entries, int selected);
  void hide();
  /// Puts its accessible texts in the current language.
  void retranslate();
  bool isShown() const;

  /// The row widget of proposal i (tests and the benchmark look at it), or null.
  QWidget* row(int i) const;
  int count() const { return count_; }

 signals:
  /// A pointer button went down on proposal `index`.
  void pressed(int index);

 private:
  void scrollTo(int selected);

  QPointer<QWidget> container_;
  QLabel* hint_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* list_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  std::vector<SuggestRow*> pool_;
  int count_ = 0;
  int scrolls_ = 0;
};

}  // namespace quillo::app
