/*
 * Arranges items in rows that wrap at the available width. arrange() both measures and places:
 * heightForWidth() runs it without moving anything and setGeometry() runs it to set positions, so
 * both use the same line breaks. Empty items, such as hidden widgets, take no space but keep their
 * index.
 */
#include "app/flow_layout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace quillo::app {

FlowLayout::FlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {
  setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items, not the widgets they hold; takeAt() returns null once the list is
// empty, which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

QSize FlowLayout::sizeHint() const {
  int width = 0, height = 0;
  bool first = true;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    width += s.width() + (first ? 0 : hSpacing_);
    height = std::max(height, s.height());
    first = false;
  }
  const QMargins m = contentsMargins();
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

// The widest item sets the width, since the others can wrap onto lines of their own.
QSize FlowLayout::minimumSize() const {
  QSize size;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
  const QMargins m = contentsMargins();
  const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  struct Placed {
    QLayoutItem* item;
    int index;
    QSize size;
  };
  std::vector<std::vector<Placed>> lines(1);
  int x = 0;
  for (int i = 0; i < items_.size(); ++i) {
    QLayoutItem* item = items_[i];
    if (item->isEmpty()) continue;
    const QSize s = item->sizeHint();
    const int needed = lines.back().empty() ? s.width() : x + hSpacing_ + s.width();
    // A line's first item is accepted whatever its width, so no empty line precedes an oversized
    // one. With spacing 16 and an area of 190, widths 100 and 80 need 196, so the second wraps.
    if (!lines.back().empty() && needed > area.width()) {
      lines.emplace_back();
      x = s.width();
    } else {
      x = needed;
    }
    lines.back().push_back({item, i, s});
  }
  int y = area.y();
  for (const auto& line : lines) {
    if (line.empty()) continue;
    int lineHeight = 0;
    for (const auto& p : line) lineHeight = std::max(lineHeight, p.size.height());
    if (apply) {
      // Left part from the left edge, pushed part against the right edge.
      int left = area.x();
      // Measured before placing, so that the pushed items keep their order and the last one ends
      // at the right edge.
      int rightWidth = 0;
      bool firstRight = true;
      for (const auto& p : line)
        if (pushRightFrom_ >= 0 && p.index >= pushRightFrom_) {
          rightWidth += p.size.width() + (firstRight ? 0 : hSpacing_);
          firstRight = false;
        }
      int right = area.x() + area.width() - rightWidth;
      for (const auto& p : line) {
        const bool pushed = pushRightFrom_ >= 0 && p.index >= pushRightFrom_;
        int& cursor = pushed ? right : left;
        const int top = y + (lineHeight - p.size.height()) / 2;
        p.item->setGeometry(QRect(QPoint(cursor, top), p.size));
        cursor += p.size.width() + hSpacing_;
      }
    }
    y += lineHeight + vSpacing_;
  }
  // Takes back the spacing added after the last line: heights 20 and 30 with spacing 4 bring y to
  // 58 from 0, for a height of 54.
  return y - vSpacing_ - area.y() + m.top() + m.bottom();
}

}  // namespace quillo::app
