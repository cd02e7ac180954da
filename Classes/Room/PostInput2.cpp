#include "Room/PostInput2.h"

const std::vector<int> PostInput2::DEFAULT_PASSWORDS = {0, 0, 0};
std::vector<int> PostInput2::currentPasswords = PostInput2::DEFAULT_PASSWORDS;
