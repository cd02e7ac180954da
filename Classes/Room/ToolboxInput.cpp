#include "Room/ToolboxInput.h"

const std::vector<int> ToolboxInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
std::vector<int> ToolboxInput::currentBarList = ToolboxInput::DEFAULT_BAR_LIST;
