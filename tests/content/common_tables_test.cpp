// The progress tables among the resources: the shape the item and condition services rely on.
// Records are reached by position (id - first id), so ids must run without gaps, and the default
// copies are the starting state of a new game.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "content_support.h"

namespace {

struct Table {
    std::string file;
    std::vector<std::string> header;  // the columns the code reads, in order, then "name"
    int firstId, lastId;
};

}  // namespace

TEST(CommonTables, ItemAndConditionFiles) {
    namespace Keys = CsvConstants::Keys;
    const std::vector<Table> tables = {
        {CsvConstants::FileName::ITEM, {Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE, "name"}, 1001, 1109},
        {CsvConstants::FileName::CONDITION, {Keys::ID, Keys::Condition::IS_COMPLATE, "name"}, 2001, 2109},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.file);
        const std::string bytes = content::readFile(content::kCsvDir + t.file).value_or("");
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark";
        EXPECT_NE(bytes.back(), '\n') << "final line break";
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << "carriage return";
        EXPECT_EQ(bytes.find("\\n"), std::string::npos) << "backslash-n";

        const std::vector<std::string> lines = Tessel::Common::splitString(bytes, "\n");
        ASSERT_EQ(Tessel::Common::splitString(lines[0], ","), t.header);
        ASSERT_EQ(static_cast<int>(lines.size()) - 1, t.lastId - t.firstId + 1);
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> cells = Tessel::Common::splitString(lines[i], ",");
            ASSERT_EQ(cells.size(), t.header.size()) << "line " << i + 1 << ": " << lines[i];
            EXPECT_EQ(cells[0], std::to_string(t.firstId + static_cast<int>(i) - 1)) << "line " << i + 1;
            for (size_t c = 1; c + 1 < cells.size(); ++c) {
                EXPECT_EQ(cells[c], "0") << "line " << i + 1 << " column " << t.header[c];
            }
            EXPECT_FALSE(Tessel::Common::isEmptyString(cells.back())) << "line " << i + 1 << ": no name";
        }
    }
}
