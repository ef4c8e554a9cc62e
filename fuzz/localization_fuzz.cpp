// The localization tables: the table check and the semicolon-separated reader.
#include <string_view>

#include "game/services/localization/csv_reader.hpp"
#include "game/services/localization/localization_table_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLocalizationTable(text);
  const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
  (void)grid;
  return 0;
}
