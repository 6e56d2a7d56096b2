#pragma once
// What assistive technologies read of the window beyond Qt's own interfaces: the view tabs as page
// tabs of a tab list, the title lines of collapsible sections as buttons that say whether their
// section is open, warnings as alerts that say their level in words, the typing help's proposals
// as items of a list. Each widget asks for its part by the dynamic property "a11y" (a role word
// below); the factory that reads it is installed once for the program.
#include <QAccessible>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace quillo::app {

/// The values of the "a11y" property: a view tab, the row of tabs, the title line of a section, a
/// proposal of the typing help and the list that holds them, a warning.
inline constexpr const char* kA11yProperty = "a11y";
inline constexpr const char* kA11yTab = "tab";
inline constexpr const char* kA11yTabList = "tab-list";
inline constexpr const char* kA11ySummary = "summary";
inline constexpr const char* kA11yOption = "option";
inline constexpr const char* kA11yOptions = "options";
inline constexpr const char* kA11yNotice = "notice";
/// The property of a notice that holds its level in words ("Danger", "Attention"), shown before it.
inline constexpr const char* kNoticeWordProperty = "noticeWord";

/// Installs the interfaces above (once; later calls do nothing).
void installAccessibility();

/// A label's text without its mnemonic marks: "Co&pier" reads "Copier", "&&" reads "&".
QString withoutMnemonic(const QString& text);

/// Tells assistive technologies that `notice`, a warning just shown, is to be read out now.
void announceNotice(QWidget* notice);

/// Tells them that the section title line `summary` was opened or closed.
void announceExpanded(QWidget* summary);

/// Tells them that the proposal `row` is the highlighted one.
void announceSelected(QWidget* row);

/// Hears every event the three calls above send, whether or not an assistive technology listens
/// (tests); an empty function stops it.
using AccessibilityListener = std::function<void(QObject*, QAccessible::Event)>;
void setAccessibilityListener(AccessibilityListener listener);

}  // namespace quillo::app
