// The first sheet of an Excel workbook as a reader of the format sees it: the cells by row and
// column, each a text (a shared string or an inline one, with the format's _xHHHH_ escapes
// undone) or a number (the text of its value).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz {

struct CXlsxZelle {
  bool zahl = false;
  std::string text;
};

// The cells by (row, column), both counted from 0.
using CXlsxBlatt = std::map<std::pair<int, int>, CXlsxZelle>;

// Reads xl/worksheets/sheet1.xml of the workbook, with xl/sharedStrings.xml. False, with the
// reason in fehler, where a reader could not open it: no zip archive, a part missing or no
// well-formed XML, a cell of a kind the exports never write or an unknown shared string.
bool LiesErstesBlatt(std::string_view mappe, CXlsxBlatt& blatt, std::string& fehler);

}  // namespace fuzz
