/*
 * Scans a docs page line by line and collects the pipe-table rows that follow a line starting with
 * head, until a line not starting with a bar ends the table. Separator rows are skipped, and a
 * page that cannot be opened yields no rows.
 */
#include "doc_tables.h"

#include <fstream>
#include <sstream>

std::vector<std::vector<std::string>> doc_table_rows(const std::string& page, const std::string& head) {
  std::ifstream in(std::string(BRAXEL_SOURCE_DIR) + "/docs/" + page);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool in_table = false;
  while (std::getline(in, line)) {
    if (line.rfind(head, 0) == 0) {
      in_table = true;
    } else if (line.empty() || line[0] != '|') {
      in_table = false;
    } else if (in_table && line.rfind("|---", 0) != 0) {
      std::vector<std::string> cells;
      // Dropping the leading bar makes "| a | b |" split into " a " and " b ", with no empty first
      // cell.
      std::stringstream cut(line.substr(1));
      std::string cell;
      while (std::getline(cut, cell, '|')) {
        const size_t a = cell.find_first_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, cell.find_last_not_of(' ') - a + 1));
      }
      rows.push_back(cells);
    }
  }
  return rows;
}
