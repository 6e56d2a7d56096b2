#pragma once
// A layout that places its items side by side and wraps them onto new lines when the width runs
// out. Items from a chosen index on are pushed to the right end of the line they land on.
#include <QLayout>
#include <QList>

namespace quillo::app {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int hSpacing = 16, int vSpacing = 4);
  ~FlowLayout() override;

  /// Items with this index or a higher one go to the right end of their line.
  void setPushRightFrom(int index) { pushRightFrom_ = index; }

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
  void setGeometry(const QRect& rect) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;

 private:
  int arrange(const QRect& rect, bool apply) const;
  QList<QLayoutItem*> items_;
  int hSpacing_;
  int vSpacing_;
  int pushRightFrom_ = -1;
};

}  // namespace quillo::app
