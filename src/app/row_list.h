#pragma once
// The lists of rows the views show (the favourites, the Build view's commands and recipes): a
// list view over a model whose rows a delegate paints, so that a list costs the same to show
// whatever its length. A row is a main text, an optional detail text (under it, or beside it in
// a second column) and an optional link at its right ("Modifier"); a click or Enter opens the row,
// a click on the link or F2 triggers it.
#include <QListView>
#include <QString>
#include <QStyledItemDelegate>
#include <vector>

namespace quillo::app {

/// The data roles a row list reads besides Qt::DisplayRole (the main text) and
/// Qt::AccessibleTextRole.
enum RowRole {
  /// The second text: under the main one (stacked rows) or in the second column.
  DetailRole = Qt::UserRole + 1,
  /// The row's style classes, space-separated, as the widgets of other views carry them.
  ClassRole,
  /// The text of the row's link, empty for none.
  LinkRole,
};

/// How a row places its texts.
enum class RowShape {
  /// The main text, the detail under it in code type, the link at the right.
  stacked,
  /// The main text in code type in a column of fixed width, the detail beside it.
  columns,
};

/// Where the parts of one row go, in the row's own coordinates.
struct RowGeometry {
  QRect main, detail, link;
  int height = 0;
};

class RowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  RowDelegate(RowShape shape, QObject* parent);

  void setNameWidth(int px) { nameWidth_ = px; }
  /// The type of the texts that are not code (the list's own font).
  void setBaseFont(const QFont& font) { baseFont_ = font; }
  int nameWidth() const { return nameWidth_; }
  /// Forgets the measured texts (the model was reset).
  void forget() { advances_.clear(); }

  /// The parts of the row of `index` at `width`.
  RowGeometry geometry(const QModelIndex& index, int width) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct Advances {
    float main = -1, detail = -1;
  };
  const Advances& advances(const QModelIndex& index) const;
  /// The width of `text` on one line, from the widths of its characters (kept per font).
  float advance(const QFont& font, std::vector<float>& widths, const QString& text) const;
  QFont mainFont() const;
  QFont detailFont() const;
  void followFonts(const QFont& base);

  RowShape shape_;
  int nameWidth_ = 120;
  QFont codeFont_;
  QFont baseFont_;
  // The width of each row's texts on one line, measured once: most rows fit on one line and are
  // then sized without laying their text out.
  mutable std::vector<Advances> advances_;
  mutable std::vector<float> mainWidths_, detailWidths_;
  mutable QFont measuredMain_, measuredDetail_;
};

class RowList : public QListView {
  Q_OBJECT
 public:
  /// A list of `shape` rows. `fitContent`: the list is as tall as its rows and has no scroll bar
  /// of its own (short lists inside the scrolled page); otherwise it scrolls within the height it
  /// is given.
  RowList(RowShape shape, bool fitContent, QWidget* parent = nullptr);

  RowDelegate* rowDelegate() const { return delegate_; }
  /// The width of the first column of `columns` rows; the rows are measured and laid out again.
  void setNameWidth(int px);
  void setModel(QAbstractItemModel* model) override;

  /// The height of the first rows at the list's width, stopping once past `limit`.
  int rowsHeight(int limit) const;
  /// The rectangle of the row's link in viewport coordinates; empty without one.
  QRect linkRect(const QModelIndex& index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  /// Places the rows; a list out of sight (in a closed section) places them when it is shown.
  void doItemsLayout() override;

 signals:
  /// A row was clicked, or Enter or Space was pressed on it.
  void opened(const QModelIndex& index);
  /// A row's link was clicked, or F2 was pressed on the row.
  void linkTriggered(const QModelIndex& index);
  /// The list took a new size (its viewport already has its own).
  void resized();
  /// The list was shown or moved in its parent.
  void placed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void fit();

  RowDelegate* delegate_;
  bool fitContent_;
  QPersistentModelIndex pressed_;
  int fittedWidth_ = -1;
  bool rowsPlaced_ = false;  // the rows were placed since the last change (doItemsLayout)
};

}  // namespace quillo::app
