// The tables of the pages under docs/, as the tests read them.
#pragma once
#include <string>
#include <vector>

// The rows of every table of docs/<page> whose header line starts with head,
// each as its cells, trimmed.
std::vector<std::vector<std::string>> doc_table_rows(const std::string& page, const std::string& head);
