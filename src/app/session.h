#pragma once
// The window's session: the one engine that every view explains, builds and searches with, so
// that what the Explain view learns from a manual page is known to the Build view's form and to
// the step sheets as well; and the signals by which the views answer each other without knowing
// one another (the Explain view and the Build view's edit form).
#include <QObject>
#include <QString>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "core/engine/quillo.h"

namespace quillo::app {

class Session : public QObject {
  Q_OBJECT
 public:
  /// Builds the catalogue once, for the current language.
  explicit Session(QObject* parent = nullptr);
  /// Takes the engine that `building` delivers (see buildEngine()); the first call of engine()
  /// waits for it. The language is the current one.
  explicit Session(std::future<std::unique_ptr<Quillo>> building, QObject* parent = nullptr);
  ~Session() override;

  /// Starts building an engine in a thread of its own: the program starts it before Qt, so that
  /// the catalogue is ready by the time the first view asks for it.
  static std::future<std::unique_ptr<Quillo>> buildEngine();

  /// The engine of the window. The records it hands out stay valid until followLanguage() makes
  /// a new one.
  Quillo& engine() { return ready(); }
  const Quillo& engine() const { return ready(); }

  /// One more each time followLanguage() replaces the engine (the records of the former one are
  /// gone then).
  int generation() const { return generation_; }

  /// Manual pages are read in the window's language: after a language switch, what the old
  /// pages taught is forgotten and the engine starts again from the catalogue (nothing happens
  /// while the language stays the same). Call it while no view holds a record of the engine.
  void followLanguage();

  /// Teaches the engine what a manual page says for a request (see Quillo::learn); announces
  /// learned() when that added something.
  bool learn(const ManualRequest& request, std::string_view page, std::string_view text,
             std::string_view pageLang = {});

  // ---- between the Explain view and the edit form -------------------------------------------

  /// Asks for the form of a command of the explained text `src`, filled as `change` says.
  void requestEdit(const EditChange& change, const QString& src) { emit editRequested(change, src); }
  /// The edit form changed its command: the explained text becomes `text`.
  void followForm(const QString& text) { emit formChanged(text); }
  /// The explained text changed in another way than through the edit form.
  void textEdited() { emit explainedTextEdited(); }

 signals:
  /// A manual page taught the engine something new.
  void learned();
  /// requestEdit() was called: the Build view opens the form in edit mode.
  void editRequested(const quillo::EditChange& change, const QString& src);
  /// followForm() was called: the Explain view shows and explains the new text.
  void formChanged(const QString& text);
  /// textEdited() was called: an open edit form has lost its place in the text and closes.
  void explainedTextEdited();

 private:
  Quillo& ready() const;

  // The engine, once `building_` delivered it (at once for an engine built here).
  mutable std::unique_ptr<Quillo> engine_;
  mutable std::future<std::unique_ptr<Quillo>> building_;
  std::string lang_;  // the language the engine's manual knowledge was read in
  int generation_ = 0;
};

}  // namespace quillo::app
