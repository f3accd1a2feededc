#pragma once
// Splits comma-separated text into records of fields, the way translators' tables are read:
// records end at CR or LF (blank lines give no record), fields may be quoted with '"' or '\''
// (a doubled quote stands for one), and a comma right before the end of a record adds no field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Localisation::ObjectModel {

class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view text) : m_text(text) {}

    /// Reads the next non-empty record into `fields`; false at the end of the text.
    bool Next(std::vector<std::string>& fields);
    /// Line (from 1) on which the record last returned by Next starts.
    size_t RecordLine() const { return m_recordLine; }

private:
    void SkipLineEnd();
    std::string_view m_text;
    size_t m_position = 0;
    size_t m_line = 1;
    size_t m_recordLine = 0;
};

} // namespace Brantel::Localisation::ObjectModel
