#include "app/session.h"

#include "core/i18n.h"

namespace quillo::app {

Session::Session(QObject* parent) : QObject(parent), engine_(std::make_unique<Quillo>()), lang_(i18n::lang()) {
  setObjectName(QStringLiteral("session"));
}

Session::Session(std::future<std::unique_ptr<Quillo>> building, QObject* parent)
    : QObject(parent), building_(std::move(building)), lang_(i18n::lang()) {
  setObjectName(QStringLiteral("session"));
}

Session::~Session() {
  // An engine still being built is waited for: its thread never outlives the session.
  if (building_.valid()) building_.wait();
}

std::future<std::unique_ptr<Quillo>> Session::buildEngine() {
  return std::async(std::launch::async, [] { return std::make_unique<Quillo>(); });
}

Quillo& Session::ready() const {
  if (!engine_) engine_ = building_.get();
  return *engine_;
}

void Session::followLanguage() {
  if (i18n::lang() == lang_) return;
  lang_ = i18n::lang();
  // The catalogue is the same in every language (its texts are translated when shown); only
  // what manual pages taught is in theirs. An engine that learned nothing is kept, and with it
  // every record the views hold.
  if (ready().learnedFromManuals()) {
    engine_ = std::make_unique<Quillo>();
    ++generation_;
  }
}

bool Session::learn(const ManualRequest& request, std::string_view page, std::string_view text,
                    std::string_view pageLang) {
  if (!ready().learn(request, page, text, pageLang)) return false;
  emit learned();
  return true;
}

}  // namespace quillo::app
