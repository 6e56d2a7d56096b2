#include "app/session.h"

#include "core/i18n.h"

namespace quillo::app {

Session::Session(QObject* parent) : QObject(parent), engine_(std::make_unique<Quillo>()), lang_(i18n::lang()) {
  setObjectName(QStringLiteral("session"));
}

Session::~Session() = default;

void Session::followLanguage() {
  if (i18n::lang() == lang_) return;
  lang_ = i18n::lang();
  // The catalogue is the same in every language (its texts are translated when shown); only
  // what manual pages taught is in theirs. An engine that learned nothing is kept, and with it
  // every record the views hold.
  if (engine_->learnedFromManuals()) engine_ = std::make_unique<Quillo>();
}

bool Session::learn(const ManualRequest& request, std::string_view page, std::string_view text,
                    std::string_view pageLang) {
  if (!engine_->learn(request, page, text, pageLang)) return false;
  emit learned();
  return true;
}

}  // namespace quillo::app
