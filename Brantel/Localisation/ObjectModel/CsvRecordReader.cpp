/*
 * Cuts a text into records in one forward pass, holding only a view, so the text must outlive the
 * reader. Next skips blank lines, then collects fields until a line end or the end of the text,
 * and SkipLineEnd moves the position and the line count together.
 */
#include "Brantel/Localisation/ObjectModel/CsvRecordReader.h"

namespace Brantel::Localisation::ObjectModel {

// Reads the current character unchecked, so callers must first make sure the position is inside
// the text and on a CR or LF.
void CsvRecordReader::SkipLineEnd()
{
    // CR LF is one line end; a lone CR or LF is one too.
    if (m_text[m_position] == '\r' && m_position + 1 < m_text.size() && m_text[m_position + 1] == '\n')
        ++m_position;
    ++m_position;
    ++m_line;
}

bool CsvRecordReader::Next(std::vector<std::string>& fields)
{
    fields.clear();
    const size_t size = m_text.size();
    while (m_position < size && (m_text[m_position] == '\r' || m_text[m_position] == '\n'))
        SkipLineEnd();
    if (m_position >= size)
        return false;
    m_recordLine = m_line;

    // Set after a quoted field with trailing characters, so that a quote mark there is plain text:
    // "a"'b,c gives a, 'b and c.
    bool afterQuote = false;
    while (true) {
        std::string field;
        const char first = m_text[m_position];
        if (!afterQuote && (first == '"' || first == '\'')) {
            ++m_position;
            // A quote that is never closed takes the rest of the text, line ends included, as its
            // field.
            while (m_position < size) {
                const char c = m_text[m_position];
                if (c == first) {
                    if (m_position + 1 < size && m_text[m_position + 1] == first) {
                        field += first;
                        m_position += 2;
                        continue;
                    }
                    ++m_position;
                    break;
                }
                // Inside quotes CR LF counts once, at its LF, which keeps later record lines
                // right.
                if (c == '\n' || (c == '\r' && !(m_position + 1 < size && m_text[m_position + 1] == '\n')))
                    ++m_line;
                field += c;
                ++m_position;
            }
            fields.push_back(std::move(field));
            // Whatever follows the closing quote up to the next comma is a plain field of its own.
            if (m_position < size && m_text[m_position] != ',' && m_text[m_position] != '\r' &&
                m_text[m_position] != '\n') {
                afterQuote = true;
                continue;
            }
        } else {
            afterQuote = false;
            while (m_position < size && m_text[m_position] != ',' && m_text[m_position] != '\r' &&
                   m_text[m_position] != '\n')
                field += m_text[m_position++];
            fields.push_back(std::move(field));
        }
        if (m_position >= size)
            return true;
        if (m_text[m_position] == '\r' || m_text[m_position] == '\n') {
            SkipLineEnd();
            return true;
        }
        ++m_position; // the comma
        // A final comma ends the record: a,b, gives two fields, while a,,b gives three with an
        // empty middle one.
        if (m_position >= size || m_text[m_position] == '\r' || m_text[m_position] == '\n') {
            if (m_position < size)
                SkipLineEnd();
            return true;
        }
    }
}

} // namespace Brantel::Localisation::ObjectModel
