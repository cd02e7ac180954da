#include "Room/SuitcaseInput.h"

const std::vector<int> SuitcaseInput::DEFAULT_BAR_LIST = {1, 1, 1, 1};
std::vector<int> SuitcaseInput::currentBarList = SuitcaseInput::DEFAULT_BAR_LIST;
