#include "app/recipe_view.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include "app/elements.h"

namespace quillo::app {
namespace {

/// One recipe row of the command list: a single block with the recipe's name, the whole row a
/// button; the name wraps in a narrow window.
class RecipeButton : public QAbstractButton {
 public:
  explicit RecipeButton(const QString& name) {
    setProperty("tag", QStringLiteral("button"));
    setProperty("class", QStringLiteral("command recipe"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    // A name is shown as written: an '&' in it is no mnemonic.
    setText(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 4, 9, 5);
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setProperty("tag", QStringLiteral("span"));
    label->setWordWrap(true);
    label->setText(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
  }
  QSize sizeHint() const override { return layout()->sizeHint(); }
  QSize minimumSizeHint() const override { return layout()->minimumSize(); }
  bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
  int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  }
};

/// Holds a container at the height that its content needs at its width: the scrolled page is
/// sized from minimum heights, which wrapped texts and commands under-report, so that without
/// this the steps would be squeezed over one another.
class HoldHeight : public QObject {
 public:
  HoldHeight(QWidget* container, QObject* owner) : QObject(owner), container_(container) {
    container_->installEventFilter(this);
  }
  void hold() {
    QLayout* layout = container_->layout();
    if (!layout || container_->width() <= 0) return;
    layout->activate();
    const int needed = layout->totalHeightForWidth(container_->width());
    if (needed > 0 && needed != container_->minimumHeight()) container_->setMinimumHeight(needed);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == container_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) hold();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* container_;
};

}  // namespace

QWidget* recipeSection(const std::vector<Recipe>& recipes, const QString& query,
                       const std::function<void(const Recipe&)>& open) {
  const QString q = query.trimmed();
  const std::vector<const Recipe*> goals = findRecipes(recipes, q.toStdString());
  if (goals.empty()) return nullptr;
  auto* section = static_cast<Details*>(
      h(Tag::details, {.id = QLatin1String(kRecipesSection), .open = !q.isEmpty()},
        {h(Tag::summary, {},
           {"Recettes", h(Tag::span, {.cls = QStringLiteral("hint")}, {raw(QString::number(goals.size()))})})}));
  section->body()->layout()->setSpacing(0);
  for (const Recipe* r : goals) {
    auto* button = new RecipeButton(qtr(qs(r->name)));
    QObject::connect(button, &QAbstractButton::clicked, button, [open, r] {
      if (open) open(*r);
    });
    section->addBodyWidget(button);
  }
  return section;
}

Sheet recipeSheet(const Recipe& recipe) {
  Sheet sheet;
  sheet.title = qs(recipe.name);
  for (const auto& [text, templ] : recipe.steps) sheet.steps.push_back({qs(text), qs(templ)});
  for (const auto& [field, example] : recipe.examples) sheet.examples[qs(field)] = qs(example);
  return sheet;
}

StepSheet* showRecipe(QWidget* container, QWidget* back, const Recipe& recipe, const Quillo& engine,
                      ExplainAction explain) {
  StepSheet* sheet = showSteps(container, back, recipeSheet(recipe), engine, std::move(explain));
  if (!sheet) return nullptr;
  auto* holder = new HoldHeight(container, sheet);
  QObject::connect(sheet, &StepSheet::updated, holder, [holder] { holder->hold(); });
  holder->hold();
  return sheet;
}

}  // namespace quillo::app
