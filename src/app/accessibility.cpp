#include "app/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

#include "core/i18n.h"

namespace quillo::app {
namespace {

QByteArray a11yRole(const QWidget* w) { return w->property(kA11yProperty).toByteArray(); }

bool hasStyleClass(const QWidget* w, const char* cls) {
  return w->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String(cls));
}

/// A section's title line is open when its section is (the section carries the "open" property).
bool summaryIsOpen(const QWidget* summary) {
  const QWidget* section = summary->parentWidget();
  return section && section->property("open").toBool();
}

/// Opens or closes the section as Space on its title line does.
void activateSummary(QWidget* summary) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QCoreApplication::sendEvent(summary, &press);
}

/// A view tab: a page tab of the tab row, selected while its view is shown; its action shows it.
class TabInterface : public QAccessibleWidget {
 public:
  explicit TabInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::PageTab) {}
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return withoutMnemonic(button()->text());
    if (t == QAccessible::Accelerator) return button()->shortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = false;
    s.checked = false;
    s.selectable = true;
    s.selected = button()->isChecked();
    return s;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction())
      button()->click();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() && !button()->shortcut().isEmpty())
      return {button()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

/// The title line of a collapsible section: a button that says whether the section is open.
class SummaryInterface : public QAccessibleWidget {
 public:
  explicit SummaryInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    // The title and what follows it on the line (the number of commands of a category).
    QStringList parts;
    for (const QLabel* label : widget()->findChildren<QLabel*>())
      if (!label->text().isEmpty()) parts << withoutMnemonic(label->text());
    return parts.join(QStringLiteral(", "));
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const bool open = summaryIsOpen(widget());
    s.expandable = true;
    s.expanded = open;
    s.collapsed = !open;
    return s;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction())
      activateSummary(widget());
    else
      QAccessibleWidget::doAction(action);
  }
};

/// A warning: an alert when it is a danger, its level said in words before its text.
class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  // The level is read when asked: the notice gets its classes after it is made.
  QAccessible::Role role() const override {
    return hasStyleClass(widget(), "danger") ? QAccessible::AlertMessage : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    const QString shown = label->textFormat() == Qt::RichText
                              ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                              : label->text();
    const QString word = widget()->property(kNoticeWordProperty).toString();
    return word.isEmpty() ? shown : word + QString::fromStdString(quillo::tr(" : ")) + shown;
  }
};

/// A proposal of the typing help, selected while it is the highlighted one.
class OptionInterface : public QAccessibleWidget {
 public:
  explicit OptionInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::ListItem) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    s.selected = widget()->property("selected").toString() == QLatin1String("true");
    return s;
  }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  const QByteArray role = a11yRole(w);
  if (role.isEmpty()) return nullptr;
  if (role == kA11yTab && qobject_cast<QAbstractButton*>(w)) return new TabInterface(w);
  if (role == kA11yTabList) return new QAccessibleWidget(w, QAccessible::PageTabList);
  if (role == kA11ySummary) return new SummaryInterface(w);
  if (role == kA11yNotice && qobject_cast<QLabel*>(w)) return new NoticeInterface(w);
  if (role == kA11yOption) return new OptionInterface(w);
  if (role == kA11yOptions) return new QAccessibleWidget(w, QAccessible::List);
  return nullptr;
}

AccessibilityListener& listener() {
  static AccessibilityListener l;
  return l;
}

void send(QAccessibleEvent& event) {
  if (listener()) listener()(event.object(), event.type());
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

}  // namespace

void installAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
}

void setAccessibilityListener(AccessibilityListener l) { listener() = std::move(l); }

QString withoutMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

void announceNotice(QWidget* notice) {
  if (!notice) return;
  QAccessibleEvent event(notice, QAccessible::Alert);
  send(event);
}

void announceExpanded(QWidget* summary) {
  if (!summary) return;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(summary, changed);
  send(event);
}

void announceSelected(QWidget* row) {
  if (!row) return;
  QAccessibleEvent event(row, QAccessible::Selection);
  send(event);
}

}  // namespace quillo::app
