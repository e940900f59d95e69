#pragma once
// The elements of an OFX file, version 1 (SGML: a value's element is not
// closed) and version 2 (XML) alike, as a tree under the <OFX> element.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tallyup {

struct OfxElement {
  std::string name;   // in capitals
  std::string value;  // a value's text as the file holds it, entities read
  std::vector<OfxElement> children;

  // The first child of the name, or null.
  const OfxElement* child(std::string_view childName) const;
  // The value of the first child of the name; empty when there is none.
  std::string text(std::string_view childName) const;
};

// The <OFX> element and all it holds, or what is wrong with the text ("holds
// no <OFX> element", "ends before </OFX>" ...). Whatever stands before <OFX>
// (the header, blank lines) is passed over. An element left open without a
// value (<BALAMT><DTASOF>...) is empty, not the parent of what follows; one
// with elements and its end tag (a bank's own <TRANSACTIONSPLIT>) holds them.
std::variant<OfxElement, std::string> readOfxElements(std::string_view text);

}  // namespace tallyup
