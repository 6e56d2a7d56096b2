#pragma once
// The Help view (`help`, tab "Aide"): the guide as collapsible sections, on a Linux desktop the
// keyboard shortcut that sends the terminal's selected command to the program, then the About
// block with the program's licence and the licence texts of the components, read only when their
// section is first opened. The view is rebuilt every time its tab is pressed.
#include <QString>
#include <QThreadPool>
#include <QWidget>
#include <functional>
#include <optional>

namespace quillo::app {

class DesktopServices;
class FocusGroup;

/// What the view adapts to: the Windows paragraphs of the guide, and the shortcut section.
struct HelpViewOptions {
  bool windows = false;
  bool linuxApp = true;
  /// The options of the platform the program runs on.
  static HelpViewOptions host();
};

/// The licence texts, both plain text: the program's licence agreement and the notices of the
/// components it is built from.
struct QuilloLicenses {
  QString license;
  QString components;
};

/// Reads the licence texts; none when they cannot be read.
using LicenseLoader = std::function<std::optional<QuilloLicenses>()>;

/// The licence texts compiled into the program.
std::optional<QuilloLicenses> embeddedLicenses();

/// The contact address of the About block.
inline constexpr const char* kContactAddress = "contact@quillo.org";

class HelpView : public QWidget {
  Q_OBJECT
 public:
  /// An empty view (`help`), drawn by renderGuide(); the shortcut is read from and set on the
  /// desktop through `services`, the licence texts read by `loader` when first needed.
  explicit HelpView(DesktopServices& services, HelpViewOptions options = HelpViewOptions::host(),
                    LicenseLoader loader = embeddedLicenses, QWidget* parent = nullptr);
  ~HelpView() override;

  /// Rebuilds the view: the guide (first section open), the shortcut section, the About block.
  void renderGuide();

  /// Empties the view (it is drawn again in the new language when it is shown next).
  void leaveLanguage();

  /// The licence blocks take their share of the window's height again (the window was resized).
  void followWindowHeight();

  /// Asks the desktop for the shortcut, then draws the box `box` with its state and, when not
  /// empty, the error `error`. The box is drawn when the answer comes.
  void renderShortcut(QWidget* box, const QString& error = {});

  /// A key binding as the desktop writes it ("<Super>b") as the user reads it ("Super+B"): each
  /// bracketed modifier becomes its name and "+", and a one-character key is upper-cased.
  static QString readableKeys(const QString& keys);

  /// How many times the licence texts were read (they are read once per view).
  int licenseReads() const { return licenseReads_; }

 signals:
  /// The shortcut box was drawn (after the desktop's answer).
  void shortcutDrawn();

 private:
  QWidget* legalText(const char* title, QString QuilloLicenses::*entry, const char* id);
  void fillLegal(QWidget* pre, QString QuilloLicenses::*entry);
  void drawShortcut(QWidget* box, std::optional<QString> keys, const QString& error);
  void toggleShortcut(QWidget* box, bool on);
  int legalHeight() const;

  DesktopServices& services_;
  HelpViewOptions options_;
  LicenseLoader loader_;
  std::optional<QuilloLicenses> licenses_;
  int licenseReads_ = 0;
  FocusGroup* group_ = nullptr;
  // Desktop calls run here, one at a time, so that a change and the reading after it keep their
  // order; the program waits for them before it ends.
  QThreadPool desktop_;
};

}  // namespace quillo::app
