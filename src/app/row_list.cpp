/*
 * Paints and sizes lists of text rows, and turns mouse and keyboard input on them into signals.
 * The place of a row's parts is computed in one method, which painting, size hints, the total
 * height and the link's hit area share. That method rests on one-line text widths, cached by row
 * number and, beneath that, by character; the row cache has to go when rows or fonts change. A
 * list that fits its content fixes its own height to the sum of its rows, the other kind scrolls
 * and is laid out in batches. Placing rows and fitting the height wait while a list is out of
 * sight, and showing it catches up.
 */
#include "app/row_list.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <optional>

#include "app/style.h"

namespace quillo::app {
namespace {

/// The row's margins and the gaps between its parts, as the rows' widgets had them.
constexpr int kLeft = 9, kRight = 9, kTop = 4, kBottom = 4, kColumnsBottom = 5;
constexpr int kLinkGap = 14, kColumnGap = 12, kDetailGap = 2, kLinkPadding = 2, kBorder = 1;

// QTextLayout does not break a line at '\n'; it does at the Unicode line separator, so the breaks
// are exchanged before any layout.
QString laidOut(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// `advance` is the text's width on a single line. A text with a line break goes through the full
// layout however short it is.
bool oneLine(const QString& text, float advance, int width) {
  return advance <= static_cast<float>(width) && !text.contains(QLatin1Char('\n'));
}

/// Lays `text` out in lines of `width`, breaking between words or, for a word longer than a line,
/// anywhere; answers the height.
int layOut(QTextLayout& layout, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width is kept at one pixel or more, so that a very narrow window still gives the layout
    // a usable line.
    line.setLineWidth(std::max(1, width));
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  // Rounded up, as line heights may be fractional and the part below must not start inside the
  // last line.
  return qCeil(y);
}

// Has to choose between one line and a layout by the same test as drawText(), or a row would
// reserve another height than its text takes. An empty text has height 0, by which geometry()
// leaves the detail out.
int textHeight(const QFont& font, const QString& text, int width, float advance) {
  if (text.isEmpty()) return 0;
  if (oneLine(text, advance, width)) return QFontMetrics(font).height();
  QTextLayout layout(laidOut(text), font);
  return layOut(layout, width);
}

void drawText(QPainter* painter, const QFont& font, const QRect& rect, const QString& text, float advance) {
  if (text.isEmpty()) return;
  painter->setFont(font);
  if (oneLine(text, advance, rect.width())) {
    // Drawing at a point places the baseline there, so the ascent is added to reach it from the
    // top of the rectangle.
    painter->drawText(QPointF(rect.left(), rect.top() + QFontMetricsF(font).ascent()), text);
    return;
  }
  QTextLayout layout(laidOut(text), font);
  layOut(layout, rect.width());
  layout.draw(painter, rect.topLeft());
}

// For a list the viewport counts, not the widget: a vertical scroll bar takes its width from the
// rows.
int viewWidth(const QWidget* widget) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) return view->viewport()->width();
  return widget ? widget->width() : 0;
}

}  // namespace

RowDelegate::RowDelegate(RowShape shape, QObject* parent) : QStyledItemDelegate(parent), shape_(shape) {
  followFonts(baseFont_);
}

void RowDelegate::followFonts(const QFont& base) {
  // The system's fixed font at the size the style sheet has now; the rows are measured again
  // when a font changed.
  QFont mono = monoFont();
  // The weight is set before the comparison because codeFont_ is stored with it; compared without
  // it, the fonts would differ on every call and the cached widths would be dropped each time.
  if (shape_ == RowShape::columns) mono.setWeight(QFont::DemiBold);
  if (mono == codeFont_ && base == baseFont_) return;
  codeFont_ = mono;
  baseFont_ = base;
  advances_.clear();
}

QFont RowDelegate::mainFont() const { return shape_ == RowShape::columns ? codeFont_ : baseFont_; }
QFont RowDelegate::detailFont() const { return shape_ == RowShape::columns ? baseFont_ : codeFont_; }

// Measures a row at its first use and keeps the result under its row number alone, so a cached
// width knows nothing of a changed text or a moved row: forget() must follow either. The reference
// holds only until the cache is next cleared or resized.
const RowDelegate::Advances& RowDelegate::advances(const QModelIndex& index) const {
  const auto row = static_cast<std::size_t>(index.row());
  if (advances_.size() <= row) advances_.resize(static_cast<std::size_t>(index.model()->rowCount()) + 1);
  Advances& a = advances_[row];
  // A negative width marks a row not measured yet; an empty text measures 0 and so is not measured
  // again.
  if (a.main < 0) {
    // The character tables belong to a font, not to the model: they survive forget() and are
    // emptied only when one of the two fonts differs from the one they were filled with.
    if (measuredMain_ != mainFont() || measuredDetail_ != detailFont()) {
      measuredMain_ = mainFont();
      measuredDetail_ = detailFont();
      mainWidths_.clear();
      detailWidths_.clear();
    }
    a.main = advance(measuredMain_, mainWidths_, index.data().toString());
    a.detail = advance(measuredDetail_, detailWidths_, index.data(DetailRole).toString());
  }
  return a;
}

float RowDelegate::advance(const QFont& font, std::vector<float>& widths, const QString& text) const {
  // Characters of the common scripts are measured once each; a text with others is measured whole.
  constexpr char16_t kTable = 0x3000;
  // One entry per UTF-16 unit below kTable, with -1 for a character not met yet.
  if (widths.empty()) widths.assign(kTable, -1.f);
  float sum = 0;
  std::optional<QFontMetricsF> fm;
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // Surrogates lie above the table too, so a character made of two units is never measured by
    // halves. The sum so far is dropped and the whole text measured.
    if (u >= kTable) {
      if (!fm) fm.emplace(font);
      return static_cast<float>(fm->horizontalAdvance(text));
    }
    float& w = widths[u];
    if (w < 0) {
      if (!fm) fm.emplace(font);
      w = static_cast<float>(fm->horizontalAdvance(ch));
    }
    sum += w;
  }
  // A little room for rounding: a text that fits only just is laid out properly.
  return sum > 0 ? sum + 1.f : 0.f;
}

// Everything is in row coordinates, with the top left at 0,0; callers translate it to where the
// row stands.
RowGeometry RowDelegate::geometry(const QModelIndex& index, int width) const {
  RowGeometry g;
  const Advances& a = advances(index);
  const QString main = index.data().toString();
  const QString detail = index.data(DetailRole).toString();
  if (shape_ == RowShape::columns) {
    const int nameW = nameWidth_;
    // At width 400 with a name column of 120, the detail gets 400 - 9 - 9 - 120 - 12 = 250 pixels
    // and starts at 9 + 120 + 12 = 141, so it ends at the right margin, 391.
    const int textW = std::max(1, width - kLeft - kRight - nameW - kColumnGap);
    const int mainH = textHeight(mainFont(), main, nameW, a.main);
    const int detailH = textHeight(detailFont(), detail, textW, a.detail);
    g.main = QRect(kLeft, kTop, nameW, mainH);
    g.detail = QRect(kLeft + nameW + kColumnGap, kTop, textW, detailH);
    // The taller column decides: texts of 16 and 32 pixels give 4 + 32 + 5 + 1 = 42.
    g.height = kTop + std::max(mainH, detailH) + kColumnsBottom + kBorder;
    return g;
  }
  const QString link = index.data(LinkRole).toString();
  int textW = std::max(1, width - kLeft - kRight);
  int linkH = 0;
  if (!link.isEmpty()) {
    const QFontMetrics fm(baseFont_);
    const int linkW = fm.horizontalAdvance(link);
    linkH = fm.height() + 2 * kLinkPadding;
    // The link is set against the right margin and the texts give way to it. At width 400 a link
    // of 50 starts at 341, and the texts shrink from 382 to 318 pixels, ending 14 before it.
    g.link = QRect(width - kRight - linkW, kTop + kLinkPadding, linkW, fm.height());
    textW = std::max(1, textW - linkW - kLinkGap);
  }
  const int mainH = textHeight(mainFont(), main, textW, a.main);
  const int detailH = textHeight(detailFont(), detail, textW, a.detail);
  g.main = QRect(kLeft, kTop, textW, mainH);
  if (detailH) g.detail = QRect(kLeft, kTop + mainH + kDetailGap, textW, detailH);
  const int content = detailH ? mainH + kDetailGap + detailH : mainH;
  // A link can be taller than a lone main text: with fonts 16 high, the link needs 16 + 2 * 2 =
  // 20, and the row is 4 + 20 + 4 + 1 = 29.
  g.height = kTop + std::max(content, linkH) + kBottom + kBorder;
  return g;
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The fonts are brought up to date before anything is measured. Qt declares this method const,
  // hence the cast.
  const_cast<RowDelegate*>(this)->followFonts(option.font);
  const int width = viewWidth(option.widget);
  return {width, geometry(index, width).height};
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const_cast<RowDelegate*>(this)->followFonts(option.font);
  const Colours& c = colours(currentAppearance());
  const QRect r = option.rect;
  const RowGeometry g = geometry(index, r.width());
  const Advances& a = advances(index);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  const bool hover = option.state & QStyle::State_MouseOver;
  const bool focus = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
  // The part that opens the row: the whole row, or the row without its link.
  const QRect open = g.link.isNull() ? r.adjusted(0, 0, 0, -kBorder)
                                     : QRect(r.left(), r.top(), g.main.right() + kLinkGap / 2, r.height() - kBorder);
  // The highlight stops between text and link, to show that the link acts by itself: with the main
  // text ending at pixel 326, it is 326 + 7 = 333 wide and a link at 341 stays outside.
  if (hover) painter->fillRect(open, c.panel);
  // QRect::bottom() is the last pixel row inside the rectangle, the one that geometry() reserved
  // with kBorder.
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), kBorder), c.line);
  if (focus) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // A pen 2 wide reaches one pixel to each side of its path; the inset of 1 keeps the ring
    // inside the row.
    path.addRoundedRect(QRectF(open).adjusted(1, 1, -1, -1), 4, 4);
    painter->setPen(QPen(c.accent, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
  }
  const QPoint at = r.topLeft();
  painter->setPen(shape_ == RowShape::columns ? c.accent : c.text);
  drawText(painter, mainFont(), g.main.translated(at), index.data().toString(), a.main);
  painter->setPen(shape_ == RowShape::columns ? c.text : c.soft);
  drawText(painter, detailFont(), g.detail.translated(at), index.data(DetailRole).toString(), a.detail);
  if (!g.link.isNull()) {
    QFont link = baseFont_;
    link.setUnderline(true);
    painter->setPen(c.accent);
    painter->setFont(link);
    painter->drawText(QPointF(g.link.left() + at.x(), g.link.top() + at.y() + QFontMetricsF(link).ascent()),
                      index.data(LinkRole).toString());
  }
  painter->restore();
}

// ---- the list -------------------------------------------------------------------------------

RowList::RowList(RowShape shape, bool fitContent, QWidget* parent)
    : QListView(parent), delegate_(new RowDelegate(shape, this)), fitContent_(fitContent) {
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformItemSizes(false);
  setResizeMode(QListView::Adjust);
  // Without tracking, moves arrive only while a button is held, and mouseMoveEvent() could not
  // change the cursor on hover.
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  viewport()->setAutoFillBackground(false);
  setAttribute(Qt::WA_StyledBackground, false);
  // Transparent and without a border: the application's style sheet says so for every row list
  // (a sheet of its own would be parsed and applied again for each list of the page).
  if (fitContent_) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  } else {
    // Long lists are laid out a batch at a time, the first rows shown before the last are measured.
    setLayoutMode(QListView::Batched);
    setBatchSize(400);
  }
}

void RowList::setModel(QAbstractItemModel* model) {
  QListView::setModel(model);
  delegate_->forget();
  if (!model) return;
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    delegate_->forget();
    fit();
  });
  // Insertions and removals shift the row numbers that the cached widths are kept under, so all of
  // them go, not just those of the rows concerned.
  connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
    delegate_->forget();
    fit();
  });
  connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
    delegate_->forget();
    fit();
  });
  connect(model, &QAbstractItemModel::dataChanged, this, [this] {
    delegate_->forget();
    fit();
  });
  fittedWidth_ = -1;
  fit();
}

void RowList::setNameWidth(int px) {
  if (delegate_->nameWidth() == px) return;
  delegate_->setNameWidth(px);
  // One-line widths do not depend on the column, so the cache stays; only heights change, and the
  // delayed layout makes the view ask for them again.
  fittedWidth_ = -1;
  fit();
  scheduleDelayedItemsLayout();
}

// The result can pass `limit` by part of a row: with rows of 43 and a limit of 100 it adds 43, 86,
// 129 and answers 129.
int RowList::rowsHeight(int limit) const {
  if (!model()) return 0;
  // The style sheet may set the font, and polishing applies it before font() is read.
  const_cast<RowList*>(this)->ensurePolished();
  delegate_->setBaseFont(font());
  const int width = viewport()->width();
  int total = 0;
  for (int row = 0, n = model()->rowCount(); row < n && total <= limit; ++row)
    total += delegate_->geometry(model()->index(row, 0), width).height;
  return total;
}

QRect RowList::linkRect(const QModelIndex& index) const {
  if (!index.isValid() || index.data(LinkRole).toString().isEmpty()) return {};
  // visualRect() answers in viewport coordinates, the same as mouse positions, so the result can
  // be tested against a click directly.
  const QRect row = visualRect(index);
  delegate_->setBaseFont(font());
  return delegate_->geometry(index, row.width()).link.translated(row.topLeft());
}

void RowList::fit() {
  if (!fitContent_) return;
  // A list out of sight (in a closed section) is measured when it is shown: a window opens with
  // every section of the command list closed, and measuring all their rows is what would cost.
  if (!isVisibleTo(window())) {
    // No real width equals -1, so the next show or resize fits the list even at an unchanged
    // width.
    fittedWidth_ = -1;
    return;
  }
  // Noted before the height is set: the resize that follows finds the width already fitted and
  // does not start another fit.
  fittedWidth_ = width();
  // Half the integer range stands for no limit and leaves room for the last row added, so that the
  // sum cannot overflow.
  const int height = rowsHeight(std::numeric_limits<int>::max() / 2);
  // The minimum is compared as well, since a list may happen to have the right height without
  // being fixed to it.
  if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
}

QSize RowList::sizeHint() const {
  if (!fitContent_) return QListView::sizeHint();
  return {QListView::sizeHint().width(), height()};
}

QSize RowList::minimumSizeHint() const {
  if (!fitContent_) return QListView::minimumSizeHint();
  // A minimum width of 0 lets the page become narrower than the texts, which then wrap.
  return {0, height()};
}

void RowList::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  if (fitContent_ && width() != fittedWidth_) fit();
  emit resized();
}

void RowList::keyPressEvent(QKeyEvent* event) {
  // Kept from before the base class handles the key, to tell afterwards whether the current row
  // moved.
  const QModelIndex current = currentIndex();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit opened(current);
        return;
      }
      break;
    case Qt::Key_F2:
      if (current.isValid() && !current.data(LinkRole).toString().isEmpty()) {
        event->accept();
        emit linkTriggered(current);
        return;
      }
      break;
    default:
      break;
  }
  QListView::keyPressEvent(event);
  // The page scrolls to keep the current row in sight when the list is as tall as its rows.
  if (fitContent_ && currentIndex().isValid() && currentIndex() != current) {
    const QRect row = visualRect(currentIndex());
    QWidget* w = parentWidget();
    while (w && !qobject_cast<QScrollArea*>(w)) w = w->parentWidget();
    if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
      const QPoint centre = viewport()->mapTo(scroll->widget(), row.center());
      // The margin is measured from the row's centre: a row of 40 asks for 20 + 8 = 28 pixels each
      // way, which is the whole row and 8 beyond it.
      scroll->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 8);
    }
  }
}

void RowList::mousePressEvent(QMouseEvent* event) {
  // A persistent index follows its row if the model changes before the release, and becomes
  // invalid if the row is removed.
  pressed_ = indexAt(event->position().toPoint());
  QListView::mousePressEvent(event);
}

// Qt sends this event in place of the second press; treated as a press, it lets the second release
// count as a click too.
void RowList::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void RowList::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QModelIndex index = indexAt(pos);
  // A click needs press and release on the same row, so dragging off a row before letting go
  // cancels it.
  const bool click = event->button() == Qt::LeftButton && index.isValid() && index == pressed_;
  pressed_ = QPersistentModelIndex();
  QListView::mouseReleaseEvent(event);
  if (!click) return;
  if (linkRect(index).contains(pos))
    emit linkTriggered(index);
  else
    emit opened(index);
}

void RowList::mouseMoveEvent(QMouseEvent* event) {
  viewport()->setCursor(indexAt(event->position().toPoint()).isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QListView::mouseMoveEvent(event);
}

void RowList::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Reached by the keyboard: the first row in sight becomes the current one (a click makes its own).
  if (event->reason() != Qt::MouseFocusReason && !currentIndex().isValid() && model() && model()->rowCount() > 0) {
    // Just inside the corner lies the topmost visible row of a scrolled list; row 0 serves when no
    // row is found there.
    QModelIndex first = indexAt(QPoint(1, 1));
    setCurrentIndex(first.isValid() ? first : model()->index(0, 0));
  }
  // The focus ring depends on the list having the focus, so the rows are painted again when it
  // comes or goes.
  viewport()->update();
}

void RowList::focusOutEvent(QFocusEvent* event) {
  QListView::focusOutEvent(event);
  viewport()->update();
}

void RowList::doItemsLayout() {
  // A window opens with every section of the command list closed: placing all their rows (each
  // time a list gets its style in the page) is what would cost, not showing the window.
  rowsPlaced_ = isVisibleTo(window());
  if (rowsPlaced_) QListView::doItemsLayout();
}

void RowList::showEvent(QShowEvent* event) {
  // Makes up for a layout skipped while the list was hidden, before the fit below and before
  // placed() tells others that the rows can be located.
  if (!rowsPlaced_) doItemsLayout();
  QListView::showEvent(event);
  if (fitContent_ && width() != fittedWidth_) fit();
  emit placed();
}

void RowList::moveEvent(QMoveEvent* event) {
  QListView::moveEvent(event);
  emit placed();
}

}  // namespace quillo::app
