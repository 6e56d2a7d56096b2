/*
 * Fills a given container with a hint label and a scrolling list of rows, and reuses those rows
 * from one call of show() to the next. show() writes the entries into the pooled rows, hides the
 * surplus ones, shows the container and scrolls to the highlighted row. A left press travels from
 * the row to the popup's pressed signal, with the row's position as index. The pool can be longer
 * than the current list, so count_, set by show(), is the bound that row() and scrollTo() check.
 */
#include "app/suggest_popup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/accessibility.h"
#include "app/elements.h"

namespace quillo::app {

/// One proposal: its text in the code face and its description, on a two-column line.
class SuggestRow : public QWidget {
 public:
  // The index is the row's fixed place in the pool, not tied to an entry; set() changes what the
  // row displays. The popup is only pointed to, for emitting its signal.
  SuggestRow(int index, SuggestPopup* popup) : index_(index), popup_(popup) {
    setProperty("tag", QStringLiteral("li"));
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setProperty(kA11yProperty, QLatin1String(kA11yOption));
    auto* line = new QHBoxLayout(this);
    // 6 px by 10 px inside, and room for the 3 px bar of the highlighted row.
    line->setContentsMargins(10 + 3, 6, 10, 6);
    line->setSpacing(12);
    code_ = new QLabel;
    code_->setTextFormat(Qt::PlainText);
    code_->setProperty("tag", QStringLiteral("code"));
    // Both labels let the mouse through, so a press on their text arrives at the row's own
    // mousePressEvent.
    code_->setAttribute(Qt::WA_TransparentForMouseEvents);
    desc_ = new QLabel;
    desc_->setTextFormat(Qt::PlainText);
    desc_->setProperty("tag", QStringLiteral("span"));
    desc_->setWordWrap(true);
    desc_->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(code_, 0, Qt::AlignTop);
    line->addWidget(desc_, 1, Qt::AlignTop);
  }

  void set(const SuggestPopup::Entry& entry, bool selected) {
    code_->setText(entry.text);
    desc_->setText(entry.desc);
    // The first column is 6 em wide at least, and as wide as its text.
    code_->setMinimumWidth(6 * fontInfo().pixelSize());
    setAccessibleName(entry.text + QLatin1Char(' ') + entry.desc);
    const QString cls = entry.danger ? QStringLiteral("risky") : QString();
    const QString state = selected ? QStringLiteral("true") : QStringLiteral("false");
    // Qt does not apply style sheet rules on dynamic properties again by itself when a property
    // changes, hence the unpolish and polish. A new row has no "selected" property, which differs
    // from both "true" and "false", so its first set() polishes it.
    if (property("class").toString() != cls || property("selected").toString() != state) {
      setProperty("class", cls);
      setProperty("selected", state);
      for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(code_)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
      }
      update();
      if (selected) announceSelected(this);
    }
  }

 protected:
  // Accepting the left press stops it here. Other buttons go to the base class, which ignores them
  // and so lets them pass to the parent.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      event->accept();
      emit popup_->pressed(index_);
      return;
    }
    QWidget::mousePressEvent(event);
  }
  // A QWidget subclass with its own paintEvent must draw PE_Widget itself, or style sheet
  // backgrounds and borders would not appear.
  void paintEvent(QPaintEvent*) override {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  }

 private:
  int index_;
  SuggestPopup* popup_;
  QLabel* code_;
  QLabel* desc_;
};

namespace {

/// A scroll area as tall as its content, up to a limit.
class BoundedScroll : public QScrollArea {
 public:
  // The height follows the wrapped text at the viewport's present width, or at the base hint's
  // width before there is one. Without a frame, content of 150 px gives 150, and content of 400 px
  // gives 216.
  QSize sizeHint() const override {
    QSize base = QScrollArea::sizeHint();
    if (QWidget* w = widget()) {
      const int width = viewport()->width() > 0 ? viewport()->width() : base.width();
      const int content = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
      base.setHeight(std::min(content + 2 * frameWidth(), SuggestPopup::kMaxListHeight));
    }
    return base;
  }
  // The minimum height equals the hint, so a layout cannot squash the list; the width may shrink
  // to nothing.
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    // The content's height follows the width (descriptions wrap).
    updateGeometry();
  }
};

}  // namespace

SuggestPopup::SuggestPopup(QWidget* container, QWidget* focusKeeper) : QObject(container), container_(container) {
  // A press anywhere in the popup gives the focus to the text box, which already has it.
  container->setFocusPolicy(Qt::ClickFocus);
  container->setFocusProxy(focusKeeper);
  auto* box = qobject_cast<QBoxLayout*>(container->layout());
  if (!box) box = new QVBoxLayout(container);
  box->setContentsMargins(1, 1, 1, 1);
  box->setSpacing(0);

  hint_ = new QLabel;
  hint_->setTextFormat(Qt::PlainText);
  hint_->setWordWrap(true);
  hint_->setProperty("tag", QStringLiteral("div"));
  hint_->setProperty("class", QStringLiteral("suggest-hint"));
  hint_->hide();
  box->addWidget(hint_);

  auto* scroll = new BoundedScroll;
  scroll_ = scroll;
  scroll_->setObjectName(QStringLiteral("suggest-list"));
  scroll_->setProperty("tag", QStringLiteral("ul"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The fixed vertical policy makes the layout use sizeHint() as the exact height, which is what
  // lets BoundedScroll set it.
  scroll_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  scroll_->viewport()->setAutoFillBackground(false);
  list_ = new QWidget;
  list_->setObjectName(QStringLiteral("suggest-items"));
  list_->setAutoFillBackground(false);
  list_->setProperty(kA11yProperty, QLatin1String(kA11yOptions));
  rows_ = new QVBoxLayout(list_);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(0);
  // The stretch stays the last item: show() inserts each new row at the pool's size, which is just
  // before it.
  rows_->addStretch(1);
  scroll_->setWidget(list_);
  retranslate();
  scroll_->hide();
  box->addWidget(scroll_);
}

void SuggestPopup::show(const QString& hint, const std::vector<Entry>& entries, int selected) {
  if (!container_) return;
  hint_->setText(hint);
  hint_->setVisible(!hint.isEmpty());
  count_ = static_cast<int>(entries.size());
  // The pool only grows. Each row gets the pool's size as its index, so the index it reports
  // matches the entry it displays.
  while (pool_.size() < entries.size()) {
    auto* row = new SuggestRow(static_cast<int>(pool_.size()), this);
    row->setObjectName(QStringLiteral("suggest-%1").arg(pool_.size()));
    rows_->insertWidget(static_cast<int>(pool_.size()), row);
    pool_.push_back(row);
  }
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    const bool used = i < entries.size();
    if (used) pool_[i]->set(entries[i], static_cast<int>(i) == selected);
    pool_[i]->setVisible(used);
  }
  scroll_->setVisible(!entries.empty());
  scroll_->updateGeometry();
  container_->show();
  scrollTo(selected);
}

void SuggestPopup::scrollTo(int selected) {
  if (selected < 0 || selected >= count_) return;
  QWidget* row = pool_[static_cast<std::size_t>(selected)];
  // Row positions must be current before scrolling, so the pending layout is done now.
  list_->layout()->activate();
  scroll_->ensureWidgetVisible(row, 0, 0);
  // A list that has just been filled is laid out later: scroll again once it is, unless the
  // highlight has moved on meanwhile.
  const int generation = ++scrolls_;
  // With scroll_ as context, the call is dropped if the scroll area is destroyed first. Two quick
  // calls take generations 1 and 2, and only the second still matches scrolls_ when the timers
  // fire.
  QTimer::singleShot(0, scroll_, [this, row, generation] {
    if (generation == scrolls_) scroll_->ensureWidgetVisible(row, 0, 0);
  });
}

void SuggestPopup::hide() {
  if (container_) container_->hide();
}

// Tests the container's own hidden flag, so the answer stays true while a parent window is hidden.
bool SuggestPopup::isShown() const { return container_ && !container_->isHidden(); }

QWidget* SuggestPopup::row(int i) const { return i >= 0 && i < count_ ? pool_[static_cast<std::size_t>(i)] : nullptr; }

// Needs scroll_ and list_ to exist, so the constructor calls it after creating them. Row texts are
// not touched; they come with the next show().
void SuggestPopup::retranslate() {
  if (container_) container_->setAccessibleName(qtr(QStringLiteral("Aide à la saisie")));
  scroll_->setAccessibleName(qtr(QStringLiteral("Propositions")));
  list_->setAccessibleName(qtr(QStringLiteral("Propositions")));
}

}  // namespace quillo::app
