#include "commands/ofx_elements.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "commands/statement_text.h"
#include "runtime/cp437.h"

namespace tallyup {

namespace {
// Deeper than any statement nests; more is a damaged file.
constexpr std::size_t kDeepest = 64;

// The aggregates a statement is read from: never left open, never inside
// themselves. Any other element left open without a value of its own (an
// empty <BALAMT>) is empty: what follows it belongs to its parent.
constexpr std::string_view kAggregates[] = {
    "OFX",          "SIGNONMSGSRSV1", "SONRS",      "STATUS",
    "BANKMSGSRSV1", "STMTTRNRS",      "STMTRS",     "BANKACCTFROM",
    "BANKTRANLIST", "STMTTRN",        "LEDGERBAL",  "CREDITCARDMSGSRSV1",
    "CCSTMTTRNRS",  "CCSTMTRS",       "CCACCTFROM", "INVSTMTMSGSRSV1",
    "INVSTMTTRNRS", "INVSTMTRS",      "PAYEE"};

bool isAggregate(std::string_view name) {
  return std::find(std::begin(kAggregates), std::end(kAggregates), name) != std::end(kAggregates);
}

std::string capitals(std::string_view text) {
  std::string name(text);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// &amp; &lt; &gt; &quot; &apos; and numbered characters; anything else stays as it is.
std::string withEntities(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::size_t end = text[k] == '&' ? text.find(';', k) : std::string_view::npos;
    if (end == std::string_view::npos || end - k > 10) {
      out += text[k];
      continue;
    }
    const std::string entity = capitals(text.substr(k + 1, end - k - 1));
    const std::pair<const char*, char> named[] = {{"AMP", '&'},  {"LT", '<'},    {"GT", '>'},
                                                  {"QUOT", '"'}, {"APOS", '\''}, {"NBSP", ' '}};
    bool read = false;
    for (const auto& [name, ch] : named)
      if (entity == name) out += ch, read = true;
    if (!read && entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'X';
      const std::string digits = entity.substr(hex ? 2 : 1);
      char32_t code = 0;
      read = !digits.empty();
      for (const char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : hex && c >= 'A' && c <= 'F'               ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0 || code > 0x10FFFF) read = false;
        if (read) code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
      }
      read = read && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
      if (read) appendUtf8(out, code);
    }
    if (!read) {
      out += text[k];
      continue;
    }
    k = end;
  }
  return out;
}

// Where "<OFX>" starts, in any letter case, or npos.
std::size_t ofxStart(std::string_view text) {
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
    if (capitals(text.substr(at, 5)) == "<OFX>" || capitals(text.substr(at, 5)) == "<OFX ")
      return at;
  return std::string_view::npos;
}

// The open elements, the outermost first; each is the last child of the one before.
class OpenElements {
 public:
  explicit OpenElements(OfxElement& root) : path_{&root} {}

  bool empty() const { return path_.empty(); }
  std::size_t depth() const { return path_.size(); }
  OfxElement& top() { return *path_.back(); }
  bool holds(std::string_view name) const {
    return std::any_of(path_.begin(), path_.end(),
                       [&](const OfxElement* e) { return e->name == name; });
  }

  void open(std::string name) {
    top().children.push_back(OfxElement{std::move(name), {}, {}});
    path_.push_back(&top().children.back());
  }
  // Ends the innermost element, which its end tag did not end: one without a
  // value gives what came after it back to its parent. False for an
  // aggregate left open.
  bool endLeftOpen() {
    OfxElement* element = path_.back();
    path_.pop_back();
    if (element->children.empty()) return true;
    if (isAggregate(element->name) || path_.empty()) return false;
    std::vector<OfxElement> held = std::move(element->children);
    element->children.clear();
    auto& siblings = top().children;
    siblings.insert(siblings.end(), std::make_move_iterator(held.begin()),
                    std::make_move_iterator(held.end()));
    return true;
  }
  void endClosed() { path_.pop_back(); }

 private:
  std::vector<OfxElement*> path_;
};
}  // namespace

const OfxElement* OfxElement::child(std::string_view childName) const {
  for (const OfxElement& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

std::string OfxElement::text(std::string_view childName) const {
  const OfxElement* found = child(childName);
  return found == nullptr ? "" : found->value;
}

std::variant<OfxElement, std::string> readOfxElements(std::string_view text) {
  const std::size_t start = ofxStart(text);
  if (start == std::string_view::npos) return std::string("holds no <OFX> element");
  OfxElement document;
  OpenElements open(document);
  bool valueGiven = false;  // the top element has text of its own
  for (std::size_t at = start; at < text.size();) {
    if (text[at] != '<') {
      const std::size_t next = std::min(text.find('<', at), text.size());
      const std::string_view value = trimmed(text.substr(at, next - at));
      if (!value.empty() && open.depth() > 1 && open.top().children.empty()) {
        open.top().value += withEntities(value);
        valueGiven = true;
      }
      at = next;
      continue;
    }
    if (text.substr(at, 4) == "<!--") {
      const std::size_t end = text.find("-->", at);
      at = end == std::string_view::npos ? text.size() : end + 3;
      continue;
    }
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(at + 1, close - at - 1);
    at = close + 1;
    if (tag.starts_with('?') || tag.starts_with('!')) continue;
    const bool ending = tag.starts_with('/');
    const bool empty = !ending && tag.ends_with('/');
    if (ending) tag.remove_prefix(1);
    if (empty) tag.remove_suffix(1);
    tag = trimmed(tag);
    const std::string name =
        capitals(tag.substr(0, std::min(tag.find_first_of(" \t\r\n"), tag.size())));
    if (name.empty()) return std::string("is damaged: an empty tag");
    if (ending) {
      if (!open.holds(name)) continue;  // a stray end tag
      while (open.top().name != name)
        if (const std::string left = open.top().name; !open.endLeftOpen())
          return "is damaged: </" + name + "> comes before </" + left + ">";
      open.endClosed();
      valueGiven = false;
      if (open.depth() == 1) return std::move(document.children.front());
      continue;
    }
    // A new element ends the element of a value (OFX 1 ends none).
    if (valueGiven) open.endLeftOpen();
    valueGiven = false;
    if (isAggregate(name) && open.holds(name))
      return "is damaged: <" + name + "> inside <" + name + ">";
    if (open.depth() > kDeepest) return std::string("is damaged: its elements nest too deep");
    open.open(name);
    if (empty) open.endClosed();
  }
  return std::string("ends before </OFX>: the file is cut short");
}

}  // namespace tallyup
