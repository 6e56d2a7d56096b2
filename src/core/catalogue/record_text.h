#pragma once
// The texts of the catalogue's records: descriptions, summaries, labels, placeholders. Almost all
// are string literals of the record files, which live as long as the program: a record points to
// them instead of holding a copy, so building the catalogue allocates nothing for them and a
// record moves as cheaply as its pointers. A text composed while the catalogue is built, or
// learned from a manual page, is copied and owned by its record.
#include <compare>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quillo {

/// A record's text. It reads like a std::string where the engine reads records: it converts to a
/// std::string and to a std::string_view, compares with any text and joins with "+".
class RecordText {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  RecordText() noexcept = default;
  /// A string literal: the record points to it.
  template <std::size_t N>
  RecordText(const char (&literal)[N]) noexcept  // NOLINT: a literal reads as a record's text
      : data_(literal), size_(static_cast<std::uint32_t>(std::char_traits<char>::length(literal))) {}
  /// Any other text is copied.
  template <std::size_t N>
  RecordText(char (&chars)[N]) {  // NOLINT
    own(std::string_view(chars));
  }
  /// A pointer (a choice between literals of different lengths, a C string): copied. Taken by
  /// reference so that a literal, which would decay to a pointer too, takes the constructor above.
  template <class P>
  requires(std::is_same_v<P, const char*> || std::is_same_v<P, char*>) RecordText(const P& s) {  // NOLINT
    own(s ? std::string_view(s) : std::string_view());
  }
  RecordText(std::string_view s) { own(s); }    // NOLINT
  RecordText(const std::string& s) { own(s); }  // NOLINT

  RecordText(const RecordText& o) {
    if (o.owned_)
      own(o.view());
    else
      data_ = o.data_, size_ = o.size_;
  }
  RecordText(RecordText&& o) noexcept : data_(o.data_), size_(o.size_), owned_(o.owned_) { o.reset(); }
  RecordText& operator=(const RecordText& o) {
    if (this != &o) {
      RecordText copy(o);
      swap(copy);
    }
    return *this;
  }
  RecordText& operator=(RecordText&& o) noexcept {
    if (this != &o) {
      release();
      data_ = o.data_, size_ = o.size_, owned_ = o.owned_;
      o.reset();
    }
    return *this;
  }
  template <std::size_t N>
  RecordText& operator=(const char (&literal)[N]) noexcept {
    release();
    data_ = literal, size_ = static_cast<std::uint32_t>(std::char_traits<char>::length(literal));
    return *this;
  }
  RecordText& operator=(std::string_view s) { return *this = RecordText(s); }
  RecordText& operator=(const std::string& s) { return *this = RecordText(s); }
  template <class P>
  requires(std::is_same_v<P, const char*> || std::is_same_v<P, char*>) RecordText& operator=(const P& s) {
    return *this = RecordText(s);
  }
  ~RecordText() { release(); }

  void swap(RecordText& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(owned_, o.owned_);
  }

  std::string_view view() const noexcept { return {data_, size_}; }
  std::string str() const { return std::string(data_, size_); }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  operator std::string() const { return str(); }                 // NOLINT

  bool empty() const noexcept { return size_ == 0; }
  std::size_t size() const noexcept { return size_; }
  std::size_t length() const noexcept { return size_; }
  const char* data() const noexcept { return data_; }
  const char* c_str() const noexcept { return data_; }  ///< always ends with a zero
  const char* begin() const noexcept { return data_; }
  const char* end() const noexcept { return data_ + size_; }
  char front() const { return data_[0]; }
  char back() const { return data_[size_ - 1]; }
  char operator[](std::size_t i) const { return data_[i]; }
  void clear() noexcept {
    release();
    reset();
  }

  template <class... A>
  std::size_t find(A&&... a) const {
    return view().find(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t rfind(A&&... a) const {
    return view().rfind(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_first_of(A&&... a) const {
    return view().find_first_of(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_first_not_of(A&&... a) const {
    return view().find_first_not_of(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t find_last_of(A&&... a) const {
    return view().find_last_of(std::forward<A>(a)...);
  }
  template <class A>
  bool starts_with(A&& a) const {
    return view().starts_with(std::forward<A>(a));
  }
  template <class A>
  bool ends_with(A&& a) const {
    return view().ends_with(std::forward<A>(a));
  }
  template <class... A>
  int compare(A&&... a) const {
    return view().compare(std::forward<A>(a)...);
  }
  std::string substr(std::size_t pos = 0, std::size_t n = npos) const { return std::string(view().substr(pos, n)); }

  RecordText& operator+=(std::string_view more) { return *this = RecordText(str().append(more)); }
  RecordText& operator+=(char c) { return *this = RecordText(str() + c); }

  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend bool operator==(const RecordText& a, const T& b) noexcept { return a.view() == std::string_view(b); }
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend auto operator<=>(const RecordText& a, const T& b) noexcept { return a.view() <=> std::string_view(b); }

  friend std::string operator+(std::string a, const RecordText& b) { return a.append(b.view()); }
  friend std::string operator+(const char* a, const RecordText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const RecordText& a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(const RecordText& a, const std::string& b) { return a.str().append(b); }
  friend std::string operator+(const RecordText& a, const char* b) { return a.str().append(b); }
  friend std::string operator+(const RecordText& a, const RecordText& b) { return a.str().append(b.view()); }
  friend std::string operator+(const RecordText& a, char b) { return a.str() + b; }
  friend std::string operator+(char a, const RecordText& b) { return std::string(1, a).append(b.view()); }

  friend std::ostream& operator<<(std::ostream& out, const RecordText& t) { return out << t.view(); }

 private:
  void own(std::string_view s) {
    if (s.empty()) return;
    char* copy = new char[s.size() + 1];
    std::memcpy(copy, s.data(), s.size());
    copy[s.size()] = '\0';
    data_ = copy, size_ = static_cast<std::uint32_t>(s.size()), owned_ = true;
  }
  void release() noexcept {
    if (owned_) delete[] data_;
  }
  void reset() noexcept { data_ = "", size_ = 0, owned_ = false; }

  const char* data_ = "";
  std::uint32_t size_ = 0;
  bool owned_ = false;
};

}  // namespace quillo

template <>
struct std::hash<quillo::RecordText> {
  std::size_t operator()(const quillo::RecordText& t) const noexcept { return std::hash<std::string_view>{}(t.view()); }
};
