#pragma once
// A list of controls that is one stop of the Tab key, as a list box is: the Build view's sections
// of commands and recipes, the Help view's sections. One control of the group takes the Tab key's
// focus (the last one that had the focus); Up and Down move from control to control, and through
// the rows of a list view on the way; Right opens a closed section and Left closes an open one (or,
// from a row, goes to the title of its section); Enter presses a button.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace quillo::app {

class FocusGroup : public QObject {
  Q_OBJECT
 public:
  /// The group of the focusable controls inside `container` that `member` accepts (all of them
  /// when it is empty). The container keeps the group.
  explicit FocusGroup(QWidget* container, std::function<bool(const QWidget*)> member = {});

  /// Takes in the controls the container holds now (it was filled again, or a section opened or
  /// closed): the control that had the Tab stop keeps it while it is shown, else the first one.
  void refresh();
  /// Puts the focus on the first control of the group (its first row for a list); false when the
  /// group has none in sight.
  bool enter();
  /// The controls of the group in sight, in order.
  QList<QWidget*> members() const;
  /// The control that the Tab key reaches.
  QWidget* stop() const { return stop_; }
  /// The control that Tab leaves for the group (the search field over a list): the group's stop
  /// comes next in the order of the Tab key, whichever control it is.
  void setLead(QWidget* lead) { lead_ = lead; }

 signals:
  /// Up was pressed on the first control: the focus goes back to what leads into the group.
  void leftAtTop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeStop(QWidget* w);
  bool move(QWidget* from, int by);
  void reveal(QWidget* w);

  QPointer<QWidget> container_;
  std::function<bool(const QWidget*)> member_;
  QPointer<QWidget> stop_;
  QPointer<QWidget> lead_;
};

}  // namespace quillo::app
