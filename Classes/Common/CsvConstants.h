#pragma once
// The progress tables' file names and the column names that the code reads.
#include <string>

namespace CsvConstants {

namespace FileName {
inline const std::string ITEM = "Item.csv";
inline const std::string CONDITION = "Condition.csv";
}  // namespace FileName

namespace Keys {
/// The id column, the first of every table.
inline const std::string ID = "id";

namespace Hint {
inline const std::string TEXT = "text";
/// A "|" list of the item, condition or hint ids that close the hint.
inline const std::string CONDITION_ID = "conditionId";
/// A "|" list, one key per entry of CONDITION_ID.
inline const std::string CONDITION_KEY = "conditionKey";
inline const std::string IS_OPEN = "isOpen";
inline const std::string FILENAME = "fileName";
}  // namespace Hint

namespace Item {
inline const std::string IS_GET = "isGet";
inline const std::string IS_USE = "isUse";
}  // namespace Item

namespace Condition {
inline const std::string IS_COMPLATE = "isComplate";
}  // namespace Condition

namespace Sentence {
inline const std::string TEXT = "text";
inline const std::string FILENAME = "fileName";
inline const std::string IS_INDICATE = "isIndicate";
}  // namespace Sentence

}  // namespace Keys

}  // namespace CsvConstants
