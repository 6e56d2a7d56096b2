#include "app/explain_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <ctime>
#include <deque>
#include <functional>
#include <unordered_map>

#include "app/accessibility.h"
#include "app/desktop_services.h"
#include "app/elements.h"
#include "app/program.h"
#include "app/session.h"
#include "app/source_edit.h"
#include "app/style.h"
#include "app/suggest_popup.h"
#include "core/engine/cron.h"
#include "core/i18n.h"
#include "core/text.h"

namespace quillo::app {
namespace {

/// The em of the layouts below: the size of the body text, as the style sheet has it.
int em() { return currentMetrics().body; }
/// A window narrower than this shows narrower raw texts.
constexpr int kNarrowWindow = 420;

/// The looks of this view, in the named colours of the current appearance.
QString viewSheet() {
  return coloured(QStringLiteral(R"(
QWidget[class~="part"] { background: @panel; border: 1px solid @line; border-radius: 6px; }
QWidget[class~="operator"] QWidget[tag="span"] { color: @soft; }
QWidget[tag="dt"] {
  font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 14px; color: @accent;
}
QWidget[tag="dd"][class~="unknown"] { color: @soft; font-style: italic; }
QWidget#suggest { background: @panel; border: 1px solid @accent; border-radius: 6px; }
QLabel[class~="suggest-hint"] { color: @soft; font-size: 13px; padding: 7px 10px; }
QScrollArea#suggest-list, QWidget#suggest-items { background: transparent; border: none; }
QWidget[tag="li"] { background: transparent; border: none; border-left: 3px solid transparent; }
QWidget[tag="li"][selected="true"] { background: @bg; border-left: 3px solid @accent; }
QWidget[tag="li"][class~="risky"] QLabel[tag="code"] { color: @danger; }
)"));
}

/// A run of plain text drawn by the widget itself, wrapped at words (descriptions) or anywhere
/// (raw texts: a long URL or path breaks where its column ends). It remembers its heights for the
/// last few widths: a keystroke lays the whole explanation out again, and measuring every text
/// each time is what would cost a frame. The text is also its "text" property and accessible name.
class TextBlock : public QWidget {
 public:
  enum class Wrap { words, anywhere };

  /// Says the text in the current language (a description, a summary).
  using Source = std::function<QString()>;

  /// Between minWidth and maxWidth (0: no maximum) wide when its text allows.
  TextBlock(const char* tag, const QString& text, Wrap wrap, int minWidth = 0, int maxWidth = 0)
      : wrap_(wrap), min_(minWidth), max_(maxWidth) {
    setProperty("tag", QLatin1String(tag));
    QSizePolicy policy(wrap == Wrap::anywhere ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setText(text);
  }
  /// A text in the language of the window, said again by `source` when the language changes.
  TextBlock(const char* tag, Source source, Wrap wrap) : TextBlock(tag, source(), wrap) { source_ = std::move(source); }
  void setMaxWidth(int max) {
    if (max == max_) return;
    max_ = max;
    updateGeometry();
  }
  QSize sizeHint() const override {
    const int w = std::clamp(natural(), min_, max_ > 0 ? std::max(min_, max_) : std::max(min_, natural()));
    return {w, heightForWidth(w)};
  }
  QSize minimumSizeHint() const override {
    if (wrap_ == Wrap::anywhere) return sizeHint();
    // The height comes from heightForWidth once the width is known; one line is the least.
    return {std::min(natural(), std::max(min_, 4 * em())), QFontMetrics(font()).height()};
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override {
    ensurePolished();
    w = std::max(1, w);
    for (const auto& [width, height] : heights_)
      if (width == w) return height;
    const int h = QFontMetrics(font()).boundingRect(QRect(0, 0, w, 1 << 20), flags(), text_).height();
    heights_[next_] = {w, h};
    next_ = (next_ + 1) % heights_.size();
    return h;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), flags() | Qt::AlignLeft | Qt::AlignTop, text_);
  }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) forgetSizes();
    if (event->type() == QEvent::LanguageChange && source_) {
      if (QString text = source_(); text != text_) {
        setText(text);
        updateGeometry();
        update();
      }
    }
    QWidget::changeEvent(event);
  }

 private:
  void setText(const QString& text) {
    text_ = text;
    setProperty("text", text);
    setAccessibleName(text);
    forgetSizes();
  }
  void forgetSizes() {
    natural_ = -1;
    heights_.fill({-1, 0});
  }
  int flags() const { return wrap_ == Wrap::anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap; }
  /// The width of the text on one line, in the current font.
  int natural() const {
    ensurePolished();
    if (natural_ < 0) natural_ = QFontMetrics(font()).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text_).width() + 1;
    return natural_;
  }

  QString text_;
  Source source_;
  Wrap wrap_;
  int min_;
  int max_;
  mutable int natural_ = -1;
  mutable std::array<std::pair<int, int>, 4> heights_{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
  mutable std::size_t next_ = 0;
};

/// Text from the line or from a manual page, with its control characters and bidirectional
/// controls shown as visible marks instead of acting on the display.
QString shown(const std::string& text) { return QString::fromStdString(text::visible(text, true)); }

/// What a part shows, as one text: two parts with the same signature render the same card.
void signature(const ExplainPart& part, std::string& out) {
  const char sep = '\x1f';
  out += static_cast<char>('0' + static_cast<int>(part.type));
  for (const std::string* f : {&part.raw, &part.desc, &part.name, &part.summary}) (out += sep) += *f;
  for (const ExplainItem& item : part.items) {
    ((out += '\x1e') += item.raw) += sep;
    (out += item.desc) += item.unknown ? '1' : '0';
  }
  for (const NestedEntry& group : part.nested) {
    (out += '\x1d') += group.label;
    for (const ExplainPart& inner : group.parts) {
      out += '\x1c';
      signature(inner, out);
    }
    out += '\x1b';
  }
}

/// A box layout that remembers its heights for the last few widths until something in it changes.
/// The layouts above the cards ask each card at more than one width in every pass (the page, the
/// scroll area) while a box layout keeps one: without this, every keystroke would measure the
/// texts of every card again, however few of them changed.
class Box : public QBoxLayout {
 public:
  Box(Direction direction, QWidget* parent) : QBoxLayout(direction, parent) {}
  int heightForWidth(int w) const override { return heights(w).first; }
  int minimumHeightForWidth(int w) const override { return heights(w).second; }
  void invalidate() override {
    cache_.fill({-1, {0, 0}});
    QBoxLayout::invalidate();
  }

 private:
  std::pair<int, int> heights(int w) const {
    for (const auto& [width, h] : cache_)
      if (width == w) return h;
    auto& [width, h] = cache_[next_];
    next_ = (next_ + 1) % cache_.size();
    // The minimum asks for the height (virtually), then reads what that computed.
    width = w;
    h.first = QBoxLayout::heightForWidth(w);
    h.second = QBoxLayout::minimumHeightForWidth(w);
    return h;
  }
  mutable std::array<std::pair<int, std::pair<int, int>>, 4> cache_{
      {{-1, {0, 0}}, {-1, {0, 0}}, {-1, {0, 0}}, {-1, {0, 0}}}};
  mutable std::size_t next_ = 0;
};

/// A plain block that paints the style sheet's background and border (cards, rows).
QWidget* block(const char* tag, const QString& cls, QBoxLayout::Direction direction, QMargins margins, int spacing) {
  auto* w = new QWidget;
  w->setProperty("tag", QLatin1String(tag));
  if (!cls.isEmpty()) w->setProperty("class", cls);
  w->setAttribute(Qt::WA_StyledBackground);
  auto* box = new Box(direction, w);
  box->setContentsMargins(margins);
  box->setSpacing(spacing);
  return w;
}

}  // namespace

struct ExplainView::ManualRun {
  struct Group {
    std::size_t request;
    QStringList pages;
    QString identity;
  };
  std::vector<ManualRequest> requests;
  std::vector<Group> groups;
  std::size_t next = 0;
  QString src;
  bool learned = false;
  int generation = 0;  // the view's generation it was started in
};

ExplainViewOptions ExplainViewOptions::host() { return {runsOnWindows(), !runsOnWindows()}; }

ExplainView::ExplainView(Session& session, DesktopServices& services, ExplainViewOptions options, QWidget* parent)
    : QWidget(parent),
      services_(services),
      options_(options),
      session_(session),
      caption_(new FieldLabel),
      edit_(new SourceEdit),
      source_(edit_),
      suggest_(place("suggest")),
      result_(place("result")) {
  setObjectName(QStringLiteral("explain"));
  setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  caption_->setObjectName(QStringLiteral("source-label"));
  caption_->setProperty("tag", QStringLiteral("label"));
  caption_->setTextFormat(Qt::PlainText);
  edit_->setObjectName(QStringLiteral("source"));
  edit_->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhNoTextHandles);
  edit_->setTabChangesFocus(true);
  // The text box keeps its text and the focus through a language switch.
  edit_->setProperty("staysAcrossLanguages", true);
  setVisibleRows(edit_, 3);
  caption_->setBuddy(edit_);
  suggest_->hide();
  column->addWidget(caption_);
  column->addWidget(edit_);
  column->addWidget(suggest_);
  column->addWidget(result_);
  retranslateUi();

  setStyleSheet(viewSheet());

  connect(source_, &QPlainTextEdit::textChanged, this, [this] {
    if (applying_ || edit_->pasting()) return;
    onTyped();
  });
  connect(edit_, &SourceEdit::pasted, this, &ExplainView::onPasted);
  connect(source_, &QPlainTextEdit::cursorPositionChanged, this, &ExplainView::onCaretMoved);
  edit_->setKeyHandler([this](QKeyEvent* event) { return handleKey(event); });
  connect(edit_, &SourceEdit::focusLeft, this, &ExplainView::focusLeft);
  connect(&session_, &Session::formChanged, this, &ExplainView::followForm);

  manualTimer_.setSingleShot(true);
  manualTimer_.setInterval(kManualDelayMs);
  connect(&manualTimer_, &QTimer::timeout, this,
          [this] { readManuals(std::exchange(pendingRequests_, {}), pendingSource_); });
  releaseWatch_.setInterval(kReleaseWatchMs);
  connect(&releaseWatch_, &QTimer::timeout, this, [this] {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    releaseWatch_.stop();
    if (!source_->hasFocus()) closeHelp();
  });
  selectionTimer_.setSingleShot(true);
  selectionTimer_.setInterval(kSelectionDelayMs);
  connect(&selectionTimer_, &QTimer::timeout, this, &ExplainView::trySelection);
}

ExplainView::~ExplainView() = default;

QPlainTextEdit* ExplainView::source() const { return source_; }

SuggestPopup* ExplainView::popup() {
  if (!popup_) {
    popup_ = new SuggestPopup(suggest_, source_);
    connect(popup_, &SuggestPopup::pressed, this, &ExplainView::accept);
  }
  return popup_;
}

Quillo& ExplainView::engine() { return session_.engine(); }

void ExplainView::retranslateUi() {
  caption_->setText(qtr(QStringLiteral("Tapez, collez ou &glissez une commande")));
  source_->setPlaceholderText(qtr(QStringLiteral("tar -xzf archive.tar.gz")));
  source_->setAccessibleName(withoutMnemonic(caption_->text()));
  result_->setAccessibleName(qtr(QStringLiteral("Explication")));
}

void ExplainView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

bool ExplainView::event(QEvent* event) {
  // Put in a window: the explanation takes the window's width into account.
  if (event->type() == QEvent::ParentChange) narrow_ = window()->width() < kNarrowWindow;
  return QWidget::event(event);
}

void ExplainView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Hidden during a language switch, the view changes language now; never drawn, it is drawn.
  if (stale_)
    retranslate();
  else if (!drawn_)
    renderExplanation();
}

void ExplainView::returnToLanguage() {
  if (isVisible())
    retranslate();
  else
    stale_ = true;
}

void ExplainView::explainCommand(const QString& command) {
  {
    const QSignalBlocker quiet(source_);
    source_->setPlainText(command);
  }
  sourceChanged();
}

void ExplainView::explainText(const QString& text) {
  source_->setFocus(Qt::OtherFocusReason);
  setSourceText(stripPrompt(text));
  typing_ = false;
  closeHelp();
  sourceChanged();
}

// ---- rendering ---------------------------------------------------------------------------------

void ExplainView::renderExplanation() {
  if (stale_) {
    retranslate();
    return;
  }
  drawn_ = true;
  const QString src = source_->toPlainText();
  if (src.trimmed().isEmpty()) {
    clearResult();
    // A pending manual reading stays pending: it checks the text before showing anything.
    const char* hint =
        options_.windows
            ? "Depuis un terminal : copiez la commande, puis collez-la dans cette zone avec Ctrl+V."
            : "Depuis un terminal : sélectionnez la commande, puis faites un clic du milieu dans cette zone.";
    append(result_, {h(Tag::p, {.cls = QStringLiteral("hint")}, {hint})});
    emit rendered();
    return;
  }
  const std::string text = src.toStdString();
  const ExplainResult r = session_.engine().explain(text, Shell::bash);

  manualTimer_.stop();
  if (options_.linuxApp) {
    pendingRequests_ = Quillo::missingManuals(r);
    pendingSource_ = src;
    manualTimer_.start();
  }

  // Cards and notices whose content is unchanged are kept as they are: a keystroke usually changes
  // one part, and building widgets is what costs time here. Equal cards are taken back in the order
  // they stood, so that a kept card keeps its place in the list.
  std::unordered_map<std::string, std::deque<Block>> previous;
  for (Block& b : cards_) previous[b.key].push_back(std::move(b));
  for (Block& b : notices_) previous[b.key].push_back(std::move(b));
  cards_.clear();
  notices_.clear();
  auto take = [&previous](const std::string& key) -> std::optional<Block> {
    auto it = previous.find(key);
    if (it == previous.end() || it->second.empty()) return std::nullopt;
    Block b = std::move(it->second.front());
    it->second.pop_front();
    return b;
  };
  std::vector<QWidget*> order;
  // What becomes visible once the list is in place: new blocks, and buttons new in kept cards.
  std::vector<QWidget*> shown;
  // The dangers that this text brought, read out once they are shown.
  std::vector<QWidget*> alerts;
  auto addNotice = [&](const Notice& n) {
    std::string key = "\x01" + std::string(levelName(n.level)) + '\x1f' + n.text.str();
    for (int line : n.lines) key += '\x1e' + std::to_string(line);
    std::optional<Block> kept = take(key);
    Block b = kept ? std::move(*kept) : Block{key, renderNotice(n), nullptr, std::nullopt};
    if (!kept && n.level == Level::danger) alerts.push_back(b.widget);
    // A notice's text is a message rendered in the language of the moment: after a switch its
    // key differs and it is made again, so it needs no text of its own to translate.
    if (!kept) shown.push_back(b.widget);
    order.push_back(b.widget);
    notices_.push_back(std::move(b));
  };
  for (const Notice& w : r.warnings) addNotice(w);
  // Every notice comes before the cards, the incomplete reading too.
  if (!r.complete)
    addNotice({Level::warn,
               "Analyse incomplète : des éléments ne sont pas reconnus. L'absence d'alerte ne garantit "
               "pas que la commande est sans danger."});

  if (!tools_) {
    tools_ = block("div", QStringLiteral("tools"), QBoxLayout::LeftToRight, {0, 8, 0, 0}, 8);
    tools_->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPointer<QPlainTextEdit> source = source_;
    tools_->layout()->addWidget(saveButton([source] { return source ? source->toPlainText().trimmed() : QString(); }));
    tools_->layout()->addWidget(copyButton([source] { return source ? source->toPlainText() : QString(); }, source_));
    shown.push_back(tools_);
  }
  order.push_back(tools_);

  // The text is read once for the edits of all its parts.
  const EditIndex index(text);
  rendered_ = src;
  for (const ExplainPart& part : r.parts) {
    std::string key;
    signature(part, key);
    std::optional<Block> kept = take(key);
    Block b = kept ? std::move(*kept) : Block{std::move(key), renderPart(part), nullptr, std::nullopt};
    if (!kept) shown.push_back(b.widget);
    if (!part.isOp()) placeEditButton(b, session_.engine().edit(index, part), shown);
    order.push_back(b.widget);
    cards_.push_back(std::move(b));
  }
  // The list is brought to the new order by removing what went and inserting what came: a kept
  // block that stays in place is not touched. Then it is laid out once, when the layout gets to it
  // (each show into a list on screen would lay the whole list out again).
  auto* box = static_cast<QBoxLayout*>(result_->layout());
  box->setEnabled(false);
  const QSet<QWidget*> wanted(order.begin(), order.end());
  for (int i = box->count() - 1; i >= 0; --i) {
    QWidget* w = box->itemAt(i)->widget();
    if (w && wanted.contains(w)) continue;
    // Blocks not taken back (all of them are in the list), what an empty-state hint or a drop
    // warning left.
    delete box->takeAt(i);
    delete w;
  }
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    QWidget* w = order[static_cast<std::size_t>(i)];
    if (QLayoutItem* at = box->itemAt(i); at && at->widget() == w) continue;
    if (const int j = box->indexOf(w); j >= 0) delete box->takeAt(j);
    box->insertWidget(i, w);
  }
  for (QWidget* w : shown)
    if (!w->isVisible()) w->show();
  // Screen readers read the blocks in the order of the widgets, not of the layout: a kept card
  // moves behind the notices that came after it (no block overlaps another, nothing is drawn
  // differently).
  for (QWidget* w : order) w->raise();
  box->setEnabled(true);
  box->invalidate();
  for (QWidget* w : alerts) announceNotice(w);
  emit rendered();
}

void ExplainView::clearResult() {
  if (!result_) return;
  clear(result_);
  cards_.clear();
  notices_.clear();
  tools_ = nullptr;
}

QWidget* ExplainView::renderNotice(const Notice& n) {
  QWidget* w = notice(n);
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || n.lines.empty()) return w;
  // "ligne 12 : …": each number a link; the message itself stays plain text.
  const QString where = qs(noticeLines(n, [](int line) {
    const std::string number = std::to_string(line);
    return "<a href=\"line:" + number + "\">" + number + "</a>";
  }));
  label->setTextFormat(Qt::RichText);
  label->setText(where + qs(quillo::text::visible(n.text.str(), true)).toHtmlEscaped());
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  connect(label, &QLabel::linkActivated, this, [this](const QString& link) {
    // After the click is done with: the label would take the focus back from the text box.
    if (link.startsWith(QLatin1String("line:")))
      QMetaObject::invokeMethod(
          this, [this, line = link.mid(5).toInt()] { selectLine(line); }, Qt::QueuedConnection);
  });
  return w;
}

void ExplainView::selectLine(int line) {
  if (!source_ || line < 1) return;
  // Lines as the engine counts them, in the plain text (a typed Shift+Return is a line separator
  // inside one paragraph, not a paragraph of its own): positions in it are the cursor's.
  const QString text = source_->toPlainText();
  qsizetype start = 0;
  for (int n = 1; n < line; ++n) {
    start = text.indexOf(QLatin1Char('\n'), start);
    if (start < 0) return;
    ++start;
  }
  qsizetype end = text.indexOf(QLatin1Char('\n'), start);
  if (end < 0) end = text.size();
  QTextCursor cursor = source_->textCursor();
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  source_->setTextCursor(cursor);
  source_->ensureCursorVisible();
  source_->setFocus(Qt::OtherFocusReason);
}

QWidget* ExplainView::renderPart(const ExplainPart& part) {
  if (part.isOp()) {
    QWidget* op = block("div", QStringLiteral("operator"), QBoxLayout::LeftToRight, {12, 0, 0, 0}, 0);
    auto* row = static_cast<QBoxLayout*>(op->layout());
    if (!qs(part.raw).trimmed().isEmpty()) {
      // The operator, then one blank, then what it does.
      QLabel* code = plainLabel("code", shown(part.raw) + QLatin1Char(' '), false);
      code->setTextInteractionFlags(Qt::TextSelectableByMouse);
      row->addWidget(code, 0, Qt::AlignTop);
    }
    row->addWidget(new TextBlock(
                       "span", [desc = qs(part.desc)] { return qtr(desc); }, TextBlock::Wrap::words),
                   1, Qt::AlignTop);
    return op;
  }

  QWidget* card = block("div", QStringLiteral("part"), QBoxLayout::TopToBottom, {12, 10, 12, 10}, 6);
  auto* box = static_cast<QBoxLayout*>(card->layout());
  // The header keeps the command's name at the left; the right end is where the Modifier button
  // of a top-level command goes (placeEditButton).
  if (!part.name.empty()) {
    QWidget* header = block("header", {}, QBoxLayout::LeftToRight, {0, 0, 0, 0}, 8);
    header->layout()->addWidget(h(Tag::h3, {}, {text::visible(part.name, true)}));
    static_cast<QBoxLayout*>(header->layout())->addStretch(1);
    box->addWidget(header);
  }
  if (!part.summary.empty())
    box->addWidget(new TextBlock(
        "p", [summary = part.summary] { return shown(quillo::tr(summary)); }, TextBlock::Wrap::words));
  // A crontab line: its next runs from now, under its summary.
  if (part.cron) {
    if (auto schedule = parseCronSchedule(part.cron->schedule)) {
      const std::time_t now = std::time(nullptr);
      const auto runs = cronNextRuns(*schedule, now, 5);
      if (!runs.empty()) {
        std::tm local{};
        localtime_r(&now, &local);
        // Day and month names in the language of the window, from the engine of that language.
        Session* session = &session_;
        auto* next = new TextBlock(
            "p",
            [session, runs, year = local.tm_year + 1900] {
              return qs(quillo::tr("Prochaines exécutions : {0}",
                                   {cronRunsText(runs, session->engine().data().cronNames, year)}));
            },
            TextBlock::Wrap::words);
        next->setProperty("class", QStringLiteral("next-runs"));
        box->addWidget(next);
      }
    }
  }

  if (!part.items.empty()) {
    QWidget* dl = h(Tag::dl, {.cls = QStringLiteral("items")});
    auto* grid = static_cast<QGridLayout*>(dl->layout());
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const int max = (narrow_ ? 9 : 15) * em();
    int row = 0;
    for (const ExplainItem& item : part.items) {
      // The raw text as written, the description translated.
      grid->addWidget(new TextBlock("dt", shown(item.raw), TextBlock::Wrap::anywhere, 5 * em(), max), row, 0,
                      Qt::AlignTop | Qt::AlignLeft);
      auto* dd = new TextBlock(
          "dd", [desc = item.desc] { return shown(quillo::tr(desc)); }, TextBlock::Wrap::words);
      if (item.unknown) dd->setProperty("class", QStringLiteral("unknown"));
      grid->addWidget(dd, row, 1, Qt::AlignTop);
      ++row;
    }
    dl->setProperty("rows", row);
    box->addWidget(dl);
  }

  for (const NestedEntry& group : part.nested) {
    QWidget* nested = block("div", QStringLiteral("nested"), QBoxLayout::TopToBottom, {0, 10, 0, 0}, 8);
    QWidget* label = h(Tag::span, {.cls = QStringLiteral("hint")}, {group.label});
    label->setProperty("french", qs(group.label));
    nested->layout()->addWidget(label);
    for (const ExplainPart& inner : group.parts) nested->layout()->addWidget(renderPart(inner));
    box->addWidget(nested);
  }
  return card;
}

void ExplainView::updateNarrow() {
  const bool narrow = window()->width() < kNarrowWindow;
  if (narrow == narrow_) return;
  narrow_ = narrow;
  for (QWidget* w : result_->findChildren<QWidget*>())
    if (w->property("tag").toString() == QLatin1String("dt"))
      static_cast<TextBlock*>(w)->setMaxWidth((narrow ? 9 : 15) * em());
}

void ExplainView::leaveLanguage() {
  // What the engine of the old language gave is let go: the cards and their edits, the typing
  // help, the manual pages waiting or being read (what they taught is gone with that engine).
  ++generation_;
  manualTimer_.stop();
  pendingRequests_.clear();
  triedManuals_.clear();
  closeHelp();
  typing_ = false;
  // The cards stay (their texts follow the language themselves); the edits they offer were read
  // by the old engine and are read again by the new one.
  for (Block& card : cards_) card.change.reset();
}

void ExplainView::retranslate() {
  stale_ = false;
  if (popup_) popup_->retranslate();
  // The save and copy row is made again in the new language.
  delete tools_;
  tools_ = nullptr;
  renderExplanation();
  if (!result_) return;
  for (Block& card : cards_)
    if (auto* edit = qobject_cast<QAbstractButton*>(card.edit)) {
      edit->setText(qtr(QStringLiteral("Modifier")));
      nameEditButton(card);
    }
  // The notices and group labels kept say their text again (the cards' texts do it themselves).
  for (auto* label : result_->findChildren<QLabel*>())
    if (const QVariant french = label->property("french"); french.isValid())
      label->setText(qs(text::visible(quillo::tr(french.toString().toStdString()), true)));
}

void ExplainView::renderBlankDrop() {
  if (!result_) return;
  clearResult();
  append(result_, {notice({Level::warn, "Glissez le texte d'une commande, pas un fichier."})});
  emit rendered();
}

void ExplainView::sourceChanged() {
  // An edit form's place in the text is lost once the text changes in another way.
  session_.textEdited();
  renderExplanation();
}

void ExplainView::followForm(const QString& text) {
  setSourceText(text);
  renderExplanation();
}

void ExplainView::placeEditButton(Block& card, std::optional<EditChange> change, std::vector<QWidget*>& shown) {
  card.change = std::move(change);
  if (!card.change) {
    delete card.edit;
    card.edit = nullptr;
    return;
  }
  if (card.edit) return;  // the button opens what card.change says at the time of the click
  QWidget* header = nullptr;
  for (auto* child : card.widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->property("tag").toString() == QLatin1String("header")) header = child;
  if (!header) return;
  QWidget* widget = card.widget;
  card.edit =
      h(Tag::button, {.cls = QStringLiteral("edit"), .onClick = [this, widget] { openEdit(widget); }}, {"Modifier"});
  card.edit->setObjectName(QStringLiteral("part-edit"));
  // Each card has one: a reader tells them apart by the command they edit.
  markRepeated(static_cast<QAbstractButton*>(card.edit));
  nameEditButton(card);
  header->layout()->addWidget(card.edit);
  // In a card already on screen the button is shown with the new blocks, once the list is in place.
  if (header->isVisible()) shown.push_back(card.edit);
}

void ExplainView::nameEditButton(Block& card) {
  if (!card.edit) return;
  QString name;
  for (auto* label : card.widget->findChildren<QLabel*>())
    if (label->property("tag").toString() == QLatin1String("h3")) {
      name = label->text();
      break;
    }
  card.edit->setAccessibleName(name.isEmpty() ? qtr(QStringLiteral("Modifier"))
                                              : qs(quillo::tr("Modifier {0}", {name.toStdString()})));
}

void ExplainView::openEdit(QWidget* card) {
  auto it = std::find_if(cards_.begin(), cards_.end(), [card](const Block& b) { return b.widget == card; });
  if (it == cards_.end() || !it->change) return;
  session_.requestEdit(*it->change, rendered_);
  emit editOpened();
}

QString ExplainView::stripPrompt(const QString& text) {
  // user@host:dir$ or #, a lone "$ ", or a PowerShell "PS dir>", with the blanks after it.
  static const QRegularExpression prompt(
      QStringLiteral(R"(^(?:[A-Za-z0-9_.-]+@[A-Za-z0-9_.-]+:[^$#\n]*[$#]\s*|\$\s+|PS [^>\n]*>\s*))"));
  QString out = text.trimmed();
  const QRegularExpressionMatch m = prompt.match(out);
  if (m.hasMatch()) out.remove(0, m.capturedLength());
  return out;
}

// ---- changes of the text -----------------------------------------------------------------------

void ExplainView::setSourceText(const QString& text) {
  if (!source_) return;
  applying_ = true;
  QTextCursor cursor(source_->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  source_->setTextCursor(cursor);
  applying_ = false;
}

void ExplainView::replaceRange(int start, int end, const QString& text) {
  if (!source_) return;
  applying_ = true;
  QTextCursor cursor(source_->document());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.insertText(text);
  source_->setTextCursor(cursor);
  applying_ = false;
}

void ExplainView::onTyped() {
  sourceChanged();
  typing_ = true;
  openHelp();
}

void ExplainView::onPasted() {
  if (!source_) return;
  const QString text = source_->toPlainText();
  const QString stripped = stripPrompt(text);
  // Only a prompt to remove changes the box: surrounding blanks alone stay as pasted.
  if (stripped != text.trimmed()) setSourceText(stripped);
  sourceChanged();
  typing_ = false;
  closeHelp();
}

void ExplainView::onCaretMoved() {
  // The proposals belong to the caret they were computed at: moving it elsewhere without typing
  // (arrows, a click in the text) computes them again there.
  if (applying_ || !help_ || !source_) return;
  const QTextCursor cursor = source_->textCursor();
  if (cursor.hasSelection() || cursor.position() != help_->end) openHelp();
}

// ---- popup -------------------------------------------------------------------------------------

void ExplainView::openHelp() {
  if (!source_) return;
  const QString src = source_->toPlainText();
  help_ = session_.engine().complete(src.toStdString(), source_->textCursor().selectionStart());
  selected_ = 0;
  moved_ = false;
  if (!help_)
    closeHelp();
  else
    renderHelp();
}

void ExplainView::renderHelp() {
  if (!help_) return;
  std::vector<SuggestPopup::Entry> entries;
  entries.reserve(help_->items.size());
  for (const Suggestion& s : help_->items) entries.push_back({qs(s.text), qtr(qs(s.desc)), s.danger});
  const QString hint = help_->hint.empty() ? QString() : qs(quillo::tr("À taper : {0}", {help_->hint}));
  popup()->show(hint, entries, selected_);
}

void ExplainView::closeHelp() {
  help_.reset();
  releaseWatch_.stop();
  if (popup_) popup_->hide();
}

void ExplainView::accept(int i) {
  if (!help_ || i < 0 || i >= static_cast<int>(help_->items.size())) return;
  const Completion chosen = *help_;
  replaceRange(chosen.start, chosen.end, qs(chosen.items[static_cast<std::size_t>(i)].text) + QLatin1Char(' '));
  sourceChanged();
  openHelp();
}

bool ExplainView::handleKey(QKeyEvent* event) {
  if (!help_ || (edit_ && edit_->composing())) return false;
  const int count = static_cast<int>(help_->items.size());
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      typing_ = false;
      closeHelp();
      return true;
    case Qt::Key_Down:
      if (count == 0) return false;
      selected_ = (selected_ + 1) % count;
      moved_ = true;
      renderHelp();
      return true;
    case Qt::Key_Up:
      if (count == 0) return false;
      selected_ = (selected_ + count - 1) % count;
      moved_ = true;
      renderHelp();
      return true;
    case Qt::Key_Tab:
      if (count == 0 || shift) return false;
      accept(selected_);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (count == 0 || shift || !moved_) return false;
      accept(selected_);
      return true;
    default:
      return false;
  }
}

// ---- manual pages ------------------------------------------------------------------------------

void ExplainView::readManuals(std::vector<ManualRequest> requests, const QString& src) {
  auto run = std::make_shared<ManualRun>();
  run->src = src;
  run->generation = generation_;
  run->requests = std::move(requests);
  for (std::size_t i = 0; i < run->requests.size(); ++i) {
    const ManualRequest& request = run->requests[i];
    const QString name = request.cmd ? qs(request.cmd->name) : QString();
    // A catalogue command's pages are asked one by one; an unknown command's all at once, the
    // first page found answering.
    std::vector<QStringList> groups;
    if (request.cmd) {
      for (const auto& p : request.pages) groups.push_back({qs(p.page)});
    } else {
      QStringList all;
      for (const auto& p : request.pages) all << qs(p.page);
      groups.push_back(all);
    }
    for (QStringList& pages : groups) {
      if (pages.isEmpty()) continue;
      const QString identity = name + QLatin1Char(':') + pages.join(QLatin1Char(','));
      run->groups.push_back({i, std::move(pages), identity});
    }
  }
  continueManuals(run);
}

void ExplainView::continueManuals(const std::shared_ptr<ManualRun>& run) {
  // A reading started before a language switch asks for records of an engine that is gone.
  if (run->generation != generation_) return;
  while (run->next < run->groups.size()) {
    const ManualRun::Group& group = run->groups[run->next++];
    if (triedManuals_.contains(group.identity)) continue;
    // Recorded before asking: no request ever goes out twice, even from overlapping readings.
    triedManuals_.insert(group.identity);
    const QString lang = i18n::lang() == "en" ? QStringLiteral("en") : QStringLiteral("fr");
    const std::size_t request = group.request;
    services_.readManual(group.pages, lang, this,
                         [this, run, request](Outcome<std::optional<::quillo::app::ManualPage>> answer) {
                           if (run->generation != generation_) return;
                           // A failure counts as no page.
                           if (answer.ok() && answer.value->has_value()) {
                             const auto& page = **answer.value;
                             if (session_.learn(run->requests[request], page.page.toStdString(),
                                                page.text.toStdString(), page.lang.toStdString()))
                               run->learned = true;
                           }
                           continueManuals(run);
                         });
    return;  // one request at a time: the answer continues the reading
  }
  emit manualsRead(run->learned);
  if (!run->learned || !source_ || source_->toPlainText() != run->src) return;
  renderExplanation();
  if (typing_ && source_->hasFocus()) openHelp();
}

// ---- selection, drag and drop ------------------------------------------------------------------

void ExplainView::quilloSelection() {
  emit showRequested();
  source_->setFocus(Qt::OtherFocusReason);
  selectionTimer_.stop();
  selectionTries_ = 0;
  trySelection();
}

void ExplainView::trySelection() {
  ++selectionTries_;
  const Outcome<QString> answer = services_.readSelection();
  if (answer.ok() && !answer.value->trimmed().isEmpty() && answer.value->size() < kSelectionLimit) {
    setSourceText(stripPrompt(*answer.value));
    typing_ = false;
    closeHelp();
    sourceChanged();
    return;
  }
  // Under Wayland the selection becomes readable only once the window is in front: try again.
  if (selectionTries_ < kSelectionTries) selectionTimer_.start();
}

void ExplainView::dropped(const QString& text) {
  emit showRequested();
  if (text.trimmed().isEmpty()) {
    renderBlankDrop();
    return;
  }
  setSourceText(stripPrompt(text));
  closeHelp();
  sourceChanged();
}

void ExplainView::focusLeft() {
  if (!help_) return;
  if (QGuiApplication::mouseButtons() == Qt::NoButton) {
    closeHelp();
    return;
  }
  // A press took the focus: the popup closes once the button is up, so that the click lands
  // where it was aimed and not where the page moves to without the popup.
  releaseWatch_.start();
}

}  // namespace quillo::app
