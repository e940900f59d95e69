#pragma once
// Statement files as banks send them, for the tests of the statement readers
// and the commands that take them.
#include <string>
#include <vector>

namespace tallyup::testing {

struct Transaction {
  const char* date;  // YYYYMMDD
  const char* amount;
  const char* check;
  const char* name;
};

// An OFX 1 (SGML) checking account statement with its ledger balance.
inline std::string ofxText(const std::vector<Transaction>& transactions, const std::string& ledger,
                           const std::string& account = "456") {
  std::string text =
      "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
      "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
      "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
      "<DTSERVER>19910331<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n"
      "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
      "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>123<ACCTID>" +
      account +
      "<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
      "<BANKTRANLIST><DTSTART>19910301<DTEND>19910331\n";
  int id = 0;
  for (const Transaction& t : transactions) {
    const bool credit = t.amount[0] != '-';
    text += std::string("<STMTTRN><TRNTYPE>") +
            (credit     ? "CREDIT"
             : *t.check ? "CHECK"
                        : "FEE") +
            "<DTPOSTED>" + t.date + "<TRNAMT>" + t.amount + "<FITID>" + std::to_string(++id);
    if (*t.check) text += std::string("<CHECKNUM>") + t.check;
    text += std::string("<NAME>") + t.name + "</STMTTRN>\n";
  }
  return text + "</BANKTRANLIST>\n<LEDGERBAL><BALAMT>" + ledger +
         "<DTASOF>19910331</LEDGERBAL>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
}

// A CSV statement with a header row, dates month/day/year.
inline std::string csvText(const std::vector<Transaction>& transactions) {
  std::string text = "Date,Description,Amount,Check\r\n";
  for (const Transaction& t : transactions) {
    const std::string date = t.date;
    text += date.substr(4, 2) + "/" + date.substr(6, 2) + "/" + date.substr(0, 4) + ",\"" + t.name +
            "\"," + t.amount + "," + t.check + "\r\n";
  }
  return text;
}

// The text with its first "from" replaced by "to".
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace tallyup::testing
