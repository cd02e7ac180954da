#include "Room/SuitcaseInput2.h"

const std::vector<int> SuitcaseInput2::DEFAULT_BAR_LIST = {0, 0, 0, 0};
std::vector<int> SuitcaseInput2::currentBarList = SuitcaseInput2::DEFAULT_BAR_LIST;
