/*
 * Makes the controls of a container behave as one Tab stop with arrow keys inside. refresh() marks
 * the controls and filters their events, members() works out which are in sight and in what order,
 * and makeStop() leaves Tab focus to a single one. The event filter then turns keys into moves
 * between members and follows the focus wherever it goes. Controls added later are unknown to the
 * group until refresh() runs again.
 */
#include "app/focus_group.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QWidget>

#include "app/accessibility.h"

namespace quillo::app {
namespace {

// The mark stays on the widget because makeStop() takes Tab focus away from all but one member:
// the focus policy no longer tells which controls belong.
constexpr const char* kMemberProperty = "focusGroupMember";

bool isSummary(const QWidget* w) { return w->property(kA11yProperty).toByteArray() == kA11ySummary; }

/// The section title line of a section's body or of something in it, null outside a section.
QWidget* sectionTitle(QWidget* w) {
  // Climbs from the nearest parent outwards, so the innermost section wins. The climb does not
  // stop at the group's container.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    for (QWidget* child : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (isSummary(child) && child != w && !child->isAncestorOf(w)) return child;
  return nullptr;
}

bool summaryOpen(const QWidget* summary) {
  return summary->parentWidget() && summary->parentWidget()->property("open").toBool();
}

/// True unless `w` or a widget between it and `container` was hidden: a widget just added to a
/// shown page counts, though it is shown only when the event loop gets to it.
bool shownIn(const QWidget* w, const QWidget* container) {
  // The container itself is not tested, so a group in a hidden page still has its members.
  for (const QWidget* p = w; p && p != container; p = p->parentWidget())
    if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) return false;
  return true;
}

// Toggles a section through its title's own handling of Space. When the title is a member, the key
// passes this group's filter too, which lets Space through.
void press(QWidget* summary) {
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(summary, &space);
}

}  // namespace

FocusGroup::FocusGroup(QWidget* container, std::function<bool(const QWidget*)> member)
    : QObject(container), container_(container), member_(std::move(member)) {}

namespace {

void collectLayout(QLayout* layout, QList<QWidget*>& out, QSet<QWidget*>& seen);

/// The widgets under `w` in the order their layouts show them (a section's title line is put
/// before its body though it is made after it), then those outside any layout.
void collect(QWidget* w, QList<QWidget*>& out, QSet<QWidget*>& seen) {
  // A widget in a layout is met twice, through the layout and as a child of its parent; the first
  // meeting fixes its place.
  if (seen.contains(w)) return;
  seen.insert(w);
  out << w;
  // A list counts as one control, so its inner widgets are not collected.
  if (qobject_cast<QAbstractItemView*>(w)) return;
  if (QLayout* layout = w->layout()) collectLayout(layout, out, seen);
  for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) collect(child, out, seen);
}

void collectLayout(QLayout* layout, QList<QWidget*>& out, QSet<QWidget*>& seen) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget())
      collect(w, out, seen);
    else if (QLayout* inner = item->layout())
      collectLayout(inner, out, seen);
  }
}

}  // namespace

QList<QWidget*> FocusGroup::members() const {
  QList<QWidget*> out;
  if (!container_) return out;
  QList<QWidget*> all;
  QSet<QWidget*> seen;
  collect(container_, all, seen);
  for (QWidget* w : all) {
    if (!w->property(kMemberProperty).toBool() || !w->isEnabled() || !shownIn(w, container_)) continue;
    out << w;
  }
  return out;
}

void FocusGroup::refresh() {
  if (!container_) return;
  for (QWidget* w : container_->findChildren<QWidget*>()) {
    // Members already marked are skipped: their policy may now lack Tab focus, and their filter is
    // already installed.
    if (w->property(kMemberProperty).toBool()) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || (member_ && !member_(w))) continue;
    // The viewport and scroll bars of a list belong to the list.
    bool inList = false;
    for (QWidget* p = w->parentWidget(); p && p != container_ && !inList; p = p->parentWidget())
      inList = qobject_cast<QAbstractItemView*>(p) != nullptr;
    if (inList) continue;
    w->setProperty(kMemberProperty, true);
    w->installEventFilter(this);
  }
  const QList<QWidget*> shown = members();
  // With nothing in sight the stop becomes null and no member takes the Tab key.
  makeStop(stop_ && shown.contains(stop_) ? stop_.data() : shown.value(0));
}

void FocusGroup::makeStop(QWidget* w) {
  stop_ = w;
  if (!container_) return;
  // Goes through hidden members as well, so that one shown again later is not a second Tab stop.
  // ClickFocus still lets the mouse and setFocus() reach the others.
  for (QWidget* m : container_->findChildren<QWidget*>())
    if (m->property(kMemberProperty).toBool()) m->setFocusPolicy(m == w ? Qt::StrongFocus : Qt::ClickFocus);
  if (w && lead_ && lead_->window() == w->window()) QWidget::setTabOrder(lead_, w);
}

bool FocusGroup::enter() {
  const QList<QWidget*> shown = members();
  if (shown.isEmpty()) return false;
  QWidget* first = shown.first();
  if (auto* view = qobject_cast<QAbstractItemView*>(first); view && view->model() && view->model()->rowCount() > 0)
    view->setCurrentIndex(view->model()->index(0, 0));
  first->setFocus(Qt::OtherFocusReason);
  reveal(first);
  return true;
}

void FocusGroup::reveal(QWidget* w) {
  QWidget* p = w->parentWidget();
  while (p && !qobject_cast<QScrollArea*>(p)) p = p->parentWidget();
  auto* scroll = qobject_cast<QScrollArea*>(p);
  if (!scroll || !scroll->widget()) return;
  if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->currentIndex().isValid()) {
    // A list as tall as its rows: its current row, not the whole list.
    const QRect row = view->visualRect(view->currentIndex());
    const QPoint centre = view->viewport()->mapTo(scroll->widget(), row.center());
    // The vertical margin counts from the row's centre: for a row 24 high, 12 + 8 keeps the entire
    // row and 8 pixels around it in view.
    scroll->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 8);
    return;
  }
  scroll->ensureWidgetVisible(w, 0, 8);
}

// Returns true when the key is used up, even if the focus stays: going above the first member only
// emits leftAtTop(). False means that `from` is not among the members in sight.
bool FocusGroup::move(QWidget* from, int by) {
  const QList<QWidget*> shown = members();
  const qsizetype at = shown.indexOf(from);
  if (at < 0) return false;
  const qsizetype to = at + by;
  if (to < 0) {
    emit leftAtTop();
    return true;
  }
  if (to >= shown.size()) return true;  // the last control keeps the focus
  QWidget* next = shown[to];
  // A list entered from above starts at its first row, and one entered from below at its last, so
  // the arrows run on without a jump.
  if (auto* view = qobject_cast<QAbstractItemView*>(next); view && view->model() && view->model()->rowCount() > 0)
    view->setCurrentIndex(view->model()->index(by > 0 ? 0 : view->model()->rowCount() - 1, 0));
  next->setFocus(Qt::OtherFocusReason);
  reveal(next);
  return true;
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || !w->property(kMemberProperty).toBool()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // A click or a setFocus() elsewhere also lands here, so Tab later returns to the control used
    // last.
    if (stop_ != w) makeStop(w);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Arrows of the keypad carry a modifier of their own and are accepted; combinations with Shift,
  // Ctrl or Alt go on to the control.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  auto* view = qobject_cast<QAbstractItemView*>(w);
  const int row = view && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
  const int rows = view && view->model() ? view->model()->rowCount() : 0;
  switch (key->key()) {
    case Qt::Key_Down:
      // In a list of 5 rows, Down on row 2 is left to the list, while on row 4, or with no current
      // row, it goes to the next member.
      if (view && row >= 0 && row < rows - 1) return false;
      return move(w, 1);
    case Qt::Key_Up:
      if (view && row > 0) return false;
      return move(w, -1);
    case Qt::Key_Right:
      if (isSummary(w) && !summaryOpen(w)) {
        press(w);
        return true;
      }
      return false;
    case Qt::Key_Left:
      if (isSummary(w) && summaryOpen(w)) {
        press(w);
        return true;
      }
      // A closed title has nothing more to close, so the search for an enclosing title is only for
      // other controls.
      if (QWidget* title = isSummary(w) ? nullptr : sectionTitle(w)) {
        title->setFocus(Qt::OtherFocusReason);
        reveal(title);
        return true;
      }
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace quillo::app
