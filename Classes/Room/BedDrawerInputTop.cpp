#include "Room/BedDrawerInputTop.h"

const std::vector<int> BedDrawerInputTop::DEFAULT_BAR_LIST = {1, 1, 1, 1, 1};
std::vector<int> BedDrawerInputTop::currentBarList = BedDrawerInputTop::DEFAULT_BAR_LIST;
