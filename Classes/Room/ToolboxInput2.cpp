#include "Room/ToolboxInput2.h"

const std::vector<int> ToolboxInput2::DEFAULT_BAR_LIST = {1, 1, 1, 1};
std::vector<int> ToolboxInput2::currentBarList = ToolboxInput2::DEFAULT_BAR_LIST;
