#include "Room/BedDrawerInputTop2.h"

const std::vector<int> BedDrawerInputTop2::DEFAULT_PASSWORDS = {0, 0, 0, 0, 0};
std::vector<int> BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::DEFAULT_PASSWORDS;
