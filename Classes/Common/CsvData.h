#pragma once
// One CSV table of game content or progress, held in memory.
//
// File format (read and written byte for byte, UTF-8):
// - Lines end with a line feed; every carriage return is dropped on reading, so CR LF files read
//   like LF files. A leading byte-order mark and one final empty line are dropped. No line break
//   is written after the last line.
// - Line 1 is the header (the column names); every further line is a row whose cell 0 is its id.
// - Cells are separated by ","; there is no quoting, so a cell never holds a comma. A line feed
//   inside a cell is stored as the two characters backslash and n. A list inside one cell
//   separates its items with "|".
// - A row shorter than the header reads its missing cells as "". Surplus cells are kept and saved
//   but never reached by name.
//
// Copies: the default copy is found among the resources through the search paths; the saved
// copy is the writable folder followed by the file name. Reading prefers the saved copy (what was
// last handed to the data folder's writer, SaveWriter.h, when that is not on disk yet), unless it
// does not fit the table: more than SAVED_COPY_LIMIT bytes (not read at all), empty, not UTF-8
// text or holding a control character other than tab, line feed and carriage return, a header
// other than the default copy's, fewer rows than the default copy, or a row out of the shape the
// table gives it (the cells of the default copy's row of its id, filled up to the header when one
// of its cells was set; at least the header's for a row the default copy lacks). Then it is set
// aside as "<name>.bad" and the default copy is read; its content is never written back. A file name holding "/", "\\", ".." or a zero byte is refused.
//
// Lookups scan in file order with exact byte comparison; the first match wins (a duplicated id
// shadows its later twins, a duplicated column name its later twin). Edits change memory only
// until save().
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/Node.h"

class CsvData : public engine::Node {
public:
    using ValueMap = std::map<std::string, std::string>;

    /// A new table read from the file, or null when it cannot be made (a refused file name). The
    /// caller owns the one reference of the new table (it is not autoreleased).
    static CsvData* create(const std::string& fileName);
    ~CsvData() override;

    bool init(const std::string& fileName);
    std::string getTypeName() const override { return "CsvData"; }

    /// The lines of the saved copy when it fits, else of the default copy, cleaned as described
    /// above; at least one line (an unreadable default copy gives one empty line). Empty only for
    /// a refused file name.
    std::vector<std::string> readData(const std::string& fileName);
    /// The header from the first line, then every further line appended as a row.
    void setCsvData(const std::vector<std::string>& lines);
    std::vector<std::string> subCsvLine(const std::string& line);
    std::string makeCsvLine(const std::vector<std::string>& cells);
    /// The items of a list kept in one cell ("a|b" -> a, b).
    std::vector<std::string> getNestData(const std::string& cell);
    std::string convertNestDataToString(const std::vector<std::string>& list);
    /// name i -> cell i for every name ("" past the end of the cells); a name already present is
    /// not overwritten.
    ValueMap setKeyValue(const std::vector<std::string>& names, const std::vector<std::string>& cells);

    std::vector<std::string> getKeys();
    int getCount();
    /// Index of the first header name equal to the column; -1 (logged, asserted) when none is.
    int checkColumnNumber(const std::string& column);
    /// Index of the first row whose id is the given one; -1 when none (not logged).
    int getIndexByID(const std::string& id);
    /// Column name -> cell of the row; an empty map (logged) when no row has the id.
    ValueMap getByID(const std::string& id);
    /// The cell of the row and column; "" when the id or the column is missing.
    std::string getValue(const std::string& id, const std::string& column);
    /// Length in bytes of getValue.
    int getValueCount(const std::string& id, const std::string& column);
    /// Every row, in file order, whose cell in the column equals the value (empty for an unknown
    /// column).
    std::vector<ValueMap> getValues(const std::string& column, const std::string& value);
    std::vector<ValueMap> getValues(const std::string& column, int value);
    /// The cell in the column of every row, in file order (empty for an unknown column).
    std::vector<std::string> getValues(const std::string& column);
    std::vector<ValueMap> getAllValues();
    /// The last row; an empty map when there is none.
    ValueMap getLastValue();

    /// Appends the row as it is.
    void addValue(const std::vector<std::string>& row);
    /// Replaces the whole row of the id; nothing when no row has it.
    void setValue(const std::string& id, const std::vector<std::string>& row);
    /// Sets one cell of the row of the id (a short row is first filled up with ""). A missing id
    /// (asserted) or column (reported by checkColumnNumber) leaves the table unchanged.
    void setValue(const std::string& id, const std::string& column, const std::string& value);
    void setValue(const std::string& id, const std::string& column, int value);
    /// Erases the first row with the id; nothing when none has it.
    void removeValue(const std::string& id);
    /// Erases, by their ids, the rows whose cell in the column equals the value.
    void removeValue(const std::string& column, const std::string& value);
    void removeValue(const std::string& column, int value);
    /// Removes every row; the header remains.
    void resetValue();

    /// No saved copy of a real table comes near this size (the largest the game saves is about
    /// 11 KB); one past it is damaged.
    static constexpr uint64_t SAVED_COPY_LIMIT = 1 << 20;

    /// Hands the whole table to the data folder's writer, which writes the saved copy atomically
    /// off the frame (SaveWriter.h). False when nothing was read to save (an empty header,
    /// logged), or while saving fails: the content is kept and written once writes go through.
    bool save();
    /// The bytes save() writes: the header line and every row, in the file format above.
    std::string makeCsvText();
    /// save(), unless the saved copy is known to hold exactly what save() would write now: the
    /// table was read from it or handed over for it, and its content is the same as then (an edit
    /// that puts a cell back counts as none). True when the writer holds the content afterwards
    /// and saving is not failing.
    bool saveChanges();
    /// Logs the file name, the header line and every row's line.
    void output();

    /// True for a bare file name: not empty, without "/", "\\", ".." or a zero byte.
    static bool isValidFileName(const std::string& fileName);

protected:
    CsvData() = default;
    using engine::Node::init;
    /// getIndexByID, logging the id and the file when no row has it.
    int getIndexByIDLogged(const std::string& id);

    /// Every change of the content counts one.
    void changed() { ++edits; }

    std::string fileName;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;

private:
    /// save() of the content made already.
    bool write(std::string content);
    /// Reads and checks the saved copy at the path; its lines go to lines. The reason it does not
    /// fit ("" when it fits); readDefaults fills defaults when the check needs them.
    std::string readSavedCopy(const std::string& path, const std::function<void()>& readDefaults,
                              const std::vector<std::string>& defaults, std::vector<std::string>& lines);

    // What the saved copy holds as far as this table knows, and the edit count it matched at.
    std::string savedText;
    bool savedKnown = false;
    unsigned long edits = 0;
    unsigned long editsAtSave = 0;
    // The saved copy's bytes while readData hands its lines to init.
    std::string readText;
    bool readFromSaved = false;
};
